#include "qt/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <cmath>

namespace qtview {

QPaintDevice& twipDevice() {
    // 1440 dots an inch is 56692.9 dots a metre; Qt rounds the metre back to 1440 dots an inch.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(56693);
        image.setDotsPerMeterY(56693);
        return image;
    }();
    return device;
}

PageLayout::PageLayout(std::string_view rtf, const QString& viewFont) {
    document_.documentLayout()->setPaintDevice(&twipDevice());
    page_ = readRtf(rtf, document_, viewFont);
    const double width = std::max(720, page_.paperWidth - page_.marginLeft - page_.marginRight);
    const double height = std::max(720, page_.paperHeight - page_.marginTop - page_.marginBottom);
    document_.setPageSize(QSizeF(width, height));
}

double PageLayout::textHeight() const {
    return document_.pageSize().height();
}

int PageLayout::pageCount() const {
    return std::max(1, document_.pageCount());
}

void PageLayout::paintPage(QPainter& painter, int index) const {
    painter.save();
    const QSizeF text = document_.pageSize();
    painter.translate(page_.marginLeft, page_.marginTop);
    // Only what lies on this page's text area: a line never straddles two pages.
    const QRectF area(0, 0, text.width() + page_.marginRight, text.height());
    painter.setClipRect(area);
    painter.translate(0, -index * text.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, index * text.height(), area.width(), text.height());
    context.palette.setColor(QPalette::Text, Qt::black);
    document_.documentLayout()->draw(&painter, context);
    painter.restore();
}

QImage PageLayout::renderPage(int index, double dpi) const {
    const double scale = dpi / 1440.0;
    QImage image(static_cast<int>(std::lround(page_.paperWidth * scale)),
                 static_cast<int>(std::lround(page_.paperHeight * scale)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintPage(painter, index);
    painter.end();
    return image;
}

}  // namespace qtview
