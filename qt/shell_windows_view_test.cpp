// The shell's small windows through the real front end: Alt+F2, each row of the online menu, the order
// page and the About box driven with real key and mouse events, and every caption fitting its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/testing/program_parts.h"
#include "mainscreen/about_box.h"
#include "mainscreen/configuration_window.h"
#include "mainscreen/online_menu.h"
#include "mainscreen/order_page.h"
#include "qt/desktop.h"
#include "qt/screen_view.h"
#include "shared/folders.h"
#include "shared/testing/xdg_folders.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

// The program on a seeded folder with its main window shown, its forms viewed by a ScreenView.
// Input goes in as Qt events through click() and key(), and results are read from the model, the
// widgets, the recorded desktop calls and the files in the folder. The helpers use ASSERT, which
// leaves only the helper: the test that called it goes on.
class ShellView : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // Called by the initializer of `prepared`, when the base's folder exists but form1() has not
    // been asked for yet. The first line of the file is the address the web site row expects, the
    // second the one the order page builds on.
    bool prepare() {
        folder.seedFromData();
        writeLines(folder / "vlt-website.txt",
                   {"https://www.veltrane.example", "https://secure.veltrane.example"});
        return setCurrentFolder(folder.folder());
    }
    // Keys go to the widget with the focus, so the main window has to be active before a test body
    // starts. A failed ASSERT here keeps the body from running.
    void SetUp() override {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window(main)));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window(main)));
    }
    // This body runs before the members and the base are destroyed, so previousFolder can still be
    // read and the process has left the test's folder when that folder goes.
    ~ShellView() override { setCurrentFolder(previousFolder); }

    // Null for a form without a view, which lets waitShown() fail with the form's name.
    QWidget* window(const ui::Form& form) {
        qtview::FormView* v = view.view(form);
        return v ? v->window() : nullptr;
    }
    // The control's form must have a view at this point, since the view is used without a check.
    QWidget* widget(const ui::Control& c) { return view.view(c.form())->widget(c); }
    // The widget that has Qt's focus, where a key goes.
    QWidget* focused() {
        // On a real X server the focus arrives a moment after the window is shown.
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
        return QApplication::focusWidget();
    }
    void click(const ui::Control& c) {
        QWidget* w = widget(c);
        ASSERT_NE(w, nullptr) << c.name();
        // Check boxes and option buttons take a click on their indicator.
        const bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        // The indicator stands at the left edge, so 6 pixels in and half way down hits it however
        // wide the control is. The centre of a wide box could lie beyond its caption, where a
        // click does nothing.
        QTest::mouseClick(w, Qt::LeftButton, {}, box ? QPoint(6, w->height() / 2) : w->rect().center());
        QApplication::processEvents();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = nullptr;
        // The lambda stores the widget it found in `target`, so the one that ended the wait is the
        // one that gets the key.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (target = focused()) != nullptr; }, 2000)) << "no focus";
        QTest::keyClick(target, k, modifiers);
        QApplication::processEvents();
    }
    // The view of a window the program has just shown.
    void waitShown(const ui::Form& form) {
        QApplication::processEvents();
        ASSERT_NE(window(form), nullptr) << form.name();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window(form))) << form.name();
        // On a real X server the window becomes active a moment after it shows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window(form))) << form.name();
    }

    // Members are initialized in the order they are declared, and these four depend on it: the old
    // folder is noted before prepare() changes it, and the folder is ready before form1() is asked
    // for. The view comes last and is therefore destroyed first, while the screen it refers to
    // still exists.
    std::string previousFolder = currentFolder();
    bool prepared = prepare();
    Form1& main = program.form1();
    qtview::ScreenView view{program.screen()};
};

TEST_F(ShellView, AltF2OpensTheConfigurationWhereTabMovesAndEscClosesIt) {
    key(Qt::Key_F2, Qt::AltModifier);
    ASSERT_TRUE(program.form17Window().loaded());
    Form17& f = program.form17();
    waitShown(f);
    EXPECT_TRUE(f.isActive());
    EXPECT_EQ(window(f)->windowTitle(), "Veltrane 2007 - Program Configuration");
    // A fixed dialog frame without minimise or maximise button, kept out of the task bar.
    for (const ui::Form* form : std::initializer_list<const ui::Form*>{&f, &main}) {
        SCOPED_TRACE(form->name());
        const Qt::WindowFlags flags = window(*form)->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), form == &main);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The window type is a value in the low bits, not a flag of its own: Qt::Tool is 0x0b, and
        // Qt::SplashScreen, 0x0f, has the same bits set. So the masked value is compared whole
        // instead of with testFlag().
        EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, form == &f)
            << "only the main window is in the task bar";
        EXPECT_EQ(window(*form)->minimumSize(), window(*form)->maximumSize()) << "not resizable";
    }
    // Tab walks the colour options, the boxes and the buttons.
    std::vector<std::string> visited;
    // After each Tab the model's active control and Qt's focus widget must be the same control.
    // The names are collected to show that the walk gets as far as a check box and a button; their
    // order is not checked.
    for (int i = 0; i < 11; ++i) {
        key(Qt::Key_Tab);
        ui::Control* now = f.activeControl();
        ASSERT_NE(now, nullptr);
        visited.push_back(now->name());
        EXPECT_EQ(focused(), widget(*now)) << "Qt's focus follows the model's";
    }
    EXPECT_NE(std::find(visited.begin(), visited.end(), "Check3"), visited.end());
    EXPECT_NE(std::find(visited.begin(), visited.end(), "Command1"), visited.end());
    // A real click on "Lilac" paints the sample and writes the colour.
    click(f.Option2);
    EXPECT_EQ(f.Text1.backColor(), ui::rgb(248, 240, 255));
    // The file holds the colour as hexadecimal with blue first: 255, 240, 248 give FF, F0, F8, the
    // reverse of the arguments of rgb() above.
    EXPECT_EQ(readBytes(folder / "vlt-ccolor.txt"), "&H00FFF0F8\r\n");
    key(Qt::Key_Escape);
    EXPECT_FALSE(program.form17Window().loaded());
    EXPECT_TRUE(main.isActive());
}

TEST_F(ShellView, ThePreparingFirmIsTypedIntoTheConfigurationWindow) {
    key(Qt::Key_F2, Qt::AltModifier);
    Form17& f = program.form17();
    waitShown(f);
    auto* firm = qobject_cast<QLineEdit*>(widget(f.Text2));
    ASSERT_NE(firm, nullptr);
    EXPECT_TRUE(firm->isVisible());
    EXPECT_TRUE(window(f)->rect().contains(firm->geometry())) << "the box lies inside the window";
    QTest::mouseClick(firm, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(firm, "Torvik Law");
    QApplication::processEvents();
    EXPECT_EQ(firm->text(), "Torvik Law");
    // The picture is taken only when VELT_SHOTS names a folder, and before the next click, which
    // unloads the form and its window.
    if (const char* shots = std::getenv("VELT_SHOTS"))
        window(f)->grab().save(QString(shots) + "/configuration-window.png");
    click(f.Command1);
    EXPECT_FALSE(program.form17Window().loaded());
    EXPECT_EQ(main.firmname.str(), "Torvik Law");
    EXPECT_EQ(readBytes(folder / "vlt-firmname.txt"), "Torvik Law\r\n");
}

TEST_F(ShellView, EachRowOfTheOnlineMenuDoesItsWork) {
    struct Row {
        const char* name;
        // A pointer to member, because the table is built before any menu is loaded. Each round of
        // the loop applies it to the menu opened in that round.
        ui::CommandButton Form14::*button;
        std::function<void()> script;
        std::function<void()> check;
    };
    // The order of the rows counts: the first checks that no program has been started, which no
    // longer holds once the second has started lexfold. The lists of started programs and opened
    // addresses are not emptied between rows, so the later rows look at the last entry.
    const std::vector<Row> rows = {
        {"manual update, not now", &Form14::Command1,
         [&] { dialogs.expectMessage(ui::Answer::No).withTitle("Free Online Update"); },
         [&] { EXPECT_TRUE(desktop.started.empty()); }},
        {"free legal forms", &Form14::Command4, [] {},
         [&] { EXPECT_EQ(desktop.started.back().program, folder.folder() + "lexfold"); }},
        {"web site", &Form14::Command2, [] {},
         [&] { EXPECT_EQ(desktop.openedUrls.back(), "https://www.veltrane.example"); }},
        {"configuration", &Form14::Command5, [] {},
         [&] {
             ASSERT_TRUE(program.form17Window().loaded());
             EXPECT_TRUE(program.form17().isActive());
             // This row's click closes the menu by itself, so Esc here goes to the configuration
             // window.
             EXPECT_FALSE(program.form14Window().loaded());
             key(Qt::Key_Escape);
             EXPECT_FALSE(program.form17Window().loaded());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click(main.Label44);
        ASSERT_TRUE(program.form14Window().loaded());
        Form14& menu = program.form14();
        waitShown(menu);
        EXPECT_TRUE(menu.Command6.hasFocus());
        // The menu's height is 3090 twips, which at 96 dots an inch is 3090 * 96 / 1440 = 206
        // pixels. The view's own resolution is used, so the check holds on other screens too.
        EXPECT_EQ(window(menu)->height(), qtview::toPixels(3090, view.view(menu)->dpiY()));
        // Tab moves among its buttons and leaves it open.
        key(Qt::Key_Tab);
        EXPECT_TRUE(menu.Command1.hasFocus());
        EXPECT_EQ(focused(), widget(menu.Command1));
        // The answer to a message has to be lined up before the click, because the message comes
        // up while the click is being handled.
        row.script();
        click(menu.*row.button);
        dialogs.checkDone();
        row.check();
        // The menu may have closed with the click, as it does for the configuration. Esc is
        // pressed only if it is still there, since otherwise the key would go to the main window.
        if (program.form14Window().loaded()) {
            key(Qt::Key_Escape);
            EXPECT_FALSE(program.form14Window().loaded());
        }
        EXPECT_TRUE(main.isActive());
    }
}

TEST_F(ShellView, TheOrderPageTakesTheAddressTypedAndEnter) {
    click(main.Label39);
    Form18& page = program.form18();
    waitShown(page);
    click(page.Text1);
    QTest::keyClicks(focused(), "Anna & Co <a+b@firm.example>");
    QApplication::processEvents();
    EXPECT_EQ(page.Text1.text(), "Anna & Co <a+b@firm.example>");
    key(Qt::Key_Return);
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    // The address typed must arrive as one value of the query: blank becomes %20, & becomes %26, +
    // becomes %2B and @ becomes %40. A bare & would start another parameter, and a bare + is
    // commonly read as a blank.
    EXPECT_EQ(desktop.openedUrls[0],
              "https://secure.veltrane.example/cgi-bin/"
              "2008status?email=Anna%20%26%20Co%20%3Ca%2Bb%40firm.example%3E");
    EXPECT_FALSE(program.form18Window().loaded());
}

// The order page's picture, one of our kids, with its caption under it, inside the window.
TEST_F(ShellView, TheOrderPageShowsOneOfOurKidsWithItsCaption) {
    click(main.Label39);
    Form18& page = program.form18();
    waitShown(page);
    auto* caption = qobject_cast<QLabel*>(widget(page.Label5));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "One of our kids.");
    // From here on this local hides the fixture's window() function.
    QWidget* window = view.view(page)->window();
    QWidget* picture = widget(page.Picture1);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_TRUE(picture->isVisible());
    const QRect shown = picture->geometry();
    EXPECT_TRUE(window->rect().contains(shown));
    EXPECT_TRUE(window->rect().contains(caption->geometry()));
    // QRect::bottom() is the last row inside the picture, top + height - 1, so a caption directly
    // below it begins at bottom() + 1.
    EXPECT_GE(caption->geometry().top(), shown.bottom()) << "the caption is under the picture";
    // The sky, the sun and the shirt in their colours.
    const QImage image = window->grab().toImage();
    // Takes a point in twips from the picture's corner; 15 twips make a pixel at 96 dots an inch.
    // The sun's point (1620, 480) is thus pixel (108, 32) of the picture. The colours are compared
    // exactly, so a point has to lie inside an evenly filled area, away from any blended edge.
    const auto at = [&](int x, int y) {
        return image.pixelColor(shown.left() + x / 15, shown.top() + y / 15);
    };
    EXPECT_EQ(at(150, 150), QColor(200, 230, 245));
    EXPECT_EQ(at(1620, 480), QColor(250, 210, 60));
    EXPECT_EQ(at(1020, 1530), QColor(200, 60, 60));
    key(Qt::Key_Escape);
}

TEST_F(ShellView, TheAboutBoxOpensFromItsButtonAndEscClosesIt) {
    click(main.Command21);
    Form12& about = program.form12();
    waitShown(about);
    auto* text = qobject_cast<QPlainTextEdit*>(widget(about.Text1));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().startsWith("Current file directory:  "));
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->verticalScrollBar()->value(), 0) << "shown from its first line";
    key(Qt::Key_Escape);
    EXPECT_FALSE(program.form12Window().loaded());
    EXPECT_TRUE(main.isActive());
}

// Every caption shown in full inside its control, at the control's font.
void expectCaptionsFit(qtview::FormView& view) {
    for (ui::Control* c : view.form()->controls()) {
        QWidget* w = view.widget(*c);
        if (!w) continue;
        SCOPED_TRACE(view.form()->name() + "." + c->name());
        const QFontMetrics metrics(w->font());
        QString text;
        int room = w->width(), indicator = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty()) continue;
            const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment());
            // The height of 100000 leaves the text free to grow downwards, so the result tells how
            // many pixels it needs at the label's width. Wrapping happens between words, so a
            // single word longer than the label shows up as too wide.
            const QRect need = metrics.boundingRect(QRect(0, 0, room, 100000), flags, text);
            EXPECT_LE(need.width(), room) << text.toStdString();
            EXPECT_LE(need.height(), w->height()) << text.toStdString();
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Controls that are neither labels nor buttons, such as text boxes, are passed over, as
        // are buttons without a caption.
        if (!button || button->text().isEmpty()) continue;
        text = button->text();
        // A check box or option button loses the width of its indicator and the gap after it. With
        // an indicator of 13 pixels and a gap of 6, a box 100 wide has 81 left for each line.
        if (qobject_cast<QCheckBox*>(w))
            indicator = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                        w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        else if (qobject_cast<QRadioButton*>(w))
            indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                        w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        else
            room -= 8;  // the button's frame
        // horizontalAdvance() measures a text as one line, so a caption with line breaks is
        // measured line by line, and its height is the number of lines times the font's height.
        const QStringList lines = text.split('\n');
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line) + indicator, room) << line.toStdString();
        EXPECT_LE(lines.size() * metrics.height(), w->height()) << text.toStdString();
    }
}

// Each window is closed with Esc before the next is opened from the main window. The last stays
// open and goes with the fixture.
TEST_F(ShellView, EveryCaptionOfTheFourWindowsFits) {
    key(Qt::Key_F2, Qt::AltModifier);
    waitShown(program.form17());
    expectCaptionsFit(*view.view(program.form17()));
    key(Qt::Key_Escape);
    click(main.Label44);
    waitShown(program.form14());
    expectCaptionsFit(*view.view(program.form14()));
    key(Qt::Key_Escape);
    click(main.Label39);
    waitShown(program.form18());
    expectCaptionsFit(*view.view(program.form18()));
    key(Qt::Key_Escape);
    click(main.Command21);
    waitShown(program.form12());
    expectCaptionsFit(*view.view(program.form12()));
}

}  // namespace
}  // namespace velt

// The real desktop hands the status page's address to the browser exactly as built.
TEST(ShellDesktop, TheStatusAddressReachesTheBrowserUnchanged) {
    velt::testing::XdgDesktop xdg;
    xdg.recorder("x-scheme-handler/https;");
    qtview::QtDesktop desktop;
    const std::string address =
        velt::statusPageAddress("https://secure.veltrane.example", "Anna & Co \"Law\" <a+b@firm.example> é~");
    EXPECT_TRUE(desktop.openUrl(address));
    // The address is handed on to another program, so its record can appear some time after
    // openUrl() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(xdg.opened()); }, 5000));
    // One line equal to the address shows that it came through whole and was not encoded again,
    // which would turn %20 into %2520.
    EXPECT_EQ(velt::readLines(xdg.opened()), std::vector<std::string>{address});
}

// With the real desktop and no web browser on it, "Visit our website" says so instead of nothing.
TEST(ShellDesktop, VisitOurWebsiteWithNoBrowserOnTheDesktopSaysSo) {
    velt::testing::XdgDesktop xdg;
    velt::testing::TempFolder folder, machine;
    folder.seedFromData();
    const std::string previous = velt::currentFolder();
    ASSERT_TRUE(velt::setCurrentFolder(folder.folder()));
    {
        // The inner block ends the program before the current folder is put back. Within it the
        // dialogs and the desktop are declared before the program that is given them, so they are
        // destroyed after it.
        ui::testing::ScriptedDialogs dialogs;
        qtview::QtDesktop desktop;
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        velt::Form1& main = program.form1();
        main.show();
        // There is no ScreenView in this test, so the clicks go to the model's controls and not
        // through Qt's mouse events.
        ASSERT_TRUE(ui::user::click(main.Label44));
        dialogs.expectMessage()
            .withTitle("Veltrane 2007 - Internet Support")
            .withText(
                "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
                "www.veltrane.example");
        ASSERT_TRUE(ui::user::click(program.form14().Command2));
        dialogs.checkDone();
        // A browser that cannot be opened leads to the message alone, and the program goes on
        // running.
        EXPECT_FALSE(program.ended());
    }
    // Put back while `folder` still exists, as it is destroyed when the test returns.
    velt::setCurrentFolder(previous);
}
