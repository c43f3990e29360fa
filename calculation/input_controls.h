#pragma once
// The input tables (shared/input_tables.h) applied to a window's real controls: start-up values,
// the lock, and the calculation's copies read and written back.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/input_tables.h"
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

// The controls a table names, looked for one after the other: each search goes on from the control
// found last, so a table in about the window's own order is found in one sweep of its controls
// (a window's control names are its own; a name spelt otherwise is looked for as the window does).
class ControlCursor {
  public:
    explicit ControlCursor(const ui::Form& form) : form_(form) {}

    template <class Control, class Inputs>
    Control& control(const InputRow<Inputs>& row) {
        const std::vector<ui::Control*>& controls = form_.controls();
        ui::Control* found = nullptr;
        for (size_t i = 0, n = controls.size(); i < n && !found; ++i) {
            const size_t at = (next_ + i) % n;
            if (controls[at]->name() == row.name) {
                found = controls[at];
                next_ = at + 1;
            }
        }
        if (!found) found = form_.find(row.name);
        Control* control = dynamic_cast<Control*>(found);
        if (!control)
            throw std::logic_error(std::string("no input control ") + row.name + " on " + form_.name());
        return *control;
    }

  private:
    const ui::Form& form_;
    size_t next_ = 0;
};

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
    ControlCursor controls(form);
    for (const InputRow<Inputs>& row : rows) {
        if (!(row.flags & kCalcReads)) continue;
        if (row.text)
            inputs.*row.text = row.kind == InputKind::Choice ? controls.control<ui::ComboBox>(row).text()
                                                             : controls.control<ui::TextBox>(row).text();
        if (row.check) inputs.*row.check = controls.control<ui::CheckBox>(row).value();
    }
}

// The controls the calculation writes back, from its copy; a write of the text a control already
// holds changes nothing.
template <class Inputs>
void writeInputs(const Inputs& inputs, const ui::Form& form, std::span<const InputRow<Inputs>> rows) {
    ControlCursor controls(form);
    for (const InputRow<Inputs>& row : rows) {
        if (!(row.flags & kCalcWrites) || !row.text) continue;
        if (row.kind == InputKind::Choice)
            controls.control<ui::ComboBox>(row).setText(inputs.*row.text);
        else
            controls.control<ui::TextBox>(row).setText(inputs.*row.text);
    }
}

}  // namespace velt::calculation
