// The chooser played as a user would, and the launcher vlt-wp opening documents with the choice.
#include "companions/wpselect/chooser_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "companions/wpselect/testing_desktop.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The desktop is declared first, so its environment variables are set before the other members are
// built and put back after they are gone. The screen takes the dialogs and the recorder, which is
// why it stands below them.
struct Chooser : ::testing::Test {
    void SetUp() override {
        // Both scripts record into the same file and overwrite it, so the file shows the arguments
        // of the last program started.
        writer = desktop.recordingProgram("writer", work / "arguments.txt");
        words = desktop.recordingProgram("words", work / "arguments.txt");
        // Rich text is asked about before Word documents, which fixes the rows the tests count on:
        // 0 the default, 1 Writer, 2 Words, 3 Browse.
        desktop.entry("writer.desktop", "Name=Writer\nExec=" + writer + " %f\nMimeType=application/rtf;\n");
        desktop.entry("words.desktop", "Name=Words\nExec=" + words + " %f\nMimeType=application/msword;\n");
    }
    // Each call builds a fresh form over the same work folder, so a second window finds the choice
    // file that the first one left.
    std::unique_ptr<ChooserForm> open() {
        auto form = std::make_unique<ChooserForm>(screen, work.folder());
        form->load();
        form->show();
        return form;
    }
    std::optional<std::string> choiceFile() const { return readBytes(work / kWordProcessorChoiceFile); }

    testing::TemporaryDesktop desktop;
    testing::TempFolder work;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop recording;
    ui::Screen screen{dialogs, recording};
    std::string writer, words;
};

TEST_F(Chooser, ListsTheDefaultTheWordProcessorsAndBrowseAndOkWritesTheRowChosen) {
    auto form = open();
    EXPECT_EQ(form->caption(), "Select A Word Processor - Veltrane 2007");
    EXPECT_EQ(form->List1.items(), (std::vector<std::string>{kDefaultRow, "Writer", "Words", kBrowseRow}));
    // Nothing chosen before: the desktop's default is offered.
    EXPECT_EQ(form->List1.listIndex(), 0);
    EXPECT_EQ(form->Label2.caption(), kDefaultExplained);

    ASSERT_TRUE(ui::user::selectRow(form->List1, 2));
    EXPECT_EQ(form->Label2.caption(), words);
    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_TRUE(form->ended());
    // Path, desktop id and name, each closed by a carriage return and line feed.
    EXPECT_EQ(choiceFile(), words + "\r\nwords.desktop\r\nWords\r\n");

    // Opened again, it shows that choice.
    auto again = open();
    EXPECT_EQ(again->List1.listIndex(), 2);
    ASSERT_TRUE(ui::user::selectRow(again->List1, 0));
    ASSERT_TRUE(ui::user::click(again->Command1));
    // Going back to the default overwrites the earlier choice with three empty lines; the file is
    // not deleted.
    EXPECT_EQ(choiceFile(), std::string("\r\n\r\n\r\n"));
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(Chooser, CancelAndClosingWriteNothing) {
    auto form = open();
    ASSERT_TRUE(ui::user::selectRow(form->List1, 1));
    ASSERT_TRUE(ui::user::click(form->Command2));
    EXPECT_TRUE(form->ended());
    // A row was selected before Cancel, so this shows that selecting alone writes no file.
    EXPECT_FALSE(choiceFile());
    auto closed = open();
    ASSERT_TRUE(ui::user::selectRow(closed->List1, 1));
    ASSERT_TRUE(ui::user::close(*closed));
    EXPECT_TRUE(closed->ended());
    EXPECT_FALSE(choiceFile());
}

TEST_F(Chooser, BrowseAddsAProgramAndRefusesAFileThatIsNone) {
    const std::string mine = desktop.recordingProgram("mine", work / "arguments.txt");
    ASSERT_TRUE(replaceFile(work / "notes.txt", "x"));
    auto form = open();
    ASSERT_TRUE(ui::user::selectRow(form->List1, 1));
    // Not a program: said so, and the row chosen before stays chosen.
    dialogs.expectOpenFile((work / "notes.txt").string());
    dialogs.expectMessage().withTextContaining("not a program that can be started");
    // With four rows, index 3 is the Browse row, and selecting it asks for a file at once.
    ASSERT_TRUE(ui::user::selectRow(form->List1, 3));
    EXPECT_EQ(form->List1.listIndex(), 1);
    // Cancelled: the same.
    dialogs.expectOpenFile(std::nullopt);
    ASSERT_TRUE(ui::user::selectRow(form->List1, 3));
    EXPECT_EQ(form->List1.listIndex(), 1);
    // A program: a row of its own before Browse, chosen.
    dialogs.expectOpenFile(mine);
    ASSERT_TRUE(ui::user::selectRow(form->List1, 3));
    dialogs.checkDone();
    EXPECT_EQ(form->List1.items(),
              (std::vector<std::string>{kDefaultRow, "Writer", "Words", "mine", kBrowseRow}));
    // The new row takes index 3 and Browse moves on to 4, so the index selected a moment ago now
    // means the program.
    EXPECT_EQ(form->List1.listIndex(), 3);
    EXPECT_EQ(form->Label2.caption(), mine);
    ASSERT_TRUE(ui::user::click(form->Command1));
    // No desktop entry stands behind a browsed program: its id line is empty and its name is the
    // file's own name.
    EXPECT_EQ(readLines(work / kWordProcessorChoiceFile), (std::vector<std::string>{mine, "", "mine"}));
    // Opened again, the browsed program is a row again and chosen.
    auto again = open();
    // The temporary desktop has no entry for this program, so the row can come only from the path
    // kept in the choice file.
    EXPECT_EQ(again->List1.list(3), "mine");
    EXPECT_EQ(again->List1.listIndex(), 3);
}

TEST_F(Chooser, AChoiceThatCannotBeSavedIsSaidAndTheWindowStays) {
    ASSERT_TRUE(fs::create_directory(work / kWordProcessorChoiceFile));  // a folder in the file's place
    auto form = open();
    ASSERT_TRUE(ui::user::selectRow(form->List1, 1));
    dialogs.expectMessage().withTextContaining("The choice could not be saved in vltwpcheck.txt:");
    ASSERT_TRUE(ui::user::click(form->Command1));
    dialogs.checkDone();
    // The program must not end on a failed save, or the user would believe the choice was kept.
    EXPECT_FALSE(form->ended());
    EXPECT_TRUE(form->visible());
}

// After a choice, the real launcher opens documents with the program chosen.
TEST_F(Chooser, AfterAChoiceTheLauncherOpensDocumentsWithIt) {
    auto form = open();
    ASSERT_TRUE(ui::user::selectRow(form->List1, 1));  // Writer
    ASSERT_TRUE(ui::user::click(form->Command1));
    // The space and the tilde test the quoting: the path has to reach the word processor as one
    // argument, unexpanded.
    const std::string document = work.folder() + "My Cases/~form1.rtf";
    fs::create_directories(work / "My Cases");
    ASSERT_TRUE(replaceFile(document, "{\\rtf1 x}"));
    // The shell changes to the work folder first because the launcher looks for the choice file in
    // its current folder.
    const std::string command =
        "cd '" + work.folder() + "' && QT_QPA_PLATFORM=offscreen '" + VELT_LAUNCHER + "' '" + document + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path recorded = work / "arguments.txt";
    // The launcher may return before the word processor has written anything, so the test polls
    // for up to 100 times 50 ms, five seconds.
    for (int i = 0; i < 100 && !fs::exists(recorded); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The shell creates the file when it opens the redirection, before the first argument is
    // printed; the short wait lets the lines arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The script writes one line for each argument, so a single line proves that the document was
    // passed alone.
    EXPECT_EQ(readLines(recorded), std::vector<std::string>{document});
}

}  // namespace
}  // namespace velt
