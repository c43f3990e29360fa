#pragma once
// Federal and Iowa child and dependent care credits of one parent, from the expenses.

namespace velt::calculation {

// Federal credit rate by earned income (wage plus self-employment income).
double federalCareRate(double earnedIncome);
// Iowa credit rate, a share of the federal credit, by state gross income.
double iowaCareRate(double stateIncome);

struct CareCredits {
    double federal = 0;  // fcc
    double iowa = 0;     // scc
};

// Credits on child care expenses for `children` children in care (at least one when there are
// expenses): the expenses count up to 3,000 for one child and 6,000 for more.
CareCredits careCredits(double expenses, double children, double earnedIncome, double stateIncome);

}  // namespace velt::calculation
