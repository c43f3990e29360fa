/*
 * Reads the colour file's first line and converts it in two steps, from text to stored number to
 * RGB; a failed step ends in nullopt.
 */
#include "ui/custodial_colour.h"

#include <vector>

#include "shared/settings.h"
#include "shared/strings.h"
#include "ui/control.h"

namespace velt {

std::optional<int> custodialColour() {
    const std::vector<std::string> lines = readSetting(kCustodialColourFile);
    if (lines.empty()) return std::nullopt;
    const std::optional<long long> stored = parseStoredColour(lines.front());
    if (!stored) return std::nullopt;
    return ui::colorFromStored(*stored);
}

}  // namespace velt
