/*
 * Computes loans, savings and depreciation with functions that keep no state, so a caller passes
 * the same P, i, A and t to each step of a schedule. The payment comes first; the balance before a
 * payment gives its interest, and the rest of the payment is principal, which the table rounds and
 * lays out. The searches for a term or a rate run the same relation backwards and return nullopt
 * where no answer exists. A rate of 0 has its own branch wherever a formula would divide by it.
 */
#include "finance/finance_engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "shared/numbers.h"

namespace velt::finance {
namespace {

constexpr const char* kCellFormat = "###,###,##0.00";

// (1 + i)^k - 1, accurate for small rates.
double growth(double i, double k) {
    // Computing the power and then subtracting 1 would lose digits when i is tiny; expm1 and log1p
    // avoid that. For i = 0.01 and k = 12 the result is about 0.126825.
    return std::expm1(k * std::log1p(i));
}

// The clamp matters for numbers longer than their column: a negative count turned into size_t
// would be enormous.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    int digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a point alone gets through the loop, so at least one digit is required: "5." and
    // ".5" pass, "." and "-" do not.
    if (digits == 0) return std::nullopt;
    return val(text);
}

double annualFraction(double answer) {
    return answer > 1 ? answer / 100 : answer;
}

double payment(double P, double i, double n, int t) {
    if (i == 0) return P / n;
    const double g = growth(i, n);
    // g + 1 is (1 + i)^n. 10000 at 0.01 over 12 months gives 888.49; with t = 1 the divisor grows
    // by 1.01 and the payment is 879.69.
    return P * i * (g + 1) / ((1 + i * t) * g);
}

double balance(double P, double i, double A, int t, int k) {
    if (k <= 0) return P;
    if (t == 1) {
        // The first payment falls on the first day: nothing has accrued yet.
        P -= A;
        // What remains is an end-of-month loan of P - A with one payment fewer, so the formula
        // below serves both timings.
        k -= 1;
        if (k == 0) return P;
    }
    if (i == 0) return P - k * A;
    const double g = growth(i, k);
    return P * (g + 1) - A * g / i;
}

double interestPart(double P, double i, double A, int t, int k) {
    // balance() returns P for k = 0, so without this line a payment on the first day would be
    // charged a full month's interest.
    if (t == 1 && k == 1) return 0;
    return i * balance(P, i, A, t, k - 1);
}

double principalPart(double P, double i, double A, int t, int k) {
    return A - interestPart(P, i, A, t, k);
}

double totalInterest(double P, double i, double n, int t) {
    const double A = payment(P, i, n, t);
    const double whole = std::floor(n);
    if (whole < 1) return 0;
    // Every payment is interest plus principal; the principal paid is what the balance went down by.
    if (whole > 2147483647.0) return whole * A - P;
    return whole * A - (P - balance(P, i, A, t, static_cast<int>(whole)));
}

std::optional<double> periods(double P, double i, double A, int t) {
    const double paid = A * (1 + i * t);
    // A payment has to exceed the first month's interest or the debt never falls. Written as a
    // negation, the test also turns away NaN.
    if (!(paid > P * i)) return std::nullopt;
    const double n = i == 0 ? P / A : std::log(paid / (paid - P * i)) / std::log1p(i);
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

double wholeMonthsUp(double n) {
    const double nearest = std::round(n);
    // The logarithms in periods() can land a hair above a whole number, and ceil alone would then
    // add a month.
    if (std::fabs(n - nearest) <= 1e-9) return nearest;
    return std::ceil(n);
}

std::optional<double> rate(double P, double A, double n, int t) {
    // g(i): what the payments are worth today, less the debt. It falls as the rate rises.
    auto g = [&](double i) {
        if (i == 0) return n * A - P;
        return A * (1 + i * t) * -std::expm1(-n * std::log1p(i)) / i - P;
    };
    auto slope = [&](double i) {
        const double worth = -std::expm1(-n * std::log1p(i));  // 1 - (1 + i)^-n
        const double annuity = worth / i;
        const double annuitySlope = (n * std::exp((-n - 1) * std::log1p(i)) * i - worth) / (i * i);
        return A * t * annuity + A * (1 + i * t) * annuitySlope;
    };
    const double atZero = g(0);
    if (!std::isfinite(atZero) || atZero < 0) return std::nullopt;
    if (atZero == 0) return 0.0;
    double lo = 0;
    double hi = 1;
    // Doubles hi until the payments are worth less than the debt, moving lo up behind it so that
    // the root stays between them. With t = 1 and A >= P that never happens, and the limit of 64
    // ends the search.
    for (int doubling = 0; !(g(hi) < 0); ++doubling) {
        if (doubling == 64 || !std::isfinite(g(hi))) return std::nullopt;
        lo = hi;
        hi *= 2;
    }
    // A start below the root, from the first terms of the annuity: a(i) ~ n (1 - (n + 1) i / 2).
    double x = 2 * atZero / (n * A * (n + 1));
    if (!(x > lo && x < hi)) x = (lo + hi) / 2;
    for (int step = 0; step < 100; ++step) {
        const double value = g(x);
        if (value == 0) return x;
        // g falls as the rate rises, so a positive value puts the root above x. The bracket
        // shrinks before the Newton step, which is then checked against the new ends.
        if (value > 0)
            lo = x;
        else
            hi = x;
        double next = x - value / slope(x);
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        if (std::fabs(next - x) <= 1e-15 * x || hi - lo <= 1e-15 * hi) return next;
        x = next;
    }
    return std::nullopt;
}

std::optional<std::string> annualPercentText(double i) {
    const double percent = i * 12 * 100;
    // The limit applies to the rounded value, the text to the unrounded one: 32767.4 passes and
    // shows as 32767.40.
    if (!wholeNumber16(percent)) return std::nullopt;
    return formatNumber(percent, "##0.00");
}

double futureValue(double D, double i, double n, int t, double S) {
    if (i == 0) return S + D * n;
    const double g = growth(i, n);
    return S * (g + 1) + D * (1 + i * t) * g / i;
}

double lifeYears(double months) {
    const double years = months / 12;
    return years == std::floor(years) ? years : std::floor(years) + 1;
}

double doubleDecliningBalance(double cost, double salvage, double life, int year) {
    double book = cost;
    double amount = 0;
    for (int j = 1; j <= year; ++j) {
        // Book value never drops below salvage: for 10000, 1000 and 5 years the amounts are 4000,
        // 2400, 1440, 864 and then 296 instead of 518.40. The outer max gives 0 when salvage
        // exceeds cost.
        amount = std::max(std::min(book * 2 / life, book - salvage), 0.0);
        book -= amount;
    }
    return amount;
}

double straightLine(double cost, double salvage, double life) {
    return (cost - salvage) / life;
}

double sumOfYears(double cost, double salvage, double life, int year) {
    return (cost - salvage) * (life - year + 1) * 2 / (life * (life + 1));
}

std::optional<int> wholeNumber16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::nearbyint(value);  // halves to the even number
    // Checked after rounding, so -32768.5 becomes -32768 and is accepted.
    if (whole < -32768 || whole > 32767) return std::nullopt;
    return static_cast<int>(whole);
}

double cents(double x) {
    return std::floor((x + 0.005) * 100) / 100;
}

TableCells tableCells(double P, double i, double A, int t, int k) {
    const double principal = cents(principalPart(P, i, A, t, k));
    // Taken from the unrounded payment: 888.4879 - 788.49 = 99.9979, which becomes 100.00.
    return {principal, cents(A - principal)};
}

std::string tableRow(int k, int year, double payment, double principal, double interest) {
    const std::string number = std::to_string(k);
    const std::string yearText = std::to_string(year);
    return blanks(5 - static_cast<int>(number.size())) + number + "/" + yearText +
           blanks(5 - static_cast<int>(yearText.size())) + formatNumber(payment, kCellFormat) + blanks(5) +
           formatNumber(principal, kCellFormat) + blanks(5) + formatNumber(interest, kCellFormat);
}

}  // namespace velt::finance
