// Pictures of velt07's main window in split custody, with the net amount and the line naming the
// parent who owes it, and of the windows that feed the calculation: credits, overrides, wages,
// every other year and shared custody. Rendered by the real front end; run under the offscreen
// platform:
//
//   QT_QPA_PLATFORM=offscreen split_custody_shots <output folder>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "documents/preview_window.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/custodial_colour.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

namespace {

// Accepts every question; input boxes get the queued answers (the two counts of children).
class CountingDialogs : public ui::testing::AcceptingDialogs {
  public:
    std::deque<std::string> answers;
    std::optional<std::string> input(const ui::InputRequest& request) override {
        if (answers.empty()) return request.defaultText;
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

void enterAmount(velt::Form1& form, ui::TextBox& box, const std::string& amount, int period) {
    ui::user::type(box, amount);
    ui::user::key(form, ui::key::Enter);
    ui::user::selectRow(form.List3, period);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(out);
    QApplication application(argc, argv);
    qtview::useProgramLook(application);

    velt::testing::TempFolder folder;
    folder.seedFromData();
    velt::testing::TempFolder machine;
    const std::string previous = velt::currentFolder();
    velt::setCurrentFolder(folder.folder());
    velt::writeLines(folder / velt::kCustodialColourFile, {"&H00FFF0F8"});

    CountingDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    int status = 0;
    {
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        qtview::ScreenView view(program.screen());
        velt::Form1& form = program.form1();
        form.show();
        QApplication::processEvents();

        // A sample case: two parents, each with a child living with them.
        ui::user::selectRow(form.List1, 1);
        ui::user::type(form.Text1, "Robert A. Lindqvist");
        ui::user::type(form.Text2, "Maria J. Lindqvist");
        ui::user::selectRow(form.List1, 2);
        enterAmount(form, form.Text3, "52000", 0);
        enterAmount(form, form.Text4, "2500", 1);
        ui::user::selectRow(form.List1, 5);
        ui::user::pick(form.Combo5, "1");
        ui::user::pick(form.Combo12, "Head of House");

        auto shoot = [&](ui::Form& f, const std::string& name) {
            QApplication::processEvents();
            const QImage image = view.view(f)->window()->grab().toImage();
            if (!image.save(QString::fromStdString((out / (name + ".png")).string()))) status = 1;
        };

        dialogs.answers = {"1", "1"};
        ui::user::click(form.Command20);
        ui::user::selectRow(form.List1, 7);
        ui::user::mouseMove(form, 10, 10);
        shoot(form, "main-window-split");
        ui::user::click(form.Command20);

        // Opened a second time, with a district chosen the first time.
        ui::user::selectRow(form.List1, 5);
        ui::user::click(form.Command23);
        ui::user::pick(program.form7().Combo4, 2);
        ui::user::click(program.form7().Command2);
        ui::user::click(form.Command23);
        shoot(program.form7(), "credits-window");
        ui::user::click(program.form7().Command2);

        ui::user::selectRow(form.List1, 2);
        ui::user::click(form.Command27);
        velt::Form9& wages = program.form9();
        ui::user::type(wages.Text1, "40");
        ui::user::type(wages.Text2, "12.50");
        ui::user::type(wages.Text3, "5");
        ui::user::type(wages.Text4, "18.75");
        shoot(wages, "wage-window");
        ui::user::click(wages.Command3);

        ui::user::selectRow(form.List1, 8);
        ui::user::type(program.form11().Text31, "4200");
        shoot(program.form11(), "overrides-window");
        ui::user::click(program.form11().Command3);
        ui::user::click(program.form11().Command2);

        // The twenty-percent preset switched on for both parents: the status line says so.
        program.form8().show();
        ui::user::click(program.form8().twenty);
        program.form8().hide();
        form.show();
        ui::user::selectRow(form.List1, 0);
        shoot(form, "main-window-twenty-percent");
        program.form8().show();
        ui::user::click(program.form8().twenty);
        program.form8().hide();
        form.show();

        ui::user::click(form.Label39);
        shoot(program.form18(), "order-page");
        ui::user::key(program.form18(), ui::key::Escape);

        // The every-other-year window left for the main window, the claims changed there, and the
        // window opened again: this year's lists show the case as it stands now.
        form.openScenario(8);
        ui::user::activate(form);
        ui::user::selectRow(form.List1, 5);
        ui::user::pick(form.Combo4, "1");

        form.openScenario(8);
        shoot(program.form15(), "every-other-year-window");
        ui::user::click(program.form15().Command2);
        form.openScenario(7);
        shoot(program.form16(), "shared-custody-window");
    }
    velt::setCurrentFolder(previous);
    return status;
}
