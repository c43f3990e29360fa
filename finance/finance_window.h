#pragma once
// The finance calculator window Finance: a small tool window over the main window whose buttons each
// run one money question as a fixed dialogue of message and input boxes (finance_window.cpp), with
// the amortization table of the payment question shown in the window itself. It keeps nothing
// between openings: every way of closing it unloads it, and the main window takes over again.
//
// Its layout is the table kFinanceLayout below; List1 and Label1 come after the buttons, so in the
// table mode they lie above the buttons they cover.

#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace velt {

namespace financelayout {
// One control: kind, name, caption, rectangle in twips, place in the tab order (-1: no tab stop).
struct Row {
    ui::Kind kind;
    const char* name;
    const char* caption;
    int left, top, width, height;
    int tab;
};
using enum ui::Kind;
// clang-format off
inline constexpr Row kFinanceLayout[] = {
    // kind          name         caption                                                              left   top width height tab
    {CommandButton, "Command9",  "Find the monthly payment for a debt",                                  330,  105, 2865, 255, 0},
    {CommandButton, "Command7",  "Monthly payment known, find the number of months to repay a debt",   330,  420, 5145, 255, 1},
    {CommandButton, "Command4",  "Find the interest owed on a debt",                                     315,  735, 2640, 255, 2},
    {CommandButton, "Command11", "Find the interest rate behind a debt payment",                         330, 1050, 3465, 255, 3},
    {CommandButton, "Command1",  "Future Value",                                                         315, 1365, 1215, 255, 4},
    {CommandButton, "Command3",  "Asset Depreciation (DDB Method, Straight Line, Sum of Years)",         330, 1680, 4830, 255, 5},
    {CommandButton, "Command2",  "Calculator",                                                           315, 1995, 1335, 255, 6},
    {CommandButton, "Command5",  "Exit",                                                                 315, 2625,  855, 375, 7},
    {ListBox,       "List1",     "",                                                                     105,  315, 5685, 2085, 8},
    {Label,         "Label1",    "    Month/Yr        Payment                Principal                Interest",
                                                                                                         315,  105, 4740, 210, -1},
};
// clang-format on
}  // namespace financelayout
using financelayout::kFinanceLayout;

class Finance : public ui::Form {
  public:
    Finance(ui::Screen& screen, Windows& windows);

    ui::CommandButton Command9{*this, "Command9"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command11{*this, "Command11"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::ListBox List1{*this, "List1"};
    ui::Label Label1{*this, "Label1"};

    // Whether the amortization table is shown.
    bool tableMode() const { return tableMode_; }

  private:
    // The questions, one for each button.
    void monthlyPayment();
    void monthsToRepay();
    void interestOwed();
    void interestRate();
    void futureValue();
    void depreciation();
    void calculator();

    void showTable(double P, double i, double n, int t, double A);
    void leaveTable();
    // The closing steps, whatever closed the window; they run once.
    void closeCalculator();

    Windows& windows_;
    bool tableMode_ = false;
    bool closing_ = false;
    bool unloading_ = false;
};

}  // namespace velt
