// The finance calculator used through the real front end as a user does it, and its pictures for the
// documentation: the mouse over Calculator opens the calculator menu, a click on "Finance Calculator"
// opens the window, Tab walks its buttons, a click on the payment button runs the question (the
// summary box is the real message box), the table shows in the window, Esc closes it. Writes
// finance-summary.png and finance-table.png; exits non-zero when a step does not do what it should.
// Run under the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen finance_shots <output folder>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "app/program.h"
#include "finance/finance_window.h"
#include "qt/dialogs.h"
#include "qt/screen_view.h"
#include "qt/testing/shots.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "finance_shots: %s\n", what);
    ++failures;
}

// The user's answers to the input boxes in order; the message boxes are the real ones, answered with
// their first button (OK, Yes), the summary photographed first.
class ShotDialogs : public qtview::QtDialogs {
  public:
    std::deque<std::string> answers;
    std::filesystem::path summaryPicture;

    ui::Answer message(const ui::Message& message) override {
        const bool summary = message.text.find("RESULTS") != std::string::npos;
        QTimer::singleShot(0, [this, summary] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (summary) box->grab().save(QString::fromStdString(summaryPicture.string()));
            QAbstractButton* first = box->button(QMessageBox::Yes);
            if (!first) first = box->button(QMessageBox::Ok);
            if (first) first->click();
        });
        return qtview::QtDialogs::message(message);
    }
    std::optional<std::string> input(const ui::InputRequest&) override {
        if (answers.empty()) return std::nullopt;
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

QPoint middle(const QWidget& w) {
    return w.rect().center();
}

}  // namespace

int main(int argc, char** argv) {
    qtview::testing::Shots shots(argc, argv);
    if (!shots) return 2;
    const std::filesystem::path& out = shots.out;
    velt::testing::TempFolder& folder = shots.folder;
    velt::testing::TempFolder& machine = shots.machine;

    ShotDialogs dialogs;
    dialogs.summaryPicture = out / "finance-summary.png";
    ui::testing::RecordingDesktop desktop;
    {
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        qtview::ScreenView view(program.screen());
        velt::Form1& main = program.form1();
        main.show();
        QApplication::processEvents();
        qtview::FormView* mainView = view.view(main);

        // The calculator menu by hover, its second row by a click.
        QWidget* calculatorButton = mainView->widget(main.Command7);
        // QTest's mouse move only moves the cursor on this platform: the move event as the window gets it.
        QMouseEvent hover(QEvent::MouseMove, QPointF(middle(*calculatorButton)),
                          QPointF(calculatorButton->mapToGlobal(middle(*calculatorButton))), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(calculatorButton, &hover);
        QApplication::processEvents();
        check(main.List5.visible(), "the mouse over Calculator opens the calculator menu");
        auto* menu = qobject_cast<QListWidget*>(mainView->widget(main.List5));
        check(menu && menu->count() == 2, "the calculator menu has two rows");
        if (menu && menu->count() == 2) {
            const QRect row = menu->visualItemRect(menu->item(1));
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, row.center());
            QApplication::processEvents();
        }
        check(program.financeWindow().loaded(), "a click on Finance Calculator opens the window");
        if (!program.financeWindow().loaded()) return 1;
        velt::Finance& finance = program.finance();
        qtview::FormView* financeView = view.view(finance);
        check(finance.visible() && finance.isActive(), "the finance calculator is the active window");
        check(finance.Command5.hasFocus(), "the focus starts on Exit");
        check(financeView->window()->windowFlags().testFlag(Qt::Tool), "it is a tool window");
        check(!financeView->window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint),
              "it has no maximise button");

        // Tab walks the buttons from Exit round to the top.
        const ui::Control* expected[] = {&finance.Command9, &finance.Command7, &finance.Command4};
        for (const ui::Control* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            check(finance.screen().focusedControl() == next, "Tab moves to the next button");
            check(QApplication::focusWidget() == financeView->widget(*next),
                  "Qt's focus follows the model's");
        }

        // Every caption fits its button.
        for (ui::CommandButton* b :
             {&finance.Command9, &finance.Command7, &finance.Command4, &finance.Command11, &finance.Command1,
              &finance.Command3, &finance.Command2, &finance.Command5}) {
            auto* button = qobject_cast<QAbstractButton*>(financeView->widget(*b));
            check(button && button->fontMetrics().horizontalAdvance(button->text()) + 6 <= button->width(),
                  "a caption fits its button");
        }

        // The payment question by a click; the table comes into the window.
        dialogs.answers = {"10000", "12", "12"};
        QWidget* paymentButton = financeView->widget(finance.Command9);
        QTest::mouseClick(paymentButton, Qt::LeftButton, {}, middle(*paymentButton));
        QApplication::processEvents();
        check(finance.tableMode() && finance.List1.listCount() == 12, "Yes to the breakdown shows the table");
        check(std::filesystem::exists(dialogs.summaryPicture), "the summary box was shown");
        auto* table = qobject_cast<QListWidget*>(financeView->widget(finance.List1));
        check(table && table->isVisible() && table->count() == 12, "the table's rows are on the screen");
        if (table) table->setCurrentRow(0);

        // The calculator over the main window, as the user sees them.
        QApplication::processEvents();
        const QImage back = mainView->window()->grab().toImage();
        const QImage front = financeView->window()->grab().toImage();
        // Both windows where the screen has them.
        const QRect backAt(mainView->window()->pos(), back.size());
        const QRect frontAt(financeView->window()->pos(), front.size());
        const QRect all = backAt.united(frontAt).adjusted(-8, -8, 8, 8);
        QImage sheet(all.size(), QImage::Format_RGB32);
        sheet.fill(QColor(96, 96, 96));
        QPainter painter(&sheet);
        painter.drawImage(backAt.topLeft() - all.topLeft(), back);
        painter.fillRect(frontAt.translated(-all.topLeft()).adjusted(-2, -2, 2, 2), QColor(32, 32, 32));
        painter.drawImage(frontAt.topLeft() - all.topLeft(), front);
        painter.end();
        check(front.save(QString::fromStdString((out / "finance-table-window.png").string())), "saved");
        check(sheet.save(QString::fromStdString((out / "finance-table.png").string())), "saved");

        // Return leaves the table; Esc closes the calculator and the main window takes over.
        QWidget* exitButton = financeView->widget(finance.Command5);
        QTest::mouseClick(exitButton, Qt::LeftButton, {}, middle(*exitButton));
        QApplication::processEvents();
        check(!finance.tableMode() && finance.Command5.caption() == "Exit", "Return leaves the table");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        check(!program.financeWindow().loaded(), "Esc closes the calculator");
        check(main.isActive() && main.List1.hasFocus() && main.List1.listIndex() == 0,
              "the main window takes over on its first row");
    }
    return failures == 0 ? 0 : 1;
}
