/*
 * Converts between UTF-8 bytes and code points with plain bit shifts. Neither direction validates
 * its input, so callers pass well-formed text and code points.
 */
#include "ui/text.h"

namespace ui::text {

int next(std::string_view s, size_t& pos) {
    if (pos >= s.size()) return -1;
    unsigned char c = s[pos++];
    // The lead byte tells how many bytes follow. For E2 82 AC that is 2: the lead leaves 2, then
    // 82 gives 130 and AC gives 8364, which is U+20AC. A sequence cut off by the end of the text
    // yields what was read so far.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    int cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int i = 0; i < extra && pos < s.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    return cp;
}

std::string encode(int cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace ui::text
