#include "calculation/calc_run.h"

#include "calculation/calc.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/case_record.h"
#include "shared/windows.h"

namespace velt {
namespace {

// The controls the calculation reads, by window and kind. Each list serves both directions.
// clang-format off
#define VELT_MAIN_TEXTS(X)                                                                            \
    X(Text3) X(Text4) X(Text5) X(Text6) X(Text7) X(Text8) X(Text9) X(Text10) X(Text11) X(Text12)      \
    X(Text13) X(Text14) X(Text15) X(Text16) X(Text17) X(Text18) X(Text19) X(Text20) X(Text21)         \
    X(Text22) X(Text23) X(Text24) X(Text25) X(Text26) X(Text28) X(Text30) X(Text34) X(Text36)
#define VELT_MAIN_CHECKS(X)                                                                           \
    X(Check1) X(Check2) X(Check3) X(Check5) X(Check6) X(Check7) X(Check9) X(Check10) X(Check11)       \
    X(Check13) X(Check14) X(Check15)
#define VELT_MAIN_LISTS(X)                                                                            \
    X(Combo1) X(Combo2) X(Combo4) X(Combo5) X(Combo7) X(Combo8) X(Combo9) X(Combo10) X(Combo11)       \
    X(Combo12) X(Combo13) X(Combo14) X(Combo15) X(Combo17)
#define VELT_CREDITS_TEXTS(X) X(Text2) X(Text4) X(Text6) X(Text8)
#define VELT_CREDITS_LISTS(X) X(Combo1) X(Combo2) X(Combo3) X(Combo4)
#define VELT_OVERRIDES_TEXTS(X)                                                                       \
    X(Text31) X(Text32) X(Text37) X(Text38) X(Text39) X(Text40) X(Text41) X(Text42) X(Text43)         \
    X(Text44) X(Text1) X(Text2) X(Text3) X(Text4) X(Text5) X(Text6) X(Text7) X(Text8)
// clang-format on

calculation::CalcInputs readInputs(Form1& main, Form7& credits, Form11& overrides, Form8& preview) {
    calculation::CalcInputs in;
#define VELT_READ_TEXT(name) in.Form1.name = main.name.text();
#define VELT_READ_CHECK(name) in.Form1.name = main.name.value();
    VELT_MAIN_TEXTS(VELT_READ_TEXT)
    VELT_MAIN_CHECKS(VELT_READ_CHECK)
    VELT_MAIN_LISTS(VELT_READ_TEXT)
#undef VELT_READ_TEXT
#undef VELT_READ_CHECK
#define VELT_READ_TEXT(name) in.Form7.name = credits.name.text();
    VELT_CREDITS_TEXTS(VELT_READ_TEXT)
    VELT_CREDITS_LISTS(VELT_READ_TEXT)
#undef VELT_READ_TEXT
    in.Form7.Check1 = credits.Check1.value();
#define VELT_READ_TEXT(name) in.Form11.name = overrides.name.text();
    VELT_OVERRIDES_TEXTS(VELT_READ_TEXT)
#undef VELT_READ_TEXT
    in.Form11.Check1 = overrides.Check1.value();
    in.Form8.twentypercentnc = preview.twentypercentnc;
    in.Form8.twentypercentc = preview.twentypercentc;
    return in;
}

// The controls the run writes: the credit amounts, the children-in-care lists, the twenty-percent
// overrides. A write of the text a control already holds changes nothing.
void writeBack(const calculation::CalcInputs& in, Form1& main, Form7& credits, Form11& overrides) {
    main.Combo15.setText(in.Form1.Combo15);
    main.Combo17.setText(in.Form1.Combo17);
#define VELT_WRITE_TEXT(name) credits.name.setText(in.Form7.name);
    VELT_CREDITS_TEXTS(VELT_WRITE_TEXT)
#undef VELT_WRITE_TEXT
#define VELT_WRITE_TEXT(name) overrides.name.setText(in.Form11.name);
    VELT_OVERRIDES_TEXTS(VELT_WRITE_TEXT)
#undef VELT_WRITE_TEXT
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
}

}  // namespace velt
