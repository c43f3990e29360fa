// Focus moves owned by the model: order, deferral, the period-list round trip, the cap, refusals.
#include <gtest/gtest.h>

#include <functional>

#include "ui/test_support.h"
#include "ui/user.h"

namespace ui {
namespace {

using test::Log;

// The log is declared before the form and so outlives it. Recording starts after show(), which
// keeps the opening activation and Text1's first focus out of the expected logs.
struct Focus : ::testing::Test {
    test::Bench bench;
    Log log;
    test::SampleForm form{bench.screen};
    void SetUp() override {
        form.show();  // Text1 takes the focus
        test::record(form, log);
    }
};

// Text2 still receives the focus and loses it again before Combo1 gets it: the move in progress is
// completed, not redirected.
TEST_F(Focus, AMoveAskedForInsideLostFocusRunsAfterTheMoveInProgress) {
    form.Text1.onLostFocus = [&] {
        log.push_back("Text1.LostFocus");
        // setFocus() answers true for a queued move too, so true does not mean that the control
        // has the focus yet.
        EXPECT_TRUE(form.Combo1.setFocus());
        EXPECT_FALSE(form.Combo1.hasFocus());  // not yet: queued
    };
    ASSERT_TRUE(user::focus(form.Text2));
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Text2.GotFocus", "Text2.LostFocus", "Combo1.GotFocus"}));
    EXPECT_TRUE(form.Combo1.hasFocus());
}

// A click handler is no focus handler, so both focus events are logged before setFocus() returns.
// press() itself moves no focus to Command1.
TEST_F(Focus, AMoveAskedForOutsideAFocusHandlerRunsAtOnce) {
    form.Command1.onClick = [&] {
        log.push_back("Command1.Click");
        form.Text2.setFocus();
        log.push_back(form.Text2.hasFocus() ? "moved" : "pending");
    };
    form.Command1.press();
    EXPECT_EQ(log, (Log{"Command1.Click", "Text1.LostFocus", "Text2.GotFocus", "moved"}));
}

// The period list takes the focus back when it loses it before a period is chosen, and an amount
// field that gets the focus sends it there too: both requests are the same move and the round trip
// ends with the list focused.
TEST_F(Focus, ThePeriodListRoundTripEnds) {
    ListBox& periods = form.List1;
    TextBox& amount = form.Text2;
    // Stays empty throughout the test, which stands for no period chosen, so the list asks for the
    // focus back on every loss.
    std::string m2;
    periods.onLostFocus = [&] {
        log.push_back("List1.LostFocus");
        if (m2.empty() && !periods.setFocus()) periods.setVisible(false);
    };
    amount.onGotFocus = [&] {
        log.push_back("Text2.GotFocus");
        if (periods.visible()) periods.setFocus();
    };
    amount.onLostFocus = [&] {
        log.push_back("Text2.LostFocus");
        if (periods.visible()) periods.setFocus();
    };
    ASSERT_TRUE(periods.setFocus());
    log.clear();

    ASSERT_TRUE(user::focus(amount));
    // Three handlers ask for the list in this one trip, yet it gets a single GotFocus.
    EXPECT_EQ(log, (Log{"List1.LostFocus", "Text2.GotFocus", "Text2.LostFocus", "List1.GotFocus"}));
    EXPECT_TRUE(periods.hasFocus());

    // A click elsewhere, on a field with no rule of its own, comes back the same way.
    log.clear();
    ASSERT_TRUE(user::focus(form.Text1));
    EXPECT_EQ(log, (Log{"List1.LostFocus", "Text1.GotFocus", "Text1.LostFocus", "List1.GotFocus"}));

    // The list cannot take the focus back when its window stops being the active one: it hides.
    test::SampleForm other(bench.screen, "Other");
    log.clear();
    // The request from LostFocus is refused here, so the list hides. The second form is not
    // recorded, hence no entry for its activation.
    other.show();
    EXPECT_FALSE(periods.visible());
    EXPECT_EQ(log, (Log{"List1.LostFocus", "Sample.Deactivate"}));
    EXPECT_TRUE(other.Text1.hasFocus());
}

TEST_F(Focus, AWindowThatHoldsItsInputOnAControlLetsNoOtherTakeTheFocusOrAValue) {
    bool holding = true;
    // The hold is a callback, so flipping `holding` puts it on or releases it without telling the
    // form.
    form.inputHold = [&]() -> Control* { return holding ? &form.List1 : nullptr; };
    ASSERT_TRUE(form.List1.setFocus());
    // Values written by code still go through under a hold, unlike input from the user.
    form.List1.setListIndex(1);
    form.Text2.setText("600.00");
    log.clear();
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Tab", [&] { user::key(form, key::Tab); }},
        {"Shift+Tab", [&] { user::key(form, key::Tab, shift::Shift); }},
        {"a click into a text box", [&] { user::focus(form.Text2); }},
        {"typing into a text box", [&] { user::type(form.Text2, "7"); }},
        {"code's setFocus", [&] { form.Text1.setFocus(); }},
        {"a click on a check box", [&] { user::click(form.Check1); }},
        {"a click on an option", [&] { user::click(form.Option2); }},
        {"a pick in a combo", [&] { user::pick(form.Combo1, "Yes"); }},
        {"a row chosen in a combo", [&] { user::selectItem(form.Combo2, 2); }},
        {"typing into a combo", [&] { user::type(form.Combo1, "y"); }},
        {"a click on a button", [&] { user::click(form.Command1); }},
        {"a click on a label", [&] { user::click(form.Label1); }},
        {"a double click on a label", [&] { user::doubleClick(form.Label1); }},
        {"a click on a frame", [&] { user::click(form.Frame1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.act();
        EXPECT_TRUE(form.List1.hasFocus());
        // Mouse down and up may still be reported under a hold; a Click, Change, KeyPress or focus
        // entry fails the case.
        for (const std::string& entry : log)
            EXPECT_TRUE(entry.ends_with(".MouseDown") || entry.ends_with(".MouseUp")) << entry;
        EXPECT_EQ(form.Text2.text(), "600.00");
        EXPECT_EQ(form.Check1.value(), 0);
        EXPECT_TRUE(form.Option1.value());
        EXPECT_EQ(form.Combo1.listIndex(), -1);
        EXPECT_EQ(form.Combo2.listIndex(), -1);
        EXPECT_EQ(form.List1.listIndex(), 1);
    }
    // The held control itself answers as always.
    user::key(form, key::Down);
    EXPECT_EQ(form.List1.listIndex(), 2);

    // A hold that a control's LostFocus puts on lands the move on the held control.
    holding = false;
    ASSERT_TRUE(user::focus(form.Text1));
    // The hold comes on midway: Tab leaves Text1 for Text2, but LostFocus runs before the target
    // is settled, so List1 gets the focus and Text2 sees no event.
    form.Text1.onLostFocus = [&] {
        log.push_back("Text1.LostFocus");
        holding = true;
    };
    log.clear();
    user::key(form, key::Tab);
    EXPECT_TRUE(form.List1.hasFocus());
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "List1.GotFocus"}));

    // Released, everything answers again.
    holding = false;
    // The focus is on List1 by now, so Text1's LostFocus handler does not run and cannot switch
    // the hold back on.
    ASSERT_TRUE(user::type(form.Text2, "7"));
    EXPECT_TRUE(form.Text2.hasFocus());
    ASSERT_TRUE(user::click(form.Check1));
    EXPECT_EQ(form.Check1.value(), 1);
    // A hold on a control that cannot take the focus holds nothing.
    holding = true;
    // inputHold still returns List1, but a hidden control fails the check in Form::heldOn(), which
    // then reports no hold.
    form.List1.setVisible(false);
    ASSERT_TRUE(user::click(form.Option2));
    EXPECT_TRUE(form.Option2.value());
}

TEST_F(Focus, ACycleOfMovesIsCapped) {
    int got = 0;
    form.Text1.onGotFocus = [&] {
        ++got;
        form.Text2.setFocus();
    };
    form.Text2.onGotFocus = [&] {
        ++got;
        form.Text1.setFocus();
    };
    form.Text2.setFocus();
    // The range allows for how moves are counted: with a cap of 20, 10 to 21 GotFocus events would
    // pass.
    EXPECT_LE(got, bench.screen.focusMoveCap + 1);
    EXPECT_GE(got, bench.screen.focusMoveCap / 2);
    // The screen is usable afterwards.
    log.clear();
    form.Text1.onGotFocus = nullptr;
    form.Text2.onGotFocus = nullptr;
    form.Combo1.setFocus();
    EXPECT_TRUE(form.Combo1.hasFocus());
}

// One way to make setFocus() refuse: prepare brings the shown form into that state and returns the
// control to ask.
struct Refusal {
    const char* what;
    std::function<Control&(test::SampleForm&)> prepare;
};

class FocusRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(FocusRefused, ReturnsFalseAndRunsNothing) {
    test::Bench bench;
    Log log;
    test::SampleForm form(bench.screen);
    test::SampleForm other(bench.screen, "Other");
    form.show();
    Control& target = GetParam().prepare(form);
    // Recording starts after prepare, so events set off by hiding or disabling do not count and
    // the empty log speaks for the refused call alone.
    test::record(form, log);
    test::record(other, log);
    EXPECT_FALSE(target.setFocus());
    EXPECT_EQ(log, Log{});
    // Text1 keeps the focus it got from show() unless the form was hidden, the one case where it
    // may be gone.
    EXPECT_TRUE(form.Text1.hasFocus() || !form.visible());
}

const Refusal kRefusals[] = {
    {"hidden control",
     [](test::SampleForm& f) -> Control& {
         f.Text2.setVisible(false);
         return f.Text2;
     }},
    {"disabled control",
     [](test::SampleForm& f) -> Control& {
         f.Text2.setEnabled(false);
         return f.Text2;
     }},
    {"inside a hidden frame",
     [](test::SampleForm& f) -> Control& {
         // Option2 stays visible and enabled itself; the refusal comes from the frame around it.
         f.Frame1.setVisible(false);
         return f.Option2;
     }},
    {"inside a disabled frame",
     [](test::SampleForm& f) -> Control& {
         f.Frame1.setEnabled(false);
         return f.Option2;
     }},
    {"hidden window",
     [](test::SampleForm& f) -> Control& {
         f.hide();
         return f.Text2;
     }},
    {"label", [](test::SampleForm& f) -> Control& { return f.Label1; }},
};

// Test names may hold letters, digits and underscores, so "hidden control" becomes
// "hidden_control".
INSTANTIATE_TEST_SUITE_P(Controls, FocusRefused, ::testing::ValuesIn(kRefusals), [](const auto& info) {
    std::string n = info.param.what;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Text1 has had the focus since SetUp. Taking away its visibility, or Text2's enabled state, moves
// the focus within the setter call, with the usual two events.
TEST_F(Focus, HidingTheFocusedControlMovesTheFocusAlongTheTabOrder) {
    form.Text1.setVisible(false);
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Text2.GotFocus"}));
    log.clear();
    form.Text2.setEnabled(false);  // Label1 cannot take the focus; Command1 is next
    EXPECT_EQ(log, (Log{"Text2.LostFocus", "Command1.GotFocus"}));
}

TEST_F(Focus, AMessageBoxInGotFocusRunsNoFurtherFocusOrActivationHandler) {
    std::vector<bool> openStates;
    bench.screen.watch([&](ScreenChange c) {
        if (c == ScreenChange::DialogOpen) openStates.push_back(bench.screen.dialogOpen());
    });
    bench.dialogs.expectMessage(Answer::OK).withText("Income exceeds program limits").then([&] {
        EXPECT_TRUE(bench.screen.dialogOpen());
    });
    form.Text2.onGotFocus = [&] {
        log.push_back("Text2.GotFocus");
        form.dialogs().msgBox("Income exceeds program limits");
        log.push_back("answered");
    };
    ASSERT_TRUE(user::focus(form.Text2));
    // No LostFocus stands between Text2's entry and the answer: to the handlers, an open box does
    // not take the focus from the control.
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Text2.GotFocus", "answered"}));
    EXPECT_TRUE(form.Text2.hasFocus());
    EXPECT_EQ(openStates, (std::vector<bool>{true, false}));
}

// Tab starts from Text1, so Text1 is not among the seven. Text2 is no tab stop, Command1 is
// disabled, and index 100 puts Check1 behind List1.
TEST_F(Focus, TabVisitsEnabledVisibleTabStopsInTabIndexOrder) {
    form.Text2.setTabStop(false);
    form.Command1.setEnabled(false);
    form.Check1.setTabIndex(100);
    std::vector<std::string> visited;
    for (int i = 0; i < 7; ++i) {
        user::key(form, key::Tab);
        visited.push_back(bench.screen.focusedControl()->name());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Option1", "Option2", "Option3", "Combo1", "Combo2", "List1",
                                                 "Check1"}));
    user::key(form, key::Tab, shift::Shift);
    EXPECT_EQ(bench.screen.focusedControl()->name(), "List1");
}

}  // namespace
}  // namespace ui
