// The affidavit window through the real Qt view: real clicks and keys choose a section, type an
// asset with the ownership key and "U" for Unknown, add it, and Esc goes back to the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "affidavit/affidavit_window.h"
#include "app/testing/program_parts.h"
#include "mainscreen/main_window.h"
#include "qt/screen_view.h"

namespace velt {
namespace {

// ProgramParts is a base, so its program exists before screens, main and form are initialised from
// it, and outlives them. Both tests start with the affidavit window already open.
class AffidavitView : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // Opens the window by clicking Command14. The waits are needed because a shown window is not
    // on the screen at once; a failed ASSERT here keeps the test body from running.
    void SetUp() override {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.view(main)->window()));
        QTest::mouseClick(widget(main.Command14), Qt::LeftButton);
        ASSERT_TRUE(form.visible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.view(form)->window()));
    }
    // Queued events are handled while the view still exists, since the members are destroyed only
    // after TearDown.
    void TearDown() override { QApplication::processEvents(); }

    // The control leads to its form and the form to its view, so one helper serves both windows.
    QWidget* widget(const ui::Control& control) { return screens.view(control.form())->widget(control); }
    void clickSection(int row) {
        auto* list = static_cast<QListWidget*>(widget(form.List1));
        // Scrolling comes first because the item's rectangle is in viewport coordinates: the
        // centre of a row out of sight would lie outside the viewport that gets the click.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    qtview::ScreenView screens{program.screen()};
    Form1& main = program.form1();
    Form2& form = program.form2();
};

TEST_F(AffidavitView, TheNarrowedSectionListShowsEveryRowWholeAndKeepsTheChosenRowInSight) {
    auto* list = static_cast<QListWidget*>(widget(form.List1));
    for (int row : {6, 31}) {
        SCOPED_TRACE(row);
        clickSection(row);
        QApplication::processEvents();
        ASSERT_EQ(form.List1.width(), 2000) << "narrowed beside the editor";
        // Rows have the viewport's width, not the list's, as a frame or scroll bar takes its
        // share. The height of 10000 below just leaves room for the wrapped lines.
        const int room = list->viewport()->width();
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            const QRect rect = list->visualItemRect(list->item(i));
            // Every line of the row, wrapped at the list's width, fits in the row's own rectangle.
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), rect.width()) << text.toStdString();
            EXPECT_LE(needed.height(), rect.height()) << text.toStdString();
        }
        const QRect chosen = list->visualItemRect(list->item(row));
        EXPECT_TRUE(list->viewport()->rect().contains(chosen)) << "the chosen row shows";
        if (const char* shots = std::getenv("VELT_SHOTS"))
            screens.view(form)->window()->grab().save(QString(shots) + "/affidavit-narrow-" +
                                                      QString::number(row) + ".png");
    }
    // Adjust widens the list again; its rows fit on one line each.
    QTest::mouseClick(widget(form.Command18), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form.List1.width(), 2995);
    // horizontalAdvance measures the text unwrapped, so a value within the viewport's width means
    // one line is enough.
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(list->item(i)->text()), list->viewport()->width());
}

TEST_F(AffidavitView, AnAssetIsTypedAddedAndShownInItsColumns) {
    EXPECT_FALSE(screens.view(main)->window()->isVisible()) << "the main window gives way";
    // Row 6 of the section list is VEHICLES, whose assets are read from list 2 further down; the
    // two numberings differ.
    clickSection(6);
    ASSERT_TRUE(form.Frame2.visible());
    EXPECT_EQ(form.Label3.caption(), "VEHICLES");

    auto* description = static_cast<QLineEdit*>(widget(form.Text3));
    QTest::mouseClick(description, Qt::LeftButton);
    QTest::keyClicks(description, "1999 Camry");
    // Tab goes on to the ownership, which takes its key.
    QTest::keyClick(description, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget(form.Combo1));
    // The key goes to whatever has Qt's focus, so the Tab must really have moved it.
    QTest::keyClicks(QApplication::focusWidget(), "w");
    EXPECT_EQ(form.Combo1.text(), "Wife");
    auto* market = static_cast<QLineEdit*>(widget(form.Text4));
    QTest::mouseClick(market, Qt::LeftButton);
    // The x is refused: 32x00 leaves 3200, without decimals while the box keeps the focus.
    QTest::keyClicks(market, "32x00");
    EXPECT_EQ(form.Text4.text(), "3200");
    auto* encumbrance = static_cast<QLineEdit*>(widget(form.Text5));
    // This click takes the focus from Text4, which turns 3200 into the 3200.00 checked below.
    QTest::mouseClick(encumbrance, Qt::LeftButton);
    QTest::keyClicks(encumbrance, "u");
    EXPECT_EQ(encumbrance->text(), "Unknown");
    EXPECT_EQ(form.Text4.text(), "3200.00") << "formatted when left";
    QTest::mouseClick(widget(form.Command1), Qt::LeftButton);
    ASSERT_EQ(program.affidavitLists().count(2), 1);
    // The description fills 30 characters, 10 typed and 20 blanks, and Wife is shortened to W.
    EXPECT_EQ(program.affidavitLists().items(2)[0],
              "1999 Camry" + std::string(20, ' ') + "  W      3200.00     Unknown");
    auto* rows = static_cast<QListWidget*>(widget(form.List2));
    ASSERT_EQ(rows->count(), 1);
    EXPECT_EQ(rows->item(0)->text().toStdString(), program.affidavitLists().items(2)[0]);
    // Columns line up only in a fixed-width font. QFont::fixedPitch() reports the pitch set on the
    // font object, so the family name is accepted as well.
    EXPECT_TRUE(rows->font().fixedPitch() || rows->font().family() == "Liberation Mono");

    // Esc leaves for the main window, on its first row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(screens.view(main)->window()->isVisible());
    EXPECT_EQ(main.List1.listIndex(), 0);
}

}  // namespace
}  // namespace velt
