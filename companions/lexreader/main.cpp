// lexreader: the guideline viewer that velt07's Guidelines button starts. It shows the guideline
// tables of the program folder and the rules applied around them in the window ViewerForm.
#include <QApplication>

#include "companions/lexreader/viewer_window.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    application.setQuitOnLastWindowClosed(false);

    qtview::QtDialogs dialogs;
    qtview::QtDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::ViewerForm form(screen, velt::programFolder());
    qtview::ScreenView view(screen);
    form.load();
    // The program ends when its window is closed.
    form.watch([&form](ui::Property property) {
        if (property == ui::Property::Visible && !form.visible()) QApplication::quit();
    });
    form.show();
    return application.exec();
}
