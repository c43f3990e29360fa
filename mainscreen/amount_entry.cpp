// Amount entry and the pay periods, the choice lists and check boxes that recalculate, the result
// label and the pension calculation of the main window.
#include "mainscreen/main_window.h"

#include <array>
#include <cctype>
#include <string_view>

#include "calculation/wage_window.h"
#include "shared/input_tables.h"
#include "shared/numbers.h"
#include "shared/strings.h"
#include "ui/dialogs.h"
#include "ui/numeric_entry.h"

namespace velt {

namespace {

// A pay period's letter, as m2 holds it, and the factor that turns an amount for that period into
// a yearly one.
struct Period {
    const char* letter;
    double factor;
};
// The order matters: choosePeriod uses the row number of List3 as the index here, so the list must
// show its periods in this same order.
constexpr std::array<Period, 4> kPeriods = {{{"y", 1}, {"m", 12}, {"b", 26}, {"w", 52}}};

constexpr double kAmountLimit = 9999999.99;

// Where the period list opens beside the amount being qualified (form twips).
struct Placement {
    const char* field;
    int top, left;
};
// Fields 11 to 26 need no row, because placePeriods takes their height from the field itself. A
// field numbered above 26 does need one, or the list opens wherever it stood last.
constexpr Placement kPlacements[] = {
    {"text3", 600, 6100},   {"text4", 600, 7470},   {"text5", 1000, 6100},  {"text6", 1000, 7470},
    {"text7", 1400, 6100},  {"text8", 1400, 7470},  {"text9", 1900, 6100},  {"text10", 1900, 7470},
    {"text28", 3600, 6200}, {"text30", 4000, 6200}, {"text34", 4900, 6200}, {"text36", 5350, 6200},
};

// The number of an amount field's name ("text12" → 12), 0 for any other text.
int fieldNumber(const std::string& name) {
    // The test is case-sensitive, so callers pass the lower-case name that m1 holds; "Text12"
    // would give 0.
    if (!name.starts_with("text")) return 0;
    return static_cast<int>(val(std::string_view(name).substr(4)));
}

const char* const kLimitMessage = "Income exceeds program limits";
const char* const kSpousalNote =
    "The program, by default, automatically lowers the taxable income by the amount of spousal support "
    "entered into the 'Other Deductions' category.\r\rSee calculation overrides to prevent this from "
    "occuring.\r\r";
const char* const kSplitGuard =
    "Unable to change when calculating split custody.\r\rClick on the UNSPLIT button to your right to end "
    "split custody calculations.";
const char* const kSupportNote =
    "The Monthly Child Support Amount is displayed here.  Each time you change information that could "
    "affect the level of support, the program automatically recalculates and quickly displays the new "
    "Monthly Support Amount.  In this way you can see how changes affect the amount of Child Support";
// Shown in both the opening question and the percentage prompt of ipers. The preset entry "3.70"
// and the sentence about it are written separately there and have to be changed along with these
// rates.
const char* const kClasses =
    "     Class 1 - Common IPERS\r                   (Teachers, etc. - most common) - 3.70%\r\r"
    "     Class 2 - Protection Occupation\r                   (Fire/Police/Airport firefighters) - 6.08%\r\r"
    "     Class 3 - Sheriff / Deputy Sheriff - 8.37%\r\r";

// Whether a text already stands in the picture "$##,##0.00".
bool inSupportPicture(std::string_view text) {
    if (text.starts_with("-")) text.remove_prefix(1);
    if (!text.starts_with("$")) return false;
    text.remove_prefix(1);
    const size_t point = text.find('.');
    // A difference of 3 means the point and exactly two characters after it, which the loop below
    // requires to be digits.
    if (point == std::string_view::npos || text.size() - point != 3) return false;
    for (size_t i = point + 1; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    const std::string_view whole = text.substr(0, point);
    if (whole.empty()) return false;
    // Groups of three digits separated by commas, the first of one to three.
    size_t digits = 0;
    // Counts from the right, so each comma must have exactly three digits after it. "$1,234.50"
    // passes; "$1234.50" fails at its fourth digit and "$12,34.00" at the comma, with two digits
    // counted.
    for (size_t i = whole.size(); i-- > 0;) {
        if (whole[i] == ',') {
            if (digits != 3 || i == 0) return false;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(whole[i]))) {
            if (++digits > 3) return false;
        } else {
            return false;
        }
    }
    return digits > 0;
}

}  // namespace

// ----- amount fields ---------------------------------------------------------------------------

void Form1::connectAmounts() {
    for (ui::TextBox* box : amountFields()) {
        const NumericFilter variant = box == &Text3 ? NumericFilter::Capped : NumericFilter::Plain;
        box->onKeyPress = [box, variant](int& ascii) { filterNumeric(box->text(), ascii, variant); };
        box->onGotFocus = [this, box] { enterAmount(*box); };
        box->onLostFocus = [this, box] { leaveAmount(*box); };
    }
    Text10.onDblClick = [this] { contextHelp(); };

    // The pay periods. While an amount waits for its period no other control of the window takes the
    // focus or a value: the only ways on are choosing a period (in the list, or a press on the
    // navigation list) and the window's exit.
    inputHold = [this]() -> ui::Control* { return List3.visible() && !returningFocus_ ? &List3 : nullptr; };
    List3.onGotFocus = [this] { periodsGotFocus(); };
    List3.onLostFocus = [this] { periodsLostFocus(); };
    // Moves the selection itself, stopping at the first and last row, and then swallows every key
    // so that the list does not move a second time or react to other keys.
    List3.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up && List3.listIndex() > 0) List3.setListIndex(List3.listIndex() - 1);
        if (keyCode == ui::key::Down && List3.listIndex() < List3.listCount() - 1)
            List3.setListIndex(List3.listIndex() + 1);
        keyCode = 0;
    };
    List3.onKeyPress = [this](int& ascii) {
        const bool enter = ascii == ui::key::Enter;
        ascii = 0;
        if (enter) choosePeriod(List3.listIndex(), true);
    };
    List3.onMouseDown = [this](int, int, int, int y) {
        const int row = List3.rowAt(y);
        if (row >= 0) choosePeriod(row, true);
    };
}

// Notes in m the value the field holds on entry, which leaveAmount compares with the value on
// leaving. Before that it may send the focus elsewhere: back to the period list while a period is
// pending, or from Text3 or Text11 on to the field that m1 still names.
void Form1::enterAmount(ui::TextBox& box) {
    if (List3.visible() && !returningFocus_) {
        List3.setFocus();
        return;
    }
    const int pending = fieldNumber(m1.str());
    ui::TextBox* passOn = nullptr;
    if (&box == &Text3 && pending >= 4 && pending <= 10) passOn = static_cast<ui::TextBox*>(find(m1.str()));
    if (&box == &Text11 && pending >= 11 && pending <= 26) passOn = static_cast<ui::TextBox*>(find(m1.str()));
    if (passOn && passOn != &box) {
        // Emptied before the focus moves, so that the enterAmount call this raises finds no name
        // to pass on to. If the move succeeds, that call notes the value; if it fails, this field
        // keeps the focus and notes its own below.
        m1 = "";
        if (passOn->setFocus()) return;
    } else if (passOn) {
        m1 = "";
    }
    m = val(box.text());
}

// Decides what a finished entry needs: nothing, a recalculation, or a pay period first. The tests
// run from the special cases to the general one, and the period list opens only at the end, for a
// non-empty amount that has changed.
void Form1::leaveAmount(ui::TextBox& box) {
    // While the wage window is open, the wages it writes need no pay period.
    if ((&box == &Text3 || &box == &Text4) && windows_.form9().visible()) {
        List3.setVisible(false);
        return;
    }
    if (List3.visible() && !returningFocus_) {
        List3.setFocus();
        return;
    }
    // Keeps the number of children in step with the amount: an empty amount sets the count to 0,
    // and an amount beside a count of 0 raises it to 1. A count of 2 or more beside an amount is
    // left alone.
    if (&box == &Text18 || &box == &Text26) {
        ui::ComboBox& children = &box == &Text18 ? Combo15 : Combo17;
        if (box.text().empty() && children.text() != "0") children.setText("0");
        if (!box.text().empty() && children.text() == "0") children.setText("1");
    }
    // With ip at 1 or 2 the pension comes from ipers and is already yearly, so no period is asked.
    // Resetting ip makes this hold for one departure only; the next typed pension gets the period
    // list again.
    if ((&box == &Text12 || &box == &Text20) && !box.text().empty() && (ip.num() == 1 || ip.num() == 2)) {
        ip = 0;
        recalculate();
        return;
    }
    if (box.text().empty()) {
        recalculate();
        return;
    }
    box.setText(amountFormat(box.text()));
    // Only a changed value opens the list. A field entered at 26000 and left at 26000 is taken as
    // already yearly, even if it was typed again; 500 typed over it asks for the period.
    if (val(box.text()) != m.num()) openPeriods(box);
}

void Form1::openPeriods(ui::TextBox& box) {
    // Has to be set before the list shows: placePeriods looks the field up by this name, and
    // periodsGotFocus hides the list again when the name is empty.
    m1 = lowerCase(box.name());
    placePeriods();
    // Above every other control of the window while it shows, whichever column it opens beside.
    List3.zOrder(0);
    List3.setVisible(true);
}

void Form1::placePeriods() {
    const std::string pending = m1.str();
    for (const Placement& place : kPlacements) {
        if (pending == place.field) {
            List3.setTop(place.top);
            List3.setLeft(place.left);
            return;
        }
    }
    const int number = fieldNumber(pending);
    // A name found neither in the table nor in this range leaves the list where it was.
    if (number < 11 || number > 26) return;
    if (ui::Control* field = find(pending)) List3.setTop(field->top());
    // Beside the noncustodial column for Text11 to Text19 (the custodial union dues included), beside
    // the custodial column for Text20 to Text26.
    List3.setLeft(number <= 19 ? 6560 : 8000);
}

// Earlier states are not remembered. Locking disables every row flagged kLocked; unlocking enables
// them again except those also flagged kKeptOff, which stay disabled. Each kLocked row must name a
// control of this window, as the result of find is used directly.
void Form1::lockInputs(bool locked) {
    for (const InputRow<MainInputs>& row : form1Inputs()) {
        if (!(row.flags & kLocked) || (!locked && (row.flags & kKeptOff))) continue;
        find(row.name)->setEnabled(!locked);
    }
}

// Besides answering, it moves the focus to the waiting list, so a caller that gets true can simply
// stop.
bool Form1::periodPending() {
    if (!List3.visible()) return false;
    List3.setFocus();
    return true;
}

void Form1::periodsGotFocus() {
    if (m1.str().empty()) {
        List3.setVisible(false);
        return;
    }
    // An empty m2 means that no period has been chosen yet; periodsLostFocus relies on this to
    // pull the focus back.
    m2 = "";
    if (List3.listIndex() < 0) List3.setListIndex(0);
    placePeriods();
    lockInputs(true);
}

void Form1::periodsLostFocus() {
    if (!m2.str().empty() || returningFocus_) return;
    // A period must be chosen before anything else is done.
    if (List3.setFocus()) return;
    // The focus cannot come back (the list is hidden, or the window is hidden or inactive): the
    // amount stays as it was left, unconverted.
    List3.setVisible(false);
    lockInputs(false);
}

// Turns a list row into the letter that period reads from m2. With returnFocus false the focus
// goes to List1 instead of the converted field; that wish is kept in a member only for the length
// of the call.
void Form1::choosePeriod(int row, bool returnFocus) {
    if (row < 0 || row >= static_cast<int>(kPeriods.size())) return;
    m2 = kPeriods[row].letter;
    periodToNavigation_ = !returnFocus;
    period();
    periodToNavigation_ = false;
}

// Converts the pending amount to a yearly one, writes it back, moves the focus, hides the list and
// recalculates. It does nothing unless the list is showing, so a late or repeated choice cannot
// multiply an amount twice.
void Form1::period() {
    if (!List3.visible()) return;
    // Unlocked first, because a disabled field could not take the focus back further down.
    lockInputs(false);
    ui::TextBox* field = nullptr;
    const int number = fieldNumber(m1.str());
    if (number > 0) {
        for (ui::TextBox* box : amountFields())
            if (lowerCase(box->name()) == m1.str()) field = box;
    }
    if (field) {
        double amount = val(field->text());
        // At most one letter matches: 500 with "b" becomes 500 * 26 = 13000, and "y" leaves the
        // amount unchanged.
        for (const Period& p : kPeriods)
            if (m2.str() == p.letter) amount *= p.factor;
        if (amount > kAmountLimit) {
            dialogs().msgBox(kLimitMessage);
            amount = 0;
        }
        field->setText(amountFormat(amount));
        if (field == &Text16 || field == &Text24) dialogs().msgBox(kSpousalNote);
    }
    // Back to the converted amount; to the navigation list when the user pressed there.
    returningFocus_ = true;
    if (!field || periodToNavigation_ || !field->setFocus()) List1.setFocus();
    List3.setVisible(false);
    List3.setListIndex(0);
    returningFocus_ = false;

    setMousePointer(11);
    recalculate();
    setMousePointer(0);
    // A name left here could make enterAmount send a later entry into Text3 or Text11 on to this
    // field.
    m1 = "";
}

// ----- choice lists, check boxes, result label --------------------------------------------------

void Form1::connectChoices() {
    for (ui::ComboBox* list :
         {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8, &Combo9, &Combo10, &Combo11,
          &Combo12, &Combo13, &Combo14, &Combo15, &Combo17}) {
        // Typed characters are dropped, so the keyboard cannot put a text of its own in the box. A
        // click then moves the focus to List1, and the recalculation follows from the lost focus.
        list->onKeyPress = [](int& ascii) { ascii = 0; };
        list->onClick = [this] { List1.setFocus(); };
        list->onLostFocus = [this] { recalculate(); };
    }
    // Replaces the click handler set in the loop above, so it must come after that loop and move
    // the focus itself. Both buttons are available only while the chosen text starts with "0".
    Combo14.onClick = [this] {
        const bool ordinary = Combo14.text().starts_with("0");
        Command20.setEnabled(ordinary);
        Command17.setEnabled(ordinary);
        List1.setFocus();
    };
    for (ui::ComboBox* guarded : {&Combo13, &Combo14}) {
        guarded->onGotFocus = [this] {
            // Checked on entry, before a value can change: with split custody on, the focus is
            // sent away after the message.
            if (!splitOn()) return;
            dialogs().msgBox(kSplitGuard);
            Frame6.setVisible(false);
            List1.setFocus();
        };
    }
    Combo15.onDblClick = [this] { contextHelp(); };
    Combo17.onDblClick = [this] { contextHelp(); };
    List2.onClick = [this] { contextHelp(); };
    List2.onDblClick = [this] { contextHelp(); };

    for (ui::CheckBox* box : {&Check1, &Check2, &Check3, &Check5, &Check6, &Check7, &Check9, &Check10,
                              &Check11, &Check13, &Check14, &Check15}) {
        box->onClick = [this] {
            // While oold holds -3, a click does not calculate. Unlike recalculate, this path does
            // not call runSplit itself.
            if (oold.num() != -3) windows_.calc();
        };
    }

    Text1.onKeyPress = [this](int& ascii) {
        if (ascii != ui::key::Enter) return;
        ascii = 0;
        Text2.setFocus();
    };
    Text2.onKeyPress = [this](int& ascii) {
        if (ascii != ui::key::Enter) return;
        ascii = 0;
        Text1.setFocus();
    };
    for (ui::TextBox* description : {&Text27, &Text29, &Text33, &Text35}) {
        description->onKeyPress = [description](int& ascii) {
            if (ascii != ui::key::Enter) return;
            ascii = 0;
            description->setSelLength(0);
            description->setSelStart(0);
        };
    }
    List1.onKeyPress = [](int& ascii) { ascii = 0; };

    Label95.onChange = [this] {
        const std::string& shown = Label95.caption();
        // Setting the caption below can raise this handler again; the picture test then ends it
        // after one round.
        if (shown.empty() || inSupportPicture(shown)) return;
        Label95.setCaption(formatNumber(val(shown), "$##,##0.00"));
    };
    Label95.onClick = [this] { dialogs().msgBox(kSupportNote); };
    Label94.onClick = [this] { dialogs().msgBox(kSupportNote); };
}

void Form1::recalculate() {
    windows_.calc();
    runSplit();
}

// ----- pension -----------------------------------------------------------------------------------

void Form1::ipers() {
    // The caller chooses the parent through ip beforehand: 1 for noncustodial, 2 for custodial.
    // After a finished calculation ip keeps that value, which tells leaveAmount that the pension
    // is yearly; a No, a cancelled prompt or an empty entry sets it to 0.
    const bool custodial = ip.num() == 2;
    if (!custodial && ip.num() != 1) return;
    ui::TextBox& pension = custodial ? Text20 : Text12;
    ui::TextBox& wage = custodial ? Text4 : Text3;
    const std::string name = custodial ? "Custodial" : "Noncustodial";
    const std::string title =
        std::string(custodial ? "CUSTODIAL" : "NONCUSTODIAL") + " IPERS - MANDATORY PENSION";

    pension.setFocus();
    // Set after the focus has moved. While it names the pension field, enterAmount passes an entry
    // into Text11 on to that field.
    m1 = custodial ? "text20" : "text12";
    const std::string question =
        "This function allows the program to calculate the Mandatory Pension amount for IPERS employees.  "
        "These employees fall into three classes:\r\r" +
        std::string(kClasses) + name + " wages will be used to determine the mandatory pension.\r\rProceed?";
    if (dialogs().msgBox(question, ui::Buttons::YesNo, ui::Icon::None, 1, title) != ui::Answer::Yes) {
        ip = 0;
        return;
    }

    double wages = 0;
    for (;;) {
        const std::optional<std::string> entry = dialogs().inputBox(
            "Enter the amount of " + name +
                " wages covered under IPERS.\r\rDo NOT enter comma's, dollar signs " + "or negative numbers!",
            ui::kDefaultTitle, wage.text());
        if (!entry || entry->empty()) {
            ip = 0;
            return;
        }
        if (entry->find_first_of("$,") != std::string::npos) {
            dialogs().msgBox("Do not enter dollar signs or comma's");
            continue;
        }
        wages = val(*entry);
        if (wages <= 0) return;
        break;
    }
    // The covered wages may be less than the whole income, so the income is only ever raised. With
    // 40000 in the field, an entry of 45000 replaces it, while 30000 leaves it and serves for the
    // pension alone.
    if (val(wage.text()) < wages) {
        wage.setText(amountFormat(wages));
        dialogs().msgBox(custodial ? "Income for the Custodial parent has been updated."
                                   : "Income for the Noncustodial parent has been updated");
    }

    double rate = 0;
    for (;;) {
        const std::optional<std::string> entry = dialogs().inputBox(
            "Enter the percentage of wages to be considered.\r\rCommon percentages for each group:\r\r" +
                std::string(kClasses) +
                "The most common percentage of 3.70% is entered below and you may change this as needed."
                "\r\rEnter percentages (such as 3.70) without the percent sign.",
            ui::kDefaultTitle, "3.70");
        if (!entry || entry->empty()) {
            ip = 0;
            return;
        }
        rate = val(*entry);
        // Exactly 15.3 is accepted. A rate outside the range asks again, with 3.70 preset once
        // more.
        if (rate > 15.3) {
            dialogs().msgBox("Percentage is too large - 15.3% maximum");
            continue;
        }
        if (rate <= 0) {
            dialogs().msgBox("Percentage must be greater than zero");
            continue;
        }
        break;
    }
    // Wages of 40000 at 3.70 give 40000 * 3.70 / 100 = 1480.
    pension.setText(amountFormat(wages * rate / 100));
    recalculate();
}

}  // namespace velt
