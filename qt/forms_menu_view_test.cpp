// The forms menu through the real Qt view, with real mouse events: hovering FORMS-PRINT opens it,
// a click on an option row switches it in the open menu, a click on the first row shows Worksheet
// Form #1 in the preview.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>

#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "qt/screen_view.h"
#include "shared/folders.h"

namespace velt {
namespace {

class FormsMenuView : public ::testing::Test, protected testing::ProgramParts {
  protected:
    FormsMenuView() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
    }
    ~FormsMenuView() override { setCurrentFolder(previousFolder); }
    void SetUp() override {
        form.show();
        QApplication::processEvents();
        // On a busy X server the window comes up and takes the focus a while after it is shown.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.view(form)->window()));
        // Its activation puts the focus on the navigation list, which closes the menus: let that pass.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 3000));
        QApplication::processEvents();
    }
    // On a real X server the pointer stays where a test left it, and a move to where it already is
    // makes no event: leave it in a corner for the next test, and the focus back on the main window
    // as the user closing the preview would.
    void TearDown() override {
        program.form8().hide();
        form.show();
        QApplication::processEvents();
        QTest::mouseMove(view.view(form)->window(), QPoint(5, 5));
        QApplication::processEvents();
    }
    QWidget* widget(const ui::Control& c) { return view.view(form)->widget(c); }
    void hoverFormsPrint() {
        QWidget* button = widget(form.Command5);
        QTest::mouseMove(button, button->rect().center());
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return form.List4.visible(); }, 3000));
    }
    QListWidget* menu() { return qobject_cast<QListWidget*>(widget(form.List4)); }
    void clickRow(int row) {
        QListWidget* list = menu();
        ASSERT_NE(list, nullptr);
        list->scrollToItem(list->item(row));
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }

    std::string previousFolder = currentFolder();
    qtview::ScreenView view{program.screen()};
    Form1& form = program.form1();
};

TEST_F(FormsMenuView, AnOptionRowSwitchesInTheOpenMenuAndTheFirstRowShowsTheWorksheet) {
    hoverFormsPrint();
    ASSERT_TRUE(menu()->isVisible());
    clickRow(10);
    EXPECT_EQ(program.form5().Check2.value(), 1);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(menu()->item(10)->text().toStdString(), "  Show Weekly Support - Yes");
    clickRow(0);
    EXPECT_FALSE(menu()->isVisible());
    Form8& preview = program.form8();
    ASSERT_TRUE(preview.visible());
    EXPECT_EQ(preview.caption(), "PREVIEW - ~form1.rtf");
    QWidget* shown = view.view(preview)->window();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle().toStdString(), "PREVIEW - ~form1.rtf");
    EXPECT_NE(preview.TXTextControl1.rtf().find("Guideline weekly amount of support"), std::string::npos);
}

TEST_F(FormsMenuView, EachDocumentOpensInThePreviewAtItsFirstPage) {
    form.Text1.setText("Robert Jensen");
    form.Text2.setText("Maria Jensen");
    form.Text3.setText("52000");
    program.form5().doform1();
    QApplication::processEvents();
    Form8& preview = program.form8();
    ASSERT_TRUE(preview.visible());
    auto* pages = qobject_cast<QAbstractScrollArea*>(view.view(preview)->widget(preview.TXTextControl1));
    ASSERT_NE(pages, nullptr);
    QScrollBar* bar = pages->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the worksheet is longer than the window";
    // The user reads on to the last page, then asks for another document, then for the same again.
    for (auto show :
         {+[](Form5& d) { d.doform2(); }, +[](Form5& d) { d.doform2(); }, +[](Form5& d) { d.doform1(); }}) {
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        show(program.form5());
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), 0) << preview.caption();
        EXPECT_EQ(pages->horizontalScrollBar()->value(), 0);
    }
    if (const char* shots = std::getenv("VELT_SHOTS"))
        view.view(preview)->window()->grab().save(QString(shots) + "/preview-first-page.png");
}

}  // namespace
}  // namespace velt
