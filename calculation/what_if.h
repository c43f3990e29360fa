#pragma once
// A calculation of a copy of the case, for the what-ifs: a window changes a copy of the case's inputs
// and computes it here, while the windows and the case record keep the case as it stands.

#include "calculation/calc.h"
#include "shared/windows.h"

namespace velt::calculation {

// One run of `inputs` into `record` (which starts as the record the run builds on): the inputs the
// run fills stay in `inputs`, and what it writes to no input is returned. Passes that build on each
// other run this way one after the other on the same copies.
CalcEffects calcOn(Windows& windows, CaseInputs& inputs, CaseRecord& record);

}  // namespace velt::calculation
