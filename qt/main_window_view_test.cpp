// The main window through the real Qt view, with real mouse and key events, as a user meets it: the
// period list above every control, a click that selects an amount, hovering, the clipboard, the
// focus frame and drop-downs, and captions that fit their controls in every window.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "app/testing/program_parts.h"
#include "mainscreen/content_list.h"
#include "qt/screen_view.h"
#include "shared/folders.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

// Puts a real Qt view over the program's first form. The helpers act through mouse, keys or the
// model and then let Qt handle its pending events, so that the checks after them can compare the
// model's properties with the widgets.
class MainWindowView : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // The member initializers run before this body, so previousFolder already holds the folder
    // from before the change and the destructor can put it back.
    MainWindowView() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
    }
    ~MainWindowView() override { setCurrentFolder(previousFolder); }
    // The wait for activation is limited to two seconds and its result dropped: a desktop that
    // does not activate the window slows the tests but does not fail them here. Keys then go to
    // the window itself through keyTarget.
    void SetUp() override {
        form.show();
        QApplication::processEvents();
        // On a real X server the window becomes active, and takes the focus, a moment later.
        (void)QTest::qWaitForWindowActive(window(), 2000);
    }
    // Where the keys go: the focused widget, else the window.
    QWidget* keyTarget() {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : window();
    }
    QWidget* widget(const ui::Control& c) { return view.view(form)->widget(c); }
    QWidget* window() { return view.view(form)->window(); }
    // Selects through the model, not the mouse. A failed ASSERT leaves only this helper, so the
    // failure is reported while the test that called it runs on.
    void section(int row) {
        ASSERT_TRUE(user::selectRow(form.List1, row));
        QApplication::processEvents();
    }
    // Without a position the click lands in the widget's centre. QPoint(0, 0) counts as null too,
    // so the top left corner cannot be asked for.
    void click(const ui::Control& c, QPoint at = {}) {
        QWidget* w = widget(c);
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        QApplication::processEvents();
    }
    // The target is looked up once, before the first character: the whole text goes to that widget
    // even if a character moves the focus.
    void keys(const QString& text) {
        QTest::keyClicks(keyTarget(), text);
        QApplication::processEvents();
    }
    // The target is looked up anew at each call, so a key sent after Tab reaches the widget that
    // Tab moved to.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(keyTarget(), k, modifiers);
        QApplication::processEvents();
    }

    std::string previousFolder = currentFolder();
    // The bases are built before the members and destroyed after them, so the program's screen
    // outlives this view.
    qtview::ScreenView view{program.screen()};
    Form1& form = program.form1();
};

// Checks the stacking in two ways: Qt is asked which widget lies on top at the middle of each row,
// then a picture of the window must show that a row's text was really painted.
TEST_F(MainWindowView, ThePeriodListIsDrawnAboveEveryOtherControl) {
    section(6);
    click(form.Text22);
    keys("600");
    // Leaving the amount with Tab is what brings up the period list.
    key(Qt::Key_Tab);
    ASSERT_TRUE(form.List3.visible());
    ASSERT_EQ(form.List3.left(), 8000);
    auto* list = static_cast<QListWidget*>(widget(form.List3));
    QWidget* client = list->parentWidget();
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // Row rectangles are in the viewport's coordinates, while childAt below expects those of
        // the list's parent.
        const QPoint centre = list->viewport()->mapTo(client, rect.center());
        QWidget* top = client->childAt(centre);
        ASSERT_NE(top, nullptr);
        // childAt returns the deepest child at the point, normally the list's viewport rather than
        // the list, so descendants of the list count as well.
        EXPECT_TRUE(top == list || list->isAncestorOf(top))
            << list->item(row)->text().toStdString() << " lies under " << top->objectName().toStdString();
    }
    // The picture shows the rows' text: dark pixels inside the second row ("Monthly", not selected).
    const QImage image = window()->grab().toImage();
    // The picture starts at the window's corner and the row's rectangle at the viewport's, so the
    // rectangle is moved by the viewport's offset within the window.
    const QRect first =
        list->visualItemRect(list->item(1)).translated(list->viewport()->mapTo(window(), QPoint()));
    int dark = 0;
    for (int x = first.left(); x < first.right(); ++x)
        for (int y = first.top(); y < first.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    // The limit asks for more than a few stray pixels without depending on the exact shapes of the
    // font.
    EXPECT_GT(dark, 20);
}

TEST_F(MainWindowView, AClickIntoAFilledAmountSelectsItSoTypingReplacesIt) {
    section(2);
    click(form.Text3);
    keys("600");
    key(Qt::Key_Tab);
    // Choosing the period completes the entry: the typed "600" becomes "600.00", whose six
    // characters are the selection length expected further down.
    user::selectRow(form.List3, 0);  // "Yearly"
    QApplication::processEvents();
    ASSERT_EQ(form.Text3.text(), "600.00");
    // Takes the focus out of the amount, so that the next click on it is one that enters the
    // field.
    click(form.Text5);
    // Into the filled field, well to the right of its first digit.
    QWidget* amount = widget(form.Text3);
    // Six pixels from the right edge is past the digits. A click that merely placed the caret
    // there would leave a selection length of 0, not 6.
    click(form.Text3, QPoint(amount->width() - 6, amount->height() / 2));
    EXPECT_EQ(form.Text3.selLength(), 6);
    keys("7200");
    // While being typed the amount has no decimals yet; the same four characters are what Ctrl+A
    // selects at the end. Model and widget are both read, since either could lag behind the other.
    EXPECT_EQ(form.Text3.text(), "7200");
    EXPECT_EQ(static_cast<QLineEdit*>(amount)->text(), "7200");
    // A second click into the focused field places the caret; Ctrl+A selects everything again.
    click(form.Text3, QPoint(4, amount->height() / 2));
    EXPECT_EQ(form.Text3.selLength(), 0);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.Text3.selLength(), 4);
    EXPECT_TRUE(static_cast<QLineEdit*>(amount)->hasSelectedText());
}

TEST_F(MainWindowView, HoveringAButtonBoldsItAndOpensItsMenuWhichStaysWhileThePointerGoesIn) {
    // On a real X server the pointer's moves arrive a moment after they are made.
    auto settled = [](const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); };
    // The conditions below read the form afresh at each poll, so they succeed as soon as the hover
    // has been handled and fail after two seconds.
    QWidget* forms = widget(form.Command5);
    QTest::mouseMove(forms, forms->rect().center());
    EXPECT_TRUE(settled([&] { return form.Command5.fontBold(); }));
    EXPECT_TRUE(widget(form.Command5)->font().bold());
    ASSERT_TRUE(settled([&] { return form.List4.visible(); }));
    EXPECT_TRUE(widget(form.List4)->isVisible());
    QWidget* menu = widget(form.List4);
    QTest::mouseMove(menu, menu->rect().center());
    // That something does not happen cannot be polled for, so a fixed pause gives a mistaken
    // closing the time to show.
    QTest::qWait(100);
    EXPECT_TRUE(form.List4.visible()) << "the menu stays while the pointer is in it";
    // Another button takes the hover over.
    QWidget* exit = widget(form.Command3);
    QTest::mouseMove(exit, exit->rect().center());
    EXPECT_TRUE(settled([&] { return form.Command3.fontBold(); }));
}

// Keys that make characters no keyboard layout of the test has: the event carries the text alone.
void typeCharacters(QWidget* target, const QString& text) {
    // The text is walked by UTF-16 unit, so a character beyond the basic plane would arrive as two
    // events with half of it in each.
    for (const QChar c : text) {
        // Key_unknown has no case in keyCode, which gives 0 for it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
    QApplication::processEvents();
}

// Each round types two characters that cannot be stored but expects one message, naming the first.
// Going to the other box starts a new stay, so the message is due again there.
TEST_F(MainWindowView, ACharacterThatCannotBeStoredIsToldOnceForEachStayInABox) {
    section(1);
    const std::string note = "\" cannot be stored in a client file, so it is left out.";
    for (int stay = 0; stay < 2; ++stay) {
        click(stay == 0 ? form.Text2 : form.Text1);
        // The expectation is set before the typing because the message comes up while the key
        // events are handled. The bytes C5 81 are the letter Ł in UTF-8.
        dialogs.expectMessage().withText("The character \"\xC5\x81" + note);
        typeCharacters(keyTarget(), QString::fromUtf8("\xC5\x81\xE4\xB8\xAD"));
        // Ordinary letters typed after the refusal must still arrive, and nothing of the refused
        // characters may remain before them.
        keys("Ann");
        QApplication::processEvents();
        dialogs.checkDone();
    }
    EXPECT_EQ(form.Text2.text(), "Ann");
    EXPECT_EQ(form.Text1.text(), "Ann");
    // An input method's composed text goes through the same rules: the box shows what the case holds.
    click(form.Text2);
    dialogs.expectMessage().withText("The character \"\xE4\xB8\xAD" + note);
    QInputMethodEvent composed;
    // One commit mixes a refused and an accepted character: the first brings the message, the é
    // stays and replaces the selected "Ann".
    composed.setCommitString(QString::fromUtf8("\xE4\xB8\xAD\xC3\xA9"));  // 中é
    QApplication::sendEvent(widget(form.Text2), &composed);
    QApplication::processEvents();
    dialogs.checkDone();
    EXPECT_EQ(form.Text2.text(), "\xC3\xA9") << "the whole text was selected by the click";
    // The box must not keep the refused character on its own while the model has dropped it.
    EXPECT_EQ(static_cast<QLineEdit*>(widget(form.Text2))->text().toStdString(), form.Text2.text());
}

TEST_F(MainWindowView, ThePasswordBoxSaysItDoesNotEncrypt) {
    // This click goes through the model; it brings up the part of the window that holds the check
    // box.
    ASSERT_TRUE(ui::user::click(form.Command4));
    QApplication::processEvents();
    QWidget* box = widget(form.Check21);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // Two phrases are looked for instead of the whole text, so the rest of the tip can be reworded
    // without touching this test.
    EXPECT_TRUE(box->toolTip().contains("not encrypted")) << box->toolTip().toStdString();
    EXPECT_TRUE(box->toolTip().contains("opening the file"));
}

TEST_F(MainWindowView, TheClipboardWorksInEveryTextBoxThroughTheTypingRules) {
    section(2);
    click(form.Text3);
    // The grouping comma is dropped by the same rules as for typing: "1,234.56" arrives as
    // "1234.56".
    QApplication::clipboard()->setText("1,234.56");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Text3.text(), "1234.56");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.Text3.text(), "");
    // The cut puts the box's own text on the clipboard, so the comma of the pasted text is gone
    // there too.
    EXPECT_EQ(QApplication::clipboard()->text(), "1234.56");
    // Undo must bring back the text that the cut removed, in the model as well as in the widget.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Text3.text(), "1234.56");
    // Shift+Insert pastes too; Ctrl+C copies the selection.
    section(1);
    click(form.Text1);
    QApplication::clipboard()->setText("Robert \xE1\xBB\x85 Lindqvist");
    dialogs.expectMessage().withText(
        "The character \"\xE1\xBB\x85\" cannot be stored in a client file, so it is left out.");
    key(Qt::Key_Insert, Qt::ShiftModifier);
    dialogs.checkDone();
    // The refused letter stood between two spaces, and both are kept, hence the double space in
    // the name.
    EXPECT_EQ(form.Text1.text(), "Robert  Lindqvist") << "a character the case files cannot hold is refused";
    // Typed, it is refused without a second note while the box keeps the focus.
    typeCharacters(widget(form.Text1), QString::fromUtf8("\xC5\x81"));
    EXPECT_EQ(form.Text1.text(), "Robert  Lindqvist");
    user::select(form.Text1, 0, 6);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Robert");
    // The context menu's Paste.
    QApplication::clipboard()->setText(" Jr.");
    // A start at the text's size with length 0 puts the caret at the end, so the paste below
    // appends instead of replacing "Robert".
    user::select(form.Text1, static_cast<int>(form.Text1.text().size()), 0);
    // The timer is started before the event is sent, so it can act even if the open menu keeps
    // sendEvent from returning.
    QTimer::singleShot(50, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The action's text includes the ampersand that marks its shortcut letter. Triggering an
        // action from code does not close the menu, so that is done separately.
        for (QAction* action : menu->actions())
            if (action->text() == "&Paste") action->trigger();
        menu->close();
    });
    QWidget* box = widget(form.Text1);
    // A context menu event carries the position twice, within the widget and on the screen, where
    // the menu opens.
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    QApplication::processEvents();
    EXPECT_EQ(form.Text1.text(), "Robert  Lindqvist Jr.");
}

TEST_F(MainWindowView, TheFocusShowsOnEveryKindAndF4OpensADropDown) {
    section(5);
    // The focus is set in the model, and the widget is then expected to follow.
    user::focus(form.Combo11);
    QApplication::processEvents();
    ASSERT_TRUE(form.Combo11.hasFocus());
    auto* combo = static_cast<QComboBox*>(widget(form.Combo11));
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }, 2000));
    EXPECT_TRUE(window()->testAttribute(Qt::WA_KeyboardFocusChange)) << "styles draw the focus frame";
    key(Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
    // The list is closed again so that Alt+Down has to open it by itself.
    combo->hidePopup();
    QApplication::processEvents();
    (void)QTest::qWaitFor([&] { return combo->hasFocus(); }, 2000);
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
    combo->hidePopup();
    // Opening the list twice and closing it without a choice must leave the text as it was.
    EXPECT_EQ(form.Combo11.text(), "Single") << "opening the list chooses nothing";
    // A check box with the focus looks different from one without, and an enabled one from a
    // disabled one.
    section(2);
    auto* federal = static_cast<QCheckBox*>(widget(form.Check1));
    // Pictures are compared with one another, not with stored ones, so the test holds for
    // different fonts and styles.
    const QImage plain = federal->grab().toImage();
    user::focus(form.Check1);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return federal->hasFocus(); }, 2000));
    EXPECT_NE(federal->grab().toImage(), plain);
    // The focus is moved away and the value set to 0 before the next picture, so that the pair
    // compared last differs in the enabled state alone.
    user::focus(form.Text3);
    form.Check1.setValue(0);
    QApplication::processEvents();
    const QImage enabled = federal->grab().toImage();
    form.Check1.setEnabled(false);
    QApplication::processEvents();
    EXPECT_NE(federal->grab().toImage(), enabled);
}

// ----- captions ---------------------------------------------------------------------------------

// The width a caption needs in its widget, in pixels.
struct Room {
    // roomOf stores heights here too where the width is no limit, so the two numbers are to be
    // compared with each other and not with another caption's.
    int needed;
    int available;
};

// Measures a caption in its widget's own font. The order of the casts matters: a QPushButton is
// also a QAbstractButton, so it has to be tried before the branch that adds an indicator for check
// boxes and option buttons. No caption, or another kind of widget, gives no result, and the caller
// skips it.
std::optional<Room> roomOf(const ui::Control& c, QWidget* w) {
    const QFontMetrics metrics(w->font());
    // horizontalAdvance does not break lines, so captions are split at their line ends first and
    // the longest line decides.
    auto widest = [&](const QStringList& lines) {
        int most = 0;
        for (const QString& line : lines)
            most = std::max(most, metrics.horizontalAdvance(line));
        return most;
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) return std::nullopt;
        // A wrapping label adapts to its width, so its height is what can run out: the text is
        // laid out in the label's width and the height it took is compared, with the font's
        // descent as leeway.
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
            return Room{needed.height(), label->contentsRect().height() + metrics.descent()};
        }
        return Room{widest(label->text().split('\n')), label->contentsRect().width()};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty()) return std::nullopt;
        const QStringList lines = button->text().split('\n');
        // The width is returned only if it is too small; otherwise the height decides. Two lines
        // of 15 pixels in a button 28 high would give 30 against 28 and count as cut.
        if (widest(lines) > button->width() - 4) return Room{widest(lines), button->width() - 4};
        return Room{static_cast<int>(lines.size()) * metrics.lineSpacing(), button->height()};
    }
    if (auto* box = qobject_cast<QAbstractButton*>(w)) {
        if (box->text().isEmpty()) return std::nullopt;
        // The box and the gap after it take their room from the same width as the text.
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        const QStringList lines = box->text().split('\n');
        if (indicator + widest(lines) > box->width()) return Room{indicator + widest(lines), box->width()};
        return Room{static_cast<int>(lines.size()) * metrics.lineSpacing(), box->height() + 2};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        if (frame->title().isEmpty()) return std::nullopt;
        return Room{metrics.horizontalAdvance(frame->title()) + 8, frame->width()};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->count() == 0) return std::nullopt;
        // Each entry is measured, not just the current one, because the user may choose any of
        // them.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        return Room{widest(items) + arrow + 6, combo->width()};
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // Drop-outs are empty lists and the folder and file lists, whose rows come from the disk
        // and have no fixed texts to fit.
        if (list->count() == 0 || c.kind() != ui::Kind::ListBox) return std::nullopt;
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        // Rows that overflow the list bring a vertical scroll bar, which takes its width from the rows.
        const int rowsHeight = list->sizeHintForRow(0) * list->count();
        // For example, 20 rows of 16 pixels need 320; in a list 200 high with a frame of 1 there
        // are 198, so the bar's width is taken off.
        const int bar = rowsHeight > list->height() - 2 * list->frameWidth()
                            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
                            : 0;
        // The style leaves its focus margin and a pixel beside a row's text.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        // With a focus margin of 0 and a frame of 1, the widest row needs its text's width plus 2
        // + 2 pixels.
        return Room{widest(items) + 2 * margin + 2 * list->frameWidth(), list->width() - bar};
    }
    return std::nullopt;
}

TEST_F(MainWindowView, EveryCaptionOfEveryWindowFitsItsControl) {
    // Every window that exists, each with its lists filled as at start-up.
    std::vector<ui::Form*> forms = {&program.form1(), &program.form2(), &program.form5(), &program.form6(),
                                    &program.form7(), &program.form8(), &program.form9(), &program.form11()};
    // The navigation list's sections show every caption of the main window in turn.
    for (ui::Form* f : forms) {
        qtview::FormView* v = view.view(*f);
        ASSERT_NE(v, nullptr) << f->name();
        for (ui::Control* c : f->controls()) {
            QWidget* w = v->widget(*c);
            // Visibility is not tested, so controls of sections not on display are measured as
            // well; those without a widget or without a size are passed over.
            if (!w || c->width() <= 0 || c->height() <= 0) continue;
            const std::optional<Room> room = roomOf(*c, w);
            if (!room) continue;
            // EXPECT lets the loop go on, so one run reports each cut caption by form and control
            // name.
            EXPECT_LE(room->needed, room->available) << f->name() << "." << c->name() << " is cut";
        }
    }
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(MainWindowView, ADropDownShowsItsColourExactly) {
    section(5);
    // The model's colours hold red in the lowest byte, then green, then blue: 245 + 65280 +
    // 15597568 = 15663093.
    const int mint = 245 | (255 << 8) | (238 << 16);
    form.Combo12.setBackColor(mint);
    QApplication::processEvents();
    QWidget* combo = widget(form.Combo12);
    const QImage image = combo->grab().toImage();
    // Beside the text, inside the frame: the colour itself, not a shade of it.
    const QColor sample = image.pixelColor(combo->width() / 2 + 8, combo->height() - 6);
    EXPECT_EQ(sample, QColor(245, 255, 238)) << sample.name().toStdString();
    // A second sample in the opposite corner, just inside the frame, catches a gradient or a tint
    // that one point could miss.
    const QColor left = image.pixelColor(2, 2);
    EXPECT_EQ(left, QColor(245, 255, 238)) << left.name().toStdString();
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(MainWindowView, TheSupportAmountsBoxHasItsBorderOnEverySide) {
    form.Label95.setCaption("$123.45");
    QApplication::processEvents();
    QWidget* box = widget(form.Label95);
    const QImage image = box->grab().toImage();
    const int w = image.width(), h = image.height();
    // Dark means below the middle of the 0 to 255 grey scale, so the border's exact colour is left
    // open.
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(w / 4, 0)) << "top";
    EXPECT_TRUE(dark(0, h / 2)) << "left";
    // The last column is w - 1 and the last row h - 1; a border drawn one pixel too far would be
    // clipped and missed here.
    EXPECT_TRUE(dark(w - 1, h / 2)) << "right";
    EXPECT_TRUE(dark(w / 4, h - 1)) << "bottom";
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(MainWindowView, ShiftWithTheArrowsSelectsInTheBoxAsOnEveryDesktop) {
    section(1);
    click(form.Text1);
    keys("Lindqvist");
    key(Qt::Key_Home);
    // From the caret at 0, two steps select "Li". Shift+End then extends from the same anchor, so
    // the whole name is selected and not just the rest of it.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form.Text1.selText(), "Li");
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(form.Text1.selText(), "Lindqvist");
    // End without Shift drops the selection and leaves the caret at 9, the anchor for the step to
    // the left.
    key(Qt::Key_End);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(form.Text1.selText(), "t");
    auto* edit = static_cast<QLineEdit*>(widget(form.Text1));
    EXPECT_EQ(edit->selectedText(), "t");
    // The anchor is 9 and the caret 8. QLineEdit's setSelection with a positive length would
    // select the same letter but leave the caret at 9, and the next Shift+Left would then shrink
    // the selection instead of extending it.
    EXPECT_EQ(edit->cursorPosition(), 8) << "the caret stays at the start of a leftward selection";
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(MainWindowView, TheContentListIsUsedWithTheMouseAndTheKeys) {
    click(form.Command22);
    Form6& list = program.form6();
    ASSERT_TRUE(list.visible());
    qtview::FormView* listView = view.view(list);
    ASSERT_NE(listView, nullptr);
    (void)QTest::qWaitForWindowActive(listView->window(), 2000);
    // This pointer is used again after the window has been closed and reopened, so the test relies
    // on the view keeping the widget while the form is hidden.
    auto* rows = static_cast<QListWidget*>(listView->widget(list.List1));
    // A letter: the first topic under it tops the view.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
    // The key goes straight to the list instead of through keyTarget, so it does not depend on
    // which window has the focus by now.
    QTest::keyClick(rows, Qt::Key_M);
    QApplication::processEvents();
    EXPECT_EQ(list.List1.list(list.List1.listIndex()), "Mailing Address - Custodial");
    EXPECT_EQ(rows->currentRow(), list.List1.listIndex());
    // Enter goes there: the forms-information window on its parent topic.
    QTest::keyClick(rows, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(program.form4().visible());
    EXPECT_FALSE(list.visible());
    // Enter has led to another window; it is unloaded and the main window shown again so that the
    // button can be clicked once more.
    program.form4().unload();
    form.show();
    QApplication::processEvents();
    // A double click on "Wages".
    click(form.Command22);
    ASSERT_TRUE(list.visible());
    QTest::keyClick(rows, Qt::Key_W);
    QApplication::processEvents();
    // The row is taken from the model after the letter key has been handled, since that key may
    // have scrolled the list and moved the rectangle.
    const QRect wages = rows->visualItemRect(rows->item(list.List1.listIndex()));
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, wages.center());
    QApplication::processEvents();
    EXPECT_TRUE(form.visible());
    // Going to a topic of the main window puts the focus into its field, here the wages amount.
    EXPECT_TRUE(form.Text3.hasFocus());
    // Esc closes it and shows the main window, asking nothing.
    click(form.Command22);
    QTest::keyClick(rows, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list.visible());
    // The test does not show the main window itself this time, so closing the list has to do it.
    EXPECT_TRUE(form.visible());
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The forms menu's documents and the Analysis button through real events: each brings up the
// preview with its document.
TEST_F(MainWindowView, TheFormsMenuAndTheAnalysisButtonShowTheirDocuments) {
    struct Row {
        int row;
        const char* caption;
    };
    for (const Row& r : {Row{1, "PREVIEW - ~form2.rtf"}, Row{2, "PREVIEW - ~Cover_Page.rtf"},
                         Row{5, "PREVIEW - ~analysis.rtf"}}) {
        // Adds the row number to a failure's message, as the rounds share their lines.
        SCOPED_TRACE(r.row);
        // Each round starts with the preview hidden; otherwise one left open by the round before
        // would satisfy the check for visibility.
        program.form8().hide();
        form.show();
        QApplication::processEvents();
        QWidget* forms = widget(form.Command5);
        // A move to where the pointer already is makes no event, so it first goes near the corner
        // and then to the centre.
        QTest::mouseMove(forms, QPoint(3, 3));
        QTest::mouseMove(forms, forms->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(form.List4.visible());
        auto* menu = static_cast<QListWidget*>(widget(form.List4));
        const QRect item = menu->visualItemRect(menu->item(r.row));
        QTest::mouseMove(menu->viewport(), item.center());
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, item.center());
        QApplication::processEvents();
        EXPECT_FALSE(form.List4.visible());
        ASSERT_TRUE(program.form8().visible());
        EXPECT_EQ(program.form8().caption(), r.caption);
        EXPECT_TRUE(view.view(program.form8())->window()->isVisible());
    }
    program.form8().hide();
    form.show();
    QApplication::processEvents();
    click(form.Command15);
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~analysis.rtf");
    // The caption could be left over from the loop's last round, which showed the same document;
    // that the hidden preview is visible again proves that the button worked.
    EXPECT_TRUE(program.form8().visible());
}

}  // namespace
}  // namespace velt
