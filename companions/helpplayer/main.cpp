// vlt-help: the help player that velt07's HELP button starts. It shows the program's own help texts
// (vlthelp.txt and affhelp.txt in the program folder) in the window HelpForm.
#include <QApplication>

#include "companions/helpplayer/help_window.h"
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
    velt::HelpForm form(screen, velt::programFolder());
    qtview::ScreenView view(screen);
    form.load();
    // The program ends when its window is closed.
    form.watch([&form](ui::Property property) {
        if (property == ui::Property::Visible && !form.visible()) QApplication::quit();
    });
    form.show();
    return application.exec();
}
