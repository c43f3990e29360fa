// Pictures of the forms-information window, one for each of its panels, and of the list of
// lawyers, rendered by the real front end; and the check that every caption of every panel fits
// its control and every control lies inside the window. The parent panel with a case typed in
// goes to forms-information.png. Run under the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen forms_information_shots <output folder>
//
// Ends with status 1 and names the control when a caption is cut or a control sticks out.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "forminfo/topic_panels.h"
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

int main(int argc, char** argv) {
    qtview::testing::Shots shots(argc, argv);
    if (!shots) return 2;
    const std::filesystem::path& out = shots.out;
    velt::testing::TempFolder& folder = shots.folder;
    velt::testing::TempFolder& machine = shots.machine;
    // The custodial column in "Lilac"; two lawyers on the firm's list.
    velt::writeLines(folder / velt::kCustodialColourFile, {"&H00FFF0F8"});
    velt::writeLines(folder / "vltlawy.txt",
                     {"Dana K. Whitfield                                 AT0012345",
                      "Lee Counsel                                           AT0042"});

    ui::testing::AcceptingDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    int problems = 0;
    {
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        qtview::ScreenView view(program.screen());
        velt::Form1& main = program.form1();
        main.firmname = "Sample Law Office";
        main.show();
        main.List2.addItem("Emma Lindqvist          04/17/03 N N Y Y");
        QApplication::processEvents();
        ui::user::click(main.Command24);
        velt::Form4& window = program.form4();
        QWidget* shown = view.view(window)->window();

        const std::vector<velt::forminfo::Topic>& topics = velt::forminfo::topics();
        for (int row = 0; row < static_cast<int>(topics.size()); ++row) {
            if (topics[static_cast<size_t>(row)].panel == velt::forminfo::Panel::None ||
                velt::forminfo::sameGroup(row, row - 1))
                continue;
            ui::user::selectRow(window.List1, row);
            problems +=
                qtview::testing::shoot(shown, out / ("forms-information-row" + std::to_string(row) + ".png"),
                                       "row " + std::to_string(row));
        }

        // The parent panel with a case typed in.
        ui::user::selectRow(window.List1, velt::forminfo::row::Parents);
        const std::pair<int, const char*> typed[] = {{1, "Robert A. Lindqvist"},
                                                     {2, "Maria J. Lindqvist"},
                                                     {3, "1412 Grand Avenue"},
                                                     {4, "88 Elm Street"},
                                                     {5, "Des Moines"},
                                                     {6, "Ames"},
                                                     {7, "IA"},
                                                     {8, "IA"},
                                                     {9, "50312"},
                                                     {10, "50010"},
                                                     {19, "515-555-0143"},
                                                     {20, "515-555-0178"},
                                                     {21, "515-555-0100"},
                                                     {23, "000-00-0001"},
                                                     {24, "000-00-0002"},
                                                     {25, "Polk"},
                                                     {26, "Story"},
                                                     {27, "031572"},
                                                     {28, "110874"},
                                                     {29, "061998"},
                                                     {30, "061998"},
                                                     {31, "L123-4567"},
                                                     {32, "M765-4321"}};
        for (auto [index, text] : typed)
            ui::user::type(window.Text1(index), text);
        ui::user::focus(window.Text1(11));
        problems += qtview::testing::shoot(shown, out / "forms-information.png", "parents filled");

        // The list of lawyers over the lawyer panel.
        ui::user::selectRow(window.List1, velt::forminfo::row::Lawyer);
        ui::user::click(window.Command1(6));
        QWidget* lawyers = view.view(program.form10())->window();
        problems += qtview::testing::shoot(lawyers, out / "list-of-lawyers.png", "list of lawyers");
    }
    return problems == 0 ? 0 : 1;
}
