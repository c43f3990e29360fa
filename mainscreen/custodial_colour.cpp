/*
 * Turns the first line of a settings file into a colour for the custodial fields.
 * parseStoredColour makes a number of the line and ui::colorFromStored makes the colour of that;
 * without a usable line the result is nullopt, and Form1::ccolors then paints nothing.
 */
#include "mainscreen/custodial_colour.h"

#include <cctype>
#include <vector>

#include "shared/settings.h"
#include "shared/strings.h"
#include "ui/control.h"

namespace velt {

std::optional<long long> parseStoredColour(std::string_view line) {
    const std::string trimmed = trimBlanks(line);
    line = trimmed;
    if (line.empty()) return std::nullopt;
    // A bare "&H" fails the size test and is refused below at its '&'. "&HFF" gives 15 * 16 + 15 =
    // 255.
    if (line.size() > 2 && line[0] == '&' && (line[1] == 'H' || line[1] == 'h')) {
        std::string_view digits = line.substr(2);
        if (digits.size() > 8) return std::nullopt;
        long long value = 0;
        for (char c : digits) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 16 +
                    (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        return value;
    }
    size_t i = line[0] == '-' || line[0] == '+' ? 1 : 0;
    if (i == line.size()) return std::nullopt;
    long long value = 0;
    for (; i < line.size(); ++i) {
        // Testing the limit before each multiplication keeps value from overflowing: it reaches at
        // most 4294967295 * 10 + 9.
        if (!std::isdigit(static_cast<unsigned char>(line[i])) || value > 0xFFFFFFFFLL) return std::nullopt;
        value = value * 10 + (line[i] - '0');
    }
    return line[0] == '-' ? -value : value;
}

std::optional<int> custodialColour() {
    const std::vector<std::string> lines = readSetting(kCustodialColourFile);
    if (lines.empty()) return std::nullopt;
    const std::optional<long long> stored = parseStoredColour(lines.front());
    if (!stored) return std::nullopt;
    return ui::colorFromStored(*stored);
}

}  // namespace velt
