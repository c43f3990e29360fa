#pragma once
// The shared-custody window Form16: the support computed as if each parent had custody in turn, and
// the difference the parent who would pay more owes. Calculate and Create Worksheet run both passes
// through the calculation with the scenario flag `sharedcustody` on copies of the case, the second one
// reversed; the main window and the case record keep the case as it stands.

#include <string>

#include "shared/case_record.h"
#include "shared/value.h"
#include "shared/windows.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form16layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm16Layout[] = {
    // kind          name        caption                                                  left   top  width height container tab
    {Label,         "Label1",   "SHARED CUSTODY",                                           240,  120, 8340,  375, "",  -1},
    {Label,         "Label14",  "",                                                         240,  570, 8340, 1200, "",  -1},
    {Label,         "Label9",   "",                                                         240, 1890, 8340,  255, "",  -1},
    {Label,         "Label5",   "-- As custodial parent the filing status would be ",       480, 2250, 3900,  255, "",  -1},
    {ComboBox,      "Combo1",   "",                                                        4440, 2205, 1800,  315, "",   0},
    {Label,         "Label6",   "claiming",                                                6360, 2250,  720,  255, "",  -1},
    {ComboBox,      "Combo2",   "",                                                        7080, 2205,  720,  315, "",   1},
    {Label,         "Label11",  "kid(s)",                                                  7860, 2250,  660,  255, "",  -1},
    {Label,         "Label7",   "",                                                         240, 2730, 8340,  255, "",  -1},
    {Label,         "Label8",   "-- As noncustodial parent the filing status would be ",    480, 3090, 3900,  255, "",  -1},
    {ComboBox,      "Combo3",   "",                                                        4440, 3045, 1800,  315, "",   2},
    {Label,         "Label12",  "claiming",                                                6360, 3090,  720,  255, "",  -1},
    {ComboBox,      "Combo4",   "",                                                        7080, 3045,  720,  315, "",   3},
    {Label,         "Label13",  "kid(s)",                                                  7860, 3090,  660,  255, "",  -1},
    {Label,         "Label10",  "",                                                         240, 3570, 8340,  900, "",  -1},
    {Label,         "Label2",   "",                                                         240, 4560, 8340,  480, "",  -1},
    {CommandButton, "Command1", "Create A Shared Custody Worksheet",                        240, 5160, 3360,  420, "",   4},
    {CommandButton, "Command5", "Shared Expense Questionaire",                             3720, 5160, 2640,  420, "",   5},
    {Label,         "Label15",  "",                                                        6540, 5100, 2040,  540, "",  -1},
    {CommandButton, "Command3", "Close Window",                                            6600, 5160, 1920,  420, "",   6},
    // Below the visible area: pressed or focused by the window itself only.
    {CommandButton, "Command2", "Calculate",                                                240, 9000, 1500,  420, "",   7},
    {TextBox,       "Text1",    "",                                                        1800, 9000, 1000,  315, "",   8},
    {Label,         "Label3",   "",                                                        3000, 9000, 2000,  255, "",  -1},
    {Label,         "Label4",   "",                                                        5100, 9000, 2000,  255, "",  -1},
};
// clang-format on
}  // namespace form16layout
using form16layout::kForm16Layout;

class Form16 : public ui::Form {
  public:
    Form16(ui::Screen& screen, Windows& windows);

    ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
        Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"},
        Label8{*this, "Label8"};
    ui::Label Label9{*this, "Label9"}, Label10{*this, "Label10"}, Label11{*this, "Label11"};
    ui::Label Label12{*this, "Label12"}, Label13{*this, "Label13"}, Label14{*this, "Label14"};
    ui::Label Label15{*this, "Label15"};
    // The reversed pass: Combo1, Combo2 the noncustodial parent's filing status and claims as the
    // custodial parent; Combo3, Combo4 the custodial parent's as the noncustodial parent.
    ui::ComboBox Combo1{*this, "Combo1"}, Combo2{*this, "Combo2"}, Combo3{*this, "Combo3"},
        Combo4{*this, "Combo4"};
    // Create A Shared Custody Worksheet, Calculate, Close Window, Shared Expense Questionaire.
    ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"},
        Command5{*this, "Command5"};
    ui::TextBox Text1{*this, "Text1"};

    Value year1, year2, year11, year22, difference, party, sc1, sc2, fpass1, fpass2;

  private:
    void calculate();
    // "Create Worksheet": Worksheet Form #1 of the scenario in the preview.
    void createWorksheet();
    void labels();
    void reverse(CaseInputs& inputs, CaseRecord& record);

    Windows& windows_;
};

}  // namespace velt
