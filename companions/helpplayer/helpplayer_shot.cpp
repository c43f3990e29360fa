// A picture of the help player over the supplied help texts, a search typed in, rendered by the real
// front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen helpplayer_shot <picture.png>
#include <QApplication>
#include <QImage>
#include <cstdio>

#include "companions/helpplayer/help_window.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "qt/testing/captions_fit.h"
#include "shared/testing/temp_folder.h"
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
    velt::testing::TempFolder folder;
    folder.seedFromData();
    ui::testing::AcceptingDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::HelpForm form(screen, folder.folder());
    qtview::ScreenView view(screen);
    form.load();
    form.show();
    ui::user::type(form.Text1, "income");
    ui::user::selectRow(form.List1, 1);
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
