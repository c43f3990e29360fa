/*
 * Checks the table digest on short texts, then the recognition of the sample tables on real
 * folders. Each folder case starts from a new temporary folder seeded with the supplied tables,
 * changes it through the function held in the case, and asks whether the tables still count as the
 * samples. SCOPED_TRACE puts the name of the case into any failure message. Changes to line ends
 * must keep the recognition; changes to content, to the order of the tables or to their presence
 * must end it.
 */
#include "shared/sample_tables.h"

#include <gtest/gtest.h>

#include <functional>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Puts the given line end after each line, the last one included. That extra end does no harm,
// because tableDigest drops line ends at the end of the text.
std::string withLineEnds(const std::string& bytes, const std::string& end) {
    std::string out;
    for (const std::string& line : splitLines(bytes))
        out += line + end;
    return out;
}

// The folder must already hold all five tables, since each is read before it is replaced. A failed
// ASSERT leaves only this function: the calling test is marked as failed but goes on.
void changeTables(const TempFolder& folder, const std::function<std::string(const std::string&)>& change) {
    for (int n = 1; n <= 5; ++n) {
        const fs::path table = folder / ("vltnoc" + std::to_string(n));
        ASSERT_TRUE(replaceFile(table, change(*readBytes(table))));
    }
}

TEST(SampleTables, DigestIsSha256OfTheTextWithOneKindOfLineEnd) {
    // The standard SHA-256 of "abc", so the digest can be checked with any sha256 tool.
    EXPECT_EQ(tableDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // All line ends at the end are dropped, not just one, so a table with an added empty last line
    // keeps its digest.
    EXPECT_EQ(tableDigest("abc\r\n\r\n"), tableDigest("abc"));
    // CR LF has to count as one line end; counted as two it would put an empty line between a and
    // b.
    EXPECT_EQ(tableDigest("a\r\nb\rc\nd"), tableDigest("a\nb\nc\nd"));
    // Empty lines are ignored only at the end of the text, not between lines.
    EXPECT_NE(tableDigest("a\n\nb"), tableDigest("a\nb"));
    EXPECT_NE(tableDigest("a b"), tableDigest("ab"));
}

TEST(SampleTables, SuppliedTablesAreRecognisedWhateverTheirLineEnds) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> change;
    };
    const std::vector<Case> cases = {
        {"as supplied", [](const std::string& b) { return b; }},
        {"LF line ends", [](const std::string& b) { return withLineEnds(b, "\n"); }},
        {"CR line ends", [](const std::string& b) { return withLineEnds(b, "\r"); }},
        {"no line end after the last line",
         [](const std::string& b) { return b.substr(0, b.find_last_not_of("\r\n") + 1); }},
        // What the start-up repair makes of a table checked out with LF line ends: CR LF, and one
        // more CR LF at the end.
        {"LF repaired at start-up", [](const std::string& b) { return withLineEnds(b, "\r\n") + "\r\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one change from reaching the next.
        TempFolder folder;
        folder.seedFromData();
        changeTables(folder, c.change);
        EXPECT_TRUE(sampleGuidelineTables(folder.path()));
        EXPECT_TRUE(sampleGuidelineTables(folder.folder()));  // the folder as the program holds it
    }
}

TEST(SampleTables, AnyOtherTablesAreNotTheSamples) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> change;
    };
    const std::vector<Case> cases = {
        {"one percentage of vltnoc3 changed",
         [](const TempFolder& f) {
             std::string b = *readBytes(f / "vltnoc3");
             const size_t at = b.find("20.5");
             // Fails the case with a clear message if the figure is no longer in the table, before
             // replace is given a position that does not exist.
             ASSERT_NE(at, std::string::npos);
             b.replace(at, 4, "20.6");
             ASSERT_TRUE(replaceFile(f / "vltnoc3", b));
         }},
        {"an empty line inside vltnoc1",
         [](const TempFolder& f) {
             std::string b = *readBytes(f / "vltnoc1");
             // Turns the first CR LF into two, which leaves an empty second line that the digest
             // keeps.
             b.insert(b.find("\r\n") + 2, "\r\n");
             ASSERT_TRUE(replaceFile(f / "vltnoc1", b));
         }},
        {"vltnoc5 missing", [](const TempFolder& f) { fs::remove(f / "vltnoc5"); }},
        {"vltnoc2 empty", [](const TempFolder& f) { ASSERT_TRUE(replaceFile(f / "vltnoc2", "")); }},
        {"vltnoc4 a folder",
         [](const TempFolder& f) {
             // The file has to go first, as a folder cannot be created under a name that a file
             // holds.
             fs::remove(f / "vltnoc4");
             fs::create_directory(f / "vltnoc4");
         }},
        {"vltnoc1 larger than any table",
         [](const TempFolder& f) {
             // 1 << 20 blanks equal the size limit of 1024 * 1024 bytes, so the table's own bytes
             // take the file over it.
             ASSERT_TRUE(replaceFile(f / "vltnoc1", *readBytes(f / "vltnoc1") + std::string(1 << 20, ' ')));
         }},
        {"vltnoc1 and vltnoc2 swapped",
         [](const TempFolder& f) {
             // The third name is needed because renaming straight onto vltnoc2 would lose that
             // table. Both contents remain sample tables, but each digest is compared only with
             // the file of its own number.
             fs::rename(f / "vltnoc1", f / "swap");
             fs::rename(f / "vltnoc2", f / "vltnoc1");
             fs::rename(f / "swap", f / "vltnoc2");
         }},
        {"every table another chart",
         [](const TempFolder& f) {
             for (int n = 1; n <= 5; ++n)
                 ASSERT_TRUE(replaceFile(f / ("vltnoc" + std::to_string(n)), "125,25,25,25\r\n"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.seedFromData();
        // Without this check a folder that was never recognised would pass the test for the wrong
        // reason.
        ASSERT_TRUE(sampleGuidelineTables(folder.path()));
        c.change(folder);
        EXPECT_FALSE(sampleGuidelineTables(folder.path()));
    }
    TempFolder empty;
    EXPECT_FALSE(sampleGuidelineTables(empty.path()));
}

TEST(SampleTables, NoticeIsOnePlainLine) {
    const std::string notice = kSampleTablesNotice;
    EXPECT_EQ(notice.find_first_of("\r\n\\{}"), std::string::npos);
    // The search is case-sensitive, so it is met by "sample tables" inside the sentence, not by
    // the capitalised first word.
    EXPECT_NE(notice.find("sample"), std::string::npos);
    EXPECT_NE(notice.find("not for filing"), std::string::npos);
}

}  // namespace
}  // namespace velt
