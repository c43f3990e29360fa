// Split custody and the windows that feed the calculation through the real Qt view, with real mouse
// and key events: the Split button and its owed-by line, the wage window typed into and used, the
// overrides window's typing rule, Enter order and Esc, the credits window's help and RETURN, and the
// scenario windows' Close Window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "calculation/every_other_year_window.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "calculation/wage_window.h"
#include "documents/preview_window.h"
#include "qt/screen_view.h"
#include "shared/folders.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

// The fixture keeps a live Qt view on the program's screen, so tests can act through widgets and
// check the model, or the reverse. The base and the members at the end are initialised before the
// constructor's body runs.
class FeedingWindowsView : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // `previousFolder` has already been read when this body runs, so it holds the folder from
    // before the change.
    FeedingWindowsView() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
        writeLines(machine / "veltnet06.dat", {"/remembered/folder"});
    }
    // The body of a destructor runs before members and bases are destroyed, so the process has
    // left the test's folder by the time they go.
    ~FeedingWindowsView() override { setCurrentFolder(previousFolder); }
    // Sets up the case the tests start from: John earning 52000 and Mary 31000, calculated once so
    // that the labels hold results. The values are set on the model; the view has to bring them to
    // the widgets.
    void SetUp() override {
        main.show();
        QApplication::processEvents();
        // On a real X server the window is active only once the server says so.
        (void)QTest::qWaitForWindowActive(view.view(main)->window(), 2000);
        main.Text1.setText("John");
        main.Text2.setText("Mary");
        main.Text3.setText("52000");
        main.Text4.setText("31000");
        main.recalculate();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The next test starts from an active main window, as after start-up.
        main.show();
        QApplication::processEvents();
        (void)QTest::qWaitForWindowActive(view.view(main)->window(), 2000);
    }
    // The form must already have a view, as that result is used unchecked. The widget itself may
    // be null for a control the view does not know, which click tests for.
    QWidget* widget(ui::Form& f, const ui::Control& c) { return view.view(f)->widget(c); }
    // A failed assertion here leaves the helper and not the calling test, so tests check the
    // outcome of a click for themselves.
    void click(ui::Form& f, const ui::Control& c) {
        QWidget* w = widget(f, c);
        ASSERT_NE(w, nullptr) << c.name();
        // The centre is given in the widget's own coordinates; the view counts a press and release
        // as a click when the release lies inside the widget.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
        // A window shown by the click is active on a real X server a moment later.
        for (ui::Form* shown : program.screen().forms())
            if (shown->isActive() && view.view(*shown))
                (void)QTest::qWaitForWindowActive(view.view(*shown)->window(), 2000);
    }
    // Where the keys go: the focused widget once the X server has given the focus.
    QWidget* keyTarget() {
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
        QWidget* focused = QApplication::focusWidget();
        // Keys sent to the bare window still reach the model, because the view's event filter
        // handles key presses there when no control has the focus.
        return focused ? focused : view.view(main)->window();
    }
    // The target is looked up once for the whole text, so a test calls this separately for each
    // box it types into.
    void keys(const QString& text) {
        QTest::keyClicks(keyTarget(), text);
        QApplication::processEvents();
    }
    void key(Qt::Key k) {
        QTest::keyClick(keyTarget(), k);
        QApplication::processEvents();
    }
    // The cast is unchecked: the control has to be one the view shows as a QLabel.
    QString shown(ui::Form& f, const ui::Control& c) { return static_cast<QLabel*>(widget(f, c))->text(); }

    // Read first, before the constructor's body moves the process to the test folder.
    std::string previousFolder = currentFolder();
    qtview::ScreenView view{program.screen()};
    Form1& main = program.form1();
};

TEST_F(FeedingWindowsView, TheSplitButtonShowsTheNetAmountAndWhoOwesIt) {
    // The answers are queued before the click because the questions are asked while the click is
    // being handled.
    dialogs.expectInput("1");
    dialogs.expectInput("1");
    dialogs.expectMessage().withTextContaining("SPLIT CUSTODY mode");
    click(main, main.Command20);
    dialogs.checkDone();
    EXPECT_EQ(main.Command20.caption(), "UNSPLIT");
    EXPECT_TRUE(widget(main, main.Label8)->isVisible());
    EXPECT_EQ(shown(main, main.Label8), "Owed by John");
    // The amount is compared with the record's, so this checks what is displayed and not the
    // calculation.
    EXPECT_EQ(shown(main, main.Label95).toStdString(), program.record().splitowe1.str());
    // The same button ends the mode, and no question is queued for it.
    click(main, main.Command20);
    EXPECT_FALSE(widget(main, main.Label8)->isVisible());
}

TEST_F(FeedingWindowsView, TheWageWindowIsTypedIntoAndUsed) {
    ASSERT_TRUE(ui::user::selectRow(main.List1, 2));
    click(main, main.Command27);
    Form9& wages = program.form9();
    ASSERT_TRUE(widget(wages, wages.Text1)->isVisible());
    click(wages, wages.Text1);
    keys("40");
    key(Qt::Key_Tab);
    keys("12.50");
    key(Qt::Key_Tab);
    keys("5");
    key(Qt::Key_Tab);
    // The letter is refused, so the box keeps "18.75".
    keys("18.75x");
    EXPECT_EQ(wages.Text4.text(), "18.75");
    // 40 hours at 12.50 are 500.00 and 5 hours at 18.75 are 93.75; the 593.75 a week times 52
    // gives 30,875.00 a year.
    EXPECT_EQ(shown(wages, wages.Label7), "$30,875.00");
    click(wages, wages.Command1);
    // The main window's box takes the amount without the dollar sign and comma of the label.
    EXPECT_EQ(main.Text3.text(), "30875.00");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(main, main.Text3))->text(), "30875.00")
        << "the main window shows the amount formatted at once";
    // Clicking a box of the wage window gives it the keyboard again, so that Esc is meant for this
    // window.
    click(wages, wages.Text5);
    key(Qt::Key_Escape);
    EXPECT_FALSE(wages.visible());
}

TEST_F(FeedingWindowsView, TheOverridesWindowTakesNumbersMovesOnWithEnterAndHidesWithEsc) {
    // Row 8 opens its window by itself; the credits window of row 5 needs the button as well.
    ASSERT_TRUE(ui::user::selectRow(main.List1, 8));
    QApplication::processEvents();
    Form11& overrides = program.form11();
    ASSERT_TRUE(overrides.visible());
    click(overrides, overrides.Text31);
    // The second point and the letter are refused, which leaves "12.5".
    keys("12.5.a");
    EXPECT_EQ(overrides.Text31.text(), "12.5");
    key(Qt::Key_Return);
    // On a real X server the focus arrives a moment after the key, so the test waits for it
    // instead of asking once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == widget(overrides, overrides.Text32); }, 2000));
    // Enter rewrites the text with two decimals while the record holds the number, so both are
    // checked.
    EXPECT_EQ(overrides.Text31.text(), "12.50");
    EXPECT_DOUBLE_EQ(program.record().ftl1.num(), 12.5);
    key(Qt::Key_Escape);
    EXPECT_FALSE(overrides.visible());
}

TEST_F(FeedingWindowsView, TheCreditsWindowAnswersF1AndReturns) {
    ASSERT_TRUE(ui::user::selectRow(main.List1, 5));
    click(main, main.Command23);
    Form7& credits = program.form7();
    ASSERT_TRUE(credits.visible());
    // The focus goes into the credits window first, since a key is handled by the form whose
    // widget receives it.
    click(credits, credits.Text1);
    dialogs.expectMessage(ui::Answer::No)
        .withTextContaining("Maximum length of descriptions is 25 characters.");
    key(Qt::Key_F1);
    dialogs.checkDone();
    click(credits, credits.Command2);
    EXPECT_FALSE(credits.visible());
}

TEST_F(FeedingWindowsView, TheCreditsWindowsDistrictBoxesUseTheWindowsFontAndShowTheStartOfTheName) {
    ASSERT_TRUE(ui::user::selectRow(main.List1, 5));
    click(main, main.Command23);
    Form7& credits = program.form7();
    ASSERT_TRUE(credits.visible());
    // The text has to match the list's entry exactly, including the two spaces before the rate.
    const std::string district = "Black Hawk County - Sample District H  7%";
    ASSERT_TRUE(ui::user::pick(credits.Combo3, district)) << "the supplied list holds the sample district";
    // Moving to another box makes the view put the caret of the drop-down just left back to the
    // start, which is checked below.
    click(credits, credits.Text1);
    QApplication::processEvents();
    const QFont window = widget(credits, credits.Text1)->font();
    for (const ui::ComboBox* box : {&credits.Combo3, &credits.Combo4}) {
        auto* combo = qobject_cast<QComboBox*>(widget(credits, *box));
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->lineEdit(), nullptr);
        // The drop-down and its inner line edit carry separate fonts, and the view sets both.
        EXPECT_EQ(combo->font().pointSizeF(), window.pointSizeF()) << box->name();
        EXPECT_EQ(combo->lineEdit()->font().pointSizeF(), window.pointSizeF()) << box->name();
        EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << box->name() << ": the start of the name shows";
    }
    auto* edit = qobject_cast<QComboBox*>(widget(credits, credits.Combo3))->lineEdit();
    EXPECT_EQ(edit->text().toStdString(), district);
    // A picture is saved just when the variable names a folder; no check depends on it.
    if (const char* shots = std::getenv("VELT_SHOTS"))
        view.view(credits)->window()->grab().save(QString(shots) + "/credits-window.png");
    click(credits, credits.Command2);
}

TEST_F(FeedingWindowsView, TheScenarioWindowsCloseWithTheirButton) {
    main.openScenario(8);
    QApplication::processEvents();
    Form15& everyOtherYear = program.form15();
    ASSERT_TRUE(widget(everyOtherYear, everyOtherYear.Command2)->isVisible());
    click(everyOtherYear, everyOtherYear.Command2);
    // Being unloaded is more than being hidden, so `everyOtherYear` is not used after this point.
    EXPECT_FALSE(program.form15Window().loaded());
    main.openScenario(7);
    QApplication::processEvents();
    Form16& shared = program.form16();
    EXPECT_FALSE(shown(shared, shared.Label10).isEmpty());
    click(shared, shared.Command3);
    EXPECT_FALSE(program.form16Window().loaded());
}

// Create A Shared Custody Worksheet computes its reversed pass on a copy of the case: the preview
// shows the worksheet, and the main window's boxes never show the parents the other way round.
TEST_F(FeedingWindowsView, TheSharedCustodyWorksheetLeavesTheMainWindowAsItShows) {
    main.openScenario(7);
    QApplication::processEvents();
    Form16& shared = program.form16();
    auto* noncustodial = static_cast<QLineEdit*>(widget(main, main.Text1));
    auto* wage = static_cast<QLineEdit*>(widget(main, main.Text3));
    std::vector<QString> names;
    QObject::connect(noncustodial, &QLineEdit::textChanged,
                     [&names](const QString& text) { names.push_back(text); });
    click(shared, shared.Command1);
    EXPECT_TRUE(program.form8().visible());
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    // One label has to carry both results, the amount owed by John and the one owed by Mary.
    EXPECT_TRUE(shown(shared, shared.Label10).contains(" is owed by John"));
    EXPECT_TRUE(shown(shared, shared.Label10).contains(" is owed by Mary"));
    EXPECT_EQ(names, std::vector<QString>{}) << "the name box changed while the worksheet was built";
    EXPECT_EQ(noncustodial->text(), "John");
    EXPECT_EQ(wage->text(), "52000");
}

TEST_F(FeedingWindowsView, UnsplitPutsBackTheSupportChildren) {
    main.Combo13.setText("3");
    main.recalculate();
    // The shown text is kept so that the amount after Unsplit can be compared with it exactly.
    const QString threeChildren = shown(main, main.Label95);
    // With three children a message comes before the two questions, unlike in the first split
    // test.
    dialogs.expectMessage().withTextContaining("may need to be reset");
    dialogs.expectInput("2 kids");
    dialogs.expectInput("1");
    dialogs.expectMessage().withTextContaining("SPLIT CUSTODY mode");
    click(main, main.Command20);
    dialogs.checkDone();
    // "2 kids" is read as its number, so the record holds "2".
    EXPECT_EQ(program.record().splity.str(), "2");
    ASSERT_TRUE(ui::user::selectRow(main.List1, 7));
    QApplication::processEvents();
    EXPECT_EQ(static_cast<QComboBox*>(widget(main, main.Combo13))->currentText(), "1");
    click(main, main.Command20);
    EXPECT_EQ(static_cast<QComboBox*>(widget(main, main.Combo13))->currentText(), "3");
    EXPECT_EQ(shown(main, main.Label95), threeChildren);
}

TEST_F(FeedingWindowsView, ClearInTheOverridesWindowShowsThePlainSupportAtOnce) {
    const QString plain = shown(main, main.Label95);
    ASSERT_TRUE(ui::user::selectRow(main.List1, 8));
    QApplication::processEvents();
    Form11& overrides = program.form11();
    click(overrides, overrides.Text31);
    keys("75");
    key(Qt::Key_Return);
    // The override has to change the amount first; otherwise finding the plain amount at the end
    // would prove nothing.
    ASSERT_NE(shown(main, main.Label95), plain);
    click(overrides, overrides.Command3);
    click(overrides, overrides.Command2);
    EXPECT_FALSE(overrides.visible());
    EXPECT_EQ(shown(main, main.Label95), plain);
}

TEST_F(FeedingWindowsView, TheCreditsWindowsSurtaxListHoldsEachDistrictOnce) {
    const std::optional<std::vector<std::string>> lines = readLines(folder / "vltsrtx.txt");
    ASSERT_TRUE(lines && !lines->empty());
    ASSERT_TRUE(ui::user::selectRow(main.List1, 5));
    Form7& credits = program.form7();
    // A list filled anew without being emptied would show twice the file's lines at the second
    // opening and three times at the third.
    for (int opening = 0; opening < 3; ++opening) {
        click(main, main.Command23);
        ASSERT_TRUE(credits.visible());
        auto* districts = static_cast<QComboBox*>(widget(credits, credits.Combo4));
        EXPECT_EQ(districts->count(), static_cast<int>(lines->size())) << opening;
        // The district is picked at the first opening alone; the next two have to show it again by
        // themselves.
        if (opening == 0) {
            ASSERT_TRUE(ui::user::pick(credits.Combo4, 3));
        }
        EXPECT_EQ(districts->currentText().toStdString(), credits.Combo4.list(3));
        click(credits, credits.Command2);
    }
}

TEST_F(FeedingWindowsView, TheEveryOtherYearWindowLeftForTheMainWindowStartsAfreshNextTime) {
    main.openScenario(8);
    QApplication::processEvents();
    Form15& first = program.form15();
    ASSERT_TRUE(widget(first, first.Combo5)->isVisible());
    EXPECT_EQ(static_cast<QComboBox*>(widget(first, first.Combo5))->currentText(), "0");
    // A click on the main window leaves it.
    click(main, main.Label13);
    EXPECT_FALSE(program.form15Window().loaded());
    ASSERT_TRUE(ui::user::selectRow(main.List1, 5));
    // The value changes while the window is unloaded, so a window that kept its old state would
    // still show "0" instead of "1".
    ASSERT_TRUE(ui::user::pick(main.Combo4, "1"));
    main.openScenario(8);
    QApplication::processEvents();
    // The form is fetched again because the one behind `first` was unloaded.
    Form15& again = program.form15();
    EXPECT_EQ(static_cast<QComboBox*>(widget(again, again.Combo5))->currentText(), "1");
    click(again, again.Command2);
    EXPECT_EQ(main.Combo4.text(), "1");
}

TEST_F(FeedingWindowsView, TheStatusLineSaysWhileTheTwentyPercentPresetIsOn) {
    Form8& preview = program.form8();
    preview.show();
    QApplication::processEvents();
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("Continue?");
    // "CUSTODIAL" is also part of "NONCUSTODIAL", so the text alone would not tell these two
    // questions apart; their order and their different answers do.
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("NONCUSTODIAL");
    dialogs.expectMessage(ui::Answer::No).withTextContaining("CUSTODIAL");
    dialogs.expectMessage().withTextContaining("Monthly child support changed from ");
    // This click goes to the model directly, not through a Qt mouse event; the view is checked
    // afterwards on the main window.
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(shown(main, main.Label13).startsWith("20% of gross preset is on (see overrides)"));
    EXPECT_TRUE(widget(main, main.Label13)->isVisible());
    dialogs.expectMessage(ui::Answer::Yes).withTitle("CLEARING ALL INFORMATION!");
    click(main, main.Command3);
    dialogs.checkDone();
    EXPECT_EQ(shown(main, main.Label13), "");
    // Clearing has to reset the preset itself and not just empty the status line.
    EXPECT_EQ(preview.twentypercent.num(), 0);
}

}  // namespace
}  // namespace velt
