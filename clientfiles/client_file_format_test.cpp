// The client file's lines: the table from line number to field, the writer's layout and what the
// readers accept and refuse, without any window.
#include "clientfiles/client_file_format.h"

#include <gtest/gtest.h>

#include "affidavit/affidavit_lists.h"
#include "shared/text_file.h"

namespace velt::clientfile {
namespace {

HeadSection headWith(std::initializer_list<std::pair<int, std::string>> values) {
    HeadSection head;
    head[1] = kHeader;
    for (int n = 2; n <= kPasswordLine; ++n)
        head[n] = "";
    for (const auto& [line, value] : values)
        head[line] = value;
    return head;
}

// Expects the build to succeed but does not stop the test if it fails, so a refused case shows up
// here first and then as wrong lines in the caller.
std::vector<std::string> build(const HeadSection& head, const AffidavitLists& lists = {},
                               const std::vector<std::string>& children = {}) {
    std::vector<std::string> lines;
    EXPECT_TRUE(buildClientFile(head, lists, children, lines));
    return lines;
}

// A child line that the reader accepts because it carries a birth date; the damaged-file test
// below replaces it with the bare name to see it refused.
const std::string kChild = "Ann Doe                 01/02/03  Y N Y N";

TEST(ClientFileTable, PlacesEveryValueOnItsOwnLineUpToLine406) {
    // The strict comparison proves two things at once: the table is in line order, and no line
    // number appears twice.
    const std::vector<LineField>& table = lineTable();
    for (size_t i = 1; i < table.size(); ++i)
        ASSERT_LT(table[i - 1].line, table[i].line) << table[i].name;
    EXPECT_EQ(table.front().line, 2);
    EXPECT_EQ(table.back().line, 406);
    int results = 0;
    for (const LineField& f : table)
        if (f.line >= 292 && f.line <= 381) ++results;
    EXPECT_EQ(results, 90);
    struct Anchor {
        int line;
        Owner owner;
        const char* name;
    };
    for (const Anchor& a : {Anchor{31, Owner::Main, "Text30"}, Anchor{33, Owner::Overrides, "Text32"},
                            Anchor{79, Owner::Main, "Combo4"}, Anchor{80, Owner::Main, "Combo3"},
                            Anchor{112, Owner::Main, "Check16"}, Anchor{149, Owner::Affidavit, "Text24"},
                            Anchor{151, Owner::Record, "split"}, Anchor{211, Owner::Credits, "Check1"},
                            Anchor{286, Owner::Document, "Check2"}, Anchor{313, Owner::Record, "sd2"},
                            Anchor{381, Owner::Record, "ase2"}, Anchor{382, Owner::Record, "notes"}}) {
        const LineField* f = lineField(a.line);
        ASSERT_NE(f, nullptr) << a.line;
        EXPECT_EQ(f->owner, a.owner) << a.line;
        EXPECT_EQ(f->name, a.name) << a.line;
    }
    for (int reserved : {76, 90, 92, 172, 184, 204, 220, 282, 407, 782, 783})
        EXPECT_EQ(lineField(reserved), nullptr) << reserved;
}

// The total is 783 head lines, "begin stream", 22 list counts, the children's count and "end
// stream": 783 + 1 + 22 + 1 + 1 = 808. The empty line that follows children is absent because
// there are none.
TEST(ClientFileWriter, AnEmptyCaseMakesExactly808Lines) {
    const std::vector<std::string> lines = build(headWith({}));
    ASSERT_EQ(lines.size(), 808u);
    EXPECT_EQ(lines[0], "VELT07");
    for (int n = 2; n <= 783; ++n)
        EXPECT_EQ(lines[n - 1], "") << n;
    EXPECT_EQ(lines[783], "begin stream");
    // Between the two marker lines are 808 - 784 - 1 = 23 lines, the 22 list counts and the
    // children's count, each zero in the number style with a blank on both sides.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 784, lines.end() - 1),
              std::vector<std::string>(23, " 0 "));
    EXPECT_EQ(lines.back(), "end stream");
}

TEST(ClientFileWriter, ListsAndChildrenFollowBeginStreamInTheirOrder) {
    AffidavitLists lists;
    lists.store(1, {"barn", "farm", "house"});
    const std::vector<std::string> lines = build(headWith({}), lists, {kChild, kChild});
    std::vector<std::string> section(lines.begin() + 783, lines.end());
    // The counts come in two groups. Nine counts (" 3 " and eight zeros) stand before the items of
    // list 1, then come the thirteen counts of the remaining lists, 9 + 13 = 22, and last the
    // children with the empty line that closes them.
    std::vector<std::string> expected{"begin stream", " 3 "};
    expected.insert(expected.end(), 8, " 0 ");
    expected.insert(expected.end(), {"barn", "farm", "house"});
    expected.insert(expected.end(), 13, " 0 ");
    expected.insert(expected.end(), {" 2 ", kChild, kChild, "", "end stream"});
    EXPECT_EQ(section, expected);
}

TEST(ClientFileWriter, RefusesAValueThatWouldSplitItsLine) {
    // The vector starts with a known line so that the last check can prove that a refused build
    // leaves the caller's output as it was.
    std::vector<std::string> lines{"untouched"};
    EXPECT_FALSE(buildClientFile(headWith({{2, "Ann\r\nDoe"}}), {}, {}, lines));
    EXPECT_FALSE(buildClientFile(headWith({}), {}, {"Ann\nDoe"}, lines));
    AffidavitLists broken;
    broken.store(3, {"policy\r"});
    EXPECT_FALSE(buildClientFile(headWith({}), broken, {}, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"untouched"});
}

TEST(ClientFileText, LineBreaksTravelAsOneCharacterAndComeBackAsCrLf) {
    // CR LF must become one character, not two, or reading would double the line break. The
    // expected text is split into two literals because the "f" of "fourth" directly after \x0B
    // would be read as another hexadecimal digit.
    EXPECT_EQ(toLine("first\r\nsecond\rthird\nfourth"),
              "first\x0Bsecond\x0Bthird\x0B"
              "fourth");
    // The kind of break is not kept: the single CR after "second" comes back as CR LF.
    EXPECT_EQ(fromLine(toLine("first\r\nsecond\rthird")), "first\r\nsecond\r\nthird");
    EXPECT_EQ(toLine("  no breaks  "), "  no breaks  ");
}

TEST(ClientFileReader, FindsTheListsAfterTheHeadSectionWhateverTheFieldsHold) {
    AffidavitLists lists;
    lists.store(2, {"car"});
    const std::vector<std::string> lines =
        build(headWith({{2, "begin stream"}, {382, "begin stream"}, {783, "end stream"}}), lists, {kChild});
    // The same lines are joined with each of the three line endings, since the reader depends on
    // splitLines giving identical lines for all of them.
    for (const char* ends : {"\r\n", "\n", "\r"}) {
        std::string text;
        for (const std::string& line : lines)
            text += line + std::string(ends);
        const ReadOutcome read = readClientFile(splitLines(text));
        ASSERT_TRUE(read.file) << read.problem;
        EXPECT_EQ(read.file->head[2], "begin stream");
        EXPECT_EQ(read.file->passwordLine(), "end stream");
        EXPECT_EQ(read.file->lists[1], std::vector<std::string>{"car"});
        EXPECT_EQ(read.file->children, std::vector<std::string>{kChild});
    }
}

TEST(ClientFileReader, RefusesDamagedCountsLinesAndHeaders) {
    AffidavitLists lists;
    lists.store(1, {"house"});
    // The indices used below follow from this case: nine counts from 784 put the item at 793, and
    // after it thirteen counts put the children's count at 807. The whole file has 811 lines;
    // another item or child here would shift them.
    const std::vector<std::string> good = build(headWith({}), lists, {kChild});
    // Lines (0-based): 783 "begin stream", 784 the real-estate count, 793 its item, 807 the
    // children's count, 808 the child, 809 the empty line, 810 "end stream".
    struct Case {
        const char* what;
        size_t index;
        std::string line;  // replaces the line; "<cut>" ends the file before it
        std::string problem;
    };
    // The expected texts tell two refusals apart. 900 is a proper count but only 26 lines follow
    // index 784, and 5 children exceed the 3 lines after index 807, so both report "only";
    // 999999999999 is not accepted as a count at all. With the first count set to 0, "house" is
    // read where the next group's first count belongs.
    const Case cases[] = {
        {"negative count", 784, "-1", "should hold the number of items"},
        {"fractional count", 784, " 1.5 ", "should hold the number of items"},
        {"huge count", 784, "999999999999", "should hold the number of items"},
        {"count beyond the end", 784, " 900 ", "only"},
        {"count of children beyond the end", 807, "5", "only"},
        {"child without a date", 808, "Ann Doe", "birth date"},
        {"an item read as a count", 784, "0", "should hold the number of items"},
        {"lines that the counts do not reach", 810, "house", "should be \"end stream\""},
        {"no end stream", 810, "<cut>", "ends after line 810"},
        {"no list section", 783, "<cut>", "begin stream"},
        {"a check box out of range", 96, " 7 ", "check box"},
        {"an unknown header", 0, "VELT07 ", "not a Veltrane client file"},
        {"a header in lower case", 0, "velt07", "not a Veltrane client file"},
        {"a truncated head section", 500, "<cut>", "ends after line 500"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        if (c.line == "<cut>")
            lines.resize(c.index);
        else
            lines[c.index] = c.line;
        const ReadOutcome read = readClientFile(lines);
        EXPECT_FALSE(read.file) << c.what;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.what << ": " << read.problem;
    }
    EXPECT_EQ(readClientFile({}).problem, "The file is empty.");
    // Counts with blanks around them, or an empty count line for an empty list, are fine.
    std::vector<std::string> lines = good;
    // Index 785 is the count of list 2, which is empty, so an empty line there stands for 0.
    lines[784] = "1";
    lines[785] = "";
    EXPECT_TRUE(readClientFile(lines).file);
}

TEST(ClientFileReader, OlderHeadersUseTheSameLinesAndMayEndTheListsWithAnyLine) {
    std::vector<std::string> lines = build(headWith({{2, "Pat"}, {783, "Secret"}}));
    lines[0] = "VELT03";
    // The last line is emptied on purpose: a VELT03 file opens without "end stream", whereas the
    // test above expects a current file with another closing line to be refused.
    lines.back() = "";
    const ReadOutcome read = readClientFile(lines);
    ASSERT_TRUE(read.file) << read.problem;
    EXPECT_EQ(read.file->layout, Layout::Current);
    EXPECT_EQ(read.file->head[2], "Pat");
    EXPECT_EQ(read.file->passwordLine(), "Secret");
}

// A 1999 file from a file of today's layout: lines 1 to 149, the lists without their marker lines,
// lines 150 to 219, 65 ignored lines and the password line.
std::vector<std::string> as1999(const std::vector<std::string>& today, const std::string& password) {
    std::vector<std::string> old(today.begin(), today.begin() + 149);
    old[0] = "VELT99";
    old.insert(old.end(), today.begin() + 784, today.end() - 1);
    old.insert(old.end(), today.begin() + 149, today.begin() + 219);
    old.insert(old.end(), 65, "ignored");
    old.push_back(password);
    return old;
}

TEST(ClientFileReader, Reads1999FilesByCounting) {
    AffidavitLists lists;
    lists.store(1, {"farm", "house"});
    const std::vector<std::string> today = build(
        headWith({{2, "Pat"}, {150, "PIN 7"}, {206, " 1 "}, {219, "last"}, {285, "never"}}), lists, {kChild});
    const std::vector<std::string> old = as1999(today, "Secret");
    const ReadOutcome read = readClientFile(old);
    ASSERT_TRUE(read.file) << read.problem;
    EXPECT_EQ(read.file->layout, Layout::Year1999);
    EXPECT_EQ(read.file->head[2], "Pat");
    EXPECT_EQ(read.file->head[150], "PIN 7");
    EXPECT_EQ(read.file->head[219], "last");
    EXPECT_FALSE(read.file->head[206]) << "the third income-source flags are not read";
    EXPECT_FALSE(read.file->head[285]) << "the 1999 layout does not carry the visitation band";
    EXPECT_EQ(read.file->lists[0], (std::vector<std::string>{"farm", "house"}));
    EXPECT_EQ(read.file->children, std::vector<std::string>{kChild});
    EXPECT_EQ(read.file->passwordLine(), "Secret");

    // Ending after the block of 70 lines: no password line, nothing missing.
    const std::vector<std::string> shortFile(old.begin(), old.end() - 66);
    ASSERT_TRUE(readClientFile(shortFile).file);
    EXPECT_EQ(readClientFile(shortFile).file->passwordLine(), "");
    // Ending inside it: refused.
    const std::vector<std::string> cut(old.begin(), old.end() - 67);
    EXPECT_FALSE(readClientFile(cut).file);
}

}  // namespace
}  // namespace velt::clientfile
