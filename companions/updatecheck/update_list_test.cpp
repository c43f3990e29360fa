/*
 * Checks the update list's line-end repair, its name rule and its comparison with real files in a
 * temporary folder. The comparison runs with a counting callback, and the count shows how far down
 * the list it got before it stopped.
 */
#include "companions/updatecheck/update_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shared/testing/temp_folder.h"

namespace velt {
namespace {

TEST(UpdateList, EveryLineEndBecomesCrLf) {
    struct Case {
        const char* served;
        const char* stored;
    } cases[] = {
        {"a--1\r\nb--2\r\n", "a--1\r\nb--2\r\n"},
        {"a--1\nb--2\n", "a--1\r\nb--2\r\n"},
        {"a--1\nb--2", "a--1\r\nb--2\r\n"},
        {"a--1\rb--2\r", "a--1\r\nb--2\r\n"},
        // Lines with LF inside and CR LF at their end keep every boundary.
        {"a--1\nb--2\r\nc--3\nd--4\n", "a--1\r\nb--2\r\nc--3\r\nd--4\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repairLineEnds(c.served), c.stored) << c.served;
}

TEST(UpdateList, NamesOnlyFilesOfTheProgramFolder) {
    // Only the exact names "." and ".." are refused, so "..x" passes, and so do UTF-8 bytes above
    // 0x7f.
    for (const char* good :
         {"velt07", "vltnoc1", "2007-VLT-register", "name with blanks.txt", "\xc3\xa9.txt", "..x"})
        EXPECT_TRUE(isListFileName(good)) << good;
    for (const char* bad :
         {"", ".", "..", "../outside", "/etc/passwd", "sub/file", "sub\\file", "a\tb", "a\x7f"})
        EXPECT_FALSE(isListFileName(bad)) << bad;
}

TEST(UpdateList, StopsAtTheFirstDifferenceAndFailsOnALineItCannotRead) {
    testing::TempFolder folder;
    // Five bytes and no line end, so "five--5" matches and "five--4" differs.
    std::ofstream(folder / "five") << "12345";
    // A folder under a listed name makes the check fail; it does not count as a missing file or a
    // different size.
    std::filesystem::create_directory(folder / "sub");
    struct Case {
        std::vector<std::string> lines;
        ListOutcome outcome;
        int flags;  // times the flag was written
    } cases[] = {
        {{"five--5", "five--5"}, ListOutcome::UpToDate, 3},
        {{}, ListOutcome::UpToDate, 1},
        {{"five--4", "no dashes"}, ListOutcome::Offer, 1},
        {{"five--5", "missing--0"}, ListOutcome::Offer, 2},
        {{"five--5", ""}, ListOutcome::Failed, 1},
        {{"five-5"}, ListOutcome::Failed, 0},
        {{"five--five"}, ListOutcome::Failed, 1},
        {{"five-- 5 "}, ListOutcome::UpToDate, 2},
        {{"five--"}, ListOutcome::Failed, 1},
        {{"sub--0"}, ListOutcome::Failed, 1},
        {{"../five--5"}, ListOutcome::Failed, 1},
        {{"five--5--6"}, ListOutcome::Failed, 1},
    };
    for (const Case& c : cases) {
        int flags = 0;
        EXPECT_EQ(compareList(c.lines, folder.folder(), [&] { return ++flags, true; }), c.outcome)
            << ::testing::PrintToString(c.lines);
        // Two matching lines give one call each and one more at the end of the list, 3 in all. A
        // difference in the second line stops at 2, and "five-5" has no "--", so its count stays
        // 0.
        EXPECT_EQ(flags, c.flags) << ::testing::PrintToString(c.lines);
    }
    // The entry itself matches, so the failure can come only from the callback's false.
    EXPECT_EQ(compareList({"five--5"}, folder.folder(), [] { return false; }), ListOutcome::Failed);
}

}  // namespace
}  // namespace velt
