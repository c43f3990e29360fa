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
    // A long layout shows its progress; cancelled, the view shows no pages (its grey background
    // alone) until another document or viewing font is loaded.
    void show(const ui::RichTextView& view);
    const PageLayout* layout() const { return layout_.get(); }
    // The layout of the document shown was cancelled.
    bool cancelled() const { return cancelled_; }
    int zoom() const { return zoom_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    double scale() const;
    void updateScrollBars();

    std::shared_ptr<PageLayout> layout_;
    std::string rtf_;
    std::string font_;
    int loads_ = -1;
    int zoom_ = 100;
    bool cancelled_ = false;
    bool layingOut_ = false;                       // show() is laying out (events come in meanwhile)
    const ui::RichTextView* showAgain_ = nullptr;  // shown while laying out: shown once more after
};

}  // namespace qtview
