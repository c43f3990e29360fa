/*
 * Passes the caller's inputs and record straight to calc, with dialogs and both folders taken from
 * windows.
 */
#include "calculation/what_if.h"

#include "ui/screen.h"

namespace velt::calculation {

CalcEffects calcOn(Windows& windows, CaseInputs& inputs, CaseRecord& record) {
    CalcEffects effects;
    calc(inputs, record, effects, windows.screen().dialogs(), {windows.folder(), windows.machineFolder()});
    return effects;
}

}  // namespace velt::calculation
