#include "qt/rich_text_pages.h"

#include <QFontDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/controls.h"

namespace qtview {

namespace {

// One job: every page on the paper's full area, in twips.
class QtPrintJob : public ui::PrintJob {
  public:
    QtPrintJob(std::shared_ptr<PageLayout> layout, std::unique_ptr<QPrinter> printer)
        : layout_(std::move(layout)), printer_(std::move(printer)) {}
    ~QtPrintJob() override {
        if (painter_.isActive()) painter_.end();
    }

    bool begin() { return painter_.begin(printer_.get()); }
    bool printPage(int page) override {
        if (!painter_.isActive() || page < 1 || page > layout_->pageCount()) return false;
        painter_.save();
        const double scale = printer_->resolution() / 1440.0;
        painter_.scale(scale, scale);
        layout_->paintPage(painter_, page - 1);
        painter_.restore();
        return true;
    }
    bool newPage() override { return painter_.isActive() && printer_->newPage(); }
    bool end() override { return painter_.end() && printer_->printerState() != QPrinter::Error; }

  private:
    std::shared_ptr<PageLayout> layout_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

}  // namespace

std::shared_ptr<PageLayout> QtRichTextPages::layoutOf(const ui::RichTextView& view) {
    if (!layout_ || view.rtf() != rtf_ || view.viewFont() != font_) {
        rtf_ = view.rtf();
        font_ = view.viewFont();
        layout_ = std::make_shared<PageLayout>(rtf_, QString::fromStdString(font_));
    }
    return layout_;
}

int QtRichTextPages::pageCount(const ui::RichTextView& view) {
    if (view.rtf().empty()) return 0;
    return layoutOf(view)->pageCount();
}

std::string QtRichTextPages::plainText(const ui::RichTextView& view) {
    if (view.rtf().empty()) return {};
    QString text = layoutOf(view)->document().toPlainText();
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
    if (printer == ui::kPdfPrinter) {
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(QString::fromStdString(pdfFile));
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
        if (info.isNull()) {
            error = kPrinterError;
            return nullptr;
        }
        device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    std::shared_ptr<PageLayout> layout = layoutOf(view);
    device->setFullPage(true);
    device->setPageSize(QPageSize(
        QSizeF(layout->page().paperWidth / 1440.0, layout->page().paperHeight / 1440.0), QPageSize::Inch));
    device->setPageMargins(QMarginsF(0, 0, 0, 0));
    device->setDocName(QStringLiteral("Veltrane document"));
    auto job = std::make_unique<QtPrintJob>(layout, std::move(device));
    if (!job->begin()) {
        error = kPrinterError;
        return nullptr;
    }
    return job;
}

}  // namespace qtview
