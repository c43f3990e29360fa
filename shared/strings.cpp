/*
 * Text helpers that work directly on UTF-8 bytes, without a locale or shared state, changing or
 * counting only the byte patterns they know.
 */
#include "shared/strings.h"

namespace velt {

std::string upperCase(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // At the last byte next is 0, which matches none of the two-byte cases, so a lead byte cut
        // off there is copied unchanged.
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'a' && c <= 'z') {
            out.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            // à to þ (but the division sign ÷) are À to Þ in capitals.
            out.push_back(static_cast<char>(c));
            // ü is C3 BC and Ü is C3 9C: the lead byte stays and the second drops by 0x20.
            out.push_back(static_cast<char>(next - 0x20));
            ++i;
        } else if (c == 0xC3 && next == 0xBF) {
            // Its capital lies outside the C3 block, so no subtraction reaches it.
            out += "Ÿ";  // ÿ
            ++i;
        } else if (c == 0xC5 && (next == 0x93 || next == 0xA1 || next == 0xBE)) {
            out.push_back(static_cast<char>(c));  // œ, š, ž: the capital is the code point before
            out.push_back(static_cast<char>(next - 1));
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // A last non-blank exists because a first was found; " a b " gives positions 1 and 3, hence
    // length 3.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so "aü" with three bytes gives 2.
int characterCount(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Each step passes one byte and the continuation bytes after it: index 1 in "üa" is offset 2. A
// zero or negative index gives 0.
size_t characterOffset(std::string_view text, int index) {
    size_t pos = 0;
    for (int k = 0; k < index && pos < text.size(); ++k) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return pos;
}

}  // namespace velt
