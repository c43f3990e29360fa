// Start-up and exit housekeeping: the remembered lines, the line-end repair, the out-of-date notice,
// the exit steps and the temporary documents.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/program.h"
#include "app/testing/program_parts.h"
#include "clientfiles/client_files.h"
#include "mainscreen/exit_steps.h"
#include "mainscreen/housekeeping.h"
#include "mainscreen/obsolete_notice.h"
#include "mainscreen/remembered_lines.h"
#include "mainscreen/startup.h"
#include "shared/folders.h"
#include "shared/sample_tables.h"
#include "shared/testing/ordinary_user.h"
#include "shared/testing/special_files.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

// The body is empty because what the tests use by bare name (folder, program, dialogs, desktop)
// comes from ProgramParts. Protected inheritance still lets the tests reach those parts, since
// TEST_F makes each test a subclass. Each test gets a fresh fixture object, so files and queued
// dialogs do not carry over.
class Housekeeping : public ::testing::Test, protected testing::ProgramParts {
  protected:
};

// Two calls are needed to see both halves. The first finds no file, writes a blank one and leaves
// the record as it was; the second finds that file and copies its lines into the record.
TEST_F(Housekeeping, RememberedLinesFileIsCreatedOnlyWhenMissing) {
    CaseRecord record;
    readRememberedLinesAtStartUp(record, folder.folder());
    // The blank file has fifteen lines, while remember() writes fourteen, so the reader has to
    // cope with both lengths.
    EXPECT_EQ(readLines(folder / kRememberedFile), std::vector<std::string>(15, "  "));
    EXPECT_TRUE(record.county.isEmpty());
    readRememberedLinesAtStartUp(record, folder.folder());
    // A line of two blanks is copied as it stands, not trimmed to an empty value.
    EXPECT_EQ(record.county.str(), "  ");
    EXPECT_EQ(record.firmfax.str(), "  ");

    // A short file fills what it holds and is kept as it is.
    const std::vector<std::string> shortFile = {"Polk",       "Ann Lawyer", "Lawyer & Lawyer", "1 Main",
                                                "Des Moines", "IA",         "50309",           "555-0100",
                                                "20",         "Des Moines"};
    // Ten lines are fewer than the record can take. The fax number is the fourteenth line in the
    // order remember() writes, so reading stops before reaching it.
    ASSERT_TRUE(writeLines(folder / kRememberedFile, shortFile));
    CaseRecord fresh;
    // A value set beforehand tells a field the reader skipped from one it cleared.
    fresh.firmfax = "kept";
    readRememberedLinesAtStartUp(fresh, folder.folder());
    EXPECT_EQ(fresh.county.str(), "Polk");
    EXPECT_EQ(fresh.courtcity.str(), "Des Moines");
    EXPECT_TRUE(fresh.courtzip.isEmpty());
    EXPECT_EQ(fresh.firmfax.str(), "kept");
    EXPECT_EQ(readLines(folder / kRememberedFile), shortFile);
}

TEST_F(Housekeeping, RememberWritesFourteenLinesInOrder) {
    CaseRecord& record = program.record();
    record.county = "Story";
    // The blanks around the name are deliberate: they must survive both the writing and the
    // reading back.
    record.lawyername = " Pat Counsel ";
    record.lawyerpin = "AT0001";
    record.firmfax = "555-0199";
    // The expected message is queued before the call, because remember() shows it while it runs.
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
    // Reading into an empty record shows that the reader takes the lines in the order the writer
    // puts them.
    CaseRecord back;
    EXPECT_TRUE(readRememberedLines(back, folder.folder()));
    EXPECT_EQ(back.lawyername.str(), " Pat Counsel ");
}

TEST_F(Housekeeping, LineEndRepair) {
    // The text after the last line feed counts as a line even when it is empty. So "a\nb\n" is
    // three lines, a, b and an empty one, and gains an extra CR LF at the end, while "a\nb" is two
    // and does not. An empty file becomes one empty line.
    const struct {
        const char* before;
        const char* after;
        // Also the value repairLineEnds must return: true when it changed the file, false when it
        // left it alone.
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
        // Start-up repairs the supplied files on every run, so a second pass has to find nothing
        // to do. If it treated its own output as unrepaired, the file would gain another empty
        // line at each start.
        EXPECT_FALSE(repairLineEnds(path.string())) << "a repaired file stays as it is";
    }
    EXPECT_FALSE(repairLineEnds((folder / "guidelines.rtf").string()));  // missing: passed over
}

// The rows pin both sides of each limit. The reminder shows on the 18th of November and December
// but not on the 17th, nor on 1 December. The warning replaces it from 1 January 2008 onwards. The
// 2006 row shows that the reminder also comes in an earlier year.
TEST_F(Housekeeping, OutOfDateNotice) {
    const std::string reminder =
        "The 2007 tax code in Veltrane will be out of date in January, 2008.\r\rIf you have not already "
        "ordered "
        "the 2008 Veltrane with the new 2008 tax code information, please visit our website at "
        "WWW.VELTRANE.EXAMPLE.     ";
    const struct {
        // Written day, month, year: {17, 11, 2007} is 17 November 2007.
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
        // The warning is a question, unlike the reminder, which has just an OK button. It is
        // answered No here so that none of the rows opens the web site.
        if (c.warned)
            dialogs.expectMessage(ui::Answer::No)
                .withTextContaining("Warning: the version of Veltrane you are using is now out-of-date.")
                .withTitle("2007 Veltrane")
                .withButtons(ui::Buttons::YesNo)
                .withDefaultButton(0);
        checkobsolete(dialogs, desktop, folder.folder(), c.today);
        // Checked inside the loop, so that a message missing for one date is reported there and
        // cannot be taken up by the next date.
        dialogs.checkDone();
    }
    // Holds for all the rows above together, since the desktop's record is not cleared between
    // them.
    EXPECT_TRUE(desktop.openedUrls.empty());
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("out-of-date");
    checkobsolete(dialogs, desktop, folder.folder(), {2, 1, 2008});
    EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://www.veltrane.example"});

    // The site cannot be opened: said so, in the words of the web site's other links.
    desktop.openUrlResult = false;
    // Two dialogs in a row: the question is answered Yes, and the failed attempt to open the site
    // then brings up the second message.
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("out-of-date");
    dialogs.expectMessage()
        .withText(
            "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
            "www.veltrane.example")
        .withTitle("Veltrane 2007 - Internet Support");
    checkobsolete(dialogs, desktop, folder.folder(), {2, 1, 2008});
    dialogs.checkDone();
}

TEST_F(Housekeeping, ExitAnsweredNoChangesNothingAndYesRemovesTheTemporaryDocuments) {
    // Has to come before the files are made. Loading the main window runs start-up, whose own
    // clean-up would already remove ~form1.rtf and leave the exit steps nothing to prove.
    program.form1();  // start-up has run
    // The first three are temporary documents the exit must remove; keep.rtf is the control that
    // has to survive.
    for (const char* name : {"~form1.rtf", "~Financial_Affidavit_at_10.rtf", "VLTTEMP.TXT", "keep.rtf"})
        ASSERT_TRUE(writeLines(folder / name, {"x"}));
    const char* question =
        "You are about to exit the program\r\rAny new information that has not been saved will be "
        "lost!\r\rAre you "
        "sure you want to exit?";
    // Cancelling comes first, while the files are still there to show that No removes nothing.
    dialogs.expectMessage(ui::Answer::No).withText(question).withTitle("VELTRANE 2007").withDefaultButton(1);
    EXPECT_EQ(exitSteps(program), ExitOutcome::Cancelled);
    EXPECT_TRUE(std::filesystem::exists(folder / "~form1.rtf"));

    dialogs.expectMessage(ui::Answer::Yes).withText(question);
    EXPECT_EQ(exitSteps(program), ExitOutcome::EndProgram);
    EXPECT_FALSE(std::filesystem::exists(folder / "~form1.rtf"));
    // The exit goes further than the start-up clean-up: removeoldforms() on its own leaves this
    // name in place, as the next test shows.
    EXPECT_FALSE(std::filesystem::exists(folder / "~Financial_Affidavit_at_10.rtf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "VLTTEMP.TXT"));
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.rtf"));
}

// The clean-up goes by exact names, not by a pattern. ~Financial_Affidavit_at_10.rtf begins like
// ~Financial_Affidavit.rtf, which start-up removes, and yet it stays. The result matters to
// startUp(), which ends the program when it is false.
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

namespace velt {
namespace {

// Start-up on a program folder seeded with the supplied files, in a current folder of its own.
class StartUp : public ::testing::Test {
  protected:
    // The current folder is kept apart from the program folder so that a test can tell where a
    // file went: startUp() writes vltupdateflag.txt by its bare name, everything else it writes
    // under the program folder's path. The old folder is noted before the change, or there would
    // be nothing to go back to.
    void SetUp() override {
        folder.seedFromData();
        previous = currentFolder();
        ASSERT_TRUE(setCurrentFolder(current.folder()));
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time that folder goes, and the next test begins where this one did.
    void TearDown() override { setCurrentFolder(previous); }

    // Builds a program and takes it through start-up. Each call makes a new program on the same
    // folders, dialogs and desktop, so a second start sees the files the first one left, and the
    // desktop's record keeps growing. Start-up may have ended the program, so callers check
    // ended() where it matters.
    std::unique_ptr<Program> start(std::vector<std::string> arguments = {}) {
        auto program = std::make_unique<Program>(dialogs, desktop, folder.folder(), machine.folder(),
                                                 testing::midYear2007);
        // Set before the main window is asked for, because startUp() looks at the command line
        // once, while that window loads.
        program->setCommandLine(arguments);
        // Called for its effect: the first request loads the window and so runs startUp().
        program->form1();
        return program;
    }

    // The program folder, filled with the supplied files by SetUp().
    testing::TempFolder folder;
    testing::TempFolder machine;
    // The process's current folder during a test, empty at the beginning.
    testing::TempFolder current;
    std::string previous;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
};

// Checks what start-up leaves on disk and on the screen when none of the settings files exist yet.
TEST_F(StartUp, AFreshProgramFolderGetsItsSettingsFiles) {
    auto program = start();
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(readLines(folder / "vltmem.txt"), std::vector<std::string>(15, "  "));
    EXPECT_EQ(readLines(folder / "vlt-passcheck.txt"), std::vector<std::string>{"0"});
    // Found in the current folder, not the program folder, because startUp() gives no path with
    // the name.
    EXPECT_EQ(readLines(current / "vltupdateflag.txt"), std::vector<std::string>{"0"});
    EXPECT_TRUE(desktop.started.empty());  // no automatic update check without its setting
    Form1& main = program->form1();
    EXPECT_EQ(main.Label95.caption(), "$50.00");
    EXPECT_EQ(main.List1.listIndex(), 0);
    EXPECT_EQ(main.startdir.str(), folder.folder());
    // The school-district lists of the credits window hold the supplied list.
    const auto districts = readLines(folder / "vltsrtx.txt");
    // Guards the dereferences below. Both lists take one entry for each line of this file, which
    // binary2text() has loaded.
    ASSERT_TRUE(districts);
    EXPECT_EQ(program->form7().Combo3.listCount(), static_cast<int>(districts->size()));
    EXPECT_EQ(program->form7().Combo4.listCount(), static_cast<int>(districts->size()));
}

// The program is built by hand because the screen size has to be known before form1() runs the
// centring, and start() leaves no room between the two. With these sizes the window lands at
// (19200 - 9780) / 2 = 4710 from the left and (14400 - 7230) / 2 = 3585 from the top.
TEST_F(StartUp, TheMainWindowIsCentredOnTheWorkArea) {
    Program program{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};
    program.screen().setSize(19200, 14400);
    Form1& main = program.form1();
    EXPECT_EQ(main.left(), (19200 - 9780) / 2);
    EXPECT_EQ(main.top(), (14400 - 7230) / 2);
    EXPECT_EQ(main.width(), 9780);
    EXPECT_EQ(main.height(), 7230);
}

// Both conditions are needed, a setting other than zero and the checker present in the program
// folder, so each is tried without the other before the two come together.
TEST_F(StartUp, TheUpdateCheckStartsFromTheProgramFolderWhenTheSettingAsks) {
    ASSERT_TRUE(writeLines(folder / "vlt-autoupdateconfig.txt", {"1"}));
    // Not there: nothing starts.
    start();
    EXPECT_TRUE(desktop.started.empty());
    ASSERT_TRUE(writeLines(folder / "2007-Veltrane-Checking-For-Updates", {"#!/bin/sh"}));
    // The checker exists from here on, so the setting alone holds it back. A word such as "no" is
    // not a number and counts as 0.
    for (const char* off : {"0", "no"}) {
        ASSERT_TRUE(writeLines(folder / "vlt-autoupdateconfig.txt", {off}));
        start();
        EXPECT_TRUE(desktop.started.empty()) << off;
    }
    ASSERT_TRUE(writeLines(folder / "vlt-autoupdateconfig.txt", {"1"}));
    start();
    // Exactly one entry over all the starts of this test, since the desktop is shared by them: the
    // four earlier ones must have added nothing.
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, folder.folder() + "2007-Veltrane-Checking-For-Updates");
    EXPECT_TRUE(desktop.started[0].arguments.empty());
}

// The path has blanks in it on purpose, since those are what make a caller quote it or a shell
// split it.
TEST_F(StartUp, TheCommandLineFileOpensWithoutItsQuotes) {
    const std::string path = current.folder() + "Smith v Smith.vlt";
    {
        // A first program writes a real case file for the later ones to open. It lives in a block
        // of its own so that it is gone before they start.
        auto first = start();
        first->form1().Text1.setText("Pat Smith");
        dialogs.expectSaveFile(path);
        dialogs.expectMessage().withTextContaining("has been saved");
        ASSERT_TRUE(saveAFile(*first));
        dialogs.checkDone();
    }
    // The same path in two forms: one argument still in its quotes, and three arguments split at
    // the blanks. Joining "Smith", "v" and "Smith.vlt" with single blanks gives the path back.
    const std::vector<std::string> asGiven[] = {{"\"" + path + "\""},
                                                {current.folder() + "Smith", "v", "Smith.vlt"}};
    for (const auto& arguments : asGiven) {
        // Queued before start(), because the file is opened during start-up, by the press of
        // Command10.
        dialogs.expectMessage().withTextContaining("Noncustodial Parent:   Pat Smith  (");
        auto program = start(arguments);
        EXPECT_EQ(program->commandLine(), path);
        // The path reaches the open button through f2open, which startUp() fills just before
        // pressing it.
        EXPECT_EQ(program->form1().f2open.str(), path);
        EXPECT_EQ(program->form1().Text1.text(), "Pat Smith");
        dialogs.checkDone();
    }
    // A file that is not there says so, and start-up goes on.
    dialogs.expectMessage().withTextContaining("  -  NOT FOUND");
    auto program = start({current.folder() + "gone.vlt"});
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(program->form1().Text1.text(), "");
}

TEST_F(StartUp, SuppliedFilesWithLineFeedsAreRepaired) {
    ASSERT_TRUE(replaceFile(folder / "vlthistory.txt", "2007 edition\nfirst release\n"));
    start();
    // Two line feeds make three lines, the last one empty, hence the CR LF pair at the end.
    EXPECT_EQ(readBytes(folder / "vlthistory.txt"), "2007 edition\r\nfirst release\r\n\r\n");
    start();
    // The second start must leave the bytes alone, or the file would grow with every run.
    EXPECT_EQ(readBytes(folder / "vlthistory.txt"), "2007 edition\r\nfirst release\r\n\r\n");
}

TEST_F(StartUp, TheStatusLineSaysWhenTheTablesAreTheSuppliedSamples) {
    // The supplied tables as a checkout with line feeds leaves them: start-up repairs their line
    // ends, and they are still the samples.
    for (int n = 1; n <= 5; ++n) {
        const std::filesystem::path table = folder / ("vltnoc" + std::to_string(n));
        std::string lf;
        // Rebuilds the table with bare line feeds, whatever line ends the seeded copy has.
        for (const std::string& line : splitLines(*readBytes(table)))
            lf += line + "\n";
        ASSERT_TRUE(replaceFile(table, lf));
    }
    {
        auto program = start();
        const std::string repaired = *readBytes(folder / "vltnoc1");
        // The first LF must have a CR right before it. In "ab\r\n" the pair is at 2 and the LF at
        // 3, so 2 equals 3 - 1; with a bare LF first the two positions would not agree.
        EXPECT_EQ(repaired.find("\r\n"), repaired.find('\n') - 1) << "the line ends repaired to CR LF";
        // Depends on the order in startUp(): the tables are compared after binary2text() has
        // repaired them, so the line feeds planted above do not hide that they are the samples.
        EXPECT_EQ(program->form1().Label13.caption(), kSampleTablesNotice);
        // Start Over keeps the notice; it empties only the open file.
        program->clearCase();
        EXPECT_EQ(program->form1().Label13.caption(), kSampleTablesNotice);
    }
    // Tables of the firm's own: nothing on the status line.
    testing::useOtherTables(folder);
    auto program = start();
    EXPECT_EQ(program->form1().Label13.caption(), "");
}

TEST_F(StartUp, AFolderThatRefusesTheWriteProbeSaysSoAndEnds) {
    // A program folder the user may read but not write (as an ordinary user: root writes anywhere).
    testing::giveToOrdinaryUser(folder.path());
    testing::giveToOrdinaryUser(current.path());
    // Read and search rights without the write right: the program can still open its files, but
    // the probe cannot create one. Set after the seeding, which needs to write here.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto tableBefore = readBytes(folder / "vltnoc1");
    // The steps report through a number: 0 when all went well, otherwise the number of the check
    // that failed, which the comparison at the end shows.
    const int status = testing::runAsOrdinaryUser([&] {
        // Answering No leads to the shut-down message and ends the program.
        dialogs.expectMessage(ui::Answer::No)
            .withTextContaining(
                "An error occured managing important internal files.  The program cannot continue.")
            .withTitle("Unable to manage critical internal files")
            .withButtons(ui::Buttons::YesNo)
            .withDefaultButton(0);
        dialogs.expectMessage().withText("The Veltrane will now shut down");
        auto program = start();
        if (!program->ended()) return 1;
        if (readBytes(folder / "vltnoc1") != tableBefore) return 2;
        // binary2text() has ended the program, so startUp() returns before the line that writes
        // the flag.
        if (std::filesystem::exists(current / "vltupdateflag.txt")) return 3;

        // Yes with no browser to be had: the browser message, and start-up goes on.
        desktop.openUrlResult = false;
        // When the browser cannot be started, helpaccesserror() returns without ending the
        // program, and binary2text() carries on because ended() is still false.
        dialogs.expectMessage(ui::Answer::Yes).withTitle("Unable to manage critical internal files");
        dialogs.expectMessage()
            .withTextContaining("Unable to load your internet browser.")
            .withTitle("Veltrane 2007 - Internet Support");
        program = start();
        if (program->ended()) return 4;
        // The flag can be written this time, since the current folder was left writable when the
        // program folder was closed.
        if (readLines(current / "vltupdateflag.txt") != std::vector<std::string>{"0"}) return 5;
        for (const auto& record : dialogs.records())
            if (!record.expected) return 6;
        // Two dialogs for each of the two starts, four in all. More or fewer means that a message
        // was repeated or left out.
        return dialogs.records().size() == 4 ? 0 : 7;
    });
    // Write access comes back before the fixture goes, so that the folder can be emptied and
    // removed.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(status, 0);
}

// The probe makes a file of its own: a file of the user's, or a link to one, under the name the
// probe once used is neither written nor removed, and the probe leaves nothing behind.
TEST_F(StartUp, TheWriteProbeTouchesNoFileButItsOwn) {
    // Lies outside the program folder and holds what the planted link points to, so a write
    // through the link would show up here.
    testing::TempFolder aside;
    ASSERT_TRUE(testing::plant(testing::Intruder::LinkToFile, folder / "vlttest.txt", aside.path()));
    ASSERT_TRUE(writeLines(folder / "vlttest-000000.txt", {"the user's notes"}));
    // The probe is tried on its own first, where its result can be checked, and then again as part
    // of start-up.
    ASSERT_TRUE(writeProbe(folder.folder()));
    start();
    std::string why;
    EXPECT_TRUE(testing::untouched(testing::Intruder::LinkToFile, folder / "vlttest.txt", aside.path(), why))
        << why;
    EXPECT_EQ(readLines(folder / "vlttest-000000.txt"), std::vector<std::string>{"the user's notes"});
    // Looks for leftovers by name: apart from the two planted files, nothing in the folder may
    // begin with vlttest.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        EXPECT_TRUE(name == "vlttest.txt" || name == "vlttest-000000.txt" || name.rfind("vlttest", 0) != 0)
            << name;
    }
}

// The files start-up writes (the remembered lines and the password setting when missing, the update
// flag, the line-end repair of the supplied files) are never written through a link and never put in
// place of a pipe, a socket or a folder: such a file is passed over, and start-up goes on.
TEST_F(StartUp, NoFileOfTheProgramIsWrittenThroughALinkOrInPlaceOfAnythingButAFile) {
    // Bare line feeds, so the repair would have reason to rewrite the supplied files. With CR LF
    // text they would stay unchanged for the wrong reason.
    const std::string lineFeeds = "1\nHelp\nx\nline\n@\n";
    for (const testing::Intruder intruder : testing::allIntruders()) {
        SCOPED_TRACE(testing::describe(intruder));
        testing::TempFolder aside;
        // These stand for the different writers: two settings files made when missing, the flag in
        // the current folder, and two supplied files that go through the line-end repair.
        const std::vector<std::filesystem::path> places = {
            folder / "vltmem.txt", folder / "vlt-passcheck.txt", current / "vltupdateflag.txt",
            folder / "vlthelp.txt", folder / "vltnoc2"};
        for (const auto& place : places)
            ASSERT_TRUE(testing::plant(intruder, place, aside.path(), lineFeeds));
        auto program = start();
        // Files that cannot be written must not end the program; just a failed write probe or
        // clean-up may do that.
        ASSERT_FALSE(program->ended());
        program->form1().show();
        EXPECT_TRUE(program->form1().visible());
        for (const auto& place : places) {
            std::string why;
            EXPECT_TRUE(testing::untouched(intruder, place, aside.path(), why, lineFeeds))
                << place.filename() << ": " << why;
        }
        // Searches for names beginning with .~vlt. rfind(..., 0) gives 0 exactly when the name
        // starts that way, so any such file left behind fails the test.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_NE(entry.path().filename().string().rfind(".~vlt", 0), 0u) << entry.path();
    }
}

// Every file start-up reads, one at a time as a named pipe nobody writes to, as a file far beyond any
// such file's size (sparse, so it costs no disk) and as a folder: start-up ends at once, as with the
// file missing or damaged, and the main window shows.
TEST_F(StartUp, AFileStartUpReadsThatIsAPipeHugeOrAFolderHoldsNothingUp) {
    // The last three are looked for in the current folder, the others in the program folder. A
    // file that start-up newly reads belongs in this list.
    const std::vector<std::filesystem::path> files = {folder / "vlt-website.txt",
                                                      folder / "vlt-firmname.txt",
                                                      folder / "vltmem.txt",
                                                      folder / "vlt2007f.ini",
                                                      folder / "vlthelp.txt",
                                                      folder / "vltsrtx.txt",
                                                      folder / "guidelines.rtf",
                                                      folder / "vlttxfont.txt",
                                                      folder / "vltnoc1",
                                                      folder / "vltnoc2",
                                                      folder / "vltnoc3",
                                                      folder / "vltnoc4",
                                                      folder / "vltnoc5",
                                                      folder / "vlthistory.txt",
                                                      folder / "affhelp.txt",
                                                      folder / "index.htm",
                                                      folder / "vlt-passcheck.txt",
                                                      folder / "vlt-autoupdateconfig.txt",
                                                      folder / "vlt-weekly.txt",
                                                      folder / "vlt-medpercent.txt",
                                                      current / "vltupdateflag.txt",
                                                      current / "vlt-ccolor.txt",
                                                      current / "vlt-viewsize.txt"};
    enum class Kind { Pipe, Huge, Folder };
    for (const Kind kind : {Kind::Pipe, Kind::Huge, Kind::Folder}) {
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string() + (kind == Kind::Pipe   ? " as a pipe"
                                                     : kind == Kind::Huge ? " of 100 MB"
                                                                          : " as a folder"));
            // Empty for a file the seeded folders do not hold; such a file is simply removed again
            // at the end of its round.
            const std::optional<std::string> before = readBytes(file);
            std::error_code ec;
            std::filesystem::remove_all(file, ec);
            if (kind == Kind::Pipe) {
                // Opening a pipe for reading normally waits for a writer, and none comes here, so
                // a plain open would hang start-up.
                ASSERT_TRUE(testing::makeFifo(file));
            }
            if (kind == Kind::Huge) {
                ASSERT_TRUE(writeLines(file, {"1"}));
                // Stretches the file to 100 * 1,048,576 = 104,857,600 bytes, with its one real
                // line at the front.
                std::filesystem::resize_file(file, size_t{100} << 20);
            }
            if (kind == Kind::Folder) {
                ASSERT_TRUE(std::filesystem::create_directory(file));
            }
            // The clock covers start-up and the showing of the window, not the preparation of the
            // odd file.
            const auto began = std::chrono::steady_clock::now();
            auto program = start();
            ASSERT_FALSE(program->ended());
            program->form1().show();
            EXPECT_TRUE(program->form1().visible());
            EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
            EXPECT_EQ(program->form1().Label95.caption(), "$50.00");
            // The original goes back before the next round, so that each of the 69 rounds (23
            // files in 3 kinds) has a single odd file.
            std::filesystem::remove_all(file, ec);
            if (before) {
                ASSERT_TRUE(replaceFile(file, *before));
            }
            // Start-up may stay silent, but a dialog the test did not ask for stops the run in the
            // round that caused it.
            ASSERT_TRUE(dialogs.records().empty() || dialogs.records().back().expected);
        }
    }
}

TEST_F(StartUp, TheTemporaryDocumentsOfAnEarlierRunAreGone) {
    // The five documents fall to removeoldforms(), while startUp() removes calc itself.
    for (const char* name :
         {"~form1.rtf", "~form2.rtf", "~Cover_Page.rtf", "~Financial_Affidavit.rtf", "~analysis.rtf", "calc"})
        ASSERT_TRUE(writeLines(folder / name, {"x"}));
    start();
    for (const char* name :
         {"~form1.rtf", "~form2.rtf", "~Cover_Page.rtf", "~Financial_Affidavit.rtf", "~analysis.rtf", "calc"})
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
}

TEST_F(StartUp, AProgramFolderOnTheDesktopIsRefused) {
    testing::TempFolder home;
    // Copied into a string, since the pointer getenv gives may not outlive the setenv that
    // follows. XDG_CONFIG_HOME is cleared as well, so that the desktop setting is looked up under
    // the temporary home.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directories(home / "Desktop" / "velt");
    EXPECT_TRUE(inDesktopFolder((home / "Desktop" / "velt").string()));
    // The desktop folder itself counts as being on the desktop: the separator is added to the
    // program folder before the beginnings are compared.
    EXPECT_TRUE(inDesktopFolder((home / "Desktop").string()));
    EXPECT_FALSE(inDesktopFolder(folder.folder()));
    // The separator keeps this one out: ".../Desktops/" does not begin with ".../Desktop/", though
    // without it the names would match.
    EXPECT_FALSE(inDesktopFolder((home / "Desktops").string()));
    // The user's own name for the desktop folder.
    std::filesystem::create_directories(home / ".config");
    ASSERT_TRUE(writeLines(home / ".config" / "user-dirs.dirs", {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\""}));
    // The folder has not been made yet; the answer comes from comparing the paths as text. Once
    // the user's setting names another folder, the plain Desktop is an ordinary folder again.
    EXPECT_TRUE(inDesktopFolder((home / "Schreibtisch" / "velt").string()));
    EXPECT_FALSE(inDesktopFolder((home / "Desktop" / "velt").string()));

    dialogs.expectMessage().withTextContaining("This program cannot be run from the desktop.");
    // Built by hand because start() uses the fixture's program folder. The folder has to exist by
    // the time form1() runs start-up, not when the program is constructed.
    Program program{dialogs, desktop, (home / "Schreibtisch" / "velt").string(), machine.folder(),
                    testing::midYear2007};
    std::filesystem::create_directories(home / "Schreibtisch" / "velt");
    program.form1();
    EXPECT_TRUE(program.ended());
    // The refusal comes before the remembered lines are read, so no blank file is left on the
    // desktop.
    EXPECT_FALSE(std::filesystem::exists(home / "Schreibtisch" / "velt" / "vltmem.txt"));
    ::setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(StartUp, TheWorksheetOptionsAreReadIntoTheDocumentWindowAndTheFormsMenu) {
    const struct {
        // An empty list means the file is missing, which is not the same as a file that holds "0".
        std::vector<std::string> weekly, medical;
        // Check2 shows the weekly option and Check1 the medical one, in the same order as the two
        // lists above.
        int check2, check1;
        const char* row10;
        const char* row16;
    } cases[] = {
        {{}, {}, 0, 0, "  Show Weekly Support - No", "  Show Uncovered Med % - No"},
        {{"1"}, {"1"}, 1, 1, "  Show Weekly Support - Yes", "  Show Uncovered Med % - Yes"},
        {{"0"}, {"1"}, 0, 1, "  Show Weekly Support - No", "  Show Uncovered Med % - Yes"},
        // A missing weekly setting ends the reading: the medical one is not read.
        {{}, {"1"}, 0, 0, "  Show Weekly Support - No", "  Show Uncovered Med % - No"},
    };
    for (const auto& c : cases) {
        // All the rounds share one program folder, so files from the round before would otherwise
        // stand in for missing ones.
        std::filesystem::remove(folder / "vlt-weekly.txt");
        std::filesystem::remove(folder / "vlt-medpercent.txt");
        if (!c.weekly.empty()) {
            ASSERT_TRUE(writeLines(folder / "vlt-weekly.txt", c.weekly));
        }
        if (!c.medical.empty()) {
            ASSERT_TRUE(writeLines(folder / "vlt-medpercent.txt", c.medical));
        }
        auto program = start();
        EXPECT_EQ(program->form5().Check2.value(), c.check2);
        EXPECT_EQ(program->form5().Check1.value(), c.check1);
        // The menu rows must agree with the boxes of the document window, which startUp() loads
        // hidden so that its options are known by now.
        EXPECT_EQ(program->form1().List4.list(10), c.row10);
        EXPECT_EQ(program->form1().List4.list(16), c.row16);
    }
}

}  // namespace
}  // namespace velt
