#pragma once
// The custodial colour: the back colour of the custodial parent's boxes, chosen in the program
// configuration and kept on line 1 of "vlt-ccolor.txt" in the current folder, either "&H" and eight
// hexadecimal digits or a decimal number, in the stored colour form (0x00BBGGRR, or a system colour
// index with the highest bit set).

#include <optional>
#include <string_view>

#include "shared/stored_colour.h"

namespace velt {

inline constexpr const char* kCustodialColourFile = "vlt-ccolor.txt";

// The custodial colour as an RGB number, read afresh from the current folder; nothing when the file
// is missing or empty or its first line is no colour.
std::optional<int> custodialColour();

}  // namespace velt
