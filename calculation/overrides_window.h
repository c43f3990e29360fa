#pragma once
// The program overrides window Form11. An override box applies whenever its text is not empty; its
// number then replaces the value the calculation would compute.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form11 | "Veltrane 2007" | outer 5370 x 6705 | | |
// | text | Text31, Text40 | "Federal Tax Override" (NC, C), 10 characters | | | |
// | text | Text32, Text41 | "State Tax Override" (NC, C), 10 characters | | | |
// | text | Text37, Text42 | "FICA Override" (NC, C), 10 characters | | | |
// | text | Text38, Text43 | "Federal Standard Deduction" (NC, C), 10 characters | | | |
// | text | Text39, Text44 | "State Standard Deduction" (NC, C), 10 characters | | | |
// | text | Text73, Text74 | "Earned Income Credit Override" (NC, C), hidden | | | |
// | text | Text1, Text5 | "Federal Tax  Credits" (child care; NC, C) | | | |
// | text | Text2, Text6 | "State Tax Credits" (child care; NC, C) | | | |
// | text | Text3, Text7 | "State Tax Refund" (child care; NC, C) | | | |
// | text | Text4, Text8 | "Child Care - Net Expenses" (NC, C) | | | |
// | check | Check1 | "When checked, prevents the program from removing spousal support from taxable income."
// | | | | | check | Check2, Check3 | spouse as a personal exemption (NC, C), below the visible area | | | |

#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class Form11 : public ui::Form {
  public:
    explicit Form11(ui::Screen& screen);

    ui::TextBox Text31{*this, "Text31"};
    ui::TextBox Text32{*this, "Text32"};
    ui::TextBox Text37{*this, "Text37"};
    ui::TextBox Text38{*this, "Text38"};
    ui::TextBox Text39{*this, "Text39"};
    ui::TextBox Text40{*this, "Text40"};
    ui::TextBox Text41{*this, "Text41"};
    ui::TextBox Text42{*this, "Text42"};
    ui::TextBox Text43{*this, "Text43"};
    ui::TextBox Text44{*this, "Text44"};
    ui::TextBox Text73{*this, "Text73"};
    ui::TextBox Text74{*this, "Text74"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"};
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    ui::TextBox Text8{*this, "Text8"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CheckBox Check2{*this, "Check2"};
    ui::CheckBox Check3{*this, "Check3"};
};

}  // namespace velt
