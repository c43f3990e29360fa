#pragma once
// The input controls of the main window Form1, the credits window Form7 and the overrides window
// Form11: one row each, with its start-up value, what it takes part in and the member of the case's
// inputs (shared/case_inputs.h) that holds it. Start-up, `clear`, Start Over, the lock while a pay
// period is chosen, and reading the case's inputs from the controls and writing back what the
// calculation fills all go by these tables; the client file's control lines are checked against them.

#include <span>
#include <string>

#include "shared/case_inputs.h"

namespace velt {

enum class InputKind { Text, Check, Choice, List };  // text box, check box, drop-down, list box

enum InputFlag : unsigned {
    kCalcReads = 1u << 0,   // the case's inputs hold it: read on every calculation
    kCalcWrites = 1u << 1,  // the calculation writes it back
    kLocked = 1u << 2,      // disabled while a pay period is being chosen
    kKeptOff = 1u << 3,     // disabled with the lock, and not enabled again when it is released
    kCleared = 1u << 4,     // put back to its start-up value by `clear`
};

// One input control. `startup` is its text, or a check box's value in digits; a list box starts
// empty. `text`/`check` name its member in the case's inputs (none when they do not hold it).
template <class Inputs>
struct InputRow {
    const char* name;
    InputKind kind;
    const char* startup;
    unsigned flags;
    std::string Inputs::*text = nullptr;
    int Inputs::*check = nullptr;
};

std::span<const InputRow<MainInputs>> form1Inputs();
std::span<const InputRow<CreditsInputs>> form7Inputs();
std::span<const InputRow<OverridesInputs>> form11Inputs();

}  // namespace velt
