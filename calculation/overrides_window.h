/*
 * Describes one window in two halves: a constexpr table with the place, caption, container and tab
 * position of each control, and a class with a member for each of them. The halves are joined only
 * by the control's name, so adding or renaming a control means changing both. The constructor
 * applies the table and attaches the handlers; from then on the window only reacts to events. It
 * computes no tax itself: the boxes hold the text, and the shared Windows object is told to
 * recalculate when something changes.
 */
#pragma once
// The program overrides window Form11. An override box applies whenever its text is not empty; its
// number then replaces the value the calculation would compute. The main window's navigation row
// "- Calculation Overrides" shows it; it hides itself whenever it stops being the active window.

#include "shared/windows.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form11layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm11Layout[] = {
    // kind          name        caption                                   left   top  width height container tab
    {Label,         "Label7",   "Program Overrides",                         120,   60, 5010,  330, "",       -1},
    {Frame,         "Frame8",   "",                                           60,  420, 5130, 4530, "",       -1},
    {Label,         "Label46",  "Noncustodial             Custodial",       2700,   90, 2400,  225, "Frame8", -1},
    {Label,         "Label1",   "Federal Tax Override",                      120,  375, 2520,  225, "Frame8", -1},
    {TextBox,       "Text31",   "",                                         2700,  330, 1110,  315, "Frame8",  0},
    {TextBox,       "Text40",   "",                                         3930,  330, 1110,  315, "Frame8",  1},
    {Label,         "Label2",   "State Tax Override",                        120,  780, 2520,  225, "Frame8", -1},
    {TextBox,       "Text32",   "",                                         2700,  735, 1110,  315, "Frame8",  2},
    {TextBox,       "Text41",   "",                                         3930,  735, 1110,  315, "Frame8",  3},
    {Label,         "Label3",   "FICA Override",                             120, 1185, 2520,  225, "Frame8", -1},
    {TextBox,       "Text37",   "",                                         2700, 1140, 1110,  315, "Frame8",  4},
    {TextBox,       "Text42",   "",                                         3930, 1140, 1110,  315, "Frame8",  5},
    {Label,         "Label4",   "Federal Standard Deduction",                120, 1590, 2520,  225, "Frame8", -1},
    {TextBox,       "Text38",   "",                                         2700, 1545, 1110,  315, "Frame8",  6},
    {TextBox,       "Text43",   "",                                         3930, 1545, 1110,  315, "Frame8",  7},
    {Label,         "Label40",  "State Standard Deduction",                  120, 1995, 2520,  225, "Frame8", -1},
    {TextBox,       "Text39",   "",                                         2700, 1950, 1110,  315, "Frame8",  8},
    {TextBox,       "Text44",   "",                                         3930, 1950, 1110,  315, "Frame8",  9},
    // The earned income credit overrides are kept with the case but never shown.
    {Label,         "Label92",  "Earned Income Credit Override",             120, 2400, 2520,  225, "Frame8", -1},
    {TextBox,       "Text73",   "",                                         2700, 2355, 1110,  315, "Frame8", 10},
    {TextBox,       "Text74",   "",                                         3930, 2355, 1110,  315, "Frame8", 11},
    {Label,         "Label6",   "",                                           60, 2400, 5010, 2040, "Frame8", -1},
    {Label,         "Label5",   "Child Care Overrides",                      120, 2475, 3000,  225, "Frame8", -1},
    {Label,         "Label42",  "Federal Tax  Credits",                      120, 2835, 2520,  225, "Frame8", -1},
    {TextBox,       "Text1",    "",                                         2700, 2790, 1110,  315, "Frame8", 12},
    {TextBox,       "Text5",    "",                                         3930, 2790, 1110,  315, "Frame8", 13},
    {Label,         "Label43",  "State Tax Credits",                         120, 3240, 2520,  225, "Frame8", -1},
    {TextBox,       "Text2",    "",                                         2700, 3195, 1110,  315, "Frame8", 14},
    {TextBox,       "Text6",    "",                                         3930, 3195, 1110,  315, "Frame8", 15},
    {Label,         "Label44",  "State Tax Refund",                          120, 3645, 2520,  225, "Frame8", -1},
    {TextBox,       "Text3",    "",                                         2700, 3600, 1110,  315, "Frame8", 16},
    {TextBox,       "Text7",    "",                                         3930, 3600, 1110,  315, "Frame8", 17},
    {Label,         "Label45",  "Child Care - Net Expenses",                 120, 4050, 2520,  225, "Frame8", -1},
    {TextBox,       "Text4",    "",                                         2700, 4005, 1110,  315, "Frame8", 18},
    {TextBox,       "Text8",    "",                                         3930, 4005, 1110,  315, "Frame8", 19},
    {CheckBox,      "Check1",   "When checked, prevents the program from removing spousal support from "
                                "taxable income.",                           120, 5010, 5070,  480, "",       20},
    {CommandButton, "Command4", "Explanation",                               120, 5520, 1320,  285, "",       21},
    {Label,         "Label9",   "",                                            0, 5880, 5370,  555, "",       -1},
    {CommandButton, "Command3", "Clear",                                     600, 5955, 1200,  405, "",       22},
    {CommandButton, "Command1", "Help",                                     2040, 5955, 1200,  405, "",       23},
    {CommandButton, "Command2", "Done",                                     3480, 5955, 1200,  405, "",       24},
    // Below the visible area: the spouse exemption of each parent.
    {Label,         "Label8",   "When checked, include spouse as a personal tax exemption if filing jointly.  "
                                "(Unchecked by default)",                    120, 7000, 5070,  450, "",       -1},
    {CheckBox,      "Check2",   "",                                         2700, 7500,  255,  255, "",       25},
    {CheckBox,      "Check3",   "",                                         3930, 7500,  255,  255, "",       26},
};
// clang-format on
}  // namespace form11layout
using form11layout::kForm11Layout;

// The string given to each member is the name under which the tables look it up. The compiler
// cannot notice a mismatch there: inputControl() reports it at run time by throwing
// std::logic_error when no control of that name and kind is found.
class Form11 : public ui::Form {
  public:
    // The controls are built before the constructor's body runs, in the order of declaration and
    // ahead of windows_, so no control's initialiser may use windows_. The object behind `windows`
    // is kept by reference and must outlive the form, whose handlers go on calling it.
    Form11(ui::Screen& screen, Windows& windows);

    // Holds both columns of boxes. Positions of controls inside it count from the frame's own
    // corner: Text8 ends at 4005 + 315 = 4320, within the frame's height of 4530.
    ui::Frame Frame8{*this, "Frame8"};
    // Tax, FICA and standard-deduction overrides (noncustodial, custodial).
    ui::TextBox Text31{*this, "Text31"};
    // Tab and Enter take different paths through the boxes. Tab goes across the row, from Text31
    // to Text40 and then here; Enter goes down the column and comes here straight from Text31.
    ui::TextBox Text32{*this, "Text32"};
    ui::TextBox Text37{*this, "Text37"};
    ui::TextBox Text38{*this, "Text38"};
    ui::TextBox Text39{*this, "Text39"};
    // Starts the right-hand column, at left 3930 against 2700 for the left one. Enter arrives here
    // from Text39, the last of the left-hand boxes in the upper group.
    ui::TextBox Text40{*this, "Text40"};
    ui::TextBox Text41{*this, "Text41"};
    ui::TextBox Text42{*this, "Text42"};
    ui::TextBox Text43{*this, "Text43"};
    ui::TextBox Text44{*this, "Text44"};
    // Hidden by the constructor and left out of boxes(), so it has no place in the Enter order. It
    // still has a handler for Enter, which leads on to Text40, and the same limit of ten
    // characters as the boxes above.
    ui::TextBox Text73{*this, "Text73"};
    // The custodial twin of Text73; Enter here leads to Text1, where the child care rows begin.
    ui::TextBox Text74{*this, "Text74"};
    // Child care: federal credits, state credits, state refund, net expenses (NC Text1 to Text4, C
    // Text5 to Text8).
    ui::TextBox Text1{*this, "Text1"};
    // The child care boxes are right-aligned like the others, but the constructor sets no length
    // limit for them.
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    // Last of the left-hand child care boxes: Enter goes from here up to Text5, while Tab goes
    // across to Text8.
    ui::TextBox Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"};
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    // Last box in both orders. Enter starts over at Text31, whereas Tab goes on from position 19
    // to Check1 at 20.
    ui::TextBox Text8{*this, "Text8"};
    // Takes effect on the click itself, not on losing the focus as the boxes do. Clear does not
    // reset it, so a ticked box goes on applying after the overrides are emptied.
    ui::CheckBox Check1{*this, "Check1"};
    // Placed at top 7500, below the window's height of 6705, so the user does not see it. It
    // nevertheless has the same click handler as Check1. Its left edge of 2700 puts it in the
    // noncustodial column, and Check3 at 3930 in the custodial one.
    ui::CheckBox Check2{*this, "Check2"};
    ui::CheckBox Check3{*this, "Check3"};
    // Help, Done, Clear, Explanation.
    ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"},
        Command4{*this, "Command4"};
    ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
        Label4{*this, "Label4"};
    // Label6 has no caption: it is the bordered, coloured panel behind the child care rows and has
    // to stay beneath them. Label8 belongs to Check2 and Check3 and, unlike the other captions
    // here, gets no click handler.
    ui::Label Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"},
        Label8{*this, "Label8"};
    // The coloured strip behind the bottom buttons: it runs from 5880 to 6435 and the buttons from
    // 5955 to 6360. It is kept at the back and passed to seeThroughLabels() by itself.
    ui::Label Label9{*this, "Label9"};
    ui::Label Label40{*this, "Label40"}, Label42{*this, "Label42"}, Label43{*this, "Label43"};
    // Label46 heads both columns with a single caption, whose inner blanks push the second word
    // over the right-hand boxes. A click on it calls ident(), while the other two open the help.
    ui::Label Label44{*this, "Label44"}, Label45{*this, "Label45"}, Label46{*this, "Label46"};
    // Caption of the hidden pair Text73 and Text74, and hidden together with them.
    ui::Label Label92{*this, "Label92"};

    // The twenty override boxes in their Enter order.
    std::vector<ui::TextBox*> boxes();
    // Paints the custodial boxes with the custodial colour.
    void ccolors();
    // F1: the help of the main window's navigation row.
    void help();

  private:
    // The way to everything outside this window: recalculation, the main window, the navigation
    // list and the folder of the help file. The form does not own it.
    Windows& windows_;
};

}  // namespace velt
