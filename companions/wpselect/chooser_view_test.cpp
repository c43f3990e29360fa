// The chooser through the real Qt view (offscreen): it opens with its rows and icons, a row is
// clicked with the mouse, OK is clicked, the choice is written and the window is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "companions/wpselect/chooser_view.h"
#include "companions/wpselect/testing_desktop.h"
#include "qt/testing/viewed_form.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// Drives the chooser by mouse from the opened window to the written choice file, with one word
// processor on a temporary desktop.
TEST(ChooserWindow, OpensClickedRowAndOkWriteTheChoiceAndClose) {
    testing::TemporaryDesktop desktop;
    testing::TempFolder work;
    const std::string writer = desktop.recordingProgram("writer", work / "arguments.txt");
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::darkBlue);
    // The entry names this image by its absolute path, so the icon comes from the file and not
    // from the theme.
    ASSERT_TRUE(icon.save(QString::fromStdString((desktop.root / "writer.png").string())));
    desktop.entry("writer.desktop", "Name=Writer\nIcon=" + (desktop.root / "writer.png").string() +
                                        "\nExec=" + writer + " %f\nMimeType=application/rtf;\n");

    // The desktop entry has to be written by now, because the form reads the programs when it
    // loads.
    qtview::testing::ViewedForm<ChooserForm> viewed(work.folder());
    ChooserForm& form = viewed.form;
    qtview::ChooserView icons(viewed.screenView, form);
    viewed.show();

    // Closing may delete the window; the QPointer then turns null, and the last check on the
    // window accepts that as closed.
    QPointer<QWidget> window = viewed.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Select A Word Processor - Veltrane 2007");
    QListWidget* list = icons.list();
    ASSERT_NE(list, nullptr);
    // The default row, one program and the browse row.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), kDefaultRow);
    EXPECT_EQ(list->item(1)->text(), "Writer");
    EXPECT_FALSE(list->item(1)->icon().isNull());
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8(kBrowseRow));

    // The viewport receives the list's mouse events, and visualItemRect gives its place in
    // viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(form.List1.listIndex(), 1);
    auto* ok = qobject_cast<QPushButton*>(viewed.view()->widget(form.Command1));
    ASSERT_NE(ok, nullptr);
    // The button's label has to fit its width, or it would be cut off.
    EXPECT_LE(ok->fontMetrics().horizontalAdvance(ok->text()), ok->width());
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.ended());
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // The choice file holds the program, the id of its desktop entry and its name, a line each.
    EXPECT_EQ(readLines(work / kWordProcessorChoiceFile),
              (std::vector<std::string>{writer, "writer.desktop", "Writer"}));
    // A choice that could not be saved would have shown a message.
    EXPECT_TRUE(viewed.dialogs.records().empty());
}

}  // namespace
}  // namespace velt
