/*
 * Judges one typed character against the text already in the box, and brings finished amounts into
 * their display format.
 */
#include "ui/numeric_entry.h"

#include "shared/numbers.h"

namespace velt {

void filterNumeric(const std::string& text, int& ascii, NumericFilter variant) {
    if (ascii == 8) return;
    if ((ascii < '0' || ascii > '9') && ascii != '.') {
        ascii = 0;
        return;
    }
    const bool hasPoint = text.find('.') != std::string::npos;
    if (ascii == '.' && hasPoint) {
        ascii = 0;
        return;
    }
    // With "12345678" in the box a ninth digit is discarded, but a point still passes.
    if (variant == NumericFilter::Capped && ascii != '.' && !hasPoint && text.size() >= 8) ascii = 0;
}

std::string amountFormat(double value) {
    return formatNumber(value, "###0.00");
}

std::string amountFormat(const std::string& text) {
    return numberIn(text) ? amountFormat(val(text)) : text;
}

}  // namespace velt
