#pragma once
// Colours as the system's settings files keep them: "&H" and up to eight hexadecimal digits, or a
// decimal number (blanks around it allowed), in the stored colour form (0x00BBGGRR, or a system
// colour index with the highest bit set).

#include <optional>
#include <string_view>

namespace velt {

// The stored colour value of a line: "&H80000005", " 14745599 ". Nothing when it is no such number.
std::optional<long long> parseStoredColour(std::string_view line);

}  // namespace velt
