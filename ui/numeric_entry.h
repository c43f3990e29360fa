#pragma once
// Entry of amounts, shared by every window with amount boxes: the numeric typing filter and the
// amount format "###0.00".

#include <string>

namespace velt {

enum class NumericFilter {
    Plain,   // digits and one point
    Capped,  // the same, and at most 8 digits before the point
};

// Lets the character the user typed into a box holding `text` through, or discards it (ascii := 0).
// Backspace always passes; the tests look at the whole text, wherever the caret is.
void filterNumeric(const std::string& text, int& ascii, NumericFilter variant);

// The value in the amount format: no thousands separator, two decimals, rounded to cents.
std::string amountFormat(double value);
// A text that is a number (blanks around it allowed) in the amount format; any other text, such as a
// lone ".", unchanged.
std::string amountFormat(const std::string& text);

}  // namespace velt
