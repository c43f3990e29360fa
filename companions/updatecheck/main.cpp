// 2007-Veltrane-Checking-For-Updates: the update check that velt07 starts at start-up. Its window
// and logic live in UpdateCheckForm; this file gives them the real dialogs, desktop, downloads and
// key requests and shows them through the Qt front end.
#include <QApplication>
#include <QWidget>

#include "companions/download/download.h"
#include "companions/updatecheck/update_check.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "shared/folders.h"
#include "shared/key_request.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    application.setQuitOnLastWindowClosed(false);

    qtview::QtDialogs dialogs;
    qtview::QtDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::UpdateCheckParts parts;
    parts.programFolder = velt::programFolder();
    parts.download = [](const std::string& address, const std::string& path) {
        return velt::downloadfile(address, path, velt::kUpdateListLimit);
    };
    parts.sendKeys = [](const velt::KeyRequest& request, std::chrono::milliseconds wait) {
        return velt::sendKeyRequest(request, wait);
    };
    velt::UpdateCheckForm form(screen, parts);
    form.onEnded = [] { QApplication::quit(); };
    qtview::ScreenView view(screen);
    form.load();
    if (qtview::FormView* shown = view.view(form)) {
        // No title bar and no taskbar button: a bordered tool window without decorations.
        shown->window()->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    }
    form.show();
    return form.ended() ? 0 : application.exec();
}
