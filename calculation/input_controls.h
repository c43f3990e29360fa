#pragma once
// The input tables (calculation/input_tables.h) applied to a window's real controls: start-up values,
// the lock, and the calculation's copies read and written back.

#include <span>
#include <stdexcept>
#include <string>

#include "calculation/input_tables.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt::calculation {

// The control a row names, of the row's kind; a table that names no such control is a program fault.
template <class Control, class Inputs>
Control& inputControl(const ui::Form& form, const InputRow<Inputs>& row) {
    Control* control = dynamic_cast<Control*>(form.find(row.name));
    if (!control) throw std::logic_error(std::string("no input control ") + row.name + " on " + form.name());
    return *control;
}

// Puts the controls of the rows that carry every flag of `flags` back to their start-up values, in the
// table's order, as code writes (their handlers run as for any such write).
template <class Inputs>
void putToStartup(const ui::Form& form, std::span<const InputRow<Inputs>> rows, unsigned flags = 0) {
    for (const InputRow<Inputs>& row : rows) {
        if ((row.flags & flags) != flags) continue;
        switch (row.kind) {
            case InputKind::Text:
                inputControl<ui::TextBox>(form, row).setText(row.startup);
                break;
            case InputKind::Check:
                inputControl<ui::CheckBox>(form, row).setValue(std::stoi(row.startup));
                break;
            case InputKind::Choice:
                inputControl<ui::ComboBox>(form, row).setText(row.startup);
                break;
            case InputKind::List:
                inputControl<ui::ListBox>(form, row).clear();
                break;
        }
    }
}

// The calculation's copy of every control it reads.
template <class Inputs>
void readInputs(const ui::Form& form, std::span<const InputRow<Inputs>> rows, Inputs& inputs) {
    for (const InputRow<Inputs>& row : rows) {
        if (!(row.flags & kCalcReads)) continue;
        if (row.text)
            inputs.*row.text = row.kind == InputKind::Choice ? inputControl<ui::ComboBox>(form, row).text()
                                                             : inputControl<ui::TextBox>(form, row).text();
        if (row.check) inputs.*row.check = inputControl<ui::CheckBox>(form, row).value();
    }
}

// The controls the calculation writes back, from its copy; a write of the text a control already
// holds changes nothing.
template <class Inputs>
void writeInputs(const Inputs& inputs, const ui::Form& form, std::span<const InputRow<Inputs>> rows) {
    for (const InputRow<Inputs>& row : rows) {
        if (!(row.flags & kCalcWrites) || !row.text) continue;
        if (row.kind == InputKind::Choice)
            inputControl<ui::ComboBox>(form, row).setText(inputs.*row.text);
        else
            inputControl<ui::TextBox>(form, row).setText(inputs.*row.text);
    }
}

}  // namespace velt::calculation
