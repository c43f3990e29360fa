// A picture of the free legal forms browser showing a sample page, rendered by the real front end
// (offscreen) from a local server:
//
//   QT_QPA_PLATFORM=offscreen formsbrowser_shot <picture.png>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <thread>

#include "companions/download/download.h"
#include "companions/download/testing/test_server.h"
#include "companions/formsbrowser/browser_view.h"
#include "qt/look.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/dialogs.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

namespace {

class SilentDialogs : public ui::Dialogs {
  public:
    ui::Answer message(const ui::Message&) override { return ui::Answer::OK; }
    std::optional<std::string> input(const ui::InputRequest&) override { return std::nullopt; }
    std::optional<std::string> openFile(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const ui::FileRequest&) override { return std::nullopt; }
};

// The maker's page is content of its server; this one says plainly that it stands in for it.
constexpr const char* kSamplePage = R"(<html><body>
<h2>Free Legal Forms</h2>
<p><b>Sample page</b> &mdash; the real page comes from the maker's web server; this one was served
from this computer for the picture.</p>
<ul>
<li><a href="custody-petition.pdf">Petition for custody (sample)</a></li>
<li><a href="financial-affidavit.pdf">Financial affidavit (sample)</a></li>
<li><a href="instructions.htm">How to file a form (sample)</a></li>
</ul>
</body></html>)";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    velt::testing::TempFolder folder;
    velt::testing::TestServer server;
    server.set("/2007lexfold/freeform.htm", 200, kSamplePage);
    if (!velt::writeLines(folder / "vlt-website.txt", {server.address()})) return 1;

    SilentDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    velt::FormsBrowserParts parts;
    parts.programFolder = folder.folder();
    parts.download = [](const std::string& address, const std::string& path, size_t maxBytes) {
        return std::make_unique<velt::BackgroundDownload>(address, path, maxBytes);
    };
    velt::FormsBrowserForm form(screen, parts);
    qtview::ScreenView view(screen);
    form.load();
    qtview::BrowserView browser(view, form);
    form.show();
    // The page comes on a thread of its own: wait (a bounded time) until it is shown.
    for (int i = 0; i < 500 && form.loading(); ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    QWidget* window = view.view(form)->window();
    // Sized by the user: the model lays the controls out, the view follows.
    ui::user::resize(form, 10800, 6300);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ui::user::focus(form.WebBrowser1);
    QApplication::processEvents();
    if (!window->grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
