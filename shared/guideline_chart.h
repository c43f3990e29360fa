#pragma once
// The guideline tables read whole, as a chart for a person to read; the calculation searches the same
// files itself (calculation/guideline_table.h) and both follow the same rules of the text: numbers
// separated by commas or line ends, 15 numbers to a record, at most 64 records; a number is the
// leading number of its field (blanks, a sign, digits with at most one point).

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace velt {

inline constexpr size_t kChartRecords = 64;
inline constexpr size_t kChartRecordSize = 15;
// The noncustodial parent's net monthly income at the top of each percentage column but the last,
// which is for any income above 9,000.
inline constexpr std::array<int, 13> kChartPayerBounds = {600,  700,  800,  900,  1000, 2000, 3000,
                                                          4000, 5000, 6000, 7000, 8000, 9000};

struct GuidelineChart {
    // Each record: the custodial parent's net monthly income at the top of the row, then the 14
    // percentages, one per column.
    std::vector<std::array<double, kChartRecordSize>> rows;
    // The text ended inside a record, which is left out.
    bool cutShort = false;
};

// The records of a table's text, up to the 64th.
GuidelineChart readGuidelineChart(std::string_view text);
// The same from a table file; nothing when it is missing, unreadable, not a regular file or larger
// than any table (1 MiB).
std::optional<GuidelineChart> readGuidelineChartFile(const std::filesystem::path& file);

}  // namespace velt
