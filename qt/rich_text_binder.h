#pragma once
// The widget of a rich-text viewer (ui::RichTextView; its binder is richTextBinder()): the
// document's pages, painted by our page layout one under the other at the viewer's zoom.

#include <QAbstractScrollArea>
#include <memory>
#include <string>

#include "qt/page_layout.h"
#include "ui/controls.h"

namespace qtview {

class PageView : public QAbstractScrollArea {
  public:
    explicit PageView(QWidget* parent);
    // Shows the view's document at its zoom and viewing font (laid out again only when they change).
    void show(const ui::RichTextView& view);
    const PageLayout* layout() const { return layout_.get(); }
    int zoom() const { return zoom_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    double scale() const;
    void updateScrollBars();

    std::unique_ptr<PageLayout> layout_;
    std::string rtf_;
    std::string font_;
    int loads_ = -1;
    int zoom_ = 100;
};

}  // namespace qtview
