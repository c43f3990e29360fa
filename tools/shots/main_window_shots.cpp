// Pictures of velt07's main window with a case entered, one for each section of its navigation list
// and one with the pay periods open, and all of them side by side in main-window.png. Rendered by the
// real front end; run under the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen main_window_shots <output folder>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "mainscreen/content_list.h"
#include "qt/screen_view.h"
#include "qt/testing/shots.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/custodial_colour.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

namespace {

// An amount typed and qualified by its pay period, as the user does it.
void enterAmount(velt::Form1& form, ui::TextBox& box, const std::string& amount, int period) {
    ui::user::type(box, amount);
    ui::user::key(form, ui::key::Enter);
    ui::user::selectRow(form.List3, period);
}

}  // namespace

int main(int argc, char** argv) {
    qtview::testing::Shots shots(argc, argv);
    if (!shots) return 2;
    const std::filesystem::path& out = shots.out;
    velt::testing::TempFolder& folder = shots.folder;
    velt::testing::TempFolder& machine = shots.machine;
    // The custodial column in "Lilac".
    velt::writeLines(folder / velt::kCustodialColourFile, {"&H00FFF0F8"});

    ui::testing::AcceptingDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    int status = 0;
    {
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        qtview::ScreenView view(program.screen());
        velt::Form1& form = program.form1();
        form.Label95.setCaption("50");
        form.show();
        QApplication::processEvents();

        // The case: names, both parents' wages, two children, the filing statuses.
        ui::user::selectRow(form.List1, 1);
        ui::user::type(form.Text1, "Robert A. Lindqvist");
        ui::user::type(form.Text2, "Maria J. Lindqvist");
        ui::user::selectRow(form.List1, 2);
        enterAmount(form, form.Text3, "52000", 0);
        enterAmount(form, form.Text4, "2500", 1);
        enterAmount(form, form.Text9, "340", 0);
        ui::user::type(form.Text33, "Rental income");
        enterAmount(form, form.Text34, "450", 1);
        ui::user::selectRow(form.List1, 5);
        ui::user::pick(form.Combo5, "2");
        ui::user::pick(form.Combo12, "Head of House");
        ui::user::selectRow(form.List1, 6);
        enterAmount(form, form.Text11, "480", 0);
        enterAmount(form, form.Text13, "125", 1);
        enterAmount(form, form.Text26, "350", 1);
        ui::user::selectRow(form.List1, 7);
        ui::user::pick(form.Combo13, "2");

        qtview::FormView* formView = view.view(form);
        std::vector<QImage> shots;
        auto shoot = [&](const std::string& name) {
            QApplication::processEvents();
            QImage image = formView->window()->grab().toImage();
            image.save(QString::fromStdString((out / (name + ".png")).string()));
            shots.push_back(image);
        };
        const struct {
            int row;
            const char* name;
        } sections[] = {{0, "main-window-welcome"}, {1, "main-window-names"},
                        {2, "main-window-income"},  {4, "main-window-dependents"},
                        {5, "main-window-tax"},     {6, "main-window-deductions"},
                        {7, "main-window-children"}};
        for (const auto& s : sections) {
            ui::user::selectRow(form.List1, s.row);
            ui::user::mouseMove(form, 10, 10);
            shoot(s.name);
        }
        // The client-files panel, its file list shown by a first DELETE A FILE.
        ui::user::click(form.Command4);
        ui::user::click(form.Command12);
        ui::user::mouseMove(form, 10, 10);
        shoot("main-window-client-files");
        // An amount waiting for its pay period, with FORMS-PRINT's menu open beside it.
        ui::user::selectRow(form.List1, 2);
        ui::user::type(form.Text5, "1234.5");
        ui::user::key(form, ui::key::Enter);
        shoot("main-window-period");
        ui::user::selectRow(form.List3, 0);
        ui::user::mouseMove(form.Command5, 30, 30);
        shoot("main-window-forms-menu");
        // A custodial deduction waiting for its pay period: the list opens above the buttons.
        ui::user::mouseMove(form, 10, 10);
        ui::user::selectRow(form.List1, 6);
        ui::user::type(form.Text22, "600");
        ui::user::key(form, ui::key::Tab);
        shoot("main-window-period-custodial");
        ui::user::selectRow(form.List3, 1);

        // The content list over the main window, a topic found by its letter.
        ui::user::click(form.Command22);
        velt::Form6& contents = program.form6();
        ui::user::focus(contents.List1);
        ui::user::key(contents, 'M');
        QApplication::processEvents();
        {
            QImage over = formView->window()->grab().toImage();
            QPainter painter(&over);
            painter.drawImage(0, 0, view.view(contents)->window()->grab().toImage());
            painter.end();
            over.save(QString::fromStdString((out / "content-list.png").string()));
        }
        ui::user::key(contents, ui::key::Escape);

        // All of them, two to a row.
        const int w = shots.front().width(), h = shots.front().height(), gap = 12;
        const int rows = (static_cast<int>(shots.size()) + 1) / 2;
        QImage sheet(2 * w + 3 * gap, rows * h + (rows + 1) * gap, QImage::Format_RGB32);
        sheet.fill(QColor(96, 96, 96));
        QPainter painter(&sheet);
        for (size_t i = 0; i < shots.size(); ++i)
            painter.drawImage(gap + static_cast<int>(i % 2) * (w + gap),
                              gap + static_cast<int>(i / 2) * (h + gap), shots[i]);
        painter.end();
        if (!sheet.save(QString::fromStdString((out / "main-window.png").string()))) status = 1;
    }
    return status;
}
