// The court documents' hot paths: the three-page sample document (every RTF construct the
// generators write) laid out and every page painted, and the temporary file written and loaded into
// the preview. Beside them, for reference, LibreOffice converting the same file to PDF, measured in
// the same run when soffice is installed (it is no dependency of the system).
//
//   QT_QPA_PLATFORM=offscreen document_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>

#include "documents/document_framework.h"
#include "documents/sample_document.h"
#include "qt/page_layout.h"
#include "shared/testing/temp_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace {

// The document laid out and every page painted, as printing it does.
void layOutAndPaint(benchmark::State& state, const std::string& rtf) {
    QImage page(816, 1056, QImage::Format_RGB32);  // Letter at 96 dpi
    int pages = 0;
    for (auto _ : state) {
        const qtview::PageLayout layout(rtf);
        pages = layout.pageCount();
        for (int i = 0; i < pages; ++i) {
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.scale(96.0 / 1440.0, 96.0 / 1440.0);
            layout.paintPage(painter, i);
        }
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["pages"] = pages;
}

void LayoutAndPaintEveryPage(benchmark::State& state) {
    layOutAndPaint(state, velt::sampleDocument());
}
BENCHMARK(LayoutAndPaintEveryPage)->Unit(benchmark::kMillisecond);

// A long document: the three-page sample's kinds of lines repeated over 1,500 pages, laid out and
// every page painted, as printing it does.
std::string longDocument(int pages) {
    std::string rtf =
        "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}}"
        "\\margl1440\\margr1440\\margt1440\\margb900\\sectd \\sbknone\\fs20 ";
    for (int page = 0; page < pages; ++page) {
        rtf += "\\pard \\qc\\plain\\f0\\fs20\\b Page " + std::to_string(page + 1) + "\\b0\\par \\par ";
        for (int line = 0; line < 54; ++line)
            rtf +=
                "\\pard \\tx360\\tqr\\tx7450\\plain\\f0\\fs20 A.\\tab Line of the affidavit  item\\tab "
                "$1,234.50\\par ";
        rtf += "\\pard \\par \\page ";
    }
    return rtf + "}";
}

void LayOutAndPaintALongDocument(benchmark::State& state) {
    layOutAndPaint(state, longDocument(static_cast<int>(state.range(0))));
}
BENCHMARK(LayOutAndPaintALongDocument)->Arg(1500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

class Preview : public ui::Form {
  public:
    explicit Preview(ui::Screen& screen) : ui::Form(screen, "Preview") {}
    ui::RichTextView View{*this, "View"};
};

void WriteTemporaryFileAndLoadIt(benchmark::State& state) {
    const std::string rtf = velt::sampleDocument();
    velt::testing::TempFolder folder;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    Preview preview(screen);
    for (auto _ : state) {
        if (!velt::writeTemporaryDocument(folder.folder(), "~form1.rtf", rtf))
            state.SkipWithError("write failed");
        preview.View.setRtf("");
        if (!preview.View.loadFile(folder.folder() + "~form1.rtf")) state.SkipWithError("load failed");
    }
}
BENCHMARK(WriteTemporaryFileAndLoadIt)->Unit(benchmark::kMicrosecond);

// The reference: one conversion of the same file by LibreOffice, started fresh each time.
void LibreOfficeConvertsTheSameFile(benchmark::State& state) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        state.SkipWithError("soffice is not installed (reference only)");
        return;
    }
    velt::testing::TempFolder folder;
    if (!velt::writeTemporaryDocument(folder.folder(), "~form1.rtf", velt::sampleDocument())) return;
    const QString profile =
        "-env:UserInstallation=file://" + QString::fromStdString(folder.folder()) + "profile";
    for (auto _ : state) {
        QProcess process;
        process.start(soffice, {profile, "--headless", "--convert-to", "pdf", "--outdir",
                                QString::fromStdString(folder.folder()),
                                QString::fromStdString(folder.folder() + "~form1.rtf")});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            state.SkipWithError("soffice failed");
    }
}
BENCHMARK(LibreOfficeConvertsTheSameFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
