/*
 * Turns a taxable amount, a filing status, age and blindness flags, dependents and a district text
 * into separate Iowa tax figures. The functions keep no state and do not call one another, so they
 * can be called in any order. Combining the figures into one tax is left to the caller.
 */
#include "calculation/iowa_tax.h"

#include "calculation/schedule.h"
#include "shared/numbers.h"

namespace velt::calculation {
namespace {

// clang-format off
constexpr Bracket kIowa[] = {
    {0, 0, 0.0036}, {1343, 4.83, 0.0072}, {2686, 14.50, 0.0243},
    {5372, 79.77, 0.0450}, {12087, 381.95, 0.0612}, {20145, 875.10, 0.0648},
    {26860, 1310.23, 0.0680}, {40290, 2223.47, 0.0792}, {60435, 3818.95, 0.0898}};
// clang-format on

}  // namespace

double iowaScheduleTax(double taxable) {
    return scheduleTax(kIowa, taxable);
}

double iowaStandardDeduction(FilingStatus status) {
    return status == FilingStatus::HeadOfHouse ? 4200 : 1700;
}

double iowaPersonalCredits(FilingStatus status, bool over65, bool blind, double dependents) {
    double credits = 40;
    if (status == FilingStatus::HeadOfHouse) credits += 40;
    if (over65) credits += 20;
    if (blind) credits += 20;
    return credits + 40 * dependents;
}

bool iowaLowIncomeExempt(FilingStatus status, bool over65, double income) {
    const bool single = status == FilingStatus::Single;
    const double limit = over65 ? (single ? 18000 : 24000) : (single ? 9000 : 13500);
    return income <= limit;
}

std::optional<double> surtaxRate(std::string_view district) {
    if (district.empty() || district.back() != '%') return std::nullopt;
    const std::string_view rest = district.substr(0, district.size() - 1);
    // Shorter texts are taken whole, because rest.size() - 2 would wrap round to a huge start
    // index: "3%" leaves "3", which gives 0.03.
    const std::string_view digits = rest.substr(rest.size() < 2 ? 0 : rest.size() - 2);
    return val(digits) / 100;
}

}  // namespace velt::calculation
