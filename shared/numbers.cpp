#include "shared/numbers.h"

#include "shared/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velt {
namespace {

// A finite number as decimal digits: value = 0.<digits> x 10^point, no trailing zeros.
struct Decimal {
    bool negative = false;
    int count = 0;  // significant digits; 0 for zero
    int point = 0;  // digits before the decimal point (may be negative or beyond the digits)
    char digits[20];

    // The digit at that place of the digit string; places outside it are zeros.
    char at(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

// The digits of a number from 1 up to 10^15 taken to 15 significant digits, worked out exactly in
// whole numbers: the number is m / 2^s, times 10^k it is cut to a whole number with the half taken
// to the even neighbour, as the standard conversion does. False for any other number.
bool fifteenDigitsExactly(double a, Decimal& d) {
    if (!(a >= 1.0 && a < 1e15)) return false;
    static constexpr std::uint64_t kTens[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000};
    int e = 0;  // 10^e <= a < 10^(e + 1); the powers up to 10^15 are exact doubles
    while (e < 14 && a >= static_cast<double>(kTens[e + 1]))
        ++e;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int s = 1075 - static_cast<int>(bits >> 52);  // from 3 (below 2^50) to 52 (at 1)
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(m) * kTens[14 - e];
    std::uint64_t whole = static_cast<std::uint64_t>(product >> s);
    const Wide rest = product & ((Wide{1} << s) - 1);
    const Wide half = Wide{1} << (s - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    if (whole == kTens[15]) {
        d.digits[0] = '1';
        d.count = 1;
        d.point = e + 2;
        return true;
    }
    // Two digits at a time from the right, the first on its own.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int i = 13; i >= 1; i -= 2) {
        const std::uint64_t pair = whole % 100;
        whole /= 100;
        d.digits[i] = kPairs[2 * pair];
        d.digits[i + 1] = kPairs[2 * pair + 1];
    }
    d.digits[0] = static_cast<char>('0' + whole);
    d.count = 15;
    d.point = e + 1;
    while (d.digits[d.count - 1] == '0')
        --d.count;
    return true;
}

// The number taken to 15 significant digits.
Decimal toDecimal(double n) {
    Decimal d;
    if (!std::isfinite(n) || n == 0.0) return d;
    d.negative = n < 0;
    if (fifteenDigitsExactly(std::fabs(n), d)) return d;
    char buffer[32];
    // "d.dddddddddddddde+XX"
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(n), std::chars_format::scientific, 14);
    const char* p = buffer;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    const bool below = p + 1 < r.ptr && p[1] == '-';
    int exponent = 0;
    for (p += 2; p < r.ptr; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.point = (below ? -exponent : exponent) + 1;
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) d.negative = false;
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero.
void roundTo(Decimal& d, int decimals) {
    const int keep = d.point + decimals;
    if (keep >= d.count) return;
    if (keep < 0) {
        d.count = 0;
        d.negative = false;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
            d.digits[0] = '1';
            ++d.count;
            ++d.point;
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) d.negative = false;
}

// Longest plain text: a sign, 15 whole digits or a point with 14 zeros and 15 digits.
constexpr size_t kPlainRoom = 48;

// The general form into `out` (kPlainRoom characters); its length.
size_t plain(double n, bool leadingZero, char* out) {
    const Decimal d = toDecimal(n);
    char* q = out;
    if (d.count == 0) {
        *q++ = '0';
        return 1;
    }
    if (d.negative) *q++ = '-';
    if (d.point > 15 || d.point < -14) {
        // Beyond the plain range: mantissa and exponent, as in 1.5E+20.
        *q++ = d.digits[0];
        if (d.count > 1) {
            *q++ = '.';
            for (int i = 1; i < d.count; ++i)
                *q++ = d.digits[i];
        }
        const int e = d.point - 1;
        q += std::snprintf(q, 8, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return static_cast<size_t>(q - out);
    }
    for (int i = 0; i < d.point; ++i)
        *q++ = d.at(i);
    if (d.point <= 0 && leadingZero) *q++ = '0';
    const int fractionDigits = std::max(0, d.count - d.point);
    if (fractionDigits > 0) {
        *q++ = '.';
        for (int i = 0; i < fractionDigits; ++i)
            *q++ = d.at(d.point + i);
    }
    return static_cast<size_t>(q - out);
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
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* const first = p;
    // The first 15 digits as a whole number, and how many of them stand after the point.
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    for (unsigned digit; p < end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9;
         ++p, ++digits)
        if (digits < 15) mantissa = mantissa * 10 + digit;
    if (p < end && *p == '.') {
        ++p;
        for (unsigned digit; p < end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9;
             ++p, ++digits) {
            if (digits < 15) {
                mantissa = mantissa * 10 + digit;
                ++decimals;
            }
        }
    }
    if (digits == 0) return 0.0;
    double n = 0.0;
    if (digits <= 15) {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        // Both operands are exact, so the one rounding of the division gives the nearest double;
        // a whole number needs none.
        n = decimals == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / kPowers[decimals];
    } else {
        std::from_chars(first, p, n);
    }
    return negative ? -n : n;
}

std::string numberText(double n) {
    char text[kPlainRoom];
    return std::string(text, plain(n, true, text));
}

std::string numberStyle(double n) {
    // A blank in front unless a minus stands there, the number, a blank behind.
    char text[kPlainRoom + 2];
    text[0] = ' ';
    size_t length = plain(n, false, text + 1);
    if (length == 0 || (length == 1 && text[1] == '-')) text[1 + length++] = '0';
    text[1 + length] = ' ';
    const size_t from = text[1] == '-' ? 1 : 0;
    return std::string(text + from, length + 2 - from);
}

std::string formatNumber(double n, std::string_view pattern) {
    // The pattern: literal text, the digit places ("#", "0", "," and "."), literal text.
    size_t begin = 0;
    while (begin < pattern.size() && pattern[begin] != '#' && pattern[begin] != '0')
        ++begin;
    if (begin == pattern.size()) return std::string(pattern);
    int minWhole = 0;  // zeros before the point
    bool thousands = false;
    bool point = false;
    int decimals = 0, minDecimals = 0;
    size_t end = begin;
    for (; end < pattern.size(); ++end) {
        const char c = pattern[end];
        if (c == '.' && !point) {
            point = true;
        } else if (c == '#' || c == '0' || c == ',' || c == '.') {
            if (!point) {
                minWhole += c == '0';
                thousands |= c == ',';
            } else if (c == '0' || c == '#') {
                ++decimals;
                if (c == '0') minDecimals = decimals;
            }
        } else {
            break;
        }
    }
    const std::string_view prefix = pattern.substr(0, begin);
    const std::string_view suffix = pattern.substr(end);
    const bool percent = std::find(prefix.begin(), prefix.end(), '%') != prefix.end() ||
                         std::find(suffix.begin(), suffix.end(), '%') != suffix.end();
    Decimal d = toDecimal(n);
    if (percent && d.count > 0) d.point += 2;  // times 100, exactly in decimal
    roundTo(d, decimals);

    // The whole digits (no leading zeros, none for zero) padded with zeros to the pattern's
    // least, and the fraction digits without the trailing zeros the pattern does not ask for.
    const int wholeDigits = std::max(d.point, 0);
    const int padding = std::max(minWhole - wholeDigits, 0);
    const int wholeLength = wholeDigits + padding;
    const int commas = thousands && wholeLength > 3 ? (wholeLength - 1) / 3 : 0;
    int fractionDigits = decimals;
    while (fractionDigits > minDecimals && d.at(d.point + fractionDigits - 1) == '0')
        --fractionDigits;
    const bool shownPoint = point && (fractionDigits > 0 || decimals == 0);

    std::string out(static_cast<size_t>(d.negative) + prefix.size() +
                        static_cast<size_t>(wholeLength + commas) +
                        (shownPoint ? 1 + static_cast<size_t>(fractionDigits) : 0) + suffix.size(),
                    '0');
    char* q = out.data();
    if (d.negative) *q++ = '-';
    q = std::copy(prefix.begin(), prefix.end(), q);
    for (int i = 0; i < wholeLength; ++i) {
        if (commas > 0 && i > 0 && (wholeLength - i) % 3 == 0) *q++ = ',';
        *q++ = i < padding ? '0' : d.at(i - padding);
    }
    if (shownPoint) {
        *q++ = '.';
        for (int i = 0; i < fractionDigits; ++i)
            *q++ = d.at(d.point + i);
    }
    std::copy(suffix.begin(), suffix.end(), q);
    return out;
}

}  // namespace velt
