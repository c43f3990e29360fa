#pragma once
// The main window Form1. Its input fields are the case's inputs: the calculation reads them afresh on
// every run, the client files save and restore them, Reverse and Start Over write them.
//
// Its layout is the table kForm1Layout below (kind, name, caption, twip rectangle, container, tab
// order), applied by the constructor; its handlers follow in main_window.cpp (layout, navigation,
// buttons, keys, help, activation), amount_entry.cpp (amounts, pay periods, lists, pension) and
// client_files_panel.cpp (the client-files panel).

#include <map>
#include <string>
#include <vector>

#include "shared/sample_tables.h"
#include "shared/value.h"
#include "shared/windows.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace velt {

namespace form1layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm1Layout[] = {
    // kind          name         caption                                   left   top  width height container tab
    // Left column: the navigation list and the online links.
    {ListBox,       "List1",     "",                                         120,  105, 2880, 2655, "",       0},
    {Label,         "Label44",   "",                                         120, 3000, 2880, 1080, "",      -1},
    {Label,         "Label39",   "",                                         120, 4200, 2880,  225, "",      -1},
    // Middle: the welcome text and the panels.
    {Label,         "Label32",   "",                                       3500,  600, 4560, 5040, "",      -1},
    {Frame,         "Frame1",    "Parent Names",                           3120,  105, 5070, 1155, "",      -1},
    {Label,         "Label1",    "Non Custodial Parent Name",               240,  375, 2280,  225, "Frame1", -1},
    {TextBox,       "Text1",     "",                                        240,  630, 2280,  315, "Frame1",  1},
    {Label,         "Label58",   "Custodial Parent Name",                  2640,  375, 2280,  225, "Frame1", -1},
    {TextBox,       "Text2",     "",                                       2640,  630, 2280,  315, "Frame1",  2},

    {Frame,         "Frame2",    "Income",                                 3120,   55, 5070, 2475, "",      -1},
    {Label,         "Label41",   "Noncustodial",                           1785,  270, 1155,  225, "Frame2", -1},
    {Label,         "Label42",   "Custodial",                              3165,  270, 1155,  225, "Frame2", -1},
    {Label,         "Label3",    "Wage Income",                              120,  585, 1590,  225, "Frame2", -1},
    {TextBox,       "Text3",     "",                                       1785,  525, 1155,  315, "Frame2",  3},
    {TextBox,       "Text4",     "",                                       3165,  525, 1155,  315, "Frame2",  4},
    {Label,         "Label4",    "Self Employment",                          120,  990, 1590,  225, "Frame2", -1},
    {TextBox,       "Text5",     "",                                       1785,  930, 1155,  315, "Frame2",  5},
    {TextBox,       "Text6",     "",                                       3165,  930, 1155,  315, "Frame2",  6},
    {Label,         "Label5",    "Alimony",                                  120, 1395, 1590,  225, "Frame2", -1},
    {TextBox,       "Text7",     "",                                       1785, 1335, 1155,  315, "Frame2",  7},
    {TextBox,       "Text8",     "",                                       3165, 1335, 1155,  315, "Frame2",  8},
    {Label,         "Label6",    "Interest",                                 120, 1800, 1590,  225, "Frame2", -1},
    {TextBox,       "Text9",     "",                                       1785, 1740, 1155,  315, "Frame2",  9},
    {TextBox,       "Text10",    "",                                       3165, 1740, 1155,  315, "Frame2", 10},
    {CommandButton, "Command27", "Hourly and Overtime Wage Calculator",      120, 2130, 4200,  300, "Frame2", 11},

    {Frame,         "Frame7",    "",                                       3120, 2575, 5070, 3210, "",      -1},
    {Label,         "Label33",   "OTHER INCOME",                            120,  150, 2400,  225, "Frame7", -1},
    {Label,         "Label36",   "Describe Income",                          120,  555, 1425,  225, "Frame7", -1},
    {Label,         "Label37",   "Amount",                                 1620,  555, 1125,  225, "Frame7", -1},
    {Label,         "Label57",   "Federal Tax",                            2820,  555,  750,  225, "Frame7", -1},
    {Label,         "Label56",   "State Tax",                              3570,  555,  600,  225, "Frame7", -1},
    {Label,         "Label55",   "FICA   *EIC",                            4170,  555,  870,  225, "Frame7", -1},
    {Label,         "Label51",   "Noncustodial",                             120,  795, 1425,  225, "Frame7", -1},
    {TextBox,       "Text27",    "",                                         120, 1020, 1425,  315, "Frame7", 12},
    {TextBox,       "Text28",    "",                                       1620, 1020, 1125,  315, "Frame7", 13},
    {CheckBox,      "Check1",    "",                                       3090, 1050,  225,  255, "Frame7", 14},
    {CheckBox,      "Check2",    "",                                       3780, 1050,  225,  255, "Frame7", 15},
    {CheckBox,      "Check3",    "",                                       4290, 1050,  225,  255, "Frame7", 16},
    {CheckBox,      "Check4",    "",                                       4755, 1050,  225,  255, "Frame7", 17},
    {TextBox,       "Text29",    "",                                         120, 1425, 1425,  315, "Frame7", 18},
    {TextBox,       "Text30",    "",                                       1620, 1425, 1125,  315, "Frame7", 19},
    {CheckBox,      "Check5",    "",                                       3090, 1455,  225,  255, "Frame7", 20},
    {CheckBox,      "Check6",    "",                                       3780, 1455,  225,  255, "Frame7", 21},
    {CheckBox,      "Check7",    "",                                       4290, 1455,  225,  255, "Frame7", 22},
    {CheckBox,      "Check8",    "",                                       4755, 1455,  225,  255, "Frame7", 23},
    {Label,         "Label52",   "Custodial",                                120, 2100, 1425,  225, "Frame7", -1},
    {TextBox,       "Text33",    "",                                         120, 2325, 1425,  315, "Frame7", 24},
    {TextBox,       "Text34",    "",                                       1620, 2325, 1125,  315, "Frame7", 25},
    {CheckBox,      "Check9",    "",                                       3090, 2355,  225,  255, "Frame7", 26},
    {CheckBox,      "Check10",   "",                                       3780, 2355,  225,  255, "Frame7", 27},
    {CheckBox,      "Check11",   "",                                       4290, 2355,  225,  255, "Frame7", 28},
    {CheckBox,      "Check12",   "",                                       4755, 2355,  225,  255, "Frame7", 29},
    {TextBox,       "Text35",    "",                                         120, 2775, 1425,  315, "Frame7", 30},
    {TextBox,       "Text36",    "",                                       1620, 2775, 1125,  315, "Frame7", 31},
    {CheckBox,      "Check13",   "",                                       3090, 2805,  225,  255, "Frame7", 32},
    {CheckBox,      "Check14",   "",                                       3780, 2805,  225,  255, "Frame7", 33},
    {CheckBox,      "Check15",   "",                                       4290, 2805,  225,  255, "Frame7", 34},
    {CheckBox,      "Check16",   "",                                       4755, 2805,  225,  255, "Frame7", 35},

    {Frame,         "Frame3",    "Qualified Additional Dependents",        3120,  105, 5070, 1125, "",      -1},
    {Label,         "Label49",   "Noncustodial",                           2535,  300, 1035,  225, "Frame3", -1},
    {Label,         "Label50",   "Custodial",                              3690,  300, 1035,  225, "Frame3", -1},
    {Label,         "Label9",    "Qualified Additional Dependents",            120,  630, 2400,  225, "Frame3", -1},
    {ComboBox,      "Combo1",    "",                                       2535,  570, 1035,  315, "Frame3", 36},
    {ComboBox,      "Combo2",    "",                                       3690,  570, 1035,  315, "Frame3", 37},

    {Frame,         "Frame4",    "Tax Information",                        3120,  105, 5070, 2745, "",      -1},
    {Label,         "Label45",   "Noncustodial",                           1860,  270, 1530,  225, "Frame4", -1},
    {Label,         "Label46",   "Custodial",                              3450,  270, 1530,  225, "Frame4", -1},
    {Label,         "Label14",   "Number of Dependent Children",             120,  495, 1710,  390, "Frame4", -1},
    {ComboBox,      "Combo4",    "",                                       1860,  525, 1530,  315, "Frame4", 38},
    {ComboBox,      "Combo5",    "",                                       3450,  525, 1530,  315, "Frame4", 39},
    {Label,         "Label16",   "Over age 65?",                              120,  990, 1710,  225, "Frame4", -1},
    {ComboBox,      "Combo7",    "",                                       1860,  930, 1530,  315, "Frame4", 40},
    {ComboBox,      "Combo8",    "",                                       3450,  930, 1530,  315, "Frame4", 41},
    {Label,         "Label17",   "Blind?",                                    120, 1395, 1710,  225, "Frame4", -1},
    {ComboBox,      "Combo9",    "",                                       1860, 1335, 1530,  315, "Frame4", 42},
    {ComboBox,      "Combo10",   "",                                       3450, 1335, 1530,  315, "Frame4", 43},
    {Label,         "Label18",   "Tax Filing Status",                         120, 1800, 1710,  225, "Frame4", -1},
    {ComboBox,      "Combo11",   "",                                       1860, 1740, 1530,  315, "Frame4", 44},
    {ComboBox,      "Combo12",   "",                                       3450, 1740, 1530,  315, "Frame4", 45},
    {CommandButton, "Command23", "Additional Tax Credits - School Tax - Age of Dependents",
                                                                            120, 2190, 4815,  375, "Frame4", 46},
    // The EIC children: kept with the case, never shown (below the panel's visible area).
    {Label,         "Label15",   "Number of Children for EIC",               120, 2955, 1710,  225, "Frame4", -1},
    {ComboBox,      "Combo3",    "",                                       1860, 2910, 1530,  315, "Frame4", 47},
    {ComboBox,      "Combo6",    "",                                       3450, 2910, 1530,  315, "Frame4", 48},

    {Frame,         "Frame5",    "Other Deductions",                       3120,  105, 5070, 4470, "",      -1},
    {Label,         "Label47",   "Noncustodial",                           2370,  240, 1110,  225, "Frame5", -1},
    {Label,         "Label48",   "Custodial",                              3795,  240, 1110,  225, "Frame5", -1},
    {Label,         "Label19",   "Union Dues",                                    60,  540, 2355,  225, "Frame5", -1},
    {TextBox,       "Text11",    "",                                       2430,  480,  990,  315, "Frame5", 49},
    {TextBox,       "Text19",    "",                                       3855,  480,  990,  315, "Frame5", 50},
    {Label,         "Label20",   "Mandatory Pension",                             60,  945, 2355,  225, "Frame5", -1},
    {TextBox,       "Text12",    "",                                       2430,  885,  990,  315, "Frame5", 51},
    {TextBox,       "Text20",    "",                                       3855,  885,  990,  315, "Frame5", 52},
    {CommandButton, "Command18", "IPERS",                                  2430, 1230,  990,  285, "Frame5", 53},
    {CommandButton, "Command19", "IPERS",                                  3855, 1230,  990,  285, "Frame5", 54},
    {Label,         "Label21",   "Medical Insurance",                             60, 1650, 2355,  225, "Frame5", -1},
    {TextBox,       "Text13",    "",                                       2430, 1590,  990,  315, "Frame5", 55},
    {TextBox,       "Text21",    "",                                       3855, 1590,  990,  315, "Frame5", 56},
    {Label,         "Label22",   "Unreimbursed Medical Paid ($300 maximum per year)",
                                                                                60, 1965, 2355,  390, "Frame5", -1},
    {TextBox,       "Text14",    "",                                       2430, 1995,  990,  315, "Frame5", 57},
    {TextBox,       "Text22",    "",                                       3855, 1995,  990,  315, "Frame5", 58},
    {Label,         "Label23",   "Child Support, Prior Order",                    60, 2460, 2355,  225, "Frame5", -1},
    {TextBox,       "Text15",    "",                                       2430, 2400,  990,  315, "Frame5", 59},
    {TextBox,       "Text23",    "",                                       3855, 2400,  990,  315, "Frame5", 60},
    {Label,         "Label24",   "Spousal Support, Prior Order",                  60, 2865, 2355,  225, "Frame5", -1},
    {TextBox,       "Text16",    "",                                       2430, 2805,  990,  315, "Frame5", 61},
    {TextBox,       "Text24",    "",                                       3855, 2805,  990,  315, "Frame5", 62},
    {Label,         "Label25",   "Medical Support, Prior Order",                  60, 3270, 2355,  225, "Frame5", -1},
    {TextBox,       "Text17",    "",                                       2430, 3210,  990,  315, "Frame5", 63},
    {TextBox,       "Text25",    "",                                       3855, 3210,  990,  315, "Frame5", 64},
    {Label,         "Label26",   "Child Care Expenses",                           60, 3675, 2355,  225, "Frame5", -1},
    {TextBox,       "Text18",    "",                                       2430, 3615,  990,  315, "Frame5", 65},
    {TextBox,       "Text26",    "",                                       3855, 3615,  990,  315, "Frame5", 66},
    {Label,         "Label31",   "Number of Children in Childcare",                 60, 4080, 2355,  225, "Frame5", -1},
    {ComboBox,      "Combo15",   "",                                       2430, 4020,  990,  315, "Frame5", 67},
    {ComboBox,      "Combo17",   "",                                       3855, 4020,  990,  315, "Frame5", 68},

    {Frame,         "Frame6",    "Number of Children for Support",         3120,  105, 5070, 1605, "",      -1},
    {Label,         "Label29",   "Number of Support Children",                120,  465, 2880,  225, "Frame6", -1},
    {ComboBox,      "Combo13",   "",                                       3165,  405, 1680,  315, "Frame6", 69},
    {Label,         "Label30",   "Non-custodial court ordered visitation days per year will be:",
                                                                             120,  885, 4830,  225, "Frame6", -1},
    {ComboBox,      "Combo14",   "",                                       3165, 1140, 1680,  315, "Frame6", 70},

    // The client-files panel: the four commands with the password setting beside them, then the
    // folder lists under their note, the file list (hidden until the first delete) and the copier link.
    {Frame,         "Frame13",   "",                                       3150,    0, 4635, 5790, "",      -1},
    {CommandButton, "Command10", "OPEN A FILE",                             270,  345, 1500,  375, "Frame13", 85},
    {CommandButton, "Command11", "SAVE A FILE",                             270,  795, 1500,  375, "Frame13", 86},
    {CommandButton, "Command12", "DELETE A FILE",                           270, 1245, 1500,  375, "Frame13", 87},
    {CommandButton, "Command13", "HELP!",                                   270, 1695, 1500,  375, "Frame13", 88},
    {CheckBox,      "Check21",   "When checked, password protect all files when files are saved.  The program will remember this status.",
                                                                           1920,  345, 2490,  915, "Frame13", 89},
    {Label,         "Label11",   "This is the default location where files will be saved.\rThe program remembers where you last saved a file.",
                                                                            225, 2160, 4185,  570, "Frame13", -1},
    {DriveListBox,  "Drive1",    "",                                        225, 2835, 4185,  315, "Frame13", 90},
    {DirListBox,    "Dir1",      "",                                        225, 3195, 4185, 1275, "Frame13", 91},
    {FileListBox,   "File1",     "",                                        225, 4560, 4185,  855, "Frame13", 92},
    {Label,         "Label2",    "Click here to copy previous year files",  840, 5505, 3000,  225, "Frame13", -1},

    // Results, below the panels.
    {Label,         "Label94",   "Monthly Support Amount",                 3120, 5970, 2610,  255, "",      -1},
    {Label,         "Label95",   "",                                       5835, 5865, 2355,  435, "",      -1},
    {Label,         "Label8",    "",                                       3120, 6390, 5070,  225, "",      -1},
    {Label,         "Label40",   "",                                       3120, 6645, 5070,  225, "",      -1},
    {Label,         "Label13",   "",                                        120, 6915, 8070,  225, "",      -1},

    // Right column: the window buttons, in the order of their captions, EXIT last.
    {CommandButton, "Command21", "About",                                  8280,  105, 1380,  360, "",      71},
    {CommandButton, "Command14", "Affidavit",                              8280,  540, 1380,  360, "",      72},
    {CommandButton, "Command15", "Analysis",                               8280,  975, 1380,  360, "",      73},
    {CommandButton, "Command7",  "Calculator",                             8280, 1410, 1380,  360, "",      74},
    {CommandButton, "Command4",  "CLIENT FILES Open and Save Files",       8280, 1845, 1380,  600, "",      75},
    {CommandButton, "Command24", "Client Info",                            8280, 2520, 1380,  360, "",      76},
    {CommandButton, "Command22", "Find",                                   8280, 2955, 1380,  360, "",      77},
    {CommandButton, "Command5",  "FORMS-PRINT",                            8280, 3390, 1380,  570, "",      78},
    {CommandButton, "Command2",  "Guidelines",                             8280, 4035, 1380,  360, "",      79},
    {CommandButton, "Command6",  "HELP",                                   8280, 4470, 1380,  360, "",      80},
    {CommandButton, "Command17", "Reverse",                                8280, 4905, 1380,  360, "",      81},
    {CommandButton, "Command20", "Split",                                  8280, 5340, 1380,  360, "",      82},
    {CommandButton, "Command3",  "Start Over",                             8280, 5775, 1380,  360, "",      83},
    {CommandButton, "Command1",  "EXIT",                                   8280, 6420, 1380,  675, "",      84},

    // Pop-up lists: the forms menu beside FORMS-PRINT, the calculator menu beside Calculator, the
    // pay periods (placed beside the amount being qualified), and the qualified additional dependent
    // children, kept below the visible area.
    {ListBox,       "List4",     "",                                       5580, 3390, 2640, 3375, "",      -1},
    {ListBox,       "List5",     "",                                       6420, 1410, 1800,  480, "",      -1},
    {ListBox,       "List3",     "",                                       6100,  600,  750,  870, "",      -1},
    {ListBox,       "List2",     "",                                        120, 7600, 2880,  600, "",      -1},
};
// clang-format on
}  // namespace form1layout
using form1layout::kForm1Layout;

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
    ui::Label Label13{*this, "Label13"};  // the status line: the client file last opened

    // Navigation, forms menu, calculator menu.
    ui::ListBox List1{*this, "List1"};
    ui::ListBox List4{*this, "List4"};
    ui::ListBox List5{*this, "List5"};
    // The welcome text of "CHILD SUPPORT INFORMATION"; the online-menu and order-page links.
    ui::Label Label32{*this, "Label32"};
    ui::Label Label44{*this, "Label44"};
    ui::Label Label39{*this, "Label39"};
    // The client-files panel: OPEN A FILE, SAVE A FILE, DELETE A FILE, HELP!; the password setting;
    // the note over the folder lists; the drive, folder and file lists of the client-file folder;
    // the link that starts the copier of the previous year's files.
    ui::Frame Frame13{*this, "Frame13"};
    ui::CommandButton Command10{*this, "Command10"}, Command11{*this, "Command11"};
    ui::CommandButton Command12{*this, "Command12"}, Command13{*this, "Command13"};
    ui::CheckBox Check21{*this, "Check21"};
    ui::Label Label11{*this, "Label11"};
    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
    ui::Label Label2{*this, "Label2"};

    // Captions of the panels.
    ui::Label Label1{*this, "Label1"}, Label58{*this, "Label58"};
    ui::Label Label3{*this, "Label3"}, Label4{*this, "Label4"}, Label5{*this, "Label5"},
        Label6{*this, "Label6"};
    ui::Label Label41{*this, "Label41"}, Label42{*this, "Label42"};
    ui::Label Label33{*this, "Label33"}, Label36{*this, "Label36"}, Label37{*this, "Label37"};
    ui::Label Label55{*this, "Label55"}, Label56{*this, "Label56"}, Label57{*this, "Label57"};
    ui::Label Label51{*this, "Label51"}, Label52{*this, "Label52"};
    ui::Label Label9{*this, "Label9"}, Label49{*this, "Label49"}, Label50{*this, "Label50"};
    ui::Label Label14{*this, "Label14"}, Label15{*this, "Label15"}, Label16{*this, "Label16"};
    ui::Label Label17{*this, "Label17"}, Label18{*this, "Label18"};
    ui::Label Label45{*this, "Label45"}, Label46{*this, "Label46"};
    ui::Label Label19{*this, "Label19"}, Label20{*this, "Label20"}, Label21{*this, "Label21"};
    ui::Label Label22{*this, "Label22"}, Label23{*this, "Label23"}, Label24{*this, "Label24"};
    ui::Label Label25{*this, "Label25"}, Label26{*this, "Label26"}, Label31{*this, "Label31"};
    ui::Label Label47{*this, "Label47"}, Label48{*this, "Label48"};
    ui::Label Label29{*this, "Label29"}, Label30{*this, "Label30"};

    // Buttons of the panels: the wage window, the credits window, the pension calculation.
    ui::CommandButton Command27{*this, "Command27"};
    ui::CommandButton Command23{*this, "Command23"};
    ui::CommandButton Command18{*this, "Command18"}, Command19{*this, "Command19"};
    // The window buttons of the right-hand column.
    ui::CommandButton Command21{*this, "Command21"};  // About
    ui::CommandButton Command14{*this, "Command14"};  // Affidavit
    ui::CommandButton Command15{*this, "Command15"};  // Analysis
    ui::CommandButton Command7{*this, "Command7"};    // Calculator
    ui::CommandButton Command4{*this, "Command4"};    // CLIENT FILES
    ui::CommandButton Command24{*this, "Command24"};  // Client Info
    ui::CommandButton Command22{*this, "Command22"};  // Find
    ui::CommandButton Command5{*this, "Command5"};    // FORMS-PRINT
    ui::CommandButton Command2{*this, "Command2"};    // Guidelines
    ui::CommandButton Command6{*this, "Command6"};    // HELP
    ui::CommandButton Command17{*this, "Command17"};  // Reverse
    ui::CommandButton Command20{*this, "Command20"};  // Split
    ui::CommandButton Command3{*this, "Command3"};    // Start Over
    ui::CommandButton Command1{*this, "Command1"};    // EXIT

    // Window state used by entry; all start empty.
    Value m;      // value of an amount field when it got the focus
    Value m1;     // lower-case name of the amount field whose pay period is pending
    Value m2;     // letter of the chosen pay period
    Value ip;     // pension calculation state
    Value oold;   // -3 while a client file is read
    Value f7old;  // 1 while a client file is read
    Value f;      // the right-hand button under the mouse
    // Split custody's mode, counts and results are fields of the case record.
    // The support-children count the case had when Split set it to 1; UNSPLIT puts it back. Empty
    // when Split changed no count (or the mode came from a client file).
    Value presplitcount;
    // The preparing firm, the program folder, the folder found by the calculation's data-path
    // recovery, the file named on the command line.
    Value firmname, startdir, initdir, f2open;
    // 1 once the file named on the command line was opened: later presses of OPEN A FILE ask.
    Value commandline;

    // Every input field back to its default and List2 emptied (start-up and Start Over).
    void resetInputs();

    // The amount fields, in the order of their numbers.
    std::vector<ui::TextBox*> amountFields();

    // Converts the amount whose pay period was chosen to a yearly amount and recalculates.
    void period();
    // The pension contribution of the parent named by `ip`, asked for step by step.
    void ipers();
    // Paints the custodial column with the colour of "vlt-ccolor.txt".
    void ccolors();
    // Every hover-governed button in normal type but the one under the mouse.
    void nofontbold();
    // The split-custody pass after a calculation; returns at once unless split custody is on.
    void runSplit();
    // Whether split custody is on (`split` 1 or 2).
    bool splitOn() const;
    // The split summary shown when the mode is switched on.
    std::string splitSummary() const;
    // Reverse (Command17): the noncustodial and the custodial side of the whole case exchanged.
    void reverse();
    // The Split button (Command20): split custody switched on with the two counts, or off.
    void pressSplit();
    // Puts back the count Split changed; false when it changed none.
    bool restoreSupportChildren();
    // The message naming both parents with their roles (and, in split custody, their children).
    void ident();
    // The forms menu's shared-custody (7) and every-other-year (8) rows; true when the window shows.
    bool openScenario(int row);
    // The case's support calculation followed by the split-custody pass.
    void recalculate();
    // F1: the help of the section chosen in the navigation list.
    void contextHelp();
    // Esc, EXIT and the window's close button: the exit of the program.
    void exitProgram();
    // Alt+F9: ends the program at once, asking nothing.
    void endProgram();

    // Disables the inputs of the lock set while a pay period is being chosen, and enables them again.
    void lockInputs(bool locked);

    // The status line Label13: the note that the twenty-percent preset is on (while it is), the
    // client file last opened ("Open file: " and its path, or nothing), then, while the guideline
    // tables are the supplied sample tables, the sample-tables notice that the documents print.
    // (Kept in this header: the client-file reader below this window sets the open file.)
    void setOpenFileStatus(const std::string& text) {
        openFileStatus_ = text;
        showStatus();
    }
    void setSampleTablesStatus(bool sample) {
        sampleTablesStatus_ = sample;
        showStatus();
    }
    // While the twenty-percent preset is on, the status line says so in front of the rest.
    void setPresetStatus(bool on) {
        presetStatus_ = on;
        showStatus();
    }

  private:
    void applyLayout();
    void fillLists();
    void connectHandlers();
    void connectNavigation();
    void connectButtons();
    void connectHelp();
    void connectAmounts();
    void connectChoices();
    void connectLifecycle();
    void connectClientFiles();
    // The online menu, the order page, the About box, Guidelines and HELP (shell_links.cpp).
    void connectShellLinks();

    // Amount entry.
    void enterAmount(ui::TextBox& box);
    void leaveAmount(ui::TextBox& box);
    void openPeriods(ui::TextBox& box);
    void placePeriods();
    void periodsGotFocus();
    void periodsLostFocus();
    void choosePeriod(int row, bool returnFocus);
    // While a period is pending every command only sends the focus to the period list; true then.
    bool periodPending();

    // Navigation.
    void selectSection();
    void hover(int number, int formsMenu, int calculatorMenu);
    // A click on a row of the forms menu (forms_menu.cpp).
    void formsMenuClick();
    // Shows the forms-information window in place of this one.
    void openFormsInformation();
    void openAffidavit();
    void showPensionInformation();
    void paintCustodial(int colour);

    // The client-files panel.
    void showClientFiles();
    void changeDrive();
    void changeFolder();
    void openClientFile();
    void saveClientFile();
    void deleteClientFile();
    void clientFilesHelp();
    void rememberPasswordCheck();
    void copyPreviousYearFiles();

    Windows& windows_;
    // Set while `period` hands the focus back, so the controls it passes do not send it to the list.
    bool returningFocus_ = false;
    // Set while a press on the navigation list takes the pending amount as yearly.
    bool periodToNavigation_ = false;
    // Set when the window took an Enter key, so the character it makes goes nowhere.
    bool enterTaken_ = false;
    // The two parts of the status line.
    std::string openFileStatus_;
    bool sampleTablesStatus_ = false;
    bool presetStatus_ = false;
    void showStatus() {
        std::string line = presetStatus_ ? "20% of gross preset is on (see overrides)     " : "";
        line += openFileStatus_;
        if (sampleTablesStatus_) line += (line.empty() ? "" : "   ") + std::string(kSampleTablesNotice);
        Label13.setCaption(line);
    }
};

}  // namespace velt
