// The copier played as a user would: the folder chosen in the folder list, the files seen, copied.
#include "companions/copier/copier_window.h"

#include <gtest/gtest.h>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The form copies into 2007, its list starts in the folder above, and the 2006 files are what it
// may offer. The dialogs and the desktop are declared before the screen, and the screen before the
// form, so that each is destroyed only after whatever was built on it.
struct CopierWindow : ::testing::Test {
    void SetUp() override {
        fs::create_directories(top / "2006");
        fs::create_directories(top / "2007");
        // The first line of a file decides, not its extension: VELT99 in a .dat counts as a client
        // file, while letter.vlt, which starts with "Dear Sir", must not be listed.
        ASSERT_TRUE(replaceFile(top / "2006/smith.vlt", "VELT07\r\nSmith\r\n"));
        ASSERT_TRUE(replaceFile(top / "2006/brown.dat", "VELT99\r\nBrown 2006\r\n"));
        ASSERT_TRUE(replaceFile(top / "2006/letter.vlt", "Dear Sir\r\n"));
        ASSERT_TRUE(replaceFile(top / "2007/brown.dat", "VELT07\r\nBrown 2007\r\n"));
        form = std::make_unique<CopierForm>(screen, (top / "2007").string(), top.path().string());
        form->load();
        form->show();
    }
    // Opens a sub-folder of the folder shown, as a double click on its row does.
    void open(const std::string& name) {
        const std::vector<std::string>& rows = form->Dir1.items();
        // Rows carry full paths, so the name is joined to the top folder before the search. A
        // failed ASSERT here leaves this helper but not the test that called it.
        const auto row = std::find(rows.begin(), rows.end(), (top / name).string());
        ASSERT_NE(row, rows.end()) << name;
        ASSERT_TRUE(ui::user::selectItem(form->Dir1, static_cast<int>(row - rows.begin())));
        ASSERT_TRUE(ui::user::dblClick(form->Dir1));
    }
    testing::TempFolder top;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    std::unique_ptr<CopierForm> form;
};

TEST_F(CopierWindow, ShowsTheClientFilesOfTheFolderChosenAndCopiesThem) {
    EXPECT_EQ(form->caption(), "Copy Previous Year Files - Veltrane 2007");
    // The label shows the target folder with a slash at its end, unlike Dir1.path().
    EXPECT_EQ(form->Label5.caption(), (top / "2007").string() + "/");
    EXPECT_EQ(form->Label4.caption(), "No client files in this folder.");
    EXPECT_FALSE(form->Command1.enabled());

    open("2006");
    EXPECT_EQ(form->Dir1.path(), (top / "2006").string());
    EXPECT_EQ(form->List1.items(), (std::vector<std::string>{"brown.dat", "smith.vlt"}));
    EXPECT_EQ(form->Label4.caption(), "2 client files found.");
    ASSERT_TRUE(form->Command1.enabled());

    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_EQ(form->List1.items(),
              (std::vector<std::string>{"brown.dat  -  skipped, already there", "smith.vlt  -  copied"}));
    EXPECT_EQ(
        form->Label4.caption(),
        "1 file copied. 1 file skipped: a file of the same name is already in the client-files folder.");
    EXPECT_EQ(readBytes(top / "2007/smith.vlt"), std::string("VELT07\r\nSmith\r\n"));
    // The two brown.dat files differ in content, so this catches a skip that is reported while the
    // 2007 file was overwritten all the same.
    EXPECT_EQ(readBytes(top / "2007/brown.dat"), std::string("VELT07\r\nBrown 2007\r\n"));
    EXPECT_FALSE(fs::exists(top / "2007/letter.vlt"));
    // The button goes dead after the copy, and a second click cannot repeat it.
    EXPECT_FALSE(form->Command1.enabled());

    ASSERT_TRUE(ui::user::click(form->Command2));
    EXPECT_TRUE(form->ended());
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(CopierWindow, TheClientFilesFolderItselfOffersNothing) {
    open("2007");
    EXPECT_TRUE(form->List1.items().empty());
    EXPECT_EQ(form->Label4.caption(),
              "This is the client-files folder itself: choose the folder of last year's files.");
    EXPECT_FALSE(form->Command1.enabled());
}

}  // namespace
}  // namespace velt
