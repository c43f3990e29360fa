#pragma once
// 2007 federal income tax of one parent: schedules, deductions, exemptions and the child tax credit.

#include "calculation/filing_status.h"

namespace velt::calculation {

inline constexpr double kPersonalExemption = 3400;

// Tax from the 2007 schedule of the status on a taxable income; an income equal to a bracket's upper
// limit is taxed in the lower bracket.
double federalScheduleTax(FilingStatus status, double taxable);

double federalStandardDeduction(FilingStatus status);

// Additional standard deduction for age 65 and for blindness: one amount for each condition.
double ageBlindDeduction(FilingStatus status, bool over65, bool blind);

// The exemption amount for `exemptions` personal exemptions after the 2007 high-income phase-out.
double exemptionAmount(FilingStatus status, double agi, double exemptions);

struct ChildTaxCredit {
    double credit = 0;
    bool phasedOut = false;  // the income was above the threshold
};

// Child tax credit of 1,000 per child under 17, reduced by 50 for each 1,000 (or part of it) of
// adjusted gross income above the threshold, limited to `taxLimit` and never below 0.
ChildTaxCredit childTaxCredit(FilingStatus status, double agi, double childrenUnder17, double taxLimit);

}  // namespace velt::calculation
