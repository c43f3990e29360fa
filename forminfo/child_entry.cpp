#include "forminfo/child_entry.h"

#include <optional>

#include "shared/child_line.h"
#include "shared/strings.h"

namespace velt {
namespace {

constexpr const char* kDateFormat = "Please enter a birth date in the format mm/dd/yy";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

ChildEntry enterChild(std::string_view name, std::string_view birthDate, const std::array<bool, 4>& answers) {
    ChildEntry entry;
    if (name.empty()) {
        entry.refusal = "Please enter a name";
        return entry;
    }
    // The name has 23 columns of the line; a longer one would push the birth date out of its own.
    if (characterCount(name) > kChildNameColumns) {
        entry.refusal = "The name can hold at most " + std::to_string(kChildNameColumns) +
                        " characters.  Please shorten it.";
        return entry;
    }
    const int length = characterCount(birthDate);
    if (length == 0) {
        entry.refusal = kDateFormat;
        return entry;
    }
    if (length == 7) {
        const std::string first(birthDate.substr(0, 6));
        const char last = birthDate.back();
        entry.refusal = "Please finish the year of birth\r\r(example: " + first + "9" + last + " or " +
                        first + "0" + last + ")";
        return entry;
    }
    if (length < 7 || length > kChildDateColumns) {
        entry.refusal = kDateFormat;
        return entry;
    }
    // Births of the last century up to 1969 are unlikely for a dependent child; years 00 to 07 are
    // this century's children.
    const char tens = birthDate[birthDate.size() - 2], ones = birthDate.back();
    if (isDigit(tens) && isDigit(ones)) {
        const int year = (tens - '0') * 10 + (ones - '0');
        if (year > 7 && year < 70) entry.notice = kVeryOldChild;
    }
    const std::optional<std::string> line = makeChildLine(name, birthDate, answers);
    if (!line) {
        entry.refusal = kDateFormat;
        return entry;
    }
    entry.line = *line;
    return entry;
}

bool holdsChild(const std::vector<std::string>& lines, std::string_view line) {
    const std::string wanted = trimBlanks(line);
    for (const std::string& held : lines)
        if (trimBlanks(held) == wanted) return true;
    return false;
}

}  // namespace velt
