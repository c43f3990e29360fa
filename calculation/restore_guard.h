#pragma once
// Puts the case back when a scenario pass leaves early: a pass changes the main window's inputs for
// its own runs (and Reverse exchanges the parents), and must never leave them changed, whatever
// happens in between. The guard keeps the text of every input of the main, credits, overrides and
// affidavit windows and the case record; unless dismissed, it writes them back, ends the scenario
// and calculates the case.

#include <string>
#include <vector>

#include "shared/case_record.h"
#include "shared/windows.h"

namespace ui {
class Control;
}

namespace velt::calculation {

class RestoreGuard {
  public:
    explicit RestoreGuard(Windows& windows);
    RestoreGuard(const RestoreGuard&) = delete;
    RestoreGuard& operator=(const RestoreGuard&) = delete;
    ~RestoreGuard();
    // The pass finished and put the inputs back itself.
    void dismiss() { armed_ = false; }

  private:
    struct Kept {
        ui::Control* control;
        std::string text;
        int value;
    };
    Windows& windows_;
    std::vector<Kept> kept_;
    CaseRecord record_;
    bool armed_ = true;
};

}  // namespace velt::calculation
