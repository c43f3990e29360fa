#include "calculation/federal_tax.h"

#include <algorithm>
#include <cmath>

#include "calculation/schedule.h"

namespace velt::calculation {
namespace {

// clang-format off
constexpr Bracket kSingle[] = {
    {0, 0, 0.10}, {7825, 782.50, 0.15}, {31850, 4386.25, 0.25},
    {77100, 15698.75, 0.28}, {160850, 39148.75, 0.33}, {349700, 101469.25, 0.35}};
constexpr Bracket kHeadOfHouse[] = {
    {0, 0, 0.10}, {11200, 1120, 0.15}, {42650, 5837.50, 0.25},
    {110100, 22700, 0.28}, {178350, 41810, 0.33}, {349700, 98355.50, 0.35}};
constexpr Bracket kMarriedSeparated[] = {
    {0, 0, 0.10}, {7825, 782.50, 0.15}, {31850, 4386.25, 0.25},
    {64250, 12486.25, 0.28}, {97925, 21915.25, 0.33}, {174850, 47300.50, 0.35}};
// clang-format on

// Whole steps of `size` needed to cover `excess`, counting a part step as a whole one. Amounts summed
// in binary fractions can miss an exact multiple by a rounding error; such an error is not a step.
double stepsCovering(double excess, double size) {
    return std::ceil(excess / size - 1e-9);
}

}  // namespace

double federalScheduleTax(FilingStatus status, double taxable) {
    switch (status) {
        case FilingStatus::HeadOfHouse:
            return scheduleTax(kHeadOfHouse, taxable);
        case FilingStatus::MarriedSeparated:
            return scheduleTax(kMarriedSeparated, taxable);
        case FilingStatus::Single:
            break;
    }
    return scheduleTax(kSingle, taxable);
}

double federalStandardDeduction(FilingStatus status) {
    return status == FilingStatus::HeadOfHouse ? 7850 : 5350;
}

double ageBlindDeduction(FilingStatus status, bool over65, bool blind) {
    const double each = status == FilingStatus::MarriedSeparated ? 1050 : 1300;
    return each * ((over65 ? 1 : 0) + (blind ? 1 : 0));
}

double exemptionAmount(FilingStatus status, double agi, double exemptions) {
    const bool separated = status == FilingStatus::MarriedSeparated;
    const double threshold = status == FilingStatus::HeadOfHouse ? 195500 : (separated ? 117300 : 156400);
    const double full = kPersonalExemption * exemptions;
    const double excess = agi - threshold;
    if (excess <= 0) return full;
    // Above the last step only a third of each exemption is left.
    if (excess > (separated ? 61250 : 122500)) return 1133 * exemptions;
    const double steps = stepsCovering(excess, separated ? 1250 : 2500);
    // In 2007 only two thirds of the full reduction of 2 % a step applies.
    return full - full * 0.02 * steps / 1.5;
}

ChildTaxCredit childTaxCredit(FilingStatus status, double agi, double childrenUnder17, double taxLimit) {
    ChildTaxCredit result;
    const double credit = 1000 * std::max(0.0, childrenUnder17);
    const double threshold = status == FilingStatus::MarriedSeparated ? 55000 : 75000;
    const double excess = agi - threshold;
    if (excess <= 0) {
        result.credit = credit;
        return result;
    }
    result.phasedOut = true;
    const double reduction = 0.05 * stepsCovering(excess, 1000) * 1000;
    result.credit = std::max(0.0, std::min(credit - reduction, taxLimit));
    return result;
}

}  // namespace velt::calculation
