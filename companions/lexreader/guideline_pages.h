#pragma once
// What the guideline viewer lexreader shows: the guideline tables in use as readable charts, one page
// per number of children, and a page of the rules the calculation applies around them.

#include <string>
#include <vector>

namespace velt {

// The pages, in the order they are offered: five charts, then the rules.
inline constexpr const char* kGuidelinePages[] = {"1 child",    "2 children",         "3 children",
                                                  "4 children", "5 or more children", "The rules applied"};
inline constexpr int kRulesPage = 5;

struct ChartPage {
    std::string heading;            // "Guideline percentages for 2 children"
    std::string columns;            // the line of column headings, aligned with the rows
    std::vector<std::string> rows;  // one line per record of the table
    std::string problem;            // "" when the table was read whole
};

// The chart of the table for `children` (1 to 5, 5 for five or more) in the program folder, read as
// the calculation reads it.
ChartPage chartPage(const std::string& programFolder, int children);

// The rules page: the minimum amounts, the visitation credit, the top of the guidelines, split and
// shared custody, a paragraph each.
std::string rulesText();

}  // namespace velt
