/*
 * Runs the window where tax credits, older dependents and school districts are entered for both
 * parents. The constructor lays out the controls and wires their events; most edits end in
 * recalculate(), which reruns the calculation through the shared Windows object. Activation places
 * the window, colours the custodial half and fills the district lists if they are still empty.
 * Losing activation tidies the district texts before the main window is shown and this one hides.
 * Help texts and the surtax list open from labels and buttons.
 */
#include "calculation/credits_window.h"

#include <string>

#include "calculation/input_controls.h"
#include "shared/strings.h"
#include "shared/text_file.h"
#include "shared/xdg.h"
#include "ui/custodial_colour.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/numeric_entry.h"
#include "ui/screen.h"

namespace velt {
namespace {

// Appended directly to windows_.folder(), so that folder must end with its separator. Reading the
// districts and opening the list for editing both use this name.
constexpr const char* kSurtaxFile = "vltsrtx.txt";
// The one district text that tidyDistricts() leaves without a percent sign.
constexpr const char* kNoDistrict = "(none selected)";

// Ends in a question because help() shows it with Yes and No buttons; a rewrite must keep the
// question last.
constexpr const char* kHelp =
    "In this area you can enter the description and totals of any additional Federal or State tax credits.  "
    "A tax credit is subtracted from the tax owed. An adjustment to income reduces the taxable income and "
    "should not be entered here.\r\r"
    "In these fields you need to put in the total child tax credit(s) such as up to $1,000 child tax credits "
    "that may be available.\r\r"
    "The $1,000 Child Tax Credit is now programmed automatically.  The Child Tax Credit will be applied to "
    "any dependents under age 17.   This is why you are asked if any dependents are aged 17 years or "
    "older.\r\r"
    "Maximum length of descriptions is 25 characters.\r\r"
    "You can now enter the school tax surcharge liability for each parent.\r\r"
    "Would you like the Federal IRS English version of the Child Tax Credit?\r\r";

constexpr const char* kIrsVersion =
    "CHILD TAX CREDIT\r(HR 2014, The Taxpayer Relief Act of 1997)\r(HR 2015, the Balanced Budget Act of "
    "1997)\r\r"
    "The Act provides taxpayers with a child tax credit for each qualifying child under 17 years of age. The "
    "credit is first available for the 1999 taxable year, and so may be claimed on tax returns to be filed "
    "in "
    "2003. For that first year, taxpayers may claim a maximum credit of $400 per qualifying child. The "
    "maximum "
    "credit increases to $600 for subsequent years. This credit is phased out by $50 for each $1,000 of the "
    "taxpayer's modified adjusted gross income (AGI) in excess of $110,000 for taxpayers filing jointly, "
    "$75,000 for single taxpayers, and $55,000 for married taxpayers filing separately. Generally, the "
    "credit "
    "is limited to tax liability net of credits (other than EIC). However, families with three or more "
    "children may be entitled to a credit in excess of tax liability.";

constexpr const char* kAutomaticCredit =
    "The Child Tax Credit is automatically calculated by the program.\r\r"
    "Checking the box prevents the program from overwriting what is entered. This will also turn off the "
    "part of the 'what if' analysis about the effect of claiming the children as tax dependents.\r\r"
    "If there are tax dependent children over age 17 or you entered other tax credits besides the Child Tax "
    "Credit, you will need to check this box to prevent the program from erasing the amount of tax credit "
    "you have entered.\r\r"
    "Click the Help! button to see more information about the Child Tax Credit.";

}  // namespace

Form7::Form7(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form7"), windows_(windows) {
    setCaption("ADDITIONAL TAX CREDITS & SURCHARGES");
    setButtons(false, false, false, true);
    setBackColor(0xA0C4E2);  // &H00A0C4E2&
    move(0, 0, 5250, 6150);
    keyPreview = true;
    applyControlLayout(*this, kForm7Layout);
    Frame1.setBackColor(0xE0E0E0);
    seeThroughLabels(*this);
    Label10.setAlignment(ui::Alignment::Right);
    Label11.setAlignment(ui::Alignment::Right);
    // The same 25 characters that the help text promises for descriptions.
    for (ui::TextBox* description : {&Text1, &Text3, &Text5, &Text7})
        description->setMaxLength(25);
    for (ui::TextBox* amount : {&Text2, &Text4, &Text6, &Text8}) {
        amount->setMaxLength(10);
        amount->setAlignment(ui::Alignment::Right);
        // The pointer is captured by value, since the handler outlives the loop variable. ascii is
        // passed by reference so that the filter can alter the key before it reaches the box.
        amount->onKeyPress = [amount](int& ascii) {
            filterNumeric(amount->text(), ascii, NumericFilter::Capped);
        };
        // A credit typed is an input like any other: the support shown is calculated with it (or,
        // while the amounts fill themselves, the box shows the credit the calculation takes).
        amount->onLostFocus = [this, amount] {
            // An emptied box stays empty instead of being formatted, but the recalculation still
            // runs, so removing a credit takes effect too.
            if (!amount->text().empty()) amount->setText(amountFormat(amount->text()));
            recalculate();
        };
    }
    for (ui::ComboBox* dependents : {&Combo1, &Combo2}) {
        dependents->setStyle(ui::ComboBox::DropDownList);
        // Items run from 0 to 15 in order, so an item's index equals the number it shows.
        for (int n = 0; n <= 15; ++n)
            dependents->addItem(std::to_string(n));
        dependents->onClick = [this] { recalculate(); };
    }
    // The district lists get their items from the surtax list at start-up or activation.
    for (ui::ComboBox* district : {&Combo3, &Combo4}) {
        district->setStyle(ui::ComboBox::DropDownCombo);
        district->setSorted(true);
    }
    // Handlers that test this skip their recalculation while a client file is being read, when the
    // inputs may be only partly loaded. They capture the lambda by copy because it is local to the
    // constructor.
    auto reading = [this] { return windows_.readingClientFile(); };
    Combo3.onClick = [this] {
        recalculate();
        Text1.setFocus();
    };
    Combo3.onKeyPress = [this](int&) { recalculate(); };
    Combo3.onChange = [this, reading] {
        if (!reading()) recalculate();
    };
    // The test comes first here so that reading a file neither recalculates nor moves the focus to
    // Text5.
    Combo4.onClick = [this, reading] {
        if (reading()) return;
        recalculate();
        Text5.setFocus();
    };
    Combo4.onChange = [this, reading] {
        if (!reading()) recalculate();
    };
    calculation::putToStartup(*this, form7Inputs());

    // Runs at every activation: the window follows the main window, offset 2900 from its left edge
    // with its own size kept, and picks up a custodial colour changed in the meantime.
    onActivate = [this] {
        const ui::Form& main = windows_.mainWindow();
        move(main.left() + 2900, main.top(), width(), height());
        ccolors();
        fillDistricts();
    };
    // The texts are tidied while the window is still up, and the main window is shown before this
    // one hides.
    onDeactivate = [this] {
        tidyDistricts();
        windows_.mainWindow().show();
        hide();
    };
    onQueryUnload = [this](int&, int) {
        tidyDistricts();
        windows_.mainWindow().show();
    };
    Command2.onClick = [this] {
        hide();
        windows_.mainWindow().show();
    };
    // Clearing keyCode, which is a reference, marks the key as used so that it is not handled
    // again. F1 goes through Command1 and thus opens the same help as a click on the button.
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F1) {
            keyCode = 0;
            Command1.press();
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            hide();
        }
    };
    Command1.onClick = [this] { help(); };
    Command3.onClick = [this] { dialogs().msgBox(kAutomaticCredit); };
    // These labels press the button rather than call help() themselves, so help has a single
    // route. The headings and the surtax labels are left out because they have actions of their
    // own below.
    for (ui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label7, &Label8, &Label9, &Label10,
                             &Label11, &Label12, &Label13})
        label->onClick = [this] { Command1.press(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
        box->onDblClick = [this] { Command1.press(); };
    for (ui::Label* heading : {&Label5, &Label6})
        heading->onClick = [this] { windows_.ident(); };
    Label14.onDblClick = [this] { surtaxList(); };
    Label15.onClick = [this] { surtaxList(); };
}

// Keeps calc() ahead of split() for every handler; call this rather than either one alone.
void Form7::recalculate() {
    windows_.calc();
    windows_.split();
}

void Form7::ccolors() {
    const std::optional<int> colour = custodialColour();
    // With no custodial colour the controls keep the background they have.
    if (!colour) return;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Text5, &Text6, &Text7, &Text8, &Combo2, &Combo4})
        c->setBackColor(*colour);
}

// The lists are filled once for the window (at start-up or at its first activation); later
// activations leave them, and the district chosen, as they are.
void Form7::fillDistricts() {
    // Items in either list are enough to stop, as adding the lines again would duplicate each
    // district.
    if (Combo3.listCount() > 0 || Combo4.listCount() > 0) return;
    const std::optional<std::vector<std::string>> lines =
        readLines(windows_.folder() + kSurtaxFile, kSettingsFileLimit);
    // An unreadable file leaves both lists empty, so the next activation tries again.
    if (!lines) return;
    for (const std::string& line : *lines) {
        // Both parents choose from the same lines. The file need not be in order, because the two
        // lists are set to sort.
        Combo3.addItem(line);
        Combo4.addItem(line);
    }
}

// A second run changes nothing, so deactivation and unloading can both call it: " 5 " becomes
// "5%", and "5%" stays as it is.
void Form7::tidyDistricts() {
    for (ui::ComboBox* district : {&Combo3, &Combo4}) {
        std::string text = trimBlanks(district->text());
        if (text != kNoDistrict && !text.ends_with("%")) text += "%";
        district->setText(text);
    }
}

void Form7::help() {
    if (dialogs().msgBox(kHelp, ui::Buttons::YesNo, ui::Icon::None, 1) == ui::Answer::Yes)
        dialogs().msgBox(kIrsVersion);
}

// Changes saved in the editor do not reach lists that already have items, because fillDistricts()
// skips those.
void Form7::surtaxList() {
    if (dialogs().msgBox("Do you want to VIEW or CHANGE the School Surtax list (sorted by county)?",
                         ui::Buttons::YesNo, ui::Icon::None, 0, "Surtax Changes") != ui::Answer::Yes)
        return;
    // The list opens in the desktop's editor for text files; nothing happens when there is none. The
    // address is encoded, so that a program folder holding "#" or "%" names this very file.
    (void)windows_.screen().desktop().openUrl(xdg::fileAddress(windows_.folder() + kSurtaxFile));
}

}  // namespace velt
