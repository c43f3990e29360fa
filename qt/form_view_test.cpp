/*
 * Puts a sample form of the ui model on the screen through its Qt view and checks that the two
 * stay in step in both directions. Going in, QTest mouse and key events hit real widgets, and the
 * form's handlers append their names to a shared log that is compared entry by entry. Going out,
 * code writes to the model and the widgets are read back. The fixture shows the form, waits for an
 * active window and empties the log before a test body starts. Later tests cover closing, modal
 * windows, folder lists, timers and a real message box.
 */
#include "qt/form_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "qt/dialogs.h"
#include "qt/screen_view.h"
#include "shared/testing/temp_folder.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace {

using Log = std::vector<std::string>;

// One control of every kind, with handlers that write what ran into the log.
class Sample : public ui::Form {
  public:
    // Positions are in twips and relative to the container, so they have to stay in agreement with
    // the pixel checks below. The tab indexes set here (Text1 0, Check1 1, Combo1 2, List1 3,
    // Command1 4) decide where the Tab step lands and which control has the focus when the window
    // is first shown.
    Sample(ui::Screen& screen, Log& log) : ui::Form(screen, "Sample"), log_(log) {
        setCaption("Sample window");
        move(0, 0, 4800, 5100);
        Text1.move(120, 120, 1800, 315);
        Text1.setTabIndex(0);
        Label1.move(2040, 150, 1200, 255);
        Label1.setCaption("Amount");
        Label1.setFontBold(true);
        Command1.move(3360, 120, 1200, 375);
        Command1.setCaption("OK");
        Command1.setTabIndex(4);
        Check1.move(120, 600, 1500, 255);
        Check1.setCaption("Blind");
        Check1.setTabIndex(1);
        Combo1.move(1800, 600, 1800, 315);
        Combo1.setStyle(ui::ComboBox::DropDownList);
        for (const char* item : {"Single", "Married", "Head of Household"})
            Combo1.addItem(item);
        Combo1.setTabIndex(2);
        List1.move(120, 1080, 1800, 900);
        for (const char* item : {"Yearly", "Monthly", "Biweekly", "Weekly"})
            List1.addItem(item);
        List1.setTabIndex(3);
        Frame1.move(2040, 1080, 2520, 900);
        Frame1.setCaption("Custody");
        // From here on Option1's position counts from the corner of Frame1, not of the window:
        // 120, 300 twips is 8, 20 pixels inside the frame at 96 dpi.
        Option1.setContainer(&Frame1);
        Option1.move(120, 300, 1100, 255);
        Option1.setCaption("Split");
        Option2.setContainer(&Frame1);
        Option2.move(1320, 300, 1100, 255);
        Option2.setCaption("Shared");
        Picture1.move(120, 2100, 1800, 900);
        Shape1.setContainer(&Picture1);
        Shape1.move(120, 120, 1200, 600);
        Shape1.setShape(ui::Shape::Oval);
        Shape1.setBackStyle(1);
        // The first test reads this yellow back from the pixel at the oval's centre, so the fill
        // must stay opaque and this exact colour.
        Shape1.setBackColor(ui::rgb(255, 255, 0));
        Drive1.move(2040, 2100, 2520, 315);
        Dir1.move(2040, 2520, 2520, 480);
        File1.move(120, 3120, 1800, 900);
        Rich1.move(2040, 3120, 2520, 900);
        // An array element has to be loaded before it can be addressed, so load(0) comes ahead of
        // the Text2(0) calls.
        Text2.load(0);
        Text2(0).move(120, 4200, 1200, 315);
        Text2(0).setText("element 0");

        Timer1.onTimer = [this] { log_.push_back("Timer1.Timer"); };
        // The handler gets the key by reference and drops it by setting it to 0. Digits and 8
        // (backspace) pass; typing "a" arrives as 97, is logged and then becomes 0, so no Change
        // follows. The log entry is written first and therefore shows the key as it arrived.
        Text1.onKeyPress = [this](int& ascii) {
            log_.push_back("Text1.KeyPress " + std::to_string(ascii));
            if (ascii != 8 && (ascii < '0' || ascii > '9')) ascii = 0;
        };
        // Controls left out of this list, such as Dir1, File1 and mnuFile, log nothing. That is
        // why opening the File menu adds no entry and only the choice of mnuExit shows up.
        for (ui::Control* c : std::vector<ui::Control*>{&Text1, &Label1, &Command1, &Check1, &Combo1, &List1,
                                                        &Option1, &Option2, &Picture1, &mnuExit})
            logEvents(*c);
        // A cancel of 1 keeps the window open and 0 lets it go. The entry is logged in both cases,
        // so a test can tell that the question was asked even when the answer was no.
        onQueryUnload = [this](int& cancel, int) {
            log_.push_back("Sample.QueryUnload");
            cancel = refuseClose ? 1 : 0;
        };
    }

    // The controls register with the form as they are constructed, in the order of declaration.
    // log_ is declared after them and is bound once they exist, which is early enough because the
    // handlers that use it are installed in the constructor's body.
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ListBox List1{*this, "List1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Shape Shape1{*this, "Shape1"};
    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
    ui::RichTextView Rich1{*this, "Rich1"};
    ui::Timer Timer1{*this, "Timer1"};
    ui::Menu mnuFile{*this, "mnuFile"};
    // Takes the address of its parent menu, so mnuFile has to be declared above it.
    ui::Menu mnuExit{*this, "mnuExit", &mnuFile};
    ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
    // Read when the window is asked to close, not when the handler is installed, so a test can
    // change it between two attempts.
    bool refuseClose = false;

  private:
    void logEvents(ui::Control& c) {
        // The name is copied into each handler, which therefore does not depend on this local
        // variable after the call returns.
        std::string n = c.name();
        c.onClick = [this, n] { log_.push_back(n + ".Click"); };
        c.onDblClick = [this, n] { log_.push_back(n + ".DblClick"); };
        c.onChange = [this, n] { log_.push_back(n + ".Change"); };
        c.onGotFocus = [this, n] { log_.push_back(n + ".GotFocus"); };
        c.onLostFocus = [this, n] { log_.push_back(n + ".LostFocus"); };
    }
    Log& log_;
};

// The fixture's members are built from top to bottom and destroyed in reverse, and each may refer
// to the ones above it: the screen to the dialogs and the desktop, the views to the screen, the
// form to the screen and the log. Keep that order when adding a member.
class FormViewTest : public ::testing::Test {
  public:
    // The pixel rectangle of a control's twip rectangle at the view's DPI.
    QRect pixels(const ui::Control& c) {
        // Left, top, width and height are converted one by one, the horizontal ones with dpiX and
        // the vertical ones with dpiY. The size is thus rounded on its own, not taken as the
        // difference of two rounded edges. The function is public because the Mirror rows call it
        // through a plain FormViewTest reference, which protected access from a derived test class
        // does not permit.
        return QRect(qtview::toPixels(c.left(), view_->dpiX()), qtview::toPixels(c.top(), view_->dpiY()),
                     qtview::toPixels(c.width(), view_->dpiX()), qtview::toPixels(c.height(), view_->dpiY()));
    }

  protected:
    void SetUp() override {
        folder_ = std::make_unique<velt::testing::TempFolder>();
        form_ = std::make_unique<Sample>(screen_, log_);
        form_->mnuFile.setCaption("&File");
        form_->mnuExit.setCaption("E&xit");
        // Two files and one sub-folder give the file list its 2 rows and the folder list its
        // single row below the levels. The name is appended straight to folder(), which relies on
        // that string ending in a separator.
        std::ofstream(folder_->folder() + "a.vlt") << "VELT07\r\n";
        std::ofstream(folder_->folder() + "b.vlt") << "VELT07\r\n";
        std::filesystem::create_directory(folder_->folder() + "cases");
        form_->Dir1.setPath(folder_->path().string());
        form_->File1.setPath(folder_->path().string());
        form_->show();
        // The view is looked up after show() and checked for null at once, since the later waits
        // and w() go through this pointer.
        view_ = screens_.view(*form_);
        ASSERT_NE(view_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_->window()));
        // Keyboard focus belongs to the active window, so key events and focus checks would be
        // unreliable before this wait has succeeded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_->window()));
        // Showing the form already gives Text1 the focus; emptying the log here keeps such
        // start-up entries out of the tests' expectations.
        log_.clear();
    }
    void TearDown() override {
        // The form goes first, while the screen, the views and the log it refers to still exist.
        // The events left in Qt's queue are then delivered before those members are destroyed too.
        form_.reset();
        QApplication::processEvents();
    }

    QWidget* w(const ui::Control& c) { return view_->widget(c); }
    // Hands over what has been logged since the last call and leaves the log empty, so each
    // comparison sees just the entries of its own step.
    Log take() {
        Log out;
        out.swap(log_);
        return out;
    }

    ui::testing::ScriptedDialogs dialogs_;
    ui::testing::RecordingDesktop desktop_;
    ui::Screen screen_{dialogs_, desktop_};
    qtview::ScreenView screens_{screen_};
    std::unique_ptr<velt::testing::TempFolder> folder_;
    Log log_;
    std::unique_ptr<Sample> form_;
    // A borrowed pointer: SetUp gets it from screens_ and the fixture does not delete it.
    qtview::FormView* view_ = nullptr;
};

// Walks the form's own control list, so a control added to Sample is checked here without a change
// to the loop.
TEST_F(FormViewTest, EveryControlSitsAtItsTwipRectangleInsideItsContainer) {
    Sample& f = *form_;
    EXPECT_EQ(view_->window()->windowTitle(), "Sample window");
    EXPECT_GT(view_->dpiX(), 0);
    for (ui::Control* c : f.controls()) {
        SCOPED_TRACE(c->name());
        if (c->kind() == ui::Kind::Timer || c->kind() == ui::Kind::Menu) {
            // Timers and menus have no widget: a menu is reached through action() instead, as the
            // check on mnuExit below does.
            EXPECT_EQ(w(*c), nullptr);
            continue;
        }
        ASSERT_NE(w(*c), nullptr);
        // A widget's geometry is relative to its parent, just as the model's position is relative
        // to its container, so the two compare directly at any nesting depth.
        EXPECT_EQ(w(*c)->geometry(), pixels(*c));
        // A control without a container must share the parent of Text1, which stands directly on
        // the form. This finds the view's client area without knowing what kind of widget it is.
        QWidget* container = c->container() ? w(*c->container()) : w(f.Text1)->parentWidget();
        EXPECT_EQ(w(*c)->parentWidget(), container);
        EXPECT_TRUE(w(*c)->isVisible());
    }
    // At 96 dpi a pixel is 15 twips.
    if (view_->dpiX() == 96) {
        EXPECT_EQ(w(f.Text1)->geometry(), QRect(8, 8, 120, 21));
    }
    EXPECT_EQ(static_cast<QLabel*>(w(f.Label1))->text(), "Amount");
    EXPECT_TRUE(w(f.Label1)->font().bold());
    EXPECT_EQ(static_cast<QGroupBox*>(w(f.Frame1))->title(), "Custody");
    EXPECT_EQ(static_cast<QComboBox*>(w(f.Combo1))->count(), 3);
    EXPECT_EQ(static_cast<QListWidget*>(w(f.File1))->count(), 2);
    // The folder list: the folders from the root down to its own, then its one sub-folder.
    EXPECT_EQ(static_cast<QListWidget*>(w(f.Dir1))->count(), static_cast<int>(f.Dir1.levels().size()) + 1);
    ASSERT_NE(view_->action(f.mnuExit), nullptr);
    // The ampersand stays in the text, because Qt reads it as the mark of the access key just as
    // the model's caption does.
    EXPECT_EQ(view_->action(f.mnuExit)->text(), "E&xit");

    QString png = QString::fromStdString(folder_->folder()) + "sample.png";
    ASSERT_TRUE(view_->window()->grab().save(png));
    QImage image(png);
    // The grabbed picture is in device pixels while the window's size is in logical ones, hence
    // the ratio: at a ratio of 2, a window 320 wide gives an image 640 wide.
    EXPECT_EQ(image.size(), view_->window()->size() * view_->window()->devicePixelRatio());
    // The opaque yellow oval sits in the picture box at its twip place.
    QPoint centre = w(f.Shape1)->mapTo(view_->window(), w(f.Shape1)->rect().center());
    EXPECT_EQ(image.pixelColor(centre), QColor(255, 255, 0));
    // The picture saved above lives in the temporary folder. If this variable is set, its value is
    // the path for a copy that can be looked at afterwards.
    if (const char* keep = std::getenv("VELT_KEEP_PNG")) image.save(keep);
}

// One real Qt event and the handlers the model must run for it, in order.
struct Step {
    // Shown by SCOPED_TRACE with a failure, which tells the table's rows apart.
    std::string what;
    std::function<void(FormViewTest&)> act;
    // Compared with the whole log of the step, so a missing, an extra or a swapped entry fails. A
    // step that should run no handler needs an empty list.
    Log handlers;
};

// The steps form one session: each starts from the focus, text and selection that the one before
// left behind. Inserting or moving a step changes the expected entries of its neighbours.
TEST_F(FormViewTest, EachRealEventReachesTheModelAsOneUserAction) {
    Sample& f = *form_;
    auto click = [](QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    };
    // Check boxes and option buttons answer a click on their box or caption, at their left.
    auto clickBox = [](QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    };
    // The shown window starts with the focus on Text1, where a click would move nothing. Starting
    // from Command1 makes the first step a real focus change, and take() drops the entries of this
    // preparation.
    ASSERT_TRUE(f.Command1.setFocus());
    take();
    auto* combo = static_cast<QComboBox*>(w(f.Combo1));
    auto* list = static_cast<QListWidget*>(w(f.List1));
    // Keys go to whichever widget has Qt's focus, not to a named one, so a focus that Qt failed to
    // move shows up as a wrong entry in the step after it.
    const std::vector<Step> steps = {
        {"click into Text1",
         [&](FormViewTest&) { click(w(f.Text1)); },
         {"Command1.LostFocus", "Text1.GotFocus"}},
        {"type 1",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_1); },
         {"Text1.KeyPress 49", "Text1.Change"}},
        {"type a (dropped)",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A); },
         {"Text1.KeyPress 97"}},
        {"type 2",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_2); },
         {"Text1.KeyPress 50", "Text1.Change"}},
        {"backspace",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); },
         {"Text1.KeyPress 8", "Text1.Change"}},
        {"Tab to Check1",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
         {"Text1.LostFocus", "Check1.GotFocus"}},
        {"Space ticks Check1",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); },
         {"Check1.Click"}},
        {"click clears Check1", [&](FormViewTest&) { clickBox(w(f.Check1)); }, {"Check1.Click"}},
        {"click opens the drop-down",
         [&](FormViewTest&) { click(combo); },
         {"Check1.LostFocus", "Combo1.GotFocus"}},
        {"pick Married in the drop-down",
         [&](FormViewTest&) {
             QAbstractItemView* popup = combo->view();
             ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
             // A release right after the drop-down opened is taken for the opening click's own.
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             // Rows count from 0, so index 1 is "Married". The rectangle is in viewport
             // coordinates, which is why the click goes to the viewport and not to the view
             // itself.
             QRect row = popup->visualRect(popup->model()->index(1, 0));
             QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, row.center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }));
             // Delivers what closing the drop-down has queued, so that it counts towards this step
             // and not the next one.
             QApplication::processEvents();
         },
         {"Combo1.Click"}},
        {"click row 2 of List1",
         [&](FormViewTest&) {
             // Row 2 is "Biweekly". The Down key in the next step moves on to row 3, "Weekly",
             // which the checks after the loop expect.
             QRect row = list->visualItemRect(list->item(2));
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
         },
         {"Combo1.LostFocus", "List1.GotFocus", "List1.Click"}},
        {"Down moves the list's selection",
         [&](FormViewTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); },
         {"List1.Click"}},
        {"click Command1",
         [&](FormViewTest&) { click(w(f.Command1)); },
         {"List1.LostFocus", "Command1.GotFocus", "Command1.Click"}},
        {"click the option in the frame",
         [&](FormViewTest&) { clickBox(w(f.Option2)); },
         {"Command1.LostFocus", "Option2.GotFocus", "Option2.Click"}},
        {"double click Label1",
         [&](FormViewTest&) {
             // The plain click accounts for the Click entry; the double click event that follows
             // adds DblClick and no second Click.
             click(w(f.Label1));
             QTest::mouseDClick(w(f.Label1), Qt::LeftButton, {}, w(f.Label1)->rect().center());
         },
         {"Label1.Click", "Label1.DblClick"}},
        {"choose File, Exit from the menu bar",
         [&](FormViewTest&) {
             QMenuBar* bar = view_->window()->findChild<QMenuBar*>();
             ASSERT_NE(bar, nullptr);
             QAction* file = view_->action(f.mnuFile);
             // Menu titles and menu entries are not widgets of their own, so the click is aimed at
             // the rectangle that the bar, and later the menu, reports for the action.
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
             QMenu* menu = file->menu();
             // The entry can be hit only once the menu is on the screen; likewise the step must
             // not end before it has closed again.
             ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
             QTest::mouseClick(menu, Qt::LeftButton, {},
                               menu->actionGeometry(view_->action(f.mnuExit)).center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
             // The model's focus comes back to its control once the menu has gone.
             EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w(f.Option2); }, 1000));
         },
         {"mnuExit.Click"}},
        {"Shift+Tab back to Option2's neighbour in tab order",
         [&](FormViewTest&) {
             // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier
             // still set.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         {"Option2.LostFocus", "Option1.GotFocus"}},
    };
    // An ASSERT that fails inside act returns from that lambda alone, so the loop still compares
    // the log and goes on with the next step.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(take(), step.handlers);
    }
    // Typing gave "1", the "a" was dropped, "2" made it "12" and backspace took it back to "1".
    // The widget is checked next to the model to show that both followed the same path.
    EXPECT_EQ(f.Text1.text(), "1");
    EXPECT_EQ(static_cast<QLineEdit*>(w(f.Text1))->text(), "1");
    // Space ticked the box and the click cleared it again, which leaves 0.
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_FALSE(static_cast<QCheckBox*>(w(f.Check1))->isChecked());
    EXPECT_EQ(f.Combo1.text(), "Married");
    EXPECT_EQ(combo->currentText(), "Married");
    EXPECT_EQ(f.List1.listIndex(), 3);
    EXPECT_EQ(list->currentRow(), 3);
    // Moving back to Option1 with Shift+Tab changed the focus but not the choice, so Option2 is
    // still on.
    EXPECT_TRUE(f.Option2.value());
    // Qt's focus follows the model's.
    EXPECT_EQ(QApplication::focusWidget(), w(f.Option1));
}

TEST_F(FormViewTest, TypingGoesWhereTheModelSaysAndTheCaretFollowsIt) {
    Sample& f = *form_;
    f.Text1.setText("100");
    // Text1 already has the focus after show(), so it has to lose it first for the next line to be
    // a real entry into the box.
    ASSERT_TRUE(f.Command1.setFocus());
    // Enters the box as a user would, which selects its whole text.
    ASSERT_TRUE(ui::user::focus(f.Text1));
    take();
    auto* edit = static_cast<QLineEdit*>(w(f.Text1));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), "100");  // entered by Tab: all selected
    // End drops the selection and puts the caret at 3, and Left moves it to 2. The "5" then goes
    // in between "10" and "0", giving "1050" with the caret at 3. With the selection still in
    // place the digit would have replaced all of "100".
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(f.Text1.text(), "1050");
    EXPECT_EQ(edit->text(), "1050");
    EXPECT_EQ(edit->cursorPosition(), 3);
    // A click places the caret; the model hears of it and types there.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    EXPECT_EQ(f.Text1.selStart(), 0);
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(f.Text1.text(), "91050");
    // 53 and 57 are the codes of "5" and "9". Caret keys and the click add no entries, since none
    // of them changes the text or the focus.
    EXPECT_EQ(take(), (Log{"Text1.KeyPress 53", "Text1.Change", "Text1.KeyPress 57", "Text1.Change"}));
}

// A code write, what the widget must show afterwards and the handlers that write runs (never one
// more: the widget's own signals must not echo back).
struct Mirror {
    std::string what;
    // Gets the form alone, so a row can write through the model but has no widget at hand.
    std::function<void(Sample&)> write;
    std::function<void(Sample&, FormViewTest&, qtview::FormView&)> check;
    // Read after the check has run, so handlers started by the write, by the queued events or by
    // the check itself are all counted.
    Log handlers;
};

// The rows share one form and run in order, so a row sees the writes of those above it. The combo
// text row, for instance, starts from index 2.
TEST_F(FormViewTest, CodeWritesShowInTheWidgetsWithoutEchoingBack) {
    const std::vector<Mirror> rows = {
        {"text",
         [](Sample& f) { f.Text1.setText("1234.50"); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             EXPECT_EQ(static_cast<QLineEdit*>(v.widget(f.Text1))->text(), "1234.50");
         },
         {"Text1.Change"}},
        {"caption",
         [](Sample& f) { f.Label1.setCaption("$1,234.50"); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             EXPECT_EQ(static_cast<QLabel*>(v.widget(f.Label1))->text(), "$1,234.50");
         },
         {"Label1.Change"}},
        {"check value grayed",
         [](Sample& f) { f.Check1.setValue(2); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             // The value 2 is the third state of the box, shown by Qt as partly checked. Setting a
             // value by code runs Click just as a user's click does.
             EXPECT_EQ(static_cast<QCheckBox*>(v.widget(f.Check1))->checkState(), Qt::PartiallyChecked);
         },
         {"Check1.Click"}},
        {"list index of the combo",
         [](Sample& f) { f.Combo1.setListIndex(2); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             EXPECT_EQ(static_cast<QComboBox*>(v.widget(f.Combo1))->currentIndex(), 2);
         },
         {"Combo1.Click"}},
        {"combo text by code",
         [](Sample& f) { f.Combo1.setText("Single"); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             // Setting the text of a drop-down list picks the matching item but runs no handler,
             // in contrast to setting the list index in the row above.
             EXPECT_EQ(static_cast<QComboBox*>(v.widget(f.Combo1))->currentText(), "Single");
         },
         {}},
        {"list items and selection",
         [](Sample& f) {
             // Adding an item is silent. The fifth item has index 4, and choosing it gives the
             // single Click entry expected below.
             f.List1.addItem("Daily");
             f.List1.setListIndex(4);
         },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             auto* list = static_cast<QListWidget*>(v.widget(f.List1));
             EXPECT_EQ(list->count(), 5);
             EXPECT_EQ(list->currentItem()->text(), "Daily");
         },
         {"List1.Click"}},
        {"option value",
         [](Sample& f) { f.Option1.setValue(true); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             EXPECT_TRUE(static_cast<QAbstractButton*>(v.widget(f.Option1))->isChecked());
             EXPECT_FALSE(static_cast<QAbstractButton*>(v.widget(f.Option2))->isChecked());
         },
         {"Option1.Click"}},
        {"hidden and disabled",
         [](Sample& f) {
             // The focus is on Text1 at this point, so hiding one control and disabling another
             // takes it from neither, and no LostFocus is due.
             f.Command1.setVisible(false);
             f.Check1.setEnabled(false);
         },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             EXPECT_FALSE(v.widget(f.Command1)->isVisible());
             EXPECT_FALSE(v.widget(f.Check1)->isEnabled());
         },
         {}},
        {"moved, bold, coloured",
         [](Sample& f) {
             // At 96 dpi this is a box of 100 by 20 pixels at 20, 30. The focused box changes its
             // place, font and colours without any handler being run.
             f.Text1.move(300, 450, 1500, 300);
             f.Text1.setFontBold(true);
             f.Text1.setFontSize(12);
             f.Text1.setBackColor(ui::rgb(255, 0, 0));
             f.Text1.setForeColor(ui::rgb(0, 0, 255));
         },
         [](Sample& f, FormViewTest& t, qtview::FormView& v) {
             QWidget* box = v.widget(f.Text1);
             EXPECT_EQ(box->geometry(), t.pixels(f.Text1));
             EXPECT_TRUE(box->font().bold());
             // The dialog face is shown smaller, in the share that keeps its captions' room.
             EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12 * qtview::kDialogFaceScale);
             EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 0, 0));
             EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 255));
         },
         {}},
        {"array element loaded at run time",
         [](Sample& f) {
             // The index need not follow the last one: 31 is loaded while 0 is the only other
             // element.
             ui::TextBox& e = f.Text2.load(31);
             e.move(1440, 4200, 1200, 315);
             e.setVisible(true);
         },
         [](Sample& f, FormViewTest& t, qtview::FormView& v) {
             QWidget* e = v.widget(f.Text2(31));
             // The view was built before this element existed, so a widget here shows that it also
             // follows controls created later.
             ASSERT_NE(e, nullptr);
             EXPECT_TRUE(e->isVisible());
             EXPECT_EQ(e->geometry(), t.pixels(f.Text2(31)));
             EXPECT_EQ(static_cast<QLineEdit*>(e)->text(), QString::fromStdString(f.Text2(31).text()));
         },
         {}},
        {"array element removed",
         [](Sample& f) { f.Text2.unload(0); },
         [](Sample& f, FormViewTest&, qtview::FormView& v) {
             EXPECT_FALSE(f.Text2.exists(0));
             // A widget given to deleteLater() goes away with its DeferredDelete event, which
             // processEvents() may leave waiting. Sending it here makes sure that the search below
             // does not find a widget that is merely due to be deleted.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             EXPECT_EQ(v.window()->findChild<QWidget*>("Text2(0)"), nullptr);
         },
         {}},
        {"window caption",
         [](Sample& f) { f.setCaption("Renamed"); },
         [](Sample&, FormViewTest&, qtview::FormView& v) { EXPECT_EQ(v.window()->windowTitle(), "Renamed"); },
         {}},
    };
    for (const Mirror& row : rows) {
        SCOPED_TRACE(row.what);
        row.write(*form_);
        // A signal that a widget queued in answer to the write is delivered here, before the log
        // is read, so a late echo is caught in its own row.
        QApplication::processEvents();
        row.check(*form_, *this, *view_);
        EXPECT_EQ(take(), row.handlers);
    }
}

// Each setFocus() must give exactly one LostFocus and GotFocus pair. A Qt focus event passed on as
// if the user had caused it would add entries to the log.
TEST_F(FormViewTest, FocusMovedByCodeMovesQtsFocusAndReportsNothing) {
    // Shown, the window's first control in tab order has the focus, in the model and in Qt.
    EXPECT_EQ(QApplication::focusWidget(), w(form_->Text1));
    ASSERT_TRUE(form_->List1.setFocus());
    EXPECT_EQ(QApplication::focusWidget(), w(form_->List1));
    ASSERT_TRUE(form_->Command1.setFocus());
    EXPECT_EQ(QApplication::focusWidget(), w(form_->Command1));
    EXPECT_EQ(take(), (Log{"Text1.LostFocus", "List1.GotFocus", "List1.LostFocus", "Command1.GotFocus"}));
}

TEST_F(FormViewTest, ClosingTheWindowAsksTheModelWhichMayRefuse) {
    form_->refuseClose = true;
    view_->window()->close();
    // The refused close leaves one entry and no LostFocus, which shows that the window was not
    // hidden and shown again in between.
    EXPECT_EQ(take(), Log{"Sample.QueryUnload"});
    EXPECT_TRUE(view_->window()->isVisible());
    EXPECT_FALSE(form_->unloaded());

    form_->refuseClose = false;
    // Closing unloads the form, so the window is watched through a QPointer, which turns null if
    // the widget is deleted.
    QPointer<QWidget> window = view_->window();
    window->close();
    // The hidden window's control loses the focus (the model's rule for hiding).
    EXPECT_EQ(take(), (Log{"Sample.QueryUnload", "Text1.LostFocus"}));
    EXPECT_TRUE(form_->unloaded());
    EXPECT_FALSE(window->isVisible());
}

// A modal window: its button hides it.
class Question : public ui::Form {
  public:
    Question(ui::Screen& screen, Log& log) : ui::Form(screen, "Question") {
        move(0, 0, 3000, 1500);
        Command1.move(120, 120, 1200, 375);
        Command1.setCaption("Close");
        // The log is captured by reference and must outlive the form; here both belong to the same
        // test.
        Command1.onClick = [this, &log] {
            log.push_back("Question.Command1.Click");
            // Hiding the window is what lets showModal() return to its caller.
            hide();
        };
    }
    ui::CommandButton Command1{*this, "Command1"};
};

TEST_F(FormViewTest, AModalWindowRunsInANestedLoopUntilItIsHidden) {
    Question question(screen_, log_);
    // Replaces the logging handler of Sample, so no "Command1.Click" entry appears in this test.
    // It refers to the local question and may therefore run only while this test body does.
    form_->Command1.onClick = [this, &question] {
        log_.push_back("showModal");
        question.showModal();
        log_.push_back("returned");
    };
    // Has to be set up before the click, which does not return until the modal window is gone.
    // With a delay of 0 it fires in the nested event loop, when the modal window is already up.
    QTimer::singleShot(0, [this, &question] {
        qtview::FormView* modal = screens_.view(question);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->window()->windowModality(), Qt::ApplicationModal);
        log_.push_back(QApplication::activeModalWidget() == modal->window() ? "modal up" : "not modal");
        QTest::mouseClick(modal->widget(question.Command1), Qt::LeftButton);
    });
    // Blocks through the whole exchange: when it returns, the modal window has been answered and
    // "returned" is in the log.
    QTest::mouseClick(w(form_->Command1), Qt::LeftButton);
    Log log = take();
    Log expected = {"showModal", "modal up", "Question.Command1.Click", "returned"};
    // The focus moves that surround it are the model's business; only the order of these matters here.
    Log seen;
    // Keeps the entries named in expected, in the order in which they came, and leaves out others
    // such as "Command1.GotFocus". A repeated entry is kept each time and would fail the
    // comparison.
    for (const std::string& entry : log)
        if (std::find(expected.begin(), expected.end(), entry) != expected.end()) seen.push_back(entry);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(question.visible());
}

}  // namespace

namespace {

TEST_F(FormViewTest, AFolderListIsBrowsedWithAClickAndADoubleClick) {
    auto* list = static_cast<QListWidget*>(w(form_->Dir1));
    // A copy taken before any browsing, so its size keeps describing the starting folder while the
    // list changes. For a folder /tmp/x the levels are the root, /tmp and /tmp/x: rows 0 to 2,
    // with "cases" in row 3.
    const std::vector<std::string> levels = form_->Dir1.levels();
    ASSERT_EQ(levels.back(), folder_->path().string());
    ASSERT_EQ(list->count(), static_cast<int>(levels.size()) + form_->Dir1.listCount());
    EXPECT_EQ(list->currentRow(), static_cast<int>(levels.size()) - 1) << "the folder shown is highlighted";
    EXPECT_EQ(list->item(0)->text(), "/");
    // The text is trimmed because the comparison is about the folder's name, not about blanks
    // around it.
    EXPECT_EQ(list->item(list->count() - 1)->text().trimmed(), "cases");
    // The first row below the levels is the sub-folder.
    auto rowAt = [list](int r) {
        // Scrolling comes first: the rectangle is in viewport coordinates, and a row outside the
        // visible part could not be hit by a click.
        list->scrollToItem(list->item(r));
        return list->visualItemRect(list->item(r)).center();
    };
    QPoint row = rowAt(static_cast<int>(levels.size()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    // The model counts its sub-folders from 0, without the level rows above them, so row
    // levels.size() is index 0.
    EXPECT_EQ(form_->Dir1.listIndex(), 0);
    EXPECT_TRUE(form_->Dir1.hasFocus());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(std::filesystem::path(form_->Dir1.path()), folder_->path() / "cases");
    // The opened folder has become one more level, hence the extra 1; its own sub-folders follow
    // below.
    EXPECT_EQ(list->count(), static_cast<int>(levels.size()) + 1 + form_->Dir1.listCount());

    // A click on an upper row goes back up.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowAt(static_cast<int>(levels.size()) - 1));
    EXPECT_EQ(form_->Dir1.path(), folder_->path().string());
    EXPECT_EQ(list->count(), static_cast<int>(levels.size()) + 1);
    EXPECT_EQ(list->currentRow(), static_cast<int>(levels.size()) - 1);
}

}  // namespace

namespace {

TEST_F(FormViewTest, TimersTickWhileEnabled) {
    // The interval is all that has to be set: the ticks start without a call to setEnabled().
    form_->Timer1.setInterval(10);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !log_.empty(); }, 2000));
    EXPECT_EQ(log_.front(), "Timer1.Timer");
    form_->Timer1.setEnabled(false);
    // Drops the ticks logged before the timer was stopped. The wait after it spans six intervals,
    // so a timer still running would have left entries.
    take();
    QTest::qWait(60);
    EXPECT_EQ(take(), Log{});
}

// A window whose button asks a real message box.
class Asking : public ui::Form {
  public:
    Asking(ui::Screen& screen, Log& log) : ui::Form(screen, "Asking") {
        move(0, 0, 3000, 1500);
        Text1.move(120, 120, 1200, 315);
        Command1.move(120, 600, 1200, 375);
        Command1.setCaption("Ask");
        Command1.setTabIndex(1);
        Text1.onGotFocus = [&log] { log.push_back("Text1.GotFocus"); };
        Text1.onLostFocus = [&log] { log.push_back("Text1.LostFocus"); };
        Command1.onGotFocus = [&log] { log.push_back("Command1.GotFocus"); };
        Command1.onLostFocus = [&log] { log.push_back("Command1.LostFocus"); };
        // Activation is logged as well, because opening and closing a message box takes it from
        // the window and gives it back, and the test has to see that neither reaches the form.
        onActivate = [&log] { log.push_back("Asking.Activate"); };
        onDeactivate = [&log] { log.push_back("Asking.Deactivate"); };
        Command1.onClick = [this, &log] {
            log.push_back("Command1.Click");
            // Blocks until the box is answered, so the answer is logged after everything that
            // happened while it was open.
            ui::Answer answer = dialogs().msgBox("Really?", ui::Buttons::YesNo);
            log.push_back(answer == ui::Answer::Yes ? "Yes" : "No");
        };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
};

// Stands outside the fixture because it needs the real Qt dialogs in place of the scripted ones.
// The objects are declared in the order in which they depend on each other.
TEST(FormViewDialogTest, ARealMessageBoxMovesNoFocusAndNoActivation) {
    qtview::QtDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    qtview::ScreenView screens(screen);
    Log log;
    auto form = std::make_unique<Asking>(screen, log);
    form->show();
    qtview::FormView* view = screens.view(*form);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    log.clear();
    // Queued before the click, since the click does not return while the box is open. It fires
    // inside the box's own event loop and presses Yes there.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    QWidget* button = view->widget(form->Command1);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Back in the window after the box: the platform's focus and activation noise reaches nobody.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    // Focus and activation events that come late are delivered here, so they would be in the log
    // before it is compared.
    QApplication::processEvents();
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Command1.GotFocus", "Command1.Click", "Yes"}));
    EXPECT_EQ(QApplication::focusWidget(), button);
    // Destroys the form while its screen and views still exist, then lets Qt work off what is
    // queued for it.
    form.reset();
    QApplication::processEvents();
}

}  // namespace
