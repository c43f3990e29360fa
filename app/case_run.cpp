// The program's case on its windows: the case's inputs read from the main, credits and overrides
// windows by the input tables, the support calculation of the case with what it writes put back on
// the windows, and the few operations of the main window that the windows below it use.

#include "app/program.h"
#include "calculation/input_controls.h"
#include "calculation/what_if.h"
#include "shared/input_tables.h"

namespace velt {

CaseInputs Program::caseInputs() {
    Form1& main = form1();
    // Reading the credits and overrides windows builds them, hidden, on first use.
    Form7& credits = form7();
    Form11& overrides = form11();
    Form8& preview = form8();
    CaseInputs in;
    calculation::readInputs(main, form1Inputs(), in.Form1);
    calculation::readInputs(credits, form7Inputs(), in.Form7);
    calculation::readInputs(overrides, form11Inputs(), in.Form11);
    in.Form1.List2 = main.List2.items();
    in.Form8.twentypercent = preview.twentypercent;
    in.Form8.twentypercentnc = preview.twentypercentnc;
    in.Form8.twentypercentc = preview.twentypercentc;
    in.firmname = main.firmname.str();
    return in;
}

void Program::calc() {
    CaseInputs in = caseInputs();
    const calculation::CalcEffects effects = calculation::calcOn(*this, in, record_);

    // The controls the run writes: the credit amounts, the children-in-care lists, the twenty-percent
    // overrides.
    Form1& main = form1();
    calculation::writeInputs(in.Form1, main, form1Inputs());
    calculation::writeInputs(in.Form7, form7(), form7Inputs());
    calculation::writeInputs(in.Form11, form11(), form11Inputs());
    main.Label95.setCaption("");
    if (effects.List3Hidden) main.List3.setVisible(false);
    if (effects.m2Emptied) main.m2 = "";
    if (effects.Label40Visible) main.Label40.setVisible(*effects.Label40Visible);
    if (effects.Label40) main.Label40.setCaption(*effects.Label40);
    if (!effects.Label95.empty()) main.Label95.setCaption(effects.Label95);
    if (effects.initdir) main.initdir = *effects.initdir;
}

void Program::calcWith(CaseInputs& inputs, CaseRecord& record) {
    calculation::calcOn(*this, inputs, record);
}

void Program::enterMainInput(std::string_view control, const std::string& text) {
    Form1& main = form1();
    for (const InputRow<MainInputs>& row : form1Inputs()) {
        if (row.name != control) continue;
        if (row.kind == InputKind::Text)
            return calculation::inputControl<ui::TextBox>(main, row).setText(text);
        if (row.kind == InputKind::Choice)
            return calculation::inputControl<ui::ComboBox>(main, row).setText(text);
    }
    throw std::logic_error("the main window has no input box " + std::string(control));
}

void Program::setChildrenLines(const std::vector<std::string>& lines) {
    ui::ListBox& list = form1().List2;
    list.clear();
    for (const std::string& line : lines)
        list.addItem(line);
}

ui::Form& Program::mainWindow() {
    return form1();
}

ui::ListBox& Program::navigationList() {
    return form1().List1;
}

void Program::showClientFiles() {
    form1().Command4.press();
}

std::string Program::shownSupport() {
    return form1().Label95.caption();
}

bool Program::readingClientFile() {
    return form1().f7old.num() == 1;
}

void Program::setReadingClientFile(bool reading) {
    Form1& main = form1();
    main.oold = reading ? -3 : 0;
    main.f7old = reading ? 1 : 0;
}

void Program::setOpenFileStatus(const std::string& text) {
    form1().setOpenFileStatus(text);
}

void Program::setPresetStatus(bool on) {
    form1().setPresetStatus(on);
}

void Program::setFormsMenuRow(int row, const std::string& text) {
    form1().List4.setList(row, text);
}

void Program::setLastOpenedFile(const std::string& path) {
    form1().f2open = path;
}

}  // namespace velt
