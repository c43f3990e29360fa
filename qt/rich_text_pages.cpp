#include "qt/rich_text_pages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <optional>

#include "ui/controls.h"
#include "ui/dialogs.h"

namespace qtview {

namespace {

// Work that takes longer than this shows its progress.
constexpr qint64 kMomentMs = 500;

// The progress of long work: nothing for the first moment (the work goes on without handling any
// events), then a window-modal progress dialog with Cancel; while it shows, events are handled at
// every step, so that the program stays responsive and the user can cancel.
class Progress {
  public:
    Progress(QString label, int total) : label_(std::move(label)), total_(total) { clock_.start(); }
    // Reports `done` of the total; false once the user has cancelled.
    bool step(int done, const QString& label = {}) {
        if (!dialog_ && clock_.elapsed() < kMomentMs) return true;
        if (!dialog_) {
            dialog_.emplace(label_, QStringLiteral("Cancel"), 0, total_);
            dialog_->setWindowTitle(QString::fromUtf8(ui::kDefaultTitle));
            dialog_->setWindowModality(Qt::ApplicationModal);
            dialog_->setMinimumDuration(0);
            dialog_->setAutoClose(false);
            dialog_->setAutoReset(false);
            dialog_->show();
        }
        if (!label.isEmpty()) dialog_->setLabelText(label);
        dialog_->setValue(done);  // handles the events waiting, a click on Cancel among them
        return !dialog_->wasCanceled();
    }

  private:
    QString label_;
    int total_;
    QElapsedTimer clock_;
    std::optional<QProgressDialog> dialog_;
};

// One job: every page on the paper's full area, in twips. A PDF is written beside the file chosen
// and put in its place once complete; a job cancelled or failed leaves no file behind (and an older
// file of that name as it was).
class QtPrintJob : public ui::PrintJob {
  public:
    QtPrintJob(std::shared_ptr<PageLayout> layout, std::unique_ptr<QPrinter> printer, QString pdfFile)
        : layout_(std::move(layout)),
          printer_(std::move(printer)),
          pdfFile_(std::move(pdfFile)),
          progress_(QStringLiteral("Printing"), layout_->pageCount()) {}
    ~QtPrintJob() override {
        if (!ended_) {
            // Let go unfinished: a printer that can withdraw the job does; the file is removed.
            printer_->abort();
            if (painter_.isActive()) painter_.end();
            if (!pdfFile_.isEmpty()) QFile::remove(printer_->outputFileName());
        }
    }

    bool begin() { return painter_.begin(printer_.get()); }
    bool printPage(int page) override {
        if (!painter_.isActive() || cancelled_ || page < 1 || page > layout_->pageCount()) return false;
        if (!progress_.step(page - 1,
                            QStringLiteral("Printing page %1 of %2").arg(page).arg(layout_->pageCount()))) {
            cancelled_ = true;
            return false;
        }
        painter_.save();
        const double scale = printer_->resolution() / 1440.0;
        painter_.scale(scale, scale);
        layout_->paintPage(painter_, page - 1);
        painter_.restore();
        return true;
    }
    bool newPage() override { return painter_.isActive() && printer_->newPage(); }
    bool end() override {
        ended_ = true;
        const bool printed = painter_.end() && printer_->printerState() != QPrinter::Error;
        if (pdfFile_.isEmpty()) return printed;
        const QString written = printer_->outputFileName();
        if (!printed) {
            QFile::remove(written);
            return false;
        }
        QFile::remove(pdfFile_);
        return QFile::rename(written, pdfFile_);
    }
    bool cancelled() const override { return cancelled_; }

  private:
    std::shared_ptr<PageLayout> layout_;
    std::unique_ptr<QPrinter> printer_;
    QString pdfFile_;  // the PDF file chosen; "" on a printer
    QPainter painter_;
    Progress progress_;
    bool cancelled_ = false, ended_ = false;
};

struct KeptLayout {
    std::string rtf, font;
    std::weak_ptr<PageLayout> layout;
};

KeptLayout& keptLayout() {
    static KeptLayout kept;
    return kept;
}

}  // namespace

std::shared_ptr<PageLayout> sharedLayout(const std::string& rtf, const std::string& viewFont) {
    KeptLayout& kept = keptLayout();
    if (std::shared_ptr<PageLayout> layout = kept.layout.lock();
        layout && kept.rtf == rtf && kept.font == viewFont)
        return layout;
    Progress progress(QStringLiteral("Laying out the document\u2026"), 1000);
    auto layout = std::make_shared<PageLayout>(rtf, QString::fromStdString(viewFont), 0,
                                               [&](int done, int) { return progress.step(done); });
    if (!layout->complete()) return nullptr;
    kept = {rtf, viewFont, layout};
    return layout;
}

std::shared_ptr<PageLayout> QtRichTextPages::layoutOf(const ui::RichTextView& view) {
    if (!layout_ || view.rtf() != rtf_ || view.viewFont() != font_) {
        layout_ = sharedLayout(view.rtf(), view.viewFont());
        rtf_ = view.rtf();
        font_ = view.viewFont();
    }
    return layout_;
}

int QtRichTextPages::pageCount(const ui::RichTextView& view) {
    if (view.rtf().empty()) return 0;
    const std::shared_ptr<PageLayout> layout = layoutOf(view);
    return layout ? layout->pageCount() : -1;
}

std::string QtRichTextPages::plainText(const ui::RichTextView& view) {
    if (view.rtf().empty()) return {};
    QString text;
    if (const std::shared_ptr<PageLayout> layout = layoutOf(view)) {
        text = layout->document().toPlainText();
    } else {
        // Its layout cancelled, the document's text as read.
        QTextDocument document;
        readRtf(view.rtf(), document, QString::fromStdString(view.viewFont()));
        text = document.toPlainText();
    }
    text.replace(QChar::LineSeparator, '\n');
    return text.toStdString();
}

std::optional<std::string> QtRichTextPages::chooseFont(const std::string& current) {
    bool ok = false;
    QFont start(current.empty() ? QStringLiteral("Liberation Serif") : QString::fromStdString(current));
    const QFont font = QFontDialog::getFont(&ok, start, nullptr, QStringLiteral("Font For Viewing"));
    if (!ok) return std::nullopt;
    return font.family().toStdString();
}

std::unique_ptr<ui::PrintJob> QtRichTextPages::startJob(const ui::RichTextView& view,
                                                        const std::string& printer,
                                                        const std::string& pdfFile, int& error) {
    constexpr int kPrinterError = 482;
    std::unique_ptr<QPrinter> device;
    QString pdf;
    if (printer == ui::kPdfPrinter) {
        pdf = QString::fromStdString(pdfFile);
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdf + QStringLiteral(".part"));
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
        if (info.isNull()) {
            error = kPrinterError;
            return nullptr;
        }
        device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    std::shared_ptr<PageLayout> layout = layoutOf(view);
    if (!layout) {
        error = kPrinterError;
        return nullptr;
    }
    device->setFullPage(true);
    device->setPageSize(QPageSize(
        QSizeF(layout->page().paperWidth / 1440.0, layout->page().paperHeight / 1440.0), QPageSize::Inch));
    device->setPageMargins(QMarginsF(0, 0, 0, 0));
    device->setDocName(QStringLiteral("Veltrane document"));
    auto job = std::make_unique<QtPrintJob>(layout, std::move(device), pdf);
    if (!job->begin()) {
        error = kPrinterError;
        return nullptr;
    }
    return job;
}

}  // namespace qtview
