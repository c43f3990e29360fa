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

#include "shared/case_record.h"
#include "shared/value.h"
#include "ui/dialogs.h"

namespace velt::calculation {

// Input fields of the main window `Form1` that the calculation reads; their start-up values are
// those of the windows' input tables.
// Amount fields hold the text typed; a check holds 0 or 1; lists hold their item text.
struct MainInputs {
    MainInputs();  // every control at its start-up value (calculation/input_tables.h)
    // Income: wage, self-employment, alimony, interest (noncustodial odd, custodial even).
    std::string Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    // Other income amounts, two rows per parent, and their Federal, State and FICA boxes.
    std::string Text28, Text30, Text34, Text36;
    int Check1, Check2, Check3, Check5, Check6, Check7;
    int Check9, Check10, Check11, Check13, Check14, Check15;
    // Other deductions: union dues, mandatory pension, medical insurance, unreimbursed medical, child
    // support, spousal support and medical support under prior orders, child care expenses.
    std::string Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18;
    std::string Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26;
    std::string Combo15, Combo17;  // children in child care
    std::string Combo1, Combo2;    // qualified additional dependents
    std::string Combo4, Combo5;    // dependent children claimed
    std::string Combo7, Combo8;    // over age 65
    std::string Combo9, Combo10;   // blind
    std::string Combo11, Combo12;  // filing status
    std::string Combo13;           // support children
    std::string Combo14;           // visitation days
};

// Controls of the credits window `Form7` that the calculation reads or fills.
struct CreditsInputs {
    CreditsInputs();             // every control at its start-up value (calculation/input_tables.h)
    int Check1;                  // "Check this box to prevent automatic updating --->"
    std::string Combo1, Combo2;  // dependents age seventeen and older
    std::string Text2, Text6;    // federal credits amounts
    std::string Text4, Text8;    // state credits amounts
    std::string Combo3, Combo4;  // school districts
};

// Boxes of the overrides window `Form11`; an override applies whenever its text is not empty.
struct OverridesInputs {
    OverridesInputs();           // every control at its start-up value (calculation/input_tables.h)
    int Check1;                  // keep spousal support paid in taxable income
    std::string Text31, Text40;  // federal tax
    std::string Text32, Text41;  // state tax
    std::string Text37, Text42;  // FICA
    std::string Text38, Text43;  // federal standard deduction
    std::string Text39, Text44;  // state standard deduction
    std::string Text1, Text5;    // child care federal tax credits
    std::string Text2, Text6;    // child care state tax credits
    std::string Text3, Text7;    // child care state tax refund
    std::string Text4, Text8;    // child care net expenses
};

// Twenty-percent flags of the preview window `Form8`.
struct PreviewFlags {
    Value twentypercentnc, twentypercentc;
};

struct CalcInputs {
    MainInputs Form1;
    CreditsInputs Form7;
    OverridesInputs Form11;
    PreviewFlags Form8;
};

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
