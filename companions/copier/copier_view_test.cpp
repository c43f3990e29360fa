// The copier through the real Qt view (offscreen): it opens on last year's folder with its client
// files listed, Copy clicked with the mouse copies them, Close ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "companions/copier/copier_window.h"
#include "qt/testing/viewed_form.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

TEST(CopierWindowView, OpensCopiesAndCloses) {
    testing::TempFolder last, now;
    ASSERT_TRUE(replaceFile(last / "smith.vlt", "VELT07\r\nSmith\r\n"));
    ASSERT_TRUE(replaceFile(last / "jones.dat", "VELT06\r\nJones\r\n"));
    // The first argument is the folder copied into, the second the folder the list opens on.
    qtview::testing::ViewedForm<CopierForm> viewed(now.folder(), last.path().string());
    CopierForm& form = viewed.form;
    viewed.show();
    // A QPointer turns null when its widget is destroyed, so the check after Close works whether
    // the window was hidden or deleted.
    QPointer<QWidget> window = viewed.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Copy Previous Year Files - Veltrane 2007");
    // The Qt widget is looked up through the form's control; the cast gives null if the view chose
    // another widget type.
    auto* files = qobject_cast<QListWidget*>(viewed.view()->widget(form.List1));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->count(), 2);
    // The names are sorted, so jones.dat comes before smith.vlt although it was written second.
    EXPECT_EQ(files->item(0)->text(), "jones.dat");

    auto* copy = qobject_cast<QPushButton*>(viewed.view()->widget(form.Command1));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    QTest::mouseClick(copy, Qt::LeftButton);
    // Lets events still in the queue run before the results are read.
    QApplication::processEvents();
    EXPECT_EQ(readBytes(now / "smith.vlt"), std::string("VELT07\r\nSmith\r\n"));
    EXPECT_EQ(readBytes(now / "jones.dat"), std::string("VELT06\r\nJones\r\n"));
    auto* summary = qobject_cast<QLabel*>(viewed.view()->widget(form.Label4));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), "2 files copied.");
    // Copy stays off until a folder is looked at again.
    EXPECT_FALSE(copy->isEnabled());

    QTest::mouseClick(qobject_cast<QPushButton*>(viewed.view()->widget(form.Command2)), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.ended());
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // Results are shown in the window itself, so no message box may have appeared.
    EXPECT_TRUE(viewed.dialogs.records().empty());
}

}  // namespace
}  // namespace velt
