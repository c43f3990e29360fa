// The scripted dialogs fail a test on every question it did not expect, and on answers left over.
#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ui::testing {
namespace {

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryQuestion) {
    ScriptedDialogs dialogs;
    dialogs.expectMessage(Answer::No)
        .withText("Do you wish to delete the file... \rA.VLT?")
        .withTitle("DELETING FILE!")
        .withButtons(Buttons::YesNo)
        .withDefaultButton(1);
    // An empty answer and nullopt are different results: the first is OK on an empty box, the
    // second is Cancel. The two calls below check that they stay apart.
    dialogs.expectInput("").withTitle("Password");
    dialogs.expectInput(std::nullopt);
    dialogs.expectSaveFile("/tmp/case.vlt");
    // Asking through the base class takes the path the program takes, with msgBox and inputBox
    // ending in the overrides.
    Dialogs& d = dialogs;
    EXPECT_EQ(d.msgBox("Do you wish to delete the file... \rA.VLT?", Buttons::YesNo, Icon::Question, 1,
                       "DELETING FILE!"),
              Answer::No);
    EXPECT_EQ(d.inputBox("Enter the password", "Password", "", "*"), std::optional<std::string>(""));
    EXPECT_EQ(d.inputBox("Name?"), std::nullopt);
    EXPECT_EQ(d.saveFile({"Save", {{"Client Files", "*.vlt"}}, "/tmp", "case"}), "/tmp/case.vlt");
    // ASSERT stops the test here if records are missing, because the next lines index into them.
    ASSERT_EQ(dialogs.records().size(), 4u);
    EXPECT_EQ(dialogs.records()[1].input.maskChar, "*");
    EXPECT_EQ(dialogs.records()[2].input.title, kDefaultTitle);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST(ScriptedDialogs, AnUnexpectedQuestionFailsTheTestWithItsTextAndIsRefused) {
    ScriptedDialogs dialogs;
    Answer answer = Answer::Yes;
    // The macro passes only if its statement produces exactly one non-fatal failure containing the
    // given text. The assignment inside it still happens, so the answer can be checked afterwards.
    EXPECT_NONFATAL_FAILURE(answer = dialogs.msgBox("Do you really want to exit?", Buttons::YesNo),
                            "Do you really want to exit?");
    EXPECT_EQ(answer, Answer::No);
    EXPECT_NONFATAL_FAILURE(answer = dialogs.msgBox("Save changes?", Buttons::YesNoCancel), "Save changes?");
    EXPECT_EQ(answer, Answer::Cancel);
    std::optional<std::string> typed = "x";
    EXPECT_NONFATAL_FAILURE(typed = dialogs.inputBox("Password"), "Password");
    EXPECT_EQ(typed, std::nullopt);
    EXPECT_FALSE(dialogs.records().back().expected);
}

TEST(ScriptedDialogs, AQuestionOfAnotherKindThanExpectedFails) {
    ScriptedDialogs dialogs;
    dialogs.expectInput("1");
    EXPECT_NONFATAL_FAILURE(dialogs.msgBox("Sorry"), "unexpected message box \"Sorry\"");
    // The message box did not use up the queued input, so this question still receives "1".
    EXPECT_EQ(dialogs.inputBox("Number?"), "1");
}

TEST(ScriptedDialogs, AWrongTextFailsAndUnusedAnswersFailAtTheEnd) {
    ScriptedDialogs dialogs;
    dialogs.expectMessage().withText("Income exceeds program limits");
    // The text differs, yet the entry is consumed. The next expectation is therefore alone in the
    // queue when checkDone() runs, and the single failure the macro requires is met.
    EXPECT_NONFATAL_FAILURE(dialogs.msgBox("Income exceeds limits"), "Income exceeds program limits");
    dialogs.expectMessage().withText("never shown");
    EXPECT_NONFATAL_FAILURE(dialogs.checkDone(), "never shown");
}

TEST(Message, LinesSplitOnCarriageReturnsWithCrLfAsOneBreak) {
    Message m;
    // The two carriage returns in a row give an empty line, while the CR LF pair gives none.
    m.text = "IPERS\r\rGeneral Class\r\nEnd";
    EXPECT_EQ(m.lines(), (std::vector<std::string>{"IPERS", "", "General Class", "End"}));
    EXPECT_EQ(m.title, "Veltrane 2007");
}

}  // namespace
}  // namespace ui::testing
