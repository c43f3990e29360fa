/*
 * Computes child support twice, once with the case as it stands and once with the parents
 * exchanged, and shows what the parent with the larger amount owes after the smaller is set off.
 * Activating the window or choosing from a list presses the hidden Command2, which runs
 * calculate(). createWorksheet() repeats both passes for Worksheet Form #1 but takes difference
 * and party from the last calculate(), so that has to have run first. Both methods share reverse()
 * for the step between the passes.
 */
#include "calculation/shared_custody_window.h"

#include <cmath>

#include "calculation/reverse.h"
#include "calculation/scenario.h"
#include "calculation/what_if.h"
#include "shared/case_record.h"
#include "shared/numbers.h"
#include "shared/strings.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace velt {
namespace {

constexpr const char* kMoney = "$##,##0.00";
constexpr const char* kStatuses[] = {"Single", "Head of House", "Married-Separated"};

// A blank name drops the parentheses. Claims of "1" give "claiming 1 child"; other numbers, "0"
// included, give "children".
std::string sentence(const char* role, const std::string& name, const std::string& status,
                     const std::string& claims) {
    std::string text = role;
    if (!trimBlanks(name).empty()) text += " (" + name + ")";
    text += " filing status is " + status + " claiming " + claims + " child";
    if (val(claims) != 1) text += "ren";
    return text;
}

// Both 250.004 and 249.996 become 250.00, which lets calculate() compare the amounts as they are
// printed.
double cents(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

}  // namespace

Form16::Form16(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form16"), windows_(windows) {
    setCaption("Veltrane 2007 - Shared Custody");
    setButtons(false, false, false, true);
    setBackColor(0xE9E2CD);  // &H00E9E2CD&
    move(0, 0, 8940, 6255);
    applyControlLayout(*this, kForm16Layout);
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    Label10.setBorderStyle(1);
    Label10.setBackColor(0xB1D0FE);  // &H00B1D0FE&
    Label15.setBackColor(0x000080);  // &H00000080&
    // Label15 reaches 60 units beyond Command3 on all four sides and so frames it; it has to lie
    // behind the button.
    Label15.zOrder(1);
    seeThroughLabels(*this, {&Label15});
    Label14.setCaption(
        "Shared custody means that both parents share the custody of the same child or children.  Shared "
        "custody is assumed here to be 50/50.  In this situation there may be many logistical considerations "
        "in addition to child support.\r\rShared custody child support is calculated as if each parent has "
        "custody.  Whoever would pay the most to the other parent pays the difference to the other parent.");
    for (ui::ComboBox* status : {&Combo1, &Combo3}) {
        status->setStyle(ui::ComboBox::DropDownList);
        for (const char* item : kStatuses)
            status->addItem(item);
        status->setText("Single");
    }
    for (ui::ComboBox* claims : {&Combo2, &Combo4}) {
        claims->setStyle(ui::ComboBox::DropDownList);
        for (int n = 0; n <= 15; ++n)
            claims->addItem(std::to_string(n));
        claims->setText("0");
    }
    for (ui::ComboBox* list : {&Combo1, &Combo2, &Combo3, &Combo4}) {
        // Attached after the defaults are set, so filling the lists cannot start a calculation.
        // Text1 lies below the visible area; giving it the focus takes the focus off the list just
        // used.
        list->onClick = [this] {
            Command2.press();
            Text1.setFocus();
        };
    }
    Command2.onClick = [this] { calculate(); };
    Command1.onClick = [this] { createWorksheet(); };
    Command5.onClick = [this] {
        ui::StartRequest request;
        request.program = windows_.folder() + "vlt-wp";
        request.arguments = {windows_.folder() + "sharedexpense.doc"};
        (void)windows_.screen().desktop().start(request);
    };
    Command3.onClick = [this] {
        windows_.mainWindow().show();
        unload();
    };
    onDeactivate = [this] { unload(); };
    // Runs on each activation, so the sentences and the result follow changes made to the case in
    // the meantime.
    onActivate = [this] {
        const ui::Form& main = windows_.mainWindow();
        move(main.left(), main.top(), width(), height());
        labels();
        Command2.press();
    };
}

void Form16::labels() {
    const MainInputs main = windows_.caseInputs().Form1;
    Label9.setCaption(sentence("Noncustodial parent", main.Text1, main.Combo11, main.Combo4));
    Label5.setCaption("-- As custodial parent the filing status would be ");
    Label7.setCaption(sentence("Custodial parent", main.Text2, main.Combo12, main.Combo5));
    Label8.setCaption("-- As noncustodial parent the filing status would be ");
    Label2.setCaption(
        "Note: \rWhen you exit this window, shared custody is turned off.   To create a shared custody "
        "worksheet "
        "please do so now.");
}

// The case reversed, as Reverse leaves it (with its own two runs), then with this window's filing
// statuses and claims of the reversed roles, for the second pass.
void Form16::reverse(CaseInputs& inputs, CaseRecord& record) {
    inputs = calculation::reversed(std::move(inputs));
    calculation::reverseParties(record);
    // The results of these two runs are dropped: the callers set sharedcustody to 2 and take year2
    // from their own run afterwards.
    calculation::calcOn(windows_, inputs, record);
    calculation::calcOn(windows_, inputs, record);
    // Set after the two runs, so the choices first count in the caller's pass. Combo1 "Head of
    // House" and Combo2 "2", chosen for the noncustodial parent as custodial parent, go to the
    // custodial side's Combo12 and Combo5; Combo3 and Combo4 go to the noncustodial side.
    inputs.Form1.Combo5 = Combo2.text();
    inputs.Form1.Combo4 = Combo4.text();
    inputs.Form1.Combo11 = Combo3.text();
    inputs.Form1.Combo12 = Combo1.text();
}

void Form16::createWorksheet() {
    sc1 = "";
    sc2 = "";
    fpass1 = "";
    fpass2 = "";
    // Both passes on copies of the case, the second one reversed: the main window and the case record
    // keep the case as it stands.
    CaseInputs inputs = windows_.caseInputs();
    CaseRecord copy = windows_.record();
    Form1Scenario scenario;
    // The first computation: kept by the worksheet, nothing shown yet.
    copy.sharedcustody = 1;
    const calculation::CalcEffects first = calculation::calcOn(windows_, inputs, copy);
    // The result is optional: without one, year1 keeps the amount of an earlier run.
    if (first.Form16.year1) year1 = *first.Form16.year1;
    // Has to come before reverse(), which changes inputs and copy in place. The same scenario goes
    // into both doform1() calls, and the pass texts are read from it after the second.
    windows_.doform1(scenario, inputs, copy);
    sc1 = formatNumber(year1.num(), kMoney) + " is owed by " + inputs.Form1.Text1;
    Label3.setCaption(sc1.str());
    reverse(inputs, copy);
    // The reversed computation with the summary and offset of the last Calculate, shown whole.
    copy.sharedcustody = 2;
    const calculation::CalcEffects second = calculation::calcOn(windows_, inputs, copy);
    if (second.Form16.year2) year2 = *second.Form16.year2;
    scenario.sc1 = sc1;
    scenario.year2 = year2;
    scenario.difference = difference;
    scenario.party = party;
    windows_.doform1(scenario, inputs, copy);
    fpass1 = scenario.fpass1;
    fpass2 = scenario.fpass2;
    // Reversed, the custodial parent stands first.
    sc2 = formatNumber(year2.num(), kMoney) + " is owed by " + inputs.Form1.Text1;
    Label4.setCaption(sc2.str());
    Label10.setCaption(sc1.str() + "\r\n" + sc2.str());
}

void Form16::calculate() {
    // Both passes on copies of the case: as it stands, then reversed. The main window and the case
    // record keep the case as it stands.
    CaseInputs inputs = windows_.caseInputs();
    // Taken now because reverse() exchanges Text1 and Text2 in inputs.
    const std::string noncustodial = inputs.Form1.Text1, custodial = inputs.Form1.Text2;
    CaseRecord copy = windows_.record();
    copy.sharedcustody = 1;
    const calculation::CalcEffects asItStands = calculation::calcOn(windows_, inputs, copy);
    if (asItStands.Form16.year1) year1 = *asItStands.Form16.year1;
    sc1 = " " + formatNumber(year1.num(), kMoney) + " owed by " + noncustodial + " \r\n";
    year11 = year1;
    reverse(inputs, copy);
    copy.sharedcustody = 2;
    const calculation::CalcEffects reversedPass = calculation::calcOn(windows_, inputs, copy);
    if (reversedPass.Form16.year2) year2 = *reversedPass.Form16.year2;
    // Reversed, the custodial parent stands first.
    sc2 = "  " + formatNumber(year2.num(), kMoney) + " owed by " + custodial + " ";
    year22 = year2;

    // Amounts that print the same are equal: neither parent then owes the other.
    const double first = cents(year11.num()), second = cents(year22.num());
    // With 450.00 in the first pass and 300.00 in the second, the difference is 150.00 and the
    // noncustodial parent owes it; with the amounts the other way round, the custodial parent
    // does.
    difference = std::abs(first - second);
    if (first > second) party = noncustodial;
    if (second > first) party = custodial;
    if (first != second) {
        Label10.setCaption(sc1.str() + sc2.str() + "\r\nThe difference of " +
                           formatNumber(difference.num(), kMoney) + " is owed by " + party.str());
    } else {
        // party may still hold a name from an earlier run, and createWorksheet() hands it on to
        // the worksheet.
        party = "";
        Label10.setCaption(sc1.str() + sc2.str() + "\r\nThe difference of $0.00 cancels out.");
    }
}

}  // namespace velt
