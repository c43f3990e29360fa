#pragma once
// The case's inputs as values, below every window: the main, credits and overrides windows' input
// controls under their control names, the twenty-percent preset and the preparing firm. The windows
// hold the case the user typed; the program reads it from them into this value (shared/input_tables.h
// maps the controls to its members), and every calculation and document works from such a value.

#include <map>
#include <string>
#include <vector>

#include "shared/value.h"

namespace velt {

// Input fields of the main window `Form1`; their start-up values are those of the input tables.
// Amount fields hold the text typed; a check holds 0 or 1; lists hold their item text.
struct MainInputs {
    MainInputs();  // every control at its start-up value (shared/input_tables.h)
    // The parents' names (noncustodial, custodial).
    std::string Text1, Text2;
    // Income: wage, self-employment, alimony, interest (noncustodial odd, custodial even).
    std::string Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    // Other income: descriptions and amounts, two rows per parent, and their Federal, State and FICA
    // boxes.
    std::string Text27, Text29, Text33, Text35;
    std::string Text28, Text30, Text34, Text36;
    int Check1, Check2, Check3, Check5, Check6, Check7;
    int Check9, Check10, Check11, Check13, Check14, Check15;
    // Other deductions: union dues, mandatory pension, medical insurance, unreimbursed medical, child
    // support, spousal support and medical support under prior orders, child care expenses.
    std::string Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18;
    std::string Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26;
    std::string Combo15, Combo17;  // children in child care
    std::string Combo1, Combo2;    // qualified additional dependents
    std::string Combo4, Combo5;    // dependent children claimed
    std::string Combo7, Combo8;    // over age 65
    std::string Combo9, Combo10;   // blind
    std::string Combo11, Combo12;  // filing status
    std::string Combo13;           // support children
    std::string Combo14;           // visitation days
    // The qualified additional dependent children, one 40-character line each.
    std::vector<std::string> List2;
};

// Controls of the credits window `Form7` that the calculation reads or fills.
struct CreditsInputs {
    CreditsInputs();             // every control at its start-up value (shared/input_tables.h)
    int Check1;                  // "Check this box to prevent automatic updating --->"
    std::string Combo1, Combo2;  // dependents age seventeen and older
    std::string Text2, Text6;    // federal credits amounts
    std::string Text4, Text8;    // state credits amounts
    std::string Combo3, Combo4;  // school districts
};

// Boxes of the overrides window `Form11`; an override applies whenever its text is not empty.
struct OverridesInputs {
    OverridesInputs();           // every control at its start-up value (shared/input_tables.h)
    int Check1;                  // keep spousal support paid in taxable income
    std::string Text31, Text40;  // federal tax
    std::string Text32, Text41;  // state tax
    std::string Text37, Text42;  // FICA
    std::string Text38, Text43;  // federal standard deduction
    std::string Text39, Text44;  // state standard deduction
    std::string Text1, Text5;    // child care federal tax credits
    std::string Text2, Text6;    // child care state tax credits
    std::string Text3, Text7;    // child care state tax refund
    std::string Text4, Text8;    // child care net expenses
};

// The twenty-percent preset (`Form8`'s flags): on for the case, and for each parent.
struct PreviewFlags {
    Value twentypercent, twentypercentnc, twentypercentc;
};

// Everything of the case that the calculation and the documents read, apart from the case record:
// a value, so a what-if changes a copy and computes it while the windows keep the case.
struct CaseInputs {
    MainInputs Form1;
    CreditsInputs Form7;
    OverridesInputs Form11;
    PreviewFlags Form8;
    // The preparing firm printed after "Prepared by" (vlt-firmname.txt).
    std::string firmname;
};

// The case in parts, by the names of the lines that hold them, as the client files compare it to
// tell whether it changed since it was last saved or opened.
using CaseSnapshot = std::map<std::string, std::string>;

}  // namespace velt
