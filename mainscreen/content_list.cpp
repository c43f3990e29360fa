/*
 * Keeps two constant tables, the topic names in display order and the place each name leads to,
 * and runs the window that joins them. A double click, Enter or the Go To Location button takes
 * the selected row's text, looks it up by name, hides the windows that may be open and brings up
 * the place by showing windows, selecting rows and pressing buttons. The letter search returns a
 * position in the name table that is used as a row of the sorted list, so both orders have to
 * agree. Once a topic is selected, the list hides itself when it stops being the active window.
 */
#include "mainscreen/content_list.h"

#include <algorithm>

#include "affidavit/affidavit_window.h"
#include "calculation/credits_window.h"
#include "calculation/every_other_year_window.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "documents/document_window.h"
#include "finance/finance_window.h"
#include "forminfo/forms_information_window.h"
#include "ui/control_layout.h"
#include "ui/dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

// clang-format off
constexpr std::string_view kTopics[] = {
    "Additional Tax Credits",
    "Address - Custodial",
    "Address - Law Firm",
    "Address - Noncustodial",
    "Affiant Requests - Affidavit",
    "Affidavit Of Financial Status",
    "Alimony - Income",
    "Alimony - Prior Order - Deduction",
    "Analysis",
    "Blind Tax Credit",
    "Calculation Overrides",
    "Cash And Bank Accounts - Affidavit",
    "Child And Spouse Support - Expenses, Affidavit",
    "Child Care",
    "Child Care - Expense, Affidavit",
    "Child Names & Information",
    "Child Support - Deduction",
    "Child Tax Credit",
    "Claiming Children Every Other Year",
    "Clear",
    "County Where Filing",
    "Cover Page - Affidavit",
    "Cover Page - Child Support",
    "Cover Sheet",
    "Date",
    "Date - Affidavit",
    "Date Of Marriage",
    "Dates Of Birth",
    "Dependents - Tax",
    "Dependents - Worksheet Form #2",
    "Deviations From Guidelines",
    "Division I - Net Worth - Affidavit",
    "Division II - Income & Expenses - Affidavit",
    "Docket / Equity Number",
    "Donations And Gifts - Expenses, Affidavit",
    "Driver's License Number",
    "Earned Income Credit",
    "Education - Expenses, Affidavit",
    "Employer Address",
    "Employer Information",
    "Employer Phone Number",
    "Estimated Income Of Custodial",
    "Estimated Income Of Noncustodial",
    "Exhibit Notice",
    "Extraordinary Visitation",
    "House & Residence - Expenses, Affidavit",
    "Household Contents - Assets, Affidavit",
    "Income",
    "Income Imputed To Custodial",
    "Income Imputed To Noncustodial",
    "Income Information - Affidavit",
    "Income Sources",
    "Installments And Other Debts - Affidavit",
    "Insurance - Expenses, Affidavit",
    "Interest - Finance",
    "Interest - Income",
    "IPERS",
    "Lawyer's Name & Pin #",
    "Less Other Debts - Assets, Affidavit",
    "Life Insurance - Expenses, Affidavit",
    "Mailing Address - Custodial",
    "Mailing Address - Noncustodial",
    "Mandatory Pension",
    "Medical - Expenses, Affidavit",
    "Medical Insurance",
    "Medical Support Paid",
    "Miscellaneous - Expenses, Affidavit",
    "Monetary, Banking, Legal - Expenses, Affidavit",
    "Noncustodial Visitation Days",
    "Number Of Children For Support",
    "Other Assets - Assets, Affidavit",
    "Other Deductions",
    "Other Income",
    "Over Age 65 Tax Credit",
    "Parent Financial Statement",
    "Parent Names",
    "Pension's, Keogh's, Ira's - Assets, Affidavit",
    "Personal & Incidental - Expenses, Affidavit",
    "Personal Expenses - Expenses, Affidavit",
    "Petitioner / Respondent",
    "PIN # of Lawyer",
    "Qualified Additional Dependents",
    "Qualified Dependents Information",
    "Real Estate - Assets, Affidavit",
    "Recommended Support Amount",
    "Recreation And Hobbies - Expenses, Affidavit",
    "Residential Arrangements - Affidavit",
    "Retainer Fee - Attorney, Affidavit",
    "Reversing Information",
    "School District Surtax",
    "Securities - Assets, Affidavit",
    "Self-Employment",
    "Shared Custody",
    "Social Security Numbers",
    "Source of Income",
    "Split Custody",
    "Spousal Support - Deduction",
    "State Where Married",
    "Tax Credits",
    "Tax Filing Status",
    "Tax Information",
    "Tax Overrides",
    "Telephone Number - Custodial",
    "Telephone Number - Noncustodial",
    "Transportation - Expenses, Affidavit",
    "Union Dues",
    "Vehicles - Assets, Affidavit",
    "Wages",
    "Who You Represent",
    "Worksheet Information"
};
// clang-format on

// Where a topic leads.
enum class Place {
    // The place decides which other fields of a Location goTo reads. MainRow and Overrides use the
    // row, and the control too when one is named; InfoRow and AffidavitRow use the row alone;
    // MainButton uses the control alone; the others use neither.
    MainRow,          // the main window on a navigation row, a field focused
    Overrides,        // the main window's overrides row, then the overrides window on its overrides panel
    InfoRow,          // the forms-information window on a topic row
    AffidavitRow,     // the affidavit window on a section row
    CreditsOverMain,  // the credits window over the main window
    Credits,          // the credits window alone
    OverridesWindow,
    EveryOtherYear,
    SharedCustody,
    Finance,
    Analysis,    // the document window, then its ANALYSIS button
    CoverPage,   // the document window, then the cover page previewed
    MainButton,  // the main window, then one of its buttons pressed
};

// One topic and its destination. The topic has to match the text in kTopics character for
// character, since the lookup is by name and the two tables are in different orders. Rows count
// from 0, so {"Wages", MainRow, 2, "Text3"} selects the third row of the main window's list and
// then focuses Text3. The control is an empty string rather than null when there is none, which
// lets goTo test its first character directly.
struct Location {
    std::string_view topic;
    Place place;
    int row = -1;              // the row of the list the place has
    const char* control = "";  // the field focused, or the button pressed
};

// clang-format off
constexpr Location kLocations[] = {
    {"Parent Names", Place::MainRow, 1, "Text1"},
    {"Alimony - Income", Place::MainRow, 2}, {"Income", Place::MainRow, 2},
    {"Interest - Income", Place::MainRow, 2}, {"Self-Employment", Place::MainRow, 2, "Text5"},
    {"Wages", Place::MainRow, 2, "Text3"},
    {"Other Income", Place::MainRow, 3},
    {"Qualified Additional Dependents", Place::MainRow, 4},
    {"Blind Tax Credit", Place::MainRow, 5}, {"Dependents - Tax", Place::MainRow, 5},
    {"Earned Income Credit", Place::MainRow, 5}, {"Over Age 65 Tax Credit", Place::MainRow, 5},
    {"Tax Filing Status", Place::MainRow, 5}, {"Tax Information", Place::MainRow, 5},
    {"Alimony - Prior Order - Deduction", Place::MainRow, 6}, {"Child Care", Place::MainRow, 6},
    {"Child Support - Deduction", Place::MainRow, 6}, {"IPERS", Place::MainRow, 6},
    {"Mandatory Pension", Place::MainRow, 6, "Text12"}, {"Medical Insurance", Place::MainRow, 6, "Text13"},
    {"Medical Support Paid", Place::MainRow, 6, "Text14"}, {"Other Deductions", Place::MainRow, 6},
    {"Spousal Support - Deduction", Place::MainRow, 6, "Text16"}, {"Union Dues", Place::MainRow, 6},
    {"Extraordinary Visitation", Place::MainRow, 7}, {"Noncustodial Visitation Days", Place::MainRow, 7},
    {"Number Of Children For Support", Place::MainRow, 7},
    {"Tax Overrides", Place::Overrides, 8},
    {"Worksheet Information", Place::MainRow, 10},

    {"Petitioner / Respondent", Place::InfoRow, 2}, {"Who You Represent", Place::InfoRow, 2},
    {"Address - Custodial", Place::InfoRow, 3}, {"Address - Noncustodial", Place::InfoRow, 3},
    {"Date Of Marriage", Place::InfoRow, 3}, {"Dates Of Birth", Place::InfoRow, 3},
    {"Driver's License Number", Place::InfoRow, 3}, {"Mailing Address - Custodial", Place::InfoRow, 3},
    {"Mailing Address - Noncustodial", Place::InfoRow, 3}, {"Social Security Numbers", Place::InfoRow, 3},
    {"Telephone Number - Custodial", Place::InfoRow, 3}, {"Telephone Number - Noncustodial", Place::InfoRow, 3},
    {"Employer Address", Place::InfoRow, 4}, {"Employer Information", Place::InfoRow, 4},
    {"Employer Phone Number", Place::InfoRow, 4},
    {"Lawyer's Name & Pin #", Place::InfoRow, 5}, {"PIN # of Lawyer", Place::InfoRow, 5},
    {"Address - Law Firm", Place::InfoRow, 6},
    {"County Where Filing", Place::InfoRow, 7},
    {"Exhibit Notice", Place::InfoRow, 8},
    {"Docket / Equity Number", Place::InfoRow, 9},
    {"Income Imputed To Custodial", Place::InfoRow, 14}, {"Income Imputed To Noncustodial", Place::InfoRow, 14},
    {"Estimated Income Of Custodial", Place::InfoRow, 15}, {"Estimated Income Of Noncustodial", Place::InfoRow, 15},
    {"Deviations From Guidelines", Place::InfoRow, 16},
    {"Recommended Support Amount", Place::InfoRow, 17},
    {"Date", Place::InfoRow, 23},
    {"Dependents - Worksheet Form #2", Place::InfoRow, 24},
    {"Income Sources", Place::InfoRow, 25}, {"Parent Financial Statement", Place::InfoRow, 25},
    {"Source of Income", Place::InfoRow, 25},
    {"Qualified Dependents Information", Place::InfoRow, 26},
    // The three the list leaves open: the children's names and birth dates, the cover page's topic,
    // the marriage dates (no state is kept).
    {"Child Names & Information", Place::InfoRow, 26},
    {"Cover Sheet", Place::InfoRow, 28},
    {"State Where Married", Place::InfoRow, 3},

    {"Affidavit Of Financial Status", Place::AffidavitRow, 2},
    {"Cover Page - Affidavit", Place::AffidavitRow, 3}, {"Date - Affidavit", Place::AffidavitRow, 3},
    {"Division I - Net Worth - Affidavit", Place::AffidavitRow, 4},
    {"Real Estate - Assets, Affidavit", Place::AffidavitRow, 5},
    {"Vehicles - Assets, Affidavit", Place::AffidavitRow, 6},
    {"Securities - Assets, Affidavit", Place::AffidavitRow, 8},
    {"Cash And Bank Accounts - Affidavit", Place::AffidavitRow, 9},
    {"Household Contents - Assets, Affidavit", Place::AffidavitRow, 10},
    {"Other Assets - Assets, Affidavit", Place::AffidavitRow, 11},
    {"Pension's, Keogh's, Ira's - Assets, Affidavit", Place::AffidavitRow, 12},
    {"Less Other Debts - Assets, Affidavit", Place::AffidavitRow, 13},
    {"Retainer Fee - Attorney, Affidavit", Place::AffidavitRow, 14},
    {"Division II - Income & Expenses - Affidavit", Place::AffidavitRow, 15},
    {"Income Information - Affidavit", Place::AffidavitRow, 16},
    {"Residential Arrangements - Affidavit", Place::AffidavitRow, 17},
    {"House & Residence - Expenses, Affidavit", Place::AffidavitRow, 19},
    {"Personal & Incidental - Expenses, Affidavit", Place::AffidavitRow, 20},
    {"Personal Expenses - Expenses, Affidavit", Place::AffidavitRow, 20},
    {"Transportation - Expenses, Affidavit", Place::AffidavitRow, 21},
    {"Medical - Expenses, Affidavit", Place::AffidavitRow, 22},
    {"Education - Expenses, Affidavit", Place::AffidavitRow, 23},
    {"Insurance - Expenses, Affidavit", Place::AffidavitRow, 24},
    {"Life Insurance - Expenses, Affidavit", Place::AffidavitRow, 24},
    {"Child Care - Expense, Affidavit", Place::AffidavitRow, 25},
    {"Child And Spouse Support - Expenses, Affidavit", Place::AffidavitRow, 26},
    {"Recreation And Hobbies - Expenses, Affidavit", Place::AffidavitRow, 27},
    {"Donations And Gifts - Expenses, Affidavit", Place::AffidavitRow, 28},
    {"Monetary, Banking, Legal - Expenses, Affidavit", Place::AffidavitRow, 29},
    {"Miscellaneous - Expenses, Affidavit", Place::AffidavitRow, 30},
    {"Installments And Other Debts - Affidavit", Place::AffidavitRow, 31},
    {"Affiant Requests - Affidavit", Place::AffidavitRow, 32},

    {"Additional Tax Credits", Place::CreditsOverMain}, {"Child Tax Credit", Place::CreditsOverMain},
    {"School District Surtax", Place::Credits}, {"Tax Credits", Place::Credits},
    {"Calculation Overrides", Place::OverridesWindow},
    {"Claiming Children Every Other Year", Place::EveryOtherYear},
    {"Shared Custody", Place::SharedCustody},
    {"Interest - Finance", Place::Finance},
    {"Analysis", Place::Analysis},
    {"Cover Page - Child Support", Place::CoverPage},
    {"Clear", Place::MainButton, -1, "Command3"},
    {"Reversing Information", Place::MainButton, -1, "Command17"},
    {"Split Custody", Place::MainButton, -1, "Command20"},
};
// clang-format on

const Location* locationOf(std::string_view topic) {
    // The whole text is compared, so "Child Care" and "Child Care - Expense, Affidavit" stay apart
    // although one begins with the other. Were a topic entered twice, the first entry would win.
    for (const Location& location : kLocations)
        if (location.topic == topic) return &location;
    // goTo has to test for this null before it reads the place, the row or the control.
    return nullptr;
}

}  // namespace

// The span points at the constant table itself, so it stays valid for the whole run and callers
// need no copy. The table's order ignores case: "IPERS" comes after "Interest - Income".
std::span<const std::string_view> contentTopics() {
    return kTopics;
}

// Counts down from the typed code until some topic begins with it. A small g is 103, becomes 71
// (G), finds nothing under G or F and stops at 69 (E) with "Earned Income Credit". The result is
// an index into contentTopics(), which List1's key handler uses as a row number.
int topicForCharacter(int character) {
    const std::span<const std::string_view> topics = contentTopics();
    // Without this an empty table would reach the final return and name row 0, which would not
    // exist.
    if (topics.empty()) return -1;
    // The shift applies to codes above the small letters as well: { is 123, becomes 91, and the
    // countdown then ends at W.
    int wanted = character >= 96 ? character - 32 : character;
    // The outer loop goes through the codes and the inner one through the topics, so a topic under
    // a nearer letter wins over one that merely stands earlier in the table. The empty test comes
    // before the first character is read, and the cast keeps that character from being negative
    // where char is signed.
    for (; wanted >= 0; --wanted)
        for (size_t i = 0; i < topics.size(); ++i)
            if (!topics[i].empty() && static_cast<unsigned char>(topics[i][0]) == wanted)
                return static_cast<int>(i);
    // Reached by codes below the first letter in use, such as the digit 1 (49), which count down
    // to 0 without a match.
    return 0;
}

// Builds the window once: looks and layout first, then the rows, then the handlers. The handlers
// capture this and reach the other windows through windows_ when they run, so none of those
// windows is asked for during construction.
Form6::Form6(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form6"), windows_(windows) {
    setCaption("Alphabetical Content List");
    // Only a starting position. Each activation moves the window onto the main window's corner and
    // keeps the width and height given here.
    move(0, 0, 4140, 6540);
    setBorderStyle(1);
    setButtons(false, false, false);
    setBackColor(ui::rgb(204, 255, 204));
    // Lets the form's own key handlers below receive Enter and Esc while the list or a button has
    // the focus.
    keyPreview = true;
    applyControlLayout(*this, kForm6Layout);
    // The list sorts its own rows, while the letter search counts in the table's order. A new
    // topic therefore has to be put into kTopics at the position the list would give it, or a
    // letter would select a neighbouring row.
    List1.setSorted(true);
    for (std::string_view topic : contentTopics())
        List1.addItem(std::string(topic));

    Command1.onClick = [this] { goToLocation(); };
    Command2.onClick = [this] { help(); };
    List1.onDblClick = [this] { goToLocation(); };
    // Runs for each character typed in the list and takes the code by reference, so that setting
    // it to 0 uses the key up.
    List1.onKeyPress = [this](int& ascii) {
        const int typed = ascii;
        // These two are commands for the form and not letters to look for. Without the return,
        // Enter (13) would count down to no match and select the first topic.
        if (typed == ui::key::Enter || typed == ui::key::Escape) return;
        // The list's own search by the first letter is replaced by this one.
        ascii = 0;
        const int found = topicForCharacter(typed);
        // Nothing is selected when there are no topics; the three calls below need at least one
        // row.
        if (found < 0) return;
        // The last topic first, so the one found comes to the top of the visible rows.
        List1.setListIndex(List1.listCount() - 1);
        List1.setListIndex(found);
        List1.setTopIndex(found);
    };
    // Enter and Esc work from the keyboard alone here. Setting the code to 0 marks the key as
    // used.
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) {
            keyCode = 0;
            // The main window is shown before this one is hidden, so a window is on the screen
            // throughout. The explicit hide is needed because onDeactivate hides the list only
            // when a topic is selected.
            showMain();
            // Enter counts as Go To Location only while the list has the focus; on one of the
            // buttons the key code is left as it is.
            hide();
        } else if (keyCode == ui::key::Enter && List1.hasFocus()) {
            keyCode = 0;
            goToLocation();
        }
    };
    onKeyPress = [](int& ascii) {
        // Enter and Esc end here: the main window's own rules for them (Esc asks to exit) never run.
        if (ascii == ui::key::Enter || ascii == ui::key::Escape) ascii = 0;
    };
    // Runs at each activation and not only at the first, so the list follows a main window that
    // has been moved since. The main window's list goes back to row 0 here, whichever row it was
    // on before.
    onActivate = [this] {
        Form1& main = windows_.form1();
        main.List1.setListIndex(0);
        move(main.left(), main.top(), width(), height());
    };
    // This is what closes the list after a jump: goTo never hides it, but the window goTo shows
    // takes over as the active one. With no topic selected the list stays open, for example behind
    // the help message.
    onDeactivate = [this] {
        if (List1.listIndex() >= 0) hide();
    };
    // Covers the close box used before a topic was chosen, when the main window may be hidden and
    // would otherwise not come back. Other ways of unloading pass through unchanged.
    onQueryUnload = [this](int&, int mode) {
        if (mode == ui::unloadmode::FormControlMenu && List1.listIndex() < 0) showMain();
    };
}

void Form6::help() {
    dialogs().msgBox(
        "Highlight a subject above and click on Go To Location.  You will then be taken to the spot in the "
        "program where this information can be found.");
}

// The way back for Esc, for the close box and for a scenario that openScenario turned down.
void Form6::showMain() {
    windows_.form1().show();
}

// Shared by the button, the double click and Enter. The row's text is handed on instead of its
// number, so the lookup doesn't depend on the row's position.
void Form6::goToLocation() {
    // A list with no selection reports -1, which isn't a row that can be read.
    if (List1.listIndex() < 0) {
        help();
        return;
    }
    goTo(List1.list(List1.listIndex()));
}

// Works in two steps: first it clears the screen of the windows and panels that may be open, then
// it opens the place. The location is looked up before anything is hidden, because it decides
// whether the main window stays.
void Form6::goTo(std::string_view topic) {
    const Location* location = locationOf(topic);
    Form1& main = windows_.form1();
    // For CreditsOverMain the main window is left as it is, so the credits window opens on top of
    // it. The null test has to come first, as the place can't be read without a location.
    if (!location || location->place != Place::CreditsOverMain) main.hide();
    windows_.form2().hide();
    windows_.form5().hide();
    windows_.form7().hide();
    // Clears whatever panel the last row left on the main window. The row places bring up their
    // own panel again by selecting a row, as row 2 does with Frame2.
    for (ui::Frame* panel : {&main.Frame1, &main.Frame2, &main.Frame3, &main.Frame4, &main.Frame5,
                             &main.Frame6, &main.Frame7, &main.Frame13})
        panel->setVisible(false);
    if (!location) return;
    switch (location->place) {
        case Place::MainRow:
        case Place::Overrides: {
            main.show();
            // The row is selected after the window is shown and before the field is focused,
            // because selecting it changes the panel: "Wages" selects row 2, which brings up
            // Frame2, and then Text3 takes the focus. Selecting a row can also lead further, as
            // row 10 does to the forms-information window.
            ui::user::selectRow(main.List1, location->row);
            // An empty name skips the focus, and so does a name that find doesn't know.
            if (*location->control)
                if (ui::Control* field = main.find(location->control)) field->setFocus();
            if (location->place == Place::Overrides) {
                Form11& overrides = windows_.form11();
                overrides.show();
            }
            break;
        }
        case Place::InfoRow: {
            Form4& information = windows_.form4();
            information.show();
            // Row 28, used for "Cover Sheet", needs a list of at least 29 rows. When the list is
            // shorter, the window still opens and its selection stays as it was.
            if (location->row < information.List1.listCount())
                ui::user::selectRow(information.List1, location->row);
            break;
        }
        case Place::AffidavitRow: {
            Form2& affidavit = windows_.form2();
            affidavit.show();
            ui::user::selectRow(affidavit.List1, location->row);
            break;
        }
        // Both do the same here; they differ only in whether the main window was hidden above.
        case Place::CreditsOverMain:
        case Place::Credits:
            windows_.form7().show();
            break;
        case Place::OverridesWindow:
            windows_.form11().show();
            break;
        case Place::EveryOtherYear:
        // The main window has been hidden by now, so a false result has to bring it back or the
        // user would be left without it.
        case Place::SharedCustody: {
            // The forms menu's road, with its checks: refused in split custody, and shared custody
            // only once an extraordinary visitation is given up. A refusal or a No leaves the main
            // window shown. Only a window that road opened is looked at: asking for one here would
            // build it, and its load runs its passes.
            if (!main.openScenario(location->place == Place::EveryOtherYear ? 8 : 7)) showMain();
            break;
        }
        case Place::Finance:
            windows_.finance().show();
            break;
        case Place::Analysis: {
            Form5& documents = windows_.form5();
            documents.show();
            // The document window is shown before its button is pressed, and the button does the
            // rest, so the analysis is made the same way as from that window.
            documents.Command8.press();
            break;
        }
        case Place::CoverPage: {
            Form5& documents = windows_.form5();
            documents.show();
            documents.docoverpage();
            break;
        }
        case Place::MainButton: {
            // The main window was hidden above and has to be back before the click, since the
            // button may ask a question, as "Clear" does, and leave the user there after a No.
            main.show();
            if (ui::Control* button = main.find(location->control)) ui::user::click(*button);
            break;
        }
    }
}

}  // namespace velt
