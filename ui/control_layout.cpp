/*
 * Applies a layout table to a form's controls and lets plain labels show their background. Rows
 * take effect in table order, each finding its control by name, so a row that throws leaves the
 * earlier ones applied.
 */
#include "ui/control_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/controls.h"

namespace velt {

void applyControlLayout(ui::Form& form, std::span<const ControlLayout> table) {
    for (const ControlLayout& row : table) {
        ui::Control* c = form.find(row.name);
        if (!c || c->kind() != row.kind) throw std::logic_error(form.name() + " has no control " + row.name);
        // The container comes before move() because the rectangle is relative to it; an empty name
        // leaves the container as it is.
        if (*row.container) c->setContainer(form.find(row.container));
        c->move(row.left, row.top, row.width, row.height);
        // A negative place only clears the tab stop and leaves the tab index alone.
        if (row.tab >= 0)
            c->setTabIndex(row.tab);
        else
            c->setTabStop(false);
        switch (row.kind) {
            case ui::Kind::Label:
                static_cast<ui::Label*>(c)->setCaption(row.caption);
                break;
            case ui::Kind::CommandButton:
                static_cast<ui::CommandButton*>(c)->setCaption(row.caption);
                break;
            case ui::Kind::CheckBox:
                static_cast<ui::CheckBox*>(c)->setCaption(row.caption);
                break;
            case ui::Kind::OptionButton:
                static_cast<ui::OptionButton*>(c)->setCaption(row.caption);
                break;
            case ui::Kind::Frame:
                static_cast<ui::Frame*>(c)->setCaption(row.caption);
                break;
            default:
                break;
        }
    }
}

void seeThroughLabels(ui::Form& form, std::initializer_list<const ui::Control*> kept) {
    for (ui::Control* c : form.controls()) {
        auto* label = dynamic_cast<ui::Label*>(c);
        // A label with a border keeps its background style, as does one listed in `kept`.
        if (!label || label->borderStyle() != 0) continue;
        if (std::find(kept.begin(), kept.end(), c) != kept.end()) continue;
        label->setBackStyle(0);
    }
}

}  // namespace velt
