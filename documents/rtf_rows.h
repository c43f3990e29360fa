#pragma once
// The paragraph pieces the court documents are written in: a paragraph definition with its tab
// stops, alignment and size, tabs, paragraph marks and underline. Every typed value still goes
// through rtf::text before it is appended.

#include <string>
#include <string_view>
#include <vector>

namespace velt::rtf {

// A tab stop in twips from the left margin: left-aligned, or right-aligned (its text ends there).
struct Stop {
    int twips;
    bool right = false;
};
inline Stop L(int twips) {
    return {twips, false};
}
inline Stop R(int twips) {
    return {twips, true};
}

// A paragraph's tab stops, left to right.
using Stops = std::vector<Stop>;

enum class Align { None, Left, Centre };

// The tab stops as a paragraph definition names them: "\tqr" before a right-aligned one, then "\txN".
std::string tabStops(const Stops& stops);

// "\pard " and the stops: a new paragraph definition whose formatting the caller writes.
std::string pardStops(const Stops& stops);

// "\pard", the stops, the alignment and "\plain\f0\fsN": a new paragraph definition.
std::string pard(const Stops& stops, Align align, int size);

inline constexpr const char* kTab = "\\tab ";
inline constexpr const char* kPar = "\\par ";
inline constexpr const char* kUnderline = "\\ul ";
inline constexpr const char* kUnderlineOff = "\\ulnone ";
inline constexpr const char* kRowEnd = "\r\n";

// The footer's "Prepared by <firm> with <credit line>", both typed values escaped.
std::string preparedBy(std::string_view firm, std::string_view creditLine);

// `count` paragraph marks.
std::string pars(int count);

}  // namespace velt::rtf
