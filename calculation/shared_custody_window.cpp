#include "calculation/shared_custody_window.h"

#include "documents/worksheet_form1.h"

#include <cmath>

#include "calculation/calc_run.h"
#include "calculation/restore_guard.h"
#include "calculation/reverse.h"
#include "mainscreen/main_window.h"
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

std::string sentence(const char* role, const std::string& name, const std::string& status,
                     const std::string& claims) {
    std::string text = role;
    if (!trimBlanks(name).empty()) text += " (" + name + ")";
    text += " filing status is " + status + " claiming " + claims + " child";
    if (val(claims) != 1) text += "ren";
    return text;
}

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
        windows_.form1().show();
        unload();
    };
    onDeactivate = [this] { unload(); };
    onActivate = [this] {
        const Form1& main = windows_.form1();
        move(main.left(), main.top(), width(), height());
        labels();
        Command2.press();
    };
}

void Form16::labels() {
    const Form1& main = windows_.form1();
    Label9.setCaption(
        sentence("Noncustodial parent", main.Text1.text(), main.Combo11.text(), main.Combo4.text()));
    Label5.setCaption("-- As custodial parent the filing status would be ");
    Label7.setCaption(
        sentence("Custodial parent", main.Text2.text(), main.Combo12.text(), main.Combo5.text()));
    Label8.setCaption("-- As noncustodial parent the filing status would be ");
    Label2.setCaption(
        "Note: \rWhen you exit this window, shared custody is turned off.   To create a shared custody "
        "worksheet "
        "please do so now.");
}

void Form16::createWorksheet() {
    CaseRecord& record = windows_.record();
    Form1& main = windows_.form1();
    record.f1c4 = main.Combo4.text();
    record.f1c5 = main.Combo5.text();
    record.f1c11 = main.Combo11.text();
    record.f1c12 = main.Combo12.text();
    sc1 = "";
    sc2 = "";
    fpass1 = "";
    fpass2 = "";
    // A pass that leaves early puts the case back as it was and calculates it.
    calculation::RestoreGuard guard(windows_);
    Form1Scenario scenario;
    // The first computation: kept by the worksheet, nothing shown yet.
    record.sharedcustody = 1;
    windows_.calc();
    windows_.doform1(scenario);
    sc1 = formatNumber(year1.num(), kMoney) + " is owed by " + main.Text1.text();
    Label3.setCaption(sc1.str());
    main.Command17.press();
    main.Combo5.setText(Combo2.text());
    main.Combo4.setText(Combo4.text());
    main.Combo11.setText(Combo3.text());
    main.Combo12.setText(Combo1.text());
    // The reversed computation with the summary and offset of the last Calculate, shown whole.
    record.sharedcustody = 2;
    windows_.calc();
    scenario.sc1 = sc1;
    scenario.year2 = year2;
    scenario.difference = difference;
    scenario.party = party;
    windows_.doform1(scenario);
    fpass1 = scenario.fpass1;
    fpass2 = scenario.fpass2;
    sc2 = formatNumber(year2.num(), kMoney) + " is owed by " + main.Text1.text();
    Label4.setCaption(sc2.str());
    main.Command17.press();
    record.sharedcustody = 0;
    Label10.setCaption(sc1.str() + "\r\n" + sc2.str());
    guard.dismiss();
    main.Combo4.setText(record.f1c4.str());
    main.Combo5.setText(record.f1c5.str());
    main.Combo11.setText(record.f1c11.str());
    main.Combo12.setText(record.f1c12.str());
    windows_.calc();
}

void Form16::calculate() {
    CaseRecord& record = windows_.record();
    const Form1& main = windows_.form1();
    record.f1c4 = main.Combo4.text();
    record.f1c5 = main.Combo5.text();
    record.f1c11 = main.Combo11.text();
    record.f1c12 = main.Combo12.text();

    // Both passes on copies of the case: as it stands, then reversed (as Reverse leaves it, with its
    // own two runs) with this window's filing statuses and claims. The main window and the case
    // record keep the case as it stands.
    calculation::CalcInputs inputs = readCalcInputs(windows_);
    CaseRecord copy = record;
    copy.sharedcustody = 1;
    const calculation::CalcEffects asItStands = calcOn(windows_, inputs, copy);
    if (asItStands.Form16.year1) year1 = *asItStands.Form16.year1;
    sc1 = " " + formatNumber(year1.num(), kMoney) + " owed by " + main.Text1.text() + " \r\n";
    year11 = year1;
    inputs = calculation::reversed(std::move(inputs));
    calcOn(windows_, inputs, copy);
    calcOn(windows_, inputs, copy);
    inputs.Form1.Combo5 = Combo2.text();
    inputs.Form1.Combo4 = Combo4.text();
    inputs.Form1.Combo11 = Combo3.text();
    inputs.Form1.Combo12 = Combo1.text();
    copy.sharedcustody = 2;
    const calculation::CalcEffects reversedPass = calcOn(windows_, inputs, copy);
    if (reversedPass.Form16.year2) year2 = *reversedPass.Form16.year2;
    // Reversed, the custodial parent stands first.
    sc2 = "  " + formatNumber(year2.num(), kMoney) + " owed by " + main.Text2.text() + " ";
    year22 = year2;

    // Amounts that print the same are equal: neither parent then owes the other.
    const double first = cents(year11.num()), second = cents(year22.num());
    difference = std::abs(first - second);
    if (first > second) party = main.Text1.text();
    if (second > first) party = main.Text2.text();
    if (first != second) {
        Label10.setCaption(sc1.str() + sc2.str() + "\r\nThe difference of " +
                           formatNumber(difference.num(), kMoney) + " is owed by " + party.str());
    } else {
        party = "";
        Label10.setCaption(sc1.str() + sc2.str() + "\r\nThe difference of $0.00 cancels out.");
    }
}

}  // namespace velt
