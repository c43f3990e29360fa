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
};

// The key `ascii` typed into a date box holding `text`.
DateKey dateMask(std::string_view text, int ascii);

}  // namespace velt
