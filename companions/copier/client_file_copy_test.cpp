/*
 * Runs the listing, the copying and the choice of the target folder against real temporary
 * folders, with no window involved. Tests write small files into a source and a target folder,
 * call the functions directly, and compare both the report and the bytes on disk. Copy tests
 * mostly take their names from the listing, as the window does, which lets one of them change a
 * file between the two steps.
 */
#include "companions/copier/client_file_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so both folders start out empty.
struct Copier : ::testing::Test {
    // The helper returns void because ASSERT_TRUE needs it. A failed write ends only the helper,
    // and the test goes on with its later checks.
    void file(const testing::TempFolder& folder, const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(replaceFile(folder / name, bytes));
    }
    testing::TempFolder last, now;
};

TEST_F(Copier, OnlyTheFilesTheClientFileReadersTakeAreOffered) {
    file(last, "smith.vlt", "VELT07\r\nJohn\r\n");
    file(last, "JONES.DAT", "VELT99\r\nx\r\n");
    // This file ends its lines with a bare LF, so the header must be recognised without a CR.
    file(last, "old.dat", "VELT03\nx\n");
    file(last, "letter.vlt", "Dear Sir\r\n");  // no client file's header
    file(last, "notes.txt", "VELT07\r\n");     // not a client file's name
    file(last, "velt08.vlt", "VELT08\r\n");    // no layout the readers know
    file(last, "empty.vlt", "");
    // The header line takes 8 bytes, so the file is 8 bytes over the 4 MiB limit.
    file(last, "big.vlt", "VELT07\r\n" + std::string(size_t{4} << 20, 'x'));  // larger than any client file
    fs::create_directory(last / "folder.vlt");
    // Opening a pipe that has no writer can block, so a listing that tried to read it in the plain
    // way could hang here.
    ASSERT_EQ(::mkfifo((last / "pipe.vlt").c_str(), 0600), 0);
    // The names are sorted by byte value, which puts capitals before small letters.
    EXPECT_EQ(clientFilesIn(last.folder()), (std::vector<std::string>{"JONES.DAT", "old.dat", "smith.vlt"}));
    EXPECT_TRUE(clientFilesIn((last / "missing").string()).empty());
}

TEST_F(Copier, CopiesEachFileExactlyAndSkipsANameThatIsThere) {
    file(last, "smith.vlt", "VELT07\r\nJohn Smith\r\n");
    file(last, "jones.vlt", "VELT07\r\nAnn Jones\r\n");
    file(last, "brown.vlt", "VELT07\r\nBrown, last year\r\n");
    file(now, "brown.vlt", "VELT07\r\nBrown, this year\r\n");
    // A check that follows links would call this name free, and a plain open for writing would
    // create elsewhere.txt through it.
    fs::create_symlink(now / "elsewhere.txt", now / "smith.vlt");  // a link in the way, to nothing
    const CopyReport report = copyClientFiles(last.folder(), now.folder(), clientFilesIn(last.folder()));
    ASSERT_TRUE(report.refusal.empty());
    // The names come sorted, so the entries are brown, jones and smith in that order.
    ASSERT_EQ(report.files.size(), 3u);
    EXPECT_EQ(report.files[0].name, "brown.vlt");
    EXPECT_EQ(report.files[0].result, CopiedFile::Skipped);
    EXPECT_EQ(report.files[1].name, "jones.vlt");
    EXPECT_EQ(report.files[1].result, CopiedFile::Copied);
    EXPECT_EQ(report.files[2].result, CopiedFile::Skipped);
    EXPECT_EQ(readBytes(now / "jones.vlt"), std::string("VELT07\r\nAnn Jones\r\n"));
    EXPECT_EQ(readBytes(now / "brown.vlt"), std::string("VELT07\r\nBrown, this year\r\n"));
    // The link was neither followed nor filled.
    EXPECT_FALSE(fs::exists(now / "elsewhere.txt"));
    EXPECT_EQ(
        copySummary(report),
        "1 file copied. 2 files skipped: a file of the same name is already in the client-files folder.");
    // The originals stay.
    EXPECT_EQ(readBytes(last / "brown.vlt"), std::string("VELT07\r\nBrown, last year\r\n"));
}

TEST_F(Copier, AFileThatIsNoClientFileWhenCopiedFailsAndLeavesNothing) {
    file(last, "smith.vlt", "VELT07\r\n");
    const std::vector<std::string> names = clientFilesIn(last.folder());
    // The name was listed while the header was still good; the copy has to read the file again to
    // notice the change.
    file(last, "smith.vlt", "changed meanwhile\r\n");
    const CopyReport report = copyClientFiles(last.folder(), now.folder(), names);
    ASSERT_EQ(report.files.size(), 1u);
    EXPECT_EQ(report.files[0].result, CopiedFile::Failed);
    EXPECT_EQ(report.files[0].reason, "it is not a client file");
    EXPECT_FALSE(fs::exists(now / "smith.vlt"));
    EXPECT_EQ(copySummary(report), "0 files copied. 1 file could not be copied.");
}

TEST_F(Copier, RefusesToCopyIntoTheSameFolderOrIntoNone) {
    file(last, "smith.vlt", "VELT07\r\n");
    // The folder is passed once through folder() and once through path(), so the refusal must come
    // from comparing the folders and not their texts.
    const CopyReport same = copyClientFiles(last.folder(), last.path().string(), {"smith.vlt"});
    EXPECT_TRUE(same.files.empty());
    EXPECT_EQ(copySummary(same),
              "This is the client-files folder itself: choose the folder of last year's files.");
    // The target is tested before any name is looked at, hence a refusal and no file entries.
    const CopyReport none = copyClientFiles(last.folder(), (now / "gone").string(), {"smith.vlt"});
    EXPECT_TRUE(none.files.empty());
    EXPECT_EQ(none.refusal, "The client-files folder " + (now / "gone").string() + " is not there.");
}

TEST_F(Copier, TheClientFilesFolderIsThePanelsRememberedFolderElseTheCurrentOne) {
    testing::TempFolder program;
    // No settings file exists yet, so the current folder is used, and the result has its separator
    // added.
    EXPECT_EQ(clientFilesFolder(program.folder(), now.path().string()), now.folder());
    ASSERT_TRUE(writeLines(program / "vlt2007f.ini", {last.path().string()}));
    EXPECT_EQ(clientFilesFolder(program.folder(), now.path().string()), last.folder());
    // The remembered folder was never created, so the setting is passed over although the file can
    // be read.
    ASSERT_TRUE(writeLines(program / "vlt2007f.ini", {(last / "removed").string()}));
    EXPECT_EQ(clientFilesFolder(program.folder(), now.path().string()), now.folder());
}

}  // namespace
}  // namespace velt
