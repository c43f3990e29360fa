#include "forminfo/date_mask.h"

#include <algorithm>

namespace velt {
namespace {

constexpr int kBackspace = 8;

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

int twoDigits(char first, int second) {
    return (first - '0') * 10 + (second - '0');
}

}  // namespace

DateKey dateMask(std::string_view text, int ascii) {
    const size_t n = text.size();
    const auto slashes = std::count(text.begin(), text.end(), '/');
    const bool slash = ascii == '/';
    if (ascii == kBackspace) return {ascii, std::nullopt};
    if (!isDigit(ascii) && !slash) return {};
    if (slash && (n == 0 || text.back() == '/' || slashes >= 2)) return {};
    // No month or day "00", and no "100" either.
    if (ascii == '0' && n > 0 && text.back() == '0' && n < 5) return {};
    if (slash && text == "0") return {};
    // A one-digit month or day is completed with its leading zero; the slash comes with it.
    if (slash && n == 1) return {0, "0" + std::string(text) + "/"};
    if (slash && n == 4) return {0, std::string(text.substr(0, 3)) + "0" + text.back() + "/"};
    if (slash) return {ascii, std::nullopt};
    if ((n == 2 && slashes == 0) || (n == 5 && slashes == 1)) return {ascii, std::string(text) + "/"};
    if (n == 1 && isDigit(text[0]) && twoDigits(text[0], ascii) > 12) return {};
    if (n == 4 && isDigit(text.back()) && twoDigits(text.back(), ascii) > 31) return {};
    return {ascii, std::nullopt};
}

}  // namespace velt
