#include "affidavit/affidavit_window.h"

#include <initializer_list>
#include <string>

namespace velt {
namespace {

// A store copies the box row by row; an empty box only sets the count to 0.
void store(const ui::ListBox& box, AffidavitLists& lists, int list) {
    if (list == 0) return;
    if (box.listCount() == 0)
        lists.setCount(list, 0);
    else
        lists.store(list, box.items());
}

void load(ui::ListBox& box, AffidavitLists& lists, int list) {
    if (list == 0) return;
    const std::vector<std::string>& held = lists.held(list);
    for (int k = 1; k <= lists.count(list); ++k) {
        const std::string line = k <= static_cast<int>(held.size()) ? held[k - 1] : std::string();
        if (line.empty()) {
            lists.setCount(list, k);
            return;
        }
        box.addItem(line);
    }
}

constexpr const char* kSections[] = {"Exit Affidavit",
                                     "",
                                     "AFFIDAVIT OF FINANCIAL STATUS",
                                     "- Cover Page / Dates",
                                     "Division I - Net Worth",
                                     "  - Real Estate",
                                     "  - Vehicles",
                                     "  - Life Insurance",
                                     "  - Securities",
                                     "  - Cash and Bank Accounts",
                                     "  - Household Contents",
                                     "  - Other Assets",
                                     "  - Pension's, Keogh's, IRA's",
                                     "  - Less Other Debts",
                                     "  - Retainer Fee - Attorney",
                                     "Division II - Income & Expenses",
                                     "  - Income Information",
                                     "  - Residential Arrangements",
                                     "  Personal Expenses",
                                     "    - House & Residence",
                                     "    - Personal & Incidental",
                                     "    - Transportation",
                                     "    - Medical",
                                     "    - Education",
                                     "    - Insurance",
                                     "    - Child Care",
                                     "    - Child and Spouse Support",
                                     "    - Recreation and Hobbies",
                                     "    - Donations and Gifts",
                                     "    - Monetary, Banking, Legal",
                                     "    - Miscellaneous",
                                     " - Installments and Other Debts",
                                     "-Affiant Requests"};

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string dayName(int day) {
    const char* suffix = "th";
    if (day % 10 == 1 && day != 11) suffix = "st";
    if (day % 10 == 2 && day != 12) suffix = "nd";
    if (day % 10 == 3 && day != 13) suffix = "rd";
    return std::to_string(day) + suffix;
}

void fill(ui::ComboBox& box, int style, std::initializer_list<const char*> items) {
    box.setStyle(style);
    for (const char* item : items)
        box.addItem(item);
}

}  // namespace

Form2::Form2(ui::Screen& screen) : ui::Form(screen, "Form2") {
    setCaption("VELTRANE 2007 - AFFIDAVIT PROGRAM - TORVIK & MAYHEW PUBLISHING");
    move(0, 0, 9555, 6615);
    setBorderStyle(1);
    setButtons(true, false, true);
    keyPreview = true;
    List1.move(105, 105, 2955, 6150);
    List1.setBackColor(0xE9E2CD);

    for (ui::Frame* panel : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8})
        panel->setVisible(false);
    fill(Combo1, ui::ComboBox::DropDownList, {"Joint", "Husband", "Wife", "With Child", "With 3rd Party"});
    fill(Combo2, ui::ComboBox::DropDownList, {"No", "Yes"});
    fill(Combo3, ui::ComboBox::DropDownList, {"Family Dwelling", "Elsewhere"});
    // The dates take typed text as well as their list entries.
    for (ui::ComboBox* month : {&Combo4, &Combo7}) {
        month->setStyle(ui::ComboBox::DropDownCombo);
        for (const char* name : kMonths)
            month->addItem(name);
    }
    for (ui::ComboBox* day : {&Combo5, &Combo8}) {
        day->setStyle(ui::ComboBox::DropDownCombo);
        for (int d = 1; d <= 31; ++d)
            day->addItem(dayName(d));
    }
    for (ui::ComboBox* year : {&Combo6, &Combo9})
        fill(*year, ui::ComboBox::DropDownCombo, {"2006", "2007", "2008"});

    Text3.setMaxLength(30);
    Text12.setMaxLength(29);
    Text14.setMaxLength(30);
    for (ui::TextBox* amount : {&Text4, &Text5})
        amount->setMaxLength(11);
    for (ui::TextBox* amount : {&Text6, &Text7, &Text8, &Text9, &Text10, &Text13, &Text15, &Text16, &Text17,
                                &Text18, &Text19, &Text20, &Text22, &Text24})
        amount->setMaxLength(10);
    for (ui::TextBox* amount : {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text13, &Text15,
                                &Text16, &Text17, &Text18, &Text19, &Text20, &Text22, &Text24})
        amount->setAlignment(ui::Alignment::Right);
    for (ui::ListBox* items : {&List2, &List3, &List4})
        items->setSorted(true);

    onLoad = [this] {
        for (const char* section : kSections)
            List1.addItem(section);
        Combo1.setText("Joint");
        Combo2.setText("No");
        Combo3.setText("Family Dwelling");
        for (ui::ComboBox* date : {&Combo4, &Combo5, &Combo7, &Combo8})
            date->setText("");
        Combo6.setText("2007");
        Combo9.setText("2007");
        for (ui::TextBox* box : boxes())
            box->setText("");
    };
}

std::vector<Value*> Form2::tipsFlags() {
    return {&old1, &old2, &old3, &old4, &old5, &old6, &old7, &old8, &old9, &old10, &old11, &old12};
}

std::vector<ui::TextBox*> Form2::boxes() {
    return {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
            &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16,
            &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text23, &Text24};
}

std::vector<ui::ComboBox*> Form2::combos() {
    return {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8, &Combo9};
}

void storeassetlist(Form2& form, AffidavitLists& lists) {
    store(form.List2, lists, assetListNamed(form.Label3.caption()));
}

void storeexpenselist(Form2& form, AffidavitLists& lists) {
    store(form.List3, lists, expenseListToStore(form.Label15.caption()));
}

void storeinstallments(Form2& form, AffidavitLists& lists) {
    store(form.List4, lists, form.Label16.caption().starts_with("Inst") ? kDebtList : 0);
}

void loadassetlist(Form2& form, AffidavitLists& lists) {
    load(form.List2, lists, assetListNamed(form.Label3.caption()));
}

void loadexpenselist(Form2& form, AffidavitLists& lists) {
    load(form.List3, lists, expenseListToLoad(form.Label15.caption()));
}

void loadinstallments(Form2& form, AffidavitLists& lists) {
    load(form.List4, lists, form.Label16.caption().starts_with("Installme") ? kDebtList : 0);
}

}  // namespace velt
