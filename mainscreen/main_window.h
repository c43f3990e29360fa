#pragma once
// The main window Form1. Its input fields are the case's inputs: the calculation reads them afresh on
// every run, the client files save and restore them, Reverse and Start Over write them.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form1 | "VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING" | outer 9780 x 7230 | | |
// | frame | Frame1 | "- Parent Names": Text1 (NC name), Text2 (C name), 30 characters | | | |
// | frame | Frame2 | "- Income": Text3/Text4 wage, Text5/Text6 self employment, Text7/Text8 alimony,
// Text9/Text10 interest | | | | | frame | Frame7 | "- Other Income": rows Text27/Text28 and Text29/Text30
// (NC), Text33/Text34 and Text35/Text36 (C) with Check1-Check16 | | | | | frame | Frame3 | "- Qualified
// Additional Dependents": Combo1 (NC), Combo2 (C) | | | | | frame | Frame4 | "- Tax Information":
// Combo4/Combo5 dependents, Combo3/Combo6 EIC children (hidden), Combo7/Combo8 over 65, Combo9/Combo10 blind,
// Combo11/Combo12 filing status | | | | | frame | Frame5 | "- Other Deductions": Text11-Text18 (NC),
// Text19-Text26 (C), Combo15/Combo17 children in child care | | | | | frame | Frame6 | "- Number of Children
// for Support": Combo13, Combo14 | | | | | list | List2 | qualified additional dependent children, below the
// visible area | | | | | list | List3 | the pay periods, hidden, 750 x 870 | | | | | label | Label95 | the
// monthly support amount | | | | | label | Label94 | "Monthly Support Amount" | | | | | label | Label40 |
// "Beyond Guidelines" note, hidden | | | | | label | Label8 | "Owed by " in split custody, hidden | | | | |
// label | Label13 | "Open file: " and the client file's path | | | |

#include <vector>

#include "shared/value.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace velt {

class Form1 : public ui::Form {
  public:
    Form1(ui::Screen& screen, Windows& windows);

    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::Frame Frame6{*this, "Frame6"};
    ui::Frame Frame7{*this, "Frame7"};

    // Parent names.
    ui::TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"};
    // Income: wage, self employment, alimony, interest (noncustodial odd, custodial even).
    ui::TextBox Text3{*this, "Text3"}, Text4{*this, "Text4"}, Text5{*this, "Text5"}, Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"}, Text8{*this, "Text8"}, Text9{*this, "Text9"}, Text10{*this, "Text10"};
    // Other deductions of the noncustodial parent: union dues, mandatory pension, medical insurance,
    // unreimbursed medical, child support, spousal support and medical support under prior orders,
    // child care expenses; Text19 to Text26 the same for the custodial parent.
    ui::TextBox Text11{*this, "Text11"}, Text12{*this, "Text12"}, Text13{*this, "Text13"},
        Text14{*this, "Text14"};
    ui::TextBox Text15{*this, "Text15"}, Text16{*this, "Text16"}, Text17{*this, "Text17"},
        Text18{*this, "Text18"};
    ui::TextBox Text19{*this, "Text19"}, Text20{*this, "Text20"}, Text21{*this, "Text21"},
        Text22{*this, "Text22"};
    ui::TextBox Text23{*this, "Text23"}, Text24{*this, "Text24"}, Text25{*this, "Text25"},
        Text26{*this, "Text26"};
    // Other income rows: description and amount, two rows per parent.
    ui::TextBox Text27{*this, "Text27"}, Text28{*this, "Text28"}, Text29{*this, "Text29"},
        Text30{*this, "Text30"};
    ui::TextBox Text33{*this, "Text33"}, Text34{*this, "Text34"}, Text35{*this, "Text35"},
        Text36{*this, "Text36"};
    // Whether an other-income row counts for federal tax, state tax, FICA and the EIC: Check1 to
    // Check4 row 1 and Check5 to Check8 row 2 of the noncustodial parent, Check9 to Check16 the same
    // for the custodial parent.
    ui::CheckBox Check1{*this, "Check1"}, Check2{*this, "Check2"}, Check3{*this, "Check3"},
        Check4{*this, "Check4"};
    ui::CheckBox Check5{*this, "Check5"}, Check6{*this, "Check6"}, Check7{*this, "Check7"},
        Check8{*this, "Check8"};
    ui::CheckBox Check9{*this, "Check9"}, Check10{*this, "Check10"}, Check11{*this, "Check11"};
    ui::CheckBox Check12{*this, "Check12"}, Check13{*this, "Check13"}, Check14{*this, "Check14"};
    ui::CheckBox Check15{*this, "Check15"}, Check16{*this, "Check16"};
    // Qualified additional dependents; dependents claimed; EIC children; over 65; blind; filing status.
    ui::ComboBox Combo1{*this, "Combo1"}, Combo2{*this, "Combo2"};
    ui::ComboBox Combo4{*this, "Combo4"}, Combo5{*this, "Combo5"};
    ui::ComboBox Combo3{*this, "Combo3"}, Combo6{*this, "Combo6"};
    ui::ComboBox Combo7{*this, "Combo7"}, Combo8{*this, "Combo8"};
    ui::ComboBox Combo9{*this, "Combo9"}, Combo10{*this, "Combo10"};
    ui::ComboBox Combo11{*this, "Combo11"}, Combo12{*this, "Combo12"};
    // Children in child care.
    ui::ComboBox Combo15{*this, "Combo15"}, Combo17{*this, "Combo17"};
    // Support children and the visitation band.
    ui::ComboBox Combo13{*this, "Combo13"}, Combo14{*this, "Combo14"};
    // The qualified additional dependent children, one 40-character line each.
    ui::ListBox List2{*this, "List2"};
    // The pay periods of an amount just entered.
    ui::ListBox List3{*this, "List3"};

    // Results.
    ui::Label Label95{*this, "Label95"};  // the monthly support amount
    ui::Label Label94{*this, "Label94"};  // "Monthly Support Amount"
    ui::Label Label40{*this, "Label40"};  // the "Beyond Guidelines" note
    ui::Label Label8{*this, "Label8"};    // who owes in split custody
    ui::Label Label13{*this, "Label13"};  // the client file last opened

    // Window state used by entry; all start empty.
    Value m;      // value of an amount field when it got the focus
    Value m1;     // lower-case name of the amount field whose pay period is pending
    Value m2;     // letter of the chosen pay period
    Value ip;     // pension calculation state
    Value oold;   // -3 while a client file is read
    Value f7old;  // 1 while a client file is read
    Value f;      // the right-hand button under the mouse
    // Split custody: the mode, the children of each parent, the results.
    Value split, splitx, splity;
    Value sp4, sp5, sp6, splitgpx, splitgpy, splitowe, splitowe1;
    // Credits shown on the client file's results block (never given a value).
    Value nctaxcredit, ctaxcredit;
    // The preparing firm, the program folder, the folder found by the calculation's data-path
    // recovery, the file named on the command line.
    Value firmname, startdir, initdir, f2open;

    // Every input field back to its default and List2 emptied (start-up and Start Over).
    void resetInputs();

    // The amount fields, in the order of their numbers.
    std::vector<ui::TextBox*> amountFields();

  private:
    Windows& windows_;
};

}  // namespace velt
