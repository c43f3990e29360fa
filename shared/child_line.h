#pragma once
// The line of one qualified additional dependent child, 40 characters in fixed columns:
//
//   columns  1-23  the name, filled with blanks
//   column  24     a blank
//   columns 25-32  the birth date mm/dd/yy
//   columns 33-40  a blank and "Y" or "N" four times: court or administrative order, in-court
//                  statement and consent, paternity affidavit, born during the marriage
//
// Columns count characters, not bytes. Everything that reads a child line reads it here, so the
// birth date is always taken from its columns, whatever the name holds.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

inline constexpr int kChildLineLength = 40;
inline constexpr int kChildNameColumns = 23;
inline constexpr int kChildDateColumns = 8;

struct ChildLine {
    std::string name;       // columns 1-23 without leading and trailing blanks
    std::string birthDate;  // columns 25-32 without leading and trailing blanks
    // Court or administrative order, in-court statement and consent, paternity affidavit, born
    // during the marriage: true for "Y".
    std::array<bool, 4> answers{};
};

// The line of a child. The name must fit its 23 columns and the date its 8; nothing when either
// is longer, so no line ever shifts a date out of its columns.
std::optional<std::string> makeChildLine(std::string_view name, std::string_view birthDate,
                                         const std::array<bool, 4>& answers);

// One reading of a child line; nothing when the line is too short to reach the end of its date
// columns or its date columns are blank.
std::optional<ChildLine> readChildLine(std::string_view line);

}  // namespace velt
