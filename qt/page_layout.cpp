#include "qt/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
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
    // The page of the last line: the fixed height of a line at the foot of a page may reach a few
    // twips past the text area without starting a page of its own.
    const QTextBlock last = document_.lastBlock();
    const QTextLayout* lines = last.layout();
    if (!lines || lines->lineCount() == 0) return std::max(1, document_.pageCount());
    const QTextLine line = lines->lineAt(lines->lineCount() - 1);
    const double middle = lines->position().y() + line.y() + line.height() / 2;
    return std::max(1, static_cast<int>(std::floor(middle / document_.pageSize().height())) + 1);
}

void PageLayout::paintPage(QPainter& painter, int index) const {
    const double height = document_.pageSize().height();
    const double top = index * height;
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    // The first block that reaches down onto this page (blocks lie one under the other).
    int low = 0, high = document_.blockCount() - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (layout->blockBoundingRect(document_.findBlockByNumber(middle)).bottom() <= top)
            low = middle + 1;
        else
            high = middle;
    }
    painter.save();
    painter.translate(page_.marginLeft, page_.marginTop);
    painter.setPen(Qt::black);
    // Only the lines laid out on this page, each whole: a line of the page before or after is not
    // painted at all, not even clipped away. A line may start a few twips above the top of its
    // block, so the lines kept are those reaching into the page by more than a sliver.
    constexpr double kSliver = 20;
    const QRectF lines(-page_.marginLeft, kSliver, page_.paperWidth, height - 2 * kSliver);
    for (QTextBlock block = document_.findBlockByNumber(low); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        if (text->position().y() >= top + height) break;
        text->draw(&painter, QPointF(0, -top), {}, lines);
    }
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
