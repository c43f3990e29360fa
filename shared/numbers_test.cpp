/*
 * Pins how numbers are read from text and written back, mostly through tables of inputs and
 * expected results. Each loop adds the failing input to the message, so a broken row can be found
 * without a debugger. Reading is also checked against the C library's strtod over many generated
 * texts. The tests share no state and can run in any order.
 */
#include "shared/numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace velt {
namespace {

TEST(Val, TakesTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},          {"abc", 0},     {".", 0},      {"-", 0},
        {" 12.5x", 12.5}, {"-3", -3},     {"1e3", 1},    {"1234.50", 1234.5},
        {"  +7", 7},      {"1.2.3", 1.2}, {"-.5", -0.5}, {"$50.00", 0},
        {"\t42", 42},     {"0012", 12},   {"12 34", 12}, {"9999999.99", 9999999.99},
    };
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place; exact equality is demanded by
    // ReadsDigitsAsTheNearestDouble further down.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(val(c.text), c.expected) << '"' << c.text << '"';
}

// Several rows depend on the step to 15 significant digits before rounding. The double nearest
// 2.675 lies slightly below it, so rounding the stored value directly would give 2.67; taken to 15
// digits it is 2.675 again, and the half goes away from zero to 2.68. The row for 1.005 works the
// same way.
TEST(FormatNumber, ByPattern) {
    const struct {
        double n;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234.5, "$##,##0.00", "$1,234.50"},
        {-1234.5, "$##,##0.00", "-$1,234.50"},
        {0, "$##,##0.00", "$0.00"},
        {1234567.891, "$##,##0.00", "$1,234,567.89"},
        {999.995, "$##,##0.00", "$1,000.00"},
        {2.675, "###0.00", "2.68"},
        {0.125, "###0.00", "0.13"},
        {1234.5, "###0.00", "1234.50"},
        {14814, "###0.00", "14814.00"},
        {-0.001, "###0.00", "0.00"},
        {1234.5, "#,#0.00", "1,234.50"},
        {1234.5, "##0.00", "1234.50"},
        {0.5, "0.00", "0.50"},
        {9999999.99, "###,###,##0.00", "9,999,999.99"},
        {0.15, "#0%", "15%"},
        {0.255, "#0%", "26%"},
        {0, "#0%", "0%"},
        {1.005, "###0.00", "1.01"},
        {0.29 * 100, "###0.00", "29.00"},
        {-9.995, "#,#0.00", "-10.00"},  // the rounding carries a digit
        {5, "000.0#", "005.0"},         // zeros the pattern asks for
        {0.00049, "#0%", "0%"},
        {1e20, "$##,##0.00", "$100,000,000,000,000,000,000.00"},  // beyond 15 digits: zeros
        {123456789012344.5, "#0.00", "123456789012344.00"},       // the fifteen digits first
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.n, c.pattern), c.expected) << c.n << " with " << c.pattern;
    // The largest number there is: its 309 digits in groups of three.
    const std::string largest = formatNumber(1.7976931348623157e308, "#,##0.00");
    // 309 digits make 103 groups of three with 102 commas between them, and ".00" adds three
    // characters.
    EXPECT_EQ(largest.size(), 309u + 102u + 3u);
    // The first fifteen digits, rounded, are 179769313486232; zeros follow from there on. Six
    // groups with their commas are 24 characters.
    EXPECT_EQ(largest.substr(0, 24), "179,769,313,486,232,000,");
    EXPECT_EQ(largest.substr(largest.size() - 7), ",000.00");
}

// Both text forms are checked for the same value. 0.29 * 100 is stored as about
// 28.999999999999996, which fifteen digits turn into 29. The exponent form begins where the
// rounded value needs more than fifteen digits before the point, as when 999999999999999.5 rounds
// up to 1E+15.
TEST(NumberText, HasAtMostFifteenSignificantDigits) {
    const struct {
        double n;
        const char* text;
        const char* style;
    } cases[] = {
        {0.29 * 100, "29", " 29 "},
        {50000 * 0.2 / 3, "3333.33333333333", " 3333.33333333333 "},
        {0, "0", " 0 "},
        {1, "1", " 1 "},
        {-2.5, "-2.5", "-2.5 "},
        {0.25, "0.25", " .25 "},
        {-0.25, "-0.25", "-.25 "},
        {1234.5, "1234.5", " 1234.5 "},
        {0.1 + 0.2, "0.3", " .3 "},
        {123456789012.25, "123456789012.25", " 123456789012.25 "},
        {1e20, "1E+20", " 1E+20 "},
        {-1.25e-20, "-1.25E-20", "-1.25E-20 "},
        {0.000123, "0.000123", " .000123 "},
        // An exact half beyond the fifteenth digit goes to the even neighbour.
        {123456789012345.5, "123456789012346", " 123456789012346 "},
        {123456789012344.5, "123456789012344", " 123456789012344 "},
        {999999999999999.5, "1E+15", " 1E+15 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.n), c.text) << c.n;
        EXPECT_EQ(numberStyle(c.n), c.style) << c.n;
    }
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// val() reads what it reads exactly as the C library would read the same digits.
TEST(Val, ReadsDigitsAsTheNearestDouble) {
    // A fixed seed repeats the same texts on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937_64 random(1999);
    // With ten digits at most, both the digits taken as an integer and the power of ten to divide
    // by are exact doubles.
    std::uniform_int_distribution<long long> amount(0, 9999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::to_string(amount(random));
        for (size_t at : {text.size(), text.size() - 1, text.size() - 2, size_t{0}}) {
            // For 12345 the texts are "12345.", "1234.5", "123.45" and ".12345".
            const std::string withPoint = text.substr(0, at) + "." + text.substr(at);
            // ASSERT stops at the first mismatch instead of reporting thousands of them.
            ASSERT_EQ(val(withPoint), std::strtod(withPoint.c_str(), nullptr)) << withPoint;
            // The sign may only negate the result, and the trailing "x" must end the number
            // without changing it.
            ASSERT_EQ(val("-" + withPoint + "x"), -std::strtod(withPoint.c_str(), nullptr)) << withPoint;
        }
    }
    // Beyond 15 digits.
    EXPECT_EQ(val("1234567890123456789"), 1234567890123456789.0);
    EXPECT_EQ(val("0.1234567890123456"), 0.1234567890123456);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The rows "12abc" and "1.2.3" mark the difference from val, which would read 12 and 1.2 from
// them.
TEST(NumberIn, TakesOnlyATextThatIsANumberInFull) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"12", 12},
        {"  -2.5 ", -2.5},
        {"+.5", 0.5},
        {"7.", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e3", std::nullopt},
        {"1,000", std::nullopt},
        {"12abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"$500", std::nullopt},
    };
    // An empty optional equals only std::nullopt, so returning 0 for a text that is no number
    // would fail here.
    for (const auto& [text, number] : cases)
        EXPECT_EQ(numberIn(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace velt
