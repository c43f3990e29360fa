#pragma once
// The additional tax credits and school surtax window Form7. Its controls are case inputs: the
// calculation reads them on every run and fills the four credit amounts unless Check1 is ticked.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form7 | "ADDITIONAL TAX CREDITS & SURCHARGES" | outer 5250 x 6150 | | |
// | text | Text1 | federal credit description (NC), 25 characters | | | |
// | text | Text2 | federal credits amount (NC), 10 characters | | | |
// | text | Text3 | state credit description (NC), 25 characters | | | |
// | text | Text4 | state credits amount (NC), 10 characters | | | |
// | text | Text5 … Text8 | the same four for the custodial parent | | | |
// | combo | Combo1, Combo2 | "Number of Dependents Age Seventeen and Older" (NC, C): "0" to "15" | | | |
// | combo | Combo3, Combo4 | "School District Surtax  " (NC, C): sorted, typing allowed | | | |
// | check | Check1 | "Check this box to prevent automatic updating --->" | | | |

#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class Form7 : public ui::Form {
  public:
    explicit Form7(ui::Screen& screen);

    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"};
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    ui::TextBox Text8{*this, "Text8"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ComboBox Combo4{*this, "Combo4"};
    ui::CheckBox Check1{*this, "Check1"};
};

}  // namespace velt
