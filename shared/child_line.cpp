/*
 * Writes a child's name, birth date and answers into one fixed-width line and takes them out again
 * by position. Both directions use the same width constants and count through the character
 * helpers, so a letter of several bytes still fills one column.
 */
#include "shared/child_line.h"

#include "shared/strings.h"

namespace velt {
namespace {

// Characters first to first + count - 1 (0-based), clamped to the text.
std::string_view columns(std::string_view text, int first, int count) {
    const size_t from = characterOffset(text, first);
    const size_t to = characterOffset(text, first + count);
    return text.substr(from, to - from);
}

std::string padded(std::string_view text, int width) {
    std::string out(text);
    // The text must not be wider than `width`, or the negative difference becomes a huge size_t;
    // makeChildLine checks both lengths first.
    out.append(static_cast<size_t>(width - characterCount(text)), ' ');
    return out;
}

}  // namespace

std::optional<std::string> makeChildLine(std::string_view name, std::string_view birthDate,
                                         const std::array<bool, 4>& answers) {
    if (characterCount(name) > kChildNameColumns || characterCount(birthDate) > kChildDateColumns)
        return std::nullopt;
    std::string line = padded(name, kChildNameColumns) + ' ' + padded(birthDate, kChildDateColumns);
    for (bool yes : answers) {
        line += ' ';
        line += yes ? 'Y' : 'N';
    }
    return line;
}

std::optional<ChildLine> readChildLine(std::string_view line) {
    const int dateStart = kChildNameColumns + 1;
    if (characterCount(line) < dateStart + kChildDateColumns) return std::nullopt;
    ChildLine child;
    child.name = trimBlanks(columns(line, 0, kChildNameColumns));
    child.birthDate = trimBlanks(columns(line, dateStart, kChildDateColumns));
    if (child.birthDate.empty()) return std::nullopt;
    // The answers sit at 0-based positions 33, 35, 37 and 39 (24 + 8 + 1 + 2k). A position past
    // the end of the line reads as false.
    for (int k = 0; k < 4; ++k)
        child.answers[static_cast<size_t>(k)] =
            columns(line, dateStart + kChildDateColumns + 1 + 2 * k, 1) == "Y";
    return child;
}

}  // namespace velt
