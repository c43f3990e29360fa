// Pictures of the guideline viewer over the supplied sample tables: the chart for two children and
// the rules page, rendered by the real front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen lexreader_shot <output folder>
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "companions/lexreader/viewer_window.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "qt/testing/captions_fit.h"
#include "shared/testing/temp_folder.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(out);
    velt::testing::TempFolder folder;
    folder.seedFromData();
    ui::testing::AcceptingDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::ViewerForm form(screen, folder.folder());
    qtview::ScreenView view(screen);
    form.load();
    form.show();
    int problems = 0;
    for (const auto& [page, name] :
         {std::pair{1, "guideline-viewer.png"}, std::pair{velt::kRulesPage, "guideline-rules.png"}}) {
        ui::user::selectRow(form.List1, page);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QWidget* window = view.view(form)->window();
        problems += qtview::testing::captionProblems(window);
        if (!window->grab().toImage().save(QString::fromStdString((out / name).string()))) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return problems == 0 ? 0 : 1;
}
