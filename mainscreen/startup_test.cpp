// Start-up and exit housekeeping: the remembered lines, the line-end repair, the out-of-date notice,
// the exit steps and the temporary documents.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "mainscreen/exit_steps.h"
#include "mainscreen/housekeeping.h"
#include "mainscreen/obsolete_notice.h"
#include "mainscreen/remembered_lines.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

class Housekeeping : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    testing::TempFolder machine;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    Program program{dialogs, desktop, folder.folder(), machine.folder()};
};

TEST_F(Housekeeping, RememberedLinesFileIsCreatedOnlyWhenMissing) {
    CaseRecord record;
    readRememberedLinesAtStartUp(record, folder.folder());
    EXPECT_EQ(readLines(folder / kRememberedFile), std::vector<std::string>(15, "  "));
    EXPECT_TRUE(record.county.isEmpty());
    readRememberedLinesAtStartUp(record, folder.folder());
    EXPECT_EQ(record.county.str(), "  ");
    EXPECT_EQ(record.firmfax.str(), "  ");

    // A short file fills what it holds and is kept as it is.
    const std::vector<std::string> shortFile = {"Polk",       "Ann Lawyer", "Lawyer & Lawyer", "1 Main",
                                                "Des Moines", "IA",         "50309",           "555-0100",
                                                "20",         "Des Moines"};
    ASSERT_TRUE(writeLines(folder / kRememberedFile, shortFile));
    CaseRecord fresh;
    fresh.firmfax = "kept";
    readRememberedLinesAtStartUp(fresh, folder.folder());
    EXPECT_EQ(fresh.county.str(), "Polk");
    EXPECT_EQ(fresh.courtcity.str(), "Des Moines");
    EXPECT_TRUE(fresh.courtzip.isEmpty());
    EXPECT_EQ(fresh.firmfax.str(), "kept");
    EXPECT_EQ(readLines(folder / kRememberedFile), shortFile);
}

TEST_F(Housekeeping, RememberWritesFourteenLinesInOrder) {
    Form5& record = program.form5();
    record.county = "Story";
    record.lawyername = " Pat Counsel ";
    record.lawyerpin = "AT0001";
    record.firmfax = "555-0199";
    dialogs.expectMessage()
        .withText("The lawyer and law firm information has been saved.\r\r")
        .withTitle("Veltrane 2007");
    remember(program);
    const auto lines = readLines(folder / kRememberedFile);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 14u);
    EXPECT_EQ((*lines)[0], "Story");
    EXPECT_EQ((*lines)[1], " Pat Counsel ");
    EXPECT_EQ((*lines)[12], "AT0001");
    EXPECT_EQ((*lines)[13], "555-0199");
    CaseRecord back;
    EXPECT_TRUE(readRememberedLines(back, folder.folder()));
    EXPECT_EQ(back.lawyername.str(), " Pat Counsel ");
}

TEST_F(Housekeeping, LineEndRepair) {
    const struct {
        const char* before;
        const char* after;
        bool rewritten;
    } cases[] = {
        {"a\nb\n", "a\r\nb\r\n\r\n", true},
        {"a\nb", "a\r\nb\r\n", true},
        {"", "\r\n", true},
        {"a\r\nb\r\n", "a\r\nb\r\n", false},
        {"a\rb\nc\n", "a\rb\nc\n", false},  // the first line holds
                                            // no LF
        {"a\n\rb\n", "a\r\n\r\nb\r\n\r\n", true},
    };
    for (const auto& c : cases) {
        const auto path = folder / "vlthelp.txt";
        ASSERT_TRUE(replaceFile(path, c.before));
        EXPECT_EQ(repairLineEnds(path.string()), c.rewritten) << c.before;
        EXPECT_EQ(readBytes(path), c.after) << c.before;
        EXPECT_FALSE(repairLineEnds(path.string())) << "a repaired file stays as it is";
    }
    EXPECT_FALSE(repairLineEnds((folder / "guidelines.rtf").string()));  // missing: passed over
}

TEST_F(Housekeeping, OutOfDateNotice) {
    const std::string reminder =
        "The 2007 tax code in Veltrane will be out of date in January, 2008.\r\rIf you have not already "
        "ordered "
        "the 2008 Veltrane with the new 2008 tax code information, please visit our website at "
        "WWW.VELTRANE.EXAMPLE.     ";
    const struct {
        Date today;
        bool reminded;
        bool warned;
    } cases[] = {
        {{17, 11, 2007}, false, false}, {{18, 11, 2007}, true, false}, {{1, 12, 2007}, false, false},
        {{17, 12, 2007}, false, false}, {{18, 12, 2007}, true, false}, {{20, 11, 2006}, true, false},
        {{1, 1, 2008}, false, true},    {{21, 12, 2026}, false, true},
    };
    for (const auto& c : cases) {
        if (c.reminded)
            dialogs.expectMessage()
                .withText(reminder)
                .withTitle("2007 Veltrane")
                .withButtons(ui::Buttons::OK);
        if (c.warned)
            dialogs.expectMessage(ui::Answer::No)
                .withTextContaining("Warning: the version of Veltrane you are using is now out-of-date.")
                .withTitle("2007 Veltrane")
                .withButtons(ui::Buttons::YesNo)
                .withDefaultButton(0);
        checkobsolete(dialogs, desktop, folder.folder(), c.today);
        dialogs.checkDone();
    }
    EXPECT_TRUE(desktop.openedUrls.empty());
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("out-of-date");
    checkobsolete(dialogs, desktop, folder.folder(), {2, 1, 2008});
    EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://www.veltrane.example"});
}

TEST_F(Housekeeping, ExitAnsweredNoChangesNothingAndYesRemovesTheTemporaryDocuments) {
    for (const char* name : {"~form1.rtf", "~Financial_Affidavit_at_10.rtf", "VLTTEMP.TXT", "keep.rtf"})
        ASSERT_TRUE(writeLines(folder / name, {"x"}));
    const char* question =
        "You are about to exit the program\r\rAny new information that has not been saved will be "
        "lost!\r\rAre you "
        "sure you want to exit?";
    dialogs.expectMessage(ui::Answer::No).withText(question).withTitle("VELTRANE 2007").withDefaultButton(1);
    EXPECT_EQ(exitSteps(program), ExitOutcome::Cancelled);
    EXPECT_TRUE(std::filesystem::exists(folder / "~form1.rtf"));

    dialogs.expectMessage(ui::Answer::Yes).withText(question);
    EXPECT_EQ(exitSteps(program), ExitOutcome::EndProgram);
    EXPECT_FALSE(std::filesystem::exists(folder / "~form1.rtf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "~Financial_Affidavit_at_10.rtf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "VLTTEMP.TXT"));
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.rtf"));
}

TEST_F(Housekeeping, RemoveOldFormsTakesTheFiveNamesOnly) {
    for (const char* name : {"~form1.rtf", "~analysis.rtf", "~Financial_Affidavit_at_10.rtf"})
        ASSERT_TRUE(writeLines(folder / name, {"x"}));
    EXPECT_TRUE(removeoldforms(program));
    EXPECT_FALSE(std::filesystem::exists(folder / "~form1.rtf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "~analysis.rtf"));
    EXPECT_TRUE(std::filesystem::exists(folder / "~Financial_Affidavit_at_10.rtf"));
}

}  // namespace
}  // namespace velt
