#pragma once
// A window's layout as a table: each control's kind, name, caption, twip rectangle, container and
// tab order, applied to the window's controls in one go.

#include <initializer_list>
#include <span>

#include "ui/control.h"
#include "ui/form.h"

namespace velt {

// One control of the window: its kind, name, caption (labels, buttons, frames; "" for the rest),
// rectangle in twips within its container, container ("" for the window) and place in the tab order
// (-1: not a tab stop).
struct ControlLayout {
    ui::Kind kind;
    const char* name;
    const char* caption;
    int left, top, width, height;
    const char* container;
    int tab;
};

// Every row's control gets its container, rectangle, tab place (-1: no tab stop) and caption. A row
// naming a control the window lacks, or one of another kind, is a programming error (logic_error).
void applyControlLayout(ui::Form& form, std::span<const ControlLayout> table);

// Every borderless label of the window but the `kept` ones shows what lies behind it, so that
// captions stand on the colour of their window or panel.
void seeThroughLabels(ui::Form& form, std::initializer_list<const ui::Control*> kept = {});

}  // namespace velt
