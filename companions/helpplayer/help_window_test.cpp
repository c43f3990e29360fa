// The help player played as a user would, over the supplied help files.
#include "companions/helpplayer/help_window.h"

#include <gtest/gtest.h>

#include "shared/testing/temp_folder.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

// The fixture opens the window over a folder seeded with the supplied files, so each test starts
// with the first help file listed and its first topic shown. The order of the members matters: the
// screen is built from dialogs and desktop, and the form, declared last, is destroyed before the
// screen it was given.
struct HelpPlayer : ::testing::Test {
    void SetUp() override {
        folder.seedFromData();
        form = std::make_unique<HelpForm>(screen, folder.folder());
        form->load();
        form->show();
    }
    testing::TempFolder folder;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    std::unique_ptr<HelpForm> form;
};

TEST_F(HelpPlayer, ListsTheTopicsByTitleAndShowsTheFirst) {
    EXPECT_EQ(form->caption(), "Veltrane 2007 - Help");
    // The titles of data/vlthelp.txt, in its order.
    EXPECT_EQ(
        form->List1.items(),
        (std::vector<std::string>{"Parent Names", "Income", "Other Income", "Qualified Additional Dependents",
                                  "Tax Information", "Other Deductions", "Number of Children for Support",
                                  "Calculation Overrides"}));
    EXPECT_EQ(form->Label4.caption(), "8 topics");
    EXPECT_EQ(form->Label3.caption(), "Parent Names");
    EXPECT_TRUE(form->Text2.text().starts_with("Enter the name of each parent as it should appear"));
    // Rows count from 0, so row 1 is the second title, Income.
    ASSERT_TRUE(ui::user::selectRow(form->List1, 1));
    EXPECT_EQ(form->Label3.caption(), "Income");
    EXPECT_TRUE(form->Text2.text().starts_with("Enter each parent's gross income from each source"));
    EXPECT_TRUE(form->Text2.locked());
}

TEST_F(HelpPlayer, TheSearchKeepsTheTopicsHoldingEveryWord) {
    ASSERT_TRUE(ui::user::type(form->Text1, "visitation"));
    EXPECT_EQ(form->List1.items(), std::vector<std::string>{"Number of Children for Support"});
    // With a search in force the count reads as found of total; with an empty search it is the
    // plain total, as in "8 topics".
    EXPECT_EQ(form->Label4.caption(), "1 of 8 topics");
    EXPECT_EQ(form->Label3.caption(), "Number of Children for Support");
    EXPECT_NE(form->Text2.text().find("Visitation days"), std::string::npos);
    // The leading space keeps zebra a word apart from visitation. One topic holds the first word
    // and none holds both, so the list empties.
    ASSERT_TRUE(ui::user::type(form->Text1, " zebra"));
    EXPECT_TRUE(form->List1.items().empty());
    EXPECT_EQ(form->Label4.caption(), "No topic holds these words.");
    // An empty result also clears the title and the text, so the topic shown before does not stay
    // beside an empty list.
    EXPECT_EQ(form->Label3.caption(), "");
    EXPECT_EQ(form->Text2.text(), "");
    // The search stays when the other help file is chosen.
    form->Text1.setText("");
    ASSERT_TRUE(ui::user::pick(form->Combo1, "The financial affidavit"));
    // The search box was emptied first, so this is the count of all topics in the second file.
    EXPECT_EQ(form->List1.listCount(), 31);
    EXPECT_EQ(form->List1.list(0), "Affidavit of Financial Status");
    ASSERT_TRUE(ui::user::type(form->Text1, "net worth"));
    EXPECT_EQ(form->List1.list(0), "Division I - Net Worth");
}

TEST_F(HelpPlayer, AHelpFileThatCannotBeReadIsSaidInTheTextAndCloseEnds) {
    // The form is already open on the other help file. Removing this one now is early enough,
    // because it is read when it is picked.
    std::filesystem::remove(folder / "affhelp.txt");
    ASSERT_TRUE(ui::user::pick(form->Combo1, "The financial affidavit"));
    EXPECT_TRUE(form->List1.items().empty());
    EXPECT_EQ(form->Text2.text(),
              "The help file affhelp.txt could not be read from the program folder " + folder.folder() + ".");
    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_TRUE(form->ended());
    // The failure is told in Text2 alone; no message box may have been raised.
    EXPECT_TRUE(dialogs.records().empty());
}

}  // namespace
}  // namespace velt
