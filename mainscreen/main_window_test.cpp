// The main window driven as a user drives it: amounts and pay periods, the choice lists, the result
// label, the pension calculation, navigation and hover, keys and help, colour and activation, and the
// layout itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "shared/folders.h"
#include "shared/help_file.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/custodial_colour.h"
#include "ui/numeric_entry.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

// The fixture of the tests that need a whole running window. ProgramParts brings the program, the
// scripted dialogs, the desktop and the folder with the data files. The window is the program's
// own Form1, so a test can also reach the other windows through program and see how they react to
// this one.
class MainWindow : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // previousFolder is initialised before this body runs, so it still gets the folder that was
    // current before the change here. Moving that call into a field initialiser placed ahead of
    // previousFolder would lose it.
    MainWindow() {
        folder.seedFromData();
        // The colour file lives in the current folder.
        setCurrentFolder(folder.folder());
    }
    // The current folder belongs to the whole process, not to one test. It is put back here,
    // before the ProgramParts base with its folder is destroyed, so the next test does not start
    // inside this test's folder.
    ~MainWindow() override { setCurrentFolder(previousFolder); }

    void SetUp() override {
        // The caption "50" is set before the watch is attached, so it is not counted. The watch
        // then adds one whenever the caption becomes empty, which is how tests count calculations
        // without a hook in the calculation itself. A calculation that stopped emptying the label
        // first would go uncounted.
        form.show();
        // Start-up shows the minimum; from then on every calculation empties the label first.
        form.Label95.setCaption("50");
        form.Label95.watch([this](ui::Property p) {
            if (p == ui::Property::Caption && form.Label95.caption().empty()) ++recalculations;
        });
    }

    // Goes to a section as the user does, by a row of the navigation list; rows count from 0.
    // ASSERT_TRUE needs a void function and leaves only this helper when it fails: the test is
    // marked failed, but its body goes on.
    void section(int row) { ASSERT_TRUE(user::selectRow(form.List1, row)); }

    std::string previousFolder = currentFolder();
    Form1& form = program.form1();
    // Counts from the end of SetUp. Tests with a single action compare it with a fixed number;
    // tests with loops or preparatory steps take a copy just before the action and expect that
    // copy plus one.
    int recalculations = 0;
};

// ----- amounts and pay periods ------------------------------------------------------------------

TEST_F(MainWindow, AnAmountIsFormattedQualifiedByItsPeriodAndRecalculatedOnce) {
    // Follows one amount through both stages. Leaving the box formats it and opens List3 in place
    // of moving on, with no calculation yet. Only the choice of a period converts the amount and
    // calculates: 1234.5 monthly is 1234.50 x 12 = 14814.00.
    section(2);
    ASSERT_TRUE(user::type(form.Text5, "1234.5"));
    user::key(form, ui::key::Tab);
    EXPECT_EQ(form.Text5.text(), "1234.50");
    EXPECT_TRUE(form.List3.visible());
    EXPECT_TRUE(form.List3.hasFocus());
    EXPECT_EQ(form.List3.top(), 1000);
    EXPECT_EQ(form.List3.left(), 6100);
    EXPECT_EQ(form.m1.str(), "text5");
    EXPECT_FALSE(form.Text6.enabled()) << "the inputs are locked while a period is chosen";
    EXPECT_TRUE(form.Text33.enabled());
    EXPECT_EQ(recalculations, 0);

    ASSERT_TRUE(user::selectRow(form.List3, 1));  // "Monthly"
    EXPECT_EQ(form.Text5.text(), "14814.00");
    EXPECT_EQ(recalculations, 1);
    EXPECT_FALSE(form.List3.visible());
    EXPECT_TRUE(form.Text5.hasFocus()) << "the user is back in the amount just converted";
    EXPECT_TRUE(form.m1.str().empty());
    EXPECT_TRUE(form.m2.str().empty());
    EXPECT_TRUE(form.Text6.enabled());
    EXPECT_FALSE(form.Combo3.enabled()) << "the EIC lists stay disabled";
    EXPECT_EQ(form.Label95.caption().front(), '$');

    // Left again unchanged: nothing happens, not even a calculation.
    user::key(form, ui::key::Tab);
    EXPECT_FALSE(form.List3.visible());
    EXPECT_EQ(recalculations, 1);
}

// The rows of List3 multiply the amount by 1, 12, 26 and 52, so 500 becomes 500, 6000, 13000 or
// 26000. The case of five Downs gives the same 26000.00 as three, which shows that the selection
// stops at the last row and does not wrap around.
TEST_F(MainWindow, PeriodsByKeyboardAndTheirFactors) {
    section(2);
    const struct {
        int downs;
        const char* converted;
    } cases[] = {{0, "500.00"}, {1, "6000.00"}, {2, "13000.00"}, {3, "26000.00"}, {5, "26000.00"}};
    for (const auto& c : cases) {
        // After a conversion the focus is back in Text7 with the converted amount. Emptying the
        // box and moving to List1 lets every round enter it afresh with nothing in it.
        form.Text7.setText("");
        ASSERT_TRUE(user::focus(form.List1));
        ASSERT_TRUE(user::type(form.Text7, "500"));
        user::key(form, ui::key::Enter);  // the window's Enter: to the navigation list, then to the periods
        ASSERT_TRUE(form.List3.hasFocus());
        EXPECT_EQ(form.List3.top(), 1400);
        user::key(form, ui::key::Up);  // never above "Yearly"
        for (int i = 0; i < c.downs; ++i)
            user::key(form, ui::key::Down);
        // Read directly before the Enter that chooses the period, because emptying and leaving
        // Text7 at the start of a round may already have added to the count.
        const int before = recalculations;
        user::key(form, ui::key::Enter);
        EXPECT_EQ(form.Text7.text(), c.converted) << c.downs;
        EXPECT_EQ(recalculations, before + 1);
        EXPECT_FALSE(form.List3.visible());
    }
}

// The limit applies to the yearly amount, not to the typed one: 1,000,000 passes when the box is
// left, and only the choice of "Monthly" makes it 12,000,000 and brings the message. The refused
// amount becomes 0.00. With a factor of 1, 9999999.99 stays as it is and is accepted.
TEST_F(MainWindow, ConvertedAmountsAboveTheLimitAreRefused) {
    section(2);
    ASSERT_TRUE(user::type(form.Text3, "1000000"));
    user::key(form, ui::key::Tab);
    // Expected dialogs are queued before the step that opens them, since the answer has to be
    // ready when the window asks. This order holds throughout the tests here.
    dialogs.expectMessage().withText("Income exceeds program limits").withButtons(ui::Buttons::OK);
    ASSERT_TRUE(user::selectRow(form.List3, 1));
    EXPECT_EQ(form.Text3.text(), "0.00");
    EXPECT_EQ(recalculations, 1) << "the case is still recalculated";

    // The limit itself is allowed.
    ASSERT_TRUE(user::type(form.Text5, "9999999.99"));
    user::key(form, ui::key::Tab);
    ASSERT_TRUE(user::selectRow(form.List3, 0));
    EXPECT_EQ(form.Text5.text(), "9999999.99");
}

TEST_F(MainWindow, TypingFilters) {
    section(2);
    // Each case types into an empty box and compares what got through. In the Backspace case 1234
    // shrinks to 123 and then takes 56789, which makes exactly the eight digits Text3 allows. The
    // cap concerns digits before the point only, so 12345678.9 fits although it is ten characters
    // long.
    const struct {
        ui::TextBox& box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {form.Text3, "123456789", "12345678"},     // the wage box caps the digits before the point
        {form.Text3, "12345678.9", "12345678.9"},  // the point still goes in
        {form.Text3, "1234567.89", "1234567.89"},
        {form.Text3, "1234\b56789", "12356789"},    // Backspace passes
        {form.Text5, "123456789", "123456789"},     // a ninth digit is fine elsewhere
        {form.Text5, "12345678901", "1234567890"},  // up to the ten characters of the box
        {form.Text5, "1.2.3", "1.23"},              // one point only
        {form.Text5, "$1,234-5", "12345"},          // no signs, commas or dollars
        {form.Text9, "12a b3", "123"},
    };
    for (const auto& c : cases) {
        c.box.setText("");
        ASSERT_TRUE(user::type(c.box, c.typed));
        EXPECT_EQ(c.box.text(), c.shown) << c.box.name() << " " << c.typed;
        // Emptied before the next case may move to another box. An amount still standing there
        // would open List3 on leaving, and the list would then hold the focus and block the typing
        // that follows.
        c.box.setText("");
    }
}

// Leaving Text5 by a click on a command formats the amount and opens List3, and the command itself
// must not run. Start Over and EXIT would each ask a question first, so the empty dialog record at
// the end shows that neither got that far.
TEST_F(MainWindow, EveryCommandWaitsWhileAPeriodIsPending) {
    section(2);
    ASSERT_TRUE(user::type(form.Text5, "100"));
    ASSERT_TRUE(user::click(form.Command3));  // Start Over
    EXPECT_TRUE(form.List3.hasFocus());
    EXPECT_EQ(form.Text5.text(), "100.00");

    // The click itself succeeds for each of these, which is what ASSERT_TRUE checks; what must not
    // happen is the effect. That shows in the focus staying on List3 and in the unchanged state
    // checked after the loops.
    std::vector<ui::Control*> commands = {&form.Command1,  &form.Command2,  &form.Command3,  &form.Command4,
                                          &form.Command14, &form.Command15, &form.Command17, &form.Command20,
                                          &form.Command21, &form.Command22, &form.Command24, &form.Label44};
    for (ui::Control* command : commands) {
        ASSERT_TRUE(user::click(*command)) << command->name();
        EXPECT_TRUE(form.List3.hasFocus()) << command->name();
    }
    // The buttons of the panels not on screen, pressed by code.
    for (ui::CommandButton* button : {&form.Command18, &form.Command19, &form.Command23}) {
        // A user click needs a control on screen, and in section 2 the panels of these buttons are
        // hidden. press() runs the handler directly, so the handler has to hold back by itself and
        // cannot rely on the focus.
        button->press();
        EXPECT_TRUE(form.List3.hasFocus()) << button->name();
    }
    // The two menus.
    user::mouseMove(form.Command5, 10, 10);
    ASSERT_TRUE(form.List4.visible());
    ASSERT_TRUE(user::selectRow(form.List4, 0));
    EXPECT_TRUE(form.List3.hasFocus());
    user::mouseMove(form.Command7, 10, 10);
    ASSERT_TRUE(user::selectRow(form.List5, 0));
    EXPECT_TRUE(form.List3.hasFocus());
    // Tab cannot leave the list either.
    user::key(form, ui::key::Tab);
    EXPECT_TRUE(form.List3.hasFocus());

    EXPECT_TRUE(form.visible()) << "EXIT waited";
    EXPECT_EQ(form.List1.listIndex(), 2);
    EXPECT_EQ(form.ip.num(), 0) << "IPERS waited";
    EXPECT_EQ(form.Text5.text(), "100.00");
    EXPECT_EQ(recalculations, 0);
    EXPECT_TRUE(dialogs.records().empty());

    // A press on the navigation list takes the amount as yearly and goes on to the section chosen.
    ASSERT_TRUE(user::selectRow(form.List1, 5));
    EXPECT_EQ(form.Text5.text(), "100.00");
    EXPECT_FALSE(form.List3.visible());
    EXPECT_EQ(recalculations, 1);
    EXPECT_TRUE(form.Frame4.visible());
    EXPECT_TRUE(form.List1.hasFocus());
    EXPECT_TRUE(form.Text6.enabled());
}

// Tries to get past the waiting amount by every route in the table and expects the same untouched
// state after each. The cases run one after another on the same window, so a side effect of one
// would also show in those after it.
TEST_F(MainWindow, WhileAnAmountWaitsForItsPeriodNoOtherControlTakesTheFocusOrAValue) {
    // The income panels: text boxes, check boxes and a button that the lock leaves alone, captions.
    section(3);
    ASSERT_TRUE(user::type(form.Text34, "250"));
    user::key(form, ui::key::Tab);  // towards Check9: the list takes the focus
    ASSERT_TRUE(form.List3.hasFocus());
    EXPECT_EQ(form.List3.top(), 4900);
    // Set by code, so the later cases have a known text to compare with: neither the click nor the
    // "x" typed into this box may change "rent".
    form.Text33.setText("rent");
    user::mouseMove(form.Command5, 10, 10);  // the forms menu opens beside FORMS-PRINT
    ASSERT_TRUE(form.List4.visible());
    const int check9 = form.Check9.value(), check10 = form.Check10.value();
    // The results of the user calls are dropped on purpose, as some of these actions may be
    // refused outright and others accepted without effect. What counts is the state afterwards.
    // The lambdas capture by reference and run later, in the loop below.
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Tab", [&] { user::key(form, ui::key::Tab); }},
        {"Shift+Tab", [&] { user::key(form, ui::key::Tab, ui::shift::Shift); }},
        {"a click into a text box", [&] { user::focus(form.Text33); }},
        {"typing into a text box", [&] { user::type(form.Text33, "x"); }},
        {"code's setFocus from another control's handler", [&] { form.Text33.setFocus(); }},
        {"a click on a check box", [&] { user::click(form.Check9); }},
        {"Space on a check box",
         [&] {
             user::focus(form.Check10);
             user::key(form, ui::key::Space);
         }},
        {"a pick in a locked combo", [&] { user::pick(form.Combo15, "2"); }},
        {"a row of the forms menu", [&] { user::selectRow(form.List4, 0); }},
        {"a click on a button", [&] { user::click(form.Command27); }},
        {"a click on a window button", [&] { user::click(form.Command6); }},
        {"a click on a caption", [&] { user::click(form.Label3); }},
        {"a click on the configuration label", [&] { user::click(form.Label44); }},
        {"a click on the result", [&] { user::click(form.Label95); }},
        {"a double click on an amount", [&] { user::doubleClick(form.Text10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_TRUE(form.List3.hasFocus());
        EXPECT_TRUE(form.List3.visible()) << "the amount still waits";
        // Still the first row: no key or click of the case was taken by the list as a move to
        // another period, which would have changed the factor unnoticed.
        EXPECT_EQ(form.List3.listIndex(), 0);
        EXPECT_EQ(form.Text34.text(), "250.00");
        EXPECT_EQ(form.Text33.text(), "rent");
        EXPECT_EQ(form.Check9.value(), check9);
        EXPECT_EQ(form.Check10.value(), check10);
        EXPECT_EQ(form.Combo15.text(), "0");
        EXPECT_EQ(form.List4.listIndex(), -1);
        EXPECT_EQ(form.List1.listIndex(), 3);
        EXPECT_EQ(recalculations, 0);
        EXPECT_TRUE(dialogs.records().empty()) << "no help, no window";
    }
    // The ways on: a period chosen in the list...
    ASSERT_TRUE(user::selectRow(form.List3, 1));
    EXPECT_EQ(form.Text34.text(), "3000.00");
    EXPECT_EQ(recalculations, 1);
    ASSERT_TRUE(user::click(form.Check9));
    EXPECT_NE(form.Check9.value(), check9) << "the window answers again";
    // ... and the window's exit.
    ASSERT_TRUE(user::type(form.Text36, "5"));
    user::key(form, ui::key::Tab);
    ASSERT_TRUE(form.List3.hasFocus());
    // Escape gets through to the window even while the list has the focus. Answering No must lead
    // back to the list, with the second amount still waiting for its period.
    dialogs.expectMessage(ui::Answer::No).withTextContaining("You are about to exit the program");
    user::key(form, ui::key::Escape);
    EXPECT_TRUE(form.List3.hasFocus());
}

// Combo17 goes from "0" to "1" as soon as Text26 is left, before any period is chosen. The Down
// key must then move List3 from row 0 to row 1 and leave Combo15 at "0", although Combo15 is the
// next tab stop. Monthly makes 600 x 12 = 7200.00.
TEST_F(MainWindow, ADownKeyAfterTheLastCustodialAmountChoosesItsPeriodNotTheChildrenInCare) {
    section(6);
    ASSERT_TRUE(user::type(form.Text26, "600"));
    EXPECT_EQ(form.Combo17.text(), "0");
    user::key(form, ui::key::Tab);  // the next tab stop is Combo15
    EXPECT_FALSE(form.Combo15.hasFocus());
    ASSERT_TRUE(form.List3.hasFocus());
    EXPECT_EQ(form.Combo17.text(), "1") << "the children in care follow the child care expense";
    user::key(form, ui::key::Down);
    EXPECT_EQ(form.Combo15.text(), "0");
    EXPECT_EQ(form.List3.listIndex(), 1);
    EXPECT_EQ(recalculations, 0);
    user::key(form, ui::key::Enter);
    EXPECT_EQ(form.Text26.text(), "7200.00") << "600 a month";
    EXPECT_FALSE(form.List3.visible());
    EXPECT_EQ(recalculations, 1);
}

TEST_F(MainWindow, EmptiedAndUnchangedAmounts) {
    section(6);
    // The stored amount is put in before the box is entered, so it is the value the box compares
    // with on leaving. Amounts are compared as numbers: 1234.5 typed over 1234.50 is no change, so
    // there is neither a period to choose nor a calculation.
    form.Text13.setText("1234.50");
    ASSERT_TRUE(user::focus(form.Text13));
    ASSERT_TRUE(user::type(form.Text13, "1234.5"));
    user::key(form, ui::key::Tab);
    EXPECT_FALSE(form.List3.visible()) << "the same value: nothing happens";
    EXPECT_EQ(recalculations, 0);

    ASSERT_TRUE(user::focus(form.Text13));
    // One Backspace clears the whole amount here, so the test counts on the text being selected
    // when the box is entered. An empty amount has no period to ask for, which is why the
    // calculation comes straight away and List3 stays closed.
    ASSERT_TRUE(user::type(form.Text13, "\b"));
    int before = recalculations;
    user::key(form, ui::key::Tab);
    EXPECT_FALSE(form.List3.visible());
    EXPECT_EQ(recalculations, before + 1) << "an emptied amount recalculates at once";

    // The children in care follow the child care expense.
    form.Combo15.setText("3");
    form.Text18.setText("400.00");
    ASSERT_TRUE(user::focus(form.Text18));
    ASSERT_TRUE(user::type(form.Text18, "\b"));
    before = recalculations;
    user::key(form, ui::key::Tab);
    EXPECT_EQ(form.Combo15.text(), "0");
    EXPECT_EQ(recalculations, before + 1);
    ASSERT_TRUE(user::type(form.Text18, "500"));
    user::key(form, ui::key::Tab);
    EXPECT_EQ(form.Combo15.text(), "1");
    EXPECT_TRUE(form.List3.visible());
}

TEST_F(MainWindow, PeriodListOpensBesideItsField) {
    // In the income sections the list has fixed tops; in section 6 it takes the top of the field
    // itself, so those cases read it from the control and survive a move of the field.
    const struct {
        int row;
        ui::TextBox& box;
        int top, left;
    } cases[] = {
        {2, form.Text3, 600, 6100},
        {2, form.Text4, 600, 7470},
        {2, form.Text10, 1900, 7470},
        {3, form.Text30, 4000, 6200},
        {3, form.Text34, 4900, 6200},
        {3, form.Text36, 5350, 6200},
        {6, form.Text11, form.Text11.top(), 6560},
        {6, form.Text19, form.Text19.top(), 6560},
        {6, form.Text20, form.Text20.top(), 8000},
        {6, form.Text26, form.Text26.top(), 8000},
    };
    for (const auto& c : cases) {
        section(c.row);
        ASSERT_TRUE(user::type(c.box, "7"));
        user::key(form, ui::key::Enter);
        EXPECT_TRUE(form.List3.hasFocus()) << c.box.name();
        EXPECT_EQ(form.List3.top(), c.top) << c.box.name();
        EXPECT_EQ(form.List3.left(), c.left) << c.box.name();
        // The first Enter above left the box and opened the list; this one accepts row 0, yearly,
        // so 7 becomes 7.00 unconverted. It also clears the pending state, without which the next
        // case could not type into its box.
        user::key(form, ui::key::Enter);
        EXPECT_EQ(c.box.text(), "7.00");
        // The list beside a field covers neither that field nor anything of the window's edge.
        EXPECT_LE(form.List3.left() + form.List3.width(), form.width());
    }
    // Spousal support under a prior order reminds of its effect on taxes, whatever the period.
    section(6);
    ASSERT_TRUE(user::type(form.Text16, "1200"));
    user::key(form, ui::key::Enter);
    // Queued between the two Enters because the reminder belongs to the choice of the period, not
    // to leaving the box.
    dialogs.expectMessage().withTextContaining("automatically lowers the taxable income");
    user::key(form, ui::key::Enter);
    EXPECT_EQ(form.Text16.text(), "1200.00");
}

// ----- choice lists, check boxes, result label --------------------------------------------------

TEST_F(MainWindow, APickRecalculatesExactlyOnceAndTypingIsIgnored) {
    // A pick counts as a choice even when the item is the one already shown, so the first case
    // must calculate too. After each pick the focus is expected back on the navigation list.
    const struct {
        int row;
        ui::ComboBox& list;
        const char* item;
    } cases[] = {
        {5, form.Combo11, "Single"},         // the item it already shows
        {5, form.Combo11, "Head of House"},  // another one
        {5, form.Combo8, "Yes"},
        {4, form.Combo1, "2"},
        {7, form.Combo13, "1"},
        {6, form.Combo15, "0"},
    };
    for (const auto& c : cases) {
        section(c.row);
        const int before = recalculations;
        ASSERT_TRUE(user::pick(c.list, c.item)) << c.list.name();
        EXPECT_EQ(c.list.text(), c.item);
        EXPECT_TRUE(form.List1.hasFocus()) << c.list.name();
        EXPECT_EQ(recalculations, before + 1) << c.list.name() << " " << c.item;
    }
    section(5);
    ASSERT_TRUE(user::focus(form.Combo12));
    // Typed letters must not select an item: "S" could otherwise jump to "Single". The list keeps
    // "Head of House", and leaving it with Tab still calculates once although nothing changed.
    ASSERT_TRUE(user::type(form.Combo12, "S\b"));
    EXPECT_EQ(form.Combo12.text(), "Head of House");
    const int before = recalculations;
    user::key(form, ui::key::Tab);  // tabbing through a list recalculates when it is left
    EXPECT_EQ(recalculations, before + 1);
}

TEST_F(MainWindow, VisitationBandsEnableSplitAndReverse) {
    section(7);
    // The first pick disables both buttons so that the second can be seen to enable them. The last
    // step sets the text by code instead of picking, and checks that this path does not touch
    // them.
    ASSERT_TRUE(user::pick(form.Combo14, "128 to 147"));
    EXPECT_FALSE(form.Command20.enabled());
    EXPECT_FALSE(form.Command17.enabled());
    ASSERT_TRUE(user::pick(form.Combo14, "0 to 127"));
    EXPECT_TRUE(form.Command20.enabled());
    EXPECT_TRUE(form.Command17.enabled());
    form.Combo14.setText("148 to 166");  // a client file's band: the buttons stay as they are
    EXPECT_TRUE(form.Command20.enabled());
}

TEST_F(MainWindow, ChoiceListsRefuseChangesInSplitCustody) {
    // The split state is written straight into the program's record, before the section is opened,
    // so the test starts in the middle of a split custody case without going through the buttons.
    program.record().split = 1;
    program.record().splitx = "1";
    program.record().splity = "1";
    section(7);
    dialogs.expectMessage().withText(
        "Unable to change when calculating split custody.\r\rClick on the UNSPLIT button to your right to "
        "end "
        "split custody calculations.");
    // Merely entering the list is enough for the refusal; no item is picked. The window then
    // leaves the section, hiding Frame6 and giving the focus to List1, so the list cannot be
    // changed afterwards.
    ASSERT_TRUE(user::focus(form.Combo13));
    EXPECT_FALSE(form.Frame6.visible());
    EXPECT_TRUE(form.List1.hasFocus());
    // One recalculation: the case's run; the split pass computes on copies of the case.
    EXPECT_EQ(recalculations, 1);
}

TEST_F(MainWindow, OtherIncomeBoxesCalculateUnlessAFileIsRead) {
    section(3);
    ASSERT_TRUE(user::click(form.Check1));
    EXPECT_EQ(form.Check1.value(), 0);
    EXPECT_EQ(recalculations, 1);
    form.Check1.setValue(0);  // the value it holds: nothing
    EXPECT_EQ(recalculations, 1);
    // With oold at -3 a change of a box does not calculate; at 0 it does. The test sets the field
    // by hand, and the count staying at 1 and then going to 2 shows both sides. Code that fills
    // the boxes relies on this to avoid a calculation per box.
    form.oold = -3;
    form.Check2.setValue(0);
    EXPECT_EQ(recalculations, 1);
    form.oold = 0;
    form.Check2.setValue(1);
    EXPECT_EQ(recalculations, 2);
    EXPECT_FALSE(user::click(form.Check4)) << "the EIC boxes are disabled";
}

TEST_F(MainWindow, TheSupportIsShownAsDollars) {
    // The label rewrites any caption it is given. An already formatted amount must come out
    // unchanged, and an empty one must stay empty, because the fixture counts calculations by it.
    // 2.675 has no exact binary form and lies slightly below, so plain rounding of the double
    // would give 2.67; the label must show $2.68.
    const struct {
        const char* written;
        const char* shown;
    } cases[] = {
        {"50", "$50.00"},
        {"1234.5", "$1,234.50"},
        {"1234567.891", "$1,234,567.89"},
        {"0", "$0.00"},
        {"", ""},
        {"$1,234.50", "$1,234.50"},
        {"-12.5", "-$12.50"},
        {"2.675", "$2.68"},
    };
    for (const auto& c : cases) {
        form.Label95.setCaption(c.written);
        EXPECT_EQ(form.Label95.caption(), c.shown) << c.written;
    }
    dialogs.expectMessage().withTextContaining(
        "The Monthly Child Support Amount is displayed here.  Each time");
    ASSERT_TRUE(user::click(form.Label94));
}

TEST_F(MainWindow, NameAndDescriptionBoxesKeepTheirEnter) {
    section(1);
    // The "\r" is typed as the Enter key. In the name boxes it moves between Text1 and Text2 in
    // both directions; in Text27 it keeps the focus and puts the caret at the start, without
    // adding a character to "Rent".
    ASSERT_TRUE(user::type(form.Text1, "Pat Doe\r"));
    EXPECT_TRUE(form.Text2.hasFocus());
    user::key(form, ui::key::Enter);
    EXPECT_TRUE(form.Text1.hasFocus());
    section(3);
    ASSERT_TRUE(user::type(form.Text27, "Rent\r"));
    EXPECT_TRUE(form.Text27.hasFocus());
    EXPECT_EQ(form.Text27.selStart(), 0);
    EXPECT_EQ(form.Text27.text(), "Rent");
    // Elsewhere Enter goes to the navigation list.
    ASSERT_TRUE(user::focus(form.Check1));
    user::key(form, ui::key::Enter);
    EXPECT_TRUE(form.List1.hasFocus());
    EXPECT_EQ(form.Check1.value(), 1);
}

// ----- pension ----------------------------------------------------------------------------------

class Ipers : public MainWindow {};

// The dialogs are queued in the order the run opens them: confirmation, wage, notice of the raised
// wage, rate. The entered wage goes into Text3 before the rate is asked for. The pension is 40000
// x 3.70 / 100 = 1480.00, and one calculation follows the whole run.
TEST_F(Ipers, NoncustodialRunRaisesTheWageAndRecalculates) {
    section(6);
    dialogs.expectMessage(ui::Answer::Yes)
        .withTitle("NONCUSTODIAL IPERS - MANDATORY PENSION")
        .withButtons(ui::Buttons::YesNo)
        .withDefaultButton(1)
        .withTextContaining(
            "\r\rNoncustodial wages will be used to determine the mandatory pension.\r\rProceed?");
    dialogs.expectInput("40000").withText(
        "Enter the amount of Noncustodial wages covered under IPERS.\r\rDo NOT enter comma's, dollar signs "
        "or "
        "negative numbers!");
    dialogs.expectMessage().withText("Income for the Noncustodial parent has been updated");
    dialogs.expectInput("3.70").withTextContaining(
        "     Class 3 - Sheriff / Deputy Sheriff - 8.37%\r\rThe most common percentage of 3.70% is entered");
    ASSERT_TRUE(user::click(form.Command18));
    EXPECT_EQ(form.Text12.text(), "1480.00");
    EXPECT_EQ(form.Text3.text(), "40000.00");
    EXPECT_EQ(form.ip.num(), 1);
    EXPECT_TRUE(form.Text12.hasFocus());
    EXPECT_EQ(recalculations, 1);

    // While the pension field is not left, F1 tells about IPERS.
    dialogs.expectMessage(ui::Answer::Yes)
        .withTextContaining("IPERS - MANDATORY PENSION Information\r\r")
        .withButtons(ui::Buttons::YesNo);
    // The Yes to the first text leads on to this second one. In the help test the same question is
    // answered No, and no child care text follows.
    dialogs.expectMessage().withTextContaining("CHILD CARE INFORMATION\r\r");
    user::key(form, ui::key::F1);

    user::key(form, ui::key::Tab);
    EXPECT_EQ(form.ip.num(), 0);
    EXPECT_FALSE(form.List3.visible()) << "no period for a computed pension";
    EXPECT_EQ(recalculations, 2);
}

// The wage of 50000 is higher than the 30000 entered, so it is kept and no notice of an update is
// queued. Each refused entry brings its message and then the same question again. The upper limit
// is inclusive: 15.31 is refused, 15.3 accepted, giving 30000 x 15.3 / 100 = 4590.00.
TEST_F(Ipers, CustodialRefusalsAndTheLimitsOfTheRate) {
    form.Text4.setText("50000.00");
    section(6);
    dialogs.expectMessage(ui::Answer::Yes).withTitle("CUSTODIAL IPERS - MANDATORY PENSION");
    dialogs.expectInput("$30,000").withTextContaining("Custodial wages covered under IPERS.");
    dialogs.expectMessage().withText("Do not enter dollar signs or comma's");
    dialogs.expectInput("30000");  // below the wage: the wage stays
    dialogs.expectInput("15.31");
    dialogs.expectMessage().withText("Percentage is too large - 15.3% maximum");
    dialogs.expectInput("0");
    dialogs.expectMessage().withText("Percentage must be greater than zero");
    dialogs.expectInput("15.3");
    ASSERT_TRUE(user::click(form.Command19));
    EXPECT_EQ(form.Text20.text(), "4590.00");
    EXPECT_EQ(form.Text4.text(), "50000.00");
    EXPECT_EQ(form.ip.num(), 2);
}

TEST_F(Ipers, NoAndCancelEndTheRun) {
    section(6);
    dialogs.expectMessage(ui::Answer::No);
    ASSERT_TRUE(user::click(form.Command19));
    EXPECT_TRUE(form.Text20.hasFocus());
    EXPECT_EQ(form.m1.str(), "text20");
    EXPECT_EQ(form.ip.num(), 0);
    EXPECT_TRUE(form.Text20.text().empty());

    // Leaves the pension field that the first run ended in, so that anything this sets off happens
    // before the count is read on the next line.
    ASSERT_TRUE(user::focus(form.List1));
    const int before = recalculations;
    dialogs.expectMessage(ui::Answer::Yes);
    dialogs.expectInput("40000");
    dialogs.expectMessage().withText("Income for the Noncustodial parent has been updated");
    // No value stands for Cancel in the input box. It comes after the wage has been written, so
    // the raised wage remains while Text12 stays empty, and the calculation due at the end of a
    // full run does not happen.
    dialogs.expectInput(std::nullopt);
    ASSERT_TRUE(user::click(form.Command18));
    EXPECT_EQ(form.Text3.text(), "40000.00") << "the raised wage stays";
    EXPECT_TRUE(form.Text12.text().empty());
    EXPECT_EQ(form.ip.num(), 0);
    EXPECT_EQ(recalculations, before) << "nothing recalculated yet";
}

// ----- navigation, hover, keys ------------------------------------------------------------------

TEST_F(MainWindow, EachNavigationRowShowsItsPanels) {
    // The whole set of panels is checked for every row, not just the expected ones, so a panel
    // left over from the previous section fails the test. A new panel has to be added here to be
    // covered.
    std::vector<ui::Control*> panels = {&form.Frame1, &form.Frame2, &form.Frame3,  &form.Frame4, &form.Frame5,
                                        &form.Frame6, &form.Frame7, &form.Frame13, &form.Label32};
    const struct {
        int row;
        std::vector<ui::Control*> shown;
    } cases[] = {
        {0, {&form.Label32}},
        {1, {&form.Frame1}},
        {2, {&form.Frame2, &form.Frame7}},
        {3, {&form.Frame2, &form.Frame7}},
        {4, {&form.Frame3}},
        {5, {&form.Frame4}},
        {6, {&form.Frame5}},
        {7, {&form.Frame6}},
        {8, {&form.Label32}},
        {9, {}},
        {10, {}},
        {11, {}},
        {12, {&form.Label32}},  // back from the affidavit window on the first row
    };
    // "COMMON INFORMATION" shows the forms-information window in place of the main window; its
    // Return comes back.
    auto backFromFormsInformation = [&] {
        // Also needed to go on at all: while the other window is shown the main one is hidden, and
        // the panel checks below are made on the main window after its return.
        ASSERT_TRUE(program.form4().visible());
        EXPECT_FALSE(form.visible());
        ASSERT_TRUE(user::click(program.form4().Command1(1)));
        EXPECT_TRUE(form.visible());
        EXPECT_FALSE(program.form4Window().loaded()) << "the main window's activation closed it";
    };
    // "AFFIDAVIT OF FINANCIAL STATUS" shows the affidavit window on its introduction; RETURN comes back.
    auto backFromAffidavit = [&] {
        Form2& affidavit = program.form2();
        ASSERT_TRUE(affidavit.visible());
        EXPECT_FALSE(form.visible());
        EXPECT_EQ(affidavit.List1.listIndex(), 2);
        ASSERT_TRUE(user::click(affidavit.Command9));
        EXPECT_TRUE(form.visible());
        EXPECT_FALSE(affidavit.visible());
        // The affidavit's return resets the navigation to the first row, which is why row 12 in
        // the table expects the welcome label and not panels of its own.
        EXPECT_EQ(form.List1.listIndex(), 0);
    };
    for (const auto& c : cases) {
        section(c.row);
        if (c.row == 10) backFromFormsInformation();
        if (c.row == 12) backFromAffidavit();
        for (ui::Control* panel : panels) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), panel) != c.shown.end();
            EXPECT_EQ(panel->visible(), expected) << "row " << c.row << " " << panel->name();
        }
        // Row 8 shows Label32 too, but with another text, so visibility alone would not tell the
        // welcome section from it.
        EXPECT_EQ(form.Label32.caption().starts_with("Welcome to Veltrane 2007\r\r"),
                  c.row == 0 || c.row == 12);
    }
    // Find, Client Info and Affidavit leave a window's section for the first one.
    for (ui::CommandButton* button : {&form.Command22, &form.Command24, &form.Command14}) {
        // Every button starts from row 10, since the one before has left the list on row 0 and the
        // check would otherwise pass without the button doing anything. Command24 and Command14
        // open a window that must be closed again before the next round; Command22 does not.
        section(10);
        backFromFormsInformation();
        ASSERT_TRUE(user::click(*button));
        EXPECT_EQ(form.List1.listIndex(), 0) << button->name();
        if (button == &form.Command24) backFromFormsInformation();
        if (button == &form.Command14) backFromAffidavit();
    }
    EXPECT_EQ(form.List1.listCount(), 13);
}

TEST_F(MainWindow, StartOverBringsBackTheWelcomeTextAndReadsTheWorksheetOptionsAgain) {
    Form5& documents = program.form5();
    // The weekly setting is read first and the medical one second. So a missing medical file
    // leaves weekly at 1, while a missing weekly file gives 0 for both even though the medical
    // file says "1".
    const struct {
        std::optional<const char*> weekly, medical;  // the settings files, nothing when missing
        int showWeekly, showMedical;
    } cases[] = {
        {"1", "1", 1, 1},          {"0", "1", 0, 1},          {"1", "0", 1, 0},
        {"1", std::nullopt, 1, 0}, {std::nullopt, "1", 0, 0},  // a missing file ends the reading
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.showWeekly << c.showMedical);
        for (auto [file, value] :
             {std::pair{"vlt-weekly.txt", c.weekly}, std::pair{"vlt-medpercent.txt", c.medical}}) {
            if (value)
                ASSERT_TRUE(writeLines(folder / file, {*value}));
            else
                std::filesystem::remove(folder / file);
        }
        // The boxes show the other state before.
        documents.Check2.setValue(1 - c.showWeekly);
        // Note the crossed numbering: Check2 holds the weekly option and Check1 the medical one.
        // With both set to the opposite of the expected value, a pass can come only from Start
        // Over reading the files.
        documents.Check1.setValue(1 - c.showMedical);
        section(6);
        ASSERT_TRUE(user::type(form.Text13, "250"));
        user::key(form, ui::key::Tab);
        // The period is chosen so that no amount is pending: Start Over would otherwise be held
        // back and the queued question never asked.
        ASSERT_TRUE(user::selectRow(form.List3, 0));
        ASSERT_TRUE(form.Frame5.visible());

        dialogs.expectMessage(ui::Answer::Yes).withTitle("CLEARING ALL INFORMATION!");
        ASSERT_TRUE(user::click(form.Command3));
        EXPECT_EQ(form.List1.listIndex(), 0);
        EXPECT_FALSE(form.Frame5.visible()) << "the old panel is gone";
        EXPECT_TRUE(form.Label32.visible());
        EXPECT_TRUE(form.Label32.caption().starts_with("Welcome to Veltrane 2007\r\r"));
        EXPECT_EQ(form.Text13.text(), "");
        EXPECT_EQ(documents.Check2.value(), c.showWeekly);
        EXPECT_EQ(documents.Check1.value(), c.showMedical);
        EXPECT_EQ(form.List4.list(10),
                  c.showWeekly ? "  Show Weekly Support - Yes" : "  Show Weekly Support - No");
        EXPECT_EQ(form.List4.list(16),
                  c.showMedical ? "  Show Uncovered Med % - Yes" : "  Show Uncovered Med % - No");
    }
}

// Moves the pointer from button to button and checks what each step undoes. A menu closes when
// another button is reached, and a button loses its bold face, except Command5, which is therefore
// missing from the list of buttons checked at the end.
TEST_F(MainWindow, HoverBoldsTheButtonAndOpensItsMenu) {
    user::mouseMove(form.Command5, 100, 100);
    EXPECT_TRUE(form.List4.visible());
    EXPECT_TRUE(form.Command5.fontBold());
    EXPECT_EQ(form.f.num(), 5);
    user::mouseMove(form.Command2, 100, 100);
    EXPECT_FALSE(form.List4.visible());
    EXPECT_TRUE(form.Command2.fontBold());
    EXPECT_TRUE(form.Command5.fontBold()) << "FORMS-PRINT stays bold";
    user::mouseMove(form.Command7, 100, 100);
    EXPECT_TRUE(form.List5.visible());
    EXPECT_FALSE(form.Command2.fontBold());
    user::mouseMove(form.Command15, 100, 100);
    EXPECT_FALSE(form.List5.visible());
    user::mouseMove(form, 100, 100);
    EXPECT_EQ(form.f.num(), 0);
    for (ui::CommandButton* b :
         {&form.Command21, &form.Command14, &form.Command15, &form.Command7, &form.Command24, &form.Command4,
          &form.Command22, &form.Command2, &form.Command6, &form.Command17, &form.Command20, &form.Command3})
        EXPECT_FALSE(b->fontBold()) << b->name();

    // Over the income panels the navigation follows, and the field being typed in keeps the focus.
    section(3);
    // The amount is left unfinished on purpose. Moving over the two panels changes the row of the
    // navigation list by code, and this must not count as leaving Text5: the focus stays and no
    // period list opens.
    ASSERT_TRUE(user::type(form.Text5, "12"));
    user::mouseMove(form.Frame2, 10, 10);
    EXPECT_EQ(form.List1.listIndex(), 2);
    user::mouseMove(form.Frame7, 10, 10);
    EXPECT_EQ(form.List1.listIndex(), 3);
    EXPECT_TRUE(form.Text5.hasFocus());
    EXPECT_FALSE(form.List3.visible());
}

TEST_F(MainWindow, EscExitAndTheCloseBoxAskFirstAndAltF9EndsAtOnce) {
    const char* question = "You are about to exit the program";
    for (auto close : std::vector<std::function<void(Form1&)>>{
             [](Form1& w) { user::key(w, ui::key::Escape); }, [](Form1& w) { user::click(w.Command1); },
             [](Form1& w) { user::close(w); }}) {
        // Every way of closing gets a program of its own, because a Yes ends it for good. It
        // shares the fixture's dialogs, so the same script answers it. No is tried first: the
        // window has to survive it for the same action to be repeated with Yes.
        Program run{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};
        Form1& w = run.form1();
        w.show();
        dialogs.expectMessage(ui::Answer::No).withTextContaining(question).withDefaultButton(1);
        close(w);
        EXPECT_FALSE(w.unloaded());
        EXPECT_FALSE(run.ended());
        dialogs.expectMessage(ui::Answer::Yes).withTextContaining(question);
        close(w);
        EXPECT_TRUE(w.unloaded());
        EXPECT_TRUE(run.ended());
        dialogs.checkDone();
    }
    Form1& w = program.form1();
    w.show();
    // The loop above has already filled the record, so the number of dialogs is compared before
    // and after instead of expecting none.
    const size_t asked = dialogs.records().size();
    user::key(w, ui::key::F9, ui::shift::Alt);
    EXPECT_TRUE(w.unloaded());
    EXPECT_EQ(dialogs.records().size(), asked);
}

// ----- help -------------------------------------------------------------------------------------

TEST_F(MainWindow, F1ShowsTheHelpOfTheSection) {
    // Row 6 is left out because its help asks a Yes/No question, and is tested separately below.
    // The expected text is looked up in the data file itself, so rewording the help needs no
    // change here.
    for (int row : {1, 2, 3, 4, 5, 7, 8}) {
        const HelpLookup help = findhelp(folder.folder(), kHelpFile, row);
        ASSERT_EQ(help.status, HelpLookup::Found) << row;
        section(row);
        dialogs.expectMessage()
            .withText(help.body)
            .withTitle("Help - " + help.title)
            .withButtons(ui::Buttons::OK);
        user::key(form, ui::key::F1);
        // Checked in every round, so a help text that failed to appear is reported at its own row
        // and not at the end.
        dialogs.checkDone();
    }
    section(6);
    dialogs.expectMessage(ui::Answer::Yes)
        .withTitle("Help - Other Deductions")
        .withButtons(ui::Buttons::YesNo)
        .withTextContaining("\r\r\rClick YES for more information about IPERS and Child Care");
    dialogs.expectMessage(ui::Answer::No).withTextContaining("IPERS - MANDATORY PENSION Information");
    // A click on a field's caption has the same effect as F1 in its section.
    ASSERT_TRUE(user::click(form.Label19));  // "Union Dues"
    dialogs.checkDone();

    section(0);
    user::key(form, ui::key::F1);  // the welcome section has none
    section(9);
    dialogs.expectMessage().withText("No help is available for this subject").withTitle("Sorry");
    user::key(form, ui::key::F1);
    dialogs.checkDone();

    // "FICA   *EIC" goes to the other income first.
    section(2);
    dialogs.expectMessage().withTitle("Help - Other Income");
    ASSERT_TRUE(user::click(form.Label55));
    EXPECT_EQ(form.List1.listIndex(), 3);
}

// Pins down the record format. A line starting with the number, blanks before it allowed, opens a
// topic; the title follows, then "-" and the body up to "@". Each body line comes back ended by
// "\r", the last one included. A "-" further down is ordinary text.
TEST(HelpRecords, Lookup) {
    testing::TempFolder folder;
    ASSERT_TRUE(writeText(folder / kHelpFile,
                          "Help texts\r\n1 Names\r\nNames\r\n-\r\nFirst line\r\nSecond line\r\n@\r\n"
                          "  2  Income\r\nIncome\r\n@\r\n@ end\r\n"
                          "3\r\nThree\r\n-\r\n7 days make a week\r\nSeven\r\n-\r\nthird\r\n@\r\n"
                          "5\r\nOpen\r\n-\r\nno end\r\n"));
    // Topic 7 has no record of its own: the search meets "7 days make a week" inside topic 3,
    // takes the next line as title and "third" as body. A number without a line is NotFound, while
    // a record without its closing "@" is Unavailable. Title and body are compared for Found only.
    const struct {
        int topic;
        HelpLookup::Status status;
        const char* title;
        const char* body;
    } cases[] = {
        {1, HelpLookup::Found, "Names", "First line\rSecond line\r"},
        {2, HelpLookup::Found, "Income", ""},  // a third line of "@" alone: no body
        {3, HelpLookup::Found, "Three", "7 days make a week\rSeven\r-\rthird\r"},
        {7, HelpLookup::Found, "Seven", "third\r"},  // any line can be a topic line, even a body line
        {4, HelpLookup::NotFound, "", ""},
        {5, HelpLookup::Unavailable, "", ""},  // the record is never closed
    };
    for (const auto& c : cases) {
        const HelpLookup help = findhelp(folder.folder(), kHelpFile, c.topic);
        EXPECT_EQ(help.status, c.status) << c.topic;
        if (c.status == HelpLookup::Found) {
            EXPECT_EQ(help.title, c.title) << c.topic;
            EXPECT_EQ(help.body, c.body) << c.topic;
        }
    }
    // This name was never written to the folder, so a missing file gives the same status as a
    // broken record.
    EXPECT_EQ(findhelp(folder.folder(), "affhelp.txt", 1).status, HelpLookup::Unavailable);
}

TEST(HelpRecords, SuppliedFileHasATopicForEverySectionAndIsStoredAsTheSystemStoresText) {
    const auto bytes = readBytes(testing::dataFolder() / kHelpFile);
    ASSERT_TRUE(bytes);
    for (size_t i = 0; i < bytes->size(); ++i) {
        // Made unsigned because char may be signed: a byte of 128 or above would then be negative
        // and fail the test for control bytes below.
        const unsigned char c = static_cast<unsigned char>((*bytes)[i]);
        if (c == '\n') {
            EXPECT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "a bare line feed at " << i;
        }
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') << "a bare CR at " << i;
        }
        EXPECT_TRUE(c >= 32 || c == '\r' || c == '\n') << "control byte at " << i;
    }
    // In topic order: topic 1 is at index 0, hence the topic - 1 below. Topic numbers match the
    // rows of the navigation list, whose row 0, the welcome text, has no topic.
    const std::string titles[] = {"Parent Names",
                                  "Income",
                                  "Other Income",
                                  "Qualified Additional Dependents",
                                  "Tax Information",
                                  "Other Deductions",
                                  "Number of Children for Support",
                                  "Calculation Overrides"};
    for (int topic = 1; topic <= 8; ++topic) {
        const HelpLookup help = findhelp(testing::dataFolder().string(), kHelpFile, topic);
        ASSERT_EQ(help.status, HelpLookup::Found) << topic;
        EXPECT_EQ(help.title, titles[topic - 1]);
        EXPECT_GT(help.body.size(), 200u) << topic;
        for (const char* outside : {"http", "www", ".com", "Rule", "1-800", "@"})
            EXPECT_EQ(help.body.find(outside), std::string::npos) << topic << " " << outside;
    }
}

// ----- colour and activation --------------------------------------------------------------------

TEST(CustodialColour, StoredForms) {
    // The results need 64 bits, as the two notations differ for the same 32 bits: &H80000005 is
    // read as the positive 2147483653, the decimal -2147483643 stays negative. Blanks around the
    // value are ignored, blanks inside are not, and ten hex digits are too many.
    const struct {
        const char* line;
        std::optional<long long> stored;
    } cases[] = {
        {"&H00FFF0F8", 0x00FFF0F8},     {"&H80000005", 0x80000005},     {" 14745599 ", 14745599},
        {"&h00eeFFf5", 0x00EEFFF5},     {"-2147483643", -2147483643LL}, {"", std::nullopt},
        {"pink", std::nullopt},         {"&H", std::nullopt},           {"12 34", std::nullopt},
        {"&H1234567890", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseStoredColour(c.line), c.stored) << c.line;
}

TEST_F(MainWindow, ActivationPaintsTheCustodialColumnAndRefreshesTheMenu) {
    const int built = form.Text2.backColor();
    std::vector<ui::Control*> custodial = {
        &form.Text2,  &form.Text4,  &form.Text6,  &form.Text8,   &form.Text10,  &form.Text19,
        &form.Text20, &form.Text21, &form.Text22, &form.Text23,  &form.Text24,  &form.Text25,
        &form.Text26, &form.Text33, &form.Text34, &form.Text35,  &form.Text36,  &form.Combo2,
        &form.Combo5, &form.Combo6, &form.Combo8, &form.Combo10, &form.Combo12, &form.Combo17};
    // The documents window is opened first so that there is a return to the main window; its
    // activation closes the other window, reads the colour file and refreshes the menu.
    auto returnToMain = [&] {
        program.form5().show();
        ASSERT_TRUE(user::activate(form));
        EXPECT_FALSE(program.form5().visible());
        EXPECT_TRUE(form.List1.hasFocus());
    };
    // The stored number holds blue in the high byte and red in the low one: &H00FFF0F8 is red F8,
    // green F0, blue FF, thus 248, 240, 255, and 14745599 is E0FFFF in hex, thus 255, 255, 224.
    // The order matters: the first case needs no file to exist yet, and the last expects the
    // colour of the one before it.
    const struct {
        const char* line;  // nullptr: no file
        int colour;
    } cases[] = {
        {nullptr, built},
        {"&H00FFF0F8", ui::rgb(248, 240, 255)},
        {"14745599", ui::rgb(255, 255, 224)},
        {"&H80000005", ui::systemColor(5)},
        {"pink", ui::systemColor(5)},  // no colour: the boxes keep theirs
    };
    for (const auto& c : cases) {
        if (c.line) {
            ASSERT_TRUE(writeLines(folder / kCustodialColourFile, {c.line}));
        }
        returnToMain();
        for (ui::Control* box : custodial)
            EXPECT_EQ(box->backColor(), c.colour) << box->name() << " " << (c.line ? c.line : "none");
        // Text1 and Combo11 belong to the other parent and stand for the boxes that must keep the
        // colour they were built with.
        EXPECT_EQ(form.Text1.backColor(), built);
        EXPECT_EQ(form.Combo11.backColor(), built);
    }
    program.form5().Check2.setValue(1);
    returnToMain();
    EXPECT_EQ(form.List4.list(10), "  Show Weekly Support - Yes");
    EXPECT_EQ(form.List4.list(16), "  Show Uncovered Med % - No");
}

// ----- layout -----------------------------------------------------------------------------------

TEST_F(MainWindow, EveryPanelIsLaidOutWithoutOverlapsInsideTheWindow) {
    // Each name in the layout table has to lead to a control of the window; a misspelt or removed
    // one is found here before the geometry is looked at.
    for (const ControlLayout& row : kForm1Layout)
        ASSERT_NE(form.find(row.name), nullptr) << row.name;
    struct Box {
        int left, top, right, bottom;
    };
    // Positions are relative to the container, so those of all containers up the chain are added.
    // A box at left 100 in a frame at left 6000 lies at 6100 on the window. Without this, controls
    // of different frames could not be compared.
    auto onForm = [](const ui::Control& c) {
        Box b{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
        for (ui::Control* up = c.container(); up; up = up->container()) {
            b.left += up->left();
            b.right += up->left();
            b.top += up->top();
            b.bottom += up->top();
        }
        return b;
    };
    for (int row = 0; row <= 7; ++row) {
        section(row);
        std::vector<ui::Control*> shown;
        // Frames are skipped because they overlap their own contents by design, and Label32 is
        // left out of the comparison altogether. Hidden controls may share a place with visible
        // ones, since sections use the same area in turn.
        for (ui::Control* c : form.controls())
            if (c->shown() && c != &form.Label32 && c->kind() != ui::Kind::Frame) shown.push_back(c);
        for (ui::Control* c : shown) {
            const Box b = onForm(*c);
            EXPECT_GE(b.left, 0) << c->name();
            EXPECT_GE(b.top, 0) << c->name();
            EXPECT_LE(b.right, form.width()) << c->name();
            EXPECT_LE(b.bottom, form.height()) << c->name();
            if (ui::Control* frame = c->container()) {
                EXPECT_LE(c->left() + c->width(), frame->width()) << c->name() << " leaves " << frame->name();
                EXPECT_LE(c->top() + c->height(), frame->height())
                    << c->name() << " leaves " << frame->name();
            }
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Box a = onForm(*shown[i]), b = onForm(*shown[j]);
                // The comparisons are strict, so boxes that merely touch do not overlap: one
                // ending at 500 and one starting at 500 are fine.
                const bool overlap =
                    a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(overlap)
                    << "row " << row << ": " << shown[i]->name() << " and " << shown[j]->name();
            }
        // Frames of one section do not overlap each other either.
        if (row == 2) {
            EXPECT_LE(form.Frame2.top() + form.Frame2.height(), form.Frame7.top());
        }
    }
    // The noncustodial column stands left of the custodial one.
    for (auto [nc, c] : std::vector<std::pair<ui::Control*, ui::Control*>>{{&form.Text1, &form.Text2},
                                                                           {&form.Text3, &form.Text4},
                                                                           {&form.Combo11, &form.Combo12},
                                                                           {&form.Text18, &form.Text26},
                                                                           {&form.Combo1, &form.Combo2}}) {
        EXPECT_LT(nc->left() + nc->width(), c->left()) << nc->name();
        EXPECT_EQ(nc->top(), c->top()) << nc->name();
    }
    // Tab goes down each panel in the order of its rows.
    section(2);
    // Starts in Text3 and records where four Tabs lead: across to the custodial box, then down a
    // row. List3 is hidden before each Tab so that a period list cannot catch the focus on the
    // way.
    ASSERT_TRUE(user::focus(form.Text3));
    std::vector<std::string> visited;
    for (int i = 0; i < 4; ++i) {
        form.List3.setVisible(false);
        user::key(form, ui::key::Tab);
        visited.push_back(form.screen().focusedControl()->name());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Text4", "Text5", "Text6", "Text7"}));
}

}  // namespace
}  // namespace velt
