/*
 * Checks the Iowa figures at the points where a rule changes: bracket edges, income limits, filing
 * statuses and the ways a district text can end. Most expected taxes are written as base plus rate
 * times the excess, so a failing row shows which bracket was meant. The tests share no state.
 */
#include "calculation/iowa_tax.h"

#include <gtest/gtest.h>

namespace velt::calculation {
namespace {

// An amount equal to a bracket's start is still taxed by the bracket below: 1343 gives 1343 *
// 0.0036 = 4.8348, not the next base of 4.83. The tolerance of 1e-6 is tight enough to tell the
// two apart.
TEST(IowaSchedule, BracketsIncludeTheirUpperLimit) {
    const std::pair<double, double> cases[] = {
        {0, 0},
        {1343, 4.8348},
        {2686, 4.83 + 9.6696},
        {5372, 14.50 + 0.0243 * 2686},
        {15800, 381.95 + 0.0612 * 3713},
        {34003.75, 1310.23 + 0.068 * 7143.75},
        {60435, 2223.47 + 0.0792 * 20145},
        {60435.01, 3818.95 + 0.0898 * 0.01},
        {100000, 3818.95 + 0.0898 * 39565},
    };
    for (const auto& [taxable, tax] : cases)
        EXPECT_NEAR(iowaScheduleTax(taxable), tax, 1e-6) << taxable;
}

TEST(IowaDeductionsAndCredits, ByFilingStatus) {
    EXPECT_EQ(iowaStandardDeduction(FilingStatus::Single), 1700);
    EXPECT_EQ(iowaStandardDeduction(FilingStatus::HeadOfHouse), 4200);
    EXPECT_EQ(iowaStandardDeduction(FilingStatus::MarriedSeparated), 1700);

    EXPECT_EQ(iowaPersonalCredits(FilingStatus::Single, false, false, 0), 40);
    // 40 personal, 40 for head of household, 20 for age and 2 * 40 for dependents make 180.
    EXPECT_EQ(iowaPersonalCredits(FilingStatus::HeadOfHouse, true, false, 2), 180);
    EXPECT_EQ(iowaPersonalCredits(FilingStatus::MarriedSeparated, true, true, 1), 120);
}

struct LowIncomeCase {
    FilingStatus status;
    bool over65;
    double income;
    bool exempt;
};

TEST(IowaLowIncomeExemption, LimitsIncludeTheirAmount) {
    const LowIncomeCase cases[] = {
        {FilingStatus::Single, false, 9000, true},
        {FilingStatus::Single, false, 9000.01, false},
        {FilingStatus::HeadOfHouse, false, 13500, true},
        {FilingStatus::MarriedSeparated, false, 13500.01, false},
        {FilingStatus::Single, true, 18000, true},  // 65 or older
        {FilingStatus::Single, true, 18000.01, false},
        {FilingStatus::HeadOfHouse, true, 24000, true},
        {FilingStatus::MarriedSeparated, true, 24000.01, false},
    };
    for (const LowIncomeCase& c : cases)
        EXPECT_EQ(iowaLowIncomeExempt(c.status, c.over65, c.income), c.exempt) << c.income;
}

TEST(SurtaxRate, TwoCharactersBeforeTheFinalPercentSign) {
    EXPECT_DOUBLE_EQ(*surtaxRate("Bremer County - Sample District J 10%"), 0.10);
    // The two characters taken here are " 5", so the blank before the digit must not spoil the
    // number.
    EXPECT_DOUBLE_EQ(*surtaxRate("Adair County - Sample District A  5%"), 0.05);
    EXPECT_DOUBLE_EQ(*surtaxRate("Typed name 3%"), 0.03);
    EXPECT_DOUBLE_EQ(*surtaxRate("3%"), 0.03);
    EXPECT_DOUBLE_EQ(*surtaxRate("%"), 0);  // an emptied district: no rate
    EXPECT_FALSE(surtaxRate("(none selected)"));
    EXPECT_FALSE(surtaxRate(" (none selected) "));
    EXPECT_FALSE(surtaxRate("Typed name 3"));
    EXPECT_FALSE(surtaxRate(""));
}

}  // namespace
}  // namespace velt::calculation
