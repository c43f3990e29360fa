// The every-other-year and the shared-custody windows, driven through the windows: each amount they
// show is the main window's calculation run by hand on the case with the inputs they change, and the
// main window is as before afterwards, also when a pass fails in the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/program_parts.h"
#include "calculation/every_other_year_window.h"
#include "calculation/shared_custody_window.h"
#include "documents/preview_window.h"
#include "shared/case_record.h"
#include "shared/numbers.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;
using Inputs = std::map<std::string, std::string>;

struct Parent {
    std::string name, wage, claimed, status;
};
const Parent kJohn{"John", "52000", "0", "Single"};
const Parent kMary{"Mary", "31000", "2", "Head of House"};

void enter(Program& p, const Parent& noncustodial, const Parent& custodial) {
    Form1& m = p.form1();
    m.Text1.setText(noncustodial.name);
    m.Text2.setText(custodial.name);
    m.Text3.setText(noncustodial.wage);
    m.Text4.setText(custodial.wage);
    m.Combo4.setText(noncustodial.claimed);
    m.Combo5.setText(custodial.claimed);
    m.Combo11.setText(noncustodial.status);
    m.Combo12.setText(custodial.status);
    m.Combo13.setText("2");
    p.calc();
}

// The monthly support of a case typed afresh into a program of its own.
double supportOf(const Parent& noncustodial, const Parent& custodial) {
    testing::ProgramParts other;
    other.folder.seedFromData();
    enter(other.program, noncustodial, custodial);
    return other.program.record().msa.num();
}

class ScenarioWindows : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override {
        folder.seedFromData();
        ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
        main.show();
        enter(program, kJohn, kMary);
    }

    Inputs inputs() {
        Inputs v;
        for (ui::Control* c : main.controls()) {
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) v[c->name()] = box->text();
            if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) v[c->name()] = combo->text();
            if (auto* check = dynamic_cast<ui::CheckBox*>(c)) v[c->name()] = std::to_string(check->value());
        }
        v["msa"] = program.record().msa.str();
        return v;
    }

    // Every input control of the main, credits and overrides windows, by window and name, with the
    // calculation's figures of the case record.
    Inputs allInputs() {
        Inputs v;
        for (ui::Form* form : std::initializer_list<ui::Form*>{&main, &program.form7(), &program.form11()}) {
            for (ui::Control* c : form->controls()) {
                const std::string key = form->name() + "." + c->name();
                if (auto* box = dynamic_cast<ui::TextBox*>(c)) v[key] = box->text();
                if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) v[key] = combo->text();
                if (auto* check = dynamic_cast<ui::CheckBox*>(c)) v[key] = std::to_string(check->value());
            }
        }
        const CaseRecord& r = program.record();
        for (auto [name, figure] :
             std::initializer_list<std::pair<const char*, const Value*>>{{"msa", &r.msa},
                                                                         {"gp", &r.gp},
                                                                         {"nmi1", &r.nmi1},
                                                                         {"nmi2", &r.nmi2},
                                                                         {"ftl1", &r.ftl1},
                                                                         {"ftl2", &r.ftl2},
                                                                         {"estl1", &r.estl1},
                                                                         {"estl2", &r.estl2}})
            v[std::string("record.") + name] = figure->str();
        return v;
    }

    // Counts every write of a text or a check of those windows' input controls from now on.
    void countWrites() {
        for (ui::Form* form : std::initializer_list<ui::Form*>{&main, &program.form7(), &program.form11()}) {
            for (ui::Control* c : form->controls()) {
                if (!dynamic_cast<ui::TextBox*>(c) && !dynamic_cast<ui::ComboBox*>(c) &&
                    !dynamic_cast<ui::CheckBox*>(c))
                    continue;
                c->watch([this, c](ui::Property p) {
                    if (p == ui::Property::Text || p == ui::Property::Value) written.push_back(c->name());
                });
            }
        }
    }

    Form1& main = program.form1();
    std::vector<std::string> written;
};

TEST_F(ScenarioWindows, EveryOtherYearShowsBothYearsAsTheCaseComputedByHand) {
    const Inputs before = inputs();
    main.openScenario(8);
    Form15& window = program.form15();
    ASSERT_TRUE(window.visible());
    // Next year each parent claims what the other claims now.
    EXPECT_EQ(window.Combo1.text(), "2");
    EXPECT_EQ(window.Combo3.text(), "Head of House");
    EXPECT_EQ(window.Combo2.text(), "0");
    EXPECT_EQ(window.Combo4.text(), "Single");
    const double thisYear = supportOf(kJohn, kMary);
    const double nextYear =
        supportOf({"John", "52000", "2", "Head of House"}, {"Mary", "31000", "0", "Single"});
    EXPECT_DOUBLE_EQ(window.year1.num(), thisYear);
    EXPECT_DOUBLE_EQ(window.year2.num(), nextYear);
    EXPECT_NE(thisYear, nextYear);
    EXPECT_EQ(window.Label2.caption(),
              " This year: " + formatNumber(thisYear, "$##,##0.00") +
                  "\r\n  Next year: " + formatNumber(nextYear, "$##,##0.00") +
                  "\r\n  Average:   " + formatNumber((thisYear + nextYear) / 2, "$##,##0.00"));
    EXPECT_EQ(window.Label4.caption(), "Next year, how many children will John claim?");
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(program.record().everyotheryear.num(), 0);

    // Create Worksheet: the two-year worksheet in the preview, and the window closes.
    ASSERT_TRUE(user::click(window.Command1));
    EXPECT_TRUE(program.form8().visible());
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    EXPECT_FALSE(program.form15Window().loaded());
    EXPECT_EQ(inputs(), before);
    // Close Window.
    program.form8().hide();
    Form15& again = program.form15();
    again.show();
    ASSERT_TRUE(user::click(again.Command2));
    EXPECT_FALSE(program.form15Window().loaded());
}

TEST_F(ScenarioWindows, EveryOtherYearOpenedAgainStartsFromTheCaseAsItStandsNow) {
    // Opened from the forms menu, then left for the main window.
    auto open = [this]() -> Form15& {
        user::mouseMove(main.Command5, 10, 10);
        EXPECT_TRUE(user::selectRow(main.List4, 8));
        return program.form15();
    };
    Form15& first = open();
    ASSERT_TRUE(first.visible());
    EXPECT_EQ(first.Combo5.text(), "0");
    ASSERT_TRUE(user::activate(main));
    EXPECT_FALSE(program.form15Window().loaded() && program.form15().visible());

    // The case changes on the main window: John now claims one child as head of household.
    ASSERT_TRUE(user::selectRow(main.List1, 5));
    ASSERT_TRUE(user::pick(main.Combo4, "1"));
    ASSERT_TRUE(user::pick(main.Combo11, "Head of House"));
    const Parent john{"John", "52000", "1", "Head of House"};
    const Inputs now = inputs();
    ASSERT_DOUBLE_EQ(program.record().msa.num(), supportOf(john, kMary));

    Form15& again = open();
    ASSERT_TRUE(again.visible());
    EXPECT_EQ(again.Combo5.text(), "1");
    EXPECT_EQ(again.Combo6.text(), "Head of House");
    EXPECT_EQ(again.Combo7.text(), "2");
    EXPECT_EQ(again.Combo8.text(), "Head of House");
    EXPECT_EQ(again.Combo2.text(), "1") << "next year Mary claims what John claims now";
    EXPECT_DOUBLE_EQ(again.year1.num(), supportOf(john, kMary));
    EXPECT_EQ(inputs(), now);

    // A next-year choice calculates again; the main window keeps the case as it stands.
    ASSERT_TRUE(user::pick(again.Combo1, "2"));
    EXPECT_DOUBLE_EQ(again.year1.num(), supportOf(john, kMary));
    EXPECT_DOUBLE_EQ(again.year2.num(), supportOf({"John", "52000", "2", "Head of House"},
                                                  {"Mary", "31000", "1", "Head of House"}));
    EXPECT_EQ(inputs(), now);
    EXPECT_EQ(main.Combo4.text(), "1");
    EXPECT_EQ(main.Combo11.text(), "Head of House");
}

TEST_F(ScenarioWindows, SharedCustodyShowsBothPassesAndTheDifferenceAsComputedByHand) {
    const Inputs before = inputs();
    main.openScenario(7);
    Form16& window = program.form16();
    ASSERT_TRUE(window.visible());
    // The reversed pass: each parent in the other's role, the filing status and claims of the role.
    const double asEntered = supportOf(kJohn, kMary);
    const double reversed =
        supportOf({"Mary", "31000", "0", "Single"}, {"John", "52000", "2", "Head of House"});
    // The copies taken right after each pass (Reverse's own runs write the pass values again).
    EXPECT_DOUBLE_EQ(window.year11.num(), asEntered);
    EXPECT_DOUBLE_EQ(window.year22.num(), reversed);
    ASSERT_GT(asEntered, reversed);
    EXPECT_EQ(
        window.Label10.caption(),
        " " + formatNumber(asEntered, "$##,##0.00") + " owed by John \r\n  " +
            formatNumber(reversed, "$##,##0.00") + " owed by Mary \r\nThe difference of " +
            formatNumber(std::round(asEntered * 100) / 100 - std::round(reversed * 100) / 100, "$##,##0.00") +
            " is owed by John");
    EXPECT_EQ(window.party.str(), "John");
    EXPECT_EQ(window.Label9.caption(),
              "Noncustodial parent (John) filing status is Single claiming 0 children");
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(program.record().sharedcustody.num(), 0);
}

TEST_F(ScenarioWindows, EqualSharedAmountsCancelOutAndNameNobody) {
    enter(program, kJohn, {"Jim", "52000", "0", "Single"});
    main.openScenario(7);
    Form16& window = program.form16();
    window.party = "an earlier name";
    window.Combo1.setText("Single");
    window.Combo3.setText("Single");
    ASSERT_TRUE(user::pick(window.Combo2, "0"));
    EXPECT_NEAR(window.year11.num(), window.year22.num(), 0.005);
    EXPECT_TRUE(window.Label10.caption().ends_with("\r\nThe difference of $0.00 cancels out."));
    EXPECT_EQ(window.party.str(), "");
}

// The every-other-year window computes both years on copies of the case: computing, opening,
// leaving for the main window and opening again write no input of the case's windows.
TEST_F(ScenarioWindows, EveryOtherYearNeverWritesTheCasesInputs) {
    main.Combo4.setText("");  // an empty count the window shows as 0
    program.calc();
    const Inputs before = allInputs();
    countWrites();
    main.openScenario(8);
    Form15& window = program.form15();
    ASSERT_TRUE(window.visible());
    EXPECT_EQ(window.Combo5.text(), "");
    ASSERT_TRUE(user::pick(window.Combo1, "2"));
    ASSERT_TRUE(user::pick(window.Combo4, "Married-Separated"));
    EXPECT_DOUBLE_EQ(window.year2.num(), supportOf({"John", "52000", "2", "Head of House"},
                                                   {"Mary", "31000", "0", "Married-Separated"}));
    // Left for the main window, it closes.
    ASSERT_TRUE(user::activate(main));
    EXPECT_FALSE(program.form15Window().loaded());
    main.openScenario(8);
    ASSERT_TRUE(program.form15().visible());
    EXPECT_DOUBLE_EQ(program.form15().year1.num(), supportOf(kJohn, kMary));
    EXPECT_EQ(written, std::vector<std::string>{});
    EXPECT_EQ(allInputs(), before);
    EXPECT_EQ(program.record().everyotheryear.num(), 0);

    // The two-year worksheet runs its second year on a copy too, and the record is the case's again.
    ASSERT_TRUE(user::pick(program.form15().Combo1, "2"));
    ASSERT_TRUE(user::click(program.form15().Command1));
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    EXPECT_NE(program.form8().TXTextControl1.rtf().find("- YEAR TWO"), std::string::npos);
    EXPECT_EQ(written, std::vector<std::string>{});
    EXPECT_EQ(allInputs(), before);
}

// The shared-custody window computes both passes on copies of the case, the second one reversed:
// computing, opening, leaving for the main window and opening again write no input of the case's
// windows.
TEST_F(ScenarioWindows, SharedCustodyNeverWritesTheCasesInputs) {
    const Inputs before = allInputs();
    countWrites();
    main.openScenario(7);
    Form16& window = program.form16();
    ASSERT_TRUE(window.visible());
    // As custodial parent John files as head of household claiming one child.
    ASSERT_TRUE(user::pick(window.Combo1, "Head of House"));
    ASSERT_TRUE(user::pick(window.Combo2, "1"));
    EXPECT_DOUBLE_EQ(window.year11.num(), supportOf(kJohn, kMary));
    EXPECT_DOUBLE_EQ(window.year22.num(),
                     supportOf({"Mary", "31000", "0", "Single"}, {"John", "52000", "1", "Head of House"}));
    EXPECT_TRUE(window.Label10.caption().find(" owed by Mary ") != std::string::npos)
        << window.Label10.caption();
    // Left for the main window, it closes.
    ASSERT_TRUE(user::activate(main));
    EXPECT_FALSE(program.form16Window().loaded());
    main.openScenario(7);
    ASSERT_TRUE(program.form16().visible());
    EXPECT_DOUBLE_EQ(program.form16().year11.num(), supportOf(kJohn, kMary));
    EXPECT_EQ(written, std::vector<std::string>{});
    EXPECT_EQ(allInputs(), before);
    EXPECT_EQ(program.record().sharedcustody.num(), 0);
}

// The shared-custody worksheet runs both passes on copies of the case, the second one reversed: its
// two amounts are the case computed by hand each way, and no input of the case's windows is written.
TEST_F(ScenarioWindows, TheSharedCustodyWorksheetNeverWritesTheCasesInputs) {
    main.openScenario(7);
    Form16& window = program.form16();
    ASSERT_TRUE(window.visible());
    const Inputs before = allInputs();
    const std::string petitioner = program.record().petitioner.str();
    countWrites();
    ASSERT_TRUE(user::click(window.Command1));
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    const double asEntered = supportOf(kJohn, kMary);
    const double reversed =
        supportOf({"Mary", "31000", "0", "Single"}, {"John", "52000", "2", "Head of House"});
    EXPECT_EQ(window.Label10.caption(), formatNumber(asEntered, "$##,##0.00") + " is owed by John\r\n" +
                                            formatNumber(reversed, "$##,##0.00") + " is owed by Mary");
    const std::string rtf = program.form8().TXTextControl1.rtf();
    EXPECT_NE(rtf.find("SHARED CUSTODY"), std::string::npos);
    EXPECT_EQ(written, std::vector<std::string>{});
    EXPECT_EQ(allInputs(), before);
    EXPECT_EQ(program.record().sharedcustody.num(), 0);
    EXPECT_EQ(program.record().petitioner.str(), petitioner) << "the reversed pass keeps its sides to itself";
}

}  // namespace
}  // namespace velt
