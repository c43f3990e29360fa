/*
 * Checks the list of offered programs, the choice file and the test for browsed programs against a
 * temporary desktop. Each test writes its own scripts and entries first and then calls the
 * functions, which look at the desktop anew each time. Expected order and paths come from those
 * entries, so the desktop of the machine running the tests has no part in the results.
 */
#include "companions/wpselect/word_processors.h"

#include <gtest/gtest.h>

#include "companions/wpselect/testing_desktop.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// A new desktop and work folder for each test, so entries and choice files do not carry over from
// one to the next.
struct WordProcessorList : ::testing::Test {
    testing::TemporaryDesktop desktop;
    testing::TempFolder work;
};

TEST_F(WordProcessorList, TheApplicationsOfTheThreeDocumentTypesEachOnceInTheDesktopsOrder) {
    const std::string writer = desktop.recordingProgram("writer", work / "args");
    const std::string words = desktop.recordingProgram("words", work / "args");
    const std::string perfect = desktop.recordingProgram("perfect", work / "args");
    // Writer covers three cases at once: a quoted program path, an option before the document, and
    // two types that must still give one row.
    desktop.entry("writer.desktop", "Name=Writer\nIcon=writer\nExec=\"" + writer +
                                        "\" --writer %U\nMimeType=application/rtf;application/msword;\n");
    desktop.entry("words.desktop", "Name=Words\nExec=" + words + " %f\nMimeType=application/msword;\n");
    // This command has no field for a file at all. It is still offered, because it holds no word
    // other than the program.
    desktop.entry("perfect.desktop", "Name=Perfect\nIcon=/icons/p.png\nExec=" + perfect +
                                         "\nMimeType=application/vnd.wordperfect;\n");
    // Not offered: a program that is not there, one started through another program, a hidden one, a
    // viewer of other types, one kept out of the menus.
    desktop.entry("gone.desktop", "Name=Gone\nExec=/no/such/writer %f\nMimeType=application/rtf;\n");
    // "run" and "other.Writer" are neither the document nor options, so starting the bare program
    // would not do what the entry asks.
    desktop.entry("wrapped.desktop",
                  "Name=Wrapped\nExec=" + writer + " run other.Writer %f\nMimeType=application/rtf;\n");
    // wordProcessors() tests NoDisplay itself but not Hidden, so this entry has to be dropped by
    // the desktop functions it calls.
    desktop.entry("hidden.desktop",
                  "Name=Hidden\nExec=" + writer + " %f\nMimeType=application/rtf;\nHidden=true\n");
    desktop.entry("viewer.desktop", "Name=Viewer\nExec=" + writer + " %f\nMimeType=image/png;\n");
    desktop.entry("helper.desktop",
                  "Name=Helper\nExec=" + writer + " %f\nMimeType=application/msword;\nNoDisplay=true\n");

    const std::vector<WordProcessor> found = wordProcessors();
    // A fatal check, because the lines below index the first three elements.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, "Writer");
    EXPECT_EQ(found[0].icon, "writer");
    EXPECT_EQ(found[0].program, writer);
    EXPECT_EQ(found[0].desktopId, "writer.desktop");
    EXPECT_EQ(found[1].name, "Words");
    EXPECT_EQ(found[1].icon, "");
    EXPECT_EQ(found[2].name, "Perfect");
    EXPECT_EQ(found[2].icon, "/icons/p.png");
    EXPECT_EQ(found[2].program, perfect);

    // The user's default for Word documents comes first among them.
    std::ofstream(desktop.root / "config/mimeapps.list")
        << "[Default Applications]\napplication/msword=words.desktop\n";
    // The default moves Words ahead of Writer for Word documents, yet Writer was already listed
    // under rich text and keeps its place.
    const std::vector<WordProcessor> again = wordProcessors();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].name, "Writer");  // rich text is asked about first
    EXPECT_EQ(again[1].name, "Words");
}

TEST_F(WordProcessorList, ABareProgramNameIsFoundAlongThePath) {
    const std::string program = desktop.recordingProgram("pathwriter", work / "args");
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // below.
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    ::setenv("PATH", (desktop.root / "bin").c_str(), 1);
    // The command has no slash, so the program can be found only through the PATH set above.
    desktop.entry("p.desktop", "Name=On the path\nExec=pathwriter %F\nMimeType=application/rtf;\n");
    const std::vector<WordProcessor> found = wordProcessors();
    ::setenv("PATH", saved.c_str(), 1);
    // Checked after the PATH is back: a fatal failure leaves the test at once and would otherwise
    // leave the changed PATH to later tests.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].program, program);
}

TEST_F(WordProcessorList, TheChoiceFileHoldsTheProgramOnItsFirstLine) {
    const WordProcessor writer{"Writer", "", "/opt/My Writer/writer", "writer.desktop"};
    ASSERT_TRUE(writeChoice(work.folder(), &writer));
    EXPECT_EQ(readBytes(work / kWordProcessorChoiceFile),
              std::string("/opt/My Writer/writer\r\nwriter.desktop\r\nWriter\r\n"));
    // The space in the path survives because each value has a line to itself and needs no quoting.
    EXPECT_EQ(readChoice(work.folder())->program, "/opt/My Writer/writer");
    EXPECT_EQ(readChoice(work.folder())->desktopId, "writer.desktop");

    // The desktop's default: an empty first line.
    ASSERT_TRUE(writeChoice(work.folder(), nullptr));
    EXPECT_EQ(readBytes(work / kWordProcessorChoiceFile), std::string("\r\n\r\n\r\n"));
    // An empty program still counts as a choice, unlike the missing file at the end of this test,
    // which gives no choice at all.
    EXPECT_EQ(readChoice(work.folder())->program, "");

    // A path the file cannot hold is refused and the file kept as it was.
    for (const std::string bad : {"/opt/\xE6\x96\x87/writer", "/opt/a\nb"}) {
        // The first path holds a character outside the code page; the second would spread over two
        // lines and leave "/opt/a" as the program.
        const WordProcessor odd{"Odd", "", bad, ""};
        EXPECT_FALSE(writeChoice(work.folder(), &odd)) << bad;
        EXPECT_EQ(readBytes(work / kWordProcessorChoiceFile), std::string("\r\n\r\n\r\n"));
    }
    testing::TempFolder empty;
    EXPECT_FALSE(readChoice(empty.folder()));
}

TEST_F(WordProcessorList, OnlyAnExecutableFileCanBeBrowsedTo) {
    const std::string program = desktop.recordingProgram("mine", work / "args");
    ASSERT_TRUE(browsedProgram(program));
    EXPECT_EQ(browsedProgram(program)->name, "mine");
    EXPECT_EQ(browsedProgram(program)->desktopId, "");
    ASSERT_TRUE(replaceFile(work / "notes.txt", "x"));
    EXPECT_FALSE(browsedProgram((work / "notes.txt").string()));
    // A folder usually carries the execute permission too, so that permission alone must not be
    // enough.
    EXPECT_FALSE(browsedProgram(work.path().string()));
    EXPECT_FALSE(browsedProgram("mine"));  // a bare name is no file the user picked
}

}  // namespace
}  // namespace velt
