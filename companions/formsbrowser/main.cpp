// lexfold: the free legal forms browser that velt07's online menu starts. Its window and logic live in
// FormsBrowserForm; this file gives them the real dialogs, desktop and downloads and shows them
// through the Qt front end, with a QTextBrowser for the page.
#include "companions/download/download.h"
#include "companions/formsbrowser/browser_view.h"
#include "companions/formsbrowser/forms_browser.h"
#include "qt/window_program.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    return qtview::runWindowProgram(
        argc, argv,
        [](ui::Screen& screen) {
            velt::FormsBrowserParts parts;
            parts.programFolder = velt::programFolder();
            parts.download = [](const std::string& address, const std::string& path, size_t maxBytes) {
                return std::make_unique<velt::BackgroundDownload>(address, path, maxBytes);
            };
            return velt::FormsBrowserForm(screen, parts);
        },
        // The page's browser control.
        [](qtview::ScreenView& view, velt::FormsBrowserForm& form) {
            return qtview::BrowserView(view, form);
        });
}
