// The rules of the forms information without a window: the date mask, the children's entry and
// line, the list of lawyers' file, and the panel catalogue against the case record.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "forminfo/child_entry.h"
#include "forminfo/date_mask.h"
#include "forminfo/lawyer_list.h"
#include "forminfo/topic_panels.h"
#include "shared/case_record.h"
#include "shared/child_line.h"
#include "shared/strings.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// The text a date box holds after each key of `keys`, typed at its end (8 characters at most).
std::string typeDate(std::string text, const std::string& keys) {
    // '<' in `keys` stands for the backspace key, passed to the mask as code 8; any other
    // character is passed as its own code. The mask sees the text as the earlier keys left it, so
    // each step builds on the one before.
    for (char c : keys) {
        const DateKey key = dateMask(text, c == '<' ? 8 : c);
        // A text given by the mask replaces the old one before the key itself acts, because the
        // key is appended to, or removes a character from, the new text.
        if (key.text) text = *key.text;
        // Code 8 removes the last character, a slash included. The check for an empty text is
        // needed because pop_back on an empty string is undefined.
        if (key.ascii == 8) {
            if (!text.empty()) text.pop_back();
        } else if (key.ascii != 0 && text.size() < 8) {
            text += static_cast<char>(key.ascii);
        }
    }
    return text;
}

// Each row starts from a given text, so a state deep in a date can be tested without typing up to
// it. For "123107" the text grows "1", "12", "12/3", "12/31", "12/31/0", "12/31/07". Three
// backspaces on "05/03/7" leave "05/03/", "05/03" and then "05/0".
TEST(DateMask, BuildsTheDateAsItIsTyped) {
    const struct {
        const char* before;
        const char* keys;
        const char* after;
    } cases[] = {
        {"", "123107", "12/31/07"},     // the slashes come by themselves
        {"", "5/", "05/"},              // a one-digit month gets its zero
        {"", "13", "1"},                // no month 13
        {"", "123", "12/3"},            // the slash before the day
        {"12/3", "/", "12/03/"},        // a one-digit day gets its zero
        {"12/03/07", "1", "12/03/07"},  // complete at 8 characters
        {"", "/", ""},                  // no slash first
        {"12/", "/", "12/"},            // no slash after a slash
        {"12/03/", "/", "12/03/"},      // no third slash
        {"0", "0", "0"},                // no month 00
        {"0", "/", "0"},                // no slash after a single 0
        {"", "a b-", ""},               // letters and blanks are refused
        {"10", "0", "10"},              // no 100
        {"10", "/0", "10/0"},
        {"05/3", "2", "05/3"},  // no day 32
        {"05/3", "1", "05/31"},
        {"05/4", "/", "05/04/"},
        {"12/31/0", "<", "12/31/"},  // backspace is always taken
        {"12/31", "0", "12/31/0"},   // the slash before the year
        {"05/03/7", "<<<", "05/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typeDate(c.before, c.keys), c.after) << "\"" << c.before << "\" + \"" << c.keys << "\"";
}

// Two kinds of refusal are kept apart: a month, day or full date out of bounds carries a note,
// while a slash at the start or a letter is refused silently. The check goes by the key that makes
// the number wrong, so "1" with 3 is refused at once, as 13.
TEST(DateMask, ARefusedMonthDayOrFullDateSaysWhy) {
    const std::string month = "The month is a number from 01 to 12.";
    const std::string day = "The day is a number from 01 to 31.";
    const std::string full = "The date is complete: it is typed as mm/dd/yy, with a two-digit year.";
    const struct {
        const char* text;
        char key;
        std::string note;  // "" for a refusal without a note, or a key taken
    } cases[] = {
        {"1", '3', month},       {"0", '0', month},       {"05/3", '2', day}, {"05/0", '0', day},
        {"06/20/20", '0', full}, {"06/20/20", '/', full}, {"", '/', ""},      {"", 'a', ""},
        {"1", '2', ""},          {"05/3", '1', ""},
    };
    // The note is a pointer that is null when there is nothing to say. It is turned into an empty
    // string here, since building a std::string from null is undefined.
    for (const auto& c : cases) {
        const DateKey key = dateMask(c.text, c.key);
        EXPECT_EQ(key.note ? std::string(key.note) : std::string(), c.note) << c.text << " + " << c.key;
        if (key.note) {
            EXPECT_EQ(key.ascii, 0) << "a note always goes with a refusal";
        }
    }
}

// A paste differs from typing in that one bad part refuses the whole: "12/45/99" gives no text at
// all, though its month is good. " 6/5/2001 " loses its blanks, gets zeros for month and day and
// keeps 01 of the year. A year of five digits is refused, and a paste of blanks is refused without
// a note.
TEST(DateMask, APastedDateIsTakenWholeOrRefusedWithANote) {
    const struct {
        const char* pasted;
        std::optional<std::string> text;
        std::string note;
    } cases[] = {
        {"06/20/2001", "06/20/01", ""},  // a four-digit year keeps its last two digits
        {" 6/5/2001 ", "06/05/01", ""},  // the mask's own zeros
        {"06/20/01", "06/20/01", ""},
        {"062001", "06/20/01", ""},
        {"0620", "06/20", ""},
        {"13/45/99", std::nullopt, "The month is a number from 01 to 12."},
        {"12/45/99", std::nullopt, "The day is a number from 01 to 31."},
        {"06/20/20011", std::nullopt,
         "The date is complete: it is typed as mm/dd/yy, with a two-digit year."},
        {"June 20", std::nullopt, "A date is typed as mm/dd/yy, for instance 06/20/01."},
        {"  ", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const PastedDate date = pasteDate(c.pasted);
        // A missing text means the paste is refused, which is not the same as an empty text;
        // comparing the optionals keeps that difference.
        EXPECT_EQ(date.text, c.text) << c.pasted;
        EXPECT_EQ(date.note, c.note) << c.pasted;
    }
}

// With both boxes empty the refusal speaks of the name, so the name is checked before the date. A
// seven-character date such as "05/03/7" gets the message about the year, while six or nine
// characters get the general one. "Christopher Alexander Lee" has 25 characters, two over the
// limit, and is refused although its date is good.
TEST(ChildEntry, ChecksTheNameAndDateInOrder) {
    const std::array<bool, 4> answers{true, false, true, false};
    const struct {
        const char* name;
        const char* date;
        const char* refusal;
    } refused[] = {
        {"", "", "Please enter a name"},
        {"Ann", "", "Please enter a birth date in the format mm/dd/yy"},
        {"Ann", "05/03/7", "Please finish the year of birth\r\r(example: 05/03/97 or 05/03/07)"},
        {"Ann", "05/03/", "Please enter a birth date in the format mm/dd/yy"},
        {"Ann", "05/03/071", "Please enter a birth date in the format mm/dd/yy"},
        {"Christopher Alexander Lee", "05/03/07",
         "The name can hold at most 23 characters.  Please shorten it."},
    };
    for (const auto& c : refused) {
        const ChildEntry entry = enterChild(c.name, c.date, answers);
        EXPECT_EQ(entry.refusal, c.refusal) << c.name << " " << c.date;
        EXPECT_TRUE(entry.line.empty());
    }
}

// The rows sit on both sides of two edges: 07 gives no notice and 08 does, 69 does and 70 does
// not. A change to how two-digit years are read has to keep both edges.
TEST(ChildEntry, TheVeryOldChildNoticeMeansLastCenturyOnly) {
    const struct {
        const char* date;
        bool old;
    } cases[] = {{"01/01/99", false}, {"01/01/02", false}, {"01/01/04", false}, {"01/01/05", false},
                 {"01/01/07", false}, {"01/01/08", true},  {"01/01/50", true},  {"01/01/69", true},
                 {"01/01/70", false}, {"01/01/00", false}};
    for (const auto& c : cases) {
        const ChildEntry entry = enterChild("Ann", c.date, {});
        // Refusal and notice are separate results: a refusal leaves the line empty, a notice comes
        // along with a finished line.
        EXPECT_TRUE(entry.refusal.empty()) << c.date;
        EXPECT_EQ(entry.notice, c.old ? kVeryOldChild : "") << c.date;
        EXPECT_FALSE(entry.line.empty()) << "the notice never stops the child: " << c.date;
    }
}

// The line has fixed columns: 23 for the name, a blank, 8 for the date, then four answers with a
// blank before each, 23 + 1 + 8 + 8 = 40. The 22-letter name is therefore followed by two blanks
// and the 23-letter one by a single blank.
TEST(ChildLine, KeepsItsColumnsWhateverTheNameHolds) {
    const ChildEntry full = enterChild("Alexandra Marie Jensen", "05/03/07", {false, false, true, true});
    ASSERT_TRUE(full.refusal.empty());
    EXPECT_EQ(full.line, "Alexandra Marie Jensen  05/03/07 N N Y Y");
    const ChildEntry longest = enterChild("Alexandra Marie Jensenn", "05/03/07", {true, true, true, true});
    ASSERT_EQ(longest.line.size(), 40u);
    EXPECT_EQ(longest.line[23], ' ');
    EXPECT_EQ(longest.line.substr(24, 8), "05/03/07");

    // A "/" in the name and a name of letters beyond ASCII: the date is still read from its columns.
    for (const char* name : {"Jo/Ann Smith-Doe", "A/B", "Zoë Ångström"}) {
        const ChildEntry entry = enterChild(name, "11/22/06", {true, false, false, true});
        ASSERT_TRUE(entry.refusal.empty()) << name;
        // The width is counted in characters, not bytes: in UTF-8 "Zoë Ångström" has 12 characters
        // but 15 bytes, so padding by bytes would move the date out of its columns.
        EXPECT_EQ(characterCount(entry.line), 40) << name;
        const std::optional<ChildLine> child = readChildLine(entry.line);
        ASSERT_TRUE(child) << name;
        EXPECT_EQ(child->name, name);
        EXPECT_EQ(child->birthDate, "11/22/06");
        EXPECT_EQ(child->answers, (std::array<bool, 4>{true, false, false, true}));
    }
    // A line that is too short or blank is not read as a child, and a name of 24 characters yields
    // no line instead of being cut.
    EXPECT_FALSE(readChildLine("Ann Doe"));
    EXPECT_FALSE(readChildLine(std::string(40, ' ')));
    EXPECT_FALSE(makeChildLine(std::string(24, 'x'), "01/01/01", {}));
}

// Lines are compared as a whole, so the answers belong to a child's identity: the same name and
// date with another last answer is not a duplicate. Blanks after the last answer make no
// difference.
TEST(ChildLine, ADuplicateIsTheSameLineWithoutOuterBlanks) {
    const std::vector<std::string> lines = {"Ann Doe                 01/02/03 Y N Y N"};
    EXPECT_TRUE(holdsChild(lines, "Ann Doe                 01/02/03 Y N Y N  "));
    EXPECT_FALSE(holdsChild(lines, "Ann Doe                 01/02/03 Y N Y Y"));
}

// An entry is 40 columns of name followed by 20 of PIN, the PIN set to the right: 7 + 33 for "Jo
// Cole", then 15 + 5 for "12345". Reading back strips the padding, and an empty PIN comes back
// empty.
TEST(LawyerList, EntriesHoldTheNameLeftAndThePinRight) {
    const std::string entry = lawyerEntry("Jo Cole", "12345");
    EXPECT_EQ(entry, "Jo Cole" + std::string(33, ' ') + std::string(15, ' ') + "12345");
    EXPECT_EQ(entryName(entry), "Jo Cole");
    EXPECT_EQ(entryPin(entry), "12345");
    EXPECT_EQ(entryPin(lawyerEntry("Jo Cole", "")), "");

    // Outer blanks go first and the limit is applied afterwards, so 45 letters between blanks are
    // cut to 40 letters with no column lost to a blank.
    const Shortened name = shortenTo("  " + std::string(45, 'n') + " ", kLawyerNameColumns);
    EXPECT_TRUE(name.cut);
    EXPECT_EQ(name.text, std::string(40, 'n'));
    const Shortened pin = shortenTo(std::string(25, '9'), kLawyerPinColumns);
    EXPECT_TRUE(pin.cut);
    EXPECT_EQ(pin.text, std::string(20, '9'));
    // Dropping outer blanks alone does not count as a cut; the flag tells that part of the text
    // itself was lost.
    EXPECT_FALSE(shortenTo(" Jo ", 40).cut);
}

TEST(LawyerList, TheFileSkipsEmptyLinesAndIsReplacedWhole) {
    testing::TempFolder folder;
    EXPECT_TRUE(readLawyerList(folder.folder()).empty()) << "no file, no entries";
    const std::string a = lawyerEntry("Ann Able", "1"), b = lawyerEntry("Bo Best", "22");
    // The blank lines before, between and after the entries must not turn into empty entries when
    // the file is read.
    ASSERT_TRUE(replaceFile(folder / kLawyerFile, "\r\n" + a + "\r\n\r\n" + b + "\r\n\r\n"));
    EXPECT_EQ(readLawyerList(folder.folder()), (std::vector<std::string>{a, b}));
    // Writing only the second entry must leave nothing of the first, and writing an empty list
    // leaves an empty file behind.
    ASSERT_TRUE(writeLawyerList(folder.folder(), {b}));
    EXPECT_EQ(readBytes(folder / kLawyerFile), b + "\r\n");
    ASSERT_TRUE(writeLawyerList(folder.folder(), {}));
    EXPECT_EQ(readBytes(folder / kLawyerFile), "");
}

TEST(TopicPanels, EveryBoxAndCheckIsACaseFieldAndEveryFamilyIsNumberedWithoutGaps) {
    CaseRecord record;
    std::set<std::string> shown;
    for (const forminfo::Topic& topic : forminfo::topics()) {
        const forminfo::PanelLayout& p = forminfo::panelLayout(topic.panel);
        // The indices are taken by value, so sorting them here leaves the caller's list alone.
        // After sorting, position k must hold k + 1: {1, 2, 4} fails at the third place, and so
        // does a duplicate as in {1, 2, 2}.
        auto gapless = [&](std::vector<int> indices, const char* family) {
            std::sort(indices.begin(), indices.end());
            for (size_t k = 0; k < indices.size(); ++k)
                EXPECT_EQ(indices[k], static_cast<int>(k) + 1) << topic.text << " " << family;
        };
        std::vector<int> labels, boxes, combos, checks;
        for (const auto& l : p.labels)
            labels.push_back(l.index);
        for (const auto& b : p.boxes) {
            boxes.push_back(b.index);
            // A box without a field name still counts in the numbering, which is why its index is
            // added before this check, but there is no case field to look up for it.
            if (*b.field == '\0') continue;
            EXPECT_NE(record.field(b.field), nullptr) << b.field;
            shown.insert(b.field);
        }
        for (const auto& c : p.combos)
            combos.push_back(c.index);
        for (const auto& c : p.checks) {
            checks.push_back(c.index);
            EXPECT_NE(record.field(c.field), nullptr) << c.field;
            shown.insert(c.field);
        }
        gapless(labels, "Label1");
        gapless(boxes, "Text1");
        gapless(combos, "Combo1");
        gapless(checks, "Check1");
    }
    // Every party field but the remembered court data, the roles (combo boxes), the notes (their own
    // box) and the client file's own carried amounts has a box.
    const std::set<std::string> elsewhere = {"represent",      "petitioner", "notes",
                                             "days2answer",    "courtcity",  "courtzip",
                                             "adaphonenumber", "tcsamt",     "pcsamt"};
// The macro is applied to each name in the party field list, and #name turns that name into the
// text to look up. A field added to the list therefore fails here until it has a box, a check or a
// place in `elsewhere`.
#define VELT_EXPECT_SHOWN(name) \
    EXPECT_TRUE(elsewhere.count(#name) || shown.count(#name)) << #name " has no box";
    VELT_PARTY_FIELDS(VELT_EXPECT_SHOWN)
#undef VELT_EXPECT_SHOWN
}

// Rows of one group keep the same panel when the user moves between them. The two blank rows 1 and
// 11 must not count as a group. The size is that of the whole topic list, blank rows included,
// since list rows are used as indices into it.
TEST(TopicPanels, RowsOfAGroupShareTheirPanel) {
    EXPECT_TRUE(forminfo::sameGroup(7, 10));
    EXPECT_TRUE(forminfo::sameGroup(21, 25));
    EXPECT_TRUE(forminfo::sameGroup(30, 31));
    EXPECT_FALSE(forminfo::sameGroup(17, 21)) << "the two worksheets' Deviations rows";
    EXPECT_FALSE(forminfo::sameGroup(1, 11)) << "blank rows are no group";
    EXPECT_EQ(forminfo::topics().size(), 32u);
}

}  // namespace
}  // namespace velt
