#pragma once
// Small text helpers the windows share.

#include <string>
#include <string_view>

namespace velt {

// The text in capital letters, for showing it: the letters a to z and the small letters of the
// Windows-1252 code page (ü becomes Ü, š becomes Š); others stay as they are
// (ß and µ have no capital there).
std::string upperCase(std::string text);
// The text with the letters A to Z in small letters, others as they are: for the case-blind
// comparisons of names, list items and addresses.
std::string lowerCase(std::string_view text);

// The text without its leading and trailing blanks.
std::string trimBlanks(std::string_view text);

// Number of characters (UTF-8 code points) of a text.
int characterCount(std::string_view text);
// Byte offset of character `index` of a text (clamped to the text).
size_t characterOffset(std::string_view text, int index);

}  // namespace velt
