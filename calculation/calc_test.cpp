/*
 * Checks the calculation run as a whole: a test types texts into the input structures, runs once
 * or several times, and compares the record, the effects and the inputs the run wrote back. The
 * guideline tables are fixture files in a temporary folder, so percentages and amounts can be
 * worked out by hand. Inputs and record live through all runs of one test while the effects start
 * new each time, and several tests rely on what an earlier run left behind. The later tests
 * delete, shorten or replace those files to reach the recovery or to get simple percentages.
 */
#include "calculation/calc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calculation/reverse.h"
#include "calculation/testing/fixture_table.h"
#include "shared/input_tables.h"
#include "shared/numbers.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt::calculation {
namespace {

using testing::fixtureTable;
using ui::testing::ScriptedDialogs;

constexpr const char* kNcCareAlert =
    "Alert - Non-Custodial Parent\r\n\r\nThe number of children in childcare cannot be zero if you list "
    "child care expenses.  This has been changed to one child.  Please check to make sure the actual "
    "number of children in childcare in the OTHER DEDUCTIONS category is accurate.";

// A case as at program start, with the fixture tables in a fresh program folder and a remembered
// program folder, so that a failing run recovers without a question.
class Calc : public ::testing::Test {
  protected:
    // The number of support children picks the table file, so all five must exist before a test
    // may choose any count from 1 to 5.
    void SetUp() override {
        for (int children = 1; children <= 5; ++children)
            ASSERT_TRUE(replaceFile(program / ("vltnoc" + std::to_string(children)), fixtureTable()));
        ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
    }
    void TearDown() override { dialogs.checkDone(); }

    // Renews the effects only. Inputs and record keep what the last run wrote, so a second call
    // behaves like a second calculation of the same open case.
    void run() {
        fx = CalcEffects{};
        calc(in, record, fx, dialogs, {program.folder(), machine.folder()});
    }
    // The main window's amount as its label shows it.
    std::string shown() const {
        // Keeps a failed run, whose label text stays empty, apart from a support amount of zero,
        // which shows as "$0.00".
        return fx.Label95.empty() ? "" : formatNumber(val(fx.Label95), "$##,##0.00");
    }
    // Every tax of the noncustodial parent forced to 0, so the net income is the income.
    void untaxed() {
        // A "0.00" counts as an override, while an empty box would leave the computed tax in
        // place. With these set, 150,000 a year is exactly 12,500 a month of net income.
        in.Form11.Text31 = in.Form11.Text32 = in.Form11.Text37 = "0.00";
        in.Form11.Text40 = in.Form11.Text41 = in.Form11.Text42 = "0.00";
    }

    velt::testing::TempFolder program;
    velt::testing::TempFolder machine;
    CalcInputs in;
    CaseRecord record;
    CalcEffects fx;
    ScriptedDialogs dialogs;
    // Refers to the part inside `in`, so it stays valid when a test assigns a whole new set of
    // inputs to `in`, and then shows the new values.
    MainInputs& f1 = in.Form1;
};

TEST_F(Calc, EmptyCaseGivesTheMinimumForOneChild) {
    run();
    EXPECT_FALSE(fx.failed);
    EXPECT_EQ(fx.Label95, "50");
    EXPECT_EQ(shown(), "$50.00");
    EXPECT_EQ(record.msa.num(), 50);
    // No percentage was found for an income of 0, so the 50 comes from the minimum alone, which
    // `mincs` records.
    EXPECT_EQ(record.gp.num(), 0);
    EXPECT_EQ(record.mincs.num(), 1);
    EXPECT_EQ(record.maxcs.num(), 0);
    for (const Value* v : {&record.fyr1, &record.ftl1, &record.estl1, &record.ficatax1, &record.nmi1,
                           &record.fyr2, &record.ftl2, &record.estl2, &record.ficatax2, &record.nmi2})
        EXPECT_EQ(v->num(), 0);
    // The step that takes off the visitation credit is the one that writes this field, and it did
    // not run here.
    EXPECT_TRUE(record.emsa.isEmpty());
    EXPECT_EQ(fx.Label40Visible, false);
    EXPECT_TRUE(fx.List3Hidden);
    EXPECT_TRUE(fx.m2Emptied);
    EXPECT_EQ(in.Form7.Text2, "0.00");
    EXPECT_EQ(in.Form7.Text4, "0.00");
    // The first two letters of the default filing statuses, Single and Head of House.
    EXPECT_EQ(record.sd1.str(), "Si");
    EXPECT_EQ(record.sd2.str(), "He");
}

// Noncustodial: single, wages 40,000. Custodial: head of household with one child, wages 20,000.
TEST_F(Calc, TwoParentCaseByHand) {
    f1.Text3 = "40000.00";
    f1.Text4 = "20000.00";
    run();
    // Federal: 40,000 - 3,400 - 5,350 = 31,250 taxable; 782.50 + 15 % of 23,425.
    EXPECT_DOUBLE_EQ(record.ntif1.num(), 31250);
    EXPECT_DOUBLE_EQ(record.ftl1.num(), 4296.25);
    // Iowa: 40,000 - 4,296.25 - 1,700 = 34,003.75; 1,310.23 + 6.8 % of 7,143.75, less 40.
    EXPECT_NEAR(record.estl1.num(), 1756.005, 1e-9);
    // 7.65 % of 40,000. The year's net income is 40,000 - 4,296.25 - 1,756.005 - 3,060 =
    // 30,887.745, and the record holds a twelfth of it.
    EXPECT_DOUBLE_EQ(record.ficatax1.num(), 3060);
    EXPECT_NEAR(record.nmi1.num(), 30887.745 / 12, 1e-9);
    // Custodial: 20,000 - 6,800 - 7,850 = 5,350 taxable, 535 tax; the 1,000 child tax credit takes it.
    EXPECT_DOUBLE_EQ(record.bftl2.num(), 535);
    // The credit is recorded and shown in full although only 535 of tax is there to take it; the
    // tax stops at 0 and does not turn negative.
    EXPECT_DOUBLE_EQ(record.ctc2.num(), 1000);
    EXPECT_EQ(in.Form7.Text6, "1000.00");
    EXPECT_DOUBLE_EQ(record.ftl2.num(), 0);
    // Iowa: 15,800 taxable: 381.95 + 6.12 % of 3,713, less 40 + 40 + 40.
    EXPECT_NEAR(record.estl2.num(), 489.1856, 1e-9);
    EXPECT_DOUBLE_EQ(record.ficatax2.num(), 1530);
    EXPECT_NEAR(record.nmi2.num(), 17980.8144 / 12, 1e-9);
    // Table: custodial 1,499 is row 15 (bound 1,500); noncustodial 2,574 the column up to 3,000.
    EXPECT_DOUBLE_EQ(record.gp.num(), 0.0715);
    // 7.15 % of the unrounded 2,573.97875. The record keeps the full precision, and cents appear
    // only when the label formats the amount.
    EXPECT_NEAR(record.msa.num(), 184.039480625, 1e-9);
    EXPECT_EQ(shown(), "$184.04");
    EXPECT_EQ(record.mincs.num(), 0);
}

// Reverse on a copy of the inputs: the parents change columns, and the run computes each parent's
// figures of the case above in the other's place.
TEST_F(Calc, ReversedInputsPutEachParentInTheOtherColumn) {
    // Each setting below is made for one side only, so that a value left in its old column, or
    // copied to both, shows up after the swap.
    f1.Text3 = "40000.00";
    f1.Text4 = "20000.00";
    f1.Check1 = 0;
    in.Form11.Check1 = 1;
    in.Form11.Text38 = "5000";
    in.Form7.Combo3 = "Ames 5%";
    in.Form8.twentypercentnc = 1;
    const CalcInputs asEntered = in;
    in = reversed(in);
    EXPECT_EQ(f1.Text3, "20000.00");
    EXPECT_EQ(f1.Text4, "40000.00");
    EXPECT_EQ(f1.Combo4, "1");
    EXPECT_EQ(f1.Combo5, "0");
    EXPECT_EQ(f1.Combo11, "Head of House");
    EXPECT_EQ(f1.Combo12, "Single");
    EXPECT_EQ(f1.Check1, 1);
    EXPECT_EQ(f1.Check9, 0);
    EXPECT_EQ(in.Form11.Text38, "");
    EXPECT_EQ(in.Form11.Text43, "5000");
    EXPECT_EQ(in.Form7.Combo3, " (none selected) ");
    EXPECT_EQ(in.Form7.Combo4, "Ames 5%");
    // Neither side's: the support children, the spousal support switch, the twenty-percent flags.
    EXPECT_EQ(f1.Combo13, "1");
    EXPECT_EQ(in.Form11.Check1, 1);
    EXPECT_EQ(in.Form8.twentypercentnc.num(), 1);
    EXPECT_TRUE(in.Form8.twentypercentc.isEmpty());

    // Twice gives the inputs back exactly.
    const CalcInputs back = reversed(in);
    // Walks the same control tables that copy the windows' inputs, so a control added to a table
    // is compared here too. A row may carry a text member, a check member or both, hence the two
    // tests for null.
    const auto same = [](const auto& a, const auto& b, auto rows) {
        for (const auto& row : rows) {
            if (row.text) {
                EXPECT_EQ(a.*row.text, b.*row.text) << row.name;
            }
            if (row.check) {
                EXPECT_EQ(a.*row.check, b.*row.check) << row.name;
            }
        }
    };
    same(back.Form1, asEntered.Form1, form1Inputs());
    same(back.Form7, asEntered.Form7, form7Inputs());
    same(back.Form11, asEntered.Form11, form11Inputs());

    // The custodial parent of the case by hand now pays: 20,000 in the first column, with the
    // child tax credit of the child claimed.
    in.Form11.Check1 = 0;
    // After the swap the 5,000 stands in this box and the district in the other list. Both have to
    // go, as does the twenty-percent flag, or the figures would differ from those worked out by
    // hand.
    in.Form11.Text43 = "";
    in.Form7.Combo4 = " (none selected) ";
    in.Form8 = {};
    run();
    EXPECT_DOUBLE_EQ(record.bftl1.num(), 535);
    EXPECT_DOUBLE_EQ(record.ctc1.num(), 1000);
    EXPECT_EQ(in.Form7.Text2, "1000.00");
    EXPECT_DOUBLE_EQ(record.ftl1.num(), 0);
    EXPECT_NEAR(record.nmi1.num(), 17980.8144 / 12, 1e-9);
    EXPECT_DOUBLE_EQ(record.ftl2.num(), 4296.25);
    EXPECT_NEAR(record.nmi2.num(), 30887.745 / 12, 1e-9);
}

// Taxable is 100,000 - 7,850 - 3 x 3,400 = 81,950, taxed 5,837.50 + 25 % of 39,300. The child tax
// credit of 2,000 shrinks by 50 for each 1,000 of income above 75,000, so 25 x 50 = 1,250 comes
// off and 750 is left.
TEST_F(Calc, HeadOfHouseholdWithTwoDependents) {
    f1.Text3 = "100000";
    f1.Combo4 = "2";
    f1.Combo11 = "Head of House";
    run();
    EXPECT_DOUBLE_EQ(record.bftl1.num(), 15662.50);
    EXPECT_DOUBLE_EQ(record.ctc1.num(), 750);
    EXPECT_EQ(record.ctco1.num(), 1);
    EXPECT_EQ(in.Form7.Text2, "750.00");
    EXPECT_DOUBLE_EQ(record.ftl1.num(), 14912.50);
}

TEST_F(Calc, DependentsSeventeenAndOlderGetNoChildTaxCredit) {
    f1.Text3 = "50000";
    f1.Combo4 = "2";
    // More dependents are entered as seventeen or older than there are dependents at all. The
    // count of eligible children would be 2 - 3 = -1, and the credit must still be 0.
    in.Form7.Combo1 = "3";
    run();
    EXPECT_EQ(record.ctc1.num(), 0);
    EXPECT_DOUBLE_EQ(record.ftl1.num(), record.bftl1.num());
}

TEST_F(Calc, AutomaticUpdatingOffKeepsTypedCreditsAndTheChildTaxCredit) {
    f1.Text3 = "50000";
    f1.Combo4 = "2";
    // A ticked box turns automatic updating off: the run then leaves the credit boxes alone and
    // takes their texts as the credits.
    in.Form7.Check1 = 1;
    in.Form7.Text2 = "500.00";
    in.Form7.Text4 = "";
    // Stands for a value from an earlier run. It must survive, yet the tax below falls by the
    // typed 500 and not by this amount.
    record.ctc1 = 1234;
    record.ctco1 = 1;
    run();
    EXPECT_EQ(in.Form7.Text2, "500.00");
    EXPECT_EQ(in.Form7.Text4, "");
    EXPECT_EQ(record.ctc1.num(), 1234);
    EXPECT_EQ(record.ctco1.num(), 0);
    EXPECT_DOUBLE_EQ(record.ftl1.num(), record.bftl1.num() - 500);
    EXPECT_DOUBLE_EQ(record.ncatc.num(), 0);  // no state credits typed

    in.Form7.Text2 = "99999";  // credits above the tax give no refund
    run();
    EXPECT_EQ(record.ftl1.num(), 0);
}

// The support paid lowers both the federal and the Iowa base, here 40,000 - 6,000 - 5,350 - 3,400
// = 25,250 for the federal one. The switch on the overrides window ends only this tax effect:
// `toad1` holds the 6,000 in both runs, because the money is paid either way.
TEST_F(Calc, SpousalSupportPaidComesOffTaxableIncomeUnlessKept) {
    f1.Text3 = "40000";
    f1.Text16 = "6000";
    run();
    EXPECT_EQ(record.sspo1.num(), 6000);
    EXPECT_EQ(record.agi1.num(), 34000);
    EXPECT_EQ(record.ntif1.num(), 25250);
    EXPECT_DOUBLE_EQ(record.ntis1.num(), 40000 - record.ftl1.num() - 1700 - 6000);
    EXPECT_EQ(record.toad1.num(), 6000);

    in.Form11.Check1 = 1;
    run();
    EXPECT_EQ(record.sspo1.num(), 0);
    EXPECT_EQ(record.agi1.num(), 40000);
    EXPECT_EQ(record.ntif1.num(), 31250);
    EXPECT_DOUBLE_EQ(record.ntis1.num(), 40000 - record.ftl1.num() - 1700);
    EXPECT_EQ(record.toad1.num(), 6000);
}

TEST_F(Calc, OtherIncomeCountsForEachTaxWhoseBoxIsTicked) {
    f1.Text28 = "2000";
    f1.Text36 = "3000";
    // The three boxes decide on federal, Iowa and FICA tax for this income. It counts in the total
    // `ti1` even when all are off, so the parent keeps the 2,000 untaxed.
    f1.Check1 = f1.Check2 = f1.Check3 = 0;
    f1.Check14 = 0;  // custodial row 2: federal and FICA only
    run();
    EXPECT_EQ(record.ti1.num(), 2000);
    EXPECT_EQ(record.fyr1.num(), 0);
    EXPECT_EQ(record.syr1.num(), 0);
    EXPECT_EQ(record.ficayr1.num(), 0);
    EXPECT_NEAR(record.nai1.num(), 2000, 1e-9);  // untaxed
    EXPECT_EQ(record.ti2.num(), 3000);
    EXPECT_EQ(record.fyr2.num(), 3000);
    EXPECT_EQ(record.syr2.num(), 0);
    EXPECT_EQ(record.ficayr2.num(), 3000);
    EXPECT_DOUBLE_EQ(record.ssmtd2.num(), 3000 * 0.0765);
}

TEST_F(Calc, SelfEmploymentTaxCountsInFicaAndHalfOffTheIncome) {
    f1.Text3 = "90000";
    f1.Text5 = "20000";
    run();
    // Of the 20,000, 92.35 % or 18,470 is the base. Wages have used 90,000 of the 97,500 social
    // security limit, so 12.4 % falls on 7,500 (930) and 2.9 % on all 18,470 (535.63). The tax is
    // 1,465.63, and this field holds the half that is deducted from income.
    EXPECT_NEAR(record.set1.num(), 732.815, 1e-9);
    EXPECT_NEAR(record.agi1.num(), 110000 - 732.815, 1e-9);
    EXPECT_DOUBLE_EQ(record.stset1.num(), record.set1.num());
    EXPECT_NEAR(record.ssmtd1.num(), 90000 * 0.0765, 1e-9);
    EXPECT_NEAR(record.ficatax1.num(), 6885 + 1465.63, 1e-9);
}

TEST_F(Calc, OverridesReplaceTheComputedValues) {
    f1.Text3 = "40000";
    in.Form11.Text31 = "0.00";
    in.Form11.Text32 = "0.00";
    in.Form11.Text37 = "0.00";
    in.Form11.Text43 = "1000";
    in.Form11.Text44 = "500";
    run();
    EXPECT_EQ(record.ftl1.num(), 0);
    // An override replaces only the final tax. The computed tax before credits stays in the
    // record, as does the computed FICA on wages further down.
    EXPECT_DOUBLE_EQ(record.bftl1.num(), 4296.25);
    EXPECT_EQ(record.estl1.num(), 0);
    EXPECT_EQ(record.ficatax1.num(), 0);
    EXPECT_DOUBLE_EQ(record.ssmtd1.num(), 3060);
    EXPECT_NEAR(record.nai1.num(), 40000, 1e-9);
    EXPECT_EQ(record.fs2.num(), 1000);
    EXPECT_EQ(record.iowasd2.num(), 500);
    EXPECT_EQ(record.fs1.num(), 5350);  // an empty box leaves the computed value
    EXPECT_EQ(record.iowasd1.num(), 1700);
}

TEST_F(Calc, ChildCareExpensesWithoutChildrenAreCorrectedOnce) {
    f1.Text3 = "20000";
    f1.Text18 = "4000";
    // Scripted once for two runs: the first corrects the children-in-care list to "1" in the
    // inputs, so the second finds nothing to correct.
    dialogs.expectMessage().withText(kNcCareAlert).withTitle("Veltrane 2007");
    run();
    dialogs.checkDone();
    EXPECT_EQ(f1.Combo15, "1");
    EXPECT_EQ(record.cce1.num(), 4000);
    EXPECT_DOUBLE_EQ(record.fcc1.num(), 960);  // 32 % of the 3,000 that count for one child
    EXPECT_DOUBLE_EQ(record.temp1f.num(), 960);
    EXPECT_EQ(in.Form7.Text2, "960.00");
    EXPECT_DOUBLE_EQ(record.ftl1.num(), 1296.25 - 960);
    EXPECT_DOUBLE_EQ(record.scc1.num(), 528);  // Iowa: 55 % at a state income of 20,000
    EXPECT_DOUBLE_EQ(record.temp1s.num(), 528);
    // The refunded part is 0 because the Iowa tax after the personal credit, about 701.61, is
    // larger than the credit of 528.
    EXPECT_EQ(record.temp1c.num(), 0);
    EXPECT_EQ(in.Form7.Text4, "528.00");
    // What the parent really pays for the care after both credits, 2,512, is the amount that
    // becomes a deduction.
    EXPECT_DOUBLE_EQ(record.ncce1.num(), 4000 - 960 - 528);
    // The Iowa base deducts the federal tax after its credit: 20,000 - 336.25 - 1,700 = 17,963.75,
    // which is 5,876.75 above the start of its bracket.
    EXPECT_NEAR(record.estl1.num(), 381.95 + 0.0612 * 5876.75 - 40 - 528, 1e-9);
    EXPECT_DOUBLE_EQ(record.toad1.num(), record.ncce1.num());

    run();  // the field now holds a child: no message
}

TEST_F(Calc, IowaChildCareCreditAboveTheTaxIsRefunded) {
    f1.Text3 = "12000";
    f1.Text18 = "6000";
    f1.Combo15 = "2";
    in.Form7.Combo3 = "Sample District  5%";
    run();
    // Federal credit 35 % of 6,000 = 2,100, limited by the 325 of tax; Iowa 65 % of it, 1,365.
    EXPECT_DOUBLE_EQ(record.temp1f.num(), 325);
    EXPECT_EQ(record.ftl1.num(), 0);
    EXPECT_DOUBLE_EQ(record.scc1.num(), 1365);
    // The Iowa tax after the personal credit, 261.53, absorbs part; the rest is refunded.
    EXPECT_NEAR(record.temp1s.num(), 261.53, 1e-9);
    EXPECT_EQ(in.Form7.Text4, "261.53");
    EXPECT_NEAR(record.temp1c.num(), 1103.47, 1e-9);
    // The refund is held as a negative tax, so taking the taxes off the income adds it to the net
    // income.
    EXPECT_NEAR(record.estl1.num(), -1103.47, 1e-9);
    EXPECT_EQ(record.ncsts.num(), 0);  // no surtax on a refund
    EXPECT_DOUBLE_EQ(record.ncstsp.num(), 0.05);
    // 6,000 - 325 - 1,365. The federal credit counts only as far as there was tax to use it, the
    // Iowa credit in full because its rest is paid out.
    EXPECT_NEAR(record.ncce1.num(), 4310, 1e-9);
    EXPECT_NEAR(record.nai1.num(), 12000 + 1103.47 - 918 - 4310, 1e-9);
}

TEST_F(Calc, ChildCareOverridesHoldEvenWithoutExpenses) {
    f1.Text3 = "30000";
    // These boxes set the used federal credit, the refunded Iowa credit and the remaining care
    // cost directly, although no expenses are entered.
    in.Form11.Text1 = "0.00";
    in.Form11.Text3 = "150";
    in.Form11.Text4 = "75";
    run();
    EXPECT_EQ(record.fcc1.num(), 0);
    EXPECT_EQ(record.temp1f.num(), 0);
    EXPECT_EQ(record.temp1c.num(), 150);
    EXPECT_EQ(record.ncce1.num(), 75);
    // With a refund in place the Iowa figure is the negative refund alone.
    EXPECT_NEAR(record.estl1.num(), -150, 1e-9);
}

TEST_F(Calc, SchoolDistrictSurtaxIsAddedToAPositiveTax) {
    f1.Text3 = "40000";
    // The rate is read from the percentage that ends the district's text. 10 % of the Iowa tax of
    // 1,756.005 is 175.6005, added on top.
    in.Form7.Combo3 = "Bremer County - Sample District J 10%";
    run();
    EXPECT_DOUBLE_EQ(record.ncstsp.num(), 0.10);
    EXPECT_NEAR(record.ncsts.num(), 175.6005, 1e-9);
    EXPECT_NEAR(record.estl1.num(), 1931.6055, 1e-9);

    in.Form7.Combo3 = "(none selected)";  // no surtax, and no rate left from the district before
    run();
    EXPECT_EQ(record.ncsts.num(), 0);
    EXPECT_EQ(record.ncstsp.num(), 0);
    // The run writes a 0 here rather than skipping the field, which would leave the 10 % of the
    // first run in the record.
    EXPECT_FALSE(record.ncstsp.isEmpty());
    EXPECT_NEAR(record.estl1.num(), 1756.005, 1e-9);
}

TEST_F(Calc, LowIncomeExemptionAtAgeSixtyFive) {
    f1.Text3 = "15000";
    run();
    EXPECT_EQ(record.liste1.num(), 0);
    EXPECT_GT(record.estl1.num(), 0);

    // The age answer works twice: it opens the Iowa exemption for an income that was taxed a
    // moment ago, and it adds 1,300 to the deductions.
    f1.Combo7 = "Yes";
    run();
    EXPECT_EQ(record.liste1.num(), 1);
    EXPECT_EQ(record.stl1.num(), 0);
    EXPECT_EQ(record.estl1.num(), 0);
    EXPECT_EQ(record.oldblind1.num(), 1300);
}

TEST_F(Calc, QualifiedAdditionalDependentsDeduction) {
    // The yearly deduction grows with the count up to five; a larger count, such as 7, gets the
    // amount for five.
    const std::pair<const char*, double> cases[] = {{"0", 0},    {"1", 1620}, {"2", 2556},
                                                    {"4", 3960}, {"5", 4596}, {"7", 4596}};
    for (const auto& [count, deduction] : cases) {
        f1.Combo1 = count;
        run();
        EXPECT_EQ(record.add1.num(), deduction) << count;
        EXPECT_EQ(record.toad1.num(), deduction) << count;
    }
}

TEST_F(Calc, TwentyPercentPresetUsesThePreviousRunsGrossIncome) {
    f1.Text3 = "40000";
    in.Form8.twentypercentnc = 1;
    in.Form11.Text40 = "5";
    // The preset fills the boxes before the run computes this field anew, so it works on the old
    // value: 20 % of 30,000 is 6,000, a third of it for each of the three taxes.
    record.fyr1 = 30000;
    run();
    EXPECT_EQ(in.Form11.Text31, "2000");
    EXPECT_EQ(in.Form11.Text32, "2000");
    EXPECT_EQ(in.Form11.Text37, "2000");
    EXPECT_EQ(in.Form11.Text40, "");
    EXPECT_EQ(record.ftl1.num(), 2000);
    EXPECT_EQ(record.estl1.num(), 2000);
    EXPECT_EQ(record.ficatax1.num(), 2000);

    run();
    // The first run left 40,000 in the record, so now 8,000 is split in three. The text carries 15
    // significant digits.
    EXPECT_EQ(in.Form11.Text31, "2666.66666666667");
}

TEST_F(Calc, IncomeBeyondTheGuidelines) {
    f1.Text3 = "150000";
    untaxed();
    run();
    EXPECT_DOUBLE_EQ(record.nmi1.num(), 12500);
    EXPECT_DOUBLE_EQ(record.gp.num(), 0.1401);  // custodial 0: row 1, last column
    // Support is worked out on at most 10,000 a month. The note gives the same 14.01 % on the
    // whole 12,500, which is 1,751.25.
    EXPECT_DOUBLE_EQ(record.msa.num(), 1401);   // the percentage of 10,000
    EXPECT_EQ(record.maxcs.num(), 1);
    EXPECT_EQ(fx.Label40Visible, true);
    EXPECT_EQ(fx.Label40, "Beyond Guidelines: Actual % is $1,751.25");
    EXPECT_EQ(shown(), "$1,401.00");
}

TEST_F(Calc, IncomeJustBelowTheTableGetsTheMinimum) {
    untaxed();
    // Just under 501 a month, where the table begins; below that the percentage is 0 and the
    // minimum takes over.
    f1.Text3 = numberText(500.99 * 12);
    run();
    EXPECT_EQ(record.gp.num(), 0);
    EXPECT_EQ(record.msa.num(), 50);
    EXPECT_EQ(record.mincs.num(), 1);

    f1.Text3 = "6012";  // 501 a month: the table's first column
    f1.Combo13 = "0";   // no minimum to hide the table's percentage
    run();
    EXPECT_DOUBLE_EQ(record.gp.num(), 0.0101);
    // 1.01 % of 501. Any minimum would be far above it and hide whether the first column was
    // reached.
    EXPECT_DOUBLE_EQ(record.msa.num(), 5.0601);
    EXPECT_EQ(record.mincs.num(), 0);
}

class CalcVisitation : public Calc {
  protected:
    // A table of 10 % everywhere, and a noncustodial income of 900 a month: support 90.
    void SetUp() override {
        // The base set-up must come first: it writes the remembered folder and the standard
        // tables, which the loop then replaces.
        Calc::SetUp();
        for (int children = 1; children <= 5; ++children)
            ASSERT_TRUE(replaceFile(program / ("vltnoc" + std::to_string(children)),
                                    fixtureTable(64, [](int, int) { return 10; })));
        untaxed();
        f1.Text3 = "10800";
    }
};

TEST_F(CalcVisitation, CreditIsTakenOffButNeverBelowTheMinimum) {
    struct Case {
        const char* children;
        const char* band;
        const char* label;
    };
    // The bands take 15, 20 and 25 % off the 90: 76.50, 72 and 67.50. The minimum is 50 for one
    // child, 75 for two and 125 for four, so the fourth band is cut short for two children and
    // never applied for four.
    const Case cases[] = {
        {"1", "0 to 127", "90"},       {"1", "128 to 147", "76.5"}, {"1", "148 to 166", "72"},
        {"1", "167 and more", "67.5"}, {"2", "167 and more", "75"},  // 67.50 is below the minimum for two
        {"4", "167 and more", "125"},
    };
    // The cases share one record, and their order matters: the checks after the loop expect the 75
    // that the case of two children left.
    for (const Case& c : cases) {
        f1.Combo13 = c.children;
        f1.Combo14 = c.band;
        run();
        EXPECT_EQ(fx.Label95, c.label) << c.children << " " << c.band;
    }
    // For four the guideline minimum already applied, so no credit step ran: the amount after the
    // credit is still the one for two children.
    EXPECT_EQ(record.msa.num(), 125);
    EXPECT_EQ(record.mincs.num(), 1);
    EXPECT_EQ(record.emsa.num(), 75);

    f1.Combo13 = "1";
    f1.Combo14 = "0 to 127";
    run();
    EXPECT_EQ(record.emsa.num(), 75);  // no credit step: kept from the earlier run
    EXPECT_EQ(fx.Label95, "90");
}

TEST_F(CalcVisitation, NoCreditWhenTheMinimumApplied) {
    f1.Text3 = "4800";
    f1.Combo14 = "148 to 166";
    // A marker no calculation here would produce; finding it again proves that the credit step was
    // skipped.
    record.emsa = 999;
    run();
    EXPECT_EQ(record.mincs.num(), 1);
    EXPECT_EQ(record.emsa.num(), 999);
    EXPECT_EQ(fx.Label95, "50");
}

TEST_F(CalcVisitation, ScenarioResultsCarryTheAmountAfterTheCredit) {
    // The number tells which year the run is for, and 0 means no such scenario. A run fills just
    // that year's result and leaves the others unset.
    record.everyotheryear = 1;
    run();
    EXPECT_EQ(fx.Form15.year1, 90);
    EXPECT_FALSE(fx.Form15.year2);
    EXPECT_FALSE(fx.Form16.year1);

    // The record outlasts the run, so the first scenario has to be switched off before the second
    // is chosen.
    record.everyotheryear = 0;
    record.sharedcustody = 2;
    f1.Combo14 = "128 to 147";
    run();
    EXPECT_EQ(fx.Form16.year2, 76.5);
    EXPECT_FALSE(fx.Form15.year1);
}

TEST_F(Calc, NoSupportChildrenHasNoMinimum) {
    f1.Combo13 = "0";
    run();
    EXPECT_EQ(record.msa.num(), 0);
    EXPECT_EQ(record.mincs.num(), 0);
    EXPECT_EQ(shown(), "$0.00");
}

TEST_F(Calc, MissingTableEndsTheRunInTheRecovery) {
    // Matches the three support children chosen below; removing the table of another count would
    // not disturb this run.
    std::filesystem::remove(program / "vltnoc3");
    f1.Text3 = "40000";
    f1.Combo13 = "3";
    run();
    EXPECT_TRUE(fx.failed);
    EXPECT_EQ(fx.Label95, "");
    EXPECT_EQ(fx.initdir, "/remembered/folder");
    EXPECT_GT(record.nmi1.num(), 0);  // what the run wrote before the failure stays
    // Still unset, not false: the run ended at the table, before the step that decides on the
    // note.
    EXPECT_FALSE(fx.Label40Visible);
}

// The table is searched by the custodial income, so a short file fails only when that income lies
// past its last row. An income of 0 stops at the first row.
TEST_F(Calc, ShortTableEndsTheRunInTheRecovery) {
    ASSERT_TRUE(replaceFile(program / "vltnoc1", fixtureTable(10)));
    f1.Text3 = "40000";
    f1.Text4 = "40000";  // custodial income beyond the tenth row
    run();
    EXPECT_TRUE(fx.failed);
    EXPECT_EQ(fx.Label95, "");

    f1.Text4 = "";  // a search that stops within the file succeeds
    run();
    EXPECT_FALSE(fx.failed);
}

// Such a text is not taken as 0 children, which would give a support of 0; it ends the run with an
// empty amount.
TEST_F(Calc, SupportChildrenThatAreNoNumberEndTheRun) {
    f1.Combo13 = "abc";
    run();
    EXPECT_TRUE(fx.failed);
    EXPECT_EQ(fx.Label95, "");
}

TEST_F(Calc, FirstFailureWithoutARememberedFolderAsks) {
    // With no remembered folder the recovery has to ask. The folder typed in is returned as
    // `initdir` and also written to this file, where a later recovery can find it.
    std::filesystem::remove(machine / "veltnet06.dat");
    std::filesystem::remove(program / "vltnoc1");
    f1.Text3 = "40000";
    dialogs.expectMessage(ui::Answer::Yes).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectInput("/srv/velt07").withTitle("File Not Found - Network");
    run();
    EXPECT_EQ(fx.initdir, "/srv/velt07");
    EXPECT_EQ(readBytes(machine / "veltnet06.dat"), "/srv/velt07\r\n");
}

TEST_F(Calc, SuppliedTablesServeATypicalCase) {
    velt::testing::TempFolder supplied;
    supplied.seedFromData();
    f1.Text3 = "40000";
    f1.Text4 = "20000";
    fx = CalcEffects{};
    // Called directly because `run` would pass the fixture folder. The supplied percentages are
    // checked only for a plausible range, so other figures within it do not break the test.
    calc(in, record, fx, dialogs, {supplied.folder(), machine.folder()});
    EXPECT_FALSE(fx.failed);
    EXPECT_GT(record.gp.num(), 0.05);
    EXPECT_LT(record.gp.num(), 0.30);
}

}  // namespace
}  // namespace velt::calculation
