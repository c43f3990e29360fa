// The forms-information window on the whole program, driven as a user drives it: the topic list and
// its panels, storing on leave, the date mask and the name echo, the case roles, the qualified
// additional dependent children, and a party half typed through the window that a client file
// keeps.
#include "forminfo/forms_information_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/testing/program_parts.h"
#include "clientfiles/client_files.h"
#include "forminfo/topic_panels.h"
#include "mainscreen/clear_case.h"
#include "mainscreen/remembered_lines.h"
#include "shared/folders.h"
#include "shared/text_file.h"
#include "ui/custodial_colour.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;
using forminfo::Panel;
using ui::Answer;

// Tests act on the windows through ui::user and queue the dialogs they expect beforehand in
// `dialogs`. Case fields are read straight from the record, so a test can tell what a box shows
// from what the case has stored.
class FormsInformation : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override { main.show(); }

    // Client Info on the main window.
    Form4& open() {
        // Opening swaps the windows: the main one is hidden and this one shown. The returned
        // reference is good only until the window closes, so a test that returns to the main
        // window has to call open() again for a new one.
        EXPECT_TRUE(user::click(main.Command24));
        EXPECT_FALSE(main.visible());
        Form4& window = program.form4();
        EXPECT_TRUE(window.visible());
        return window;
    }
    // A failed ASSERT in a helper ends just the helper, not the test that called it; the test then
    // goes on with the old panel on the window.
    void topic(Form4& window, int row) { ASSERT_TRUE(user::selectRow(window.List1, row)); }
    // The pointer from the record is used unchecked, so the name must be one the record knows.
    Value& field(const char* name) { return *program.record().field(name); }
    // The elements of each family the window holds now, templates left out.
    std::vector<std::string> elements(Form4& window) {
        std::vector<std::string> names;
        // Index 0 is the template of a family. Command1(1) is the Return button, which stays on
        // the window whatever the topic, so it is left out and a blank row gives an empty list.
        for (ui::Control* c : window.controls())
            if (c->index() > 0 && c->name() != "Command1(1)") names.push_back(c->name());
        return names;
    }

    // Base classes are built before members, so `program` already exists when this reference is
    // set.
    Form1& main = program.form1();
};

TEST_F(FormsInformation, OpensOnTheStartPanelInThePlaceOfTheMainWindowAndReturns) {
    // The main window is moved to an unusual place and size first, so that the comparison further
    // down shows the window takes them over.
    main.move(300, 450, 9780, 7230);
    Form4& window = open();
    EXPECT_EQ(window.caption(), "Veltrane 2007  -  Information For Forms and Documents");
    EXPECT_EQ(window.List1.listIndex(), 0);
    // `v` holds the list row of the panel now on the window; for a group of rows that is the first
    // row of the group.
    EXPECT_EQ(window.v.num(), 0);
    // The heading has 35 characters and the two line breaks make 37, so only the start of the
    // longer caption is compared.
    EXPECT_EQ(window.Label1(1).caption().substr(0, 37), "INFORMATION FOR FORMS AND DOCUMENTS\r\r");
    EXPECT_EQ((std::vector<int>{window.left(), window.top(), window.width(), window.height()}),
              (std::vector<int>{300, 450, 9780, 7230}));
    EXPECT_EQ(window.Command1(1).caption(), "Return");
    // 16777215 is 255 in each of the three colour bytes: 255 * 65536 + 255 * 256 + 255.
    EXPECT_EQ(window.cc.num(), 16777215) << "no colour file: white";

    // Return, Esc and the close box each show the main window, whose activation closes this one.
    ASSERT_TRUE(user::click(window.Command1(1)));
    EXPECT_TRUE(main.visible());
    // Being closed means being unloaded here, not merely hidden. That is why the next open() finds
    // the start panel and not the topic last chosen.
    EXPECT_FALSE(program.form4Window().loaded());
    Form4& again = open();
    EXPECT_EQ(again.List1.listIndex(), 0) << "built afresh at the start panel";
    user::key(again, ui::key::Escape);
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(program.form4Window().loaded());
    user::close(open());
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(program.form4Window().loaded());

    // The navigation row opens it too; the document window coming up closes it.
    ASSERT_TRUE(user::selectRow(main.List1, 10));
    // The window must be seen open first; otherwise the check that it is unloaded would also pass
    // if it had never come up.
    ASSERT_TRUE(program.form4().visible());
    program.form5().show();
    EXPECT_FALSE(program.form4Window().loaded());
}

TEST_F(FormsInformation, APanelIsBuiltForItsTopicAndRemovedForTheNext) {
    Form4& window = open();
    topic(window, forminfo::row::County);
    // No field is checked yet at this point: the box is stored when it loses the focus, which
    // happens as the next topic row is selected.
    ASSERT_TRUE(user::type(window.Text1(1), "Polk"));
    // Exhibit # is in the same group: the panel and what was typed stay.
    topic(window, 8);
    // Row 8 is selected but `v` stays 7, because rows 7 to 10 share one panel. A rebuild here
    // would show the box anew instead of leaving it alone.
    EXPECT_EQ(window.v.num(), 7);
    EXPECT_EQ(window.Text1(1).text(), "Polk");
    EXPECT_EQ(field("county").str(), "Polk") << "stored when the box lost the focus";
    // The notes box follows the same rule as the others: moving to row 10 keeps the panel, yet the
    // list takes the focus and the text reaches the `notes` field.
    ASSERT_TRUE(user::type(window.Text2(1), "Called the clerk"));
    topic(window, 10);
    EXPECT_EQ(field("notes").str(), "Called the clerk");

    // Worksheet Form #1's Deviations and Worksheet Form #2's are two panels showing one field.
    topic(window, 16);
    ASSERT_TRUE(user::type(window.Text1(5), "none"));
    topic(window, 21);
    EXPECT_EQ(window.v.num(), 21);
    // The same field sits in box 5 of the first panel and box 1 of the second, so the text must
    // have gone through the case record: stored on leaving row 16, read again on building row 21.
    EXPECT_EQ(window.Text1(1).text(), "none");
    // The new panel has no box 5, so one still there would be left over from the panel before.
    EXPECT_FALSE(window.Text1.exists(5));

    // A blank row empties the panel area; the topic again rebuilds it from the stored fields.
    topic(window, 11);
    EXPECT_TRUE(elements(window).empty());
    topic(window, forminfo::row::County);
    EXPECT_EQ(window.Text1(1).text(), "Polk");
    EXPECT_EQ(window.Text2(1).text(), "Called the clerk");

    // Each panel holds exactly its catalogue's elements, numbered from 1.
    for (int row = 0; row < window.List1.listCount(); ++row) {
        topic(window, row);
        const forminfo::PanelLayout& layout = forminfo::panelLayout(forminfo::topics()[row].panel);
        // Notes box and list are yes-or-no entries of the catalogue and add one element each; the
        // other families add as many as they have entries. A blank row comes to zero.
        size_t expected = layout.labels.size() + layout.boxes.size() + layout.combos.size() +
                          layout.checks.size() + layout.buttons.size() + (layout.notes ? 1 : 0) +
                          (layout.list ? 1 : 0);
        // A row in the same group as the one above has kept that panel, so its elements were
        // already counted. The row is still selected before this check, which lets the walk pass
        // through the whole list as a user would.
        if (forminfo::sameGroup(row, row - 1)) continue;
        EXPECT_EQ(elements(window).size(), expected) << window.List1.list(row);
    }
}

// The mask and the echo act at each key, before the box is left, whereas the case field is stored
// only on leaving. Both are therefore checked in the boxes first and in the field afterwards.
TEST_F(FormsInformation, TheDateMaskAndTheNameEchoWorkAtEachKey) {
    Form4& window = open();
    topic(window, forminfo::row::Parents);
    ASSERT_TRUE(user::type(window.Text1(27), "123107"));
    EXPECT_EQ(window.Text1(27).text(), "12/31/07");
    // The slash after 5 makes "05/", the one after 3 makes "05/03/", then 99 completes the date.
    // The final x is refused without a message.
    ASSERT_TRUE(user::type(window.Text1(29), "5/3/99x"));
    EXPECT_EQ(window.Text1(29).text(), "05/03/99");
    ASSERT_TRUE(user::type(window.Text1(3), "1/2 Main"));
    EXPECT_EQ(window.Text1(3).text(), "1/2 Main") << "no mask on other boxes";

    // The watch records each change of the main window's name box, so the test sees the steps and
    // not just the end result.
    std::vector<std::string> echoed;
    const int watch = main.Text1.watch([&](ui::Property p) {
        if (p == ui::Property::Text) echoed.push_back(main.Text1.text());
    });
    // Eight keys give five changes. The echo drops outer blanks, so the blank after "Pat" and the
    // backspace that removes it change nothing; the second backspace gives "Pa", t gives "Pat"
    // again, and the last blank changes nothing.
    ASSERT_TRUE(user::type(window.Text1(1), "Pat \b\bt "));
    main.Text1.unwatch(watch);
    EXPECT_EQ(echoed, (std::vector<std::string>{"P", "Pa", "Pat", "Pa", "Pat"}));
    EXPECT_EQ(window.Text1(1).text(), "Pat ") << "the box keeps the blank";
    EXPECT_EQ(main.Text1.text(), "Pat");
    ASSERT_TRUE(user::type(window.Text1(2), "Sam"));
    EXPECT_EQ(main.Text2.text(), "Sam");
    // Box and field keep the trailing blank that the main window does not show. The field is
    // filled by now because typing into the second box took the focus from the first.
    EXPECT_EQ(field("pname").str(), "Pat ");

    // A date box of the children's panel follows the mask too.
    topic(window, forminfo::row::Children);
    dialogs.expectMessage().withText("The month is a number from 01 to 12.");
    // 1 is taken, 3 would make month 13 and brings the message, then 0 makes "10", the slash "10/"
    // and the last 0 "10/0". One message is expected for the five keys.
    ASSERT_TRUE(user::type(window.Text1(2), "130/0"));
    dialogs.checkDone();
    EXPECT_EQ(window.Text1(2).text(), "10/0");
}

TEST_F(FormsInformation, ADateIsKeptAsTypedOrRefusedWithANote) {
    Form4& window = open();
    topic(window, forminfo::row::Parents);
    const std::string month = "The month is a number from 01 to 12.";
    const std::string day = "The day is a number from 01 to 31.";
    const std::string full = "The date is complete: it is typed as mm/dd/yy, with a two-digit year.";
    // Typing stops at eight characters, and says so.
    dialogs.expectMessage().withText(full);
    // Two messages are queued because two keys come too late: "06/20/20" is full after the eighth
    // key, and the 0 and the 1 that follow are each refused.
    dialogs.expectMessage().withText(full);
    ASSERT_TRUE(user::type(window.Text1(27), "06/20/2001"));
    dialogs.checkDone();
    EXPECT_EQ(window.Text1(27).text(), "06/20/20");
    // A month or day out of range is refused with a note, never changed without one.
    dialogs.expectMessage().withText(month);
    dialogs.expectMessage().withText(day);
    // Typing goes on after a refused key: 1 stays and 3 is refused, the slash makes "01/", 4 stays
    // and 5 is refused as day 45, the slash makes "01/04/", and 99 ends the date. The messages
    // come in that order, month and then day.
    ASSERT_TRUE(user::type(window.Text1(28), "13/45/99"));
    dialogs.checkDone();
    EXPECT_EQ(window.Text1(28).text(), "01/04/99");

    // A paste is taken whole: a four-digit year keeps its last two digits.
    ASSERT_TRUE(user::focus(window.Text1(29)));
    user::paste(window.Text1(29), "06/20/2001");
    EXPECT_EQ(window.Text1(29).text(), "06/20/01");
    // Pasted over the whole text it replaces it; a date that cannot be taken leaves the box as it was.
    user::select(window.Text1(29), 0, 8);
    dialogs.expectMessage().withText(month);
    // The same characters that typing turned into another date are refused as a whole when pasted,
    // and the selected old date is not lost.
    user::paste(window.Text1(29), "13/45/99");
    dialogs.checkDone();
    EXPECT_EQ(window.Text1(29).text(), "06/20/01");
    user::select(window.Text1(29), 0, 8);
    user::paste(window.Text1(29), "6/5/1999");
    EXPECT_EQ(window.Text1(29).text(), "06/05/99");
    ASSERT_TRUE(user::focus(window.Text1(3)));
    user::paste(window.Text1(3), "06/20/2001");
    EXPECT_EQ(window.Text1(3).text(), "06/20/2001") << "other boxes take a paste as it is";
    // What the case keeps is what the box shows.
    ASSERT_TRUE(user::focus(window.Text1(30)));
    // Boxes 27, 28 and 29 are stored in pdob, rdob and pmdate. The focus had to move on to box 30
    // or elsewhere first, since a field follows its box only when the box is left.
    EXPECT_EQ(field("pdob").str(), "06/20/20");
    EXPECT_EQ(field("rdob").str(), "01/04/99");
    EXPECT_EQ(field("pmdate").str(), "06/05/99");
}

// Combo1(2) is the noncustodial parent's role and Combo1(3) the custodial parent's. Setting either
// one sets the other to the opposite role, and the case keeps a single value for both: "C" when
// the custodial parent petitions, "NC" when the noncustodial parent does.
TEST_F(FormsInformation, TheCaseRolesAlwaysDiffer) {
    Form4& window = open();
    topic(window, forminfo::row::Petitioner);
    EXPECT_EQ(window.Label1(2).caption(), "Noncustodial Parent is the ");
    EXPECT_EQ(window.Label1(3).caption(), "Custodial Parent is the ");
    EXPECT_EQ(window.Combo1(1).text(), "Petitioner");
    EXPECT_EQ(window.Combo1(2).text(), "Petitioner") << "a new case: the noncustodial parent petitions";
    EXPECT_EQ(window.Combo1(3).text(), "Respondent");

    ASSERT_TRUE(user::pick(window.Combo1(2), "Respondent"));
    EXPECT_TRUE(window.List1.hasFocus()) << "a pick sends the focus to the topic list";
    EXPECT_EQ(window.Combo1(3).text(), "Petitioner");
    EXPECT_EQ(field("petitioner").str(), "C");
    ASSERT_TRUE(user::pick(window.Combo1(3), "Respondent"));
    EXPECT_EQ(window.Combo1(2).text(), "Petitioner");
    EXPECT_EQ(field("petitioner").str(), "NC");
    ASSERT_TRUE(user::pick(window.Combo1(1), "Respondent"));
    // Unlike the petitioner, which is kept as a short code, this field holds the word as shown in
    // the combo box.
    EXPECT_EQ(field("represent").str(), "Respondent");
    user::type(window.Combo1(1), "P");
    EXPECT_EQ(window.Combo1(1).text(), "Respondent") << "the combo boxes take no typing";

    // A case whose petitioner is empty shows the custodial parent as the petitioner; names are shown.
    ASSERT_TRUE(user::click(window.Command1(1)));
    // The names are set on the main window while this window is closed, so the labels have to pick
    // them up when the panel is built.
    main.Text1.setText("Pat Doe");
    main.Text2.setText("Sam Roe");
    program.record().petitioner.clear();
    Form4& again = open();
    topic(again, forminfo::row::Petitioner);
    EXPECT_EQ(again.Label1(2).caption(), "Pat Doe is the ");
    EXPECT_EQ(again.Label1(3).caption(), "Sam Roe is the ");
    EXPECT_EQ(again.Combo1(2).text(), "Respondent");
    EXPECT_EQ(again.Combo1(3).text(), "Petitioner");
}

// The preparing firm's name comes from the main window, not from the case record. The two are
// given different names so that the test shows which one the panel uses.
TEST_F(FormsInformation, TheFirmPanelShowsThePreparingFirmAndTheLawyerPanelRemembers) {
    main.firmname = "Preparing Firm LLP";
    program.record().firmname = "Old Firm";
    Form4& window = open();
    topic(window, forminfo::row::LawFirm);
    EXPECT_EQ(window.Text1(1).text(), "Preparing Firm LLP");
    EXPECT_TRUE(window.Text1(1).locked());
    ASSERT_TRUE(user::focus(window.Text1(1)));
    // The focus can enter the locked box, but a key typed there changes nothing.
    user::type(window.Text1(1), "x");
    EXPECT_EQ(window.Text1(1).text(), "Preparing Firm LLP");
    ASSERT_TRUE(user::type(window.Text1(4), "Iowa"));
    EXPECT_EQ(window.Text1(4).text(), "Iowa") << "the firm's state has no limit";
    dialogs.expectMessage().withTextContaining("has been saved");
    // The click takes the focus from the state box, and that has to store the box before the
    // button's own work saves the lines.
    ASSERT_TRUE(user::click(window.Command1(4)));
    EXPECT_EQ(field("firmname").str(), "Preparing Firm LLP");
    EXPECT_EQ(field("firmstate").str(), "Iowa") << "the box that had the focus is stored first";
    // Indices count from 0, so these are the third and sixth lines of the file. Using at() makes a
    // file that is too short raise an error instead of reading past the end.
    const std::vector<std::string> remembered = *readLines(folder / kRememberedFile);
    EXPECT_EQ(remembered.at(2), "Preparing Firm LLP");
    EXPECT_EQ(remembered.at(5), "Iowa");

    topic(window, forminfo::row::Lawyer);
    ASSERT_TRUE(user::type(window.Text1(1), "Lee Counsel"));
    ASSERT_TRUE(user::type(window.Text1(2), "AT0001"));
    dialogs.expectMessage().withTextContaining("has been saved");
    ASSERT_TRUE(user::click(window.Command1(4)));
    // The lawyer's name and number have lines of their own, 1 and 12, apart from the firm's 2 and
    // 5 checked above.
    EXPECT_EQ(readLines(folder / kRememberedFile)->at(1), "Lee Counsel");
    EXPECT_EQ(readLines(folder / kRememberedFile)->at(12), "AT0001");
}

TEST_F(FormsInformation, TheCustodialBoxesTakeTheChosenColour) {
    // The colour file is looked for in the current folder, so the test points that at its own
    // folder for a while. It belongs to the whole process, hence it is put back at the end for the
    // tests that follow.
    const std::string previous = currentFolder();
    setCurrentFolder(folder.folder());
    ASSERT_TRUE(writeLines(folder / kCustodialColourFile, {"&H00FFF0F8"}));
    Form4& window = open();
    // The text from the file is kept as it was read. Its bytes run blue, green, red: FF, F0 and F8
    // are blue 255, green 240 and red 248, which is ui::rgb(248, 240, 255).
    EXPECT_EQ(window.cc.str(), "&H00FFF0F8");
    topic(window, forminfo::row::Parents);
    // On this panel the even-numbered boxes are the custodial parent's and take the colour, while
    // the odd ones stay white.
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(window.Text1(n).backColor(), n % 2 ? ui::color::White : ui::rgb(248, 240, 255)) << n;
    topic(window, forminfo::row::Form1);
    EXPECT_EQ(window.Text1(2).backColor(), ui::rgb(248, 240, 255));
    EXPECT_EQ(window.Text1(5).backColor(), ui::color::White);
    setCurrentFolder(previous);
}

// A check box is stored at the click itself, without waiting for the focus to leave as the text
// boxes do. Check1(1) belongs to pincsource1check and Check1(4) to rincsource2check.
TEST_F(FormsInformation, IncomeSourceFlagsAreStoredAtTheClick) {
    program.record().rincsource2check = 1;
    Form4& window = open();
    topic(window, 25);
    EXPECT_EQ(window.Check1(4).value(), 1);
    EXPECT_EQ(window.Check1(1).value(), 0);
    // An empty field shows as an unchecked box but must stay empty, not become 0, as long as
    // nobody clicks it.
    EXPECT_TRUE(field("pincsource1check").isEmpty()) << "showing a panel changes no field";
    ASSERT_TRUE(user::click(window.Check1(1)));
    EXPECT_EQ(field("pincsource1check"), Value(1));
    ASSERT_TRUE(user::click(window.Check1(4)));
    // Clearing a check stores 0; the field does not go back to empty.
    EXPECT_EQ(field("rincsource2check"), Value(0));
}

// The children live in the main window's List2, and this panel adds to and removes from it. The
// steps build on one another: what a refused attempt leaves in the boxes is the starting point of
// the next.
TEST_F(FormsInformation, QualifiedAdditionalDependentsAreAddedReplacedAndRemoved) {
    Form4& window = open();
    topic(window, forminfo::row::Children);
    EXPECT_EQ(window.Combo1(4).text(), "Yes");
    // An empty argument means the box is left as it is, not cleared. That is how the second and
    // third calls each supply one more part while the name typed earlier stays.
    auto add = [&](const std::string& name, const std::string& date) {
        if (!name.empty()) {
            EXPECT_TRUE(user::type(window.Text1(1), name));
        }
        if (!date.empty()) {
            EXPECT_TRUE(user::type(window.Text1(2), date));
        }
        EXPECT_TRUE(user::click(window.Command1(2)));
    };
    dialogs.expectMessage().withText("Please enter a name");
    add("", "");
    dialogs.expectMessage().withText("Please enter a birth date in the format mm/dd/yy");
    add("Alexandra Marie Jensenn", "");
    dialogs.expectMessage().withText("Please finish the year of birth\r\r(example: 05/03/97 or 05/03/07)");
    add("", "05037");
    EXPECT_EQ(window.Text1(1).text().size(), 23u) << "a refusal keeps what was typed";
    ASSERT_TRUE(user::focus(window.Text1(2)));
    // The box holds "05/03/7", seven characters, so this puts the caret at the end with nothing
    // selected. The backspace then removes just the 7, and 05 completes the year.
    user::select(window.Text1(2), 7, 0);
    ASSERT_TRUE(user::type(window.Text1(2), "\b05"));
    ASSERT_TRUE(user::pick(window.Combo1(3), "Yes"));
    ASSERT_TRUE(user::click(window.Command1(2)));
    // The third answer was picked as Yes and the fourth was Yes from the start, which gives N N Y
    // Y.
    const std::string first = "Alexandra Marie Jensenn 05/03/05 N N Y Y";
    EXPECT_EQ(main.List2.items(), std::vector<std::string>{first}) << "2005: no very-old-child notice";
    EXPECT_EQ(window.Text1(1).text(), "");
    EXPECT_EQ(window.Combo1(4).text(), "No") << "after a child all four answers are No";

    // The same child again is refused; with one answer changed it is a second child.
    ASSERT_TRUE(user::type(window.Text1(1), "Alexandra Marie Jensenn"));
    ASSERT_TRUE(user::type(window.Text1(2), "050305"));
    // Adding the first child set the answers to No, so both have to be picked again to make
    // exactly the same line; without them it would be a different child and no duplicate.
    ASSERT_TRUE(user::pick(window.Combo1(3), "Yes"));
    ASSERT_TRUE(user::pick(window.Combo1(4), "Yes"));
    dialogs.expectMessage().withText("This information already exists");
    ASSERT_TRUE(user::click(window.Command1(2)));
    EXPECT_EQ(window.Text1(1).text(), "Alexandra Marie Jensenn") << "nothing added, nothing cleared";
    ASSERT_TRUE(user::pick(window.Combo1(1), "Yes"));
    ASSERT_TRUE(user::click(window.Command1(2)));
    const std::string second = "Alexandra Marie Jensenn 05/03/05 Y N Y Y";
    // The name has 10 characters and the 14 blanks bring the date to column 24, as in the other
    // lines. The answers are No four times because adding the second child reset them.
    const std::string third = "Jo/Ann Doe" + std::string(14, ' ') + "01/01/50 N N N N";
    dialogs.expectMessage().withText("That is a very old child!");
    // The message about the age only informs: the child is in the list afterwards.
    add("Jo/Ann Doe", "010150");
    EXPECT_EQ(main.List2.items(), (std::vector<std::string>{first, second, third}));

    // Remove: nothing highlighted, then No, then Yes.
    dialogs.expectMessage().withText("Highlight a line to delete");
    ASSERT_TRUE(user::click(window.Command1(3)));
    ASSERT_TRUE(user::selectRow(window.List2(1), 0));
    dialogs.expectMessage(Answer::No)
        .withText("Remove " + first + "?")
        .withTitle("Remove")
        .withDefaultButton(1);
    ASSERT_TRUE(user::click(window.Command1(3)));
    // Answering No leaves all three lines in place.
    EXPECT_EQ(main.List2.listCount(), 3);
    ASSERT_TRUE(user::selectRow(window.List2(1), 0));
    dialogs.expectMessage(Answer::Yes).withText("Remove " + first + "?");
    ASSERT_TRUE(user::click(window.Command1(3)));
    EXPECT_EQ(main.List2.listCount(), 2);
    // With the first line gone the others move up one row, so the third child is now at row 1.
    EXPECT_EQ(main.List2.list(1), third);

    // The panel shows the main window's list when it is built again.
    ASSERT_TRUE(user::click(window.Command1(1)));
    Form4& again = open();
    topic(again, forminfo::row::Children);
    EXPECT_EQ(again.List2(1).items(), main.List2.items());
    // Row 0 is taken both times because the remaining line moves up after each removal.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(user::selectRow(again.List2(1), 0));
        dialogs.expectMessage(Answer::Yes);
        ASSERT_TRUE(user::click(again.Command1(3)));
    }
    EXPECT_EQ(main.List2.listCount(), 0);
    dialogs.expectMessage().withText("There is nothing to delete");
    // An empty list has its own message, different from the one for a list in which no line is
    // highlighted.
    ASSERT_TRUE(user::click(again.Command1(3)));
}

// ----- a whole party half typed, saved and opened -----------------------------------------------

class TypedCase : public FormsInformation {
  protected:
    // What is typed into a box: dates as digits through the mask, states and zip codes within their
    // limits, any other box a text of its own.
    static std::pair<std::string, std::string> typing(const forminfo::PanelBox& box, int n) {
        // The number n makes plain texts differ from box to box, so two boxes stored in each
        // other's fields would be noticed. The limit on the length decides what kind of text is
        // typed.
        const std::string field = box.field;
        if (box.maxLength == 8) {
            // Month 01 to 09, day 10 to 19 and year 90 to 99 pass the mask for any n, so no
            // message comes up. For n = 12 the keys are "041292" and the box shows "04/12/92".
            const std::string digits =
                "0" + std::to_string(1 + n % 9) + "1" + std::to_string(n % 10) + "9" + std::to_string(n % 10);
            return {digits, digits.substr(0, 2) + "/" + digits.substr(2, 2) + "/" + digits.substr(4, 2)};
        }
        if (box.maxLength == 2) return {n % 2 ? "IA" : "NE", n % 2 ? "IA" : "NE"};
        if (box.maxLength == 5) return {std::to_string(50300 + n), std::to_string(50300 + n)};
        const std::string text = "typed " + field + " " + std::to_string(n);
        return {text, text};
    }

    // Types every box of every panel but the children's and returns the fields as typed.
    std::map<std::string, std::string> typeEverything(Form4& window) {
        std::map<std::string, std::string> expected;
        int n = 0;
        for (int row :
             {forminfo::row::Parents, forminfo::row::Employers, forminfo::row::Lawyer, forminfo::row::LawFirm,
              forminfo::row::County, forminfo::row::Form1, forminfo::row::Form2, forminfo::row::CopyTo}) {
            topic(window, row);
            for (const forminfo::PanelBox& box : forminfo::panelLayout(forminfo::topics()[row].panel).boxes) {
                // A locked box takes no typing, so its expected text is the firm name it shows. It
                // is given the focus all the same, because a field is stored when its box is left.
                if (box.locked) {
                    expected[box.field] = main.firmname.str();
                    EXPECT_TRUE(user::focus(window.Text1(box.index)));
                    continue;
                }
                // `keys` is what is typed and `shown` what the box must hold afterwards; they
                // differ for dates, where the mask adds the slashes.
                auto [keys, shown] = typing(box, ++n);
                EXPECT_TRUE(user::type(window.Text1(box.index), keys)) << box.field;
                EXPECT_EQ(window.Text1(box.index).text(), shown) << box.field;
                expected[box.field] = shown;
            }
            // Few panels have a notes box, so its presence is asked of the window and not assumed
            // from the row.
            if (window.Text2.exists(1)) {
                EXPECT_TRUE(user::type(window.Text2(1), "Called the clerk"));
                expected["notes"] = "Called the clerk";
            }
            for (int check : {1, 4, 5}) {
                // A click turns a check on or off, so each of these must be clicked once in the
                // whole walk to end at the 1 that is expected later.
                if (window.Check1.exists(check)) {
                    EXPECT_TRUE(user::click(window.Check1(check)));
                }
            }
        }
        topic(window, forminfo::row::Petitioner);
        // The noncustodial parent as respondent makes the custodial parent the petitioner, which
        // the case holds as "C". It differs from a new case's role, so a role that was not saved
        // would show up.
        EXPECT_TRUE(user::pick(window.Combo1(2), "Respondent"));
        EXPECT_TRUE(user::pick(window.Combo1(1), "Respondent"));
        topic(window, forminfo::row::Children);
        // A "/" in a name: the file still opens, the date read from its columns.
        for (const char* name : {"Ann Doe", "A/B Doe"}) {
            EXPECT_TRUE(user::type(window.Text1(1), name));
            EXPECT_TRUE(user::type(window.Text1(2), "020304"));
            // The fourth answer starts at Yes and falls to No once a child is added, so the two
            // children, typed alike, end in N N N Y and N N N N.
            EXPECT_TRUE(user::click(window.Command1(2)));
        }
        return expected;
    }

    void save(const std::string& file) {
        // The dialogs are queued in the order the save brings them up: the file name, the question
        // about overwriting if the file is already there, the password twice, and the message of
        // success.
        dialogs.expectSaveFile(file);
        if (std::filesystem::exists(file)) dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
        dialogs.expectInput("s3cret");
        dialogs.expectInput("s3cret");
        dialogs.expectMessage().withTitle("File Saved Successfully");
        ASSERT_TRUE(saveAFile(program, {folder.folder(), "", true}));
    }
};

TEST_F(TypedCase, EveryFieldReachesTheCaseAndComesBackFromTheClientFile) {
    main.firmname = "Preparing Firm LLP";
    // The support as every edit of the main window leaves it, so both saves carry the same results.
    program.form5().calc();
    Form4& window = open();
    const std::map<std::string, std::string> typed = typeEverything(window);
    ASSERT_TRUE(user::click(window.Command1(1)));

    CaseRecord& record = program.record();
    // The check runs once on the typed case and once on the reopened one. For the second, the
    // record's pname and rname are passed over, and the names are compared in the main window's
    // boxes, as they are in both runs.
    auto expectCase = [&](bool withNames) {
        for (const auto& [name, text] : typed) {
            if (!withNames && (name == "pname" || name == "rname")) continue;
            EXPECT_EQ(record.field(name)->str(), text) << name;
        }
        EXPECT_EQ(main.Text1.text(), typed.at("pname"));
        EXPECT_EQ(main.Text2.text(), typed.at("rname"));
        EXPECT_EQ(record.petitioner.str(), "C");
        EXPECT_EQ(record.represent.str(), "Respondent");
        for (auto [flag, value] : {std::pair{"pincsource1check", 1}, std::pair{"rincsource2check", 1},
                                   std::pair{"pincsource3check", 1}})
            EXPECT_EQ(*record.field(flag), Value(value)) << flag;
        // Both names have 7 characters; 16 blanks and the one before the date bring the date to
        // column 24.
        const std::string padding(16, ' ');
        EXPECT_EQ(main.List2.items(), (std::vector<std::string>{"Ann Doe" + padding + " 02/03/04 N N N Y",
                                                                "A/B Doe" + padding + " 02/03/04 N N N N"}));
    };
    // Checking the case before saving separates the two halves: a failure here lies in the window,
    // one after opening lies in the file.
    expectCase(true);

    const std::string first = (folder / "typed.vlt").string(), second = (folder / "again.vlt").string();
    save(first);
    dialogs.expectMessage(Answer::Yes).withTitle("CLEARING ALL INFORMATION!");
    ASSERT_TRUE(startOver(program));
    // The case must really be empty before the file is opened, or values still in memory could
    // pass for values read from it.
    ASSERT_TRUE(record.pstreet.str().empty());
    ASSERT_EQ(main.List2.listCount(), 0);
    dialogs.expectOpenFile(first);
    dialogs.expectInput("s3cret");
    ASSERT_TRUE(openAFile(program));
    expectCase(false);

    save(second);
    std::vector<std::string> a = *readLines(first), b = *readLines(second);
    // Equal lengths are asserted before the lines are compared one by one, since the loop below
    // uses the first file's length for both.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a.at(782), b.at(782)) << "each save makes its own password verifier";
    a.at(782).clear();
    b.at(782).clear();
    for (size_t k = 0; k < a.size(); ++k)
        EXPECT_EQ(a[k], b[k]) << "line " << k + 1;

    // The reopened case shows on the panels again.
    Form4& shown = open();
    topic(shown, forminfo::row::Employers);
    EXPECT_EQ(shown.Text1(28).text(), typed.at("remp2gyi"));
    // The label carries the parent's name, so it shows that the name from the file reaches the
    // panel as well as the main window.
    EXPECT_EQ(shown.Label1(16).caption(), typed.at("pname"));
}

}  // namespace
}  // namespace velt
