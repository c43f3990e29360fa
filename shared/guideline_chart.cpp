/*
 * Turns the separated numbers of a table into records of fixed length. The file reader limits the
 * size and passes the bytes on; the parser takes one field after another, converts it and keeps
 * only full records. A line end separates fields but does not end a record, so a record may span
 * several lines.
 */
#include "shared/guideline_chart.h"

#include "shared/text_file.h"

namespace velt {
namespace {

constexpr size_t kMaxTableBytes = size_t{1} << 20;

double fieldNumber(std::string_view field) {
    size_t p = 0;
    while (p < field.size() && (field[p] == ' ' || field[p] == '\t'))
        ++p;
    bool negative = false;
    if (p < field.size() && (field[p] == '-' || field[p] == '+')) negative = field[p++] == '-';
    double digits = 0, scale = 1;
    bool point = false;
    for (; p < field.size(); ++p) {
        if (field[p] >= '0' && field[p] <= '9') {
            digits = digits * 10 + (field[p] - '0');
            if (point) scale *= 10;
        } else if (field[p] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // The digits gather as a whole number and are divided once: "-12.5x" gives 125 / 10, so -12.5.
    // A field without a leading number gives 0.
    return negative ? -(digits / scale) : digits / scale;
}

}  // namespace

GuidelineChart readGuidelineChart(std::string_view text) {
    GuidelineChart chart;
    size_t p = 0;
    // The next field: blanks and line ends before it are passed over (they only separate numbers);
    // it runs to a comma, which it takes, or to a line end.
    auto next = [&](double& out) {
        // Blank lines yield no field, and neither does a line end after a comma, but two commas in
        // a row yield a 0.
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n'))
            ++p;
        if (p == text.size()) return false;
        const size_t start = p;
        while (p < text.size() && text[p] != ',' && text[p] != '\r' && text[p] != '\n')
            ++p;
        out = fieldNumber(text.substr(start, p - start));
        if (p < text.size() && text[p] == ',') ++p;
        return true;
    };
    while (chart.rows.size() < kChartRecords) {
        std::array<double, kChartRecordSize> record{};
        size_t read = 0;
        while (read < kChartRecordSize && next(record[read]))
            ++read;
        if (read < kChartRecordSize) {
            // Running out before a record's first number is the normal end; 20 numbers give one
            // row and set cutShort for the other five.
            chart.cutShort = read > 0;
            break;
        }
        chart.rows.push_back(record);
    }
    return chart;
}

std::optional<GuidelineChart> readGuidelineChartFile(const std::filesystem::path& file) {
    const BoundedRead read = readRegularFile(file, kMaxTableBytes);
    if (read.outcome != BoundedRead::Outcome::Read) return std::nullopt;
    return readGuidelineChart(read.bytes);
}

}  // namespace velt
