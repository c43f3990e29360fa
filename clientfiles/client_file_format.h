#pragma once
// The client file: one case, one value a line, so that a line's number says what it holds.
//
//   line 1          the header "VELT07" (older files "VELT00" to "VELT06", or "VELT99")
//   lines 2-782     the case's fields, the results of the last calculation, reserved empty lines
//   line 783        the password line
//   line 784 on     "begin stream", the affidavit lists, the qualified additional dependent
//                   children, "end stream"
//
// The one table below says which control, case field or window variable every line holds; the
// writer and the readers both go through it, so the two cannot drift apart. Nothing here touches a
// window: the case travels as a HeadSection (the values of lines 1 to 783), the affidavit lists and
// the children's lines; client_files.h moves them between the windows and the file.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/status.h"

namespace velt {
class AffidavitLists;
}

namespace velt::clientfile {

inline constexpr int kPasswordLine = 783;
inline constexpr int kListSectionLine = 784;
inline constexpr const char* kHeader = "VELT07";
inline constexpr const char* kHeader1999 = "VELT99";
inline constexpr const char* kBeginStream = "begin stream";
inline constexpr const char* kEndStream = "end stream";
// The password verifier's marker: no typed password holds it, and it sorts above a blank.
inline constexpr char kVerifierMarker = '\x7F';
// The largest client file that is read. The largest case the windows can hold (every field filled,
// 1,000 items in each of the 22 affidavit lists, long notes) stays well below 2 MB; a larger file is
// no client file and is refused before it is read.
inline constexpr size_t kMaxFileBytes = size_t{4} << 20;

// Where a line's value lives.
enum class Owner {
    Main,       // a control of the main window Form1
    Affidavit,  // a control of the affidavit window Form2
    Document,   // a control of the document window Form5
    Credits,    // a control of the credits window Form7
    Overrides,  // a control of the overrides window Form11
    Record,     // a field of the case record
};

// How the value is written: as text, or as a number in the number style (an empty value as an
// empty line).
enum class Style { Text, Number };

// What reading the line does with it.
enum class Rule {
    Apply,           // the text goes to the box or field, a number line's value to the variable
    CheckState,      // a check box's state: 0, 1 or 2
    Drop,            // written but ignored on reading (the results block, the weekly setting)
    FilingStatus,    // "Separated" or "Joint" opens as "Married-Separated"
    PetitionerNC,    // line 94: "NC" or "Petitioner" make the noncustodial parent petitioner
    PetitionerC,     // line 95: "C" or "Petitioner" make the custodial parent petitioner
    Represent,       // line 96
    PlainDigits,     // the box takes the line's number written as plain digits
    VisitationBand,  // a line shorter than 3 characters opens as "0 to 127"
};

struct LineField {
    int line;
    Owner owner;
    std::string name;  // the control, field or variable
    Style style;
    Rule rule;
};

// Every line from 2 to 782 that holds a value, in line order; any other line there is reserved and
// written empty.
const std::vector<LineField>& lineTable();
// The entry of a line, nullptr for a reserved line (or one outside 2 to 782).
const LineField* lineField(int line);

// Line 783. A line that sorts at or below a single blank means no password; a line that begins
// with the marker holds a verifier; anything else is the clear password of an earlier version.
bool hasPassword(std::string_view line);
bool isVerifier(std::string_view line);

// A text value on its single line: each line break (CR LF, CR or LF) is kept as the line
// tabulation character, so that a value never splits its line; reading turns it back into CR LF.
std::string toLine(std::string_view text);
std::string fromLine(std::string_view line);

// The values of lines 1 to 783; index n is line n. Empty (nullopt) where a file of the 1999 layout
// does not carry the line: reading leaves those as clearing the case left them.
using HeadSection = std::array<std::optional<std::string>, kPasswordLine + 1>;

// The first value of a case that a client file cannot hold as it is (its text is Windows-1252 on
// disk, and anything else would be written as "?"): where it is, the value and the character, for
// the user; empty when every value can be stored. buildClientFile refuses such a case with this
// reason.
std::string unstorableValue(const HeadSection& head, const AffidavitLists& lists,
                            const std::vector<std::string>& children);

// The whole file in memory: lines 1 to 782 (reserved lines empty), the password line, "begin
// stream", the lists through saveafflists, the children's count, their lines and one empty line
// when there is at least one, "end stream". A value that would break the line structure (a line
// break in a value, an affidavit list that cannot be written whole) or that the file cannot hold
// (unstorableValue) gives the reason instead and no lines.
Status buildClientFile(const HeadSection& head, const AffidavitLists& lists,
                       const std::vector<std::string>& children, std::vector<std::string>& out);

enum class Layout { Current, Year1999 };

// A client file read and checked whole.
struct ClientFile {
    Layout layout = Layout::Current;
    HeadSection head;
    // The item lines of affidavit lists 1 to 22 (index 0 is list 1), in file order.
    std::array<std::vector<std::string>, 22> lists;
    std::vector<std::string> children;

    const std::string& passwordLine() const;
};

struct ReadOutcome {
    std::optional<ClientFile> file;  // set when the file can be opened
    std::string problem;             // otherwise what is wrong with it, for the user
};

// Reads a client file's lines (every layout: "VELT00" to "VELT07" and "VELT99") and checks all of
// it: the header, the head section's length and its check-box lines, "begin stream" at line 784
// exactly (not for the 1999 layout, which has no such line), a password verifier of the kind the
// writer makes, every count (a whole number no larger than the lines left), every child line's date
// and the closing line. Nothing is opened unless all of it holds.
ReadOutcome readClientFile(const std::vector<std::string>& lines);

}  // namespace velt::clientfile
