// The alphabetical content list driven as a user drives it: its topics in their order, the letter
// search, Go To Location to each kind of place, its guards, and the ways out.
#include "mainscreen/content_list.h"

#include <gtest/gtest.h>

#include "affidavit/affidavit_window.h"
#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "calculation/every_other_year_window.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "finance/finance_window.h"
#include "forminfo/forms_information_window.h"
#include "shared/folders.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

// Runs each test on a seeded folder of its own. Member initialisers run before the constructor's
// body, so previousFolder holds the folder from before the change although it is declared further
// down, and the destructor goes back to it while the program parts still exist.
struct ContentList : ::testing::Test, testing::ProgramParts {
    ContentList() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
    }
    ~ContentList() override { setCurrentFolder(previousFolder); }
    void SetUp() override { main.show(); }

    // Find pressed, the topic chosen in the list and Go To Location pressed.
    Form6& find() {
        // EXPECT is used because find returns a reference, and a gtest ASSERT can only stand in a
        // function returning void. goTo below returns void and so can stop at the first failure,
        // but that ends goTo alone and not the test calling it.
        EXPECT_TRUE(user::click(main.Command22));
        return program.form6();
    }
    void goTo(const std::string& topic) {
        Form6& list = find();
        ASSERT_TRUE(list.visible());
        const std::vector<std::string> rows = list.List1.items();
        const auto at = std::find(rows.begin(), rows.end(), topic);
        ASSERT_NE(at, rows.end()) << topic;
        ASSERT_TRUE(user::selectRow(list.List1, static_cast<int>(at - rows.begin())));
        ASSERT_TRUE(user::click(list.Command1));
    }

    std::string previousFolder = currentFolder();
    Form1& main = program.form1();
};

// Guards the agreement the letter search depends on: row i of the sorted list has to be topic i of
// the table. A topic added out of order fails here, and the two counts of 110 have to be raised
// with it.
TEST_F(ContentList, ShowsTheTopicsInTheirOrder) {
    Form6& list = find();
    EXPECT_EQ(list.caption(), "Alphabetical Content List");
    const std::vector<std::string> shown = list.List1.items();
    // Fatal, since the loop below reads both lists by the same index.
    ASSERT_EQ(shown.size(), 110u);
    ASSERT_EQ(contentTopics().size(), 110u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], contentTopics()[i]) << i;
    EXPECT_EQ(shown.front(), "Additional Tax Credits");
    EXPECT_EQ(shown.back(), "Worksheet Information");
    EXPECT_EQ(main.List1.listIndex(), 0) << "opening it returns the main window to its welcome row";
}

TEST_F(ContentList, ALetterSelectsTheFirstTopicUnderItOrTheNearestEarlierLetter) {
    Form6& list = find();
    user::focus(list.List1);
    // The cases cover a letter with topics (M), letters without any (G and F fall back to E, Z
    // falls through Y and X to W) and codes below the letters (1 and the space give the first
    // topic). G starts the search at 71 whether it arrives as 71 or as 103.
    const struct {
        int key, shift;
        const char* topic;
    } cases[] = {
        {'M', ui::shift::None, "Mailing Address - Custodial"},
        {'G', ui::shift::None, "Earned Income Credit"},
        {'F', ui::shift::Shift, "Earned Income Credit"},
        {'Z', ui::shift::None, "Wages"},
        {'1', ui::shift::None, "Additional Tax Credits"},
        {ui::key::Space, ui::shift::None, "Additional Tax Credits"},
        {'W', ui::shift::Shift, "Wages"},
    };
    // All cases use one window, so each key is typed with the previous topic still selected. The
    // last W, typed after the space has gone to the first row, shows that a search doesn't depend
    // on where the selection was.
    for (const auto& c : cases) {
        user::key(list, c.key, c.shift);
        ASSERT_GE(list.List1.listIndex(), 0);
        EXPECT_EQ(list.List1.list(list.List1.listIndex()), c.topic) << static_cast<char>(c.key);
        EXPECT_EQ(list.List1.topIndex(), list.List1.listIndex()) << "the found topic tops the view";
    }
}

// Takes at least one topic through most kinds of place in a single run of the program, so it also
// shows that a jump works after the windows of earlier jumps have been used.
TEST_F(ContentList, GoToLocationBringsUpEachKindOfPlace) {
    struct Case {
        const char* topic;
        bool mainVisible;
        std::function<void(ContentList&)> check;
    };
    // mainVisible separates places that otherwise look alike: "Child Tax Credit" and "Tax Credits"
    // both open form7, but only the first keeps the main window. "Worksheet Information" is a main
    // window row and still expects false, because that row goes on to form4.
    const Case cases[] = {
        {"Wages", true,
         [](ContentList& t) {
             EXPECT_EQ(t.main.List1.listIndex(), 2);
             EXPECT_TRUE(t.main.Frame2.visible());
             EXPECT_TRUE(t.main.Text3.hasFocus());
         }},
        {"Self-Employment", true, [](ContentList& t) { EXPECT_TRUE(t.main.Text5.hasFocus()); }},
        {"Spousal Support - Deduction", true,
         [](ContentList& t) {
             EXPECT_EQ(t.main.List1.listIndex(), 6);
             EXPECT_TRUE(t.main.Text16.hasFocus());
         }},
        {"Tax Overrides", true,
         [](ContentList& t) {
             EXPECT_EQ(t.main.List1.listIndex(), 8);
             EXPECT_TRUE(t.program.form11().visible());
         }},
        {"Worksheet Information", false, [](ContentList& t) { EXPECT_TRUE(t.program.form4().visible()); }},
        {"Mailing Address - Noncustodial", false,
         [](ContentList& t) {
             EXPECT_TRUE(t.program.form4().visible());
             EXPECT_EQ(t.program.form4().List1.listIndex(), 3);
         }},
        {"Real Estate - Assets, Affidavit", false,
         [](ContentList& t) {
             EXPECT_TRUE(t.program.form2().visible());
             EXPECT_EQ(t.program.form2().List1.listIndex(), 5);
         }},
        {"Child Tax Credit", true, [](ContentList& t) { EXPECT_TRUE(t.program.form7().visible()); }},
        {"Tax Credits", false, [](ContentList& t) { EXPECT_TRUE(t.program.form7().visible()); }},
        {"Calculation Overrides", false, [](ContentList& t) { EXPECT_TRUE(t.program.form11().visible()); }},
        {"Interest - Finance", false, [](ContentList& t) { EXPECT_TRUE(t.program.finance().visible()); }},
        {"Cover Page - Child Support", false,
         [](ContentList& t) {
             EXPECT_TRUE(t.program.form8().visible());
             EXPECT_EQ(t.program.form8().caption(), "PREVIEW - ~Cover_Page.rtf");
         }},
        {"Analysis", false,
         [](ContentList& t) {
             EXPECT_TRUE(t.program.form8().visible());
             EXPECT_EQ(t.program.form8().caption(), "PREVIEW - ~analysis.rtf");
         }},
    };
    // Each round ends by restoring the starting point, since the next goTo begins with a click on
    // the main window's Find button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        goTo(c.topic);
        EXPECT_EQ(main.visible(), c.mainVisible);
        c.check(*this);
        // Back to the main window for the next topic.
        for (ui::Form* f :
             std::initializer_list<ui::Form*>{&program.form2(), &program.form5(), &program.form7(),
                                              &program.form8(), &program.form11(), &program.finance()})
            f->hide();
        // The loaded test comes first so that form4 isn't asked for when the topic never opened
        // it. It is unloaded and not just hidden, so the next topic meets a new one.
        if (program.form4Window().loaded()) program.form4().unload();
        main.show();
        // A pay period list left open would hold Find back, as
        // FindWaitsForAPendingPeriodAndLeavesTheWindowRows shows; choosing its first row closes
        // the matter.
        if (main.List3.visible()) user::selectRow(main.List3, 0);
    }
}

// The answer has to be queued before goTo, because the question comes up inside the click that
// goTo makes. The name typed beforehand is what a wrongly carried out clearing would remove.
TEST_F(ContentList, ClearAsksAndNoKeepsTheCaseWithTheMainWindowShown) {
    user::selectRow(main.List1, 1);
    user::type(main.Text1, "Robert");
    dialogs.expectMessage(ui::Answer::No).withTitle("CLEARING ALL INFORMATION!");
    goTo("Clear");
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(main.Text1.text(), "Robert");
}

// The list stays open because its deactivation handler hides it only when a topic is selected, and
// the main window stays because goTo is never reached.
TEST_F(ContentList, NoTopicGivesTheHelpAndChangesNothing) {
    Form6& list = find();
    dialogs.expectMessage().withText(
        "Highlight a subject above and click on Go To Location.  You will then be taken to the spot in the "
        "program where this information can be found.");
    ASSERT_TRUE(user::click(list.Command1));
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(list.visible());
}

// An amount typed in Text3 and left with Tab opens List3 for its pay period. Until that is
// answered, Find only puts the focus back on List3.
TEST_F(ContentList, FindWaitsForAPendingPeriodAndLeavesTheWindowRows) {
    user::selectRow(main.List1, 2);
    user::type(main.Text3, "600");
    user::key(main, ui::key::Tab);
    ASSERT_TRUE(main.List3.visible());
    user::click(main.Command22);
    EXPECT_TRUE(main.List3.hasFocus());
    // Asks whether the window was loaded without asking for the window itself, which could create
    // it.
    EXPECT_FALSE(program.form6Window().loaded());
    user::selectRow(main.List3, 0);

    // Row 12 is set directly, so that the 0 expected afterwards can only come from opening the
    // list.
    main.List1.setListIndex(12);
    main.show();
    user::click(main.Command22);
    EXPECT_EQ(main.List1.listIndex(), 0);
    EXPECT_TRUE(program.form6().visible());
}

// The main window is hidden by hand before Esc, so its being visible afterwards proves that the
// key brought it back.
TEST_F(ContentList, EscShowsTheMainWindowAndEnterGoesToTheTopic) {
    Form6& list = find();
    user::focus(list.List1);
    main.hide();
    user::key(list, ui::key::Escape);
    EXPECT_FALSE(list.visible());
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(dialogs.messageTexts().empty()) << "Esc never reaches the main window's exit question";

    Form6& again = find();
    user::focus(again.List1);
    // Z finds nothing under Z, Y or X and selects "Wages"; Enter then has to reach the form's
    // handler and not the letter search.
    user::key(again, 'Z');
    user::key(again, ui::key::Enter);
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(main.Text3.hasFocus()) << "Wages";
}

// Esc shows the main window but hides only the list. The affidavit would be hidden by a jump to a
// topic, which doesn't happen here.
TEST_F(ContentList, FromTheAffidavitsFindEscShowsTheMainWindowAndKeepsTheAffidavit) {
    ASSERT_TRUE(user::click(main.Command14));
    Form2& affidavit = program.form2();
    ASSERT_TRUE(affidavit.visible());
    ASSERT_TRUE(user::click(affidavit.Command3));
    Form6& list = program.form6();
    ASSERT_TRUE(list.visible());
    user::focus(list.List1);
    user::key(list, ui::key::Escape);
    EXPECT_FALSE(list.visible());
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(affidavit.visible());
}

// For places that hide the main window, closing the window they opened has to bring it back. The
// next round relies on this too, since it starts from the main window's Find button.
TEST_F(ContentList, EveryWayOutOfAWindowItOpensLeavesAWindowShown) {
    for (const char* topic :
         {"Tax Credits", "Calculation Overrides", "Interest - Finance", "Real Estate - Assets, Affidavit"}) {
        SCOPED_TRACE(topic);
        goTo(topic);
        ASSERT_FALSE(main.visible());
        // Takes the last visible form in the screen's order. The list itself doesn't count, as it
        // hides once the topic's window becomes active.
        ui::Form* shown = nullptr;
        for (ui::Form* f : program.screen().forms())
            if (f->visible()) shown = f;
        ASSERT_NE(shown, nullptr);
        user::close(*shown);
        EXPECT_TRUE(main.visible()) << shown->name() << " closed with its close box";
    }
}

// Runs the two scenario topics through all outcomes of openScenario: opened at once, refused in
// split custody, and opened or given up according to the answer about the visitation band.
TEST_F(ContentList, TheScenarioTopicsTakeTheFormsMenusChecks) {
    goTo("Claiming Children Every Other Year");
    EXPECT_TRUE(program.form15().visible());
    EXPECT_FALSE(main.visible());
    user::close(program.form15());
    ASSERT_TRUE(main.visible());

    // In split custody both are refused and the main window stays.
    // (The split counts as the Split button leaves them.)
    program.record().split = 1;
    program.record().splitx = "1";
    program.record().splity = "1";
    // A refusal builds no window, so none of its passes runs on the split case.
    for (const char* topic : {"Claiming Children Every Other Year", "Shared Custody"}) {
        SCOPED_TRACE(topic);
        dialogs.expectMessage().withText(
            "This function is not allowed while you are in the 'split custody' mode.");
        goTo(topic);
        EXPECT_TRUE(main.visible());
        // Both windows have to be unloaded, form15 included although it was opened above; its
        // close box is expected to have unloaded it.
        EXPECT_FALSE(program.form15Window().loaded());
        EXPECT_FALSE(program.form16Window().loaded());
    }
    program.record().split = 0;

    // An extraordinary visitation band: the question; No keeps it, Yes gives it up for shared custody.
    ASSERT_TRUE(user::selectRow(main.List1, 7));
    // "148 to 166" is the band that triggers the question. After No it is still selected, so the
    // second goTo asks again; after Yes it falls back to "0 to 127" and form16 opens.
    ASSERT_TRUE(user::pick(main.Combo14, "148 to 166"));
    dialogs.expectMessage(ui::Answer::No).withTextContaining("Extrodinary Visitation of 148 to 166");
    goTo("Shared Custody");
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(main.Combo14.text(), "148 to 166");
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("Extrodinary Visitation of 148 to 166");
    goTo("Shared Custody");
    EXPECT_EQ(main.Combo14.text(), "0 to 127");
    EXPECT_TRUE(program.form16().visible());
}

// Nothing is selected, so this takes the unload handler's path to the main window, which was
// hidden first to make the result count.
TEST_F(ContentList, TheCloseBoxWithNoTopicShowsTheMainWindow) {
    Form6& list = find();
    main.hide();
    ASSERT_TRUE(user::close(list));
    EXPECT_TRUE(main.visible());
}

}  // namespace
}  // namespace velt
