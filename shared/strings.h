#pragma once
// Small text helpers the windows share.

#include <string>
#include <string_view>

namespace velt {

// The text in capital letters, for showing it: the letters a to z and the small letters of the
// Windows-1252 code page (ü becomes Ü, š becomes Š); others stay as they are
// (ß and µ have no capital there).
std::string upperCase(std::string text);

// The text without its leading and trailing blanks.
std::string trimBlanks(std::string_view text);

}  // namespace velt
