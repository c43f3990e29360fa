#include "shared/value.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(Value, EmptyCountsAsZeroAndAsEmptyText) {
    const Value empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.num(), 0.0);
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(empty, Value(0));
    EXPECT_EQ(empty, Value(""));
    EXPECT_NE(empty, Value(1));
    EXPECT_NE(empty, Value("NC"));
    EXPECT_LT(empty, Value(0.5));
    EXPECT_GT(empty, Value(-1));
}

TEST(Value, ComparisonsByKind) {
    const struct {
        Value a, b;
        int expected;  // -1 less, 0 equal, 1 greater
    } cases[] = {
        {Value(2), Value(10), -1},                                           // numbers compare as numbers
        {Value("2"), Value("10"), 1},                                        // texts compare as texts
        {Value("NC"), Value("NC"), 0},      {Value("NC"), Value("nc"), -1},  // exact and case-sensitive
        {Value(29), Value("29"), 0},         // a number against a text: its plain text
        {Value(0.29 * 100), Value(29), -1},  // numbers compare exactly, as doubles
        {Value(1.5), Value(""), 1},         {Value(), Value(), 0},
    };
    for (const auto& c : cases) {
        const auto order = c.a <=> c.b;
        const int got = order < 0 ? -1 : order > 0 ? 1 : 0;
        EXPECT_EQ(got, c.expected) << c.a.str() << " vs " << c.b.str();
    }
}

TEST(Value, ArithmeticValueAndText) {
    EXPECT_EQ(Value(12.5).num(), 12.5);
    EXPECT_EQ(Value(" 12.5x").num(), 12.5);
    EXPECT_EQ(Value("abc").num(), 0.0);
    EXPECT_EQ(Value(50000 * 0.2 / 3).str(), "3333.33333333333");
    Value v(3);
    v.clear();
    EXPECT_TRUE(v.isEmpty());
}

}  // namespace
}  // namespace velt
