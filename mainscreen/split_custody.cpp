// Split custody, Reverse and the message naming the parties: the split-custody pass that computes
// the case both ways, the button that switches the mode, and the exchange of the two parents.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "affidavit/affidavit_window.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "calculation/reverse.h"
#include "calculation/what_if.h"
#include "mainscreen/main_window.h"
#include "shared/case_record.h"
#include "shared/numbers.h"
#include "shared/strings.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

// An amount of zero comes out in this format as "$0.00", the text expected when the two parents'
// support cancels out.
constexpr const char* kMoney = "$##,##0.00";

constexpr const char* kReverseQuestion =
    "This option will reverse the Noncustodial and Custodial information.\r\r"
    "This is useful to create Child Support Worksheets for either scenario when it is unknown who will be "
    "the Noncustodial or Custodial parent.\r\r"
    "The Petitioner and Respondent will remain as Petitioner and Respondent\r\r"
    "Do you want to reverse this information?";

constexpr const char* kExtraordinaryVisitation =
    "Sorry.  We are currently unable to perform the split custoday calculation when a parent has "
    "extraordinary visitation days.";
constexpr const char* kCountReset =
    "The number of children considered for support may need to be reset if you leave the SPLIT CUSTODY "
    "mode.";
// Goes in front of the first question only; the custodial parent's question is asked without it.
constexpr const char* kSplitIntro =
    "Split Custody\r\r"
    "This feature allows you to quickly determine split custody calculations and prepare a special Child "
    "Support Worksheet.\r\r"
    "In the field below, enter the number of children as a number (ie 1 and not 'One').\r\r";
constexpr const char* kNotANumber = "Please enter a number";
constexpr const char* kTooMany =
    "Wow! That seems like a lot of kids!\rSorry, this program can only handle 15 children or less.";

// Cents, so that amounts less than half a cent apart count as equal.
double cents(double amount) {
    // 100.004 becomes 10000.4, then 10000, then 100.00. std::round takes halves away from zero.
    return std::round(amount * 100.0) / 100.0;
}

void exchange(ui::TextBox& a, ui::TextBox& b) {
    // The first text is copied before setText overwrites it; without the copy both boxes would end
    // up with the second text.
    std::string first = a.text();
    a.setText(b.text());
    b.setText(first);
}

void exchange(ui::ComboBox& a, ui::ComboBox& b) {
    std::string first = a.text();
    a.setText(b.text());
    b.setText(first);
}

// Check boxes change hands without their click rules: the exchange starts no calculation.
void exchange(ui::CheckBox& a, ui::CheckBox& b) {
    // std::exchange leaves each handler null while the values are written, so a setValue that
    // fires onClick finds nothing to run.
    auto clickA = std::exchange(a.onClick, nullptr);
    auto clickB = std::exchange(b.onClick, nullptr);
    const int first = a.value();
    a.setValue(b.value());
    b.setValue(first);
    // Each handler goes back to its own box: the values change hands, the handlers do not.
    a.onClick = std::move(clickA);
    b.onClick = std::move(clickB);
}

// The pair's two controls change contents, as their kind holds it.
void exchange(const ui::Form& form, const calculation::ReversePair& pair) {
    ui::Control* first = form.find(pair.first);
    ui::Control* second = form.find(pair.second);
    // The cast types choose the overload. A text box paired with another kind fails the inner test
    // and falls through to the throw, as does a null pointer, which dynamic_cast passes on as
    // null.
    if (auto* a = dynamic_cast<ui::TextBox*>(first))
        if (auto* b = dynamic_cast<ui::TextBox*>(second)) return exchange(*a, *b);
    if (auto* a = dynamic_cast<ui::ComboBox*>(first))
        if (auto* b = dynamic_cast<ui::ComboBox*>(second)) return exchange(*a, *b);
    if (auto* a = dynamic_cast<ui::CheckBox*>(first))
        if (auto* b = dynamic_cast<ui::CheckBox*>(second)) return exchange(*a, *b);
    throw std::logic_error(std::string("no pair of like controls ") + pair.first + ", " + pair.second +
                           " on " + form.name());
}

// The count an answer gives: its leading whole number, alone or followed by a blank and words
// ("2", "2 kids"); 0 for anything else ("two", "-2", "2.5", "1e1").
double countIn(const std::string& answer) {
    // "2 kids" gives end 1, a blank at that place, and "2" for val. "2.5" also gives end 1 but
    // finds a point there, so the answer is 0. val is handed digits alone, so its own reading of
    // signs, points or exponents does not matter.
    const std::string text = trimBlanks(answer);
    const size_t end = text.find_first_not_of("0123456789");
    if (end == 0) return 0;
    if (end != std::string::npos && text[end] != ' ' && text[end] != '\t') return 0;
    return val(text.substr(0, end));
}

// A count of children: a whole number from 1 to 15, asked again until one is given. Nothing when
// the user gives no answer.
std::optional<int> askCount(ui::Dialogs& dialogs, const std::string& prompt) {
    for (;;) {
        const std::optional<std::string> answer = dialogs.inputBox(prompt);
        // Cancel and an empty answer both end the asking; any other answer that is not a usable
        // count brings a message and the question again.
        if (!answer || answer->empty()) return std::nullopt;
        const double count = countIn(*answer);
        // The count is still a double here, so a long run of digits is refused as too large before
        // the cast to int could overflow.
        if (count > 15) {
            dialogs.msgBox(kTooMany);
        } else if (count < 1) {
            dialogs.msgBox(kNotANumber);
        } else {
            return static_cast<int>(count);
        }
    }
}

std::string children(const Value& count) {
    return count.num() > 1 ? " children" : " child";
}

}  // namespace

// pressSplit switches on with 2 and off with 0; a record holding 1 counts as split custody too.
bool Form1::splitOn() const {
    const Value& mode = windows_.record().split;
    return mode.num() == 1 || mode.num() == 2;
}

void Form1::runSplit() {
    // Cleared before the mode is tested, so a call with the mode off also removes an "Owed by"
    // line left from an earlier pass.
    Label8.setCaption("");
    Label8.setVisible(false);
    if (!splitOn()) return;
    CaseRecord& record = windows_.record();
    record.sp1 = Combo13.text();
    record.sp2 = Combo4.text();
    record.sp3 = Combo5.text();

    // Both ways on copies of the case: as it stands with the custodial parent's children, then
    // reversed (as Reverse leaves it, run twice) with the noncustodial parent's. The windows and the
    // case record keep the case as it stands.
    CaseInputs inputs = windows_.caseInputs();
    // calcOn works on this copy, and the same copy goes through all the runs below, because a
    // later run needs the gross incomes an earlier one left in it. Only the results are taken back
    // into the record.
    CaseRecord copy = record;
    // splitx is the number of children living with the custodial parent, so this run gives what
    // the noncustodial parent owes.
    inputs.Form1.Combo13 = record.splitx.str();
    calculation::calcOn(windows_, inputs, copy);
    record.sp4 = copy.msa.num();
    record.splitgpx = copy.gp;

    inputs = calculation::reversed(std::move(inputs));
    // Reverse's own two runs of the reversed case: the twenty-percent overrides start from the gross
    // incomes of the run before.
    calculation::calcOn(windows_, inputs, copy);
    calculation::calcOn(windows_, inputs, copy);
    // The noncustodial parent's children count only from here on; the two runs before merely
    // prepare the copy, and their support amounts are not kept.
    inputs.Form1.Combo13 = record.splity.str();
    calculation::calcOn(windows_, inputs, copy);
    record.sp5 = copy.msa.num();
    record.splitgpy = copy.gp;

    const double owedByNoncustodial = cents(record.sp4.num());
    const double owedByCustodial = cents(record.sp5.num());
    // With 700.00 owed by the noncustodial parent and 450.00 by the custodial one, the net is
    // 250.00 and splitowe becomes "NC". Both sides are rounded before they are compared, so a
    // difference that rounding removes leaves splitowe empty and Label8 hidden.
    record.sp6 = cents(std::abs(owedByNoncustodial - owedByCustodial));
    record.splitowe1 = formatNumber(record.sp6.num(), kMoney);
    record.splitowe = owedByNoncustodial > owedByCustodial   ? "NC"
                      : owedByCustodial > owedByNoncustodial ? "C"
                                                             : "";
    Command20.setCaption("UnSplit");
    Label95.setCaption(record.splitowe1.str());

    const std::string noncustodial = Text1.text().empty() ? std::string("Noncustodial") : Text1.text();
    const std::string custodial = Text2.text().empty() ? std::string("Custodial") : Text2.text();
    if (record.splitowe.str() == "C") {
        Label8.setCaption("Owed by " + custodial);
        Label8.setVisible(true);
    } else if (record.splitowe.str() == "NC") {
        Label8.setCaption("Owed by " + noncustodial);
        Label8.setVisible(true);
    }
}

// Reads the amounts runSplit stored in the record, so the pass must have run first. An empty
// splitowe leaves the "Cancels Out" line in place.
std::string Form1::splitSummary() const {
    const CaseRecord& record = windows_.record();
    std::string owes = "Child Support Cancels Out";
    if (record.splitowe.str() == "NC") owes = "Noncustodial owes: " + record.splitowe1.str();
    if (record.splitowe.str() == "C") owes = "Custodial owes: " + record.splitowe1.str();
    return "Noncustodial Child Support: " + formatNumber(record.sp4.num(), kMoney) + "\r" +
           "Custodial Child Support: " + formatNumber(record.sp5.num(), kMoney) + "\r" + owes + "\r\r" +
           "This program is now in the SPLIT CUSTODY mode.\r\r" +
           "Click the button UNSPLIT to end split custody calculations and forms.";
}

void Form1::reverse() {
    if (periodPending()) return;
    CaseRecord& record = windows_.record();
    // In split or shared custody the exchange runs without the question, the closing messages or
    // the moves in List1.
    const bool quiet = splitOn() || record.sharedcustody.num() > 0;
    if (!quiet && dialogs().msgBox(kReverseQuestion, ui::Buttons::YesNo, ui::Icon::None, 1,
                                   "Reversing Information") != ui::Answer::Yes)
        return;
    const int row = List1.listIndex();

    // Pairs belong to this window unless they name the overrides or the credits window; the
    // exchange looks both controls up by name on the one form chosen.
    for (const calculation::ReversePair& pair : calculation::reversePairs()) {
        const ui::Form* form = this;
        if (pair.window == calculation::ReverseWindow::Overrides) form = &windows_.form11();
        if (pair.window == calculation::ReverseWindow::Credits) form = &windows_.form7();
        exchange(*form, pair);
    }

    reverseAffidavit(windows_.form2());

    calculation::reverseParties(record);

    // Two runs are needed: the twenty-percent overrides start from the gross incomes of the run
    // before, which after the first run are those of the reversed case.
    windows_.calc();
    windows_.calc();
    if (quiet) return;

    List1.setListIndex(0);
    recalculate();
    std::string done = "The information has been reversed!\r";
    // Looked at after the exchange, so Text18 now holds what stood in its partner before.
    if (!Text18.text().empty())
        done += "Warning!  The noncustodial parent is now claiming child care expenses!";
    dialogs().msgBox(done);
    ident();
    List1.setListIndex(row);
}

void Form1::pressSplit() {
    if (periodPending()) return;
    if (splitOn()) {
        // The mode goes off and the count goes back before calc, so the case is calculated with
        // its own number of children.
        windows_.record().split = 0;
        Command20.setCaption("Split");
        Label8.setVisible(false);
        restoreSupportChildren();
        windows_.calc();
        List1.setFocus();
        return;
    }
    // A band such as "0 to 127" passes; "148 to 166" is refused before anything in the case has
    // changed.
    if (!Combo14.text().starts_with("0")) {
        dialogs().msgBox(kExtraordinaryVisitation);
        return;
    }
    // Emptied first, so that a case with a count of 1 has nothing to restore and cannot receive a
    // count kept from an earlier switch.
    presplitcount.clear();
    if (val(Combo13.text()) > 1) {
        presplitcount = Combo13.text();
        Combo13.setText("1");
        dialogs().msgBox(kCountReset);
    }
    const std::string noncustodial =
        Text1.text().empty() ? std::string("the Noncustodial parent") : Text1.text();
    const std::optional<int> withNoncustodial =
        askCount(dialogs(), kSplitIntro + std::string("How many children will ") + noncustodial + " have?");
    std::optional<int> withCustodial;
    if (withNoncustodial) {
        const std::string custodial =
            Text2.text().empty() ? std::string("the Custodial parent") : Text2.text();
        withCustodial = askCount(dialogs(), "How many children will " + custodial + " have?");
    }
    if (!withNoncustodial || !withCustodial) {
        // The mode never went on: the case keeps its count.
        windows_.record().split = 0;
        // A new calculation is needed only if the count had been set to 1 and is now put back.
        if (restoreSupportChildren()) windows_.calc();
        List1.setFocus();
        return;
    }
    CaseRecord& record = windows_.record();
    // Asked in one order and stored crosswise: two children with the noncustodial parent and one
    // with the custodial give splity "2" and splitx "1".
    record.splitx = std::to_string(*withCustodial);
    record.splity = std::to_string(*withNoncustodial);
    // Must be set before runSplit, which returns at once while the mode is off. The pass comes
    // after calc so that its net amount is the one left in Label95.
    record.split = 2;
    windows_.calc();
    runSplit();
    Command20.setCaption("UNSPLIT");
    dialogs().msgBox(splitSummary());
    List1.setListIndex(0);
    List1.setFocus();
}

// Tells the caller whether Combo13 was changed. The kept count is used up, so a second call does
// nothing.
bool Form1::restoreSupportChildren() {
    if (presplitcount.isEmpty()) return false;
    Combo13.setText(presplitcount.str());
    presplitcount.clear();
    return true;
}

void Form1::ident() {
    CaseRecord& record = windows_.record();
    // An empty petitioner makes the noncustodial parent the Respondent, which agrees with the "C"
    // stored further down.
    const bool noncustodialPetitions = record.petitioner.str() == "NC";
    const std::string noncustodialRole = noncustodialPetitions ? "Petitioner" : "Respondent";
    const std::string custodialRole = noncustodialPetitions ? "Respondent" : "Petitioner";
    std::string text = "Noncustodial Parent: " + std::string(2, ' ') + Text1.text() + "  (" +
                       noncustodialRole + ")\r\r" + "Custodial Parent:" + std::string(10, ' ') +
                       Text2.text() + "  (" + custodialRole + ")\r\r";
    // The defaults are written to the record, so showing the message also settles an empty
    // petitioner or represented role.
    if (record.represent.str().empty()) record.represent = "Petitioner";
    if (record.petitioner.str().empty()) record.petitioner = "C";
    const std::string represent = record.represent.str();
    const std::string petitioner = record.petitioner.str();
    std::string party;
    // The roles are matched to a parent: a represented Respondent is the noncustodial parent when
    // the custodial one petitions, and the other way round.
    if ((represent == "Petitioner" && petitioner == "NC") || (represent == "Respondent" && petitioner == "C"))
        party = Text1.text().empty() ? std::string("(Noncustodial Parent)") : Text1.text();
    if ((represent == "Petitioner" && petitioner == "C") || (represent == "Respondent" && petitioner == "NC"))
        party = Text2.text().empty() ? std::string("(Custodial Parent)") : Text2.text();
    text += "You represent:" + std::string(14, ' ') + party + "  (" + represent + ")\r";
    if (record.split.num() >= 1) {
        // With petitioner "C", splitx 1 and splity 3 the line reads "Petitioner has 1 child,
        // Respondent has 3 children".
        const Value& petitionerCount = petitioner == "C" ? record.splitx : record.splity;
        const Value& respondentCount = petitioner == "C" ? record.splity : record.splitx;
        text += "\rSplit Custody\rPetitioner has " + petitionerCount.str() + children(petitionerCount) +
                ", Respondent has " + respondentCount.str() + children(respondentCount);
    }
    dialogs().msgBox(text);
}

}  // namespace velt
