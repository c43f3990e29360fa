/*
 * Runs the launcher against a made-up desktop in temporary folders and compares the programs it
 * starts and the messages it shows. Most tests call the procedure directly with a callback that
 * records each start and runs nothing, so the programs named need not exist. The last test runs
 * the built launcher through a shell and reads back what the word processor script received. The
 * fixture changes environment variables of the whole process and puts them back after each test.
 */
#include "companions/wplauncher/launcher.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Temporary XDG folders: the MIME globs of the three document types, desktop entries and a word
// processor that is a script writing each of its arguments on a line of its own.
class WordProcessorLauncher : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so that TearDown can
            // unset it again.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("XDG_DATA_HOME", (xdg.path() / "data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (xdg.path() / "system").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (xdg.path() / "config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (xdg.path() / "etc").c_str(), 1);
        fs::create_directories(xdg.path() / "data/applications");
        fs::create_directories(xdg.path() / "config");
        fs::create_directories(xdg.path() / "system/mime");
        // A globs2 line is weight, MIME type and name pattern. All three weigh the same, and no
        // pattern covers .txt, which one of the cases below relies on.
        std::ofstream(xdg.path() / "system/mime/globs2")
            << "50:application/rtf:*.rtf\n50:application/msword:*.doc\n50:application/"
               "vnd.wordperfect:*.wpd\n";
        // The blank in the name is deliberate test data: an Exec= line has to quote this path, and
        // a choice line has to be taken whole.
        script = (xdg.path() / "word processor.sh").string();
        // The script writes one line for each argument, so a path that was split at its blanks
        // would show up as several lines.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                              << (xdg.path() / "arguments.txt").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        launcher.currentFolder = work.folder();
        launcher.programFolder = "/nonexistent/program/";
        launcher.dialogs = &dialogs;
        // Each start is recorded before its result is decided, so a refused program is in
        // `started` too. Paths under /nonexistent/ are refused, and the chooser is among them
        // because the program folder lies there.
        launcher.start = [this](const std::string& program, const std::vector<std::string>& arguments) {
            std::vector<std::string> command{program};
            command.insert(command.end(), arguments.begin(), arguments.end());
            started.push_back(command);
            return program.find("/nonexistent/") == std::string::npos;
        };
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // A desktop entry for the word processor, the default application of `mimeType`.
    void associate(const std::string& mimeType, const std::string& id, const std::string& exec) {
        // The entry file is written anew, but mimeapps.list is appended to, so associations add up
        // within a test until the list is removed.
        std::ofstream(xdg.path() / "data/applications" / id)
            << "[Desktop Entry]\nType=Application\nName=Writer\nExec=" << exec << "\n";
        std::ofstream(xdg.path() / "config/mimeapps.list", std::ios::app) << "[Default Applications]\n"
                                                                          << mimeType << "=" << id << "\n";
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void choose(const std::string& bytes) { ASSERT_TRUE(replaceFile(work / kChoiceFile, bytes)); }

    testing::TempFolder xdg, work;
    ui::testing::ScriptedDialogs dialogs;
    Launcher launcher;
    std::string script;
    std::vector<std::vector<std::string>> started;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Has to match the launcher's message character for character, CR LF pairs included.
constexpr const char* kChooserText =
    "The Veltrane was unable to find a suitable word processor.\r\n\r\nIn the next window you will next be "
    "asked "
    "to select which word processor to use.\r\n\r\nYou can change this preference at any time.";

TEST_F(WordProcessorLauncher, AChoiceFileNamingAProgramStartsItWithTheDocument) {
    // Only the first line counts. The chosen program goes straight to the start callback, so
    // neither it nor the document has to exist here.
    choose("/opt/writer/bin/writer\r\nignored\r\n");
    launcher.argumentText = "/home/ann/My Cases/~form1.rtf";
    wordperfect(launcher);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0],
              (std::vector<std::string>{"/opt/writer/bin/writer", "/home/ann/My Cases/~form1.rtf"}));
    EXPECT_TRUE(dialogs.records().empty());  // no association, no message
}

TEST_F(WordProcessorLauncher, AnEmptyFirstLineUsesTheAssociation) {
    choose("\r\nsecond line\r\n");
    // The quotes keep the script's path, which holds a blank, together as one word of Exec=.
    associate("application/rtf", "writer.desktop", "\"" + script + "\" --view %f");
    const std::string document = work.folder() + "~form1.rtf";
    ASSERT_TRUE(replaceFile(document, "{\\rtf1 x}\r\n"));
    launcher.argumentText = document;
    // The launcher shows the document's path before it looks up the association, so this message
    // comes even when all goes well.
    dialogs.expectMessage().withText(document).withTitle(kLauncherTitle);
    wordperfect(launcher);
    dialogs.checkDone();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{script, "--view", document}));
}

TEST_F(WordProcessorLauncher, AnRtfWithoutRtfOrWordProgramOpensInTheWordPerfectOne) {
    choose("\r\n");
    associate("application/vnd.wordperfect", "wp.desktop",
              "\"" + script + "\"");  // no file code: the document follows
    // The upper-case ending checks that case does not matter to the type or to the fallback. No
    // program takes rtf, so vltprint.doc is probed; none takes that either, so vltprint.wpd is
    // probed and finds the script.
    const std::string document = work.folder() + "letter.RTF";
    ASSERT_TRUE(replaceFile(document, "{}"));
    launcher.argumentText = document;
    dialogs.expectMessage().withText(document);
    wordperfect(launcher);
    // Both probe files stay behind, which proves that the search went through both steps.
    EXPECT_EQ(readBytes(work / "vltprint.doc"), std::string("\r\n"));
    EXPECT_EQ(readBytes(work / "vltprint.wpd"), std::string("\r\n"));
    ASSERT_EQ(started.size(), 1u);
    // The program found for the probe still gets the user's document and not vltprint.wpd.
    EXPECT_EQ(started[0], (std::vector<std::string>{script, document}));
}

TEST_F(WordProcessorLauncher, TheResultMessagesOfTheProbe) {
    struct Case {
        std::string argument;  // relative to the work folder; "" for the default document
        std::string expected;
        std::string setUp;  // "rtf": an rtf document, "bad": an entry whose program is missing
    };
    const Case cases[] = {
        {"~form1.rtf", "No compatible word processer found.  Giving up.", "rtf"},  // rtf -> doc -> wpd
        {"notes.txt", "No compatible word processer found.  Giving up.", "txt"},
        {"", "File not found", ""},  // no vltprint.rtf in the current folder
        {"gone/~form1.rtf", "Path not found", ""},
        {"~form1.rtf", "Bad format", "bad"},
        // A field code inside a quoted argument: the entry is unusable, and nothing is started.
        {"$(touch X).rtf", "Bad format", "quoted"},
    };
    // The cases share one work folder. The first leaves vltprint.doc and vltprint.wpd behind but
    // no vltprint.rtf, so the default document is still missing in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + " " + c.argument);
        // Without this, an association from an earlier case would still hold, since new ones are
        // only appended.
        fs::remove(xdg.path() / "config/mimeapps.list");
        choose("\r\n");
        if (c.setUp == "rtf") {
            ASSERT_TRUE(replaceFile(work / "~form1.rtf", "{}"));
        }
        if (c.setUp == "txt") {
            ASSERT_TRUE(replaceFile(work / "notes.txt", "x"));
        }
        if (c.setUp == "bad") {
            ASSERT_TRUE(replaceFile(work / "~form1.rtf", "{}"));
            associate("application/rtf", "gone.desktop", "/no/such/writer %f");
        }
        if (c.setUp == "quoted") {
            ASSERT_TRUE(replaceFile(work / c.argument, "{}"));
            associate("application/rtf", "shell.desktop", "sh -c \"cat %f > /dev/null\"");
        }
        // An empty argument stays empty, so that the launcher itself falls back to the default
        // document.
        launcher.argumentText = c.argument.empty() ? "" : work.folder() + c.argument;
        dialogs.expectMessage().withText(c.argument.empty() ? kDefaultDocument : launcher.argumentText);
        dialogs.expectMessage().withText(c.expected).withTitle(kLauncherTitle);
        started.clear();
        wordperfect(launcher);
        dialogs.checkDone();
        EXPECT_TRUE(started.empty());
        // The last document's name holds a touch command; a file X here would show that a shell
        // had run it.
        EXPECT_FALSE(fs::exists(work / "X"));
    }
}

TEST_F(WordProcessorLauncher, NoUsableChoiceTakesTheChooserPath) {
    // Four ways to have no usable choice: no file, an empty file, a first line of blanks, and a
    // program that the callback refuses to start.
    for (const std::string& choice : {std::string("missing"), std::string(""), std::string("   \r\n"),
                                      std::string("/nonexistent/writer\r\n")}) {
        SCOPED_TRACE(choice);
        fs::remove(work / kChoiceFile);
        if (choice != "missing") choose(choice);
        started.clear();
        dialogs.expectMessage().withTitle("Select a word processor to continue").withText(kChooserText);
        // The chooser is refused as well, so its own failure message follows the explanation.
        dialogs.expectMessage().withText("The word processor chooser vltwpselect could not be started.");
        launcher.argumentText = work.folder() + "a.rtf";
        wordperfect(launcher);
        dialogs.checkDone();
        ASSERT_FALSE(started.empty());
        // The refused program of the last case is recorded ahead of the chooser, so only the last
        // start is compared.
        EXPECT_EQ(started.back(), std::vector<std::string>{"/nonexistent/program/vltwpselect"});
    }
}

// The real program: a path with blanks, quotes and shell characters reaches the word processor as one
// argument, because nothing goes through a shell.
TEST_F(WordProcessorLauncher, TheProgramHandsAPathWithShellCharactersOverAsOneArgument) {
    choose(script + "\r\n");
    const std::string document = work.folder() + "Smith & \"Sons\" $(touch pwned) `id`; a.rtf";
    // Single quotes keep this shell from expanding the name. The closing quote stands before the
    // last blank, so the launcher gets two arguments, the second being "a.rtf". The offscreen
    // platform lets its message boxes work without a display.
    const std::string command = std::string("cd '") + work.folder() + "' && QT_QPA_PLATFORM=offscreen '" +
                                VELT_LAUNCHER + "' " + "'" + work.folder() +
                                "Smith & \"Sons\" $(touch pwned) `id`;' a.rtf";
    // The test's own shell splits the command line at the blank before "a.rtf", as a caller might;
    // the launcher joins its arguments back into one path.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path recorded = xdg.path() / "arguments.txt";
    // The launcher does not wait for the word processor, so the script may still be running. The
    // wait is at most 100 times 50 ms, or 5 seconds.
    for (int i = 0; i < 100 && !fs::exists(recorded); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The shell creates the output file before the script writes its first line, so a file that
    // exists may still be empty; this gives the script time to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(readLines(recorded), std::vector<std::string>{document});
    // The command changed into the work folder first, so a substitution run by a shell would leave
    // its file here.
    EXPECT_FALSE(fs::exists(work / "pwned"));
    EXPECT_FALSE(fs::exists(fs::path(work.folder()) / "pwned"));
}

}  // namespace
}  // namespace velt
