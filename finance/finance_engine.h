#pragma once
// The finance calculator's money: level annuity payments and their schedule, the months to repay a
// debt, the rate behind a payment, savings' growth and an asset's depreciation, the cents rule and
// the amortization table row. No window here: the questions of the Finance window call these.
//
// Notation: P the debt, i the monthly rate (the annual fraction divided by 12), n the number of
// monthly payments, A the monthly payment as a positive amount, t the payment timing (0 at the end of
// each month, 1 at its beginning). The debt's future value is always 0.

#include <optional>
#include <string>
#include <string_view>

namespace velt::finance {

// The failure numbers the interest-rate question shows after "Calculation cancelled".
namespace failure {
inline constexpr int NoResult = 5;     // a computation without a result (the rate search found none)
inline constexpr int Overflow = 6;     // a whole number out of range
inline constexpr int NotANumber = 13;  // an answer that is not a number in full
}  // namespace failure

// An answer read in full as a number: blanks around it aside, an optional sign, digits with at most
// one point and nothing else ("10,000", "$500", "1e3" and "" are not numbers).
std::optional<double> readNumber(std::string_view text);

// A rate answer as an annual fraction: above 1 it is a percentage (7.5 and 0.075 both mean 7.5 %).
double annualFraction(double answer);

// The level monthly payment; P / n when i is 0.
double payment(double P, double i, double n, int t);
// The balance left after payment k (B0 = P) of the unrounded schedule.
double balance(double P, double i, double A, int t, int k);
// The interest and principal parts of payment k (1, 2, ...).
double interestPart(double P, double i, double A, int t, int k);
double principalPart(double P, double i, double A, int t, int k);
// The sum of the interest parts of payments 1 to the whole part of n.
double totalInterest(double P, double i, double n, int t);

// The number of payments A takes to repay P; nullopt when A never repays it.
std::optional<double> periods(double P, double i, double A, int t);
// A count of months rounded up to a whole number; a count within 1e-9 of a whole number is that
// number (2.000000000000004 months are 2).
double wholeMonthsUp(double n);

// The monthly rate at which n payments of A repay P; nullopt when there is none. Searches the
// bracket [0, hi] with Newton steps that stay inside it, else bisection.
std::optional<double> rate(double P, double A, double n, int t);
// The annual percentage of the rate question's message: i · 12 · 100 with two decimals; nullopt
// when that value rounded to a whole number lies outside -32768 to 32767.
std::optional<std::string> annualPercentText(double i);

// Savings of D a month for n months on a balance S.
double futureValue(double D, double i, double n, int t, double S);

// The life in whole years of an asset that lasts `months`: a part of a year counts as a year.
double lifeYears(double months);
// The three depreciation amounts of year p of a life of L years.
double doubleDecliningBalance(double cost, double salvage, double life, int year);
double straightLine(double cost, double salvage, double life);
double sumOfYears(double cost, double salvage, double life, int year);
// A number turned into a 16-bit whole number, halves to the even one; nullopt outside -32768 to
// 32767.
std::optional<int> wholeNumber16(double value);

// Cents downwards after adding half a cent: floor((x + 0.005) · 100) / 100.
double cents(double x);
// One row of the amortization table: payment number k of year `year`, the payment, and the rounded
// principal and interest cells, each "###,###,##0.00" and five blanks apart.
std::string tableRow(int k, int year, double payment, double principal, double interest);
// The cells of row k of the table: the principal rounded to cents, the interest A minus that.
struct TableCells {
    double principal;
    double interest;
};
TableCells tableCells(double P, double i, double A, int t, int k);

}  // namespace velt::finance
