#pragma once
// The wage window Form9: hours and hourly wages of each parent turned into the yearly wage income
// the main window expects. "Use This" writes a column's yearly income into the main window's wage
// field of that parent and recalculates.

#include "shared/windows.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form9layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm9Layout[] = {
    // kind          name        caption                                   left   top  width height container tab
    {Label,         "Label1",   "  Determining Wage Income  ",               900,  105, 2940,  345, "",  -1},
    {Label,         "Label9",   "Noncustodial              Custodial",      2310,  540, 2370,  225, "",  -1},
    {Label,         "Label2",   "Regular time hours per week",               120,  885, 2130,  225, "",  -1},
    {TextBox,       "Text1",    "",                                         2310,  840, 1110,  315, "",   0},
    {TextBox,       "Text5",    "",                                         3570,  840, 1110,  315, "",   4},
    {Label,         "Label3",   "Wage per hour",                             120, 1410, 2130,  225, "",  -1},
    {TextBox,       "Text2",    "",                                         2310, 1365, 1110,  315, "",   1},
    {TextBox,       "Text9",    "",                                         3570, 1365, 1110,  315, "",   5},
    {Label,         "Label4",   "Overtime hours per week",                   120, 1935, 2130,  225, "",  -1},
    {TextBox,       "Text3",    "",                                         2310, 1890, 1110,  315, "",   2},
    {TextBox,       "Text7",    "",                                         3570, 1890, 1110,  315, "",   6},
    {Label,         "Label5",   "Overtime wage per hour",                    120, 2460, 2130,  225, "",  -1},
    {TextBox,       "Text4",    "",                                         2310, 2415, 1110,  315, "",   3},
    {TextBox,       "Text8",    "",                                         3570, 2415, 1110,  315, "",   7},
    {Label,         "Label12",  "Time and a half is:",                       120, 2835, 2130,  225, "",  -1},
    {Label,         "Label10",  "",                                         2310, 2835, 1110,  225, "",  -1},
    {Label,         "Label11",  "",                                         3570, 2835, 1110,  225, "",  -1},
    {Label,         "Label6",   "Yearly income",                             120, 3360, 2130,  225, "",  -1},
    {Label,         "Label7",   "",                                         2310, 3360, 1230,  225, "",  -1},
    {Label,         "Label8",   "",                                         3570, 3360, 1230,  225, "",  -1},
    {CommandButton, "Command1", "Use This",                                 2310, 3705, 1110,  330, "",   8},
    {CommandButton, "Command2", "Use This",                                 3570, 3705, 1110,  330, "",   9},
    {CommandButton, "Command3", "Return",                                   3570, 4110, 1110,  330, "",  10},
};
// clang-format on
}  // namespace form9layout
using form9layout::kForm9Layout;

class Form9 : public ui::Form {
  public:
    Form9(ui::Screen& screen, Windows& windows);

    // Regular hours, wage, overtime hours, overtime wage: Text1 to Text4 noncustodial; Text5, Text9,
    // Text7, Text8 custodial.
    ui::TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"}, Text9{*this, "Text9"}, Text7{*this, "Text7"}, Text8{*this, "Text8"};
    // Time and a half (Label10, Label11) and yearly income (Label7, Label8) of each parent.
    ui::Label Label10{*this, "Label10"}, Label11{*this, "Label11"}, Label7{*this, "Label7"},
        Label8{*this, "Label8"};
    ui::Label Label1{*this, "Label1"}, Label9{*this, "Label9"};
    ui::Label Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label4{*this, "Label4"},
        Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"}, Label12{*this, "Label12"};
    ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};

    // Paints the custodial column with the custodial colour.
    void ccolors();

  private:
    struct Column {
        ui::TextBox *hours, *wage, *overtime, *overtimeWage;
        ui::Label *timeAndAHalf, *yearly;
    };
    // The yearly income of a column, shown in its label.
    double showYearly(const Column& column);
    void useThis(const Column& column, bool noncustodial);

    Windows& windows_;
};

}  // namespace velt
