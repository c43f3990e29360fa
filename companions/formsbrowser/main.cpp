// lexfold: the free legal forms browser that velt07's online menu starts. Its window and logic live in
// FormsBrowserForm; this file gives them the real dialogs, desktop and downloads and shows them
// through the Qt front end, with a QTextBrowser for the page.
#include <QApplication>

#include "companions/download/download.h"
#include "companions/formsbrowser/browser_view.h"
#include "companions/formsbrowser/forms_browser.h"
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
    velt::FormsBrowserParts parts;
    parts.programFolder = velt::programFolder();
    parts.download = [](const std::string& address, const std::string& path, size_t maxBytes) {
        return std::make_unique<velt::BackgroundDownload>(address, path, maxBytes);
    };
    velt::FormsBrowserForm form(screen, parts);
    qtview::ScreenView view(screen);
    form.load();
    qtview::BrowserView browser(view, form);
    // The program ends when its window is closed.
    form.watch([&form](ui::Property property) {
        if (property == ui::Property::Visible && !form.visible()) QApplication::quit();
    });
    form.show();
    return application.exec();
}
