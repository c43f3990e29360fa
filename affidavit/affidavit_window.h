#pragma once
// The affidavit window Form2: the affidavit of financial status of a dissolution case. Its boxes and
// combo boxes are case data: the client file stores them, clearing a case resets them, Reverse swaps
// the parents' boxes. The itemised entries live in the affidavit lists (affidavit_lists.h); the list
// boxes List2 to List4 show the one being edited.
//
// clang-format off
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form2 | "VELTRANE 2007 - AFFIDAVIT PROGRAM - TORVIK & MAYHEW PUBLISHING" | outer 9555 x 6615 | | |
// | list | List1 | the 33 sections | 105, 105, 2955, 6150 | | |
// | combo | Combo1 | ownership: "Joint", "Husband", "Wife", "With Child", "With 3rd Party" | | Frame2 | |
// | combo | Combo2 | both spouses in the same dwelling: "No", "Yes" | | Frame5 | |
// | combo | Combo3 | where the children reside: "Family Dwelling", "Elsewhere" | | Frame5 | |
// | combo | Combo4, Combo5, Combo6 | date of the financial status information: month, "1st"-"31st", year | | Frame1 | |
// | combo | Combo7, Combo8, Combo9 | date sworn to the notary public, the same lists | | Frame1 | |
// | text | Text3, Text4, Text5 | asset description (30), market value, encumbrance (11) | | Frame2 | |
// | text | Text6, Text7 | attorney retainer fee (NC, C) | | Frame3 | |
// | text | Text8, Text20 | disability and unemployment insurance (NC, C) | | Frame4 | |
// | text | Text1, Text9 / Text2, Text10 | NC other deductions 1 and 2: description, amount | | Frame4 | |
// | text | Text21, Text22 / Text23, Text24 | C other deductions 1 and 2: description, amount | | Frame4 | |
// | text | Text11 | who has physical care of the children | | Frame5 | |
// | text | Text12, Text13 | expense description (29), monthly amount | | Frame6 | |
// | text | Text14, Text15, Text16 | debt description (30), monthly payment, balance due | | Frame7 | |
// | text | Text17, Text18, Text19 | requests: child support, spousal support, attorney fees | | Frame8 | |
// | label | Label3 | asset category caption | | Frame2 | |
// | list | List2 | asset lines, sorted | | Frame2 | |
// | label | Label15 | expense category caption | | Frame6 | |
// | list | List3 | expense lines, sorted | | Frame6 | |
// | label | Label16 | debt caption | | Frame7 | |
// | list | List4 | debt lines, sorted | | Frame7 | |
// clang-format on

#include "affidavit/affidavit_lists.h"
#include "shared/value.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class Form2 : public ui::Form {
  public:
    explicit Form2(ui::Screen& screen);

    ui::ListBox List1{*this, "List1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::Frame Frame6{*this, "Frame6"};
    ui::Frame Frame7{*this, "Frame7"};
    ui::Frame Frame8{*this, "Frame8"};

    ui::ComboBox Combo1{*this, "Combo1"}, Combo2{*this, "Combo2"}, Combo3{*this, "Combo3"};
    ui::ComboBox Combo4{*this, "Combo4"}, Combo5{*this, "Combo5"}, Combo6{*this, "Combo6"};
    ui::ComboBox Combo7{*this, "Combo7"}, Combo8{*this, "Combo8"}, Combo9{*this, "Combo9"};

    ui::TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"}, Text6{*this, "Text6"}, Text7{*this, "Text7"}, Text8{*this, "Text8"};
    ui::TextBox Text9{*this, "Text9"}, Text10{*this, "Text10"}, Text11{*this, "Text11"},
        Text12{*this, "Text12"};
    ui::TextBox Text13{*this, "Text13"}, Text14{*this, "Text14"}, Text15{*this, "Text15"},
        Text16{*this, "Text16"};
    ui::TextBox Text17{*this, "Text17"}, Text18{*this, "Text18"}, Text19{*this, "Text19"},
        Text20{*this, "Text20"};
    ui::TextBox Text21{*this, "Text21"}, Text22{*this, "Text22"}, Text23{*this, "Text23"},
        Text24{*this, "Text24"};

    ui::Label Label3{*this, "Label3"};
    ui::ListBox List2{*this, "List2"};
    ui::Label Label15{*this, "Label15"};
    ui::ListBox List3{*this, "List3"};
    ui::Label Label16{*this, "Label16"};
    ui::ListBox List4{*this, "List4"};

    // The preset-tips flags of the twelve expense categories: "-1" (as text or number) means the
    // category's tip lines were offered already; anything else, empty included, that they are due.
    Value old1, old2, old3, old4, old5, old6, old7, old8, old9, old10, old11, old12;
    // The twelve flags in category order.
    std::vector<Value*> tipsFlags();

    // Text1 to Text24 in the order of their numbers.
    std::vector<ui::TextBox*> boxes();
    // Combo1 to Combo9 in the order of their numbers.
    std::vector<ui::ComboBox*> combos();
};

// Copy the affidavit window's list box into the list its caption names (nothing when it names
// none): List2 by Label3, List3 by Label15, List4 by Label16.
void storeassetlist(Form2& form, AffidavitLists& lists);
void storeexpenselist(Form2& form, AffidavitLists& lists);
void storeinstallments(Form2& form, AffidavitLists& lists);
// Add the list the caption names to its box (the caller has emptied it). An empty line ends the
// list there: it keeps the lines before it and its count becomes that line's number.
void loadassetlist(Form2& form, AffidavitLists& lists);
void loadexpenselist(Form2& form, AffidavitLists& lists);
void loadinstallments(Form2& form, AffidavitLists& lists);

}  // namespace velt
