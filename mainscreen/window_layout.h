#pragma once
// Applies a window's layout table (kind, name, caption, twip rectangle, container, tab order) to its
// controls; the shell's small windows open with such a table.

#include <span>

#include "mainscreen/main_window.h"
#include "ui/form.h"

namespace velt {

// Every row's control gets its container, rectangle, tab place (-1: no tab stop) and caption. A row
// naming a control the window lacks, or one of another kind, is a programming error (logic_error).
void applyControlLayout(ui::Form& form, std::span<const ControlLayout> table);

}  // namespace velt
