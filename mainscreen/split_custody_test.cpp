// Split custody, Reverse and the message naming the parties, driven as a user drives them: the
// Split button with its questions, the pass on every later edit, a client file saved in split
// custody, and Reverse on the whole case.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "clientfiles/client_files.h"
#include "mainscreen/clear_case.h"
#include "shared/case_record.h"
#include "shared/numbers.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;
using Answer = ui::Answer;
using Snapshot = std::map<std::string, std::string>;

// The entries in which two snapshots differ, for the failure message.
std::string differences(const Snapshot& a, const Snapshot& b) {
    // Goes through the keys of the first snapshot; one that the second lacks is shown with
    // "(none)".
    std::string out;
    for (const auto& [key, value] : a)
        if (auto it = b.find(key); it == b.end() || it->second != value)
            out += key + ": " + value + " / " + (it == b.end() ? "(none)" : it->second) + "\n";
    return out;
}

// The parent's name follows directly, so the text ends in a blank.
constexpr const char* kPrompt = "How many children will ";

// One parent's side of a case.
struct Parent {
    // All members are text because they are typed into controls. Their order matters to the brace
    // lists below.
    std::string name, wage, medical, claimed, status, district;
};
// John and Mary differ in each member, so an exchange that misses one of them shows up in a
// comparison.
inline const Parent kJohn{"John", "52000", "1200", "1", "Single", "Adel-DeSoto-Minburn 3%"};
inline const Parent kMary{"Mary", "31000", "", "0", "Head of House", "Ames 5%"};

// A case of two working parents typed into a program's windows, then calculated.
void enterCaseInto(Program& p, const Parent& noncustodial, const Parent& custodial,
                   const std::string& supportChildren) {
    // Takes the program as a parameter so that the fixture's case and the comparison case of
    // supportOf are entered by the same steps. Calculation comes last, once all the entries are
    // in.
    Form1& m = p.form1();
    m.Text1.setText(noncustodial.name);
    m.Text2.setText(custodial.name);
    m.Text3.setText(noncustodial.wage);
    m.Text4.setText(custodial.wage);
    m.Text13.setText(noncustodial.medical);
    m.Text21.setText(custodial.medical);
    m.Combo4.setText(noncustodial.claimed);
    m.Combo5.setText(custodial.claimed);
    m.Combo11.setText(noncustodial.status);
    m.Combo12.setText(custodial.status);
    m.Combo13.setText(supportChildren);
    // The school districts stand in the credits window, Combo3 for the noncustodial parent and
    // Combo4 for the custodial one.
    p.form7().Combo3.setText(noncustodial.district);
    p.form7().Combo4.setText(custodial.district);
    m.recalculate();
}
// The parts of the program come from a base class, so they exist before the member main is bound
// to the program's main window and before the constructor body fills the folder.
class SplitCustody : public ::testing::Test, protected testing::ProgramParts {
  protected:
    SplitCustody() { folder.seedFromData(); }

    void SetUp() override { main.show(); }

    void enterCase(const Parent& noncustodial = kJohn, const Parent& custodial = kMary) {
        enterCaseInto(program, noncustodial, custodial, "1");
    }

    // Every input control of the four windows, the case record and the split state, as text.
    Snapshot snapshot(bool withResults = false) {
        // With results, nearly the whole record is taken, to show that a pass left it alone.
        // Without them, the comparison keeps to the inputs and the fields chosen below, for a case
        // that has been reversed and reversed back.
        Snapshot v;
        auto controls = [&v](ui::Form& form) {
            for (ui::Control* c : form.controls()) {
                // The form's name is part of the key because different windows have controls of
                // the same name, such as Combo3 and Combo4. Labels and buttons match none of the
                // casts, so their captions are not compared.
                const std::string key = form.name() + "." + c->name();
                if (auto* box = dynamic_cast<ui::TextBox*>(c)) v[key] = box->text();
                if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) v[key] = combo->text();
                if (auto* check = dynamic_cast<ui::CheckBox*>(c)) v[key] = std::to_string(check->value());
                if (auto* list = dynamic_cast<ui::ListBox*>(c))
                    for (const std::string& item : list->items())
                        v[key] += item + "|";
            }
        };
        controls(main);
        controls(program.form2());
        controls(program.form7());
        controls(program.form11());
        for (const CaseRecord::Field& f : CaseRecord::fields()) {
            const std::string name(f.name);
            // The split pass keeps its working copies, its mode and its results in the record.
            if ((name.starts_with("sp") && name.size() == 3) || name.starts_with("split")) continue;
            if (!withResults && name != "petitioner" && name != "represent" && !name.starts_with("p") &&
                !name.starts_with("r") && !name.starts_with("inc") && !name.starts_with("est"))
                continue;
            // Number and text are both kept, so a change in either one shows.
            const Value& value = program.record().*f.member;
            v["record." + name] = value.isEmpty() ? "" : std::to_string(value.num()) + "|" + value.str();
        }
        return v;
    }

    // The Split button answered with the two counts, the summary read.
    std::string switchOn(const std::string& noncustodial, const std::string& custodial) {
        // The answers are queued before the click because the questions open while the click is
        // still running. The first question is matched in part, as the introduction stands before
        // it; the second is matched whole.
        dialogs.expectInput(noncustodial).withTextContaining(kPrompt + main.Text1.text());
        dialogs.expectInput(custodial).withText(kPrompt + main.Text2.text() + " have?");
        dialogs.expectMessage().withTextContaining("SPLIT CUSTODY mode");
        EXPECT_TRUE(user::click(main.Command20));
        dialogs.checkDone();
        // The summary is the last message, even when the reset message came before the questions.
        return dialogs.messageTexts().back();
    }

    Form1& main = program.form1();
};

// The support of a case typed afresh into a program of its own.
double supportOf(const Parent& noncustodial, const Parent& custodial, const std::string& children) {
    // A program of its own knows nothing of split custody or of earlier edits, so its support is
    // an independent check on the pass.
    testing::ProgramParts other;
    other.folder.seedFromData();
    enterCaseInto(other.program, noncustodial, custodial, children);
    return other.program.record().msa.num();
}

TEST_F(SplitCustody, TwoAndOneChildrenGiveBothAmountsTheNetAndTheCaseAsEntered) {
    enterCase();
    // Taken after the calculation and with the results, so the later comparison also catches a
    // support amount overwritten by the reversed runs.
    const Snapshot entered = snapshot(true);
    const std::string plainSupport = main.Label95.caption();

    const std::string summary = switchOn("2", "1");
    // The first answer, John's two children, belongs in splity; Mary's one child belongs in
    // splitx.
    EXPECT_EQ(program.record().splity.str(), "2");
    EXPECT_EQ(program.record().splitx.str(), "1");
    EXPECT_EQ(program.record().split.num(), 2);
    EXPECT_EQ(main.Command20.caption(), "UNSPLIT");
    // Each amount is the case computed by hand: one child with Mary (John pays), two children with
    // John (Mary pays, the parents in each other's columns, each with their own school district).
    EXPECT_DOUBLE_EQ(program.record().sp4.num(), supportOf(kJohn, kMary, "1"));
    // The second amount needs the parents in exchanged places as well as the other count; changing
    // the count alone would not give it.
    EXPECT_DOUBLE_EQ(program.record().sp5.num(), supportOf(kMary, kJohn, "2"));
    // The lines below expect John to owe the difference, so the test stops here if the amounts do
    // not fall that way.
    ASSERT_GT(program.record().sp4.num(), program.record().sp5.num());
    const std::string net =
        formatNumber(program.record().sp4.num() - program.record().sp5.num(), "$##,##0.00");
    EXPECT_EQ(summary,
              "Noncustodial Child Support: " + formatNumber(program.record().sp4.num(), "$##,##0.00") +
                  "\rCustodial Child Support: " + formatNumber(program.record().sp5.num(), "$##,##0.00") +
                  "\rNoncustodial owes: " + net +
                  "\r\rThis program is now in the SPLIT CUSTODY mode.\r\rClick the button UNSPLIT to "
                  "end split custody calculations and forms.");
    EXPECT_EQ(program.record().splitowe.str(), "NC");
    EXPECT_EQ(main.Label95.caption(), net);
    EXPECT_TRUE(main.Label8.visible());
    EXPECT_EQ(main.Label8.caption(), "Owed by John");

    // After the pass every input and the case record hold the case as entered, with its own support.
    const Snapshot after = snapshot(true);
    EXPECT_TRUE(after == entered) << differences(after, entered);

    // Every later edit runs the pass again; UNSPLIT gives the plain support back.
    main.Text9.setText("");
    main.recalculate();
    EXPECT_EQ(main.Label95.caption(), net);
    // The button press leaves "UNSPLIT" and the pass writes "UnSplit", so this caption shows that
    // the edit ran the pass again.
    EXPECT_EQ(main.Command20.caption(), "UnSplit");
    ASSERT_TRUE(user::click(main.Command20));
    EXPECT_EQ(program.record().split.num(), 0);
    EXPECT_EQ(main.Command20.caption(), "Split");
    EXPECT_FALSE(main.Label8.visible());
    // The net amount has made way for the support the case showed before Split was pressed.
    EXPECT_EQ(main.Label95.caption(), plainSupport);
}

// The pass computes both ways on copies of the case: switching on and every later edit write no
// input of the case's windows but the one typed.
TEST_F(SplitCustody, ThePassWritesNoInputOfTheCase) {
    enterCase();
    const Snapshot entered = snapshot(true);
    // Comparing snapshots alone would miss an input that was changed and then put back; the
    // watchers record each write as it happens.
    std::vector<std::string> written;
    for (ui::Form* form :
         std::initializer_list<ui::Form*>{&main, &program.form2(), &program.form7(), &program.form11()}) {
        for (ui::Control* c : form->controls()) {
            // Only the kinds of control that take input are watched; labels such as Label95 are
            // expected to change.
            if (!dynamic_cast<ui::TextBox*>(c) && !dynamic_cast<ui::ComboBox*>(c) &&
                !dynamic_cast<ui::CheckBox*>(c))
                continue;
            // The list is captured by reference because all the watchers add to the same one; the
            // form and control pointers are copied, as they change with the loops.
            c->watch([&written, form, c](ui::Property p) {
                if (p == ui::Property::Text || p == ui::Property::Value)
                    written.push_back(form->name() + "." + c->name());
            });
        }
    }
    switchOn("2", "1");
    const double owed = program.record().sp4.num();
    // The case has a support count of 1, so Split has no need to reset Combo13 and the list stays
    // empty.
    EXPECT_EQ(written, std::vector<std::string>{});
    // John's interest income: he owes more.
    main.Text9.setText("3500");
    main.recalculate();
    EXPECT_EQ(written, std::vector<std::string>{"Form1.Text9"});
    // The greater amount proves that the edit reached the copies, not merely that nothing was
    // written.
    EXPECT_GT(program.record().sp4.num(), owed);
    main.Text9.setText("");
    main.recalculate();
    // Clearing the entry brings back the earlier amount exactly, so nothing of the edited pass is
    // carried into the next one.
    EXPECT_DOUBLE_EQ(program.record().sp4.num(), owed);
    const Snapshot after = snapshot(true);
    EXPECT_TRUE(after == entered) << differences(after, entered);
}

TEST_F(SplitCustody, AmountsLessThanHalfACentApartCancelOut) {
    // The same parent twice: both computations give the same amount.
    enterCase(kJohn, Parent{"Jim", kJohn.wage, kJohn.medical, kJohn.claimed, kJohn.status, kJohn.district});
    // Jim has John's figures and each parent has one child, so exchanging the two changes only the
    // names.
    const std::string summary = switchOn("1", "1");
    EXPECT_NEAR(program.record().sp4.num(), program.record().sp5.num(), 0.005);
    EXPECT_EQ(program.record().splitowe1.str(), "$0.00");
    EXPECT_EQ(main.Label95.caption(), "$0.00");
    // An empty splitowe means that nobody owes; the label naming the payer stays hidden and the
    // summary uses its third wording.
    EXPECT_EQ(program.record().splitowe.str(), "");
    EXPECT_FALSE(main.Label8.visible());
    EXPECT_NE(summary.find("\rChild Support Cancels Out\r"), std::string::npos) << summary;
}

TEST_F(SplitCustody, CountsAreWholeNumbersFromOneToFifteen) {
    enterCase();
    struct Case {
        const char* answer;
        const char* message;
    };
    // "2.5" and "1e1" would pass as numbers in a looser reading; here the character after the
    // leading digits decides. 16 is the first count above the limit.
    const Case wrong[] = {{"0", "Please enter a number"},   {"two", "Please enter a number"},
                          {"-2", "Please enter a number"},  {"2.5", "Please enter a number"},
                          {"1e1", "Please enter a number"}, {"16", "Wow! That seems like a lot of kids!"}};
    // Each refused answer brings its message and then the same question again, so all six are
    // queued before the first accepted one.
    for (const Case& c : wrong) {
        dialogs.expectInput(c.answer).withTextContaining("How many children will John have?");
        dialogs.expectMessage().withTextContaining(c.message);
    }
    dialogs.expectInput("3").withTextContaining("John");
    // The second question refuses the same answers, and John's accepted 3 is not asked for again.
    for (const Case& c : wrong) {
        dialogs.expectInput(c.answer).withText("How many children will Mary have?");
        dialogs.expectMessage().withTextContaining(c.message);
    }
    dialogs.expectInput("2");
    dialogs.expectMessage().withTextContaining("SPLIT CUSTODY mode");
    // One click runs through both questions with all their refusals.
    ASSERT_TRUE(user::click(main.Command20));
    dialogs.checkDone();
    EXPECT_EQ(program.record().splity.str(), "3");
    EXPECT_EQ(program.record().splitx.str(), "2");

    // Cancel on the second question leaves the mode off.
    ASSERT_TRUE(user::click(main.Command20));
    dialogs.expectInput("2");
    // No value stands for Cancel. The first answer of 2 was valid, yet the mode must not go on
    // with one count alone.
    dialogs.expectInput(std::nullopt);
    ASSERT_TRUE(user::click(main.Command20));
    dialogs.checkDone();
    EXPECT_EQ(program.record().split.num(), 0);
    EXPECT_EQ(main.Command20.caption(), "Split");
}

TEST_F(SplitCustody, AnAnswerCountsByItsLeadingWholeNumber) {
    enterCase();
    struct Case {
        const char* noncustodial;
        const char* custodial;
        const char* splity;
        const char* splitx;
    };
    // The cases cover blanks around the number, a tab after it, the upper limit of 15 followed by
    // a word, and a bare number.
    for (const Case& c : {Case{"2 kids", "1 child", "2", "1"}, Case{" 3 ", "15 children", "3", "15"},
                          Case{"1\tboy", "4", "1", "4"}}) {
        // Names the case in a failure message, since the same checks run for each of them.
        SCOPED_TRACE(c.noncustodial);
        switchOn(c.noncustodial, c.custodial);
        EXPECT_EQ(program.record().splity.str(), c.splity);
        EXPECT_EQ(program.record().splitx.str(), c.splitx);
        EXPECT_EQ(program.record().split.num(), 2);
        // The mode goes off again so that the next round's click asks its questions instead of
        // ending split custody.
        ASSERT_TRUE(user::click(main.Command20));
    }
    // A leading number out of range, or one that runs on into other characters, is refused.
    dialogs.expectInput("16 kids");
    dialogs.expectMessage().withTextContaining("Wow! That seems like a lot of kids!");
    dialogs.expectInput("0 kids");
    dialogs.expectMessage().withText("Please enter a number");
    // "2kids" has a letter straight after the digit, where "2 kids" has a blank, so it is refused.
    dialogs.expectInput("2kids");
    dialogs.expectMessage().withText("Please enter a number");
    dialogs.expectInput("2,5");
    dialogs.expectMessage().withText("Please enter a number");
    // Cancel ends the first question after the refusals, and the second is then not asked.
    dialogs.expectInput(std::nullopt);
    ASSERT_TRUE(user::click(main.Command20));
    dialogs.checkDone();
    EXPECT_EQ(program.record().split.num(), 0);
}

TEST_F(SplitCustody, SwitchingOnResetsTheSupportChildrenAndRefusesExtraordinaryVisitation) {
    enterCase();
    main.Combo14.setText("148 to 166");
    dialogs.expectMessage().withTextContaining("extraordinary visitation days");
    main.Command20.press();
    // The refusal comes before the first question, so no answers are queued for this press.
    EXPECT_EQ(program.record().split.num(), 0);
    main.Combo14.setText("0 to 127");
    main.Combo13.setText("3");
    main.recalculate();
    const std::string threeChildren = main.Label95.caption();
    // Makes sure that the amount kept for the later comparisons really is the support for three
    // children.
    ASSERT_EQ(threeChildren, formatNumber(supportOf(kJohn, kMary, "3"), "$##,##0.00"));
    // Queued ahead of switchOn because the reset message appears before the first question.
    dialogs.expectMessage().withTextContaining("may need to be reset");
    switchOn("1", "2");
    // During split custody the window shows a count of 1, although the pass works with the two
    // answers.
    EXPECT_EQ(main.Combo13.text(), "1");
    // UNSPLIT gives the case its own count back, and the support of that count.
    ASSERT_TRUE(user::click(main.Command20));
    EXPECT_EQ(main.Combo13.text(), "3");
    EXPECT_EQ(main.Label95.caption(), threeChildren);
    // The caption is rounded to cents; the stored amount is compared as well, with a case typed
    // afresh.
    EXPECT_DOUBLE_EQ(program.record().msa.num(), supportOf(kJohn, kMary, "3"));

    // A Split given up at its questions keeps the count; a count of 1 is left alone.
    dialogs.expectMessage().withTextContaining("may need to be reset");
    // Cancelling the first question comes after the count was already set to 1, so the count has
    // to be put back and the support calculated again.
    dialogs.expectInput(std::nullopt);
    ASSERT_TRUE(user::click(main.Command20));
    dialogs.checkDone();
    EXPECT_EQ(program.record().split.num(), 0);
    EXPECT_EQ(main.Combo13.text(), "3");
    EXPECT_EQ(main.Label95.caption(), threeChildren);
    main.Combo13.setText("1");
    // switchOn queues no reset message here, as a count of 1 needs no reset.
    switchOn("1", "1");
    ASSERT_TRUE(user::click(main.Command20));
    EXPECT_EQ(main.Combo13.text(), "1");
}

TEST_F(SplitCustody, AnotherCaseOpenedInSplitCustodyKeepsItsOwnCount) {
    // A file saved in split custody with one support child.
    enterCase();
    switchOn("1", "1");
    const std::string file = folder.folder() + "split.vlt";
    dialogs.expectSaveFile(file);
    dialogs.expectMessage().withTitle("File Saved Successfully");
    ASSERT_TRUE(saveAFile(program));
    // Split is switched off before the count changes, so that the next press switches it on again
    // and keeps the 3.
    ASSERT_TRUE(user::click(main.Command20));
    // This case had three when Split set it to one; then the file is opened in its place.
    main.Combo13.setText("3");
    dialogs.expectMessage().withTextContaining("may need to be reset");
    switchOn("1", "2");
    // The file is opened while the mode is on and a count of 3 is waiting to be restored.
    dialogs.expectOpenFile(file);
    dialogs.expectMessage().withTextContaining("Split Custody\rPetitioner has ");
    ASSERT_TRUE(user::click(main.Command4));
    ASSERT_TRUE(user::click(main.Command10));
    dialogs.checkDone();
    ASSERT_EQ(program.record().split.num(), 2);
    // If the waiting 3 outlived the opening of the file, this press would put it into a case that
    // was saved with 1.
    ASSERT_TRUE(user::click(main.Command20));
    EXPECT_EQ(main.Combo13.text(), "1") << "the opened case's count, not the count of the case before";
}

TEST_F(SplitCustody, AFileSavedInSplitCustodyOpensInSplitCustody) {
    enterCase();
    switchOn("2", "1");
    // Kept as the screen showed it, to be compared with the amount after the file is read back.
    const std::string net = main.Label95.caption();
    const std::string file = folder.folder() + "split.vlt";
    dialogs.expectSaveFile(file);
    dialogs.expectMessage().withTitle("File Saved Successfully");
    ASSERT_TRUE(saveAFile(program));
    dialogs.expectMessage(Answer::Yes).withTitle("CLEARING ALL INFORMATION!");
    ASSERT_TRUE(startOver(program));
    // Shows that the mode was really off, so what is found after opening must come from the file.
    EXPECT_EQ(program.record().split.num(), 0);

    dialogs.expectOpenFile(file);
    dialogs.expectMessage().withTextContaining("Split Custody\rPetitioner has ");
    ASSERT_TRUE(user::click(main.Command4));
    ASSERT_TRUE(user::click(main.Command10));
    dialogs.checkDone();
    EXPECT_EQ(program.record().split.num(), 2);
    EXPECT_EQ(main.Label95.caption(), net);
    EXPECT_EQ(main.Label8.caption(), "Owed by John");
    // The pass's own spelling of the caption, since no press of the button switched the mode on
    // here.
    EXPECT_EQ(main.Command20.caption(), "UnSplit");
}

// ----- Reverse -----------------------------------------------------------------------------------

// ----- Reverse -----------------------------------------------------------------------------------

class Reverse : public SplitCustody {
  protected:
    // Reverse pressed by the user and confirmed, its message and the parties' message read.
    void reverseConfirmed() {
        // The three messages come in a fixed order: the question, the report, then the parties.
        // The report is matched in part, so it may also carry the child care warning.
        dialogs.expectMessage(Answer::Yes)
            .withTitle("Reversing Information")
            .withTextContaining("Do you want to reverse this information?");
        dialogs.expectMessage().withTextContaining("The information has been reversed!\r");
        dialogs.expectMessage().withTextContaining("Noncustodial Parent: ");
        ASSERT_TRUE(user::click(main.Command17));
        dialogs.checkDone();
    }

    // Every control of the four windows and every party field given a value of its own.
    void fillEverything() {
        main.oold = -3;  // written as a file is read: the check boxes calculate nothing yet
        // Counts across all four windows, so text boxes get values such as "101.25" that occur
        // nowhere else and a wrong partner is noticed.
        int n = 0;
        for (ui::Form* form :
             std::initializer_list<ui::Form*>{&main, &program.form2(), &program.form7(), &program.form11()}) {
            for (ui::Control* c : form->controls()) {
                ++n;
                if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->setText(std::to_string(100 + n) + ".25");
                // A combo box takes one of its own items; the remainder keeps the index inside the
                // list, and an empty list is left alone because the remainder would divide by
                // zero.
                if (auto* combo = dynamic_cast<ui::ComboBox*>(c); combo && !combo->items().empty())
                    combo->setText(combo->items()[static_cast<size_t>(n) % combo->items().size()]);
                if (auto* check = dynamic_cast<ui::CheckBox*>(c)) check->setValue(n % 2);
            }
        }
        // These controls need values that suit the calculation, so they are set again after the
        // general filling.
        main.Combo13.setText("2");
        main.Combo14.setText("0 to 127");
        main.Combo15.setText("1");
        main.Combo17.setText("2");
        main.Text1.setText("John");
        main.Text2.setText("Mary");
        program.form7().Check1.setValue(1);  // the typed credits stay
        program.form7().Combo3.setText("Ames 5%");
        program.form7().Combo4.setText("Adel 3%");
        CaseRecord& record = program.record();
        for (const CaseRecord::Field& f : CaseRecord::fields()) {
            // Each chosen field is filled with its own name, which tells a misplaced value apart
            // from any other.
            const std::string name(f.name);
            if (name.size() > 1 && (name[0] == 'p' || name[0] == 'r') && name != "pe1" && name != "pe2")
                record.*f.member = "field " + name;
        }
        // The loop above wrote text into these flags, so they get numbers again, opposite for the
        // two parents in each pair so that an exchange can be seen.
        record.pincsource1check = 1;
        record.rincsource1check = 0;
        record.pincsource2check = 0;
        record.rincsource2check = 1;
        record.pincsource3check = 1;
        record.rincsource3check = 0;
        record.petitioner = "NC";
        record.represent = "Respondent";
        main.List2.addItem("Ann Doe                 01/02/03  Y N Y N");
        // Set back before the calculation, once the check boxes have their values.
        main.oold = 0;
        program.calc();
    }
};

TEST_F(Reverse, TwiceGivesBackTheCaseExactly) {
    fillEverything();
    // Taken without results, so the comparison rests on entries and party fields rather than on
    // calculated amounts.
    const Snapshot before = snapshot();
    reverseConfirmed();
    // A Reverse that did nothing would also pass the comparison after two presses; this line rules
    // that out.
    EXPECT_NE(snapshot(), before);
    reverseConfirmed();
    const Snapshot after = snapshot();
    EXPECT_TRUE(after == before) << differences(after, before);
}

TEST_F(Reverse, OnceExchangesEveryPairButTheChildrenTheBandAndTheNameCopies) {
    enterCase();
    CaseRecord& record = program.record();
    // The two employer names differ, so an exchange can be told from a field left alone or
    // overwritten by its partner.
    record.pemp1name = "field pemp1name";
    record.remp1name = "field remp1name";
    record.pname = "field pname";
    record.pincsource3check = 1;
    record.rincsource3check = 0;
    record.petitioner = "NC";
    record.represent = "Respondent";
    main.List2.addItem("Ann Doe                 01/02/03  Y N Y N");
    Form7& credits = program.form7();
    const double nmi1 = record.nmi1.num(), nmi2 = record.nmi2.num();
    // Equal incomes would pass the exchange check below even if nothing had moved.
    ASSERT_NE(nmi1, nmi2);
    const std::string children = main.Combo13.text();
    reverseConfirmed();
    EXPECT_DOUBLE_EQ(record.nmi1.num(), nmi2);
    EXPECT_DOUBLE_EQ(record.nmi2.num(), nmi1);
    EXPECT_EQ(main.Text1.text(), "Mary");
    EXPECT_EQ(main.Text2.text(), "John");
    // Each parent keeps their own school district and third income-source flag.
    EXPECT_EQ(credits.Combo3.text(), kMary.district);
    EXPECT_EQ(credits.Combo4.text(), kJohn.district);
    EXPECT_EQ(record.pincsource3check.num(), 0);
    EXPECT_EQ(record.rincsource3check.num(), 1);
    EXPECT_EQ(record.pemp1name.str(), "field remp1name");
    // The same person still petitions: John was the noncustodial petitioner and is now the
    // custodial one, so "NC" turns into "C". The represented role does not depend on the columns
    // and stays.
    EXPECT_EQ(record.petitioner.str(), "C");
    EXPECT_EQ(record.represent.str(), "Respondent");
    EXPECT_EQ(record.pname.str(), "field pname");
    // The number of children, the visitation band and the list of children belong to the case, not
    // to one parent, so they stay.
    EXPECT_EQ(main.Combo13.text(), children);
    EXPECT_EQ(main.Combo14.text(), "0 to 127");
    EXPECT_EQ(main.List2.listCount(), 1);
    EXPECT_EQ(main.Combo11.text(), kMary.status);
    EXPECT_EQ(main.Combo12.text(), kJohn.status);
}

TEST_F(Reverse, NoChangesNothingAndSplitCustodyAsksNothing) {
    enterCase();
    const Snapshot before = snapshot(true);
    dialogs.expectMessage(Answer::No).withTitle("Reversing Information");
    ASSERT_TRUE(user::click(main.Command17));
    // The results are included, so answering No must not cause even a changed calculation.
    EXPECT_EQ(snapshot(true), before);

    switchOn("1", "1");
    // The count of dialogs so far is compared with the count after the press, which catches a
    // question as well as a message.
    const size_t asked = dialogs.records().size();
    ASSERT_TRUE(user::click(main.Command17));
    EXPECT_EQ(dialogs.records().size(), asked) << "no question and no message in split custody";
    // The silent press still did the exchange: Mary's name now stands in the noncustodial column.
    EXPECT_EQ(main.Text1.text(), "Mary");
}

TEST_F(Reverse, AParentWithoutADistrictIsPrintedWithNoSurtaxRate) {
    // John lives in a 3 percent district, Mary in none; Reverse twice carries the rate over and back.
    Parent mary = kMary;
    mary.district = "(none selected)";
    enterCase(kJohn, mary);
    reverseConfirmed();
    // After one Reverse the noncustodial column is Mary's. Her missing district must give a rate
    // of 0 and not leave John's 0.03 behind.
    EXPECT_EQ(program.record().ncstsp.num(), 0);
    EXPECT_DOUBLE_EQ(program.record().cstsp.num(), 0.03);
    reverseConfirmed();
    EXPECT_DOUBLE_EQ(program.record().ncstsp.num(), 0.03);
    EXPECT_EQ(program.record().cstsp.num(), 0);

    // Worksheet Form #1 from the forms menu: John's section with his 3 percent, Mary's with none.
    user::mouseMove(main.Command5, 10, 10);
    ASSERT_TRUE(user::selectRow(main.List4, 0));
    ASSERT_TRUE(program.form8().visible());
    const std::string rtf = program.record().fhh.str();
    // Counts the places where a text occurs, moving on one character after each find.
    auto count = [&rtf](const std::string& text) {
        size_t n = 0;
        for (size_t at = rtf.find(text); at != std::string::npos; at = rtf.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("plus school district surtax (3%)"), 1u);
    EXPECT_EQ(count("plus school district surtax (0%)"), 1u);
    // Two in total, one for each rate above, so no further surtax line with some other rate is
    // printed.
    EXPECT_EQ(count("plus school district surtax ("), 2u);
    const size_t custodial = rtf.find("plus school district surtax (0%)");
    ASSERT_NE(custodial, std::string::npos);
    // The position is checked too, because counts alone would also accept the two rates in
    // exchanged columns.
    EXPECT_GT(custodial, rtf.find("plus school district surtax (3%)")) << "the custodial column comes second";
}

TEST_F(Reverse, TheWarningSaysWhenTheNoncustodialParentNowClaimsChildCare) {
    enterCase();
    // The expense is entered for one parent before the press; the warning depends on where it
    // stands after the exchange.
    main.Text26.setText("2400");
    main.Combo17.setText("1");
    dialogs.expectMessage(Answer::Yes).withTitle("Reversing Information");
    dialogs.expectMessage().withText(
        "The information has been reversed!\rWarning!  The noncustodial parent is now claiming child care "
        "expenses!");
    // The parties' message follows the warning and already names Mary as the noncustodial parent.
    dialogs.expectMessage().withTextContaining("Noncustodial Parent:   Mary  (");
    ASSERT_TRUE(user::click(main.Command17));
    dialogs.checkDone();
}

TEST_F(SplitCustody, IdentNamesTheRolesAndTheRepresentedParty) {
    program.record().petitioner = "NC";
    program.record().represent = "Respondent";
    // Both names are empty, so the roles stand alone and the represented party falls back to its
    // description. The noncustodial parent petitions, so a represented Respondent is the custodial
    // parent.
    dialogs.expectMessage().withText(
        "Noncustodial Parent:     (Petitioner)\r\rCustodial Parent:            (Respondent)\r\r"
        "You represent:              (Custodial Parent)  (Respondent)\r");
    ASSERT_TRUE(user::selectRow(main.List1, 1));
    ASSERT_TRUE(user::click(main.Label1));

    // An empty petitioner: the noncustodial parent responds, and "C" is stored.
    program.record().petitioner = "";
    main.Text1.setText("John");
    // The mode and the counts are written straight into the record, since the message reads them
    // from there and needs no pass.
    program.record().split = 2;
    program.record().splitx = "1";
    program.record().splity = "3";
    dialogs.expectMessage().withTextContaining("Noncustodial Parent:   John  (Respondent)\r\r");
    ASSERT_TRUE(user::selectRow(main.List1, 5));
    ASSERT_TRUE(user::click(main.Label46));
    dialogs.checkDone();
    // Showing the message stored the default, so the record is no longer empty.
    EXPECT_EQ(program.record().petitioner.str(), "C");
    const std::string shown = dialogs.messageTexts().back();
    // With "C" as petitioner, the petitioner's count is splitx, 1, and the respondent's is splity,
    // 3; the first takes the singular and the second the plural.
    EXPECT_TRUE(shown.ends_with("\r\rSplit Custody\rPetitioner has 1 child, Respondent has 3 children"))
        << shown;
}

}  // namespace
}  // namespace velt
