#include "qt/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

namespace qtview {

namespace {

// A device of 1440 / `twipsPerUnit` dots an inch (1440 dots an inch is 56692.9 dots a metre; Qt
// rounds the metre back to whole dots an inch).
QImage deviceOf(int twipsPerUnit) {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dots = static_cast<int>(std::lround(56692.9 / twipsPerUnit));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    return image;
}

// Qt's text layout stops making progress once a document is about 2^23 units tall. A document
// read (not yet laid out) that looks very long is laid out in units of several twips, so that up to
// some 2,500 Letter pages stay below that height. The estimate is generous: every paragraph's text
// at its largest font, a character half the font size wide, lines 1.2 times the font size.
int unitFor(const QTextDocument& document, double lineWidth) {
    double height = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        double size = 12;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            size = std::max(size, it.fragment().charFormat().fontPointSize());
        const double twips = size * 20;
        const double lines = 1 + std::floor(block.length() * twips * 0.5 / std::max(720.0, lineWidth));
        height += lines * twips * 1.2 + block.blockFormat().topMargin() * 15;
    }
    constexpr double kTallest = 6'000'000;  // twips, with room for an estimate below the truth
    int unit = 1;
    while (height / unit > kTallest && unit < 16)
        unit *= 2;
    return unit;
}

}  // namespace

QPaintDevice& layoutDevice(int twipsPerUnit) {
    static QImage devices[] = {deviceOf(1), deviceOf(2), deviceOf(4), deviceOf(8), deviceOf(16)};
    int index = 0;
    while (index < 4 && (1 << index) < twipsPerUnit)
        ++index;
    return devices[index];
}

QPaintDevice& twipDevice() {
    return layoutDevice(1);
}

PageLayout::PageLayout(std::string_view rtf, const QString& viewFont, int twipsPerUnit,
                       const LayoutProgress& progress) {
    // Read first, laid out on no device yet; read again in coarser units where the text calls for
    // them (indents are held in the device's units).
    // The progress counts in thousandths: reading (once or twice) to 300, the first layout to 600,
    // the tabs wrapped to 800, the layout after them to 1000.
    complete_ = false;
    bool going = true;
    auto reading = [&](int from, int to) -> ReadProgress {
        if (!progress) return {};
        return [&progress, &going, from, to](size_t read, size_t size) {
            return going =
                       progress(from + static_cast<int>(static_cast<double>(to - from) * read / size), 1000);
        };
    };
    const int read = twipsPerUnit == 1 ? 300 : 150;
    page_ = readRtf(rtf, document_, viewFont, 1, reading(0, read));
    if (!going) return;
    const double width = std::max(720, page_.paperWidth - page_.marginLeft - page_.marginRight);
    const double height = std::max(720, page_.paperHeight - page_.marginTop - page_.marginBottom);
    unit_ = twipsPerUnit > 0 ? std::min(twipsPerUnit, 16) : unitFor(document_, width);
    if (unit_ > 1) {
        page_ = readRtf(rtf, document_, viewFont, unit_, reading(read, 300));
        if (!going) return;
        // On a coarse device the glyphs keep their design widths, not widths rounded to its dots.
        document_.setUseDesignMetrics(true);
    }
    document_.documentLayout()->setPaintDevice(&layoutDevice(unit_));
    document_.setPageSize(QSizeF(width / unit_, height / unit_));
    // Qt lays out a long document a piece at a time; the pages are measured and painted whole.
    complete_ = layOut(progress, 300, 600) && wrapTabsPastTheMargin(progress) && layOut(progress, 800, 1000);
}

bool PageLayout::layOut(const LayoutProgress& progress, int from, int to) {
    if (!progress) {
        document_.pageCount();
        return true;
    }
    // Laying out up to a block lays out everything before it: a step of blocks at a time.
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    const int blocks = document_.blockCount();
    constexpr int kStep = 500;
    for (int block = kStep; block < blocks; block += kStep) {
        layout->blockBoundingRect(document_.findBlockByNumber(block));
        if (!progress(from + static_cast<int>(static_cast<long long>(to - from) * block / blocks), 1000))
            return false;
    }
    document_.pageCount();
    return progress(to, 1000);
}

namespace {
constexpr double kTwipsPerPixel = 1440.0 / 96.0;  // tab stops are held in 96-dpi pixels
constexpr double kDefaultTab = 720;               // the default tab stops, every half inch
}  // namespace

bool PageLayout::wrapTabsPastTheMargin(const LayoutProgress& progress) {
    // A tab that would end past the right margin starts a line of its own, as word processors lay
    // it out (the fill-in line after a label that reaches past the tab stops goes to the next line).
    const double width = document_.pageSize().width();
    const int blocks = document_.blockCount();
    QTextBlock block = document_.begin();
    while (block.isValid()) {
        const int number = block.blockNumber();
        if (progress && number % 500 == 0 && !progress(600 + 200 * number / std::max(1, blocks), 1000))
            return false;
        const QString text = block.text();
        bool wrapped = false;
        for (qsizetype at = text.indexOf('\t'); at >= 0 && !wrapped; at = text.indexOf('\t', at + 1)) {
            const QTextLine line = block.layout()->lineForTextPosition(static_cast<int>(at));
            if (!line.isValid() || at == line.textStart()) continue;
            // The stop the tab goes to: the paragraph's next one, else the next default stop.
            const double x = line.cursorToX(static_cast<int>(at));
            double stop = -1;
            for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
                if (tab.position * kTwipsPerPixel / unit_ > x + 0.5) {
                    stop = tab.position * kTwipsPerPixel / unit_;
                    break;
                }
            const double every = kDefaultTab / unit_;
            if (stop < 0) stop = (std::floor(x / every) + 1) * every;
            if (stop <= width + 1) continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + static_cast<int>(at));
            cursor.insertText(QString(QChar::LineSeparator));
            wrapped = true;  // laid out again: looked at anew
        }
        if (!wrapped) block = block.next();
    }
    return true;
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
    painter.scale(unit_, unit_);
    painter.setPen(Qt::black);
    // Only the lines laid out on this page, each whole: a line of the page before or after is not
    // painted at all, not even clipped away. A line may start a few twips above the top of its
    // block, so the lines kept are those reaching into the page by more than a sliver.
    const double sliver = 20.0 / unit_;
    const QRectF lines(-page_.marginLeft, sliver, page_.paperWidth, height - 2 * sliver);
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
