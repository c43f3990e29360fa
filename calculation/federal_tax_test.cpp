/*
 * Checks the status lookup and the 2007 tax functions against amounts worked out beforehand. Most
 * tests run a table of cases through one function, with rows placed exactly on a limit and one
 * cent beyond it, where a wrong comparison or a rounding slip would show. Each table check prints
 * the income, so a failing row can be found.
 */
#include "calculation/federal_tax.h"

#include <gtest/gtest.h>

namespace velt::calculation {
namespace {

constexpr FilingStatus kSingle = FilingStatus::Single;
constexpr FilingStatus kHead = FilingStatus::HeadOfHouse;
constexpr FilingStatus kSeparated = FilingStatus::MarriedSeparated;

TEST(FilingStatus, TakesTheFirstTwoLettersAndFallsBackToSingle) {
    EXPECT_EQ(filingStatus("Single"), kSingle);
    EXPECT_EQ(filingStatus("Head of House"), kHead);
    EXPECT_EQ(filingStatus("Married-Separated"), kSeparated);
    EXPECT_EQ(filingStatus("Joint"), kSingle);
    EXPECT_EQ(filingStatus(""), kSingle);
}

struct ScheduleCase {
    FilingStatus status;
    double taxable;
    double tax;
};

// On a limit both neighbouring brackets give the same tax, as 7,825 at 10 % is the 782.50 the next
// one starts from. The rows a cent higher show that the next rate has begun.
TEST(FederalSchedule, BracketsIncludeTheirUpperLimit) {
    const ScheduleCase cases[] = {
        {kSingle, 0, 0},
        {kSingle, 7825, 782.50},
        {kSingle, 7825.01, 782.50 + 0.15 * 0.01},
        {kSingle, 31850, 4386.25},
        {kSingle, 77100, 15698.75},
        {kSingle, 160850, 39148.75},
        {kSingle, 349700, 101469.25},
        {kSingle, 400000, 101469.25 + 0.35 * 50300},
        {kHead, 11200, 1120},
        {kHead, 42650, 5837.50},
        {kHead, 81950, 15662.50},
        {kHead, 110100, 22700},
        {kHead, 178350, 41810},
        {kHead, 349700.01, 98355.50 + 0.35 * 0.01},
        {kSeparated, 64250, 12486.25},
        {kSeparated, 97925, 21915.25},
        {kSeparated, 174850, 47300.50},
        {kSeparated, 200000, 47300.50 + 0.35 * 25150},
    };
    // A cent taxed at 10 % and not 15 % differs by 0.0005, so the tolerance has to be finer than
    // that.
    for (const ScheduleCase& c : cases)
        EXPECT_NEAR(federalScheduleTax(c.status, c.taxable), c.tax, 1e-6) << c.taxable;
}

TEST(FederalDeductions, StandardAndAgeOrBlindness) {
    EXPECT_EQ(federalStandardDeduction(kSingle), 5350);
    EXPECT_EQ(federalStandardDeduction(kHead), 7850);
    EXPECT_EQ(federalStandardDeduction(kSeparated), 5350);

    // Age and blindness count separately, so both together give twice the amount: 2 x 1,300 =
    // 2,600, or 2 x 1,050 = 2,100 for Married-Separated.
    EXPECT_EQ(ageBlindDeduction(kSingle, false, false), 0);
    EXPECT_EQ(ageBlindDeduction(kSingle, true, false), 1300);
    EXPECT_EQ(ageBlindDeduction(kHead, false, true), 1300);
    EXPECT_EQ(ageBlindDeduction(kSingle, true, true), 2600);
    EXPECT_EQ(ageBlindDeduction(kSeparated, true, false), 1050);
    EXPECT_EQ(ageBlindDeduction(kSeparated, true, true), 2100);
}

struct PhaseOutCase {
    FilingStatus status;
    double agi;
    double exemptions;
    double amount;
};

// One step takes 3,400 x 0.02 / 1.5 = 45.33 off an exemption, leaving 3,354.67. The 49th step, at
// 122,500 above the threshold, leaves 1,178.67; one cent more drops it to the fixed 1,133.
TEST(ExemptionPhaseOut, TwoThirdsOfTwoPercentForEachStepOrPartAboveTheThreshold) {
    const PhaseOutCase cases[] = {
        {kSingle, 100000, 1, 3400},
        {kSingle, 156400, 1, 3400},        // at the threshold: no reduction
        {kSingle, 156400.01, 1, 3354.67},  // any excess is one step
        {kSingle, 158900, 1, 3354.67},     // exactly one step
        {kSingle, 158900.01, 1, 3309.33},  // two steps
        {kSeparated, 118550, 1, 3354.67},  // steps of 1,250
        {kSeparated, 118550.01, 1, 3309.33},
        {kHead, 195500, 3, 10200},
        {kHead, 200000, 3, 10200 - 10200 * 0.02 * 2 / 1.5},
        {kSingle, 156400 + 122500, 1, 3400 - 3400 * 0.02 * 49 / 1.5},  // last full step
        {kSingle, 156400 + 122500.01, 1, 1133},
        {kSingle, 300000, 1, 1133},
        {kSingle, 300000, 3, 3399},
        {kSeparated, 117300 + 61250.01, 2, 2266},
    };
    // Several expected amounts are rounded to the cent, hence half a cent of tolerance.
    for (const PhaseOutCase& c : cases)
        EXPECT_NEAR(exemptionAmount(c.status, c.agi, c.exemptions), c.amount, 0.005) << c.agi;
}

struct CreditCase {
    FilingStatus status;
    double agi;
    double children;
    double taxLimit;
    double credit;
    bool phasedOut;
};

// An income of 100,000 is 25 thousands above 75,000, so 2,000 - 25 x 50 = 750. A limit of 99999
// keeps the tax limit out of a row. `phasedOut` reports the income being above the threshold, even
// when no credit is left.
TEST(ChildTaxCredit, FiftyForEachThousandOrPartAboveTheThreshold) {
    const CreditCase cases[] = {
        {kSingle, 75000, 2, 99999, 2000, false},
        {kSingle, 75000.01, 2, 99999, 1950, true},
        {kSingle, 76000, 2, 99999, 1950, true},  // an exact thousand stays as it is
        {kSingle, 76000.01, 2, 99999, 1900, true},
        {kHead, 100000, 2, 99999, 750, true},  // head of household shares the single threshold
        {kSeparated, 55000, 1, 99999, 1000, false},
        {kSeparated, 56000, 1, 99999, 950, true},
        {kSingle, 80000, 2, 1200, 1200, true},  // limited by the tax left
        {kSingle, 150000, 2, 99999, 0, true},   // never below 0
        {kSingle, 80000, 2, -50, 0, true},
        {kSingle, 50000, 0, 99999, 0, false},
    };
    for (const CreditCase& c : cases) {
        const ChildTaxCredit result = childTaxCredit(c.status, c.agi, c.children, c.taxLimit);
        EXPECT_NEAR(result.credit, c.credit, 1e-9) << c.agi;
        EXPECT_EQ(result.phasedOut, c.phasedOut) << c.agi;
    }
}

}  // namespace
}  // namespace velt::calculation
