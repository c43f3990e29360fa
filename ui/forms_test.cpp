// Windows: load, show, activation order, modal show, unload.
#include <gtest/gtest.h>

#include "ui/test_support.h"
#include "ui/user.h"

namespace ui {
namespace {

using test::Log;

// Both windows write to one log on one screen, so a test can compare the order of events across
// them. Window events carry the window's name but control events don't: "Text1.GotFocus" can come
// from A or B, and only its place in the sequence tells which.
struct Forms : ::testing::Test {
    test::Bench bench;
    Log log;
    test::SampleForm a{bench.screen, "A"};
    test::SampleForm b{bench.screen, "B"};
    void SetUp() override {
        test::record(a, log);
        test::record(b, log);
    }
    // Only the form-level and focus events: what activation is about.
    Log focusAndActivation() const {
        Log out;
        // "ctivate", without its first letter, matches both "Activate" and "Deactivate"; "Unload"
        // needs its own test because "Load" is case-sensitive.
        for (const auto& e : log)
            if (e.find("Focus") != std::string::npos || e.find("ctivate") != std::string::npos ||
                e.find("Load") != std::string::npos || e.find("Unload") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

TEST_F(Forms, ActivationRunsInOrderAndOnlyOnRealChanges) {
    a.show();
    EXPECT_EQ(log, (Log{"A.Load", "A.Activate", "Text1.GotFocus"}));
    log.clear();
    b.show();
    // The LostFocus is A's Text1 and the GotFocus is B's: the old window finishes its events
    // before the new one starts.
    EXPECT_EQ(log, (Log{"B.Load", "Text1.LostFocus", "A.Deactivate", "B.Activate", "Text1.GotFocus"}));
    EXPECT_TRUE(b.Text1.hasFocus());

    log.clear();
    b.show();  // already active
    a.load();  // already loaded
    EXPECT_EQ(log, Log{});

    ASSERT_TRUE(user::activate(a));  // the user brings A forward: A's field gets its focus back
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "B.Deactivate", "A.Activate", "Text1.GotFocus"}));
    EXPECT_TRUE(a.Text1.hasFocus());

    log.clear();
    // Activating A again moved it to the end of the history, which is now B, A; the search
    // backwards skips A and finds B.
    a.hide();  // the window active before A comes back
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "A.Deactivate", "B.Activate", "Text1.GotFocus"}));
    EXPECT_EQ(bench.screen.activeForm(), &b);
}

// The setFocus runs inside a window switch, so it is queued. The switch then takes it from the
// queue as its landing, which is why no Text1.GotFocus comes before List1's.
TEST_F(Forms, AFocusRequestInActivateIsWhereTheWindowsFocusLands) {
    a.onActivate = [&] {
        log.push_back("A.Activate");
        a.List1.setFocus();
    };
    a.show();
    EXPECT_EQ(log, (Log{"A.Load", "A.Activate", "List1.GotFocus"}));
}

TEST_F(Forms, SetFocusOnAnInactiveWindowIsRefused) {
    a.show();
    b.show();
    log.clear();
    EXPECT_FALSE(a.Text2.setFocus());
    EXPECT_EQ(log, Log{});
    ASSERT_TRUE(user::focus(a.Text2));  // the user's click activates the window
    EXPECT_EQ(focusAndActivation(), (Log{"Text1.LostFocus", "B.Deactivate", "A.Activate", "Text2.GotFocus"}));
}

// The runner plays the user while showModal() blocks inside A's click handler. Hiding B doesn't
// destroy it, so its text can still be read afterwards. A's Text1 loses and regains the focus,
// since press() doesn't move it to A's Command1.
TEST_F(Forms, ModalShowHandsTheWindowToTheRunnerAndComesBack) {
    a.show();
    b.Command1.onClick = [&] { b.hide(); };
    std::string typed;
    bench.screen.setModalRunner([&](Form& form) {
        ASSERT_EQ(&form, &b);
        EXPECT_TRUE(b.modal());
        EXPECT_FALSE(user::focus(a.Text2));  // the window below cannot be reached
        user::type(b.Text1, "42");
        user::click(b.Command1);
    });
    log.clear();
    a.Command1.onClick = [&] {
        b.showModal();
        typed = b.Text1.text();
    };
    a.Command1.press();
    EXPECT_EQ(typed, "42");
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(
        focusAndActivation(),
        (Log{"B.Load", "Text1.LostFocus", "A.Deactivate", "B.Activate", "Text1.GotFocus", "Text1.LostFocus",
             "Command1.GotFocus", "Command1.LostFocus", "B.Deactivate", "A.Activate", "Text1.GotFocus"}));
}

// Three refused attempts log three QueryUnloads but one Unload, because a cancelled QueryUnload
// stops before Unload runs. The mode is 0 for the user's close and 1 for code.
TEST_F(Forms, UnloadCanBeCancelledByQueryUnloadOrUnload) {
    a.show();
    b.show();
    int cancelQuery = 1, cancelUnload = 1;
    b.onQueryUnload = [&](int& cancel, int mode) {
        log.push_back("B.QueryUnload " + std::to_string(mode));
        cancel = cancelQuery;
    };
    b.onUnload = [&](int& cancel) {
        log.push_back("B.Unload");
        cancel = cancelUnload;
    };
    log.clear();
    EXPECT_FALSE(user::close(b));
    EXPECT_FALSE(b.unload());
    cancelQuery = 0;
    EXPECT_FALSE(b.unload());
    EXPECT_TRUE(b.visible());
    EXPECT_TRUE(b.loaded());
    EXPECT_EQ(log, (Log{"B.QueryUnload 0", "B.QueryUnload 1", "B.QueryUnload 1", "B.Unload"}));

    cancelUnload = 0;
    log.clear();
    EXPECT_TRUE(user::close(b));
    EXPECT_TRUE(b.unloaded());
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(log, (Log{"B.QueryUnload 0", "B.Unload", "Text1.LostFocus", "B.Deactivate", "A.Activate",
                        "Text1.GotFocus"}));
    EXPECT_THROW(b.show(), std::logic_error);
}

TEST_F(Forms, ShowInsideLoadActivatesAfterLoad) {
    a.onLoad = [&] {
        log.push_back("A.Load");
        a.show();
        log.push_back("A.Load end");
    };
    a.load();
    EXPECT_EQ(log, (Log{"A.Load", "A.Load end", "A.Activate", "Text1.GotFocus"}));
}

}  // namespace
}  // namespace ui
