// The windows that feed the calculation, driven as a user drives them: the overrides window's
// twenty boxes, the credits window's districts and amounts, the wage window's yearly income.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "calculation/wage_window.h"
#include "shared/case_record.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

// Gives each test a program with a calculated case, and counts the calculations that follow. The
// folders, dialogs and program come from ProgramParts, a base class and therefore built before
// `main` is bound to the program's main window.
class FeedingWindows : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override {
        folder.seedFromData();
        ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
        main.show();
        // Both parents earn, pay FICA and child care, so that every value an override names is computed.
        main.Text3.setText("52000");
        main.Text4.setText("31000");
        main.Text18.setText("3000");
        main.Text26.setText("4000");
        main.Combo15.setText("1");
        main.Combo17.setText("1");
        // Runs before the watch is set, so the starting calculation is not counted and
        // `calculations` begins at 0.
        program.calc();
        // A run is recognised by the support label going empty; the new amount written afterwards
        // is not counted. The counts below rely on a calculation emptying this label once.
        main.Label95.watch([this](ui::Property p) {
            if (p == ui::Property::Caption && main.Label95.caption().empty()) ++calculations;
        });
    }

    Form1& main = program.form1();
    int calculations = 0;
};

// For each box it types an override, leaves the box, then empties it again. Both the record value
// and the monthly support must return to what they were, so each row starts from the same case as
// the one before.
TEST_F(FeedingWindows, EachOverrideBoxReplacesTheValueItNamesAndClearingGivesItBack) {
    Form11& overrides = program.form11();
    CaseRecord& r = program.record();
    // Pointers to members let one loop read a different record value for each box.
    struct Row {
        ui::TextBox* box;
        Value CaseRecord::*named;
        Value CaseRecord::*twin;  // the other parent's same value
    };
    const Row rows[] = {
        {&overrides.Text31, &CaseRecord::ftl1, &CaseRecord::ftl2},
        {&overrides.Text40, &CaseRecord::ftl2, &CaseRecord::ftl1},
        {&overrides.Text32, &CaseRecord::estl1, &CaseRecord::estl2},
        {&overrides.Text41, &CaseRecord::estl2, &CaseRecord::estl1},
        {&overrides.Text37, &CaseRecord::ficatax1, &CaseRecord::ficatax2},
        {&overrides.Text42, &CaseRecord::ficatax2, &CaseRecord::ficatax1},
        {&overrides.Text38, &CaseRecord::fs1, &CaseRecord::fs2},
        {&overrides.Text43, &CaseRecord::fs2, &CaseRecord::fs1},
        {&overrides.Text39, &CaseRecord::iowasd1, &CaseRecord::iowasd2},
        {&overrides.Text44, &CaseRecord::iowasd2, &CaseRecord::iowasd1},
        {&overrides.Text1, &CaseRecord::temp1f, &CaseRecord::temp2f},
        {&overrides.Text5, &CaseRecord::temp2f, &CaseRecord::temp1f},
        {&overrides.Text2, &CaseRecord::temp1s, &CaseRecord::temp2s},
        {&overrides.Text6, &CaseRecord::temp2s, &CaseRecord::temp1s},
        {&overrides.Text3, &CaseRecord::temp1c, &CaseRecord::temp2c},
        {&overrides.Text7, &CaseRecord::temp2c, &CaseRecord::temp1c},
        {&overrides.Text4, &CaseRecord::ncce1, &CaseRecord::ncce2},
        {&overrides.Text8, &CaseRecord::ncce2, &CaseRecord::ncce1},
    };
    // Choosing this row of the main window's list opens the overrides window.
    main.List1.setListIndex(8);
    ASSERT_TRUE(overrides.visible());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box->name());
        const double computed = (r.*row.named).num();
        const double twin = (r.*row.twin).num();
        const double support = r.msa.num();
        ASSERT_TRUE(user::type(*row.box, "123.4"));
        // The amount is put in order and used when the box loses the focus; Check1 only serves as
        // a place to move to, and is not ticked.
        ASSERT_TRUE(user::focus(overrides.Check1));
        EXPECT_EQ(row.box->text(), "123.40");
        EXPECT_DOUBLE_EQ((r.*row.named).num(), 123.4);
        EXPECT_DOUBLE_EQ((r.*row.twin).num(), twin) << "the other parent's value stays";
        ASSERT_TRUE(user::focus(*row.box));
        // Six backspaces, one for each character of "123.40".
        ASSERT_TRUE(user::type(*row.box, "\b\b\b\b\b\b"));
        ASSERT_TRUE(user::focus(overrides.Check1));
        // The box stays empty and is not filled with "0.00": empty means no override, while a
        // typed zero is one.
        EXPECT_EQ(row.box->text(), "");
        EXPECT_DOUBLE_EQ((r.*row.named).num(), computed);
        EXPECT_DOUBLE_EQ(r.msa.num(), support);
    }
    // "0.00" forces zero.
    ASSERT_TRUE(user::type(overrides.Text31, "0"));
    ASSERT_TRUE(user::focus(overrides.Check1));
    EXPECT_EQ(r.ftl1.num(), 0);
}

TEST_F(FeedingWindows, OverrideBoxesTakeDigitsAndOnePointAndEnterMovesOn) {
    Form11& overrides = program.form11();
    main.List1.setListIndex(8);
    // The second point and the letter are dropped, but the 3 after them is kept as a second
    // decimal.
    ASSERT_TRUE(user::type(overrides.Text8, "12.5.x3"));
    EXPECT_EQ(overrides.Text8.text(), "12.53");
    struct Step {
        ui::TextBox* from;
        ui::TextBox* to;
    };
    // The steps cover a move to the next box, the move from Text44 on to Text1, and the return
    // from the last box to the first.
    for (const Step& s :
         {Step{&overrides.Text31, &overrides.Text32}, Step{&overrides.Text44, &overrides.Text1},
          Step{&overrides.Text8, &overrides.Text31}}) {
        ASSERT_TRUE(user::focus(*s.from));
        user::key(overrides, ui::key::Enter);
        EXPECT_TRUE(s.to->hasFocus()) << s.from->name();
    }
    // Clear empties every box and calculates the case without them.
    const int before = calculations;
    overrides.Command3.press();
    for (ui::TextBox* box : overrides.boxes())
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(calculations, before + 1);
    // The expected message is set up before the click, because the dialog is answered while the
    // click is still being handled.
    dialogs.expectMessage().withTextContaining("This allows you to decide");
    ASSERT_TRUE(user::click(overrides.Command4));
    EXPECT_TRUE(overrides.Text31.hasFocus());
    user::key(overrides, ui::key::Escape);
    EXPECT_FALSE(overrides.visible());
}

// Compares the caption the user sees as well as the record: a correct record with an old amount on
// the main window would still fail.
TEST_F(FeedingWindows, TheSupportShownFollowsClearAndTheSpousalSupportSwitch) {
    Form11& overrides = program.form11();
    const std::string plain = main.Label95.caption();
    const double federalTax = program.record().ftl1.num();
    // An override typed, then taken away by Clear: the main window shows the plain support again at
    // once, whether the window is left with Done or with Esc.
    for (bool done : {true, false}) {
        SCOPED_TRACE(done ? "Done" : "Esc");
        main.List1.setListIndex(8);
        ASSERT_TRUE(overrides.visible());
        ASSERT_TRUE(user::type(overrides.Text31, "75"));
        ASSERT_TRUE(user::focus(overrides.Text32));
        // Makes sure the override really moved the support; otherwise finding the plain amount
        // again below would prove nothing.
        ASSERT_NE(main.Label95.caption(), plain);
        EXPECT_EQ(program.record().ftl1.num(), 75);
        ASSERT_TRUE(user::click(overrides.Command3));
        if (done)
            ASSERT_TRUE(user::click(overrides.Command2));
        else
            user::key(overrides, ui::key::Escape);
        EXPECT_FALSE(overrides.visible());
        EXPECT_EQ(main.Label95.caption(), plain);
        EXPECT_DOUBLE_EQ(program.record().ftl1.num(), federalTax);
    }

    // Spousal support paid under a prior order: keeping it in taxable income raises the taxes, and the
    // support shown changes as the box is ticked and unticked.
    main.Text16.setText("6000");
    // Calculated with the box unticked first, to have the tax and support with the spousal payment
    // deducted as the point of comparison.
    program.calc();
    const std::string deducted = main.Label95.caption();
    const double deductedTax = program.record().ftl1.num();
    main.List1.setListIndex(8);
    ASSERT_TRUE(user::click(overrides.Check1));
    EXPECT_GT(program.record().ftl1.num(), deductedTax);
    EXPECT_NE(main.Label95.caption(), deducted);
    ASSERT_TRUE(user::click(overrides.Check1));
    EXPECT_DOUBLE_EQ(program.record().ftl1.num(), deductedTax);
    EXPECT_EQ(main.Label95.caption(), deducted);
}

// Follows a typed credit through the box, the federal tax and the support shown, then back to the
// computed values.
TEST_F(FeedingWindows, ACreditTypedRecalculatesAsItsBoxIsLeft) {
    Form7& credits = program.form7();
    main.List1.setListIndex(5);
    ASSERT_TRUE(user::click(main.Command23));
    const std::string computedCredit = credits.Text2.text();
    const double federalTax = program.record().ftl1.num();
    const std::string support = main.Label95.caption();
    // The typed credit of 500 needs a tax larger than itself to work on.
    ASSERT_GT(federalTax, 500);
    // Ticked: the typed credit is taken off the federal tax as the box is left.
    ASSERT_TRUE(user::click(credits.Check1));
    ASSERT_TRUE(user::focus(credits.Text2));
    // Empties the box of the computed credit, since typing adds to the text already there.
    ASSERT_TRUE(user::type(credits.Text2, "\b\b\b\b\b\b\b\b\b\b"));
    ASSERT_TRUE(user::type(credits.Text2, "500"));
    // Taken after the typing, so the one calculation counted is the one set off by leaving the
    // box.
    const int before = calculations;
    ASSERT_TRUE(user::focus(credits.Text3));
    EXPECT_EQ(calculations, before + 1);
    EXPECT_EQ(credits.Text2.text(), "500.00");
    EXPECT_NE(program.record().ftl1.num(), federalTax);
    EXPECT_NE(main.Label95.caption(), support);
    // Unticked, the next run fills the credit again, and the support follows.
    ASSERT_TRUE(user::click(credits.Check1));
    // Unticking alone is not relied on: entering and leaving the box brings the run that fills in
    // the computed credit.
    ASSERT_TRUE(user::focus(credits.Text2));
    ASSERT_TRUE(user::focus(credits.Text3));
    EXPECT_EQ(credits.Text2.text(), computedCredit);
    EXPECT_DOUBLE_EQ(program.record().ftl1.num(), federalTax);
    EXPECT_EQ(main.Label95.caption(), support);
}

TEST_F(FeedingWindows, TheSurtaxListIsFilledOnceAndTheChosenDistrictsStay) {
    const std::optional<std::vector<std::string>> lines = readLines(folder / "vltsrtx.txt");
    // Each line of the file is one list entry. More than two are needed because entry 2, counted
    // from 0, is picked below.
    ASSERT_TRUE(lines && lines->size() > 2);
    const int districts = static_cast<int>(lines->size());
    Form7& credits = program.form7();
    main.List1.setListIndex(5);
    // A list filled again at each opening would hold twice the districts at the second and three
    // times at the third.
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(user::click(main.Command23));
        ASSERT_TRUE(credits.visible());
        EXPECT_EQ(credits.Combo3.listCount(), districts);
        EXPECT_EQ(credits.Combo4.listCount(), districts);
        // Picked in the first opening only, so the later openings would reveal a choice that is
        // reset.
        if (opening == 1) {
            ASSERT_TRUE(user::pick(credits.Combo3, 2));
            ASSERT_TRUE(user::pick(credits.Combo4, 1));
        }
        ASSERT_TRUE(user::click(credits.Command2));
    }
    EXPECT_EQ(credits.Combo3.text(), credits.Combo3.list(2));
    EXPECT_EQ(credits.Combo4.text(), credits.Combo4.list(1));
    // The chosen surtax has reached the case record, not just the list.
    EXPECT_GT(program.record().ncstsp.num(), 0);

    // A window closed with its close box is built afresh and filled once again.
    ASSERT_TRUE(user::click(main.Command23));
    ASSERT_TRUE(user::close(credits));
    // `credits` refers to the window just closed, so the new one has to be asked for again.
    Form7& fresh = program.form7();
    ASSERT_TRUE(user::click(main.Command23));
    EXPECT_EQ(fresh.Combo3.listCount(), districts);
    ASSERT_TRUE(user::click(fresh.Command2));
    // The second opening of the new window checks that it, too, is filled once only.
    ASSERT_TRUE(user::click(main.Command23));
    EXPECT_EQ(fresh.Combo4.listCount(), districts);
}

TEST_F(FeedingWindows, F1OnTheOverridesRowShowsItsHelpAndTheWindowAgain) {
    Form11& overrides = program.form11();
    main.List1.setListIndex(8);
    // Hidden first, so that finding it visible shows that the help call brought it back.
    overrides.hide();
    // The check runs while the message is up, which proves that the window is shown before the
    // help text and not after it.
    dialogs.expectMessage().then([&] { EXPECT_TRUE(overrides.visible()); });
    main.contextHelp();
    dialogs.checkDone();
    EXPECT_TRUE(overrides.visible());
    EXPECT_TRUE(dialogs.records().back().message.title.starts_with("Help - "));
    // The window's own F1 looks up the same row.
    dialogs.expectMessage();
    user::key(overrides, ui::key::F1);
    dialogs.checkDone();
    EXPECT_TRUE(overrides.visible());
}

TEST_F(FeedingWindows, TheWageWindowTurnsHoursIntoAYearlyWage) {
    Form9& wages = program.form9();
    main.List1.setListIndex(2);
    ASSERT_TRUE(user::click(main.Command27));
    ASSERT_TRUE(wages.visible());
    ASSERT_TRUE(user::type(wages.Text1, "40"));
    ASSERT_TRUE(user::type(wages.Text2, "12.50"));
    // Overtime is proposed at one and a half times the hourly wage: 12.50 x 1.5 = 18.75.
    EXPECT_EQ(wages.Label10.caption(), "$18.75");
    ASSERT_TRUE(user::type(wages.Text3, "5"));
    ASSERT_TRUE(user::type(wages.Text4, "18.75"));
    // 40 x 12.50 + 5 x 18.75 = 593.75 a week, times 52 weeks = 30,875.00.
    EXPECT_EQ(wages.Label7.caption(), "$30,875.00");
    const int before = calculations;
    ASSERT_TRUE(user::click(wages.Command1));
    EXPECT_EQ(main.Text3.text(), "30875.00") << "written as every amount box shows it";
    EXPECT_EQ(calculations, before + 1);
    EXPECT_EQ(program.record().fyr1.num() >= 30875, true);

    // The custodial column, all boxes empty: 0, recalculated.
    ASSERT_TRUE(user::click(wages.Command2));
    EXPECT_EQ(main.Text4.text(), "0.00");
    EXPECT_EQ(wages.Label8.caption(), "$0.00");
    // Esc hides it; it keeps what was typed.
    user::key(wages, ui::key::Escape);
    EXPECT_FALSE(wages.visible());
    ASSERT_TRUE(user::click(main.Command27));
    EXPECT_EQ(wages.Text1.text(), "40");
}

TEST_F(FeedingWindows, TheCreditsWindowTidiesItsDistrictsAndCapsItsAmounts) {
    Form7& credits = program.form7();
    main.List1.setListIndex(5);
    ASSERT_TRUE(user::click(main.Command23));
    ASSERT_TRUE(credits.visible());
    ASSERT_TRUE(user::click(credits.Check1));  // the typed amounts stay
    ASSERT_TRUE(user::type(credits.Text2, "123456789"));
    // The ninth digit is refused. The limit is on the digits before the point, as the ".5" typed
    // next is still taken.
    EXPECT_EQ(credits.Text2.text(), "12345678");
    ASSERT_TRUE(user::type(credits.Text2, ".5"));
    ASSERT_TRUE(user::focus(credits.Text3));
    EXPECT_EQ(credits.Text2.text(), "12345678.50");
    // A text ending in a number gets its percent sign when the window is left with Command2; the
    // bracketed text beside it only loses its outer spaces.
    credits.Combo3.setText("Some District 3");
    credits.Combo4.setText(" (none selected) ");
    ASSERT_TRUE(user::click(credits.Command2));
    EXPECT_FALSE(credits.visible());
    EXPECT_EQ(credits.Combo3.text(), "Some District 3%");
    EXPECT_EQ(credits.Combo4.text(), "(none selected)");
    program.calc();
    // The rate is read from the end of the district's text, so "3%" becomes 0.03.
    EXPECT_DOUBLE_EQ(program.record().ncstsp.num(), 0.03) << "a 3 percent surtax";

    // A chosen district recalculates at once.
    ASSERT_TRUE(user::click(main.Command23));
    ASSERT_GT(credits.Combo4.listCount(), 0);
    const int before = calculations;
    // Picking needs no further step: it calculates once and moves the focus on to Text5.
    ASSERT_TRUE(user::pick(credits.Combo4, 1));
    EXPECT_EQ(calculations, before + 1);
    EXPECT_TRUE(credits.Text5.hasFocus());
    dialogs.expectMessage(ui::Answer::No)
        .withTextContaining("Would you like the Federal IRS English version");
    user::key(credits, ui::key::F1);
    dialogs.checkDone();
}

// The help labels of both sections press HELP!, whose question has No as its default.
TEST_F(FeedingWindows, TheCreditsWindowsHelpLabelsAskTheHelpQuestion) {
    Form7& credits = program.form7();
    main.List1.setListIndex(5);
    ASSERT_TRUE(user::click(main.Command23));
    for (ui::Label* label : {&credits.Label10, &credits.Label11}) {
        SCOPED_TRACE(label->name());
        EXPECT_TRUE(label->visible());
        EXPECT_FALSE(label->caption().empty());
        // Buttons count from 0, so 1 is No in a Yes and No question.
        dialogs.expectMessage(ui::Answer::No)
            .withTextContaining("Would you like the Federal IRS English version")
            .withButtons(ui::Buttons::YesNo)
            .withDefaultButton(1);
        ASSERT_TRUE(user::click(*label));
        dialogs.checkDone();
    }
    // Each help label has to sit in the frame of its own section, or it would not move and hide
    // with it.
    EXPECT_EQ(credits.Label10.container(), static_cast<ui::Control*>(&credits.Frame1));
    EXPECT_EQ(credits.Label11.container(), static_cast<ui::Control*>(&credits.Frame2));
}

// The surtax list opens by an encoded file address: a program folder with "#" or "%" in its name
// still names that very file.
TEST(CreditsWindow, TheSurtaxListOpensByItsEncodedFileAddress) {
    testing::TempFolder top;
    // A space, "#" and "%" each have to be encoded in a file address; a bare "#" would end the
    // path and begin a fragment.
    const std::filesystem::path folder = top / "Velt #1 100%";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writeLines(folder / "vltsrtx.txt", {"Polk County - Sample District A  3%"}));
    testing::TempFolder machine;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    // Built by hand and not from the fixture, because the program folder itself must carry the
    // awkward name.
    Program program{dialogs, desktop, folder.string(), machine.folder(), testing::midYear2007};
    Form1& main = program.form1();
    main.show();
    main.List1.setListIndex(5);
    ASSERT_TRUE(user::click(main.Command23));
    dialogs.expectMessage(ui::Answer::Yes).withTitle("Surtax Changes");
    ASSERT_TRUE(user::click(program.form7().Label15));
    dialogs.checkDone();
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    // The space becomes %20, "#" becomes %23 and "%" becomes %25, while the slashes stay. The
    // temporary folder's own path is compared unencoded, so it must hold no such characters.
    EXPECT_EQ(desktop.openedUrls[0], "file://" + top.path().string() + "/Velt%20%231%20100%25/vltsrtx.txt");
}

}  // namespace
}  // namespace velt
