#pragma once
// The additional tax credits and school surtax window Form7. Its controls are case inputs: the
// calculation reads them on every run and fills the four credit amounts unless Check1 is ticked.
// The main window's credits button shows it; it hides itself whenever it stops being the active
// window, tidying the two district texts first.

#include "shared/windows.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form7layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm7Layout[] = {
    // kind          name        caption                                                  left   top  width height container tab
    {Frame,         "Frame1",   "",                                                         60,   30, 5010, 2190, "",        -1},
    {Label,         "Label5",   "Noncustodial Parent",                                     120,   90, 2400,  225, "Frame1",  -1},
    {Label,         "Label10",  "Click here for help",                                     2640,   90, 2250,  225, "Frame1",  -1},
    {Label,         "Label1",   "Description                                            Amount",
                                                                                           1320,  330, 3600,  225, "Frame1",  -1},
    {Label,         "Label3",   "Federal Credits",                                         120,  600, 1170,  225, "Frame1",  -1},
    {TextBox,       "Text1",    "",                                                       1320,  555, 2340,  315, "Frame1",   0},
    {TextBox,       "Text2",    "",                                                       3720,  555, 1170,  315, "Frame1",   1},
    {Label,         "Label4",   "State Credits",                                           120, 1005, 1170,  225, "Frame1",  -1},
    {TextBox,       "Text3",    "",                                                       1320,  960, 2340,  315, "Frame1",   2},
    {TextBox,       "Text4",    "",                                                       3720,  960, 1170,  315, "Frame1",   3},
    {Label,         "Label12",  "Number of Dependents Age Seventeen and Older",            120, 1410, 3540,  225, "Frame1",  -1},
    {ComboBox,      "Combo1",   "",                                                       3720, 1365, 1170,  315, "Frame1",   4},
    {Label,         "Label14",  "School District Surtax  ",                                120, 1815, 1800,  225, "Frame1",  -1},
    {ComboBox,      "Combo3",   "",                                                       1920, 1770, 2970,  315, "Frame1",   5},

    {Frame,         "Frame2",   "",                                                         60, 2280, 5010, 2190, "",        -1},
    {Label,         "Label6",   "Custodial Parent",                                        120,   90, 2400,  225, "Frame2",  -1},
    {Label,         "Label11",  "Click here for help",                                     2640,   90, 2250,  225, "Frame2",  -1},
    {Label,         "Label7",   "Description                                            Amount",
                                                                                           1320,  330, 3600,  225, "Frame2",  -1},
    {Label,         "Label8",   "Federal Credits",                                         120,  600, 1170,  225, "Frame2",  -1},
    {TextBox,       "Text5",    "",                                                       1320,  555, 2340,  315, "Frame2",   6},
    {TextBox,       "Text6",    "",                                                       3720,  555, 1170,  315, "Frame2",   7},
    {Label,         "Label9",   "State Credits",                                           120, 1005, 1170,  225, "Frame2",  -1},
    {TextBox,       "Text7",    "",                                                       1320,  960, 2340,  315, "Frame2",   8},
    {TextBox,       "Text8",    "",                                                       3720,  960, 1170,  315, "Frame2",   9},
    {Label,         "Label13",  "Number of Dependents Age Seventeen and Older",            120, 1410, 3540,  225, "Frame2",  -1},
    {ComboBox,      "Combo2",   "",                                                       3720, 1365, 1170,  315, "Frame2",  10},
    {Label,         "Label15",  "School District Surtax  ",                                120, 1815, 1800,  225, "Frame2",  -1},
    {ComboBox,      "Combo4",   "",                                                       1920, 1770, 2970,  315, "Frame2",  11},

    {CheckBox,      "Check1",   "Check this box to prevent automatic updating --->",       120, 4560, 4140,  285, "",        12},
    {CommandButton, "Command3", "?",                                                      4380, 4545,  480,  315, "",        13},
    {Label,         "Label2",   "For information on the Child Tax Credit, click HELP!",    120, 4905, 4860,  225, "",        -1},
    {CommandButton, "Command1", "HELP!",                                                  1080, 5190, 1380,  375, "",        14},
    {CommandButton, "Command2", "RETURN",                                                 2700, 5190, 1380,  375, "",        15},
};
// clang-format on
}  // namespace form7layout
using form7layout::kForm7Layout;

class Form7 : public ui::Form {
  public:
    Form7(ui::Screen& screen, Windows& windows);

    ui::Frame Frame1{*this, "Frame1"}, Frame2{*this, "Frame2"};
    // Federal credit description and amount, state credit description and amount: Text1 to Text4 for
    // the noncustodial parent, Text5 to Text8 for the custodial parent.
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"};
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    ui::TextBox Text8{*this, "Text8"};
    // Dependents age seventeen and older; school districts (noncustodial, custodial).
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ComboBox Combo4{*this, "Combo4"};
    ui::CheckBox Check1{*this, "Check1"};
    // HELP!, RETURN, "?".
    ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};
    ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
        Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"},
        Label8{*this, "Label8"};
    ui::Label Label9{*this, "Label9"}, Label12{*this, "Label12"}, Label13{*this, "Label13"};
    ui::Label Label14{*this, "Label14"}, Label15{*this, "Label15"};
    // The help labels of the two sections: a click presses HELP!.
    ui::Label Label10{*this, "Label10"}, Label11{*this, "Label11"};

    // Paints the custodial controls with the custodial colour.
    void ccolors();
    // Trims both district texts and gives a rate without its "%" the sign.
    void tidyDistricts();

  private:
    void recalculate();
    void fillDistricts();
    void help();
    void surtaxList();

    Windows& windows_;
};

}  // namespace velt
