/*
 * Works out the monthly support for two years, the case as it stands and the year after with the
 * parents' claims exchanged, and shows both with their average. The constructor fills the lists
 * from the case and wires them; a click on a list presses the hidden Command3, which runs
 * calculate(). That takes year one from the case and year two from the next-year lists, on copies.
 * Only createWorksheet() sets `everyotheryear` in the live record, and the closing handlers put it
 * back to 0, so the flag does not outlast the window.
 */
#include "calculation/every_other_year_window.h"

#include "calculation/scenario.h"
#include "calculation/what_if.h"
#include "shared/case_record.h"
#include "shared/numbers.h"
#include "ui/custodial_colour.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

constexpr const char* kMoney = "$##,##0.00";
// The chosen text goes into the case inputs as it stands. filingStatus() recognises these three
// and takes a text such as "Joint" as Single, so rewording an item can change the tax without an
// error.
constexpr const char* kStatuses[] = {"Single", "Head of House", "Married-Separated"};

constexpr const char* kExplanation =
    "Sometimes you have the choice for each parent to claim the children as dependents on their tax returns "
    "every other year.\r\n\r\n"
    "To calculate this child support you create a worksheet for the first year as if one parent claimed the "
    "kids.  Then you create another worksheet for the second year as if the other parent claimed the "
    "kids.\r\n\r\n"
    "There will be two child support amounts calculated.  Find the difference between the higher amount and "
    "the lower amount and add that difference to the lower amount.  This is called 'splitting the "
    "difference'.\r\n\r\n";

// A list's count as a plain number ("" counts as 0).
std::string countOf(const std::string& list) {
    return numberText(val(list));
}

// Proposes a status from a claims list that already has its text: 0 gives Single, 2 gives Head of
// House. Married-Separated is never proposed; the user has to pick it.
std::string statusFor(const ui::ComboBox& claims) {
    return val(claims.text()) == 0 ? "Single" : "Head of House";
}

}  // namespace

Form15::Form15(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form15"), windows_(windows) {
    setCaption("VELTRANE 2007");
    setButtons(false, false, false, true);
    setBackColor(0xE9E2CD);  // &H00E9E2CD&
    move(0, 0, 9600, 6600);
    applyControlLayout(*this, kForm15Layout);
    Label1.setCaption("CLAIMING THE CHILDREN EVERY OTHER YEAR");
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    for (ui::Label* noncustodial : {&Label9, &Label10, &Label4, &Label6})
        noncustodial->setForeColor(0xC00000);  // &H00C00000&
    for (ui::Label* custodial : {&Label11, &Label12, &Label5, &Label7})
        custodial->setForeColor(0x004080);  // &H00004080&
    Label2.setBorderStyle(1);
    Label2.setBackColor(0xC0E0FF);  // &H00C0E0FF&
    Label2.setFontName("Courier New");
    Label2.setFontSize(8.25);
    Label3.setForeColor(0x0000FF);
    Label3.setFontBold(true);
    Label8.setCaption(
        "When you exit this window, the Claiming the Children Every Other Year function is turned "
        "off.\r\n\r\n"
        "If you want to use this calculation, you have to create a worksheet now.");
    // Hidden, but every recalculation of this window goes through its press(), so there is one
    // path into calculate().
    Command3.setVisible(false);
    seeThroughLabels(*this);

    for (ui::ComboBox* claims : {&Combo5, &Combo1, &Combo7, &Combo2}) {
        claims->setStyle(ui::ComboBox::DropDownCombo);
        for (int n = 0; n <= 12; ++n)
            claims->addItem(std::to_string(n));
    }
    for (ui::ComboBox* status : {&Combo6, &Combo3, &Combo8, &Combo4}) {
        status->setStyle(ui::ComboBox::DropDownCombo);
        for (const char* item : kStatuses)
            status->addItem(item);
    }
    // Next year starts with the claims exchanged: if the noncustodial parent claims 2 now and the
    // custodial parent 0, Combo1 gets 0 and Combo2 gets 2.
    const MainInputs main = windows_.caseInputs().Form1;
    Combo1.setText(countOf(main.Combo5));
    Combo2.setText(countOf(main.Combo4));
    // Reads the two claims lists, so they must be filled first; 0 and 2 give Single and Head of
    // House.
    Combo3.setText(statusFor(Combo1));
    Combo4.setText(statusFor(Combo2));
    rowLabels();
    Combo5.setText(main.Combo4);
    Combo6.setText(main.Combo11);
    Combo7.setText(main.Combo5);
    Combo8.setText(main.Combo12);
    Label2.setCaption("");

    // Handlers are attached after the lists are filled, so the filling cannot start a calculation
    // or write to the case.
    Command3.onClick = [this] { calculate(); };
    for (ui::ComboBox* nextYear : {&Combo1, &Combo2, &Combo3, &Combo4}) {
        nextYear->onClick = [this] {
            Command3.press();
            Command3.setFocus();
        };
    }
    // This year's lists are the user's own choice of the case's claims and filing statuses.
    struct ThisYear {
        ui::ComboBox* list;
        const char* main;
    };
    for (ThisYear row : {ThisYear{&Combo5, "Combo4"}, ThisYear{&Combo6, "Combo11"},
                         ThisYear{&Combo7, "Combo5"}, ThisYear{&Combo8, "Combo12"}}) {
        // `row` is captured by value because the loop variable is gone by the time a click comes.
        row.list->onClick = [this, row] {
            // The entry has to reach the case first: calculate() takes year one from the case
            // inputs, not from this list.
            windows_.enterMainInput(row.main, row.list->text());
            windows_.calc();
            Command3.press();
            Command3.setFocus();
        };
    }
    Command1.onClick = [this] { createWorksheet(); };
    Command4.onClick = [this] { dialogs().msgBox(kExplanation); };
    Command2.onClick = [this] {
        windows_.record().everyotheryear = 0;
        windows_.mainWindow().show();
        unload();
    };
    onQueryUnload = [this](int&, int) { windows_.record().everyotheryear = 0; };
    onDeactivate = [this] { leave(); };
    onActivate = [this] {
        ccolors();
        const ui::Form& m = windows_.mainWindow();
        // Lies exactly over the main window. Names and colour are read again at each activation,
        // as they may have changed since the window was built.
        move(m.left(), m.top(), m.width(), m.height());
        Command1.setFocus();
        rowLabels();
    };
    onLoad = [this] { Command3.press(); };
}

// Left for another window, it closes: the next opening starts again from the case as it stands
// then, so this year's lists never put back claims and statuses the main window no longer holds.
void Form15::leave() {
    windows_.record().everyotheryear = 0;
    windows_.mainWindow().show();
    unload();
}

void Form15::rowLabels() {
    const MainInputs main = windows_.caseInputs().Form1;
    const std::string nc = main.Text1.empty() ? std::string("Noncustodial Parent") : main.Text1;
    const std::string c = main.Text2.empty() ? std::string("Custodial Parent") : main.Text2;
    Label9.setCaption("Current year, number of children " + nc + " claims");
    Label10.setCaption("Current year, " + nc + "'s filing status");
    Label4.setCaption("Next year, how many children will " + nc + " claim?");
    Label6.setCaption("Next year, what will be " + nc + "'s filing status?");
    Label11.setCaption("Current year, number of children " + c + " claims");
    Label12.setCaption("Current year, " + c + "'s filing status");
    Label5.setCaption("Next year, how many children will " + c + " claim?");
    Label7.setCaption("Next year, what will be " + c + "'s filing status?");
}

void Form15::calculate() {
    // Both years run on copies of the case: the main window and the case record keep the case as it
    // stands.
    year1 = 0;
    year2 = 0;
    Label2.setCaption("");
    CaseInputs inputs = windows_.caseInputs();
    CaseRecord record = windows_.record();
    record.everyotheryear = 1;
    const calculation::CalcEffects thisYear = calculation::calcOn(windows_, inputs, record);
    if (thisYear.Form15.year1) year1 = *thisYear.Form15.year1;

    // With flag 1 the run's year1 is read, with flag 2 its year2. Apart from the flag, only the
    // claims and statuses are replaced for the second run.
    record.everyotheryear = 2;
    inputs.Form1.Combo4 = Combo1.text();
    inputs.Form1.Combo5 = Combo2.text();
    inputs.Form1.Combo11 = Combo3.text();
    inputs.Form1.Combo12 = Combo4.text();
    const calculation::CalcEffects nextYear = calculation::calcOn(windows_, inputs, record);
    if (nextYear.Form15.year2) year2 = *nextYear.Form15.year2;

    // Half the sum equals the lower amount plus half the difference: 600 and 400 give 500.
    const double average = (year1.num() + year2.num()) / 2;
    Label2.setCaption(" This year: " + formatNumber(year1.num(), kMoney) +
                      "\r\n  Next year: " + formatNumber(year2.num(), kMoney) +
                      "\r\n  Average:   " + formatNumber(average, kMoney));
}

void Form15::createWorksheet() {
    // Year one from the main window, year two from this window's next-year lists; the worksheet puts
    // the main window back from this year's lists and shows itself in the preview.
    Form1Scenario scenario;
    // Slot i takes Combo(i+1), in the order of the names and not of the screen. The loop runs to
    // the size of everyOtherYear, so this array must have at least as many entries.
    const ui::ComboBox* lists[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8};
    for (size_t i = 0; i < scenario.everyOtherYear.size(); ++i)
        scenario.everyOtherYear[i] = lists[i]->text();
    windows_.record().everyotheryear = 1;
    windows_.doform1(scenario);
    // If another window comes to the front during doform1(), onDeactivate runs leave(), which has
    // then unloaded this window already.
    if (!unloaded()) unload();
}

void Form15::ccolors() {
    const std::optional<int> colour = custodialColour();
    // Without a custodial colour the lists keep the background they have.
    if (!colour) return;
    for (ui::ComboBox* list : {&Combo7, &Combo8, &Combo2, &Combo4})
        list->setBackColor(*colour);
}

}  // namespace velt
