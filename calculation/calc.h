#pragma once
// The support calculation run: from the case's inputs on the main, credits and overrides windows to
// both parents' taxes and net incomes, the guideline support and the amount on the main window.
//
// The inputs are the windows' own controls, held here under their control names. A run reads them
// and writes some of them back (the credits amounts, a corrected children-in-care list, the
// twenty-percent overrides), in the order the run's steps do it; the caller copies them to the
// real controls afterwards. What the run writes to controls that are no input is in CalcEffects.

#include <optional>
#include <string>

#include "shared/case_inputs.h"
#include "shared/case_record.h"
#include "shared/value.h"
#include "ui/dialogs.h"

namespace velt::calculation {

// The case's inputs, under the names of the controls that hold them (shared/case_inputs.h).
using velt::CaseInputs;
using velt::CreditsInputs;
using velt::MainInputs;
using velt::OverridesInputs;
using velt::PreviewFlags;
using CalcInputs = CaseInputs;

// Scenario results of the every-other-year window `Form15` or the shared-custody window `Form16`.
struct ScenarioResults {
    std::optional<double> year1, year2;  // set when this run wrote them
};

// What a run writes to controls and values that are no calculation input. An unset optional means
// the run did not write it (a failed run stops early).
struct CalcEffects {
    // Last text written to `Label95` (plain number text; the label shows it as "$##,##0.00").
    // Every run empties it first.
    std::string Label95;
    std::optional<bool> Label40Visible;  // the "Beyond Guidelines" note
    std::optional<std::string> Label40;  // its caption
    bool List3Hidden = false;            // the period list was hidden
    bool m2Emptied = false;              // the chosen pay period was emptied
    ScenarioResults Form15, Form16;
    bool failed = false;                 // the run ended in the recovery
    std::optional<std::string> initdir;  // the main window's `initdir`, when the recovery found it
};

// Where the run finds its files: the program folder (guideline tables) and the machine folder
// (the remembered program folder of the recovery).
struct CalcFolders {
    std::string program;
    std::string machine;
};

// One calculation run. Writes every calculation field of `record`, the controls of `inputs` the run
// fills and the effects; shows its messages through `dialogs`. A failure (missing or short
// guideline table, a support children count that is no number) ends the run in the recovery.
void calc(CalcInputs& inputs, CaseRecord& record, CalcEffects& effects, ui::Dialogs& dialogs,
          const CalcFolders& folders);

}  // namespace velt::calculation
