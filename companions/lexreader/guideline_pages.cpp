/*
 * Turns one guideline table into lines of text for a fixed-width display, and supplies the fixed
 * text of the rules page. chartPage picks the table from the number of children, sets the heading
 * and the column line, then reads the file and formats a line per record. Rows and column line are
 * built from the same two widths, which is what keeps them aligned. A table that is missing, cut
 * off or too short still gives a page, with the reason in its problem text.
 */
#include "companions/lexreader/guideline_pages.h"

#include <cmath>
#include <cstdio>

#include "shared/folders.h"
#include "shared/guideline_chart.h"
#include "shared/numbers.h"

namespace velt {
namespace {

constexpr int kBoundWidth = 9;
constexpr int kColumnWidth = 6;

// Pads on the left to the width. Text that already fills the width gets one space in front
// instead, so neighbouring columns never run together, but the line then grows: at width 6,
// "12.25" becomes " 12.25", while "10,000" becomes seven characters.
std::string rightAligned(const std::string& text, int width) {
    return text.size() >= static_cast<size_t>(width)
               ? " " + text
               : std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

// A percentage with one decimal, or as many more as it needs to be shown exactly (up to four).
std::string percentText(double percent) {
    char text[32];
    // Tries one decimal first and stops at the first text that reads back as the same number. 22
    // stops at "22.0"; 12.25 fails with one decimal, being off by 0.05, and stops at "12.25". If
    // four decimals are still not exact, the four-decimal text is returned.
    for (int decimals = 1; decimals <= 4; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, percent);
        if (std::fabs(std::atof(text) - percent) < 1e-9) break;
    }
    return text;
}

}  // namespace

ChartPage chartPage(const std::string& programFolder, int children) {
    ChartPage page;
    // Numbers outside 1 to 5 are pulled to the nearest end, so 0 gives table 1 and 9 gives table
    // 5. This also keeps table - 1 on the five chart names and off the rules entry that follows
    // them.
    const int table = children < 1 ? 1 : children > 5 ? 5 : children;
    page.heading = "Guideline percentages for " + std::string(kGuidelinePages[table - 1]);
    page.columns = rightAligned("Up to", kBoundWidth);
    for (const int bound : kChartPayerBounds)
        page.columns += rightAligned(formatNumber(bound, "#,##0"), kColumnWidth);
    // The last column has no upper amount: it serves incomes above the last bound.
    page.columns += rightAligned("More", kColumnWidth);

    const std::string name = "vltnoc" + std::to_string(table);
    const std::optional<GuidelineChart> chart = readGuidelineChartFile(withSeparator(programFolder) + name);
    if (!chart) {
        page.problem = "The table " + name + " could not be read from the program folder " +
                       withSeparator(programFolder) + ": the calculation stops with this number of children.";
        // Heading and column line are already set here, so an unreadable table shows as an empty
        // chart under its own heading.
        return page;
    }
    for (const auto& record : chart->rows) {
        // Value 0 of a record is the row's income amount and takes the wider first column; the
        // percentages start at value 1.
        std::string row = rightAligned("$" + formatNumber(record[0], "#,##0"), kBoundWidth);
        for (size_t column = 1; column < record.size(); ++column)
            row += rightAligned(percentText(record[column]), kColumnWidth);
        page.rows.push_back(std::move(row));
    }
    // The cut is tested before the count because a cut table usually has too few records as well.
    // One whole record and a broken second one must be reported as a cut, not as a table of 1
    // record.
    if (chart->cutShort)
        page.problem = "The table " + name + " ends inside a record after " +
                       std::to_string(chart->rows.size()) +
                       " whole records: the calculation stops when its search reaches that record.";
    else if (chart->rows.size() < kChartRecords)
        page.problem =
            "The table " + name + " holds " + std::to_string(chart->rows.size()) +
            " records of the 64 the calculation may read: it stops for a custodial income above the "
            "last row.";
    return page;
}

// The amounts and day ranges are written out in the text, not taken from the calculation, so a
// change of a rule there has to be repeated here. Paragraphs are parted by an empty line, with
// \r\n line ends for the text box that shows them.
std::string rulesText() {
    return "How the chart is read. The row is the first one whose amount is at least the custodial parent's "
           "net monthly income, and the column the first one whose amount is at least the noncustodial "
           "parent's; both incomes are rounded up to whole dollars. The figure there is the percent of the "
           "noncustodial parent's net monthly income that is paid as monthly support. A noncustodial income "
           "below $501 a month does not use the chart: the minimum applies.\r\n\r\n"
           "Minimum amounts. The monthly support is never less than $50 for one child, $75 for two, $100 for "
           "three and $125 for four or more children. When the chart gives less, the minimum is the "
           "support.\r\n"
           "\r\n"
           "Visitation credit. When the court orders the noncustodial parent extraordinary visitation, the "
           "support is reduced: by 15 percent for 128 to 147 days a year, by 20 percent for 148 to 166 days "
           "and by 25 percent for 167 days and more; 0 to 127 days give no credit. The credit never takes "
           "the "
           "support below the minimum, and there is none when the minimum already applies.\r\n\r\n"
           "The top of the guidelines. Above a noncustodial net monthly income of $10,000 the percentage is "
           "applied to $10,000 only. The main window then shows \"Beyond Guidelines\" with the amount the "
           "percentage would give on the whole income.\r\n\r\n"
           "Split custody. When each parent has custody of some of the children, the support is computed "
           "twice: as the case stands for the children who live with the custodial parent, and with the "
           "parents "
           "exchanged for the children who live with the noncustodial parent. The parent whose amount is "
           "larger "
           "pays the other the difference.\r\n\r\n"
           "Shared custody. In 50/50 shared custody the support is computed as if each parent had custody in "
           "turn, and the parent who would pay more pays the other the difference. Shared custody and "
           "extraordinary visitation do not go together: choosing shared custody sets the visitation days "
           "back "
           "to 0 to 127.\r\n";
}

}  // namespace velt
