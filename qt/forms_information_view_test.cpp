// The forms-information window and the list of lawyers through the real Qt view: real clicks and
// keys reach the panels as the user's actions, the date mask and the name echo show at each key,
// Tab walks a panel, Esc and Return go back to the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/testing/program_parts.h"
#include "forminfo/topic_panels.h"
#include "qt/screen_view.h"
#include "ui/user.h"

namespace velt {
namespace {

// Joins the test to a whole program whose parts come from the second base class. Bases are
// constructed before members, so program is ready when screens and main are initialised from it.
class FormsInformationView : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override {
        main.show();
        ASSERT_NE(screens.view(main), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.view(main)->window()));
        // The topics window is opened by a click on the main window's button, as a user would do
        // it, so each test starts with form4 already visible.
        QTest::mouseClick(widget(main, main.Command24), Qt::LeftButton);
        ASSERT_TRUE(program.form4().visible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.view(program.form4())->window()));
    }
    // Lets Qt deliver what is still queued while the views exist.
    void TearDown() override { QApplication::processEvents(); }

    QWidget* widget(ui::Form& form, const ui::Control& control) {
        return screens.view(form)->widget(control);
    }
    // Clicks the row's centre in viewport coordinates. This makes the panel's controls available,
    // so tests call it before they touch an element such as Text1(27).
    void clickTopic(int row) {
        auto* list = static_cast<QListWidget*>(widget(program.form4(), program.form4().List1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    qtview::ScreenView screens{program.screen()};
    Form1& main = program.form1();
};

TEST_F(FormsInformationView, TypingThroughTheParentPanelMasksTheDateAndEchoesTheName) {
    Form4& window = program.form4();
    EXPECT_FALSE(screens.view(main)->window()->isVisible()) << "the main window gives way";
    clickTopic(forminfo::row::Parents);
    ASSERT_TRUE(window.Text1.exists(27));

    auto* name = static_cast<QLineEdit*>(widget(window, window.Text1(1)));
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "Pat");
    // The echo follows each key, while the record gets the name later, when the box loses the
    // focus.
    EXPECT_EQ(main.Text1.text(), "Pat");
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(main.Text1.text(), "Pa");
    EXPECT_EQ(name->text(), "Pa");

    auto* birth = static_cast<QLineEdit*>(widget(window, window.Text1(27)));
    QTest::mouseClick(birth, Qt::LeftButton);
    // Six digits are typed and the mask puts in the slashes: "123107" becomes "12/31/07". The
    // caret ends at 8, behind the last character, so typing could go on from there.
    QTest::keyClicks(birth, "123107");
    EXPECT_EQ(window.Text1(27).text(), "12/31/07");
    EXPECT_EQ(birth->text(), "12/31/07");
    EXPECT_EQ(birth->cursorPosition(), 8);
    EXPECT_EQ(program.record().pname.str(), "Pa") << "the name box stored its text when it lost the focus";

    // Tab leaves the date box for the next one, storing it.
    QTest::keyClick(birth, Qt::Key_Tab);
    EXPECT_EQ(program.record().pdob.str(), "12/31/07");
    // The next box was not clicked before, so the focus must have come to it through Tab.
    EXPECT_EQ(QApplication::focusWidget(), widget(window, window.Text1(28)));

    // Esc goes back to the main window, which shows the new name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(program.form4Window().loaded());
    EXPECT_TRUE(screens.view(main)->window()->isVisible());
    EXPECT_EQ(static_cast<QLineEdit*>(widget(main, main.Text1))->text(), "Pa");
}

TEST_F(FormsInformationView, ADateBoxTellsWhyItRefusesAKeyAndTakesAPastedDateWhole) {
    Form4& window = program.form4();
    clickTopic(forminfo::row::Parents);
    ASSERT_TRUE(window.Text1.exists(28));
    auto* birth = static_cast<QLineEdit*>(widget(window, window.Text1(28)));
    QTest::mouseClick(birth, Qt::LeftButton);
    // The expected message has to be announced before the key that raises it, because the scripted
    // dialogs answer during the typing.
    dialogs.expectMessage().withText("The month is a number from 01 to 12.");
    // The "1" is accepted as the start of a month. The "3" would make 13, so it is refused with
    // the message and the box keeps "1".
    QTest::keyClicks(birth, "13");
    dialogs.checkDone();
    EXPECT_EQ(birth->text(), "1");
    // Empties the box, so that the paste meets no leftover digit.
    QTest::keyClick(birth, Qt::Key_Backspace);
    QApplication::clipboard()->setText("06/20/2001");
    // The pasted text has ten characters with a four-digit year; the box takes it in one go and
    // shortens it to "06/20/01".
    QTest::keyClick(birth, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.Text1(28).text(), "06/20/01");
    EXPECT_EQ(birth->text(), "06/20/01");
    dialogs.expectMessage().withText("The date is complete: it is typed as mm/dd/yy, with a two-digit year.");
    // The box already holds its eight characters, so one more digit brings the message and leaves
    // the date as it was.
    QTest::keyClicks(birth, "1");
    dialogs.checkDone();
    EXPECT_EQ(birth->text(), "06/20/01");
}

TEST_F(FormsInformationView, TheLockedFirmBoxSaysWhereThePreparingFirmIsChanged) {
    Form4& window = program.form4();
    clickTopic(forminfo::row::LawFirm);
    ASSERT_TRUE(window.Text1.exists(1));
    QWidget* firm = widget(window, window.Text1(1));
    // The tool tip is streamed into the message, so a failure shows the text that was found.
    EXPECT_TRUE(firm->toolTip().contains("Program Configuration")) << firm->toolTip().toStdString();
    EXPECT_TRUE(firm->toolTip().contains("Alt+F2"));
}

TEST_F(FormsInformationView, ALawyerIsChosenByADoubleClickOnTheList) {
    // The name's 11 characters and 43 blanks fill 54 columns, and the pin starts right after them.
    // The file is written before the list of lawyers is opened, so its single line becomes the
    // single row.
    ASSERT_TRUE(replaceFile(folder / "vltlawy.txt", "Lee Counsel" + std::string(43, ' ') + "AT0042\r\n"));
    Form4& window = program.form4();
    clickTopic(forminfo::row::Lawyer);
    QTest::mouseClick(widget(window, window.Command1(6)), Qt::LeftButton);
    Form10& lawyers = program.form10();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.view(lawyers)->window()));
    auto* list = static_cast<QListWidget*>(widget(lawyers, lawyers.List1));
    ASSERT_EQ(list->count(), 1);
    const QPoint row = list->visualItemRect(list->item(0)).center();
    // A user's double click begins with a plain click, which selects the row; the double click
    // then chooses it. The choice fills in both name and pin and closes the two windows above the
    // main one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(program.record().lawyername.str(), "Lee Counsel");
    EXPECT_EQ(program.record().lawyerpin.str(), "AT0042");
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(program.form10Window().loaded());
    EXPECT_FALSE(program.form4Window().loaded());
}

TEST_F(FormsInformationView, ReturnIsAButtonOfEveryPanel) {
    Form4& window = program.form4();
    clickTopic(forminfo::row::Children);
    auto* back = static_cast<QPushButton*>(widget(window, window.Command1(1)));
    EXPECT_EQ(back->text(), "Return");
    EXPECT_TRUE(back->font().bold());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(main.visible());
    // Return unloads the window instead of just hiding it, as Esc does in the parents' test.
    EXPECT_FALSE(program.form4Window().loaded());
}

}  // namespace
}  // namespace velt
