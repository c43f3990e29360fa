// The rich-text view: the document's pages, painted by our page layout one under the other at the
// viewer's zoom, in a scrolled view.
#include "qt/rich_text_binder.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <cmath>
#include <utility>

#include "qt/binder.h"
#include "qt/rich_text_pages.h"

namespace qtview {

namespace {

// Turns a viewer's RTF into a scrolled column of pages. The binder creates a PageView for an item
// and passes later RichText changes to its show(), which obtains a layout, sets the scroll ranges
// and requests a repaint. Painting recomputes page positions from the same scale, rounding and gap
// as the scroll ranges, so those formulas must change together. Laying out can run the event loop,
// so show() has to cope with being called again, or the widget being destroyed, before it
// finishes.
constexpr int kGap = 12;  // pixels around and between the pages

class RichTextBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        auto* view = new PageView(host.parentFor(*item.control));
        host.registerWidget(view->viewport(), *item.control, Role::Viewport);
        view->show(static_cast<const ui::RichTextView&>(*item.control));
        item.widget = view;
    }
    bool apply(Item& item, ui::Property property, ViewHost&) const override {
        if (property != ui::Property::RichText) return false;
        if (auto* view = dynamic_cast<PageView*>(item.widget))
            view->show(static_cast<const ui::RichTextView&>(*item.control));
        return true;
    }
};

}  // namespace

const Binder& richTextBinder() {
    static const RichTextBinder binder;
    return binder;
}

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(palette);
}

void PageView::show(const ui::RichTextView& view) {
    // A call arriving during layout only leaves its view here; the outer call shows it once the
    // layout returns, and the latest such call wins.
    if (layingOut_) {
        showAgain_ = &view;
        return;
    }
    const bool loaded = view.loads() != loads_;
    // With a layout, only a different text or font needs a new one; reloading the same text just
    // scrolls to the top. Without one, a cancelled document is not retried on a mere zoom change,
    // but loading it again does retry.
    if (!layout_ ? (loaded || !cancelled_ || view.rtf() != rtf_ || view.viewFont() != font_)
                 : (view.rtf() != rtf_ || view.viewFont() != font_)) {
        rtf_ = view.rtf();
        font_ = view.viewFont();
        layout_ = nullptr;  // nothing half laid out is painted meanwhile
        cancelled_ = false;
        if (!rtf_.empty()) {
            // Events handled during the layout may delete this widget; the guard must be tested
            // before any member is touched.
            const QPointer<PageView> self(this);
            layingOut_ = true;
            std::shared_ptr<PageLayout> layout = sharedLayout(rtf_, font_);
            if (!self) return;
            layingOut_ = false;
            layout_ = std::move(layout);
            cancelled_ = !layout_;
            if (const ui::RichTextView* again = std::exchange(showAgain_, nullptr)) {
                show(*again);
                return;
            }
        }
    }
    zoom_ = view.zoom();
    updateScrollBars();
    // A document just loaded opens at its first page, whatever the one before showed.
    if (loaded) {
        loads_ = view.loads();
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }
    viewport()->update();
}

double PageView::scale() const {
    // Pixels per twip, a twip being 1/1440 inch: at zoom 100 and 96 dpi, paper 12240 twips wide
    // becomes 816 pixels.
    return zoom_ / 100.0 * logicalDpiX() / 1440.0;
}

void PageView::updateScrollBars() {
    if (!layout_) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const double s = scale();
    const int pageWidth = static_cast<int>(std::lround(layout_->page().paperWidth * s));
    const int pageHeight = static_cast<int>(std::lround(layout_->page().paperHeight * s));
    const int width = pageWidth + 2 * kGap;
    // One gap above each page and one below the last: three pages of 1056 pixels take 3 * 1068 +
    // 12 = 3216.
    const int height = layout_->pageCount() * (pageHeight + kGap) + kGap;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, pageHeight / 20));
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PageView::paintEvent(QPaintEvent* event) {
    if (!layout_) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double s = scale();
    const int pageWidth = static_cast<int>(std::lround(layout_->page().paperWidth * s));
    const int pageHeight = static_cast<int>(std::lround(layout_->page().paperHeight * s));
    // Centres the page while there is room: 816 pixels in a viewport of 1000 start at 92. A wider
    // page starts at the gap and moves with the scroll bar.
    const int left = std::max(kGap, (viewport()->width() - pageWidth) / 2) - horizontalScrollBar()->value();
    for (int page = 0; page < layout_->pageCount(); ++page) {
        const int top = kGap + page * (pageHeight + kGap) - verticalScrollBar()->value();
        const QRect paper(left, top, pageWidth, pageHeight);
        if (!paper.intersects(event->rect())) continue;
        painter.fillRect(paper, Qt::white);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        // The outline is drawn one pixel outside the paper on all sides, so it covers none of the
        // page.
        painter.drawRect(paper.adjusted(-1, -1, 0, 0));
        painter.save();
        painter.translate(left, top);
        painter.scale(s, s);
        layout_->paintPage(painter, page);
        painter.restore();
    }
}

}  // namespace qtview
