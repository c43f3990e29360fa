// vltcopy: the copier of the previous year's client files that the client-files panel starts. It
// copies into the panel's client-files folder (remembered in the program folder, else the current
// folder the panel starts in); its window and logic live in CopierForm.
#include <QApplication>

#include <filesystem>

#include "companions/copier/copier_window.h"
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
    const std::string target = velt::clientFilesFolder(velt::programFolder(), velt::currentFolder());
    // Last year's folder is usually beside this year's.
    const std::string start = std::filesystem::path(target).parent_path().parent_path().string();
    velt::CopierForm form(screen, target, start);
    qtview::ScreenView view(screen);
    form.load();
    // The program ends when its window is closed.
    form.watch([&form](ui::Property property) {
        if (property == ui::Property::Visible && !form.visible()) QApplication::quit();
    });
    form.show();
    return application.exec();
}
