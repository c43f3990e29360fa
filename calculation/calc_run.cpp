#include "calculation/calc_run.h"

#include "calculation/calc.h"
#include "calculation/credits_window.h"
#include "calculation/input_controls.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/case_record.h"
#include "shared/windows.h"

namespace velt {
namespace {

calculation::CalcInputs readInputs(Form1& main, Form7& credits, Form11& overrides, Form8& preview) {
    calculation::CalcInputs in;
    calculation::readInputs(main, calculation::form1Inputs(), in.Form1);
    calculation::readInputs(credits, calculation::form7Inputs(), in.Form7);
    calculation::readInputs(overrides, calculation::form11Inputs(), in.Form11);
    in.Form8.twentypercentnc = preview.twentypercentnc;
    in.Form8.twentypercentc = preview.twentypercentc;
    return in;
}

// The controls the run writes: the credit amounts, the children-in-care lists, the twenty-percent
// overrides.
void writeBack(const calculation::CalcInputs& in, Form1& main, Form7& credits, Form11& overrides) {
    calculation::writeInputs(in.Form1, main, calculation::form1Inputs());
    calculation::writeInputs(in.Form7, credits, calculation::form7Inputs());
    calculation::writeInputs(in.Form11, overrides, calculation::form11Inputs());
}

}  // namespace

void runCalc(Windows& windows) {
    Form1& main = windows.form1();
    CaseRecord& record = windows.record();
    // Reading the credits and overrides windows builds them, hidden, on first use.
    Form7& credits = windows.form7();
    Form11& overrides = windows.form11();
    Form8& preview = windows.form8();

    calculation::CalcInputs in = readInputs(main, credits, overrides, preview);
    calculation::CalcEffects effects;
    calculation::calc(in, record, effects, main.dialogs(), {windows.folder(), windows.machineFolder()});

    writeBack(in, main, credits, overrides);
    main.Label95.setCaption("");
    if (effects.List3Hidden) main.List3.setVisible(false);
    if (effects.m2Emptied) main.m2 = "";
    if (effects.Label40Visible) main.Label40.setVisible(*effects.Label40Visible);
    if (effects.Label40) main.Label40.setCaption(*effects.Label40);
    if (!effects.Label95.empty()) main.Label95.setCaption(effects.Label95);
    if (effects.initdir) main.initdir = *effects.initdir;
    // The shared-custody worksheet runs its passes on the windows and reads its results from the
    // window; a run of another caller must not load it, whose load runs passes of its own. (The
    // every-other-year window computes its years on copies and reads them from the runs.)
    if (Form16* shared = windows.loadedForm16()) {
        if (effects.Form16.year1) shared->year1 = *effects.Form16.year1;
        if (effects.Form16.year2) shared->year2 = *effects.Form16.year2;
    }
}

calculation::CalcInputs readCalcInputs(Windows& windows) {
    return readInputs(windows.form1(), windows.form7(), windows.form11(), windows.form8());
}

void calcCopy(Windows& windows, calculation::CalcInputs inputs, CaseRecord& result) {
    calcOn(windows, inputs, result);
}

calculation::CalcEffects calcOn(Windows& windows, calculation::CalcInputs& inputs, CaseRecord& result) {
    calculation::CalcEffects effects;
    calculation::calc(inputs, result, effects, windows.form1().dialogs(),
                      {windows.folder(), windows.machineFolder()});
    return effects;
}

}  // namespace velt
