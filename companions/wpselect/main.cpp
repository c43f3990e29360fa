// vltwpselect: the word-processor chooser that the forms menu, the configuration window and the
// launcher vlt-wp start. Its window and logic live in ChooserForm; it writes the choice file in the
// current folder, where the launcher reads it.
#include <QApplication>

#include "companions/wpselect/chooser_view.h"
#include "companions/wpselect/chooser_window.h"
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
    velt::ChooserForm form(screen, velt::currentFolder());
    qtview::ScreenView view(screen);
    form.load();
    qtview::ChooserView icons(view, form);
    // The program ends when its window is closed.
    form.watch([&form](ui::Property property) {
        if (property == ui::Property::Visible && !form.visible()) QApplication::quit();
    });
    form.show();
    return application.exec();
}
