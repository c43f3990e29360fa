#pragma once
// The support calculation run on the program's windows: reads the case's inputs from the main,
// credits and overrides windows, runs the calculation into the case record and puts what the run
// writes back onto the windows.

#include "calculation/calc.h"

namespace velt {

class Windows;

void runCalc(Windows& windows);

// The calculation's inputs as the windows hold them now.
calculation::CalcInputs readCalcInputs(Windows& windows);
// A calculation of these inputs into `result` (which starts as the record the run builds on); no
// window and no field of the case record is touched.
void calcCopy(Windows& windows, calculation::CalcInputs inputs, CaseRecord& result);
// The same run, keeping what it writes: the inputs it fills go into `inputs` (as a run on the windows
// writes them back onto the controls), and what it writes to no input is returned. A what-if runs its
// passes this way on copies of the case, one after the other.
calculation::CalcEffects calcOn(Windows& windows, calculation::CalcInputs& inputs, CaseRecord& result);

}  // namespace velt
