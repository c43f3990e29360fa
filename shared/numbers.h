#pragma once
// Numbers as the system reads and writes them in text.

#include <optional>
#include <string>
#include <string_view>

namespace velt {

// The leading number of a text: blanks skipped, an optional sign, digits with at most one point.
// No exponent. A text that does not begin with a number gives 0.
double val(std::string_view text);

// The number a text holds in full: blanks around an optional sign and digits with at most one
// point, at least one digit; nothing for any other text ("", "1e3", "1,000", "12abc").
std::optional<double> numberIn(std::string_view text);

// Plain number text (the general form): at most 15 significant digits, no trailing zeros,
// "0.5" for a half, "-3" for minus three.
std::string numberText(double n);

// The number style of the system's text files: a blank in front (a minus instead for a negative
// value), the plain decimal form without a zero before a leading point, one blank behind
// (" 1 ", "-2.5 ", " .25 ").
std::string numberStyle(double n);

// Formats a number by a pattern of "#" and "0" digit places with an optional thousands comma,
// an optional point with decimal places, an optional trailing "%" (value shown times 100) and
// literal text around them: "$##,##0.00", "###0.00", "#,#0.00", "#0%". The value is taken to 15
// significant digits, then rounded to the last shown digit with halves away from zero.
// A minus sign goes in front of everything ("-$1,234.50"); a value that rounds to zero has none.
std::string formatNumber(double n, std::string_view pattern);

}  // namespace velt
