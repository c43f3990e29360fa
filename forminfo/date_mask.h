#pragma once
// The date boxes of the forms-information window build mm/dd/yy while the user types: a key may be
// refused, and the box's text may be completed before the key is entered ("5" and "/" give
// "05/"). The rules read the whole text and assume the user types at its end; the year is not
// checked.

#include <optional>
#include <string>
#include <string_view>

namespace velt {

struct DateKey {
    int ascii = 0;                    // the character to enter, 0 when the key is refused
    std::optional<std::string> text;  // the box's new text before the character, when it changes
    const char* note = nullptr;       // why a month, day or full date refuses it, for the user
};

// The most characters a date box holds: mm/dd/yy.
inline constexpr int kDateLength = 8;

// The key `ascii` typed into a date box holding `text`.
DateKey dateMask(std::string_view text, int ascii);

// A date pasted into a box: the box's text with the paste in place of its selection, typed through
// the mask from an empty box, with a four-digit year shortened to its last two digits first
// ("06/20/2001" gives "06/20/01"). The refused key's note when a character of it is refused, then
// nothing is taken.
struct PastedDate {
    std::optional<std::string> text;
    std::string note;
};
PastedDate pasteDate(std::string_view text);

}  // namespace velt
