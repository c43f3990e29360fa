// The guideline viewer played as a user would.
#include "companions/lexreader/viewer_window.h"

#include <gtest/gtest.h>

#include "shared/sample_tables.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

// The folder starts unseeded here: each test prepares its tables first and then calls open,
// because the sample mark is decided while the form loads.
struct GuidelineViewer : ::testing::Test {
    // The form works on the fixture's screen. The caller holds it in a local variable, so it is
    // gone before the fixture's members are.
    std::unique_ptr<ViewerForm> open() {
        auto form = std::make_unique<ViewerForm>(screen, folder.folder());
        form->load();
        form->show();
        return form;
    }
    testing::TempFolder folder;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
};

TEST_F(GuidelineViewer, ShowsAChartPerNumberOfChildrenWithTheSampleMark) {
    folder.seedFromData();
    auto form = open();
    EXPECT_EQ(form->caption(), "Child Support Guidelines - Veltrane 2007");
    EXPECT_EQ(form->List1.items(),
              (std::vector<std::string>{"1 child", "2 children", "3 children", "4 children",
                                        "5 or more children", "The rules applied"}));
    EXPECT_EQ(form->Label6.caption(), kSampleTablesNotice);
    EXPECT_EQ(form->Label1.caption(), "Guideline percentages for 1 child");
    EXPECT_EQ(form->List2.listCount(), 64);
    // The leading spaces count: "$125" is set right in a column of nine characters.
    EXPECT_TRUE(form->List2.list(0).starts_with("     $125  11.0  12.4"));

    // Row 4 is the fifth page, which reads vltnoc5.
    ASSERT_TRUE(ui::user::selectRow(form->List1, 4));
    EXPECT_EQ(form->Label1.caption(), "Guideline percentages for 5 or more children");
    // data/vltnoc5, its last record.
    EXPECT_TRUE(form->List2.list(63).starts_with("   $8,000  16.7  18.8  20.7")) << form->List2.list(63);
    // The mark belongs to the whole window, so changing the page must not clear it.
    EXPECT_EQ(form->Label6.caption(), kSampleTablesNotice);

    ASSERT_TRUE(ui::user::selectRow(form->List1, kRulesPage));
    EXPECT_EQ(form->Label1.caption(), "The rules the calculation applies");
    EXPECT_TRUE(form->Text1.visible());
    // The chart's list gives way to the rules text on this page, and the row chosen next must
    // bring it back.
    EXPECT_FALSE(form->List2.visible());
    EXPECT_EQ(form->Text1.text(), rulesText());
    EXPECT_TRUE(form->Text1.locked());
    ASSERT_TRUE(ui::user::selectRow(form->List1, 1));
    EXPECT_FALSE(form->Text1.visible());
    EXPECT_TRUE(form->List2.visible());

    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_TRUE(form->ended());
    // Neither turning the pages nor closing may raise a message box.
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(GuidelineViewer, TablesOtherThanTheSamplesCarryNoMarkAndAMissingOneIsSaid) {
    folder.seedFromData();
    // One figure of the first table changed: no longer the samples.
    std::string table = *readBytes(folder / "vltnoc1");
    // Replaces the first "11.0" in the file, which is the first percentage of the $125 row, by
    // text of the same length. The table stays whole and readable, so only the comparison with the
    // samples can tell it apart. The figure has to be present: with nothing found, replace would
    // throw.
    table.replace(table.find("11.0"), 4, "11.1");
    ASSERT_TRUE(replaceFile(folder / "vltnoc1", table));
    // Removed before the form opens, yet noticed only on the page for three children; the first
    // chart still opens normally.
    std::filesystem::remove(folder / "vltnoc3");
    auto form = open();
    EXPECT_EQ(form->Label6.caption(), "");
    // The changed figure is shown as it stands in the file, which proves that the chart comes from
    // the folder.
    EXPECT_TRUE(form->List2.list(0).starts_with("     $125  11.1"));
    // Row 2 is the page for three children and so asks for vltnoc3.
    ASSERT_TRUE(ui::user::selectRow(form->List1, 2));
    // The rows of the first chart must be gone, or they would pass for the missing table's
    // figures.
    EXPECT_EQ(form->List2.listCount(), 0);
    EXPECT_TRUE(form->Label4.caption().starts_with("The table vltnoc3 could not be read"))
        << form->Label4.caption();
}

}  // namespace
}  // namespace velt
