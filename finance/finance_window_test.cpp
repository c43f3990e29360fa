// The finance calculator driven as a user drives it: opened from the main window's calculator menu,
// each question answered box by box, the table, and every way of closing it.
#include "finance/finance_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "app/testing/program_parts.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;
using ui::Answer;
using ui::Buttons;

// Shared fixture: SetUp opens the calculator the way a user does, and the helpers below queue the
// boxes a question will show. A test queues its boxes first and presses the button last, because
// one click runs the whole question from the introduction to the result.
class FinanceWindow : public ::testing::Test, protected testing::ProgramParts {
  protected:
    FinanceWindow() { folder.seedFromData(); }

    void SetUp() override {
        main.show();
        // The calculator menu opens over the Calculator button; its row 1 opens the window.
        user::mouseMove(main.Command7, 100, 100);
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test
        // goes on to use a window that did not open.
        ASSERT_TRUE(main.List5.visible());
        ASSERT_TRUE(user::selectRow(main.List5, 1));
        ASSERT_TRUE(program.financeWindow().loaded());
    }

    // Asked for again at each use rather than kept, because some tests close the window and open
    // it again.
    Finance& window() { return program.finance(); }

    // The boxes of a question, in the order they come.
    void intro(const std::string& heading) {
        // Matches only the heading and the blank line after it, and answers OK so that the
        // question goes on. The full wording is compared where a test passes the whole text to
        // withText.
        dialogs.expectMessage(Answer::OK)
            .withTitle("Finance Calculator")
            .withButtons(Buttons::OKCancel)
            .withTextContaining(heading + "\r\r");
    }
    // The answer boxes carry the program's title, while the introduction carries the calculator's,
    // so a box that comes out of turn fails on its title as well.
    void answer(const std::string& text) { dialogs.expectInput(text).withTitle("Veltrane 2007"); }
    void answers(const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            answer(text);
    }
    // Yes means that payments fall at the end of the period, No at its beginning. Every question
    // that asks this gives a different result for the two.
    void timing(bool end) {
        dialogs.expectMessage(end ? Answer::Yes : Answer::No)
            .withButtons(Buttons::YesNo)
            .withTitle("Veltrane 2007");
    }
    // The text is compared whole, so the capital in "Calculation Cancelled" and a number after
    // "cancelled" count as differences.
    void shows(const std::string& text) {
        dialogs.expectMessage(Answer::OK).withText(text).withButtons(Buttons::OK).withTitle("Veltrane 2007");
    }
    // Presses a button and checks that every scripted box came.
    void press(ui::CommandButton& button) {
        // ASSERT_TRUE leaves only this helper when the click fails. The calling test runs on,
        // without the check for boxes still waiting.
        ASSERT_TRUE(user::click(button));
        dialogs.checkDone();
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int k = 0; k < window().List1.listCount(); ++k)
            out.push_back(window().List1.list(k));
        return out;
    }
    // The payment question up to its summary, answered `breakdown`.
    void payment(const std::vector<std::string>& texts, bool end, const std::string& summary,
                 bool breakdown) {
        // The order is the contract: introduction, amount, rate, number of payments, timing,
        // summary. With `breakdown` true the summary is answered Yes, which fills the table and
        // puts the window in table mode. Inside this method the parameter `summary` hides the
        // static function of the same name.
        intro("FIND THE MONTHLY PAYMENT FOR A DEBT");
        answers(texts);
        timing(end);
        dialogs.expectMessage(breakdown ? Answer::Yes : Answer::No)
            .withButtons(Buttons::YesNo)
            .withText(summary);
    }
    // Builds the expected summary from text that is already formatted. The interest is the total
    // less the debt, and the total comes from the unrounded payment: twelve times 888.49 would be
    // 10,661.88, but the expected total is 10,661.85.
    static std::string summary(const std::string& debt, const std::string& rate, const std::string& count,
                               bool end, const std::string& A, const std::string& interest,
                               const std::string& total) {
        return "Amount of Debt or Loan\t" + debt + "\rAnnual interest rate\t\t" + rate +
               "%\rNumber of monthly payments\t" + count + "\rPayment type\t\t" +
               (end ? "Ending Period" : "Beginning Period") + "\r\rRESULTS\r\rThe monthly payment is \t" + A +
               " \rTotal interest on debt is \t" + interest + " \rThe total of all payments is \t" + total +
               " \r\rWould you like a breakdown of the principal and interest per period?";
    }

    Form1& main = program.form1();
};

// ----- the window ---------------------------------------------------------------------------------

TEST_F(FinanceWindow, OpensAsAToolWindowOverTheMainWindowWithTheFocusOnExit) {
    Finance& f = window();
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.isActive());
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(main.List5.visible()) << "the menu closes";
    EXPECT_EQ(f.caption(), "Finance Calculator  -  Veltrane 2007");
    EXPECT_EQ(f.left(), 2250);
    EXPECT_EQ(f.top(), 1200);
    EXPECT_EQ(f.width(), 5925);
    EXPECT_EQ(f.height(), 3210);
    EXPECT_EQ(f.backColor(), ui::rgb(226, 196, 160));
    EXPECT_EQ(f.borderStyle(), 4);
    EXPECT_FALSE(f.minButton());
    EXPECT_FALSE(f.maxButton());
    EXPECT_FALSE(f.showInTaskbar());
    EXPECT_TRUE(f.keyPreview);
    EXPECT_TRUE(f.Command5.hasFocus());
    EXPECT_EQ(f.Command5.caption(), "Exit");
    EXPECT_FALSE(f.List1.visible());
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_EQ(f.Label1.caption(),
              "    Month/Yr        Payment                Principal                Interest");
    for (ui::CommandButton* b : {&f.Command9, &f.Command7, &f.Command4, &f.Command11, &f.Command1,
                                 &f.Command3, &f.Command2, &f.Command5}) {
        EXPECT_TRUE(b->visible());
        EXPECT_EQ(b->fontName(), "Arial");
        EXPECT_EQ(b->fontSize(), 8.25);
    }
    EXPECT_EQ(f.List1.fontName(), "Liberation Mono");
    // Tab visits the buttons from the top.
    const std::vector<ui::Control*> order = f.tabOrder();
    // Must be fatal, since the lines below index the vector up to 7.
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order[0], &f.Command9);
    EXPECT_EQ(order[7], &f.Command5);
}

TEST_F(FinanceWindow, CancelledIntroductionChangesNothing) {
    // Cancel has to end the question here: no answer box is scripted after this one, and the focus
    // and the mode must be as they were on opening.
    dialogs.expectMessage(Answer::Cancel)
        .withText(
            "FIND THE MONTHLY PAYMENT FOR A DEBT\r\rThis program returns monthly payments of an equal value "
            "on a "
            "debt or loan.\r\rAfterwards, you will be offered a breakdown of principal and interest.\r\rYou "
            "provide the amount of the debt or loan, the annual interest percentage rate, the payment "
            "period, "
            "the total number of payments, and whether the payment is due at the beginning or end of the "
            "payment "
            "period.  The future value of the debt is assumed to be zero.");
    press(window().Command9);
    EXPECT_TRUE(window().Command5.hasFocus());
    EXPECT_FALSE(window().tableMode());
}

// ----- the monthly payment and its table ------------------------------------------------------------

TEST_F(FinanceWindow, PaymentSummaryAndTableAtTheEndOfTheMonth) {
    payment({"10000", "12", "12"}, true,
            summary("10,000.00", "12", "12", true, "888.49", "661.85", "10,661.85"), true);
    press(window().Command9);
    const std::vector<std::string> table = rows();
    ASSERT_EQ(table.size(), 12u);
    // A row holds the payment's number and its year, then payment, principal and interest. At one
    // percent a month the first interest is 100.00 of 10,000, which leaves 788.49 of the payment
    // for the principal. The next interest is one percent of 9,211.51, or 92.12.
    EXPECT_EQ(table[0], "    1/1    888.49     788.49     100.00");
    EXPECT_EQ(table[1], "    2/1    888.49     796.37     92.12");
    // The last principal equals what is still owed, 879.69, and one percent of that is the 8.80 of
    // interest, so the debt ends at zero.
    EXPECT_EQ(table[11], "   12/1    888.49     879.69     8.80");
    Finance& f = window();
    EXPECT_TRUE(f.tableMode());
    EXPECT_TRUE(f.List1.visible());
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_FALSE(f.Command9.visible());
    EXPECT_TRUE(f.Command7.visible()) << "the other questions stay at hand";
    EXPECT_EQ(f.Command5.caption(), "Return");
    EXPECT_TRUE(f.Command5.hasFocus());

    // Another question leaves the table as it is.
    intro("FIND THE INTEREST OWED ON A DEBT");
    // Command4 works out the interest from the same three answers, and its 661.85 agrees with the
    // summary above.
    answers({"10000", "12", "12"});
    timing(true);
    shows("There is a total of 661.85 in interest for this debt or loan.");
    press(f.Command4);
    EXPECT_EQ(rows(), table);
    EXPECT_TRUE(f.tableMode());
}

TEST_F(FinanceWindow, PaymentCasesAsTyped) {
    const struct {
        std::vector<std::string> answers;
        // For 10,000 at 12 percent over 12 months, payments at the beginning are 888.49 / 1.01 =
        // 879.69. The first then carries no interest, and the second carries one percent of
        // 9,120.31, or 91.20.
        bool end;
        // The rate and the count are not formatted like the money: "12.0" stays "12.0", while a
        // rate typed as the fraction 0.12 is shown as 12. Blanks around the amount are dropped.
        std::string summary;
        // Pairs of row index and text, empty when the table is not compared. Interest is what
        // remains of the payment after the principal is rounded: 200,000 at 6.5 percent owes
        // 1,083.33 for the first month, but 1,264.14 less 180.80 puts 1,083.34 in the row.
        std::vector<std::pair<int, std::string>> rows;
    } cases[] = {
        {{"10000", "12", "12"},
         false,
         summary("10,000.00", "12", "12", false, "879.69", "556.29", "10,556.29"),
         {{0, "    1/1    879.69     879.69     0.00"}, {1, "    2/1    879.69     788.49     91.20"}}},
        {{"200000", "6.5", "360"},
         true,
         summary("200,000.00", "6.5", "360", true, "1,264.14", "255,088.98", "455,088.98"),
         {{0, "    1/1    1,264.14     180.80     1,083.34"}}},
        {{"10000", "0", "12"},
         true,
         summary("10,000.00", "0", "12", true, "833.33", "0.00", "10,000.00"),
         {{0, "    1/1    833.33     833.33     0.00"}}},
        // An answer of 1 or less is already a fraction.
        {{"10000", "0.12", "12"},
         true,
         summary("10,000.00", "12", "12", true, "888.49", "661.85", "10,661.85"),
         {{0, "    1/1    888.49     788.49     100.00"}}},
        {{" 10000 ", "7.25", "12.0"},
         true,
         summary("10,000.00", "7.25", "12.0", true, "866.42", "397.04", "10,397.04"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers[0] + " " + c.answers[1] + " " + c.answers[2]);
        // The case before left the window in table mode, where Command9 is hidden, so Command5 has
        // to bring the buttons back first. Outside table mode the same click would close the
        // window, hence the condition.
        if (window().tableMode()) {
            ASSERT_TRUE(user::click(window().Command5));
        }
        payment(c.answers, c.end, c.summary, true);
        press(window().Command9);
        const std::vector<std::string> table = rows();
        for (const auto& [k, row] : c.rows) {
            ASSERT_LT(k, static_cast<int>(table.size()));
            EXPECT_EQ(table[k], row);
        }
    }
}

TEST_F(FinanceWindow, SixtyYearsAtMost) {
    payment({"10000", "12", "721"}, true,
            summary("10,000.00", "12", "721", true, "100.08", "62,155.28", "72,155.28"), true);
    // Comes after the Yes to the breakdown. The summary before it still covers all 721 payments;
    // only the table is cut.
    shows("This program can only display up to 60 years (720 monthly periods).");
    press(window().Command9);
    const std::vector<std::string> table = rows();
    ASSERT_EQ(table.size(), 720u);
    // Payment 13 opens year 2. The debt hardly moves at first, because 100.08 is only a few cents
    // above the first month's interest of 100.00.
    EXPECT_EQ(table[12], "   13/2    100.08     0.09     99.99");
    // The cut table does not end at zero: after the 98.10 of principal in row 720 about 99 is
    // still owed, which payment 721 would clear.
    EXPECT_EQ(table[719], "  720/60   100.08     98.10     1.98");
}

TEST_F(FinanceWindow, PaymentZeroAnswersAndFailures) {
    struct Case {
        std::vector<std::string> answers;
        // Whether the timing box is reached. A blank, a zero or "$500" as the amount ends the
        // question at its own box, as does "12%" as the rate, but "10,000" and "1e3" get past
        // their boxes and fail only after the timing answer.
        bool timing;
        std::string message;
    };
    const Case cases[] = {
        {{""}, false, "Calculation cancelled"},
        {{"0"}, false, "Calculation cancelled"},
        {{"$500"}, false, "Calculation cancelled"},
        {{"10000", ""}, false, "Calculation Cancelled"},
        {{"10000", "12%"}, false, "Calculation Cancelled"},
        {{"10000", "12", ""}, false, "Calculation cancelled"},
        {{"10,000", "12", "12"}, true, "Calculation Cancelled"},
        {{"10000", "12", "1e3"}, true, "Calculation Cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers[0] + "|" + (c.answers.size() > 1 ? c.answers[1] : ""));
        // The focus starts on the pressed button, so finding it on Command5 afterwards shows that
        // the failure moved it.
        user::focus(window().Command9);
        intro("FIND THE MONTHLY PAYMENT FOR A DEBT");
        answers(c.answers);
        if (c.timing) timing(true);
        shows(c.message);
        press(window().Command9);
        EXPECT_TRUE(window().Command5.hasFocus());
        EXPECT_FALSE(window().tableMode());
    }
    // Cancel in the amount's box is an empty answer.
    intro("FIND THE MONTHLY PAYMENT FOR A DEBT");
    dialogs.expectInput(std::nullopt);
    shows("Calculation cancelled");
    press(window().Command9);
}

// ----- months, interest owed, rate ------------------------------------------------------------------

TEST_F(FinanceWindow, MonthsToRepay) {
    // A payment of 100 only covers the first month's interest on 10,000 at 12 percent, so 100 and
    // 90 never repay the debt and end as cancelled. One cent more does repay it, in 926 months.
    const struct {
        std::vector<std::string> answers;
        bool end;
        // The months are rounded up: 10,000 at 10 percent with 500 a month needs about 21.97,
        // shown as 22. A whole result must stay whole: 8,100 at 2.5 percent a month is cleared by
        // exactly two payments of 4,202.50. At the beginning of the month 879.69 falls just short
        // of the exact payment, so a 13th month is needed.
        std::string message;
    } cases[] = {
        {{"10000", "10", "500"}, true, "It will take 22 months to pay off this debt or loan."},
        {{"10000", "12", "100"}, true, "Calculation cancelled"},
        {{"10000", "12", "90"}, true, "Calculation cancelled"},
        {{"10000", "12", "100.01"}, true, "It will take 926 months to pay off this debt or loan."},
        {{"8100", "30", "4202.50"}, true, "It will take 2 months to pay off this debt or loan."},
        {{"10000", "12", "879.69"}, false, "It will take 13 months to pay off this debt or loan."},
        {{"10000", "12", "888.49"}, true, "It will take 12 months to pay off this debt or loan."},
        {{"10000", "12", "5OO"}, true, "Calculation cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers[2]);
        intro("MONTHLY PAYMENT KNOWN, FIND THE NUMBER OF MONTHS TO REPAY A DEBT");
        answers(c.answers);
        timing(c.end);
        shows(c.message);
        press(window().Command7);
        EXPECT_TRUE(window().Command5.hasFocus());
    }
    // A zero rate is a zero answer here.
    intro("MONTHLY PAYMENT KNOWN, FIND THE NUMBER OF MONTHS TO REPAY A DEBT");
    // Only two answers are queued, because the zero rate ends the question before the payment is
    // asked. The payment question, by contrast, accepts a rate of 0.
    answers({"10000", "0"});
    shows("Calculation cancelled");
    press(window().Command7);
}

TEST_F(FinanceWindow, InterestOwedKeepsTheFocusAfterAFailure) {
    user::focus(window().Command4);
    intro("FIND THE INTEREST OWED ON A DEBT");
    // "1 2" is refused only after every box has been answered, and a failure that late leaves the
    // focus on Command4.
    answers({"10000", "12", "1 2"});
    timing(true);
    shows("Calculation cancelled");
    press(window().Command4);
    EXPECT_TRUE(window().Command4.hasFocus());

    intro("FIND THE INTEREST OWED ON A DEBT");
    // A blank amount ends the question at its first box, and that way out does move the focus to
    // Command5. The focus is still on Command4 from the first half.
    answers({""});
    shows("Calculation cancelled");
    press(window().Command4);
    EXPECT_TRUE(window().Command5.hasFocus());
}

TEST_F(FinanceWindow, InterestRate) {
    const struct {
        std::vector<std::string> answers;
        // The payments are compared with the loan before the timing box. Twelve times 800 is
        // 9,600, less than 10,000, so that case ends with -1 here. Twelve times 1,000 equals
        // 12,000 and goes on to a rate of 0.00.
        int timing;  // 1 Yes, 0 No, -1 not asked
        std::string message;
        // False for the numbered "Calculation cancelled" messages, which leave the focus on
        // Command11. Payments below the loan amount do move it to Command5, as a result does.
        bool focusOnExit;
    } cases[] = {
        {{"10000", "888.49", "12"}, 1, "The interest rate is 12.00 percent.", true},
        {{"200000", "1264.14", "360"}, 1, "The interest rate is 6.50 percent.", true},
        {{"1000", "170.89", "24"}, 1, "The interest rate is 200.00 percent.", true},
        {{"12000", "1000", "12"}, 1, "The interest rate is 0.00 percent.", true},
        {{"10000", "879.69", "12"}, 0, "The interest rate is 12.00 percent.", true},
        {{"10000", "800", "12"}, -1, "Payments are less than loan amount", true},
        {{"1000", "1200", "3"}, 0, "Calculation cancelled 5", false},
        {{"1000", "1200", "3x"}, 1, "Calculation cancelled 13", false},
        {{"10000", "", "12"}, -1, "Calculation cancelled 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        user::focus(window().Command11);
        intro("INTEREST ON A DEBT");
        for (const std::string& a : c.answers) {
            answer(a);
            // A blank answer ends the question at its own box, so the answers listed after it must
            // not be queued.
            if (a.empty()) break;
        }
        if (c.timing >= 0) timing(c.timing == 1);
        shows(c.message);
        press(window().Command11);
        EXPECT_EQ(window().Command5.hasFocus(), c.focusOnExit);
    }
}

// ----- savings and depreciation ---------------------------------------------------------------------

TEST_F(FinanceWindow, FutureValue) {
    const struct {
        // The answers are split because the timing box comes between them: payment, rate and count
        // before it, the current value after it. Zero is a valid current value, but a blank or
        // "1,000" cancels.
        std::vector<std::string> before, after;
        bool end;
        // At 5 percent over 120 months, payments of 100 at the end grow to 15,528.23 and the 1,000
        // already saved to 1,647.01, together 17,175.24. Payments at the beginning earn one more
        // month each, which gives 17,239.94. A rate of 0.05 counts as 5 percent.
        std::string message;
    } cases[] = {
        {{"100", "5", "120"}, {"1000"}, true, "This savings will be worth 17,175.24."},
        {{"100", "5", "120"}, {"1000"}, false, "This savings will be worth 17,239.94."},
        {{"100", "0.05", "120"}, {"0"}, true, "This savings will be worth 15,528.23."},
        {{"100", "5", "120"}, {""}, true, "Calculation cancelled"},
        {{"100", "5", "120"}, {"1,000"}, true, "Calculation cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.expectMessage(Answer::OK)
            .withTitle("Finance Calculator")
            .withText(
                "FUTURE VALUE\r\rThis example returns the future value of an investment given the "
                "percentage rate that accrues per period, the total number of payments, the payment, the "
                "current value of the investment, and whether the payment is made at the beginning or end "
                "of the payment period.");
        answers(c.before);
        timing(c.end);
        answers(c.after);
        shows(c.message);
        press(window().Command1);
        EXPECT_TRUE(window().Command5.hasFocus());
    }
}

class Depreciation : public FinanceWindow {
  protected:
    // Hides the base class's intro(heading), so the call has to name FinanceWindow.
    void intro() { FinanceWindow::intro("ASSET DEPRECIATION (DDB METHOD, STRAIGHT LINE, SUM OF YEARS)"); }
    static std::string yearPrompt(int limit) {
        return "Enter year for depreciation calculation.\r\rYou must enter at least 1 but not more than " +
               std::to_string(limit) + " years.";
    }
    // Cost, salvage and months appear as they were typed, without separators, while the three
    // results are formatted as money.
    static std::string result(const std::string& cost, const std::string& salvage, const std::string& months,
                              int year, const std::string& ddb, const std::string& sln,
                              const std::string& syd) {
        const std::string y = std::to_string(year);
        return "Depreciation of Assets\r\rInitial Cost:" + std::string(11, ' ') + cost +
               " \rEnd of life value:" + std::string(4, ' ') + salvage +
               " \rUseful life (months): " + months + " \r\rDouble declining balance method for year " + y +
               " is  $" + ddb + ".\r\rStraight line depreciation is $" + sln +
               " per year.\r\rSum-of-years depreciation for year " + y + " is $" + syd + ".";
    }
};

TEST_F(Depreciation, ThreeMethodsForTheYearAsked) {
    const struct {
        std::string cost, salvage, months;
        // The life in years, rounded up, which is the highest year accepted: 30 months give 3. The
        // yearly amounts are worked out over those 3 years too, so straight line is 9,000 / 3 =
        // 3,000.00.
        int limit;
        int year;
        // With a life of 5 years the declining balance takes two fifths of the remaining value:
        // 4,000, then 2,400 of 6,000. It stops at the salvage value, so year 5 gets only 296 of
        // the 1,296 left, and a salvage of 9,000 leaves nothing for year 2. Sum of years takes
        // 5/15 of 9,000 in year 1 and 4/15 in year 2.
        std::string ddb, sln, syd;
    } cases[] = {
        {"10000", "1000", "60", 5, 1, "4,000.00", "1,800.00", "3,000.00"},
        {"10000", "1000", "60", 5, 2, "2,400.00", "1,800.00", "2,400.00"},
        {"10000", "1000", "60", 5, 5, "296.00", "1,800.00", "600.00"},
        {"10000", "9000", "60", 5, 1, "1,000.00", "200.00", "333.33"},
        {"10000", "9000", "60", 5, 2, "0.00", "200.00", "266.67"},
        {"10000", "1000", "30", 3, 1, "6,666.67", "3,000.00", "4,500.00"},
        {"10000", "1000", "30", 3, 2, "2,222.22", "3,000.00", "3,000.00"},
        {"10000", "1000", "30", 3, 3, "111.11", "3,000.00", "1,500.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salvage + " " + c.months + " " + std::to_string(c.year));
        intro();
        answers({c.cost, c.salvage, c.months});
        dialogs.expectInput(std::to_string(c.year)).withText(yearPrompt(c.limit));
        shows(result(c.cost, c.salvage, c.months, c.year, c.ddb, c.sln, c.syd));
        press(window().Command3);
        EXPECT_TRUE(window().Command5.hasFocus());
    }
}

TEST_F(Depreciation, TheLifeAndTheYearAreAskedAgainUntilTheyFit) {
    intro();
    answers({"10000", "1000", "6"});
    shows("Asset life must be a year or more.");
    // At this repeated prompt a zero brings the message again, whereas a zero as the first answer
    // cancels the question.
    answer("0");
    shows("Asset life must be a year or more.");
    dialogs.expectInput("60").withText("What's the asset's useful life in months?");
    answer("0");
    shows("You must enter at least 1 but not more than 5 years.");
    answer("6");
    shows("You must enter at least 1 but not more than 5 years.");
    // A fractional year is rounded to the nearest whole one, and a half goes to the even
    // neighbour: 2.5 gives year 2, and 3.5 further down gives year 4.
    answer("2.5");
    shows(result("10000", "1000", "60", 2, "2,400.00", "1,800.00", "2,400.00"));
    press(window().Command3);

    intro();
    answers({"10000", "1000", "60", "3.5"});
    shows(result("10000", "1000", "60", 4, "864.00", "1,800.00", "1,200.00"));
    press(window().Command3);
}

TEST_F(Depreciation, BlanksFail) {
    const struct {
        // A blank or "abc" as the salvage value is not caught at its own box: life and year are
        // still asked before the question fails. A year of 40000 cancels at once, where a year of
        // 6 was asked again.
        std::vector<std::string> answers;
        std::vector<std::string> between;  // messages between the answers, before the last
        std::string message;
    } cases[] = {
        {{""}, {}, "Calculation cancelled"},
        {{"10000", "1000", "0"}, {}, "Calculation cancelled"},
        {{"10000", "", "60", "1"}, {}, "Calculation cancelled"},
        {{"10000", "abc", "60", "1"}, {}, "Calculation cancelled"},
        {{"10000", "1000", "60", ""}, {}, "Calculation cancelled"},
        {{"10000", "1000", "60", "40000"}, {}, "Calculation cancelled"},
    };
    for (const auto& c : cases) {
        intro();
        answers(c.answers);
        shows(c.message);
        press(window().Command3);
        EXPECT_TRUE(window().Command5.hasFocus());
    }
    // A blank at the repeated life prompt fails.
    intro();
    answers({"10000", "1000", "6"});
    shows("Asset life must be a year or more.");
    answer("");
    shows("Calculation cancelled");
    press(window().Command3);
}

// ----- closing --------------------------------------------------------------------------------------

class Closing : public FinanceWindow {
  protected:
    void SetUp() override {
        FinanceWindow::SetUp();
        // Kept so that a test can tell the same window from one opened again.
        first = &window();
        // The main window's navigation is elsewhere while the calculator is open.
        main.List1.setListIndex(2);
    }
    // The closing steps took place exactly once.
    void expectClosed() {
        EXPECT_FALSE(program.financeWindow().loaded());
        EXPECT_TRUE(main.visible());
        EXPECT_TRUE(main.isActive());
        // SetUp moved the list to row 2, so row 0 here is the work of the closing.
        EXPECT_EQ(main.List1.listIndex(), 0);
        EXPECT_TRUE(main.List1.hasFocus());
        EXPECT_EQ(selections, 1) << "row 0 was selected once";
    }
    Finance* first = nullptr;
    // Declared before `watch`, because members are initialised in this order and the callback adds
    // to it.
    int selections = 0;
    int watch = main.List1.watch([this](ui::Property p) {
        if (p == ui::Property::ListIndex && main.List1.listIndex() == 0) ++selections;
    });
};

TEST_F(Closing, ReturnLeavesTheTableThenExitCloses) {
    payment({"10000", "12", "12"}, true,
            summary("10,000.00", "12", "12", true, "888.49", "661.85", "10,661.85"), true);
    press(window().Command9);
    ASSERT_TRUE(window().tableMode());
    // In table mode Command5 is Return and only leaves the table. The second click, once its
    // caption is Exit again, closes the window.
    ASSERT_TRUE(user::click(window().Command5));
    EXPECT_TRUE(window().visible());
    EXPECT_FALSE(window().tableMode());
    EXPECT_FALSE(window().List1.visible());
    EXPECT_FALSE(window().Label1.visible());
    EXPECT_TRUE(window().Command9.visible());
    EXPECT_EQ(window().Command5.caption(), "Exit");
    EXPECT_EQ(window().List1.listCount(), 12) << "the rows stay until the next payment question";
    ASSERT_TRUE(user::click(window().Command5));
    expectClosed();
    // The next opening starts afresh.
    user::mouseMove(main.Command7, 100, 100);
    ASSERT_TRUE(user::selectRow(main.List5, 1));
    EXPECT_EQ(window().List1.listCount(), 0);
    EXPECT_TRUE(window().Command5.hasFocus());
}

TEST_F(Closing, EscClosesFromAnyControl) {
    // Puts the focus on a button other than Exit, so Esc has to work without Exit's help.
    user::focus(window().Command3);
    user::key(window(), ui::key::Escape);
    expectClosed();
}

TEST_F(Closing, TheCloseBoxClosesAlsoInTheTableMode) {
    payment({"10000", "12", "12"}, true,
            summary("10,000.00", "12", "12", true, "888.49", "661.85", "10,661.85"), true);
    press(window().Command9);
    // Unlike Command5, the close box does not stop at leaving the table.
    ASSERT_TRUE(user::close(window()));
    expectClosed();
}

TEST_F(Closing, AClickOnTheMainWindowClosesIt) {
    ASSERT_TRUE(user::click(main, 50, 50));
    expectClosed();
}

TEST_F(Closing, ItsOwnBoxesDoNotCloseIt) {
    // The callback checks the window while its own message box is up: that box must not count as a
    // move to another window, which would close the calculator.
    dialogs.expectMessage(Answer::Cancel).then([this] {
        EXPECT_TRUE(window().visible());
        EXPECT_TRUE(window().isActive());
    });
    press(window().Command9);
    EXPECT_TRUE(program.financeWindow().loaded());
    EXPECT_EQ(&window(), first);
    EXPECT_EQ(selections, 0);
}

TEST_F(Closing, OpenedWithTheMainWindowHiddenItBringsItBack) {
    // The content list's "Interest - Finance" hides the main window and shows the calculator.
    user::click(window().Command5);
    {
        // One action, as Go To Location is: the program shows its main window again only when an
        // action ends with no window shown.
        ui::Screen::Action goTo(program.screen());
        main.hide();
        window().show();
    }
    ASSERT_FALSE(main.visible());
    // The Exit click at the start already counted one closing, so the count restarts before the
    // one under test.
    selections = 0;
    // Moves the list off row 0 again; otherwise the closing would have no change of row to report.
    main.List1.setListIndex(3);
    user::key(window(), ui::key::Escape);
    expectClosed();
}

// ----- the calculator menu ----------------------------------------------------------------------------

TEST_F(FinanceWindow, MenuRowsWaitForAPendingPayPeriod) {
    user::click(window().Command5);
    ASSERT_TRUE(user::selectRow(main.List1, 2));
    ASSERT_TRUE(user::type(main.Text3, "100"));
    user::key(main, ui::key::Tab);
    // The typed amount is now waiting for its pay period in List3. Until that is chosen, the menu
    // row opens nothing and the focus goes back to List3.
    ASSERT_TRUE(main.List3.visible());
    user::mouseMove(main.Command7, 100, 100);
    ASSERT_TRUE(main.List5.visible());
    user::selectRow(main.List5, 1);
    EXPECT_FALSE(program.financeWindow().loaded());
    EXPECT_TRUE(main.List3.hasFocus());
}

}  // namespace
}  // namespace velt
