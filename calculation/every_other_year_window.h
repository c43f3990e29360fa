#pragma once
// The every-other-year window Form15: the monthly support this year (the case as it stands) and next
// year (each parent's claims and filing status as they will be then), and their average. It runs
// both years through the calculation with the scenario flag `everyotheryear`, on copies of the
// case's inputs and record.

#include <string>

#include "shared/value.h"
#include "shared/windows.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form15layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm15Layout[] = {
    // kind          name        caption                                   left   top  width height container tab
    {Label,         "Label1",   "",                                          240,  150, 9000,  375, "",  -1},
    {Label,         "Label9",   "",                                          240,  720, 6600,  255, "",  -1},
    {ComboBox,      "Combo5",   "",                                         6960,  690, 2040,  315, "",   0},
    {Label,         "Label10",  "",                                          240, 1125, 6600,  255, "",  -1},
    {ComboBox,      "Combo6",   "",                                         6960, 1095, 2040,  315, "",   1},
    {Label,         "Label11",  "",                                          240, 1530, 6600,  255, "",  -1},
    {ComboBox,      "Combo7",   "",                                         6960, 1500, 2040,  315, "",   2},
    {Label,         "Label12",  "",                                          240, 1935, 6600,  255, "",  -1},
    {ComboBox,      "Combo8",   "",                                         6960, 1905, 2040,  315, "",   3},
    {Label,         "Label4",   "",                                          240, 2460, 6600,  255, "",  -1},
    {ComboBox,      "Combo1",   "",                                         6960, 2430, 2040,  315, "",   4},
    {Label,         "Label6",   "",                                          240, 2865, 6600,  255, "",  -1},
    {ComboBox,      "Combo3",   "",                                         6960, 2835, 2040,  315, "",   5},
    {Label,         "Label5",   "",                                          240, 3270, 6600,  255, "",  -1},
    {ComboBox,      "Combo2",   "",                                         6960, 3240, 2040,  315, "",   6},
    {Label,         "Label7",   "",                                          240, 3675, 6600,  255, "",  -1},
    {ComboBox,      "Combo4",   "",                                         6960, 3645, 2040,  315, "",   7},
    {Label,         "Label2",   "",                                          240, 4170, 4200,  900, "",  -1},
    {Label,         "Label3",   "NOTE:",                                    4680, 4170,  720,  255, "",  -1},
    {Label,         "Label8",   "",                                         5400, 4170, 3600, 1200, "",  -1},
    {CommandButton, "Command1", "Create Worksheet",                          240, 5520, 2400,  420, "",   8},
    {CommandButton, "Command2", "Close Window",                             2880, 5520, 2400,  420, "",   9},
    {CommandButton, "Command4", "?",                                        5520, 5520,  480,  420, "",  10},
    // Pressed by the window itself only.
    {CommandButton, "Command3", "Calculate",                                 240, 9000, 1500,  420, "",  11},
};
// clang-format on
}  // namespace form15layout
using form15layout::kForm15Layout;

class Form15 : public ui::Form {
  public:
    Form15(ui::Screen& screen, Windows& windows);

    ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
        Label8{*this, "Label8"};
    // Row labels: this year's claims and status, next year's, of each parent.
    ui::Label Label9{*this, "Label9"}, Label10{*this, "Label10"}, Label4{*this, "Label4"},
        Label6{*this, "Label6"};
    ui::Label Label11{*this, "Label11"}, Label12{*this, "Label12"}, Label5{*this, "Label5"},
        Label7{*this, "Label7"};
    // This year: Combo5, Combo6 noncustodial claims and status, Combo7, Combo8 custodial. Next year:
    // Combo1, Combo3 noncustodial, Combo2, Combo4 custodial.
    ui::ComboBox Combo5{*this, "Combo5"}, Combo6{*this, "Combo6"}, Combo7{*this, "Combo7"},
        Combo8{*this, "Combo8"};
    ui::ComboBox Combo1{*this, "Combo1"}, Combo3{*this, "Combo3"}, Combo2{*this, "Combo2"},
        Combo4{*this, "Combo4"};
    // Create Worksheet, Close Window, Calculate, "?".
    ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"},
        Command4{*this, "Command4"};

    // Monthly support this year and next year, written by the calculation.
    Value year1, year2;

    // Paints the custodial lists with the custodial colour.
    void ccolors();

  private:
    void calculate();
    // "Create Worksheet": Worksheet Form #1 of the scenario in the preview.
    void createWorksheet();
    void rowLabels();
    void leave();

    Windows& windows_;
};

}  // namespace velt
