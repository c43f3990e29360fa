#pragma once
// The desktop's calculator, brought up from the main window's calculator menu and from the finance
// calculator's Calculator button: a running calculator window is raised, else the desktop's
// calculator application starts.

#include "ui/desktop.h"

namespace velt::finance {

enum class CalculatorShown { Raised, Started, None };

// A window titled "calc" first, else the first whose title begins with "calc" in any mix of capital
// and small letters ("Calculator"), is brought to the front. Else the first desktop entry of the
// category "Calculator" that starts is started from its Exec line as an argument vector, without a
// shell. None when neither happened.
CalculatorShown showDesktopCalculator(ui::Desktop& desktop);

}  // namespace velt::finance
