// The list of lawyers on the whole program: adding, deleting and choosing a lawyer, and the file
// vltlawy.txt behind it, which a failed write leaves as it was.
#include "forminfo/lawyer_list_window.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "app/testing/program_parts.h"
#include "forminfo/forms_information_window.h"
#include "forminfo/lawyer_list.h"
#include "forminfo/topic_panels.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;
using ui::Answer;

// Reaches the list as a user does, through the main window and the lawyer panel. The answers to
// the dialogs are queued before the click that raises them, because add and delete run from start
// to end within that one click.
class LawyerListWindow : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // open() begins with a click on the main window, so that window has to be showing first.
    void SetUp() override { main.show(); }

    // The lawyer panel of the forms-information window, and its "List of Lawyers".
    Form10& open() {
        // EXPECT is used here because a failing ASSERT returns without a value, which a function
        // returning a reference does not allow.
        EXPECT_TRUE(user::click(main.Command24));
        Form4& information = program.form4();
        EXPECT_TRUE(user::selectRow(information.List1, forminfo::row::Lawyer));
        // Button 6 belongs to the lawyer panel, so the Lawyer row must be selected before it can
        // be clicked.
        EXPECT_TRUE(user::click(information.Command1(6)));
        Form10& list = program.form10();
        EXPECT_TRUE(list.visible());
        return list;
    }
    // Queues the dialogs one Add raises, in the order Form10::add() raises them, then clicks. A
    // null name or PIN stands for a cancelled box.
    void add(Form10& list, std::optional<std::string> name, std::optional<std::string> pin,
             Answer correct = Answer::Yes) {
        dialogs.expectInput(name).withTextContaining("up to a maximum of 40 characters.");
        // The notice of a shortened name comes before the PIN is asked for, so it is queued
        // between the two input boxes.
        if (name && name->size() > 40)
            dialogs.expectMessage().withText("Name has been shortened to 40 characters!");
        // Without a name Form10::add() stops after its first box; a PIN or a question queued here
        // would be left unanswered.
        if (!name || name->empty()) {
            ASSERT_TRUE(user::click(list.Command1));
            return;
        }
        dialogs.expectInput(pin).withText(
            "Enter the PIN or identification number for this lawyer (20 characters max).");
        if (pin && pin->size() > 20)
            dialogs.expectMessage().withText("PIN has been shortened to 20 characters!");
        dialogs.expectMessage(correct).withButtons(ui::Buttons::YesNo).withTextContaining("Is this correct?");
        ASSERT_TRUE(user::click(list.Command1));
    }
    std::optional<std::string> file() { return readBytes(folder / kLawyerFile); }

    // The base ProgramParts is constructed before this member, so program exists when the
    // reference is bound.
    Form1& main = program.form1();
};

// Covers the format of an entry, the sorting and the ways an Add can end. An entry has 60 columns:
// the name padded to 40, then the PIN set to the right in 20.
TEST_F(LawyerListWindow, AddedLawyersAreKeptInTheFileInAlphabeticalOrder) {
    Form10& list = open();
    EXPECT_EQ(list.left(), program.form4().left() + 1000);
    EXPECT_EQ(list.top(), program.form4().top() + 500);
    EXPECT_EQ(list.List1.listCount(), 0);

    // The first Add is written out without the helper, so that the whole text of the question is
    // compared.
    dialogs.expectInput("Zed Young").withTextContaining("up to a maximum of 40 characters.");
    dialogs.expectInput("12345");
    dialogs.expectMessage(Answer::Yes)
        .withText("You have entered: \r\rLawyer: Zed Young" + std::string(31, ' ') +
                  "\rPIN:          12345\r\rIs this correct?");
    ASSERT_TRUE(user::click(list.Command1));
    // "Zed Young" has 9 characters, so 31 spaces fill the name's 40 columns and 15 more bring the
    // 5 digits to the right edge of the PIN's 20.
    const std::string zed = "Zed Young" + std::string(31 + 15, ' ') + "12345";
    EXPECT_EQ(file(), zed + "\r\n");

    add(list, "  Ann Able  ", "7");
    // Both parts are too long: 45 letters are cut to 40 and 25 digits to 20, which leaves an entry
    // without a space in it.
    add(list, std::string(45, 'L'), std::string(25, '9'));
    add(list, std::nullopt, std::nullopt);  // the name's box cancelled: nothing added
    add(list, "Bo Best", std::nullopt);     // the PIN's box cancelled: an empty PIN
    add(list, "Cy Wrong", "1", Answer::No);
    const std::string ann = "Ann Able" + std::string(32 + 19, ' ') + "7";
    const std::string longest = std::string(40, 'L') + std::string(20, '9');
    const std::string bo = "Bo Best" + std::string(33 + 20, ' ');
    // "Cy Wrong" is missing because its question was answered with No; the four others stand in
    // sorted order, not in the order they were added.
    EXPECT_EQ(list.List1.items(), (std::vector<std::string>{ann, bo, longest, zed}));
    EXPECT_EQ(file(), ann + "\r\n" + bo + "\r\n" + longest + "\r\n" + zed + "\r\n");

    // Opened again, the list comes from the file with its first entry selected.
    ASSERT_TRUE(user::click(list.Command3));
    EXPECT_FALSE(program.form10Window().loaded());
    ASSERT_TRUE(user::click(program.form4().Command1(6)));
    Form10& again = program.form10();
    EXPECT_EQ(again.List1.items().size(), 4u);
    EXPECT_EQ(again.List1.listIndex(), 0);
}

TEST_F(LawyerListWindow, DeletingEmptiesTheFileLineByLine) {
    // Blank lines before and after the one entry show that reading the file skips them.
    ASSERT_TRUE(replaceFile(folder / kLawyerFile, "\r\n" + lawyerEntry("Ann Able", "7") + "\r\n\r\n"));
    Form10& list = open();
    ASSERT_EQ(list.List1.items(), std::vector<std::string>{lawyerEntry("Ann Able", "7")})
        << "no empty entries";
    // Cancel has to leave the entry in the list, so the same deletion can be asked for again
    // below.
    dialogs.expectMessage(Answer::Cancel)
        .withText("This will remove Ann Able from the list.\r\rProceed?")
        .withButtons(ui::Buttons::OKCancel);
    ASSERT_TRUE(user::click(list.Command2));
    EXPECT_EQ(list.List1.listCount(), 1);
    dialogs.expectMessage(Answer::OK);
    ASSERT_TRUE(user::click(list.Command2));
    EXPECT_EQ(list.List1.listCount(), 0);
    EXPECT_EQ(list.List1.listIndex(), -1);
    // Deleting the last entry leaves an empty file behind, not a missing one.
    EXPECT_EQ(file(), "");
    // With nothing selected, Delete gives this hint and asks no question.
    dialogs.expectMessage().withText("Select someone to remove by clicking the name once");
    ASSERT_TRUE(user::click(list.Command2));
}

TEST_F(LawyerListWindow, ADoubleClickPutsTheLawyerIntoTheCase) {
    // "Ann Able" sorts before "Lee Counsel", so row 1, counted from 0, is Lee Counsel.
    ASSERT_TRUE(replaceFile(folder / kLawyerFile, lawyerEntry("Ann Able", "7") + "\r\n" +
                                                      lawyerEntry("Lee Counsel", "AT0042") + "\r\n"));
    Form10& list = open();
    ASSERT_TRUE(user::doubleClickRow(list.List1, 1));
    EXPECT_EQ(program.record().lawyername.str(), "Lee Counsel");
    EXPECT_EQ(program.record().lawyerpin.str(), "AT0042");
    // Choosing shows the main window; the activation it takes closes the list as well as the
    // window the list was opened from.
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(program.form10Window().loaded());
    EXPECT_FALSE(program.form4Window().loaded()) << "the main window's activation closed it";

    // The lawyer panel shows the chosen lawyer when it is next built.
    ASSERT_TRUE(user::click(main.Command24));
    Form4& information = program.form4();
    ASSERT_TRUE(user::selectRow(information.List1, forminfo::row::Lawyer));
    EXPECT_EQ(information.Text1(1).text(), "Lee Counsel");
    EXPECT_EQ(information.Text1(2).text(), "AT0042");

    // Clicking the forms-information window while the list is open closes the list.
    ASSERT_TRUE(user::click(information.Command1(6)));
    ASSERT_TRUE(program.form10().visible());
    ASSERT_TRUE(user::activate(information));
    EXPECT_FALSE(program.form10Window().loaded());
}

TEST_F(LawyerListWindow, HelpComesFromTheButtonAndTheLabels) {
    Form10& list = open();
    // The three labels pass their click on to the help button, so the same message is expected
    // four times.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&list.Command4, &list.Label1, &list.Label2, &list.Label3}) {
        dialogs.expectMessage().withTextContaining(
            "\r\rTo delete a name, simply highlight the name and click DELETE\rTo add a name, simply click "
            "ADD");
        ASSERT_TRUE(user::click(*c)) << c->name();
    }
    EXPECT_TRUE(list.visible()) << "its own messages do not close it";
}

// Add tells of a file it cannot write in the list's own words; Delete says nothing of it.
TEST_F(LawyerListWindow, AFailedWriteLeavesTheOldListWholeAndAddSaysSo) {
    const std::string ann = lawyerEntry("Ann Able", "7");
    ASSERT_TRUE(replaceFile(folder / kLawyerFile, ann + "\r\n"));
    Form10& list = open();
    // The disk fills up half-way.
    list.writer = [](int fd, std::string_view bytes) {
        writeAll(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    };
    dialogs.expectInput("Bo Best");
    dialogs.expectInput("1");
    dialogs.expectMessage(Answer::Yes);
    dialogs.expectMessage().withText(
        "An error occurred in area: 75-0\r\rIf this error continues, you may need to manually delete a file "
        "called vltlawy.txt.");
    ASSERT_TRUE(user::click(list.Command1));
    EXPECT_EQ(file(), ann + "\r\n");
    EXPECT_EQ(list.List1.listCount(), 2) << "the list shown keeps the new entry";

    dialogs.expectMessage(Answer::OK).withTextContaining("Proceed?");
    ASSERT_TRUE(user::click(list.Command2));
    dialogs.checkDone();
    // Add raised four dialogs, namely two input boxes, the question and the error message; Delete
    // raised only its question, which makes five.
    EXPECT_EQ(dialogs.records().size(), 5u) << "no message after the deletion";
    EXPECT_EQ(list.List1.listCount(), 1) << "the list shows the deletion";
    // The file still holds the entry it had before the Add, since neither the Add nor the deletion
    // could be written.
    EXPECT_EQ(file(), ann + "\r\n");
}

}  // namespace
}  // namespace velt
