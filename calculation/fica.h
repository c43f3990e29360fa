#pragma once
// 2007 social security and medicare taxes of one parent.

namespace velt::calculation {

inline constexpr double kWageBase = 97500;

// The whole self-employment tax on a self-employment income, when the parent's wages and other
// income subject to FICA are `ficaWages`: they use up the social security wage base first.
double selfEmploymentTax(double selfEmployment, double ficaWages);

// Social security and medicare tax on wages and other income subject to FICA.
double wageTax(double ficaWages);

}  // namespace velt::calculation
