/*
 * Runs the affidavit window: one section list on the left and a panel for the section chosen in
 * it. chooseSection resets the editors, sets the caption of the panel and loads the matching list;
 * the three item editors share the ItemEditor functions and copy their whole box back to the lists
 * after an add or a delete. The captions of Label3, Label15 and Label16 decide which list is
 * loaded or stored, so they have to be set before either happens. Leaving hides the window, so its
 * boxes keep their contents.
 */
#include "affidavit/affidavit_window.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include "affidavit/affidavit_help.h"
#include "shared/numbers.h"
#include "shared/strings.h"
#include "ui/control_layout.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

// A store copies the box row by row; an empty box only sets the count to 0.
void store(const ui::ListBox& box, AffidavitLists& lists, int list) {
    // Caption lookups give 0 when the caption names no list, as it does before a section of that
    // kind has been chosen; then nothing is stored.
    if (list == 0) return;
    if (box.listCount() == 0)
        lists.setCount(list, 0);
    else
        lists.store(list, box.items());
}

// Appends to the box without clearing it, so the caller has to clear it first. chooseSection does,
// and for expenses it puts the suggested items in between.
void load(ui::ListBox& box, AffidavitLists& lists, int list) {
    if (list == 0) return;
    const std::vector<std::string>& held = lists.held(list);
    for (int k = 1; k <= lists.count(list); ++k) {
        // A count above the lines held reads as an empty line here, and an empty line ends the
        // load, so the vector is not indexed past its end.
        const std::string line = k <= static_cast<int>(held.size()) ? held[k - 1] : std::string();
        if (line.empty()) {
            lists.setCount(list, k);
            return;
        }
        box.addItem(line);
    }
}

// The position of a text here is the row number that the rest of the window tests and that the
// help file is searched for. Rows 5 to 13 are asset lists 1 to 9, rows 19 to 30 are expense lists
// 10 to 21 and row 31 is the debt list. Adding or moving a row shifts the later ones, so
// chooseSection, explanation and the help records have to follow.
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

// The exceptions for 11, 12 and 13 keep the suffix at "th": 11 gives "11th" while 21 gives "21st".
// They are enough for the days 1 to 31 passed here; a number such as 111 would come out as
// "111st".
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

using enum ui::Kind;
// clang-format off
constexpr ControlLayout kForm2Layout[] = {
    {ListBox,       "List1",     "",                                       105,  105, 2955, 6150, "",       0},
    {Label,         "Label18",   "",                                      3780,  210, 4110, 4005, "",      -1},

    // Dates.
    {Frame,         "Frame1",    "",                                      3150,    0, 6255, 6100, "",      -1},
    {Label,         "Label26",   "Date Of Financial Status Information",   240,  360, 4500,  255, "Frame1", -1},
    {ComboBox,      "Combo4",    "",                                       240,  660, 1700,  315, "Frame1",  1},
    {ComboBox,      "Combo5",    "",                                      2040,  660,  900,  315, "Frame1",  2},
    {ComboBox,      "Combo6",    "",                                      3040,  660,  900,  315, "Frame1",  3},
    {CommandButton, "Command20", "Leave the above blank",                 4080,  645, 1935,  345, "Frame1",  4},
    {Label,         "Label27",   "Date Sworn To Notary Public",            240, 1380, 4500,  255, "Frame1", -1},
    {ComboBox,      "Combo7",    "",                                       240, 1680, 1700,  315, "Frame1",  5},
    {ComboBox,      "Combo8",    "",                                      2040, 1680,  900,  315, "Frame1",  6},
    {ComboBox,      "Combo9",    "",                                      3040, 1680,  900,  315, "Frame1",  7},
    {CommandButton, "Command21", "Leave the above blank",                 4080, 1665, 1935,  345, "Frame1",  8},

    // Asset editor; the list's headings stand over its columns (description 1, code 33, values
    // ending at 46 and 58).
    {Frame,         "Frame2",    "",                                      2100,    0, 7335, 6100, "",      -1},
    {Label,         "Label3",    "",                                       120,  240, 7095,  255, "Frame2", -1},
    {Label,         "Label4",    "Description",                            120,  600, 3300,  225, "Frame2", -1},
    {TextBox,       "Text3",     "",                                       120,  840, 3300,  315, "Frame2",  9},
    {Label,         "Label5",    "Ownership",                             3540,  600, 1500,  225, "Frame2", -1},
    {ComboBox,      "Combo1",    "",                                      3540,  840, 1500,  315, "Frame2", 10},
    {Label,         "Label6",    "Market Value",                          5100,  600, 1000,  225, "Frame2", -1},
    {TextBox,       "Text4",     "",                                      5100,  840, 1000,  315, "Frame2", 11},
    {Label,         "Label7",    "Encumbrance",                           6180,  600, 1095,  225, "Frame2", -1},
    {TextBox,       "Text5",     "",                                      6180,  840, 1035,  315, "Frame2", 12},
    {Label,         "Label8",    "(Press 'U' for Unknown)",               5100, 1200, 2115,  225, "Frame2", -1},
    {CommandButton, "Command17", "Clear",                                  120, 1200,  900,  345, "Frame2", 13},
    {CommandButton, "Command1",  "Add",                                   1140, 1200,  900,  345, "Frame2", 14},
    {CommandButton, "Command2",  "Delete",                                2160, 1200,  900,  345, "Frame2", 15},
    {Label,         "Label9",    "Description",                            180, 1680, 3000,  225, "Frame2", -1},
    {Label,         "Label10",   "Ownership",                             3300, 1680,  900,  225, "Frame2", -1},
    {Label,         "Label11",   "Market Value",                          4020, 1680, 1150,  225, "Frame2", -1},
    {Label,         "Label12",   "Encumbrance",                           5320, 1680, 1150,  225, "Frame2", -1},
    {ListBox,       "List2",     "",                                       120, 1920, 7095, 3300, "Frame2", 16},
    {Label,         "Label13",   "J = Joint   H = Husband   W = Wife   C = With Child   T = With 3rd Party",
                                                                            120, 5310, 7095,  225, "Frame2", -1},
    {CommandButton, "Command10", "Return To Menu",                        2760, 5640, 1800,  375, "Frame2", 17},

    // Retainer fees.
    {Frame,         "Frame3",    "",                                      3100,    0, 6335, 6100, "",      -1},
    {Label,         "Label28",   "Noncustodial's Attorney Retainer Fee",   240,  480, 3600,  255, "Frame3", -1},
    {TextBox,       "Text6",     "",                                      3960,  420, 1200,  315, "Frame3", 18},
    {Label,         "Label29",   "Custodial's Attorney Retainer Fee",      240,  900, 3600,  255, "Frame3", -1},
    {TextBox,       "Text7",     "",                                      3960,  840, 1200,  315, "Frame3", 19},

    // Monthly income deductions.
    {Frame,         "Frame4",    "",                                      3100,    0, 6335, 6100, "",      -1},
    {Label,         "Label30",   "Monthly Income Deductions For Noncustodial Parent",
                                                                            240,  240, 5800,  255, "Frame4", -1},
    {Label,         "Label31",   "Disability and Unemployment Insurance",  240,  660, 3600,  255, "Frame4", -1},
    {TextBox,       "Text8",     "",                                      4800,  600, 1200,  315, "Frame4", 20},
    {Label,         "Label33",   "Other Deduction #1",                     240, 1060, 1700,  255, "Frame4", -1},
    {TextBox,       "Text1",     "",                                      2040, 1000, 2640,  315, "Frame4", 21},
    {TextBox,       "Text9",     "",                                      4800, 1000, 1200,  315, "Frame4", 22},
    {Label,         "Label34",   "Other Deduction #2",                     240, 1460, 1700,  255, "Frame4", -1},
    {TextBox,       "Text2",     "",                                      2040, 1400, 2640,  315, "Frame4", 23},
    {TextBox,       "Text10",    "",                                      4800, 1400, 1200,  315, "Frame4", 24},
    {Label,         "Label35",   "Monthly Income Deductions For Custodial Parent",
                                                                            240, 2160, 5800,  255, "Frame4", -1},
    {Label,         "Label36",   "Disability and Unemployment Insurance",  240, 2580, 3600,  255, "Frame4", -1},
    {TextBox,       "Text20",    "",                                      4800, 2520, 1200,  315, "Frame4", 25},
    {Label,         "Label37",   "Other Deduction #1",                     240, 2980, 1700,  255, "Frame4", -1},
    {TextBox,       "Text21",    "",                                      2040, 2920, 2640,  315, "Frame4", 26},
    {TextBox,       "Text22",    "",                                      4800, 2920, 1200,  315, "Frame4", 27},
    {Label,         "Label38",   "Other Deduction #2",                     240, 3380, 1700,  255, "Frame4", -1},
    {TextBox,       "Text23",    "",                                      2040, 3320, 2640,  315, "Frame4", 28},
    {TextBox,       "Text24",    "",                                      4800, 3320, 1200,  315, "Frame4", 29},

    // Residential arrangements.
    {Frame,         "Frame5",    "",                                      3100,    0, 6335, 6100, "",      -1},
    {Label,         "Label39",   "1  Are both spouses living in the same dwelling?",
                                                                            240,  360, 4200,  255, "Frame5", -1},
    {ComboBox,      "Combo2",    "",                                      4560,  300, 1200,  315, "Frame5", 30},
    {Label,         "Label40",   "2  Which spouse or other person has physical care of the children?",
                                                                            240,  840, 5900,  255, "Frame5", -1},
    {TextBox,       "Text11",    "",                                       480, 1140, 5400,  315, "Frame5", 31},
    {Label,         "Label41",   "3  Do the children reside in the family dwelling or elsewhere?",
                                                                            240, 1620, 5900,  255, "Frame5", -1},
    {ComboBox,      "Combo3",    "",                                       480, 1920, 2000,  315, "Frame5", 32},

    // Expense editor; the amount heading ends over column 39.
    {Frame,         "Frame6",    "",                                      3100,    0, 6335, 6100, "",      -1},
    {Label,         "Label15",   "",                                       120,  240, 6095,  255, "Frame6", -1},
    {Label,         "Label19",   "Description",                            120,  600, 3300,  225, "Frame6", -1},
    {TextBox,       "Text12",    "",                                       120,  840, 3300,  315, "Frame6", 33},
    {Label,         "Label20",   "Monthly Amount",                        3540,  600, 1300,  225, "Frame6", -1},
    {TextBox,       "Text13",    "",                                      3540,  840, 1200,  315, "Frame6", 34},
    {CommandButton, "Command8",  "Clear Entry",                            120, 1260, 1200,  345, "Frame6", 35},
    {CommandButton, "Command11", "Add Item",                              1440, 1260, 1200,  345, "Frame6", 36},
    {CommandButton, "Command16", "Delete Item",                           2760, 1260, 1200,  345, "Frame6", 37},
    {Label,         "Label21",   "Description",                            180, 1740, 3000,  225, "Frame6", -1},
    {Label,         "Label22",   "Amount",                                3300, 1740, 1100,  225, "Frame6", -1},
    {ListBox,       "List3",     "",                                       120, 1980, 6095, 3960, "Frame6", 38},

    // Debt editor; headings over columns 1, 33-42 and 45-54.
    {Frame,         "Frame7",    "",                                      2100,    0, 7335, 6100, "",      -1},
    {Label,         "Label16",   "",                                       120,  240, 7095,  255, "Frame7", -1},
    {Label,         "Label23",   "Description",                            120,  600, 3300,  225, "Frame7", -1},
    {TextBox,       "Text14",    "",                                       120,  840, 3300,  315, "Frame7", 39},
    {Label,         "Label24",   "Monthly Payment",                       3540,  600, 1400,  225, "Frame7", -1},
    {TextBox,       "Text15",    "",                                      3540,  840, 1200,  315, "Frame7", 40},
    {Label,         "Label25",   "Balance Due",                           5040,  600, 1300,  225, "Frame7", -1},
    {TextBox,       "Text16",    "",                                      5040,  840, 1200,  315, "Frame7", 41},
    {CommandButton, "Command12", "Clear",                                  120, 1260,  900,  345, "Frame7", 42},
    {CommandButton, "Command13", "Add",                                   1140, 1260,  900,  345, "Frame7", 43},
    {CommandButton, "Command14", "Delete",                                2160, 1260,  900,  345, "Frame7", 44},
    {Label,         "Label42",   "Description",                            180, 1740, 3000,  225, "Frame7", -1},
    {Label,         "Label43",   "Monthly Payment",                       3300, 1740, 1450,  225, "Frame7", -1},
    {Label,         "Label44",   "Balance Due",                           4850, 1740, 1300,  225, "Frame7", -1},
    {ListBox,       "List4",     "",                                       120, 1980, 7095, 3240, "Frame7", 45},
    {CommandButton, "Command15", "Return To Menu",                        2760, 5640, 1800,  375, "Frame7", 46},

    // Requests.
    {Frame,         "Frame8",    "",                                      3100,    0, 6335, 6100, "",      -1},
    {Label,         "Label45",   "Affiant Requests...",                    240,  240, 3000,  255, "Frame8", -1},
    {Label,         "Label32",   "",                                       240,  600, 5900,  255, "Frame8", -1},
    {Label,         "Label46",   "Monthly Child Support",                  240, 1080, 2600,  255, "Frame8", -1},
    {TextBox,       "Text17",    "",                                      3000, 1020, 1200,  315, "Frame8", 47},
    {Label,         "Label47",   "Monthly Spousal Support",                240, 1480, 2600,  255, "Frame8", -1},
    {TextBox,       "Text18",    "",                                      3000, 1420, 1200,  315, "Frame8", 48},
    {Label,         "Label48",   "Attorney Fees",                          240, 1880, 2600,  255, "Frame8", -1},
    {TextBox,       "Text19",    "",                                      3000, 1820, 1200,  315, "Frame8", 49},

    // The window's buttons.
    {CommandButton, "Command3",  "Find",                                  3150, 6195,  990,  330, "",      50},
    {CommandButton, "Command4",  "Files",                                 4200, 6195,  990,  330, "",      51},
    {CommandButton, "Command5",  "View-Print",                            5250, 6195, 1095,  330, "",      52},
    {CommandButton, "Command7",  "Calculator",                            6405, 6195, 1095,  330, "",      53},
    {CommandButton, "Command6",  "Help!",                                 7560, 6195,  855,  330, "",      54},
    {CommandButton, "Command9",  "RETURN",                                8475, 6195,  960,  330, "",      55},
    {CommandButton, "Command18", "Adjust",                                 105, 6285,  900,  285, "",      56},
    {CommandButton, "Command19", "Tips",                                  1080, 6285,  900,  285, "",      57},
};
// clang-format on

}  // namespace

namespace {

// One entry per explained row, of up to four paragraphs. A null ends a shorter entry; the first
// one uses all four places and ends with the array.
constexpr const char* kExplanations[][4] = {
    {"This program allows you to easily prepare an Affidavit of Financial Status to be used in dissolutions.",
     "*  For ease and speed of use (and to prevent redundancy) information entered within the Veltrane is "
     "used to prepare the affidavit.  You can go back at any time to finish entering any missing "
     "information.",
     "*  After entering information you can view or print the affidavit.",
     "*  Feel free to browse around the various selections to get accustomed to the overall layout.  On the "
     "left, each item with a dash in front of it is a place where you can enter information."},
    {"DIVISION I - NET WORTH is the positive side of the financial balance sheet.  In this section you will "
     "add "
     "all the assets belonging to each party.  Income and expenses are not listed in Division I.",
     "*  Divsion II lists the expenses.", nullptr, nullptr},
    {"DIVISION II - INCOME and EXPENSES represents income offset by expenses.  In Division II you will list "
     "in "
     "detail all the expenses for your client as well as residential arrangements.  Assets are not listed in "
     "Division II.",
     "*  Divsion I lists the assets.", nullptr, nullptr},
    {"PERSONAL EXPENSES - This section allows you to list all the personal expenses experienced by your "
     "client.  In each category you will find suggested examples to consider but you need not include them "
     "all and may add many expenses not listed.",
     "*  There is no limit to the number of expenses in this program.  However, the dollar amount of the "
     "expense must be provided for the expense to appear on the Affidavit of Financial Status.",
     nullptr, nullptr},
};

std::string explanation(int row) {
    // Rows 2, 4 and 15 have their own entry and any other row gets the last one. chooseSection
    // asks for rows 2, 4, 15 and 18 only, so the last one serves row 18.
    const int which = row == 2 ? 0 : row == 4 ? 1 : row == 15 ? 2 : 3;
    std::string text;
    for (const char* paragraph : kExplanations[which]) {
        if (!paragraph) break;
        if (!text.empty()) text += "\r\r";
        text += paragraph;
    }
    return text;
}

// "###0.00" as the amount boxes apply it: a text that is no number (empty, "Unknown") stays.
std::string amountText(const std::string& text) {
    std::optional<double> n = numberIn(text);
    return n ? formatNumber(*n, "###0.00") : text;
}

// Compares the whole description, not its beginning: "car" matches a row that starts "Car"
// followed by blanks but not "Car Insurance". Only the first 30 columns are taken, as the values
// begin after them.
bool sameDescription(const std::string& row, const std::string& description) {
    return upperCase(lineField(row, 1, 30)) == upperCase(trimBlanks(description));
}

bool blankOnly(const std::string& text) {
    return trimBlanks(text).empty();
}

// The inverse of ownershipCode. A blank code, written for an ownership outside the five, gives
// null, so the caller has to test the result before using it.
const char* ownershipText(char code) {
    switch (code) {
        case 'J':
            return "Joint";
        case 'H':
            return "Husband";
        case 'W':
            return "Wife";
        case 'C':
            return "With Child";
        case 'T':
            return "With 3rd Party";
        default:
            return nullptr;
    }
}

// A value field of a clicked asset row: "Unknown" as it is, anything else as a number.
std::string clickedValue(const std::string& field) {
    // val makes a number of whatever it gets, so "Unknown" has to be passed by before it, or the
    // word would be replaced by a figure.
    return field == "Unknown" ? field : formatNumber(val(field), "###0.00");
}

}  // namespace

// `category` runs from 1 to 12 and is not checked; category 1 belongs to expense list 10, category
// 12 to list 21, which has no tips. The table is built at the first call and lives to the end of
// the run, so the returned reference stays valid.
const std::vector<std::string>& expenseTips(int category) {
    static const std::vector<std::string> kTips[12] = {
        {"House Payment or Rent", "Household Insurance", "Real Estate Taxes", "Repairs and Maintenance",
         "Lawn Care", "Snow Removal", "Association Fees", "Electricity, Oil, Gas", "Water, Garbage, Sewer",
         "Telephone"},
        {"Meals and Food", "Clothing (include children)", "Laundry and Dry Cleaning",
         "Cosmetics/Personal Grooming", "Incidentals", "Vacation", "Club and Membership Dues",
         "Pet Care and Maintenance"},
        {"Car Payments", "Gas and Oil for Cars", "Car Insurance", "Car Registration",
         "Car Maintenance/Repairs", "Parking Fees"},
        {"Medical and Chiropractic", "Dental and Orthodontia", "Optical and Optometrist", "Health Insurance",
         "Drugs, Prescription, Medicine", "Unreimbursed medical"},
        {"School Activities/Supplies", "Classes, Lessons, Tutors", "YMCA, Campfire, Preschool",
         "Allowances, Books, Games", "School lunches", "Special Events/Circumstances"},
        {"Life Insurance", "Disability Insurance"},
        {"Day Care", "Babysitting"},
        {"Child Support", "Spouse Support"},
        {"Recreation and Entertainment", "Cable-Satellite TV", "Newspapers", "Magazines", "Books and Novels",
         "Hobbies (Sports and Crafts)"},
        {"Donations", "Gifts"},
        {"Attorney and Broker Fees", "Bank and Investment Fees", "Savings Plans", "IRA's",
         "Tax Preparation / Accounting"},
        {},
    };
    return kTips[category - 1];
}

Form2::Form2(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form2"), windows_(windows) {
    setCaption("VELTRANE 2007 - AFFIDAVIT PROGRAM - TORVIK & MAYHEW PUBLISHING");
    move(0, 0, 9555, 6615);
    setBorderStyle(1);
    setButtons(true, false, true);
    // The form gets the keys before the control with the focus, which is what lets connectKeys
    // handle Enter, Escape and F1 for the whole window.
    keyPreview = true;
    // These fonts are set for all controls first; the item boxes further down replace them with a
    // fixed-pitch face, so this loop has to stay ahead of that one.
    for (ui::Control* control : controls()) {
        control->setFontName("Arial");
        control->setFontSize(8.25);
    }
    applyControlLayout(*this, kForm2Layout);
    List1.setBackColor(0xE9E2CD);
    // Narrowed beside an editor, the section list shows each row whole, over two lines if need be.
    List1.setWordWrap(true);
    Label18.setVisible(false);
    Label18.setWordWrap(true);
    for (ui::Label* caption : {&Label3, &Label15, &Label16}) {
        caption->setForeColor(0xFF0000);
        caption->setAlignment(ui::Alignment::Center);
        caption->setFontBold(true);
    }
    for (ui::Label* heading : {&Label30, &Label35, &Label45, &Label26, &Label27})
        heading->setFontBold(true);
    for (ui::Label* heading : {&Label11, &Label12, &Label22, &Label43, &Label44})
        heading->setAlignment(ui::Alignment::Right);
    for (ui::CommandButton* bold : {&Command1, &Command9})
        bold->setFontBold(true);
    // The item boxes show their lines in a fixed-pitch face, so the columns stand under the headings.
    for (ui::ListBox* items : {&List2, &List3, &List4}) {
        items->setFontName("Liberation Mono");
        items->setFontSize(9);
    }
    Command18.setVisible(false);
    Command19.setVisible(false);

    // The panels lie over one another in the same part of the window, so they start hidden and
    // chooseSection shows the one that belongs to the row.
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

    // The limits follow the columns of the item lines. An asset or debt description may fill its
    // 30 columns because blanks follow them, but the field of an expense amount starts right at
    // column 31, so 29 characters leave at least one blank before it.
    Text3.setMaxLength(30);
    Text12.setMaxLength(29);
    Text14.setMaxLength(30);
    for (ui::TextBox* amount : {&Text4, &Text5})
        amount->setMaxLength(11);
    // Ten characters fit the debt columns. The amount of an expense has a column of only 9, and
    // formatting can lengthen a typed number as well, so the add methods measure the text again
    // before they build a line.
    for (ui::TextBox* amount : {&Text6, &Text7, &Text8, &Text9, &Text10, &Text13, &Text15, &Text16, &Text17,
                                &Text18, &Text19, &Text20, &Text22, &Text24})
        amount->setMaxLength(10);
    for (ui::TextBox* amount : {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text13, &Text15,
                                &Text16, &Text17, &Text18, &Text19, &Text20, &Text22, &Text24})
        amount->setAlignment(ui::Alignment::Right);
    // The boxes keep their rows sorted, and a store copies them row by row, so the lists and the
    // client file take on that order.
    for (ui::ListBox* items : {&List2, &List3, &List4})
        items->setSorted(true);

    onLoad = [this] {
        for (const char* section : kSections)
            List1.addItem(section);
        putInputs(&AffidavitInput::loaded);
        const ui::Form& main = windows_.mainWindow();
        // Placed over the main window at load, since the two take turns on the screen: leave shows
        // the one and hides the other.
        setLeft(main.left());
        setTop(main.top());
    };
    // The title bar's close box leaves as RETURN does: the window's boxes are the case's data.
    onQueryUnload = [this](int& cancel, int mode) {
        // Only the close box is turned into a return. Other ways of unloading are let through, so
        // the window can still be closed by the program.
        if (mode != ui::unloadmode::FormControlMenu) return;
        cancel = 1;
        leave();
    };
    // The help file is read whole at each F1, so nothing stays open when the window loses the focus.
    List1.onClick = [this] { chooseSection(); };
    List1.onDblClick = [this] { sectionHelp(); };
    connectKeys();
    connectButtons();
    connectAssetEditor();
    connectExpenseEditor();
    connectDebtEditor();
}

void Form2::leave() {
    // The main window's list goes back to its first row and that window is shown before this one
    // is hidden, so one of the two is on screen throughout.
    windows_.navigationList().setListIndex(0);
    windows_.mainWindow().show();
    hide();
}

void Form2::chooseSection() {
    const int row = List1.listIndex();
    Command18.setVisible(false);
    // The boxes are shared by all sections of one kind, so what was typed for the last section is
    // emptied before the next one shows. Emptying a description also changes its text, for which
    // the editors have a change handler.
    for (ui::TextBox* box : {&Text3, &Text4, &Text5, &Text12, &Text13, &Text14, &Text15, &Text16})
        box->setText("");
    Combo1.setText("Joint");
    if (row != 32) Frame8.setVisible(false);
    // The debt panel and its box are left alone when row 31 is chosen again, as the branch for
    // that row clears and loads the box itself.
    if (row != 31) {
        Frame7.setVisible(false);
        List4.clear();
    }
    for (ui::CommandButton* idle : {&Command16, &Command8, &Command17, &Command2})
        idle->setVisible(false);
    Command11.setCaption("Add Item");
    Command1.setCaption("Add");
    // leave only hides the window, so the rest of the method still runs. Row 0 belongs to no
    // panel, and by the end they are all hidden for the next time the window is shown.
    if (row == 0) leave();

    const bool explained = row == 2 || row == 4 || row == 15 || row == 18;
    if (explained) Label18.setCaption(explanation(row));
    Label18.setVisible(explained);
    Frame1.setVisible(row == 3);

    // Row 5 is list 1 and row 13 is list 9. The section list, 2955 wide from 105, would reach 3060
    // and overlap this wider panel, which starts at 2100, so it is narrowed to 2000.
    if (row >= 5 && row <= 13) {
        Frame2.setVisible(true);
        List1.setWidth(2000);
        Command18.setVisible(true);
        // Caption, clear, load: loadassetlist finds its list through this caption and appends to
        // the box, so another order would load the wrong list or show rows twice.
        Label3.setCaption(std::string(affidavitListCaption(row - 4)));
        List2.clear();
        loadassetlist(*this, windows_.affidavitLists());
    } else {
        Frame2.setVisible(false);
        List1.setWidth(2955);
    }
    Frame3.setVisible(row == 14);
    Frame4.setVisible(row == 16);
    Frame5.setVisible(row == 17);

    const bool expenses = row >= 19 && row <= 30;
    Frame6.setVisible(expenses);
    if (expenses) List3.clear();
    Command19.setVisible(expenses);
    if (expenses) {
        // Row 19 gives category 1 and list 10; row 25 gives category 7 and list 16, "Child Care".
        const int category = row - 18;
        Label15.setCaption(std::string(affidavitListCaption(kFirstExpenseList + category - 1)));
        // Suggested items are offered until the category's flag is "-1", with an amount of 0.00 to
        // be replaced. They go into the box only; the lists hold them once the box is stored.
        if (tipsFlags()[category - 1]->str() != "-1")
            for (const std::string& tip : expenseTips(category))
                List3.addItem(expenseLine(tip, "0.00"));
        loadexpenselist(*this, windows_.affidavitLists());
    }
    if (row == 31) {
        Frame7.setVisible(true);
        // The debt editor opens idle, as its matching leaves it after an add: its Clear and Delete
        // buttons come with a description (the emptied one runs no matching when it was empty).
        Command12.setVisible(false);
        Command14.setVisible(false);
        Label16.setCaption("Installments and Other Debts");
        List4.clear();
        loadinstallments(*this, windows_.affidavitLists());
        List1.setWidth(2000);
        Command18.setVisible(true);
    }
    if (row == 32) {
        Frame8.setVisible(true);
        // Fetched anew each time the row is chosen, as nothing else here refreshes this label.
        Label32.setCaption("Current Child Support Calculation is " + windows_.shownSupport());
    }
}

void Form2::sectionHelp() {
    // Row 0 is the way out and has no help. The number of any other row is what the record in the
    // file has to begin with.
    const int row = List1.listIndex();
    if (row == 0) return;
    const AffidavitHelp help = findAffidavitHelp(windows_.folder(), row);
    switch (help.status) {
        case AffidavitHelp::Found:
            dialogs().msgBox(help.body, ui::Buttons::OK, ui::Icon::None, 0, "Help - " + help.title);
            break;
        case AffidavitHelp::NotFound:
            dialogs().msgBox("No help is available for this subject");
            break;
        case AffidavitHelp::Failed:
            dialogs().msgBox(help.lastLine);
            break;
    }
}

void Form2::connectKeys() {
    onKeyDown = [this](int& keyCode, int) {
        ui::Control* active = activeControl();
        if (keyCode == ui::key::Enter) {
            // Zeroing the code uses the key up, so the control with the focus does not act on it
            // too.
            keyCode = 0;
            // Enter in the expense amount adds the item: the press runs addExpense through the
            // button's click handler. addExpense formats the amount itself, so it does not depend
            // on the box's lost-focus handler having run.
            if (active == &Text13) {
                Command11.setFocus();
                Command11.press();
            } else if (active == &Text4) {
                List2.setFocus();
            } else if (active == &Text15 || active == &Text16) {
                List4.setFocus();
            } else if (active == &Text1 || active == &Text2 || active == &Text11 || active == &Text12 ||
                       active == &Text14 || active == &Text21 || active == &Text23) {
                // The description boxes keep the focus and put the caret at the start.
                auto* box = static_cast<ui::TextBox*>(active);
                box->setSelStart(0);
                box->setSelLength(0);
            } else {
                List1.setFocus();
            }
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            leave();
        } else if (keyCode == ui::key::Up && List1.listIndex() < 0) {
            // With no section selected, Up goes back to the main window. Unlike leave it does not
            // touch the navigation list, which keeps its row.
            keyCode = 0;
            windows_.mainWindow().show();
            hide();
        } else if (keyCode == ui::key::F1) {
            keyCode = 0;
            sectionHelp();
        }
    };
    onKeyPress = [this](int& ascii) {
        // Enter also arrives as a key press after the key down, so it is dropped here as well.
        if (ascii == ui::key::Enter) ascii = 0;
    };

    for (ui::TextBox* amount : {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text13, &Text15,
                                &Text16, &Text17, &Text18, &Text19, &Text20, &Text22, &Text24}) {
        const bool unknown = amount == &Text4 || amount == &Text5;
        // The lambda outlives the loop, so it takes copies of the pointer and the flag.
        amount->onKeyPress = [amount, unknown](int& ascii) {
            // U writes the whole word, and since the letter is neither a digit nor a point it is
            // dropped below, so it is not added to the text.
            if (unknown && (ascii == 'u' || ascii == 'U')) amount->setText("Unknown");
            const bool digit = ascii >= '0' && ascii <= '9';
            // One point per amount: in "12.5" a second point is dropped, while in "125" it is let
            // through.
            const bool point = ascii == '.' && amount->text().find('.') == std::string::npos;
            if (!(ascii == ui::key::Back || digit || point)) ascii = 0;
        };
    }
    for (ui::TextBox* amount : {&Text4, &Text5, &Text8, &Text9, &Text10, &Text13, &Text15, &Text16, &Text17,
                                &Text18, &Text19, &Text20, &Text22, &Text24})
        amount->onLostFocus = [amount] { amount->setText(amountText(amount->text())); };
    Text12.onLostFocus = [this] { Text12.setText(trimBlanks(Text12.text())); };

    // Each accepted key picks a whole entry, so the key itself is dropped in every case. The last
    // entry is chosen with 3, although its code in the item line is T; a key that is not listed
    // leaves the choice as it is.
    Combo1.onKeyPress = [this](int& ascii) {
        const char* choice = nullptr;
        switch (ascii) {
            case 'j':
            case 'J':
                choice = "Joint";
                break;
            case 'h':
            case 'H':
                choice = "Husband";
                break;
            case 'w':
            case 'W':
                choice = "Wife";
                break;
            case 'c':
            case 'C':
                choice = "With Child";
                break;
            case '3':
                choice = "With 3rd Party";
                break;
            default:
                break;
        }
        ascii = 0;
        if (choice) Combo1.setText(choice);
    };
    Combo1.onClick = [this] { Text4.setFocus(); };
    for (ui::ComboBox* listOnly : {&Combo2, &Combo3})
        listOnly->onKeyPress = [](int& ascii) { ascii = 0; };
    for (ui::ComboBox* combo : {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8, &Combo9})
        combo->onClick = [this] { List1.setFocus(); };
    List1.onKeyPress = [](int& ascii) { ascii = 0; };
    // Working in the asset or debt editor narrows the section list again, because the Adjust
    // button may have widened it into the panel's space.
    for (ui::Control* editor :
         std::initializer_list<ui::Control*>{&Text3, &Text4, &Text5, &Combo1, &List2, &Command1, &Command2,
                                             &Command17, &Command10, &Text14, &Text15, &Text16, &List4})
        editor->onGotFocus = [this] { List1.setWidth(2000); };
}

void Form2::connectButtons() {
    Command9.onClick = [this] { leave(); };
    Command4.onClick = [this] {
        hide();
        windows_.mainWindow().show();
        windows_.navigationList().setListIndex(0);
        windows_.showClientFiles();
    };
    Command3.onClick = [this] { windows_.showContentList(); };
    Command5.onClick = [this] { windows_.dofinancialaffidavit(); };
    Command7.onClick = [this] { windows_.desktopCalculator(); };
    Command6.onClick = [this] {
        dialogs().msgBox(
            "Highlight an item at the far left and press the F1 key for specific help.\r\rWhen information "
            "for "
            "both parents is requested, information for the non-custodial parent is always on the left or "
            "above the custodial information.  Information for the custodial parent will be on the right or "
            "immediately below.",
            ui::Buttons::OK, ui::Icon::None, 0, "Help - Veltrane");
    };
    Command18.onClick = [this] {
        List1.setFocus();
        // Switches between the two widths. A list at any other width, such as the 2955 used beside
        // the narrower panels, is left as it is.
        if (List1.width() == 2000)
            List1.setWidth(2995);
        else if (List1.width() == 2995)
            List1.setWidth(2000);
    };
    Command19.onClick = [this] { switchTips(); };
    // The three parts are filled with blanks and not emptied, so a test for an empty string will
    // not find them; the blanks have to be trimmed first.
    Command20.onClick = [this] {
        Combo4.setText(std::string(10, ' '));
        Combo5.setText(std::string(4, ' '));
        Combo6.setText(std::string(5, ' '));
    };
    Command21.onClick = [this] {
        Combo7.setText(std::string(9, ' '));
        Combo8.setText(std::string(4, ' '));
        Combo9.setText(std::string(5, ' '));
    };
    // Nothing is stored on the way back to the menu, since each add and delete has already stored
    // the whole box.
    Command10.onClick = [this] {
        Frame2.setVisible(false);
        List1.setVisible(true);
        List1.setFontSize(8);
        List1.setWidth(2995);
        List1.setFocus();
    };
    Command15.onClick = [this] {
        Frame7.setVisible(false);
        List1.setWidth(2995);
        List1.setFocus();
    };
}

void Form2::switchTips() {
    // The caption tells what the click will do, so it is read before it is changed: "Tips" turns
    // the suggestions on by clearing the twelve flags, "No Tips" turns them off by setting them to
    // -1.
    const bool on = Command19.caption() == "Tips";
    Command19.setCaption(on ? "No Tips" : "Tips");
    for (Value* flag : tipsFlags()) {
        if (on)
            flag->clear();
        else
            *flag = -1;
    }
    const int row = List1.listIndex();
    // Going to the row before and back makes the selection change, so chooseSection runs again and
    // rebuilds the box under the new flags. Row 19 passes through row 18 this way. The test keeps
    // the step from going below row 0.
    if (row > 0) {
        List1.setListIndex(row - 1);
        List1.setListIndex(row);
    }
    List1.setFocus();
}

bool Form2::refuseOverlong(const std::string& value, int width, const char* box) {
    // A value of exactly `width` characters passes. Fields are not cut when a line is built, so
    // one more character would push the later columns to the right: a market value of 12 would end
    // in column 47, where reading the encumbrance begins.
    if (characterCount(value) <= width) return false;
    dialogs().msgBox("The " + std::string(box) + " holds more than " + std::to_string(width) +
                     " characters, more than its column on the affidavit takes.  Please shorten it.");
    return true;
}

// ----- the item editors ---------------------------------------------------------------------------

// One of the window's three item editors: a description box and its value boxes over a list of item
// lines, with the Add (Replace), Delete and Clear buttons.
struct ItemEditor {
    // The references point into the form, and the lambdas in the last two members hold its `this`,
    // so an editor is built anew for each event and must not outlive the form. The functions below
    // work on any of the three through this one type.
    ui::TextBox& description;
    std::vector<ui::TextBox*> values;
    ui::ListBox& items;
    ui::CommandButton& add;
    ui::CommandButton& remove;
    ui::CommandButton& clear;
    // The captions are state as well as text: putItem tells a replacement from an addition by
    // comparing the button's caption with replaceCaption.
    const char* addCaption;
    const char* replaceCaption;
    // The value boxes filled from a line the typed description matches, and from a clicked line.
    std::function<void(const std::string&)> showMatch, showClicked;
};

namespace {

// As the description is typed: Clear shows while it holds more than blanks; a line of the same
// description (in any case) is selected, its values shown, and Add becomes Replace with Delete beside
// it. True when a line matched.
bool matchItem(const ItemEditor& e) {
    // Copied, because selecting a row further down runs the click handler, which writes to this
    // same box.
    const std::string description = e.description.text();
    e.clear.setVisible(!blankOnly(description));
    if (blankOnly(description)) {
        e.add.setCaption(e.addCaption);
        e.remove.setVisible(false);
        return false;
    }
    e.remove.setVisible(false);
    // The first row with this description is taken. With the rows "Boat" and "Car", typing "car"
    // passes over row 0 and stops at row 1, where Add turns into Replace and Delete appears.
    for (int row = 0; row < e.items.listCount(); ++row) {
        const std::string line = e.items.list(row);
        if (!sameDescription(line, description)) {
            e.add.setCaption(e.addCaption);
            continue;
        }
        e.add.setCaption(e.replaceCaption);
        e.remove.setVisible(true);
        // The row click sets the boxes from the same row and matches it once more, which ends here.
        if (e.items.listIndex() != row) e.items.setListIndex(row);
        // Runs after the row click, so the values in the boxes are those of showMatch when both
        // have run.
        e.showMatch(line);
        return true;
    }
    return false;
}

// A clicked line in the boxes: its description, then its values.
void pickItem(const ItemEditor& e) {
    const int row = e.items.listIndex();
    if (row < 0) return;
    const std::string line = e.items.list(row);
    // Setting the description may run the matching, which fills the value boxes through showMatch.
    // showClicked comes after it, so a click ends with the values in the form that showClicked
    // gives them.
    e.description.setText(lineField(line, 1, 30));
    e.showClicked(line);
}

// The line in place of the selected one while Add reads Replace, else added to the list.
void putItem(const ItemEditor& e, const std::string& line) {
    // Both conditions are needed: the caption says that the typed description matched a row, and
    // the selection says which row to overwrite. Without a selection the line is added as a new
    // one.
    if (e.add.caption() == e.replaceCaption && e.items.listIndex() >= 0)
        e.items.setList(e.items.listIndex(), line);
    else
        e.items.addItem(line);
}

// The description and value boxes emptied.
void emptyItem(const ItemEditor& e) {
    // In the expense and debt editors the change to an empty description runs matchItem, which
    // hides Clear and Delete and puts the Add caption back.
    e.description.setText("");
    for (ui::TextBox* value : e.values)
        value->setText("");
}

// The selected line taken out of the list, the boxes emptied and Add back to its caption.
void removeItem(const ItemEditor& e) {
    // Needs a selected row; the delete buttons check for one before they call this. The caller
    // then stores the box, since this function changes only the window.
    e.items.removeItem(e.items.listIndex());
    emptyItem(e);
    e.add.setCaption(e.addCaption);
}

}  // namespace

ItemEditor Form2::assetEditor() {
    return {.description = Text3,
            .values = {&Text4, &Text5},
            .items = List2,
            .add = Command1,
            .remove = Command2,
            .clear = Command17,
            .addCaption = "Add",
            .replaceCaption = "Replace",
            .showMatch =
                [this](const std::string& line) {
                    // Column 47 is the blank between the two values, and trimming removes it, so
                    // 47 to 58 gives the same text as 48 to 58.
                    Text4.setText(lineField(line, 36, 46));
                    Text5.setText(lineField(line, 47, 58));
                },
            .showClicked =
                [this](const std::string& line) {
                    const std::string code = lineColumns(line, 33, 33);
                    // A blank code or a line shorter than 33 characters leaves Combo1 as it was.
                    if (const char* owner = code.empty() ? nullptr : ownershipText(code[0]))
                        Combo1.setText(owner);
                    Text4.setText(clickedValue(lineField(line, 36, 46)));
                    Text5.setText(clickedValue(lineField(line, 47, 58)));
                }};
}

ItemEditor Form2::expenseEditor() {
    // The amount is read from the end of the line: of "Phone" with 0.00 the last nine characters
    // are five blanks and "0.00". addExpense refuses more than nine, so an amount it has added is
    // within them.
    auto amount = [this](const std::string& line) { Text13.setText(trimBlanks(lineTail(line, 9))); };
    return {.description = Text12,
            .values = {&Text13},
            .items = List3,
            .add = Command11,
            .remove = Command16,
            .clear = Command8,
            .addCaption = "Add Item",
            .replaceCaption = "Replace Item",
            .showMatch = amount,
            .showClicked = amount};
}

ItemEditor Form2::debtEditor() {
    return {.description = Text14,
            .values = {&Text15, &Text16},
            .items = List4,
            .add = Command13,
            .remove = Command14,
            .clear = Command12,
            .addCaption = "Add",
            .replaceCaption = "Replace",
            .showMatch =
                [this](const std::string& line) {
                    // Columns follow from debtLine: 30 for the description and 2 blanks put the
                    // payment in 33 to 42, and 2 more blanks put the balance in 45 to 54. A
                    // matched line keeps an empty amount empty, while a click below turns the
                    // field into a number in any case.
                    Text15.setText(amountText(lineField(line, 33, 42)));
                    Text16.setText(amountText(lineField(line, 45, 54)));
                },
            .showClicked =
                [this](const std::string& line) {
                    Text15.setText(formatNumber(val(lineField(line, 33, 42)), "###0.00"));
                    Text16.setText(formatNumber(val(lineField(line, 45, 54)), "###0.00"));
                }};
}

void Form2::connectAssetEditor() {
    Text3.onChange = [this] {
        // A mark of "-1" lets one change of the description pass without matching and is used up
        // by it.
        if (old.str() == "-1") {
            old.clear();
            return;
        }
        if (matchItem(assetEditor())) old = "-1";
    };
    List2.onClick = [this] { pickItem(assetEditor()); };
    Command1.onClick = [this] { addAsset(); };
    Command2.onClick = [this] {
        if (List2.listIndex() < 0) return;
        removeItem(assetEditor());
        Combo1.setText("Joint");
        Command2.setVisible(false);
        // Stored after the row is gone, as the store copies the box as it stands; stored earlier,
        // the deleted item would return when the section is next chosen.
        storeassetlist(*this, windows_.affidavitLists());
    };
    Command17.onClick = [this] {
        emptyItem(assetEditor());
        Combo1.setText("Joint");
        Command2.setVisible(false);
        // Cleared after the boxes, so that a mark left from an earlier match does not swallow the
        // next change typed.
        old.clear();
        Command1.setCaption("Add");
    };
}

void Form2::addAsset() {
    if (Text3.text().empty()) {
        dialogs().msgBox("Please enter an asset description in the above boxes.");
        return;
    }
    const std::string description = trimBlanks(Text3.text());
    const std::string owner = trimBlanks(Combo1.text());
    const std::string market = trimBlanks(Text4.text());
    const std::string encumbrance = trimBlanks(Text5.text());
    // Checked before anything is changed, so a refusal leaves the typed text in the boxes to be
    // shortened.
    if (refuseOverlong(market, 11, "Market Value") || refuseOverlong(encumbrance, 11, "Encumbrance")) return;
    // While the list is changed the mark holds off one run of the matching, should the change
    // reach the description box.
    old = "-1";
    const ItemEditor editor = assetEditor();
    putItem(editor, assetLine(description, owner, market, encumbrance));
    // Emptying the description brings the editor back to idle.
    old.clear();
    emptyItem(editor);
    Combo1.setText("Joint");
    Command1.setCaption("Add");
    // The list is chosen by the caption of the panel, and the whole box replaces what it held, not
    // only the new line.
    storeassetlist(*this, windows_.affidavitLists());
    List2.setFocus();
}

void Form2::connectExpenseEditor() {
    Text12.onChange = [this] { matchItem(expenseEditor()); };
    List3.onClick = [this] { pickItem(expenseEditor()); };
    Command11.onClick = [this] { addExpense(); };
    Command16.onClick = [this] {
        if (List3.listIndex() < 0) {
            dialogs().msgBox("Please select an item to delete by clicking on that item");
            return;
        }
        removeItem(expenseEditor());
        storeexpenselist(*this, windows_.affidavitLists());
    };
    Command8.onClick = [this] {
        emptyItem(expenseEditor());
        Command16.setVisible(false);
        Command8.setVisible(false);
        // No row stays selected, so putItem adds the next item as a new line unless its
        // description matches a row again.
        List3.setListIndex(-1);
        Command11.setCaption("Add Item");
    };
}

void Form2::addExpense() {
    if (Text12.text().empty()) {
        dialogs().msgBox("Please enter a description to add");
        return;
    }
    // Formatting comes before the measuring because it adds length: "1234567" has 7 characters,
    // but its formatted "1234567.00" has 10 and is refused for the 9-wide column.
    const std::string amount = trimBlanks(amountText(Text13.text()));
    if (refuseOverlong(amount, 9, "Monthly Amount")) return;
    const ItemEditor editor = expenseEditor();
    putItem(editor, expenseLine(Text12.text(), amount));
    emptyItem(editor);
    const int list = expenseListToStore(Label15.caption());
    // List 10 has flag 0, list 21 flag 11. The store below saves the whole box with the
    // suggestions still in it, so the flag has to stop them from being offered again; otherwise
    // the next load would show them twice.
    if (list != 0) *tipsFlags()[list - kFirstExpenseList] = "-1";
    storeexpenselist(*this, windows_.affidavitLists());
}

void Form2::connectDebtEditor() {
    Text14.onChange = [this] { matchItem(debtEditor()); };
    List4.onClick = [this] { pickItem(debtEditor()); };
    Command13.onClick = [this] { addDebt(); };
    Command14.onClick = [this] {
        if (List4.listIndex() < 0) return;
        removeItem(debtEditor());
        storeinstallments(*this, windows_.affidavitLists());
    };
    // Emptying is enough here: the changed description runs the matching, and a blank one hides
    // both buttons and resets the caption.
    Command12.onClick = [this] { emptyItem(debtEditor()); };
}

void Form2::addDebt() {
    List1.setWidth(2000);
    if (Text14.text().empty()) {
        dialogs().msgBox("Please enter an installment description and amounts in the above boxes.");
        return;
    }
    const std::string payment = trimBlanks(Text15.text());
    const std::string balance = trimBlanks(Text16.text());
    if (refuseOverlong(payment, 10, "Monthly Payment") || refuseOverlong(balance, 10, "Balance Due")) return;
    const ItemEditor editor = debtEditor();
    putItem(editor, debtLine(Text14.text(), payment, balance));
    emptyItem(editor);
    Command13.setCaption("Add");
    storeinstallments(*this, windows_.affidavitLists());
    List4.setFocus();
}

void reverseAffidavit(Form2& form) {
    // Each pair is the noncustodial parent's box and the custodial parent's box for the same
    // entry: retainer fee, insurance, and the text and amount of both other deductions.
    const std::pair<ui::TextBox*, ui::TextBox*> pairs[] = {
        {&form.Text6, &form.Text7},  {&form.Text8, &form.Text20}, {&form.Text1, &form.Text21},
        {&form.Text9, &form.Text22}, {&form.Text2, &form.Text23}, {&form.Text10, &form.Text24}};
    for (auto [noncustodial, custodial] : pairs) {
        // Kept aside because the next line overwrites it; without the copy both boxes would end
        // with the custodial text. Running the swap twice brings the first state back.
        const std::string kept = noncustodial->text();
        noncustodial->setText(custodial->text());
        custodial->setText(kept);
    }
}

std::vector<Value*> Form2::tipsFlags() {
    // The order is that of the categories, so index 0 is category 1 and expense list 10. The
    // pointers lead to the form's own members, so a caller changes the flags through them even
    // though the vector is a temporary.
    return {&old1, &old2, &old3, &old4, &old5, &old6, &old7, &old8, &old9, &old10, &old11, &old12};
}

// clang-format off
constexpr AffidavitInput kAffidavitInputs[] = {
    {"Combo1", "Joint",           "Joint"},
    {"Combo2", "No",              "No"},
    {"Combo3", "Family Dwelling", "Family Dwelling"},
    // The dates are blank in a window just loaded and the first of January 2007 in a cleared case.
    {"Combo4", "",                "January"},
    {"Combo5", "",                "1st"},
    {"Combo6", "2007",            "2007"},
    {"Combo7", "",                "January"},
    {"Combo8", "",                "1st"},
    {"Combo9", "2007",            "2007"},
    {"Text1", "", ""},  {"Text2", "", ""},  {"Text3", "", ""},  {"Text4", "", ""},  {"Text5", "", ""},
    {"Text6", "", ""},  {"Text7", "", ""},  {"Text8", "", ""},  {"Text9", "", ""},  {"Text10", "", ""},
    {"Text11", "", ""}, {"Text12", "", ""}, {"Text13", "", ""}, {"Text14", "", ""}, {"Text15", "", ""},
    {"Text16", "", ""}, {"Text17", "", ""}, {"Text18", "", ""}, {"Text19", "", ""}, {"Text20", "", ""},
    {"Text21", "", ""}, {"Text22", "", ""}, {"Text23", "", ""}, {"Text24", "", ""},
};
// clang-format on

std::span<const AffidavitInput> affidavitInputs() {
    // The table is static, so the span stays valid for the whole run.
    return kAffidavitInputs;
}

void Form2::putInputs(const char* AffidavitInput::*column) {
    // The pointer to member chooses the column, `loaded` at load and `cleared` for a cleared case,
    // so one loop serves both.
    for (const AffidavitInput& row : kAffidavitInputs) {
        // A name that leads to neither a combo box nor a text box ends in the exception, so a
        // mismatch between the table and the window shows at load instead of losing a value.
        ui::Control* control = find(row.name);
        if (auto* combo = dynamic_cast<ui::ComboBox*>(control))
            combo->setText(row.*column);
        else if (auto* box = dynamic_cast<ui::TextBox*>(control))
            box->setText(row.*column);
        else
            throw std::logic_error(std::string("Form2 has no case box ") + row.name);
    }
}

void Form2::clearInputs() {
    // Only the boxes are reset. The item lists live outside the window and are emptied by
    // clearafflists.
    putInputs(&AffidavitInput::cleared);
}

std::vector<ui::TextBox*> Form2::boxes() {
    // In number order, so Text n stands at index n - 1.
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
    // A store accepts shorter beginnings than a load does. For the captions set by chooseSection
    // both give the same list: "Personal and Incidental Related Expenses" begins with "Pers" and
    // with "Personal ", so both give 11.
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
    // Any other caption gives 0, and the box stays as it is.
    load(form.List4, lists, form.Label16.caption().starts_with("Installme") ? kDebtList : 0);
}

}  // namespace velt
