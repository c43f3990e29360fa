#pragma once
// Reverse: the noncustodial and the custodial parent change places. One table of the pairs of
// controls whose contents change hands, used both by the Reverse button on the windows and by the
// passes that compute the case the other way round on a copy of its inputs.

#include <span>

#include "calculation/calc.h"

namespace velt::calculation {

// The window a pair of controls is on.
enum class ReverseWindow { Main, Overrides, Credits };

// Two controls of one window, of the same kind, whose contents change hands, in the order Reverse
// exchanges them.
struct ReversePair {
    ReverseWindow window;
    const char* first;
    const char* second;
};

std::span<const ReversePair> reversePairs();

// The case's inputs as Reverse leaves them: every pair the calculation reads exchanged. The
// twenty-percent flags stay with their sides, as on the windows.
CalcInputs reversed(CalcInputs inputs);

// The case record as Reverse leaves it: the petitioner's side, and the parties' addresses, numbers,
// employers, imputed and estimated incomes and income sources exchanged.
void reverseParties(CaseRecord& record);

}  // namespace velt::calculation
