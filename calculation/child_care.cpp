/*
 * Turns one parent's child care expenses into a federal and an Iowa credit. careCredits caps the
 * expenses, takes the federal rate from earned income, then applies the Iowa rate to the federal
 * credit, so anything that lowers the first lowers the second.
 */
#include "calculation/child_care.h"

#include <algorithm>
#include <array>

namespace velt::calculation {

double federalCareRate(double earnedIncome) {
    if (earnedIncome <= 15000) return 0.35;
    if (earnedIncome > 43000) return 0.20;
    // One point less for each 2,000 (or part of it) above 15,000: one for each of 15,000, 17,000,
    // ... 41,000 that the income is above.
    int points = 0;
    for (int limit = 15000; limit <= 41000; limit += 2000)
        points += earnedIncome > limit;
    // Dividing whole numbers gives the same doubles as literals like 0.34, without drift from
    // repeated subtraction. The early returns keep points within 1 to 14, inside the table: 20,000
    // passes three limits, giving 0.32.
    static constexpr auto kRates = [] {
        std::array<double, 15> rates{};
        for (int i = 0; i < 15; ++i)
            rates[i] = (35 - i) / 100.0;
        return rates;
    }();
    return kRates[points];
}

double iowaCareRate(double stateIncome) {
    if (stateIncome < 10000) return 0.75;
    if (stateIncome < 20000) return 0.65;
    if (stateIncome < 25000) return 0.55;
    if (stateIncome < 35000) return 0.50;
    if (stateIncome < 40000) return 0.40;
    if (stateIncome < 45000) return 0.30;
    return 0;
}

CareCredits careCredits(double expenses, double children, double earnedIncome, double stateIncome) {
    CareCredits credits;
    // Both credits stay 0 without earnings, though the rate function would give 0.35.
    if (earnedIncome == 0) return credits;
    double counted = expenses;
    if (children > 1)
        counted = std::min(counted, 6000.0);
    else if (children == 1)
        counted = std::min(counted, 3000.0);
    credits.federal = counted * federalCareRate(earnedIncome);
    credits.iowa = credits.federal * iowaCareRate(stateIncome);
    return credits;
}

}  // namespace velt::calculation
