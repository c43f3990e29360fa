/*
 * The six money questions follow one course: an introduction box, input boxes whose answers stay
 * text at first, early zero tests on some of them, conversion to numbers, a finance formula and a
 * result box. Dialogue carries the boxes and the endings, and an Endings constant chosen per
 * question supplies the texts and focus rules, so the question methods hold the order of steps and
 * the early returns. The payment question can go on to fill List1, and tableMode_ then makes
 * Command5 leave the table instead of closing. Button, Escape, deactivation and unloading all meet
 * in closeCalculator, where closing_ and unloading_ keep its steps from running twice.
 */
#include "finance/finance_window.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "finance/desktop_calculator.h"
#include "finance/finance_engine.h"
#include "shared/numbers.h"
#include "shared/strings.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace velt {

using namespace finance;

namespace {

constexpr const char* kCaption = "Finance Calculator  -  Veltrane 2007";
constexpr const char* kIntroductionTitle = "Finance Calculator";
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kDepreciationMoney = "###,##0.00";
constexpr const char* kCancelled = "Calculation cancelled";

// How a question ends when an answer is zero or a step fails: its message and whether the focus
// then goes to Command5.
struct Endings {
    // The constants below fill these fields by position, so a field added or moved here must be
    // added or moved in each of them too. The last two are both bools and would swap without an
    // error.
    std::string afterZero;
    std::string afterFailure;  // the failure's number follows when `numbered`
    bool numbered;
    bool focusAfterZero;
    bool focusAfterFailure;
};

// A zero and a failure both return the focus to Command5; their messages differ only in the
// capital of the second word.
const Endings kPaymentEndings{kCancelled, "Calculation Cancelled", false, true, true};
const Endings kMonthsEndings{kCancelled, kCancelled, false, true, true};
// After a failure the focus is left where it is; only a zero answer moves it to Command5.
const Endings kInterestOwedEndings{kCancelled, kCancelled, false, true, false};
// With these texts a zero ends in "Calculation cancelled 0" and a failure numbered 6 would end in
// "Calculation cancelled 6". Neither moves the focus. The trailing space in the second text
// separates it from the number.
const Endings kRateEndings{std::string(kCancelled) + " 0", std::string(kCancelled) + " ", true, false, false};
// Shared by futureValue and depreciation, so a change here shows in both.
const Endings kSavingsEndings{kCancelled, kCancelled, false, true, true};

// One question's dialogue with the user (the boxes, the zero test, the endings).
class Dialogue {
  public:
    // The window and the endings are held by reference. The question methods create a Dialogue as
    // a local of a Finance method and pass a constant of this file, so both outlive it.
    Dialogue(Finance& window, const Endings& endings)
        : window_(window), dialogs_(window.dialogs()), endings_(endings) {}

    // The introduction box: the heading, an empty line and the paragraphs. False on Cancel (the
    // focus then goes to Command5).
    bool introduce(const std::string& heading, const std::string& paragraphs) {
        // Two carriage returns make the empty line between heading and paragraphs. An answer other
        // than OK counts as Cancel, and the caller must then return without asking anything.
        if (dialogs_.msgBox(heading + "\r\r" + paragraphs, ui::Buttons::OKCancel, ui::Icon::None, 0,
                            kIntroductionTitle) == ui::Answer::OK)
            return true;
        window_.Command5.setFocus();
        return false;
    }
    // An input box with its prompt only; Cancel is an empty answer.
    std::string ask(const std::string& prompt) { return dialogs_.inputBox(prompt).value_or(""); }
    // The zero test on the answer's leading number.
    static bool zero(const std::string& answer) { return val(answer) == 0; }
    // The end-of-month question: Yes gives 0 (end), No 1 (beginning).
    int timing(const std::string& question) {
        // The 0 or 1 is handed on unchanged as `t` to the formulas, and monthlyPayment also words
        // its summary by it, so the two values can't be swapped here alone.
        return dialogs_.msgBox(question, ui::Buttons::YesNo) == ui::Answer::Yes ? 0 : 1;
    }
    void tell(const std::string& text) { dialogs_.msgBox(text); }

    void endZero() {
        tell(endings_.afterZero);
        // The focus moves after the box has been answered, not while it is still open.
        if (endings_.focusAfterZero) window_.Command5.setFocus();
    }
    void endFailure(int number) {
        // The number reaches the user only when `numbered` is set, which is true of kRateEndings
        // alone; for the other questions it merely marks the reason in the code.
        tell(endings_.numbered ? endings_.afterFailure + std::to_string(number) : endings_.afterFailure);
        if (endings_.focusAfterFailure) window_.Command5.setFocus();
    }
    // The result box; the focus then goes to Command5.
    void endResult(const std::string& text) {
        tell(text);
        window_.Command5.setFocus();
    }

  private:
    Finance& window_;
    ui::Dialogs& dialogs_;
    const Endings& endings_;
};

}  // namespace

Finance::Finance(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Finance"), windows_(windows) {
    setCaption(kCaption);
    move(2250, 1200, 5925, 3210);
    setBorderStyle(4);  // a tool window: no taskbar entry, no minimise or maximise
    setButtons(false, false, false);
    setBackColor(ui::rgb(226, 196, 160));
    keyPreview = true;

    // The control members are already built here, because members are initialised before the
    // constructor's body runs, so the layout rows can look them up by name.
    for (const financelayout::Row& row : kFinanceLayout) {
        ui::Control* c = find(row.name);
        // The check on the kind must stay ahead of the static_casts below: they trust row.kind,
        // and a row naming a control of another type would make them undefined behaviour. A wrong
        // name or kind stops the construction with an exception.
        if (!c || c->kind() != row.kind)
            throw std::logic_error(std::string("Finance has no control ") + row.name);
        c->move(row.left, row.top, row.width, row.height);
        // A row with tab -1, as Label1 has, is taken out of the tab order; 0 and up is the
        // control's place in it.
        if (row.tab >= 0)
            c->setTabIndex(row.tab);
        else
            c->setTabStop(false);
        c->setFontName("Arial");
        c->setFontSize(8.25);
        if (row.kind == ui::Kind::CommandButton) static_cast<ui::CommandButton*>(c)->setCaption(row.caption);
        if (row.kind == ui::Kind::Label) static_cast<ui::Label*>(c)->setCaption(row.caption);
    }
    // The table's columns line up only in a fixed-pitch face.
    List1.setFontName("Liberation Mono");
    // This comes after the loop because the loop gives every control in the layout Arial 8.25,
    // List1 included.
    List1.setFontSize(9);
    Label1.setBackColor(backColor());
    Label1.setForeColor(ui::color::Black);
    // The window opens in button mode, matching tableMode_ starting as false. The table and its
    // heading appear only through showTable.
    List1.setVisible(false);
    Label1.setVisible(false);

    Command9.onClick = [this] { monthlyPayment(); };
    Command7.onClick = [this] { monthsToRepay(); };
    Command4.onClick = [this] { interestOwed(); };
    Command11.onClick = [this] { interestRate(); };
    Command1.onClick = [this] { futureValue(); };
    Command3.onClick = [this] { depreciation(); };
    Command2.onClick = [this] { calculator(); };
    // Command5 has two roles, and its caption follows them: "Exit" closes the window, "Return"
    // only puts the buttons back. The mode is read at the click, so one handler serves both.
    Command5.onClick = [this] {
        if (tableMode_)
            leaveTable();
        else
            closeCalculator();
    };

    onActivate = [this] { Command5.setFocus(); };
    // Another window of the program became active: the main window takes over.
    onDeactivate = [this] {
        // Once closing has begun, closeCalculator itself shows the main window. If that
        // deactivates this one, the handler must not start over.
        if (closing_) return;
        windows_.mainWindow().show();
        closeCalculator();
    };
    onKeyPress = [this](int& ascii) {
        if (ascii != ui::key::Escape) return;
        // Clearing the code uses up the key, so Escape is not handled again after this handler.
        ascii = 0;
        windows_.mainWindow().show();
        // Showing the main window may already have run onDeactivate and with it the whole closing.
        // The flag is therefore tested again before hiding, and the closeCalculator call below
        // then returns at once.
        if (!closing_) hide();
        closeCalculator();
    };
    onUnload = [this](int&) {
        // This must be set before closeCalculator, which would otherwise call unload again from
        // inside the unloading.
        unloading_ = true;
        closeCalculator();
    };
}

void Finance::closeCalculator() {
    if (closing_) return;
    // Set before anything that can fire an event: showing the main window can deactivate this one,
    // and unload runs onUnload, and both handlers lead back here. The flag is never cleared, so an
    // instance closes once.
    closing_ = true;
    ui::ListBox& navigation = windows_.navigationList();
    // The navigation list goes back to its first entry, and it gets the focus only after the main
    // window has been shown.
    navigation.setListIndex(0);
    windows_.mainWindow().show();
    navigation.setFocus();
    // When the unloading came first, it is already under way and only the steps above were needed.
    // Otherwise this call starts it, and onUnload's own call to closeCalculator returns at the
    // first line.
    if (!unloading_) unload();
}

// ----- the table --------------------------------------------------------------------------------

void Finance::showTable(double P, double i, double n, int t, double A) {
    constexpr int kMostRows = 720;
    // A longer loan is not refused: after the message its first 720 months are still listed.
    if (n > kMostRows)
        dialogs().msgBox("This program can only display up to 60 years (720 monthly periods).");
    // The row number is compared with a double, so a fractional count drops its last part: n =
    // 12.5 gives 12 rows.
    for (int k = 1; k <= n && k <= kMostRows; ++k) {
        const TableCells cells = tableCells(P, i, A, t, k);
        // Integer division turns the payment number into a year starting at 1: payment 12 gives 11
        // / 12 + 1 = 1, payment 13 gives 12 / 12 + 1 = 2.
        List1.addItem(tableRow(k, (k - 1) / 12 + 1, A, cells.principal, cells.interest));
    }
    tableMode_ = true;
    // Command9 occupies the place where the heading Label1 appears. Command5 lies below the list,
    // which ends at 315 + 2085 = 2400 while the button starts at 2625, so the way back stays in
    // reach.
    Command9.setVisible(false);
    List1.setVisible(true);
    Label1.setVisible(true);
    Command5.setCaption("Return");
}

// Undoes the visible changes of showTable but leaves the rows in List1; the next payment question
// clears them.
void Finance::leaveTable() {
    tableMode_ = false;
    List1.setVisible(false);
    Label1.setVisible(false);
    Command9.setVisible(true);
    Command5.setCaption("Exit");
}

// ----- the loan questions -----------------------------------------------------------------------

void Finance::monthlyPayment() {
    Dialogue d(*this, kPaymentEndings);
    // Cleared before the introduction, so the old rows go even when the user cancels there.
    List1.clear();
    if (!d.introduce(upperCase(Command9.caption()),
                     "This program returns monthly payments of an equal value on a debt or loan.\r\r"
                     "Afterwards, you will be offered a breakdown of principal and interest.\r\r"
                     "You provide the amount of the debt or loan, the annual interest percentage rate, the "
                     "payment period, the total number of payments, and whether the payment is due at the "
                     "beginning or end of the payment period.  The future value of the debt is assumed to "
                     "be zero."))
        return;
    const std::string debt = d.ask("How much is the debt or loan?");
    // The zero test looks at the leading number only. Text that passes it but that readNumber
    // rejects is caught further down, after the remaining questions have been asked.
    if (d.zero(debt)) return d.endZero();
    const std::optional<double> rateAnswer =
        readNumber(d.ask("What is the annual percentage rate? \r\rIf 10% then enter 10."));
    // Unlike in the other loan questions, the rate has no zero test: a rate of 0 goes on to the
    // formula, and only an unreadable answer ends the question here.
    if (!rateAnswer) return d.endFailure(failure::NotANumber);
    const double annual = annualFraction(*rateAnswer);
    const std::string count = d.ask("How many monthly payments will be made?");
    if (d.zero(count)) return d.endZero();
    const int t = d.timing("Will payments be made at the end of month?");
    const std::optional<double> P = readNumber(debt);
    const std::optional<double> n = readNumber(count);
    if (!P || !n) return d.endFailure(failure::NotANumber);
    // The annual rate is a fraction, hence the factor 100 in the summary: 0.12 becomes 0.01 a
    // month and is shown as 12%.
    const double i = annual / 12;
    const double A = payment(*P, i, *n, t);
    // A division by zero or an overflow in floating point gives an infinity or NaN rather than an
    // exception, so the result is tested before it is formatted.
    if (!std::isfinite(A)) return d.endFailure(failure::NoResult);
    // Taken from the unrounded payment. With 12 payments of 100 on a debt of 1000, the total is
    // 1200 and the interest shown is 1200 - 1000 = 200.
    const double total = *n * A;
    const std::string summary =
        "Amount of Debt or Loan\t" + formatNumber(*P, kMoney) + "\r" +                   //
        "Annual interest rate\t\t" + numberText(annual * 100) + "%\r" +                  //
        "Number of monthly payments\t" + count + "\r" +                                  //
        "Payment type\t\t" + (t == 0 ? "Ending Period" : "Beginning Period") + "\r\r" +  //
        "RESULTS\r\r" +                                                                  //
        "The monthly payment is \t" + formatNumber(A, kMoney) + " \r" +                  //
        "Total interest on debt is \t" + formatNumber(total - *P, kMoney) + " \r" +      //
        "The total of all payments is \t" + formatNumber(total, kMoney) + " \r\r" +      //
        "Would you like a breakdown of the principal and " + "interest per period?";
    // The table gets the same unrounded figures as the summary, not the formatted ones. After
    // either answer the focus goes to Command5, which by then may read "Return".
    if (dialogs().msgBox(summary, ui::Buttons::YesNo) == ui::Answer::Yes) showTable(*P, i, *n, t, A);
    Command5.setFocus();
}

void Finance::monthsToRepay() {
    Dialogue d(*this, kMonthsEndings);
    if (!d.introduce(upperCase(Command7.caption()),
                     "This program returns the number of periods over which payments must be made to pay "
                     "off a debt or loan.\r\r"
                     "You will need to provide the interest percentage rate per period, the payment, and "
                     "whether the payment is due at the beginning or end of the payment period. The future "
                     "value is assumed to be zero."))
        return;
    const std::string debt = d.ask("How much is the debt or loan?");
    if (d.zero(debt)) return d.endZero();
    const std::string rateText =
        d.ask("What is the annual percentage rate of the debt or loan? If 10% then enter 10.");
    // A zero rate ends this question, so periods is not reached with an answer of 0 percent.
    if (d.zero(rateText)) return d.endZero();
    const std::optional<double> rateAnswer = readNumber(rateText);
    if (!rateAnswer) return d.endFailure(failure::NotANumber);
    const std::string paid = d.ask("How much will be paid each month?");
    if (d.zero(paid)) return d.endZero();
    const int t = d.timing("Will payments be made at the end of each month?");
    const std::optional<double> P = readNumber(debt);
    const std::optional<double> A = readNumber(paid);
    if (!P || !A) return d.endFailure(failure::NotANumber);
    const std::optional<double> n = periods(*P, annualFraction(*rateAnswer) / 12, *A, t);
    // periods reports a missing result as an empty optional, so no test for a finite value is made
    // here.
    if (!n) return d.endFailure(failure::NoResult);
    d.endResult("It will take " + numberText(wholeMonthsUp(*n)) + " months to pay off this debt or loan.");
}

void Finance::interestOwed() {
    Dialogue d(*this, kInterestOwedEndings);
    if (!d.introduce(upperCase(Command4.caption()),
                     "This program calculates how much of a payment is interest when all the payments are of "
                     "equal value.\r\r"
                     "You must provide the interest percentage rate per period, the payment period for which "
                     "the interest portion is desired, the total number of payments, the present value or "
                     "principal of the loan, and whether the payment is due at the beginning or end of the "
                     "payment period. The future value is assumed to be zero."))
        return;
    const std::string debt = d.ask("How much is the debt or loan?");
    if (d.zero(debt)) return d.endZero();
    const std::string rateText = d.ask("What is the annual percentage rate?\rIf 10% then enter 10.");
    if (d.zero(rateText)) return d.endZero();
    const std::optional<double> rateAnswer = readNumber(rateText);
    if (!rateAnswer) return d.endFailure(failure::NotANumber);
    const std::string count = d.ask("How many monthly payments?");
    if (d.zero(count)) return d.endZero();
    const int t = d.timing("Will payments be made at end of the month?");
    const std::optional<double> P = readNumber(debt);
    const std::optional<double> n = readNumber(count);
    if (!P || !n) return d.endFailure(failure::NotANumber);
    // The figure comes from totalInterest with the whole number of payments, so the user is not
    // asked for a single period.
    const double total = totalInterest(*P, annualFraction(*rateAnswer) / 12, *n, t);
    if (!std::isfinite(total)) return d.endFailure(failure::NoResult);
    d.endResult("There is a total of " + formatNumber(total, kMoney) + " in interest for this debt or loan.");
}

void Finance::interestRate() {
    Dialogue d(*this, kRateEndings);
    if (!d.introduce(
            "INTEREST ON A DEBT",
            "This program calculates the interest rate of a debt or loan given the total number of "
            "payments, the amount of the loan payment, the present value or principal of the loan, "
            "the future value of the loan, and whether the payment is due at the beginning or end of "
            "the payment period."))
        return;
    const std::string debt = d.ask("How much is the debt?");
    if (d.zero(debt)) return d.endZero();
    const std::string paid = d.ask("What is the monthly payment?");
    if (d.zero(paid)) return d.endZero();
    const std::string count = d.ask("How many monthly payments will be made?");
    if (d.zero(count)) return d.endZero();
    // Payments that add up to less than the debt stop the question before the timing is asked. A
    // debt of 1300 against 12 payments of 100 ends here, since 1300 > 1200; a debt of 1200 goes
    // on, because equality passes. The test uses the leading numbers, as the strict reading comes
    // later.
    if (val(debt) > val(count) * val(paid)) {
        d.tell("Payments are less than loan amount");
        // The focus is set directly, because this ending is neither a zero nor a failure and
        // kRateEndings would leave the focus alone.
        Command5.setFocus();
        return;
    }
    const int t = d.timing("Are payments at the end of the month?");
    const std::optional<double> P = readNumber(debt);
    const std::optional<double> A = readNumber(paid);
    const std::optional<double> n = readNumber(count);
    if (!P || !A || !n) return d.endFailure(failure::NotANumber);
    const std::optional<double> i = rate(*P, *A, *n, t);
    if (!i) return d.endFailure(failure::NoResult);
    const std::optional<std::string> percent = annualPercentText(*i);
    // Two steps can fail after the numbers are read: no rate found gives NoResult, and a rate that
    // can't be put into text gives Overflow. The user can tell them apart by the number in the
    // message.
    if (!percent) return d.endFailure(failure::Overflow);
    d.endResult("The interest rate is " + *percent + " percent.");
}

// ----- savings, depreciation, the desktop calculator ----------------------------------------------

void Finance::futureValue() {
    Dialogue d(*this, kSavingsEndings);
    if (!d.introduce(upperCase(Command1.caption()),
                     "This example returns the future value of an investment given the percentage rate that "
                     "accrues per period, the total number of payments, the payment, "
                     "the current value of the investment, and whether the payment is made at the beginning "
                     "or end of the payment period."))
        return;
    const std::string deposit = d.ask("How much do you plan to save each month?");
    if (d.zero(deposit)) return d.endZero();
    const std::string rateText = d.ask("Enter the expected interest annual percentage rate.");
    if (d.zero(rateText)) return d.endZero();
    const std::optional<double> rateAnswer = readNumber(rateText);
    if (!rateAnswer) return d.endFailure(failure::NotANumber);
    const std::string count = d.ask("For how many months do you expect to save?");
    if (d.zero(count)) return d.endZero();
    const int t = d.timing("Will payments be made at the end of the month?");
    // An opening balance of 0 is a valid answer, so it skips the zero test. It is read at once,
    // and a bad balance therefore ends the question before the deposit and the month count are
    // read.
    const std::optional<double> S = readNumber(d.ask("How much is in this savings account now?"));
    if (!S) return d.endFailure(failure::NotANumber);
    const std::optional<double> D = readNumber(deposit);
    const std::optional<double> n = readNumber(count);
    if (!D || !n) return d.endFailure(failure::NotANumber);
    // The qualifier is needed: inside the class the plain name finds this member function, which
    // takes no arguments, and hides the one in the finance namespace.
    const double worth = finance::futureValue(*D, annualFraction(*rateAnswer) / 12, *n, t, *S);
    if (!std::isfinite(worth)) return d.endFailure(failure::NoResult);
    d.endResult("This savings will be worth " + formatNumber(worth, kMoney) + ".");
}

void Finance::depreciation() {
    Dialogue d(*this, kSavingsEndings);
    if (!d.introduce(upperCase(Command3.caption()),
                     "This program returns the depreciation of an asset using the Double Declining Balance "
                     "method, Straight Line depreciation and the 'Sum-Of-Years' method. \r\r"
                     "You will need to provide the initial cost, the salvage value at the end of the asset's "
                     "useful life, the total life of the asset in years, "
                     "and the period for which the depreciation is calculated, also in years."))
        return;
    const std::string cost = d.ask("What's the initial cost of the asset?");
    if (d.zero(cost)) return d.endZero();
    // A salvage value of 0 is allowed, so no zero test follows; the text is turned into a number
    // only after the year has been settled.
    const std::string salvage = d.ask("Enter the asset's value at end of its life.");
    const std::string monthsPrompt = "What's the asset's useful life in months?";
    std::string months = d.ask(monthsPrompt);
    if (d.zero(months)) return d.endZero();
    std::optional<double> M = readNumber(months);
    if (!M) return d.endFailure(failure::NotANumber);
    // Lives under 12 months are asked for again until one is long enough or unreadable. The zero
    // test is not repeated here: a 0 ends the question at the first prompt, but in this loop it
    // only brings the message back.
    while (*M < 12) {
        d.tell("Asset life must be a year or more.");
        months = d.ask(monthsPrompt);
        M = readNumber(months);
        if (!M) return d.endFailure(failure::NotANumber);
    }
    const double L = lifeYears(*M);
    const std::string limit = "You must enter at least 1 but not more than " + numberText(L) + " years.";
    int p = 0;
    for (;;) {
        const std::optional<double> year =
            readNumber(d.ask("Enter year for depreciation calculation.\r\r" + limit));
        if (!year) return d.endFailure(failure::NotANumber);
        const std::optional<int> whole = wholeNumber16(*year);
        // The conversion comes before the range test, so a year that can't be made a whole number
        // ends the question, while one that is merely out of range is asked for again.
        if (!whole) return d.endFailure(failure::Overflow);
        // Both ends are included: with a life of 5 years, 1 and 5 are accepted, and 0 and 6 bring
        // the limit message.
        if (*whole >= 1 && *whole <= L) {
            p = *whole;
            break;
        }
        d.tell(limit);
    }
    const std::optional<double> C = readNumber(cost);
    const std::optional<double> V = readNumber(salvage);
    if (!C || !V) return d.endFailure(failure::NotANumber);
    const double ddb = doubleDecliningBalance(*C, *V, L, p);
    const double sln = straightLine(*C, *V, L);
    const double syd = sumOfYears(*C, *V, L, p);
    // The three methods share one result box, so a single figure that isn't finite ends the
    // question without showing the other two.
    if (!std::isfinite(ddb) || !std::isfinite(sln) || !std::isfinite(syd))
        return d.endFailure(failure::NoResult);
    const std::string year = std::to_string(p);
    // Cost, salvage value and life appear as the user typed them; only the three computed figures
    // are formatted. `months` holds the last answer, the one that passed the 12-month test.
    d.endResult(
        "Depreciation of Assets\r\r"
        "Initial Cost:           " +
        cost + " \r" + "End of life value:    " + salvage + " \r" + "Useful life (months): " + months +
        " \r\r" + "Double declining balance method for year " + year + " is  $" +
        formatNumber(ddb, kDepreciationMoney) + ".\r\r" + "Straight line depreciation is $" +
        formatNumber(sln, kDepreciationMoney) + " per year.\r\r" + "Sum-of-years depreciation for year " +
        year + " is $" + formatNumber(syd, kDepreciationMoney) + ".");
}

void Finance::calculator() {
    Command5.setFocus();
    // Only the None result needs a message. The focus is set both before the launch and after it,
    // so it ends on Command5 whether or not a box was shown.
    if (showDesktopCalculator(desktop()) == CalculatorShown::None)
        dialogs().msgBox("No calculator program was found on this computer.");
    Command5.setFocus();
}

}  // namespace velt
