// The guideline viewer through the real Qt view (offscreen): it opens on the first chart with the
// sample mark, the rules page is clicked with the mouse, Close ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "companions/lexreader/viewer_window.h"
#include "qt/testing/viewed_form.h"
#include "shared/sample_tables.h"
#include "shared/testing/temp_folder.h"

namespace velt {
namespace {

TEST(GuidelineViewerWindow, OpensOnTheChartTurnsToTheRulesAndCloses) {
    testing::TempFolder folder;
    folder.seedFromData();
    qtview::testing::ViewedForm<ViewerForm> viewed(folder.folder());
    ViewerForm& form = viewed.form;
    viewed.show();
    qtview::FormView* shown = viewed.view();
    QPointer<QWidget> window = shown->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Child Support Guidelines - Veltrane 2007");
    auto* mark = qobject_cast<QLabel*>(shown->widget(form.Label6));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), kSampleTablesNotice);
    auto* rows = qobject_cast<QListWidget*>(shown->widget(form.List2));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->count(), 64);
    // The chart's rows and its headings stand in one fixed-width font, so the columns line up.
    auto* headings = qobject_cast<QLabel*>(shown->widget(form.Label3));
    ASSERT_NE(headings, nullptr);
    EXPECT_TRUE(QFontInfo(rows->font()).fixedPitch());
    EXPECT_LE(QFontMetrics(headings->font()).horizontalAdvance(headings->text()), headings->width());

    auto* pages = qobject_cast<QListWidget*>(shown->widget(form.List1));
    ASSERT_NE(pages, nullptr);
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {},
                      pages->visualItemRect(pages->item(kRulesPage)).center());
    QApplication::processEvents();
    EXPECT_EQ(form.List1.listIndex(), kRulesPage);
    EXPECT_TRUE(shown->widget(form.Text1)->isVisible());
    EXPECT_FALSE(rows->isVisible());

    QTest::mouseClick(qobject_cast<QPushButton*>(shown->widget(form.Command1)), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.ended());
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(viewed.dialogs.records().empty());
}

}  // namespace
}  // namespace velt
