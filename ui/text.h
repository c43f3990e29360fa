#pragma once
// Character positions in UTF-8 text, for carets, selections and length limits.

#include <string>
#include <string_view>

namespace ui::text {

// Number of characters (code points).
int length(std::string_view s);
// Byte offset of character `index` (clamped to the text).
size_t offset(std::string_view s, int index);
// The code points of s, one at a time: returns the next one and advances pos; -1 at the end.
int next(std::string_view s, size_t& pos);
std::string encode(int codePoint);

}  // namespace ui::text
