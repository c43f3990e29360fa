#include "shared/numbers.h"

#include "shared/strings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velt {
namespace {

// A finite number as decimal digits: value = 0.<digits> x 10^point, no trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty for zero
    int point = 0;       // digits before the decimal point (may be negative or beyond the digits)
};

// The number taken to 15 significant digits.
Decimal toDecimal(double n) {
    Decimal d;
    if (!std::isfinite(n) || n == 0.0) return d;
    d.negative = n < 0;
    char buffer[32];
    // "d.dddddddddddddde+XX"
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(n), std::chars_format::scientific, 14);
    *r.ptr = '\0';
    const char* p = buffer;
    d.digits.reserve(16);
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    d.point = std::atoi(p + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.negative = false;
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero.
void roundTo(Decimal& d, int decimals) {
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.negative = false;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.negative = false;
}

// The digit at that place of the digit string; places outside it are zeros.
char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// Integer digits (no leading zeros, "" for zero) and fraction digits (exactly `decimals`, or all
// significant ones when decimals < 0).
void split(const Decimal& d, int decimals, std::string& whole, std::string& fraction) {
    whole.clear();
    fraction.clear();
    for (int i = 0; i < d.point; ++i)
        whole.push_back(digitAt(d, i));
    const int fractionDigits =
        decimals >= 0 ? decimals : std::max(0, static_cast<int>(d.digits.size()) - d.point);
    for (int i = 0; i < fractionDigits; ++i)
        fraction.push_back(digitAt(d, d.point + i));
}

std::string plain(double n, bool leadingZero) {
    Decimal d = toDecimal(n);
    if (d.digits.empty()) return "0";
    std::string sign = d.negative ? "-" : "";
    if (d.point > 15 || d.point < -14) {
        // Beyond the plain range: mantissa and exponent, as in 1.5E+20.
        std::string m = d.digits.substr(0, 1);
        if (d.digits.size() > 1) m += "." + d.digits.substr(1);
        const int e = d.point - 1;
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return sign + m + exp;
    }
    std::string whole, fraction;
    split(d, -1, whole, fraction);
    if (whole.empty() && leadingZero) whole = "0";
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::optional<double> numberIn(std::string_view text) {
    const std::string trimmed = trimBlanks(text);
    if (trimmed.empty()) return std::nullopt;
    size_t i = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        if (trimmed[i] >= '0' && trimmed[i] <= '9')
            digit = true;
        else if (trimmed[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit) return std::nullopt;
    return val(trimmed);
}

double val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t first = i;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (digits <= 15) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                if (point) ++decimals;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;
    double n = 0.0;
    if (digits <= 15) {
        constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        // Both operands are exact, so the one rounding of the division gives the nearest double.
        n = static_cast<double>(mantissa) / kPowers[decimals];
    } else {
        std::from_chars(text.data() + first, text.data() + i, n);
    }
    return negative ? -n : n;
}

std::string numberText(double n) {
    return plain(n, true);
}

std::string numberStyle(double n) {
    std::string text = plain(n, false);
    if (text.empty() || text == "-") text += "0";
    return (text[0] == '-' ? "" : " ") + text + " ";
}

std::string formatNumber(double n, std::string_view pattern) {
    const size_t begin = pattern.find_first_of("#0");
    if (begin == std::string_view::npos) return std::string(pattern);
    size_t end = begin;
    while (end < pattern.size() && std::string_view("#0,.").find(pattern[end]) != std::string_view::npos)
        ++end;
    const std::string_view prefix = pattern.substr(0, begin);
    const std::string_view suffix = pattern.substr(end);
    const std::string_view digits = pattern.substr(begin, end - begin);

    const size_t pointAt = digits.find('.');
    const std::string_view wholePart = digits.substr(0, pointAt);
    const std::string_view fractionPart =
        pointAt == std::string_view::npos ? std::string_view() : digits.substr(pointAt + 1);
    int minWhole = 0;
    for (char c : wholePart)
        if (c == '0') ++minWhole;
    const bool thousands = wholePart.find(',') != std::string_view::npos;
    int decimals = 0, minDecimals = 0;
    for (char c : fractionPart) {
        if (c == '0' || c == '#') ++decimals;
        if (c == '0') minDecimals = decimals;
    }

    const bool percent =
        prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos;
    Decimal d = toDecimal(n);
    if (percent && !d.digits.empty()) d.point += 2;  // times 100, exactly in decimal
    roundTo(d, decimals);

    std::string whole, fraction;
    split(d, decimals, whole, fraction);
    while (static_cast<int>(fraction.size()) > minDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    while (static_cast<int>(whole.size()) < minWhole)
        whole.insert(whole.begin(), '0');
    if (thousands) {
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(whole.begin() + i, ',');
    }
    std::string out = d.negative ? "-" : "";
    out += prefix;
    out += whole;
    if (pointAt != std::string_view::npos && (!fraction.empty() || decimals == 0)) out += "." + fraction;
    out += suffix;
    return out;
}

}  // namespace velt
