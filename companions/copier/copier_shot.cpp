// A picture of the previous-year copier after a copy (one file copied, one skipped), rendered by the
// real front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen copier_shot <picture.png>
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "companions/copier/copier_window.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "qt/testing/captions_fit.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    velt::testing::TempFolder top;
    const std::filesystem::path last = top / "Veltrane 2006", now = top / "Veltrane 2007";
    std::filesystem::create_directories(last);
    std::filesystem::create_directories(now);
    for (const char* name : {"anderson.vlt", "baker-custody.vlt", "carter.dat", "dalton.vlt"})
        velt::writeLines(last / name, {"VELT06", "sample"});
    velt::writeLines(last / "notes.txt", {"not a client file"});
    velt::writeLines(now / "carter.dat", {"VELT07", "this year's"});
    ui::testing::AcceptingDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::CopierForm form(screen, now.string(), last.string());
    qtview::ScreenView view(screen);
    form.load();
    form.show();
    ui::user::click(form.Command1);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QWidget* window = view.view(form)->window();
    const int problems = qtview::testing::captionProblems(window);
    if (!window->grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return problems == 0 ? 0 : 1;
}
