/*
 * Runs the main window: it builds the controls, switches the input panels and opens the other
 * windows. The constructor lays out the controls, fills the lists, sets the defaults, connects the
 * handlers and then selects row 0. The selected row of List1 decides what the middle area shows
 * and which help text F1 finds. While List3 waits for the period of an amount, periodPending()
 * holds up many of the commands. A close request goes through onQueryUnload, which acts on the
 * outcome of exitSteps.
 */
#include "mainscreen/main_window.h"

#include "affidavit/affidavit_window.h"

#include "calculation/credits_window.h"
#include "calculation/every_other_year_window.h"
#include "calculation/input_controls.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "calculation/wage_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "documents/document_window.h"
#include "documents/printer_window.h"
#include "finance/finance_window.h"
#include "forminfo/forms_information_window.h"
#include "mainscreen/clear_case.h"
#include "mainscreen/configuration_window.h"
#include "mainscreen/content_list.h"
#include "mainscreen/exit_steps.h"
#include "mainscreen/startup.h"
#include "shared/help_file.h"
#include "shared/sample_tables.h"
#include "ui/control_layout.h"
#include "ui/custodial_colour.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

const char* const kWelcome =
    "Welcome to Veltrane 2007\r\rThis section contains all the information necessary for the calculation "
    "of child support.  Other sections contain information to create documents such as the Child Support "
    "Worksheets, Cover Page, and the Affidavit of Financial Status.\r\rThe next sections are: \r\r"
    "WORKSHEET INFORMATION\rCOMMON INFORMATION\rAFFIDAVIT OF FINANCIAL STATUS\r\rEach section works together "
    "to gather information necessary to calculate child support and to produce documents.  Simply click on "
    "any item on the left to enter information.";

// Shown with Yes and No by showPensionInformation, where Yes brings up kChildCareInformation; the
// last line of the text has to fit that.
const char* const kPensionInformation =
    "IPERS - MANDATORY PENSION Information\r\rGeneral Class (Teachers, Clerk's of Court, etc.)\r"
    "    Employee pays in 3.70% of their GROSS income.\rProtection Class (Most police and firefighters)\r"
    "    Employee pays in 5.64% of their GROSS income.\rSheriffs,  Deputy Sheriffs and Airport "
    "Firefighters.\r"
    "    Employee pays in 5.91% of their GROSS income.\r\rThe IPERS information line is 1-800-622-3849.\r\r"
    "Click YES for more information about Child Care Expenses";

const char* const kChildCareInformation =
    "CHILD CARE INFORMATION\r\rThe noncustodial parent cannot enter child care expenses under the Child "
    "Support Guidelines.  Any amount entered would be discretionary.\r\rBe sure to enter the number of "
    "applicable children in child care as this is used to determine tax credits.";

// formsMenuClick writes the same four texts as literals of its own, leading spaces included.
// Change them together, or a row's wording would differ between a click and the next activation of
// the window.
const char* const kWeeklyYes = "  Show Weekly Support - Yes";
const char* const kWeeklyNo = "  Show Weekly Support - No";
const char* const kMedicalYes = "  Show Uncovered Med % - Yes";
const char* const kMedicalNo = "  Show Uncovered Med % - No";

// Adds the numbers from the given start up to 15. Started at 0, a row's index equals its number;
// started at 1, as for Combo13, index 0 is "1" and index 14 is "15".
void fillCounts(ui::ComboBox& box, int from) {
    box.setStyle(ui::ComboBox::DropDownList);
    for (int n = from; n <= 15; ++n)
        box.addItem(std::to_string(n));
}

void fillItems(ui::ComboBox& box, std::initializer_list<const char*> items) {
    box.setStyle(ui::ComboBox::DropDownList);
    for (const char* item : items)
        box.addItem(item);
}

}  // namespace

Form1::Form1(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form1"), windows_(windows) {
    // The update check finds the running main program by the beginning of this caption.
    setCaption("VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING");
    move(0, 0, 9780, 7230);
    setBorderStyle(1);
    setButtons(true, false, true);
    keyPreview = true;
    applyLayout();

    Text1.setMaxLength(30);
    Text2.setMaxLength(30);
    for (ui::TextBox* amount : amountFields()) {
        amount->setMaxLength(10);
        amount->setAlignment(ui::Alignment::Right);
    }
    for (ui::ComboBox* count : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo15, &Combo17})
        fillCounts(*count, 0);
    fillCounts(Combo13, 1);
    for (ui::ComboBox* answer : {&Combo7, &Combo8, &Combo9, &Combo10})
        fillItems(*answer, {"No", "Yes"});
    for (ui::ComboBox* status : {&Combo11, &Combo12})
        fillItems(*status, {"Single", "Head of House", "Married-Separated"});
    fillItems(Combo14, {"0 to 127", "128 to 147", "148 to 166", "167 and more"});
    // The EIC children lists and boxes are kept with the case but never used.
    for (ui::Control* unused : std::initializer_list<ui::Control*>{&Combo3, &Combo6, &Label15, &Check4,
                                                                   &Check8, &Check12, &Check16})
        unused->setEnabled(false);
    Combo3.setVisible(false);
    Combo6.setVisible(false);
    Label15.setVisible(false);
    List2.setVisible(false);
    List3.setVisible(false);
    // The order counts: choosePeriod(0, false) relies on row 0 being "Yearly".
    for (const char* period : {"Yearly", "Monthly", "Biweekly", "Weekly"})
        List3.addItem(period);
    Label40.setVisible(false);
    Label8.setVisible(false);
    fillLists();
    resetInputs();
    // Handlers last: the defaults above are no case changes.
    connectHandlers();
    // Selecting the row runs List1.onClick, and so selectSection, which puts up the welcome text.
    // Before connectHandlers() there would be no handler to do that.
    List1.setListIndex(0);
}

// The fields that get the length limit of 10 and the right alignment. Text27, Text29, Text33 and
// Text35 are missing on purpose: they are description boxes with an Enter of their own. The
// pointers lead to members and are good only as long as the form exists.
std::vector<ui::TextBox*> Form1::amountFields() {
    return {&Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11, &Text12,
            &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22,
            &Text23, &Text24, &Text25, &Text26, &Text28, &Text30, &Text34, &Text36};
}

// The constructor calls this before any handler is connected, so the defaults do not count as
// changes of the case. A call made later runs with the handlers in place.
void Form1::resetInputs() {
    calculation::putToStartup(*this, form1Inputs());
}

// ----- layout -----------------------------------------------------------------------------------

void Form1::applyLayout() {
    // Table and form must agree: what find() returns is used without a null test, so each Frame
    // and Label row has to name a control of this form. The test of row.kind is what makes the
    // cast to ui::Label valid.
    applyControlLayout(*this, kForm1Layout);
    // The panels wait for their navigation row.
    for (const ControlLayout& row : kForm1Layout)
        if (row.kind == ui::Kind::Frame) find(row.name)->setVisible(false);

    // Column headings and titles.
    for (const ControlLayout& row : kForm1Layout)
        if (row.kind == ui::Kind::Label) static_cast<ui::Label*>(find(row.name))->setBackStyle(0);
    for (ui::Label* heading : {&Label41, &Label42, &Label49, &Label50, &Label45, &Label46, &Label47, &Label48,
                               &Label37, &Label55, &Label56, &Label57})
        heading->setAlignment(ui::Alignment::Center);
    for (ui::Label* heading :
         {&Label41, &Label42, &Label49, &Label50, &Label45, &Label46, &Label47, &Label48, &Label37})
        heading->setFontBold(true);
    // The tax columns are narrow.
    for (ui::Label* heading : {&Label55, &Label56, &Label57})
        heading->setFontSize(7);
    for (ui::Label* title : {&Label33, &Label51, &Label52})
        title->setFontBold(true);
    Label36.setFontBold(true);

    // The result: bold, right-aligned in a white bordered box, under its caption.
    Label95.setFontBold(true);
    Label95.setFontSize(12);
    Label95.setAlignment(ui::Alignment::Right);
    Label95.setBackColor(ui::color::White);
    // The loop over the table set the back style of the labels to 0, so the result needs style 1
    // again for its white to show.
    Label95.setBackStyle(1);
    Label95.setBorderStyle(1);
    Label94.setFontBold(true);
    Label94.setAlignment(ui::Alignment::Right);
    Label8.setAlignment(ui::Alignment::Right);
    Label8.setFontBold(true);
    Label8.setForeColor(ui::rgb(255, 0, 0));
    Label40.setAlignment(ui::Alignment::Right);
    Label40.setForeColor(ui::rgb(192, 0, 0));

    // The welcome text lies over the middle area.
    Label32.setBackStyle(0);
    Label32.setFontSize(9.75);
    Label32.setVisible(false);

    // The online links.
    Label44.setCaption(
        "CLICK HERE for...\r   FREE program updates\r   FREE Legal Forms\r   Visit our website\r   Program "
        "Configuration");
    Label39.setCaption("2008 Order Status and Order Form");
    for (ui::Label* link : {&Label44, &Label39})
        link->setForeColor(ui::rgb(0, 0, 192));

    // The two tall buttons stand out in bold, EXIT in a larger bold type.
    Command4.setFontBold(true);
    Command5.setFontBold(true);
    Command1.setFontBold(true);
    Command1.setFontSize(12);

    List4.setVisible(false);
    List5.setVisible(false);
    Frame13.setBorderStyle(0);
}

// Other methods use the row numbers as plain indexes, so the order and the blank rows matter.
// selectSection tests List1 rows up to 12, and the option rows of List4 are written at 10 and 16:
// kWeeklyNo is the eleventh entry, index 10, and kMedicalNo the seventeenth, index 16. A row put
// in between shifts those after it. Clearing first lets the method run again without doubling the
// rows.
void Form1::fillLists() {
    List1.clear();
    for (const char* row : {"CHILD SUPPORT INFORMATION", "- Parent Names", "- Income", "- Other Income",
                            "- Qualified Additional Dependents", "- Tax Information", "- Other Deductions",
                            "- Number of Children for Support", "- Calculation Overrides", "",
                            "COMMON INFORMATION", "", "AFFIDAVIT OF FINANCIAL STATUS"})
        List1.addItem(row);
    List4.clear();
    for (const char* row :
         {"  Worksheet Form #1", "  Worksheet Form #2", "  Cover Page", "  Financial Affidavit",
          "  Client Questionnaire", "  Analysis", "", "  Shared Custody", "  Claiming Every Other Year", "",
          kWeeklyNo, "", "  Select A Word Processor", "", "  Missing information?", "", kMedicalNo})
        List4.addItem(row);
    List5.clear();
    List5.addItem("Desktop Calculator");
    List5.addItem("Finance Calculator");
}

void Form1::connectHandlers() {
    connectNavigation();
    connectButtons();
    connectHelp();
    connectAmounts();
    connectChoices();
    connectLifecycle();
    connectClientFiles();
}

// ----- navigation and hover ---------------------------------------------------------------------

void Form1::connectNavigation() {
    List1.onClick = [this] { selectSection(); };
    List1.onGotFocus = [this] {
        // While a period waits, the focus is sent back to List3, so the list cannot be left
        // unanswered by moving here. With returningFocus_ set, the focus may stay on List1.
        if (List3.visible() && !returningFocus_) List3.setFocus();
        List4.setVisible(false);
    };
    // A press on the navigation list while a period waits takes the amount as yearly.
    List1.onMouseDown = [this](int, int, int, int) {
        if (List3.visible()) choosePeriod(0, false);
    };

    // One row per button, with the values its mouse move hands to hover(). Command5 {5, 1, -1}
    // sets f to 5, shows the forms menu and leaves the calculator menu as it is; Command4 {4, 0,
    // 0} hides both menus.
    struct Hover {
        ui::CommandButton* button;
        int number, formsMenu, calculatorMenu;  // menus: 1 shown, 0 hidden, -1 unchanged
    };
    const Hover hovers[] = {
        {&Command1, 1, 0, -1},   {&Command2, 2, 0, -1},    {&Command3, 3, 0, -1},   {&Command4, 4, 0, 0},
        {&Command5, 5, 1, -1},   {&Command6, 6, 0, -1},    {&Command7, 7, -1, 1},   {&Command14, 14, -1, -1},
        {&Command15, 15, -1, 0}, {&Command17, 17, -1, -1}, {&Command20, 20, 0, -1}, {&Command21, 21, -1, -1},
        {&Command22, 22, 0, -1}, {&Command24, 24, 0, 0},
    };
    for (const Hover& h : hovers) {
        // The row is captured by value because hovers is a local array that is gone when the mouse
        // first moves. A reference would dangle.
        h.button->onMouseMove = [this, h](int, int, int, int) {
            hover(h.number, h.formsMenu, h.calculatorMenu);
            h.button->setFontBold(true);
        };
    }
    onMouseMove = [this](int, int, int, int) { hover(0, 0, 0); };
    Frame4.onMouseMove = [this](int, int, int, int) { hover(0, 0, 0); };
    Frame5.onMouseMove = [this](int, int, int, int) { hover(0, 0, 0); };
    // Rows 2 and 3 show the same two panels, so the mouse tells which of them is meant, and with
    // it which help F1 gives. The index test keeps each further mouse move from running
    // selectSection again.
    Frame2.onMouseMove = [this](int, int, int, int) {
        hover(0, 0, 0);
        if (List1.listIndex() != 2) List1.setListIndex(2);
    };
    Frame7.onMouseMove = [this](int, int, int, int) {
        hover(0, 0, 0);
        if (List1.listIndex() != 3) List1.setListIndex(3);
    };
    Label32.onMouseMove = [this](int, int, int, int) { List4.setVisible(false); };
}

// f is set first because nofontbold() reads it to choose the button that stays bold. A menu value
// of -1 passes both tests below and leaves that menu alone.
void Form1::hover(int number, int formsMenu, int calculatorMenu) {
    f = number;
    nofontbold();
    if (formsMenu >= 0) List4.setVisible(formsMenu == 1);
    if (calculatorMenu >= 0) List5.setVisible(calculatorMenu == 1);
}

// Makes bold only the listed button whose number equals f. No button has the number 0, so hover(0,
// 0, 0) over the bare form turns the whole list plain. Command1 and Command5 are not listed and
// keep the bold type that applyLayout gave them.
void Form1::nofontbold() {
    const std::pair<ui::CommandButton*, int> governed[] = {
        {&Command21, 21}, {&Command14, 14}, {&Command15, 15}, {&Command7, 7},
        {&Command24, 24}, {&Command4, 4},   {&Command22, 22}, {&Command2, 2},
        {&Command6, 6},   {&Command17, 17}, {&Command20, 20}, {&Command3, 3},
    };
    for (auto [button, number] : governed)
        button->setFontBold(f.num() == number);
}

// Shows the panels that belong to the selected row and hides the rest. It runs on a click and also
// when code sets the index of List1. Rows without panels, such as 0 or 8, leave the list empty, so
// all eight frames are hidden, Frame13 of the client files among them. While a period is pending
// the screen stays as it is.
void Form1::selectSection() {
    if (periodPending()) return;
    const int row = List1.listIndex();
    std::vector<ui::Frame*> panels;
    switch (row) {
        case 1:
            panels = {&Frame1};
            break;
        case 2:
        case 3:
            panels = {&Frame2, &Frame7};
            break;
        case 4:
            panels = {&Frame3};
            break;
        case 5:
            panels = {&Frame4};
            break;
        case 6:
            panels = {&Frame5};
            break;
        case 7:
            panels = {&Frame6};
            break;
        default:
            break;
    }
    // Panels that stay on screen are left as they are, so the focus stays in the field it is in.
    for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame13})
        if (std::find(panels.begin(), panels.end(), frame) == panels.end()) frame->setVisible(false);
    Label32.setVisible(false);
    Label32.setCaption("");
    for (ui::Frame* frame : panels)
        frame->setVisible(true);
    if (row == 0) {
        Label32.setCaption(kWelcome);
        Label32.setVisible(true);
    }
    // "- Calculation Overrides" shows the overrides window over an empty middle area; "COMMON
    // INFORMATION" and "AFFIDAVIT OF FINANCIAL STATUS" open their windows. Those windows come with
    // their own parts of the program.
    if (row == 8) {
        Label32.setVisible(true);
        windows_.form11().show();
    }
    if (row == 10) openFormsInformation();
    if (row == 12) openAffidavit();
}

// ----- buttons ----------------------------------------------------------------------------------

void Form1::connectButtons() {
    // The commands that wait for a pending period; those whose work is not part of the program yet
    // only do that.
    Command23.onClick = [this] {
        if (!periodPending()) windows_.form7().show();
    };
    Command27.onClick = [this] { windows_.form9().show(); };
    Label3.onClick = [this] {
        windows_.form9().show();
        contextHelp();
    };
    Command17.onClick = [this] { reverse(); };
    Command20.onClick = [this] { pressSplit(); };
    // The blue column headings name the parents and their roles.
    for (ui::Control* heading :
         std::initializer_list<ui::Control*>{&Label1, &Label58, &Label41, &Label42, &Label49, &Label50,
                                             &Label45, &Label46, &Label47, &Label48, &Label51, &Label52})
        heading->onClick = [this] { ident(); };
    Command3.onClick = [this] {
        if (!periodPending()) startOver(windows_);
    };
    connectShellLinks();
    Command1.onClick = [this] {
        if (!periodPending()) exitProgram();
    };
    // Rows 10 and 12 stand for windows of their own. Going back to row 0 gives the main window a
    // section of its own again before another window opens; a row up to 9 is kept.
    auto leaveWindowSections = [this] {
        if (List1.listIndex() > 9) List1.setListIndex(0);
    };
    Command22.onClick = [this, leaveWindowSections] {
        if (periodPending()) return;
        leaveWindowSections();
        windows_.form6().show();
    };
    Command24.onClick = [this, leaveWindowSections] {
        if (periodPending()) return;
        leaveWindowSections();
        List1.setFocus();
        openFormsInformation();
    };
    Command14.onClick = [this, leaveWindowSections] {
        if (periodPending()) return;
        leaveWindowSections();
        openAffidavit();
    };
    // An empty petitioner becomes "C" before the analysis is made. This stands ahead of the period
    // test, so it happens even when the command stops there.
    Command15.onClick = [this, leaveWindowSections] {
        CaseRecord& record = windows_.record();
        if (record.petitioner.str().empty()) record.petitioner = "C";
        if (periodPending()) return;
        leaveWindowSections();
        windows_.form5().Command8.press();
    };
    Command18.onClick = [this] {
        if (periodPending()) return;
        List1.setFocus();
        // A value above 0 makes contextHelp() show the pension information instead of the
        // section's help; 1 and 2 tell the two buttons apart.
        ip = 1;
        ipers();
    };
    Command19.onClick = [this] {
        if (periodPending()) return;
        List1.setFocus();
        ip = 2;
        ipers();
    };
    // The check boxes of the document window hold the state of the two options and these rows only
    // mirror it. They are written again here and in onActivate, so that a box changed elsewhere
    // does not leave an old text in the menu.
    List4.onGotFocus = [this] {
        Form5& documents = windows_.form5();
        List4.setList(10, documents.Check2.value() == 1 ? kWeeklyYes : kWeeklyNo);
        List4.setList(16, documents.Check1.value() == 1 ? kMedicalYes : kMedicalNo);
    };
    List4.onClick = [this] { formsMenuClick(); };
    List5.onClick = [this] {
        if (periodPending()) return;
        List5.setVisible(false);
        // A calculator that cannot be brought up is no concern of the menu's.
        if (List5.listIndex() == 0) windows_.desktopCalculator();
        if (List5.listIndex() == 1) windows_.finance().show();
    };
}

// The new window comes up before this one goes, so the program is not left without a window in
// between. hide() keeps this form and its entries loaded; on the way back, onActivate unloads
// form4.
void Form1::openFormsInformation() {
    windows_.form4().show();
    hide();
}

void Form1::openAffidavit() {
    Form2& affidavit = windows_.form2();
    affidavit.show();
    affidavit.List1.setListIndex(2);
    hide();
}

// ----- keys and help ----------------------------------------------------------------------------

void Form1::connectHelp() {
    // With keyPreview on, the form sees a key before the control that has the focus, and setting
    // keyCode to 0 keeps the key from that control. Keys not named here pass through unchanged.
    onKeyDown = [this](int& keyCode, int shift) {
        enterTaken_ = false;
        const bool alt = (shift & ui::shift::Alt) != 0;
        if (alt && keyCode == ui::key::F9) {
            keyCode = 0;
            endProgram();
        } else if (alt && keyCode == ui::key::F2) {
            keyCode = 0;
            windows_.form17().show();
        } else if (keyCode == ui::key::Enter) {
            // While the period list shows, Enter is left to it; moving the focus to List1 here
            // would take the choice away from the user.
            if (List3.visible()) return;
            // The name and description boxes have their own Enter.
            for (ui::Control* own :
                 std::initializer_list<ui::Control*>{&Text1, &Text2, &Text27, &Text29, &Text33, &Text35})
                if (activeControl() == own) return;
            keyCode = 0;
            // The same Enter also arrives as a key press. The flag lets onKeyPress drop it, so
            // that it does not act on List1, which has the focus by then. Both handlers clear the
            // flag, so it does not outlive its own key.
            enterTaken_ = true;
            List1.setFocus();
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            exitProgram();
        } else if (keyCode == ui::key::F1) {
            keyCode = 0;
            contextHelp();
        }
    };
    onKeyPress = [this](int& ascii) {
        if (enterTaken_ && ascii == ui::key::Enter) ascii = 0;
        enterTaken_ = false;
    };

    // Captions and panels that answer a click with the help of their section.
    for (ui::Control* caption : std::initializer_list<ui::Control*>{
             &Frame1,  &Frame3,  &Frame5,  &Frame6,  &Frame7,  &Label4,  &Label5,
             &Label9,  &Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
             &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26,
             &Label29, &Label31, &Label33, &Label36, &Label37, &Label56, &Label57})
        caption->onClick = [this] { contextHelp(); };
    Frame2.onDblClick = [this] { contextHelp(); };
    // Row 3 is selected first because contextHelp() finds its text by the selected row.
    Label55.onClick = [this] {
        List1.setListIndex(3);
        contextHelp();
    };

    // Brings the main window up to date whenever it becomes active: the colour is read again, the
    // option rows are rewritten and windows left behind are put away. Code that shows one of those
    // windows while this one is still to be activated would see it closed again.
    onActivate = [this] {
        ccolors();
        Form5& documents = windows_.form5();
        List4.setList(10, documents.Check2.value() == 1 ? kWeeklyYes : kWeeklyNo);
        List4.setList(16, documents.Check1.value() == 1 ? kMedicalYes : kMedicalNo);
        // Left behind: the document window, the forms-information window and the printer selection.
        documents.hide();
        windows_.unloadForm4();
        // There may be no printer selection loaded, in which case the pointer is null and nothing
        // has to be unloaded.
        if (Form13* printers = windows_.loadedForm13()) printers->unload();
        List1.setEnabled(true);
        List1.setFocus();
        // runSplit() goes first, so splitowe is read only after it. With "NC" and an empty Text1
        // the caption becomes "Owed by Noncustodial Parent"; with a name in Text1 it carries that
        // name. A value other than "C" or "NC" leaves the caption as it was.
        if (splitOn()) {
            runSplit();
            if (windows_.record().splitowe.str() == "C")
                Label8.setCaption("Owed by " +
                                  (Text2.text().empty() ? std::string("Custodial Parent") : Text2.text()));
            if (windows_.record().splitowe.str() == "NC")
                Label8.setCaption("Owed by " +
                                  (Text1.text().empty() ? std::string("Noncustodial Parent") : Text1.text()));
        }
    };
}

// Takes the first source that applies: the client-files panel, then the pension information while
// ip is above 0, then the help record with the number of the selected row. Row 0 and an empty
// selection (-1) have no help and end without a message.
void Form1::contextHelp() {
    // The client-files panel answers with its own HELP! button.
    if (Frame13.visible()) {
        Command13.press();
        return;
    }
    if (ip.num() > 0) {
        showPensionInformation();
        return;
    }
    const int row = List1.listIndex();
    if (row <= 0) return;
    if (row == 8) windows_.form11().show();
    const HelpLookup help = findhelp(windows_.folder(), kHelpFile, row);
    // An unavailable lookup ends silently; only a subject that was not found is reported to the
    // user.
    if (help.status == HelpLookup::Unavailable) return;
    if (help.status == HelpLookup::NotFound) {
        dialogs().msgBox("No help is available for this subject", ui::Buttons::OK, ui::Icon::None, 0,
                         "Sorry");
        return;
    }
    const std::string title = "Help - " + help.title;
    // Row 6, "- Other Deductions", turns the help box into a question. Yes leads to the pension
    // text, which asks in its turn, and a second Yes leads to the child care text.
    if (row == 6) {
        const ui::Answer answer =
            dialogs().msgBox(help.body + "\r\rClick YES for more information about IPERS and Child Care",
                             ui::Buttons::YesNo, ui::Icon::None, 0, title);
        if (answer == ui::Answer::Yes) showPensionInformation();
        return;
    }
    dialogs().msgBox(help.body, ui::Buttons::OK, ui::Icon::None, 0, title);
    // The overrides window was shown before the lookup already; it is shown once more so that the
    // user is back in it when the help box has closed.
    if (row == 8) windows_.form11().show();
}

void Form1::showPensionInformation() {
    if (dialogs().msgBox(kPensionInformation, ui::Buttons::YesNo) == ui::Answer::Yes)
        dialogs().msgBox(kChildCareInformation);
}

// ----- colour, activation, exit -----------------------------------------------------------------

void Form1::ccolors() {
    if (const std::optional<int> colour = custodialColour()) paintCustodial(*colour);
}

void Form1::paintCustodial(int colour) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Text2,  &Text4,  &Text6,  &Text8,  &Text10, &Text19,  &Text20,  &Text21,
             &Text22, &Text23, &Text24, &Text25, &Text26, &Text33,  &Text34,  &Text35,
             &Text36, &Combo2, &Combo5, &Combo6, &Combo8, &Combo10, &Combo12, &Combo17})
        c->setBackColor(colour);
    // This does not show the shared-custody window. Its two boxes get the colour ahead of time, so
    // they have it when openScenario brings the window up.
    Form16& shared = windows_.form16();
    shared.Combo3.setBackColor(colour);
    shared.Combo4.setBackColor(colour);
}

void Form1::connectLifecycle() {
    onLoad = [this] { startUp(windows_); };
    // Every close request of the main window (close box, EXIT, Esc) runs the exit steps.
    onQueryUnload = [this](int& cancel, int) {
        if (windows_.ended()) return;
        switch (exitSteps(windows_)) {
            case ExitOutcome::Cancelled:
                cancel = 1;
                break;
            case ExitOutcome::MainWindowOnly:
                break;
            case ExitOutcome::EndProgram:
                windows_.endProgram();
                break;
        }
    };
}

// unload() can return with the window still open, since onQueryUnload may cancel it. Code that
// calls this must not take the program for ended.
void Form1::exitProgram() {
    unload();
}

// The way out without the exit question, used by Alt+F9. The order matters: the program has to be
// ended before unload() raises onQueryUnload. The advice and the deletion of the temporary
// documents in exitSteps are passed over too.
void Form1::endProgram() {
    windows_.endProgram();
    unload();
}

}  // namespace velt

namespace velt {

// Rows 7 and 8 of the forms menu: the shared-custody and the every-other-year window.
bool Form1::openScenario(int row) {
    // The result tells whether the window is open afterwards. False covers any other row, split
    // custody, a question not answered with Yes, and a window that closed while it was opening.
    if (row != 7 && row != 8) return false;
    List4.setVisible(false);
    if (List1.listIndex() >= 10) List1.setListIndex(0);
    CaseRecord& record = windows_.record();
    if (record.petitioner.str().empty()) record.petitioner = "C";
    // Refused before either window is opened. The return to row 0 and the petitioner set above
    // remain in force.
    if (record.split.num() > 0) {
        dialogs().msgBox("This function is not allowed while you are in the 'split custody' mode.");
        return false;
    }
    // A window that closes while it opens counts as not shown.
    const auto shown = [](const ui::Form& window) { return window.visible() && !window.unloaded(); };
    if (row == 8) {
        Form15& everyOtherYear = windows_.form15();
        everyOtherYear.show();
        return shown(everyOtherYear);
    }
    // Of the entries of Combo14 only "0 to 127" begins with "0", so "128 to 147" brings up the
    // question and "0 to 127" goes straight on. The reset waits for the Yes; after any other
    // answer the visitation stays as entered.
    if (!Combo14.text().starts_with("0")) {
        const std::string question =
            "PROBLEM\r\n\r\nYou have already entered Extrodinary Visitation of " + Combo14.text() +
            ".  You cannot have both 'Shared Custody' and 'Extrodinary Visitation'.\r\n\r\nIf you continue, "
            "Extrodinary Visitation will be removed and days of visitation will be reset to '0 to "
            "127'.\r\n\r\n"
            "Continue to Shared Custody?";
        if (dialogs().msgBox(question, ui::Buttons::YesNo, ui::Icon::Critical, 1) != ui::Answer::Yes)
            return false;
        Combo14.setText("0 to 127");
    }
    Form16& shared = windows_.form16();
    // Copied before show(), so the window opens with the present entries of the main window. This
    // happens at each opening and overwrites what the four boxes held from an earlier one.
    shared.Combo1.setText(Combo12.text());
    shared.Combo2.setText(Combo5.text());
    shared.Combo3.setText(Combo11.text());
    shared.Combo4.setText(Combo4.text());
    shared.show();
    return shown(shared);
}

}  // namespace velt
