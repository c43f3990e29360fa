/*
 * Checks the money functions against worked figures and against each other. Amounts are mostly
 * compared as formatted text, which fixes them to the cent a user would see, while identities such
 * as a balance of zero after the last payment use a small tolerance. One loan, 10000 at one
 * percent a month for 12 months, runs through the payment, schedule, table, term and rate tests,
 * so a change in one formula tends to show in several of them. Inputs without an answer are
 * expected to give nullopt.
 */
#include "finance/finance_engine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shared/numbers.h"

namespace velt::finance {
namespace {

// An empty pair of braces as the value stands for nullopt. The rejected texts include ones that
// begin with a valid number, such as "12%" and "1.2.3", so reading just the front part would fail
// here.
TEST(ReadNumber, TakesOnlyATextThatIsANumberInFull) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"10000", 10000}, {" 12.5 ", 12.5}, {"-3", -3},  {"+4", 4},      {".5", 0.5},
        {"5.", 5},        {"0", 0},         {"", {}},    {"   ", {}},    {"10,000", {}},
        {"$500", {}},     {"1e3", {}},      {"12%", {}}, {"1.2.3", {}},  {".", {}},
        {"-", {}},        {"12 5", {}},     {"abc", {}}, {"7.25", 7.25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(AnnualFraction, AboveOneIsAPercentage) {
    EXPECT_DOUBLE_EQ(annualFraction(7.5), 0.075);
    EXPECT_DOUBLE_EQ(annualFraction(0.075), 0.075);
    // Exactly 1 is still a fraction, that is 100 %; the percentage reading starts above it.
    EXPECT_DOUBLE_EQ(annualFraction(1), 1);
    EXPECT_DOUBLE_EQ(annualFraction(0), 0);
}

TEST(Payment, LevelPaymentForEitherTiming) {
    const struct {
        double P, annual, n;
        int t;
        double A;
    } cases[] = {
        {10000, 0.12, 12, 0, 888.49}, {10000, 0.12, 12, 1, 879.69},  {200000, 0.065, 360, 0, 1264.14},
        {10000, 0, 12, 0, 833.33},    {10000, 0.12, 721, 0, 100.08}, {1000, 2.0, 24, 0, 170.89},
    };
    // Both sides go through the same format, so the computed payment has to agree with the
    // expected one to the cent and not in its further digits.
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(payment(c.P, c.annual / 12, c.n, c.t), "0.00"), formatNumber(c.A, "0.00"))
            << c.P << " " << c.annual << " " << c.n << " " << c.t;
}

TEST(Schedule, InterestAndPrincipalParts) {
    const double i = 0.01;
    const double end = payment(10000, i, 12, 0);
    EXPECT_NEAR(interestPart(10000, i, end, 0, 1), 100.00, 1e-9);
    // After the first payment 10000 - 788.49 = 9211.51 is owed, which bears 92.12 of interest; the
    // rest of 888.49 is principal.
    EXPECT_NEAR(principalPart(10000, i, end, 0, 2), 796.37277, 1e-5);
    EXPECT_NEAR(balance(10000, i, end, 0, 12), 0, 1e-8);
    const double begin = payment(10000, i, 12, 1);
    EXPECT_EQ(interestPart(10000, i, begin, 1, 1), 0);
    EXPECT_NEAR(balance(10000, i, begin, 1, 1), 10000 - begin, 1e-9);
    // The first payment came off before any interest accrued, so the second month's interest is
    // one percent of 10000 - 879.69 = 9120.31.
    EXPECT_NEAR(interestPart(10000, i, begin, 1, 2), 91.2031, 1e-4);
    EXPECT_NEAR(balance(10000, i, begin, 1, 12), 0, 1e-8);
    // Interest free: the payment is all principal.
    EXPECT_EQ(interestPart(10000, 0, 10000.0 / 12, 0, 5), 0);
    // Half of the twelve payments leave half of the debt when there is no interest.
    EXPECT_NEAR(balance(10000, 0, 10000.0 / 12, 0, 6), 5000, 1e-9);
}

TEST(Schedule, TotalInterestIsEveryInterestPart) {
    // Twelve payments of 888.4879 come to 10661.85, which is 661.85 more than the debt.
    EXPECT_EQ(formatNumber(totalInterest(10000, 0.01, 12, 0), "#,##0.00"), "661.85");
    EXPECT_EQ(formatNumber(totalInterest(10000, 0.01, 12, 1), "#,##0.00"), "556.29");
    EXPECT_EQ(formatNumber(totalInterest(200000, 0.065 / 12, 360, 0), "#,##0.00"), "255,088.98");
    EXPECT_EQ(totalInterest(10000, 0, 12, 0), 0);
    // A part of a month pays no interest of its own: the sum stops at the whole payments.
    const double i = 0.01, A = payment(10000, i, 12.5, 0);
    double sum = 0;
    for (int k = 1; k <= 12; ++k)
        sum += interestPart(10000, i, A, 0, k);
    EXPECT_NEAR(totalInterest(10000, i, 12.5, 0), sum, 1e-9);
}

TEST(Table, RowsAsTheUserReadsThem) {
    const double A = payment(10000, 0.01, 12, 0);
    // The year comes from integer division: payment 12 gives 11 / 12 + 1 = 1, payment 13 gives 2
    // and payment 720 gives 60. The inner A is the lambda's own parameter and hides the outer one,
    // so each loan passes its own payment.
    auto row = [](double P, double i, double A, int t, int k) {
        const TableCells cells = tableCells(P, i, A, t, k);
        return tableRow(k, (k - 1) / 12 + 1, A, cells.principal, cells.interest);
    };
    EXPECT_EQ(row(10000, 0.01, A, 0, 1), "    1/1    888.49     788.49     100.00");
    EXPECT_EQ(row(10000, 0.01, A, 0, 2), "    2/1    888.49     796.37     92.12");
    // The number is padded in front and the year behind, but the amounts are not padded to a
    // width, so the last column shifts with the length of the principal.
    EXPECT_EQ(row(10000, 0.01, A, 0, 12), "   12/1    888.49     879.69     8.80");
    const double B = payment(10000, 0.01, 12, 1);
    EXPECT_EQ(row(10000, 0.01, B, 1, 1), "    1/1    879.69     879.69     0.00");
    EXPECT_EQ(row(10000, 0.01, B, 1, 2), "    2/1    879.69     788.49     91.20");
    const double M = payment(200000, 0.065 / 12, 360, 0);
    EXPECT_EQ(row(200000, 0.065 / 12, M, 0, 1), "    1/1    1,264.14     180.80     1,083.34");
    // A term of 721 months makes the payment barely larger than the interest: in row 13 just 0.09
    // of 100.08 goes to the debt.
    const double L = payment(10000, 0.01, 721, 0);
    EXPECT_EQ(row(10000, 0.01, L, 0, 13), "   13/2    100.08     0.09     99.99");
    EXPECT_EQ(row(10000, 0.01, L, 0, 720), "  720/60   100.08     98.10     1.98");
    // Five digits leave no blank in front of the number, and four digits of the year leave one
    // behind it.
    EXPECT_EQ(tableRow(12345, 1029, 1, 2, 3), "12345/1029 1.00     2.00     3.00");
}

// 0.005 plus half a cent is a full cent and gives 0.01, while 0.004999 stays just below and gives
// 0.
TEST(Cents, HalfACentUpThenDown) {
    const struct {
        double x, cents;
    } cases[] = {{788.4879, 788.49}, {99.9979, 100.00}, {0.004999, 0},
                 {0.005, 0.01},      {12.344, 12.34},   {0, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(cents(c.x), c.cents) << c.x;
}

TEST(Cents, EqualsDecimalRoundingOnCommonLoans) {
    // The rule floors after adding half a cent; on loans as people have them it agrees with decimal
    // rounding of the cell.
    int rows = 0;
    // The loans make 3 · 4 · 2 · (36 + 60 + 360) = 10944 rows; the check after the loops makes
    // sure that they really ran.
    for (double P : {5000.0, 18500.0, 250000.0})
        for (double annual : {0.035, 0.0725, 0.12, 0.199})
            for (int n : {36, 60, 360})
                for (int t : {0, 1}) {
                    const double i = annual / 12;
                    const double A = payment(P, i, n, t);
                    for (int k = 1; k <= n; ++k, ++rows) {
                        const double principal = principalPart(P, i, A, t, k);
                        ASSERT_EQ(formatNumber(cents(principal), "0.00"), formatNumber(principal, "0.00"))
                            << P << " " << annual << " " << n << " " << t << " " << k;
                    }
                }
    EXPECT_GT(rows, 10000);
}

TEST(Periods, MonthsToRepay) {
    EXPECT_NEAR(*periods(10000, 0.10 / 12, 500, 0), 21.97, 0.005);
    EXPECT_EQ(wholeMonthsUp(*periods(10000, 0.10 / 12, 500, 0)), 22);
    // One percent of 10000 is exactly 100, so this payment leaves the debt where it was. A cent
    // more, as in 100.01 below, repays it, but takes 926 months.
    EXPECT_EQ(periods(10000, 0.01, 100, 0), std::nullopt);  // the interest alone
    EXPECT_EQ(periods(10000, 0.01, 90, 0), std::nullopt);
    EXPECT_EQ(wholeMonthsUp(*periods(10000, 0.01, 100.01, 0)), 926);
    // 8,100 · 1.025 - 4,202.50 = 4,100, · 1.025 = 4,202.50: two months, not three.
    EXPECT_EQ(wholeMonthsUp(*periods(8100, 0.30 / 12, 4202.50, 0)), 2);
    // The exact payment is 888.4879, so 888.49 repays slightly sooner than 12 months and rounds up
    // to 12. At the beginning of the month the exact figure is 879.6910, and 879.69 falls short of
    // it.
    EXPECT_EQ(wholeMonthsUp(*periods(10000, 0.01, 888.49, 0)), 12);
    // At the beginning of the month 879.69 leaves a cent to pay.
    EXPECT_EQ(wholeMonthsUp(*periods(10000, 0.01, 879.69, 1)), 13);
}

TEST(WholeMonthsUp, AHairAboveAWholeNumberIsThatNumber) {
    EXPECT_EQ(wholeMonthsUp(2.000000000000004), 2);
    // Both neighbours of 2 lie within 1e-9 of it and count as 2; 2.00001 lies outside and is
    // rounded up.
    EXPECT_EQ(wholeMonthsUp(1.9999999999), 2);
    EXPECT_EQ(wholeMonthsUp(2.00001), 3);
    EXPECT_EQ(wholeMonthsUp(21.97), 22);
    EXPECT_EQ(wholeMonthsUp(5), 5);
}

// Covers a rate of exactly 0, where the payments just add up to the debt, a single payment, both
// timings and rates far above 100 %.
TEST(Rate, FindsTheRateBehindAPayment) {
    const struct {
        double P, A, n;
        int t;
        const char* percent;
    } cases[] = {
        {10000, 888.49, 12, 0, "12.00"}, {200000, 1264.14, 360, 0, "6.50"}, {1000, 170.89, 24, 0, "200.00"},
        {12000, 1000, 12, 0, "0.00"},    {10000, 879.69, 12, 1, "12.00"},   {10000, 100.01, 926, 0, "12.00"},
        {1000, 1000.01, 1, 0, "0.01"},   {100, 30, 12, 0, "342.28"},
    };
    for (const auto& c : cases) {
        const std::optional<double> i = rate(c.P, c.A, c.n, c.t);
        ASSERT_TRUE(i) << c.P << " " << c.A << " " << c.n;
        EXPECT_EQ(annualPercentText(*i), c.percent) << c.P << " " << c.A << " " << c.n;
        if (*i > 0) {
            // Puts the rate found back into payment(), which has to return the payment it came
            // from. This checks more digits than the two decimals of the text.
            EXPECT_NEAR(payment(c.P, *i, c.n, c.t), c.A, 1e-7 * c.A);
        }
    }
    // 888.49 is a little more than the exact payment at 12 %, so the rate behind it is a little
    // above 12.
    EXPECT_NEAR(*rate(10000, 888.49, 12, 0) * 1200, 12.0005, 0.00005);
}

TEST(Rate, FailsWhereNoRateRepaysTheDebt) {
    // Payments at the beginning, each at least the debt: any rate leaves the payments worth more.
    EXPECT_EQ(rate(1000, 1200, 3, 1), std::nullopt);
    // The first payment alone already equals the debt and is not discounted, so the later two are
    // left over at whatever rate.
    EXPECT_EQ(rate(1000, 1000, 3, 1), std::nullopt);
    // The payments do not even add up to the debt.
    EXPECT_EQ(rate(10000, 800, 12, 0), std::nullopt);
}

TEST(AnnualPercentText, TwoDecimalsWithinTheWholeNumberLimit) {
    EXPECT_EQ(annualPercentText(0.0725 / 12), "7.25");
    EXPECT_EQ(annualPercentText(32767.4 / 1200), "32767.40");
    // 32767.6 rounds to 32768, one past the limit, although the unrounded value would print
    // without trouble.
    EXPECT_EQ(annualPercentText(32767.6 / 1200), std::nullopt);
    EXPECT_EQ(annualPercentText(-32768.4 / 1200), "-32768.40");
}

TEST(FutureValue, SavingsGrowth) {
    const double i = 0.05 / 12;
    EXPECT_EQ(formatNumber(futureValue(100, i, 120, 0, 1000), "###,###,##0.00"), "17,175.24");
    // Paying at the beginning gives each deposit one more month of growth: 15,528.23 · 0.05 / 12 =
    // 64.70, the difference from the line above. The opening balance grows the same in both.
    EXPECT_EQ(formatNumber(futureValue(100, i, 120, 1, 1000), "###,###,##0.00"), "17,239.94");
    EXPECT_EQ(formatNumber(futureValue(100, i, 120, 0, 0), "###,###,##0.00"), "15,528.23");
    EXPECT_DOUBLE_EQ(futureValue(100, 0, 120, 0, 1000), 13000);
}

TEST(Depreciation, ThreeMethods) {
    // With a salvage of 9000 the doubled rate would take 4000 in the first year, but only 1000 may
    // be written off, which leaves 0 for the second. Over three years the last amount is cut in
    // the same way, from a book value of 1111.11 down to 1000.
    const struct {
        double cost, salvage, life;
        int year;
        double ddb, sln, syd;
    } cases[] = {
        {10000, 1000, 5, 1, 4000, 1800, 3000},    {10000, 1000, 5, 2, 2400, 1800, 2400},
        {10000, 1000, 5, 5, 296, 1800, 600},      {10000, 9000, 5, 1, 1000, 200, 333.33},
        {10000, 9000, 5, 2, 0, 200, 266.67},      {10000, 1000, 3, 1, 6666.67, 3000, 4500},
        {10000, 1000, 3, 2, 2222.22, 3000, 3000}, {10000, 1000, 3, 3, 111.11, 3000, 1500},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(doubleDecliningBalance(c.cost, c.salvage, c.life, c.year), c.ddb, 0.005) << c.year;
        EXPECT_NEAR(straightLine(c.cost, c.salvage, c.life), c.sln, 0.005);
        // The years' digits weigh the amounts: for five years they add up to 15, so year 1 takes 5
        // / 15 of 9000 = 3000 and year 5 takes 1 / 15 = 600.
        EXPECT_NEAR(sumOfYears(c.cost, c.salvage, c.life, c.year), c.syd, 0.005) << c.year;
    }
}

TEST(Depreciation, LifeInWholeYearsAndTheYearAsked) {
    EXPECT_EQ(lifeYears(60), 5);
    EXPECT_EQ(lifeYears(30), 3);
    EXPECT_EQ(lifeYears(12), 1);
    // Half a month into the second year already counts as the whole of it.
    EXPECT_EQ(lifeYears(12.5), 2);
    EXPECT_EQ(wholeNumber16(2.5), 2);
    EXPECT_EQ(wholeNumber16(3.5), 4);
    EXPECT_EQ(wholeNumber16(-0.5), 0);
    EXPECT_EQ(wholeNumber16(32767.4), 32767);
    // The even neighbour of 32767.5 is 32768, outside the range, while that of -32768.5 is -32768,
    // just inside. The same rule thus gives opposite results at the two ends.
    EXPECT_EQ(wholeNumber16(32767.5), std::nullopt);
    EXPECT_EQ(wholeNumber16(-32768.5), -32768);
    EXPECT_EQ(wholeNumber16(-32769), std::nullopt);
    EXPECT_EQ(wholeNumber16(NAN), std::nullopt);
}

}  // namespace
}  // namespace velt::finance
