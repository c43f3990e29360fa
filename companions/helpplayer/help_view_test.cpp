// The help player through the real Qt view (offscreen): it opens with the topics, a search typed
// with the keyboard narrows them, a topic clicked is shown, Close ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "companions/helpplayer/help_window.h"
#include "qt/testing/viewed_form.h"
#include "shared/testing/temp_folder.h"

namespace velt {
namespace {

// Reads the text from whichever of three Qt widgets stands for the control. Any other widget, or
// null, gives an empty string.
QString plainText(QWidget* widget) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) return edit->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

// Drives the form through its widgets and checks both sides: what Qt shows and what the form's own
// controls hold. The help files are seeded before the form is built on that folder, because
// loading it opens the first book.
TEST(HelpWindow, OpensSearchesShowsATopicAndCloses) {
    testing::TempFolder folder;
    folder.seedFromData();
    qtview::testing::ViewedForm<HelpForm> viewed(folder.folder());
    HelpForm& form = viewed.form;
    viewed.show();
    // Closing may destroy the window, and a QPointer then turns null instead of dangling.
    QPointer<QWidget> window = viewed.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Veltrane 2007 - Help");

    auto* list = qobject_cast<QListWidget*>(viewed.view()->widget(form.List1));
    ASSERT_NE(list, nullptr);
    // With an empty search, every topic of the first book is listed.
    EXPECT_EQ(list->count(), 8);
    auto* search = qobject_cast<QLineEdit*>(viewed.view()->widget(form.Text1));
    ASSERT_NE(search, nullptr);
    QTest::mouseClick(search, Qt::LeftButton);
    QTest::keyClicks(search, "deductions");
    QApplication::processEvents();
    EXPECT_EQ(form.Text1.text(), "deductions");
    ASSERT_GE(list->count(), 1);
    EXPECT_LT(list->count(), 8);
    // The last row, because the first is shown without a click; with more than one match, this
    // proves that the click changes the selection.
    const int row = list->count() - 1;
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QApplication::processEvents();
    EXPECT_EQ(form.List1.listIndex(), row);
    const QString shown = plainText(viewed.view()->widget(form.Text2));
    EXPECT_FALSE(shown.isEmpty());
    // Looser than the search word, since a topic can also be found by its title alone.
    EXPECT_TRUE(shown.contains("eduction", Qt::CaseInsensitive));

    auto* close = qobject_cast<QPushButton*>(viewed.view()->widget(form.Command1));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.ended());
    // Either outcome counts as closed: the window destroyed, or just hidden.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(viewed.dialogs.records().empty());
}

}  // namespace
}  // namespace velt
