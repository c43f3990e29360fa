// Pictures of the document window, the preview showing the sample document and the printer
// selection, rendered by the real front end; on the way it uses the preview as a user does (the
// menus, Esc, a draft printed into a PDF file) and fails when something does not answer. Run under
// the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen document_shots <output folder>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/program.h"
#include "documents/sample_document.h"
#include "qt/rich_text_binder.h"
#include "qt/rich_text_pages.h"
#include "qt/screen_view.h"
#include "qt/testing/long_document.h"
#include "qt/testing/shots.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

namespace {

int failures = 0;
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

// The user says yes to every question and saves a PDF where the program suggests.
class YesDialogs : public ui::Dialogs {
  public:
    std::string pdf;
    std::vector<std::string> titles;
    ui::Answer message(const ui::Message& message) override {
        titles.push_back(message.title);
        return message.buttons == ui::Buttons::OK ? ui::Answer::OK : ui::Answer::Yes;
    }
    std::optional<std::string> input(const ui::InputRequest& request) override { return request.defaultText; }
    std::optional<std::string> openFile(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const ui::FileRequest&) override { return pdf; }
};

// Printing for real (into PDF files); programs are only recorded.
class PrintingDesktop : public ui::testing::RecordingDesktop {
  public:
    PrintingDesktop() {
        printerList = {ui::kPdfPrinter};
        current = ui::kPdfPrinter;
    }
    ui::RichTextPages* richTextPages() override { return &pages_; }

  private:
    qtview::QtRichTextPages pages_;
};

using qtview::testing::longDocument;

// The user at the progress dialog that shows during long work: its picture saved once into
// `picture`, then a click on Cancel. The labels seen are kept.
class CancellingUser {
  public:
    explicit CancellingUser(QString picture) : picture_(std::move(picture)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(widget);
                if (!dialog || !dialog->isVisible() || dialog->wasCanceled()) continue;
                labels.push_back(dialog->labelText().toStdString());
                if (!picture_.isEmpty()) dialog->grab().save(std::exchange(picture_, QString()));
                if (auto* cancel = dialog->findChild<QPushButton*>()) cancel->click();
            }
        });
        timer_.start(20);
    }
    std::vector<std::string> labels;

  private:
    QString picture_;
    QTimer timer_;
};

QImage grab(qtview::ScreenView& view, const ui::Form& form) {
    QApplication::processEvents();
    return view.view(form)->window()->grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
    qtview::testing::Shots shots(argc, argv);
    if (!shots) return 2;
    const std::filesystem::path& out = shots.out;
    velt::testing::TempFolder& folder = shots.folder;
    velt::testing::TempFolder& machine = shots.machine;
    YesDialogs dialogs;
    dialogs.pdf = (folder / "draft.pdf").string();
    PrintingDesktop desktop;
    {
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        program.screen().setSize(19200, 14400);
        qtview::ScreenView view(program.screen());
        velt::Form1& main = program.form1();
        main.show();

        velt::Form5& documents = program.form5();
        documents.show();
        grab(view, documents).save(QString::fromStdString((out / "document-window.png").string()));

        // The sample document shown as a generator shows its document.
        documents.generate(velt::Document::Form1,
                           [](velt::DocumentBuilder& b) { b << velt::sampleDocument(); });
        velt::Form8& preview = program.form8();
        check(preview.visible(), "the preview is shown");
        qtview::FormView* previewView = view.view(preview);
        QWidget* window = previewView->window();
        ui::user::resize(preview, 13500, 14700);  // the user makes the window larger
        QApplication::processEvents();
        check(preview.TXTextControl1.width() == 13300 && preview.TXTextControl1.height() == 13500,
              "the viewer follows the window's size");

        // Every menu caption is on the menu bar, inside the window.
        auto* bar = window->findChild<QMenuBar*>();
        check(bar != nullptr, "the preview has a menu bar");
        for (ui::Menu* menu : {&preview.print, &preview.Zoomin, &preview.Zoomout, &preview.options,
                               &preview.Exit, &preview.deb}) {
            QAction* action = previewView->action(*menu);
            check(action && action->text() == QString::fromStdString(menu->caption()),
                  "a menu caption as given");
            if (bar && action) check(bar->actionGeometry(action).right() <= window->width(), "a menu fits");
        }

        // Zoom out twice through the menu, as the user does, and back in once.
        previewView->action(preview.Zoomout)->trigger();
        previewView->action(preview.Zoomout)->trigger();
        previewView->action(preview.Zoomin)->trigger();
        QApplication::processEvents();
        auto* pages = dynamic_cast<qtview::PageView*>(previewView->widget(preview.TXTextControl1));
        check(preview.TXTextControl1.zoom() == 90, "zoom 100 -> 90 -> 80 -> 90");
        check(pages && pages->zoom() == 90, "the zoom reaches the view");
        check(pages && pages->layout() && pages->layout()->pageCount() == 3, "three pages shown");
        grab(view, preview).save(QString::fromStdString((out / "preview-window.png").string()));

        // Options > Print, answered yes: a draft of three pages in a PDF file.
        previewView->action(preview.menuprint)->trigger();
        check(std::filesystem::exists(dialogs.pdf) && std::filesystem::file_size(dialogs.pdf) > 1000,
              "the draft is printed into the PDF file");

        // The printer selection lists the PDF entry.
        previewView->action(preview.menuselectprinter)->trigger();
        QApplication::processEvents();
        if (velt::Form13* chooser = program.loadedForm13()) {
            check(chooser->List1.listCount() == 1 && chooser->List1.list(0) == ui::kPdfPrinter,
                  "the PDF entry");
            grab(view, *chooser).save(QString::fromStdString((out / "printer-selection.png").string()));
        } else {
            check(false, "Select Printer shows the printer selection");
        }

        // Esc in the preview brings back the main window; the preview stays open behind it.
        preview.show();
        QApplication::processEvents();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(pages, &esc);
        QApplication::processEvents();
        check(main.isActive() && preview.visible(), "Esc shows the main window");

        // A document of 1,500 pages: its layout shows its progress, and the user cancels it. The
        // preview then shows no pages; printing it lays it out anew, and cancelled again, prints
        // nothing and says nothing.
        {
            CancellingUser user(QString::fromStdString((out / "layout-progress.png").string()));
            documents.generate(velt::Document::Form1,
                               [](velt::DocumentBuilder& b) { b << longDocument(1500); });
            QApplication::processEvents();
            check(user.labels == std::vector<std::string>{"Laying out the document\u2026"},
                  "the long layout shows its progress");
            check(pages && pages->cancelled() && !pages->layout(), "a cancelled layout shows no pages");
            check(preview.caption() == "PREVIEW - ~form1.rtf", "the preview names the document");
            grab(view, preview).save(QString::fromStdString((out / "preview-cancelled.png").string()));
            std::filesystem::remove(dialogs.pdf);
            const size_t messages = dialogs.titles.size();
            previewView->action(preview.menuprint)->trigger();
            check(user.labels.size() == 2, "printing lays the document out again, with its progress");
            check(dialogs.titles.size() == messages + 1, "only the draft question is asked");
            check(!std::filesystem::exists(dialogs.pdf), "a cancelled print writes no file");
        }
    }
    return failures == 0 ? 0 : 1;
}
