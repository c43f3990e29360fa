// The forms menu beside FORMS-PRINT, used as a user does: hover, click a row.
#include <gtest/gtest.h>

#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/folders.h"
#include "shared/settings.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

class FormsMenu : public ::testing::Test, protected testing::ProgramParts {
  protected:
    FormsMenu() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
        form.show();
    }
    ~FormsMenu() override { setCurrentFolder(previousFolder); }

    // Hovers FORMS-PRINT and clicks a row of the menu that opens.
    void choose(int row) {
        user::mouseMove(form.Command5, 10, 10);
        ASSERT_TRUE(form.List4.visible());
        ASSERT_TRUE(user::selectRow(form.List4, row));
    }
    std::string setting(const char* name) {
        const std::vector<std::string> lines = readSetting(folder / name);
        return lines.empty() ? "(none)" : lines.front();
    }

    std::string previousFolder = currentFolder();
    Form1& form = program.form1();
};

TEST_F(FormsMenu, HoveringFormsPrintShowsItAndRowZeroShowsTheWorksheet) {
    EXPECT_FALSE(form.List4.visible());
    user::mouseMove(form.Command5, 10, 10);
    EXPECT_TRUE(form.List4.visible());
    EXPECT_EQ(form.List4.list(0), "  Worksheet Form #1");
    // A document row chosen while the affidavit row is selected goes back to row 0 first.
    form.List1.setListIndex(12);
    // (The affidavit row opens the affidavit window in the main window's place: back to the menu.)
    program.form2().hide();
    form.show();
    program.record().petitioner = "";
    choose(0);
    EXPECT_FALSE(form.List4.visible());
    EXPECT_EQ(form.List1.listIndex(), 0);
    EXPECT_EQ(program.record().petitioner.str(), "C");
    EXPECT_TRUE(program.form8().visible());
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    const std::string rtf = readBytes(folder / "~form1.rtf").value_or("");
    EXPECT_NE(rtf.find("CHILD SUPPORT GUIDELINES WORKSHEET"), std::string::npos);
    EXPECT_EQ(program.form8().TXTextControl1.rtf(), rtf);
}

TEST_F(FormsMenu, TheOptionRowsSwitchWriteTheirFilesAndStayOpen) {
    const struct {
        int row;
        ui::CheckBox& box;
        const char* file;
        const char* yes;
        const char* no;
    } options[] = {
        {10, program.form5().Check2, "vlt-weekly.txt", "  Show Weekly Support - Yes",
         "  Show Weekly Support - No"},
        {16, program.form5().Check1, "vlt-medpercent.txt", "  Show Uncovered Med % - Yes",
         "  Show Uncovered Med % - No"},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.file);
        EXPECT_EQ(form.List4.list(o.row), o.no);
        choose(o.row);
        EXPECT_EQ(o.box.value(), 1);
        EXPECT_EQ(form.List4.list(o.row), o.yes);
        EXPECT_EQ(setting(o.file), "1");
        EXPECT_TRUE(form.List4.visible());
        choose(o.row);
        EXPECT_EQ(o.box.value(), 0);
        EXPECT_EQ(form.List4.list(o.row), o.no);
        EXPECT_EQ(setting(o.file), "0");
        EXPECT_TRUE(form.List4.visible());
    }
    // The weekly option reaches the worksheet.
    choose(10);
    choose(0);
    EXPECT_NE(readBytes(folder / "~form1.rtf").value_or("").find("Guideline weekly amount of support"),
              std::string::npos);
}

TEST_F(FormsMenu, TheOptionsCarryOverToTheNextRun) {
    choose(10);
    choose(16);
    choose(10);
    ui::testing::ScriptedDialogs nextDialogs;
    ui::testing::RecordingDesktop nextDesktop;
    Program next{nextDialogs, nextDesktop, folder.folder(), machine.folder(), testing::midYear2007};
    next.form1().show();
    EXPECT_EQ(next.form5().Check2.value(), 0);
    EXPECT_EQ(next.form5().Check1.value(), 1);
    EXPECT_EQ(next.form1().List4.list(10), "  Show Weekly Support - No");
    EXPECT_EQ(next.form1().List4.list(16), "  Show Uncovered Med % - Yes");
}

TEST_F(FormsMenu, SeparatorsDocumentRowsAndSplitCustody) {
    // Row 13 leaves the menu open, row 15 closes it; neither does anything else.
    choose(13);
    EXPECT_TRUE(form.List4.visible());
    choose(15);
    EXPECT_FALSE(form.List4.visible());
    // The document rows show their documents.
    for (const auto& [row, caption] :
         {std::pair{1, "PREVIEW - ~form2.rtf"}, std::pair{5, "PREVIEW - ~analysis.rtf"}}) {
        choose(row);
        EXPECT_TRUE(program.form8().visible()) << row;
        EXPECT_EQ(program.form8().caption(), caption);
        program.form8().hide();
        form.show();
    }
    dialogs.checkDone();
    // Split custody refuses the two scenario windows.
    program.record().split = 2;
    for (int row : {7, 8}) {
        dialogs.expectMessage().withText(
            "This function is not allowed while you are in the 'split custody' mode.");
        choose(row);
    }
    dialogs.checkDone();
    // The word-processor chooser starts from the program folder.
    choose(12);
    ASSERT_FALSE(desktop.started.empty());
    EXPECT_NE(desktop.started.back().program.find("vltwpselect"), std::string::npos);
}

}  // namespace
}  // namespace velt
