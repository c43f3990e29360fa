#pragma once
// 2007 Iowa income tax of one parent: schedule, standard deduction, credits, low-income exemption and
// the school district surtax rate.

#include <optional>
#include <string_view>

#include "calculation/filing_status.h"

namespace velt::calculation {

// Tax from the Iowa schedule (the same for every filing status).
double iowaScheduleTax(double taxable);

double iowaStandardDeduction(FilingStatus status);

// Personal credit, the extra head-of-household credit, the age and blindness credits and the credit
// for each dependent claimed.
double iowaPersonalCredits(FilingStatus status, bool over65, bool blind, double dependents);

// Whether an income (state gross income less the self-employment and spousal support deductions)
// is low enough to pay no Iowa tax.
bool iowaLowIncomeExempt(FilingStatus status, bool over65, double income);

// The surtax rate of a school district text ("Adair-Casey 3%" gives 0.03): the number formed by the
// two characters before a final "%". Nothing when the text does not end in "%".
std::optional<double> surtaxRate(std::string_view district);

}  // namespace velt::calculation
