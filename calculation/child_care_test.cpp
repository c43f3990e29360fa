/*
 * Checks the two rate functions at the edges of their bands, then the combined credits for several
 * families. The edges matter because the two sides differ: a federal band includes its upper
 * limit, while an Iowa band includes its lower one. Values a cent to either side show a comparison
 * that has been turned round.
 */
#include "calculation/child_care.h"

#include <gtest/gtest.h>

namespace velt::calculation {
namespace {

TEST(ChildCareRates, FederalBandsIncludeTheirUpperLimit) {
    const std::pair<double, double> cases[] = {
        {1, 0.35},     {15000, 0.35},    {15000.01, 0.34}, {17000, 0.34},    {17000.01, 0.33},
        {20000, 0.32}, {41000.01, 0.21}, {43000, 0.21},    {43000.01, 0.20}, {200000, 0.20},
    };
    for (const auto& [earned, rate] : cases)
        EXPECT_DOUBLE_EQ(federalCareRate(earned), rate) << earned;
}

TEST(ChildCareRates, IowaBandsIncludeTheirLowerLimit) {
    const std::pair<double, double> cases[] = {
        {0, 0.75},     {9999.99, 0.75},  {10000, 0.65}, {19999.99, 0.65}, {20000, 0.55}, {25000, 0.50},
        {35000, 0.40}, {39999.99, 0.40}, {40000, 0.30}, {44999.99, 0.30}, {45000, 0},    {90000, 0},
    };
    for (const auto& [income, rate] : cases)
        EXPECT_DOUBLE_EQ(iowaCareRate(income), rate) << income;
}

TEST(ChildCareCredits, ExpensesCountUpToTheLimitForTheChildren) {
    // Earnings of 20,000 are above 15,000, 17,000 and 19,000, hence 32 %; state income of exactly
    // 20,000 already falls to 0.55.
    CareCredits one = careCredits(4000, 1, 20000, 20000);
    EXPECT_DOUBLE_EQ(one.federal, 960);  // 32 % of 3,000
    EXPECT_DOUBLE_EQ(one.iowa, 960 * 0.55);

    CareCredits two = careCredits(8000, 2, 12000, 9000);
    EXPECT_DOUBLE_EQ(two.federal, 2100);  // 35 % of 6,000
    EXPECT_DOUBLE_EQ(two.iowa, 1575);

    // Expenses under the limit count in full, and 50,000 is past the last Iowa band.
    CareCredits below = careCredits(2000, 2, 50000, 50000);
    EXPECT_DOUBLE_EQ(below.federal, 400);
    EXPECT_DOUBLE_EQ(below.iowa, 0);

    CareCredits noEarnings = careCredits(5000, 1, 0, 30000);  // interest only: no credit
    EXPECT_EQ(noEarnings.federal, 0);
    EXPECT_EQ(noEarnings.iowa, 0);
}

}  // namespace
}  // namespace velt::calculation
