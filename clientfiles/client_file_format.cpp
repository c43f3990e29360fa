/*
 * Translates between the lines of a client file and a ClientFile in memory, where the position of
 * a line decides which field it belongs to. One static table maps line numbers to fields, and both
 * directions use it. Reading goes from readClientFile to the reader for the header's layout, which
 * fills the head values and then walks the lists with a Cursor; a Problem thrown on the way
 * becomes the outcome's message. Writing goes through buildClientFile, which must emit the
 * sections in the order the reader takes them.
 */
#include "clientfiles/client_file_format.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "affidavit/affidavit_lists.h"
#include "clientfiles/password.h"
#include "shared/child_line.h"
#include "shared/client_file_header.h"
#include "shared/numbers.h"
#include "shared/strings.h"

namespace velt::clientfile {
namespace {

// Stands for a line break inside a value, so that a value with several lines still takes one line
// of the file and later values keep their numbers.
constexpr char kLineBreak = '\x0B';

// Builds the table line by line; `from` names the first line of each run, so a slip in the
// numbering shows at once.
class TableBuilder {
  public:
    TableBuilder& from(int line) {
        if (line < next_) throw std::logic_error("client file table: line " + std::to_string(line));
        next_ = line;
        return *this;
    }
    // Gives the names consecutive lines from the current position, so the order of the names is
    // the order in the file.
    TableBuilder& add(Owner owner, std::initializer_list<const char*> names, Style style = Style::Text,
                      Rule rule = Rule::Apply) {
        for (const char* name : names)
            fields_.push_back({next_++, owner, name, style, rule});
        return *this;
    }
    TableBuilder& numbered(Owner owner, const char* prefix, int first, int last, Style style = Style::Text,
                           Rule rule = Rule::Apply) {
        for (int n = first; n <= last; ++n)
            fields_.push_back({next_++, owner, prefix + std::to_string(n), style, rule});
        return *this;
    }
    // Moves the fields out, so the builder is finished after this call.
    std::vector<LineField> done() { return std::move(fields_); }

  private:
    std::vector<LineField> fields_;
    int next_ = 2;
};

// Each run has to end before the next from() begins, or building throws. Inserting a name in the
// middle of a run shifts the names after it to other lines and makes existing files open in the
// wrong fields.
std::vector<LineField> makeTable() {
    using enum Owner;
    TableBuilder t;
    t.from(2).numbered(Main, "Text", 1, 30);
    t.from(32).add(Overrides, {"Text31", "Text32"});
    t.from(34).add(Main, {"Text33", "Text34", "Text35", "Text36"});
    t.from(38).numbered(Overrides, "Text", 37, 44);
    t.from(46).add(Record, {"pemp1name", "pemp2name", "remp1name", "remp2name"});
    t.from(50).add(Record, {"docket", "exhibit", "requestedsupportamt", "county"});
    t.from(54).add(Record, {"deviations", "incimpp", "lawyername", "incimpr"});
    t.from(58).add(Record, {"estincp", "estincr", "form2date", "form2dependents"});
    t.from(62).add(Record, {"firmname", "firmstreet", "firmcity", "firmstate", "firmzip", "firmphone"});
    t.from(68).add(Record, {"copyto1", "copyto2"});
    t.from(70).add(Record, {"days2answer", "courtcity", "courtzip", "adaphonenumber"});
    t.from(74).add(Overrides, {"Text73", "Text74"});
    t.from(77).add(Main, {"Combo1", "Combo2", "Combo4", "Combo3", "Combo5", "Combo6", "Combo7", "Combo8",
                          "Combo9", "Combo10"});
    t.from(87).add(Main, {"Combo11", "Combo12"}, Style::Text, Rule::FilingStatus);
    t.from(89).add(Main, {"Combo13"});
    t.from(91).add(Main, {"Combo15"});
    t.from(93).add(Main, {"Combo17"});
    t.from(94).add(Record, {"petitioner"}, Style::Text, Rule::PetitionerNC);
    t.from(95).add(Record, {"petitioner"}, Style::Text, Rule::PetitionerC);
    t.from(96).add(Record, {"represent"}, Style::Text, Rule::Represent);
    t.from(97).numbered(Main, "Check", 1, 16, Style::Number, Rule::CheckState);
    t.from(113).add(Record, {"pincsource1check", "pincsource2check", "rincsource1check", "rincsource2check"},
                    Style::Number);
    t.from(117).numbered(Affidavit, "Combo", 1, 9);
    t.from(126).numbered(Affidavit, "Text", 1, 24);
    t.from(150).add(Record, {"lawyerpin"});
    t.from(151).add(Record, {"split"}, Style::Number);
    t.from(152).add(Record, {"splitx", "splity"});
    t.from(154).numbered(Credits, "Text", 1, 8);
    t.from(162).add(Record, {"pstreet", "pcity", "pstate", "pzip", "pssn"});
    t.from(167).add(Record, {"rstreet", "rcity", "rstate", "rzip", "rssn"});
    t.from(185).add(Record, {"pcountyrez", "rcountyrez"});
    t.from(187).add(
        Record, {"pstreetm", "pcitym", "pstatem", "pzipm", "phomephone", "pworkphone", "pdln", "pemp1phone"});
    t.from(195).add(
        Record, {"rstreetm", "rcitym", "rstatem", "rzipm", "rhomephone", "rworkphone", "rdln", "remp1phone"});
    t.from(203).add(Record, {"tcsamt"});
    t.from(205).add(Record, {"pcsamt"});
    t.from(206).add(Record, {"pincsource3check"}, Style::Number);
    t.from(207).add(Record, {"pemp1street", "remp1street"});
    t.from(209).add(Record, {"rincsource3check"}, Style::Number);
    t.from(210).add(Record, {"firmfax"});
    t.from(211).add(Credits, {"Check1"}, Style::Number, Rule::CheckState);
    t.from(212).numbered(Overrides, "Text", 1, 8);
    t.from(283).add(Credits, {"Combo1", "Combo2"}, Style::Text, Rule::PlainDigits);
    t.from(285).add(Main, {"Combo14"}, Style::Text, Rule::VisitationBand);
    t.from(286).add(Document, {"Check2"}, Style::Number, Rule::Drop);
    t.from(287).add(Overrides, {"Check1"}, Style::Number, Rule::CheckState);
    t.from(288).add(Credits, {"Combo3", "Combo4"});
    t.from(290).add(Overrides, {"Check2", "Check3"}, Style::Number, Rule::CheckState);
    // The results block: the values of the last calculation, for other programs to read.
    t.from(292).add(Record, {"nctaxcredit", "ctaxcredit"}, Style::Number, Rule::Drop);
    t.add(Record,
          {"pe1", "pe2", "fpe1", "fpe2", "oldblind1", "oldblind2", "fs1", "fs2", "fyr1", "fyr2", "syr1",
           "syr2", "eic1", "eic2", "sspo1", "sspo2", "ntif1", "ntif2"},
          Style::Number, Rule::Drop);
    t.add(Record, {"sd1", "sd2"}, Style::Text, Rule::Drop);
    t.add(Record,
          {"ftl1",    "ftl2",    "ncieic", "cieic",  "steic1",   "steic2",   "set1",        "set2",
           "stl1",    "stl2",    "ntis1",  "ntis2",  "estl1",    "estl2",    "iacredit1",   "iacredit2",
           "sfcctc1", "sfcctc2", "add1",   "add2",   "temp1f",   "temp2f",   "temp1s",      "temp2s",
           "temp1c",  "temp2c",  "ncce1",  "ncce2",  "cce1",     "cce2",     "nai1",        "nai2",
           "toad1",   "toad2",   "nmi1",   "nmi2",   "ficatax1", "ficatax2", "ti1",         "ti2",
           "ficayr1", "ficayr2", "ssmtd1", "ssmtd2", "stset1",   "stset2",   "iowasd1",     "iowasd2",
           "iacred1", "iacred2", "gp",     "msa",    "bftl1",    "bftl2",    "totalassets", "tntis1",
           "tntis2",  "liste1",  "liste2", "emsa",   "ncsts",    "csts",     "ncstsp",      "cstsp",
           "agi1",    "agi2",    "ase1",   "ase2"},
          Style::Number, Rule::Drop);
    t.from(382).add(Record, {"notes", "pdob", "rdob", "pmdate", "rmdate"});
    t.from(387).add(Record, {"pemp1city", "remp1city", "pemp1state", "remp1state", "pemp1zip", "remp1zip",
                             "pemp1gyi", "remp1gyi"});
    t.from(395).add(Record,
                    {"pemp2street", "remp2street", "pemp2city", "remp2city", "pemp2state", "remp2state",
                     "pemp2zip", "remp2zip", "pemp2phone", "remp2phone", "pemp2gyi", "remp2gyi"});
    t.from(407);
    return t.done();
}

// Lets a line number index its field directly, with null for lines that have none. The pointers
// stay valid because lineTable's vector is static and constant. Table lines must not exceed
// kPasswordLine, the last index here.
const std::vector<const LineField*>& byLine() {
    static const std::vector<const LineField*> index = [] {
        std::vector<const LineField*> v(kPasswordLine + 1, nullptr);
        for (const LineField& f : lineTable())
            v[f.line] = &f;
        return v;
    }();
    return index;
}

bool isOneOf(std::string_view header) {
    return isCurrentLayoutHeader(header);
}

// Cuts the line at 40 characters so a long value doesn't swamp the message it is quoted in.
std::string quoted(std::string_view line) {
    constexpr size_t kShown = 40;
    std::string shown(line.substr(0, kShown));
    if (line.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

// A check box's state: 0, 1 or 2, written in the number style (an empty line is 0).
bool isCheckState(std::string_view line) {
    // Compares text, not a number: " 1 " passes, while "01" and "1.0" do not.
    const std::string digits = trimBlanks(line);
    return digits.empty() || digits == "0" || digits == "1" || digits == "2";
}

// Thrown by the readers with a message for the user; readClientFile catches it and puts the text
// in the outcome.
struct Problem {
    std::string text;
};

// Reads the list section line by line, with every count and line checked.
class Cursor {
  public:
    // Keeps a reference to the lines, so they must outlive the cursor. The index is zero-based and
    // names the next line to take, while lineNumber() counts from 1 for messages.
    Cursor(const std::vector<std::string>& lines, size_t index) : lines_(lines), index_(index) {}

    size_t left() const { return lines_.size() - index_; }
    int lineNumber() const { return static_cast<int>(index_) + 1; }

    // `what` is used only for the message when the file ends too early.
    const std::string& take(std::string_view what) {
        if (index_ >= lines_.size())
            throw Problem{"The file ends after line " + std::to_string(lines_.size()) + ", where " +
                          std::string(what) + " should follow."};
        return lines_[index_++];
    }

    // A count line: a whole number, blanks around it allowed, an empty line being 0; never more
    // than `perItem` times the lines left after it.
    int count(std::string_view what, int perItem = 1) {
        // Noted before take() moves on, so that the messages name the count line itself.
        const int number = lineNumber();
        const std::string& line = take("the number of " + std::string(what));
        const std::string digits = trimBlanks(line);
        if (digits.empty()) return 0;
        // Nine digits at most keep the value within a 32-bit long, so std::stol cannot overflow.
        // Signs and decimal points fail the digit check.
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw Problem{"Line " + std::to_string(number) + " should hold the number of " +
                          std::string(what) + " but holds " + quoted(line) + "."};
        const long n = std::stol(digits);
        // Checked before an item is read, so a damaged count is reported at its own line: a count
        // of 5 with 3 lines left fails here.
        if (static_cast<size_t>(n) * static_cast<size_t>(perItem) > left())
            throw Problem{"Line " + std::to_string(number) + " counts " + digits + " " + std::string(what) +
                          ", but only " + std::to_string(left()) + " lines follow it."};
        return static_cast<int>(n);
    }

  private:
    const std::vector<std::string>& lines_;
    size_t index_;
};

// A child line holds the birth date after the name: in its own columns (the name may hold a "/"),
// or at least with room for mm/dd/yy around its first "/".
bool hasDate(std::string_view line) {
    // The fallback needs two characters before the slash and five after it. "01/02/03" just fits,
    // with the slash at index 2 and a length of 8.
    if (readChildLine(line)) return true;
    const size_t slash = line.find('/');
    return slash != std::string_view::npos && slash >= 2 && line.size() >= slash + 6;
}

// The list section from the nine asset counts to the children's lines (and the empty line after
// them).
void readLists(Cursor& in, ClientFile& file) {
    // Reads one group of lists: first the counts of all its lists, then all their items. Counts of
    // 2, 0 and 1 therefore mean two items for the first list, none for the second and one for the
    // third.
    auto lists = [&](int first, int last) {
        std::vector<int> counts;
        for (int list = first; list <= last; ++list)
            counts.push_back(
                in.count("items of the list \"" + std::string(affidavitListCaption(list)) + "\""));
        // Lists are numbered from 1 but stored from 0, and counts starts at the group's first
        // list, hence the two different offsets.
        for (int list = first; list <= last; ++list)
            for (int k = 0; k < counts[list - first]; ++k)
                file.lists[list - 1].push_back(
                    in.take("an item of the list \"" + std::string(affidavitListCaption(list)) + "\""));
    };
    // Three groups follow each other, each with its own counts in front, so they cannot be merged
    // into one call. The debt list is a group by itself.
    lists(1, kFirstExpenseList - 1);
    lists(kFirstExpenseList, kDebtList - 1);
    lists(kDebtList, kDebtList);
    const int children = in.count("qualified additional dependent children");
    for (int k = 0; k < children; ++k) {
        const int number = in.lineNumber();
        const std::string& line = in.take("a child's line");
        if (!hasDate(line))
            throw Problem{"Line " + std::to_string(number) +
                          " should hold a child's name and birth date but holds " + quoted(line) + "."};
        file.children.push_back(line);
    }
    // The empty line is there only when there are children. Its content is not checked, but it
    // must be taken so the cursor stands on the line after it.
    if (children > 0) in.take("the empty line after the children");
}

// Goes by the table, so a new field with Rule::CheckState is covered without a change here. Lines
// the layout did not read have no value and pass.
void checkCheckStates(const ClientFile& file) {
    for (const LineField& f : lineTable()) {
        const std::optional<std::string>& value = file.head[f.line];
        if (f.rule == Rule::CheckState && value && !isCheckState(*value))
            throw Problem{"Line " + std::to_string(f.line) +
                          " should hold the state of a check box (0 or 1) but holds " + quoted(*value) + "."};
    }
}

// Checks the length before each access by index, then the marker line, and only then trusts the
// positions of the head values.
ClientFile readCurrent(const std::vector<std::string>& lines) {
    ClientFile file;
    if (lines.size() < static_cast<size_t>(kPasswordLine))
        throw Problem{"The file is incomplete: it ends after line " + std::to_string(lines.size()) +
                      ", but a client file holds the case on its first " + std::to_string(kPasswordLine) +
                      " lines."};
    // head is indexed by line number, lines from 0.
    for (int n = 1; n <= kPasswordLine; ++n)
        file.head[n] = lines[n - 1];
    // The list section starts right after the head section. Anywhere else, a line was added to the
    // head section or lost from it (a line break inside a value, as an older writer could leave it),
    // and every later value would open in the wrong field.
    if (lines.size() < static_cast<size_t>(kListSectionLine))
        throw Problem{"The file is incomplete: no line \"begin stream\" follows line " +
                      std::to_string(kPasswordLine) + ", so its affidavit lists and children are missing."};
    const std::string& begin = lines[kListSectionLine - 1];
    if (begin != kBeginStream) {
        // Searched from the expected place onwards, to tell how far the marker moved: one extra
        // head line puts it one line further down.
        const auto found = std::find(lines.begin() + (kListSectionLine - 1), lines.end(), kBeginStream);
        throw Problem{"The file is damaged: line " + std::to_string(kListSectionLine) +
                      " should be \"begin stream\" but holds " + quoted(begin) +
                      (found == lines.end() ? std::string()
                                            : ", and \"begin stream\" stands at line " +
                                                  std::to_string(found - lines.begin() + 1)) +
                      ". Lines were added to the case's values or lost from them, so they would open "
                      "in the wrong fields."};
    }
    checkCheckStates(file);
    // As a zero-based index, kListSectionLine is the line right after "begin stream".
    Cursor in(lines, kListSectionLine);
    readLists(in, file);
    const int number = in.lineNumber();
    const std::string& end = in.take("the line \"end stream\"");
    // Only files with the header kHeader must have "end stream" here. For the other headers a line
    // has to follow, but its text does not matter.
    if (lines[0] == kHeader && end != kEndStream)
        throw Problem{"Line " + std::to_string(number) + " should be \"end stream\" but holds " +
                      quoted(end) + "; the counts of the lists do not match their lines."};
    return file;
}

// The 1999 layout: lines 2 to 149 as today, then the list section without its marker lines, then
// the lines 150 to 219 of today's layout (B1 to B70), 65 ignored lines and the password line.
ClientFile read1999(const std::vector<std::string>& lines) {
    constexpr int kLastFixedLine = 149;
    constexpr int kBlockFirst = 150, kBlockLast = 219;
    ClientFile file;
    file.layout = Layout::Year1999;
    if (lines.size() < static_cast<size_t>(kLastFixedLine))
        throw Problem{"The file is incomplete: it ends after line " + std::to_string(lines.size()) +
                      ", but a 1999 client file holds the case on its first " +
                      std::to_string(kLastFixedLine) + " lines and its lists after them."};
    for (int n = 1; n <= kLastFixedLine; ++n)
        file.head[n] = lines[n - 1];
    Cursor in(lines, kLastFixedLine);
    readLists(in, file);
    for (int n = kBlockFirst; n <= kBlockLast; ++n) {
        const std::string& line =
            in.take("the line " + std::to_string(n - kLastFixedLine) + " of the block after the lists");
        // The places of the third income-source flags are not read in this layout.
        if (n != 206 && n != 209) file.head[n] = line;
    }
    checkCheckStates(file);
    constexpr size_t kIgnored = 65;
    // With more than 65 lines left, the 66th is the password line. With fewer the password is
    // empty, which hasPassword takes as none.
    file.head[kPasswordLine] =
        in.left() > kIgnored ? lines[lines.size() - in.left() + kIgnored] : std::string();
    return file;
}

}  // namespace

// Built on the first call and shared from then on. A slip in the numbering throws out of that
// first call.
const std::vector<LineField>& lineTable() {
    static const std::vector<LineField> table = makeTable();
    return table;
}

const LineField* lineField(int line) {
    if (line < 0 || line > kPasswordLine) return nullptr;
    return byLine()[line];
}

// A text comparison: an empty line and a single blank mean no password, but two blanks count as
// one.
bool hasPassword(std::string_view line) {
    return line > std::string_view(" ");
}

// Looks at the first character only; whether the rest is well formed is for isSoundVerifier to
// tell.
bool isVerifier(std::string_view line) {
    return !line.empty() && line.front() == kVerifierMarker;
}

// Turns "\r\n", a lone "\r" and a lone "\n" into one mark each, so "a\r\nb" becomes three
// characters.
std::string toLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out.push_back(kLineBreak);
            // Skips the second half of a "\r\n" pair, which would otherwise count as another
            // break.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Every mark comes back as "\r\n", so a value that had a lone "\n" before toLine does not return
// byte for byte.
std::string fromLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == kLineBreak)
            out += "\r\n";
        else
            out.push_back(c);
    }
    return out;
}

// Values must come with their line breaks already replaced, as toLine does, since a raw break is
// refused here. `out` is assigned only on success, so a failure leaves the caller's lines as they
// were.
Status buildClientFile(const HeadSection& head, const AffidavitLists& lists,
                       const std::vector<std::string>& children, std::vector<std::string>& out) {
    if (std::string problem = unstorableValue(head, lists, children); !problem.empty())
        return Status::failure(problem);
    std::vector<std::string> lines;
    lines.reserve(kListSectionLine + 64);
    lines.push_back(kHeader);
    // An absent value still gets an empty line, because dropping it would move all later values
    // up.
    for (int n = 2; n <= kPasswordLine; ++n) {
        const std::string line = head[n].value_or(std::string());
        if (line.find_first_of("\r\n") != std::string::npos)
            return Status::failure("The value of line " + std::to_string(n) + " holds a line break.");
        // A value on a line without a field is written as empty; only the password line is kept
        // although the table may not list it.
        lines.push_back(lineField(n) || n == kPasswordLine ? line : std::string());
    }
    lines.push_back(kBeginStream);
    if (Status s = lists.saveafflists(lines); !s) return s;
    // The count may carry blanks from the number style; Cursor::count trims them when reading.
    lines.push_back(numberStyle(static_cast<double>(children.size())));
    for (const std::string& child : children) {
        if (child.find_first_of("\r\n") != std::string::npos)
            return Status::failure("A qualified additional dependent child's line holds a line break.");
        lines.push_back(child);
    }
    // Mirrors readLists, which takes this empty line only after at least one child.
    if (!children.empty()) lines.emplace_back();
    lines.push_back(kEndStream);
    out = std::move(lines);
    return {};
}

// The static empty string gives the returned reference something to refer to when no password line
// was read.
const std::string& ClientFile::passwordLine() const {
    static const std::string none;
    return head[kPasswordLine] ? *head[kPasswordLine] : none;
}

// The outcome ends with either a file or a problem, never both. Only Problem is turned into a
// message; other exceptions, such as a fault in the table, pass through to the caller.
ReadOutcome readClientFile(const std::vector<std::string>& lines) {
    ReadOutcome outcome;
    if (lines.empty()) {
        outcome.problem = "The file is empty.";
        return outcome;
    }
    const std::string& header = lines[0];
    try {
        // The 1999 header needs its own reader because its lists stand in the middle of the
        // values.
        if (header == kHeader1999)
            outcome.file = read1999(lines);
        else if (isOneOf(header))
            outcome.file = readCurrent(lines);
        else
            outcome.problem = "This is not a Veltrane client file: its first line is " + quoted(header) +
                              " where \"VELT07\" or an earlier version's header belongs.";
        // Applies to both layouts. A password line without the verifier marker is let through
        // unchanged.
        if (outcome.file && isVerifier(outcome.file->passwordLine()) &&
            !isSoundVerifier(outcome.file->passwordLine()))
            throw Problem{
                "The file is damaged: its password line holds a password verifier that this "
                "program does not write, so the file cannot be opened."};
    } catch (const Problem& p) {
        // The verifier check throws after the file was already filled in, so it must be cleared
        // here.
        outcome.file.reset();
        outcome.problem = p.text;
    }
    return outcome;
}

}  // namespace velt::clientfile
