#pragma once
// The code points of UTF-8 text, one at a time, and back (counting and offsets: shared/strings.h).

#include <string>
#include <string_view>

namespace ui::text {

// The code points of s, one at a time: returns the next one and advances pos; -1 at the end.
int next(std::string_view s, size_t& pos);
std::string encode(int codePoint);

}  // namespace ui::text
