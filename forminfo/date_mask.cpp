/*
 * Decides key by key how a date box builds mm/dd/yy, and puts pasted dates through the same rules.
 * dateMask keeps no state: it reads the box's text and the key, and returns the character to
 * enter, any new text to set before it, and a note for some refusals. pasteDate replays the paste
 * from an empty box, applying the new text before the character, and gives up at the first refused
 * key.
 */
#include "forminfo/date_mask.h"

#include <algorithm>

namespace velt {
namespace {

constexpr int kBackspace = 8;

// The notes of a refused key, short enough for a glance.
constexpr const char* kMonthNote = "The month is a number from 01 to 12.";
constexpr const char* kDayNote = "The day is a number from 01 to 31.";
constexpr const char* kFullNote = "The date is complete: it is typed as mm/dd/yy, with a two-digit year.";
constexpr const char* kFormNote = "A date is typed as mm/dd/yy, for instance 06/20/01.";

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
    // Tested before the length, so that a full box can still be corrected.
    if (ascii == kBackspace) return {ascii, std::nullopt};
    if (!isDigit(ascii) && !slash) return {};
    if (n >= static_cast<size_t>(kDateLength)) return {0, std::nullopt, kFullNote};
    if (slash && (n == 0 || text.back() == '/' || slashes >= 2)) return {};
    // No month or day "00", and no "100" either.
    if (ascii == '0' && n > 0 && text.back() == '0' && n < 5)
        return {0, std::nullopt, n == 1 ? kMonthNote : n == 4 ? kDayNote : nullptr};
    if (slash && text == "0") return {};
    // A one-digit month or day is completed with its leading zero; the slash comes with it.
    if (slash && n == 1) return {0, "0" + std::string(text) + "/"};
    // "06/5" and "/" give "06/05/". The character is 0 because the slash is already in the new
    // text.
    if (slash && n == 4) return {0, std::string(text.substr(0, 3)) + "0" + text.back() + "/"};
    if (slash) return {ascii, std::nullopt};
    // Supplies a slash the text lacks: "06" and "2" give "06/" and then the 2.
    if ((n == 2 && slashes == 0) || (n == 5 && slashes == 1)) return {ascii, std::string(text) + "/"};
    if (n == 1 && isDigit(text[0]) && twoDigits(text[0], ascii) > 12) return {0, std::nullopt, kMonthNote};
    if (n == 4 && isDigit(text.back()) && twoDigits(text.back(), ascii) > 31)
        return {0, std::nullopt, kDayNote};
    return {ascii, std::nullopt};
}

PastedDate pasteDate(std::string_view pasted) {
    std::string date(pasted);
    while (!date.empty() && date.front() == ' ')
        date.erase(date.begin());
    while (!date.empty() && date.back() == ' ')
        date.pop_back();
    if (date.empty()) return {};
    // mm/dd/yyyy: the year's last two digits.
    const size_t lastSlash = date.rfind('/');
    // A distance of 5 is the slash and four digits, so "6/5/2001" becomes "6/5/01" and is then
    // typed out as "06/05/01".
    if (std::count(date.begin(), date.end(), '/') == 2 && date.size() - lastSlash == 5 &&
        std::all_of(date.begin() + static_cast<long>(lastSlash) + 1, date.end(),
                    [](char c) { return isDigit(c); }))
        date.erase(lastSlash + 1, 2);
    std::string typed;
    for (char c : date) {
        const DateKey key = dateMask(typed, static_cast<unsigned char>(c));
        // A character of 0 alone is no refusal: a completed month or day also returns 0, but with
        // new text.
        if (key.ascii == 0 && !key.text) return {std::nullopt, key.note ? key.note : kFormNote};
        if (key.text) typed = *key.text;
        if (key.ascii != 0) typed += static_cast<char>(key.ascii);
    }
    return {typed, {}};
}

}  // namespace velt
