/*
 * Copies the case in the constructor and writes it back in the destructor unless dismiss() was
 * called first. The constructor collects the inputs of the four windows in kept_ and copies the
 * case record; the destructor refills those controls, then the record, then runs calc(). The guard
 * keeps plain pointers to the controls, so it has to be destroyed while they still exist.
 */
#include "calculation/restore_guard.h"

#include <utility>

#include "affidavit/affidavit_window.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "mainscreen/main_window.h"
#include "ui/controls.h"

namespace velt::calculation {

RestoreGuard::RestoreGuard(Windows& windows) : windows_(windows), record_(windows.record()) {
    for (ui::Form* form : std::initializer_list<ui::Form*>{&windows.form1(), &windows.form7(),
                                                           &windows.form11(), &windows.form2()}) {
        for (ui::Control* c : form->controls()) {
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) kept_.push_back({c, box->text(), 0});
            if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) kept_.push_back({c, combo->text(), 0});
            if (auto* check = dynamic_cast<ui::CheckBox*>(c)) kept_.push_back({c, "", check->value()});
        }
    }
}

RestoreGuard::~RestoreGuard() {
    if (!armed_) return;
    try {
        for (const Kept& k : kept_) {
            if (auto* box = dynamic_cast<ui::TextBox*>(k.control)) box->setText(k.text);
            if (auto* combo = dynamic_cast<ui::ComboBox*>(k.control)) combo->setText(k.text);
            if (auto* check = dynamic_cast<ui::CheckBox*>(k.control)) {
                // Put back as it was, without the box's own calculation.
                auto click = std::exchange(check->onClick, nullptr);
                check->setValue(k.value);
                check->onClick = std::move(click);
            }
        }
        CaseRecord& record = windows_.record();
        record = record_;
        // The kept record may already carry a scenario flag, so both are cleared after the copy
        // and before calc() runs.
        record.everyotheryear = 0;
        record.sharedcustody = 0;
        windows_.calc();
    } catch (...) {
        // Already leaving with a failure: the first one is the one reported.
    }
}

}  // namespace velt::calculation
