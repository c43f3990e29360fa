#pragma once
// The guideline tables: one file per number of support children ("vltnoc1" to "vltnoc5" in the
// program folder), and the support rules that go with them.
//
// A table is text of numbers separated by commas or line ends, 15 numbers to a record, at most 64
// records in ascending order of their first number:
//   1      upper bound (inclusive) of the custodial parent's net monthly income for the row
//   2..15  guideline percentage for a noncustodial net monthly income of at most 600, 700, 800,
//          900, 1,000, 2,000, ... 9,000, and above 9,000
// The file is read afresh on every search; nothing of it is kept.

#include <optional>
#include <string>
#include <string_view>

namespace velt::calculation {

// File name of the table for a number of support children: "vltnoc1" for 1 (and for 0 or less)
// up to "vltnoc5" for 5 or more.
std::string guidelineTableName(double children);

// A monthly income rounded up to whole dollars (600.01 gives 601, 600 stays 600).
double wholeDollarsUp(double monthly);

// Searches the text of a table for the percentage of a noncustodial income `payer` and a custodial
// income `custodial` (both in whole dollars): the first record whose bound is at least `custodial`
// and whose percentage in the payer's column is above 0; when all 64 records give none and the
// custodial income is above the last bound, the last record's. 0 when nothing applies. Nothing
// when the text ends before the search does.
std::optional<double> searchGuidelineTable(std::string_view table, double custodial, double payer);

// Longest table file read, in bytes: a table of 64 records is a few kilobytes.
inline constexpr size_t kTableLimit = size_t{1} << 20;

// The same over a table file; nothing when the file is missing or unreadable (not a regular file, or
// longer than kTableLimit), or ends too soon.
std::optional<double> guidelinePercent(const char* path, double custodial, double payer);

// Minimum monthly support by number of support children (1: 50, 2: 75, 3: 100, more: 125); 0 for
// fewer than one. `aboveThree` counts any number above 3 as "4 or more", as the visitation credit
// does; the guideline minimum wants at least 4.
double minimumSupport(double children, bool aboveThree = false);

// The extraordinary visitation credit rate of the visitation band: 0.15 for "128 to 147", 0.20 for
// "148 to 166", 0.25 for "167 and more", 0 for any other text longer than two characters; nothing
// (no credit step at all) for "0 to 127", any text beginning with "0" and any text of two
// characters or fewer.
std::optional<double> visitationCredit(std::string_view band);

}  // namespace velt::calculation
