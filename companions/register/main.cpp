// 2007-VLT-register: registers the client-file type for the user, so that opening a ".vlt" file
// starts velt07 with its path. It shows nothing; its exit status tells whether it worked.
#include <QCoreApplication>

#include "companions/register/register_window.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "shared/folders.h"
#include "ui/screen.h"

int main(int argc, char** argv) {
    // Nothing is shown, so no display is needed: the registrar also runs from a script or a console.
    QCoreApplication application(argc, argv);
    qtview::QtDialogs dialogs;
    qtview::QtDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::RegisterForm form(screen, velt::programFolder());
    // Its load registers and ends the program before the window is ever shown.
    form.load();
    return form.exitStatus();
}
