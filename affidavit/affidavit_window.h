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
// The whole layout with every caption is the table kForm2Layout (ui/control_layout.h) in
// affidavit_window.cpp.
// clang-format on

#include <span>
#include <string>
#include <vector>

#include "affidavit/affidavit_lists.h"
#include "shared/value.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

struct ItemEditor;

// One case box of the affidavit window (Combo1 to Combo9, Text1 to Text24): its text as the window
// loads, and as clearing the case leaves it.
struct AffidavitInput {
    const char* name;
    const char* loaded;
    const char* cleared;
};
// The case boxes in the order they are put: the combo boxes, then the text boxes, by number.
std::span<const AffidavitInput> affidavitInputs();

class Form2 : public ui::Form {
  public:
    Form2(ui::Screen& screen, Windows& windows);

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
    ui::Label Label18{*this, "Label18"};  // the explanation texts
    ui::Label Label32{*this, "Label32"};  // the current support

    // Captions of the panels.
    ui::Label Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label6{*this, "Label6"},
        Label7{*this, "Label7"};
    ui::Label Label8{*this, "Label8"}, Label9{*this, "Label9"}, Label10{*this, "Label10"},
        Label11{*this, "Label11"};
    ui::Label Label12{*this, "Label12"}, Label13{*this, "Label13"}, Label19{*this, "Label19"},
        Label20{*this, "Label20"};
    ui::Label Label21{*this, "Label21"}, Label22{*this, "Label22"}, Label23{*this, "Label23"},
        Label24{*this, "Label24"};
    ui::Label Label25{*this, "Label25"}, Label26{*this, "Label26"}, Label27{*this, "Label27"},
        Label28{*this, "Label28"};
    ui::Label Label29{*this, "Label29"}, Label30{*this, "Label30"}, Label31{*this, "Label31"},
        Label33{*this, "Label33"};
    ui::Label Label34{*this, "Label34"}, Label35{*this, "Label35"}, Label36{*this, "Label36"},
        Label37{*this, "Label37"};
    ui::Label Label38{*this, "Label38"}, Label39{*this, "Label39"}, Label40{*this, "Label40"},
        Label41{*this, "Label41"};
    ui::Label Label42{*this, "Label42"}, Label43{*this, "Label43"}, Label44{*this, "Label44"},
        Label45{*this, "Label45"};
    ui::Label Label46{*this, "Label46"}, Label47{*this, "Label47"}, Label48{*this, "Label48"};

    ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command17{*this, "Command17"};
    ui::CommandButton Command10{*this, "Command10"};
    ui::CommandButton Command8{*this, "Command8"}, Command11{*this, "Command11"},
        Command16{*this, "Command16"};
    ui::CommandButton Command12{*this, "Command12"}, Command13{*this, "Command13"},
        Command14{*this, "Command14"};
    ui::CommandButton Command15{*this, "Command15"};
    ui::CommandButton Command20{*this, "Command20"}, Command21{*this, "Command21"};
    ui::CommandButton Command3{*this, "Command3"}, Command4{*this, "Command4"}, Command5{*this, "Command5"};
    ui::CommandButton Command7{*this, "Command7"}, Command6{*this, "Command6"}, Command9{*this, "Command9"};
    ui::CommandButton Command18{*this, "Command18"}, Command19{*this, "Command19"};

    // The preset-tips flags of the twelve expense categories: "-1" (as text or number) means the
    // category's tip lines were offered already; anything else, empty included, that they are due.
    Value old1, old2, old3, old4, old5, old6, old7, old8, old9, old10, old11, old12;
    // The twelve flags in category order.
    std::vector<Value*> tipsFlags();
    // The asset description's skip flag: "-1" makes its next change do nothing but empty it.
    Value old;

    // Text1 to Text24 in the order of their numbers.
    std::vector<ui::TextBox*> boxes();
    // Combo1 to Combo9 in the order of their numbers.
    std::vector<ui::ComboBox*> combos();

    // Every case box as clearing the case leaves it (affidavitInputs), in the table's order.
    void clearInputs();

    // Back to the main window, whose navigation list goes to its first row; this window stays loaded.
    void leave();
    // The help record of the section list's current row (F1).
    void sectionHelp();

  private:
    void putInputs(const char* AffidavitInput::*column);
    void chooseSection();
    void connectKeys();
    void connectButtons();
    void connectAssetEditor();
    void connectExpenseEditor();
    void connectDebtEditor();
    ItemEditor assetEditor();
    ItemEditor expenseEditor();
    ItemEditor debtEditor();
    void addAsset();
    void addExpense();
    void addDebt();
    void switchTips();
    bool refuseOverlong(const std::string& value, int width, const char* box);

    Windows& windows_;
};

// Reverse of the affidavit window: the noncustodial and custodial boxes exchanged in pairs (retainer
// fees, disability insurance, both other deductions with their descriptions).
void reverseAffidavit(Form2& form);

// The tip descriptions that opening expense category `category` (1 to 12) offers.
const std::vector<std::string>& expenseTips(int category);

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
