#pragma once
// A court document laid out in pages: read by our RTF reader into a QTextDocument on a 1440-dpi
// page device, so that one document unit is one twip, and painted page by page by our own code for
// the screen, the page count and the printer. Nothing is added to a page (no numbers, no headers).

#include <QImage>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string_view>

#include "qt/rtf_reader.h"

class QPainter;

namespace qtview {

// Told now and then how far a layout has come (`done` of `total`); answers false to stop it.
using LayoutProgress = std::function<bool(int done, int total)>;

class PageLayout {
  public:
    // `twipsPerUnit` 0: the document unit the document's length calls for (see unit()). With
    // `progress`, the layout goes a piece at a time and stops when `progress` says so: complete()
    // is false then, and the pages are not to be shown.
    explicit PageLayout(std::string_view rtf, const QString& viewFont = {}, int twipsPerUnit = 0,
                        const LayoutProgress& progress = {});
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    const RtfPage& page() const { return page_; }
    // Twips in one document unit: 1, but more for a document of many hundred pages (see unitFor).
    int unit() const { return unit_; }
    // False when the layout was stopped before it finished.
    bool complete() const { return complete_; }
    int pageCount() const;
    // The laid-out document (document units from the text area's top left corner, pages one after
    // the other, each the text area's height).
    QTextDocument& document() { return document_; }
    const QTextDocument& document() const { return document_; }
    // Height of a page's text area in document units.
    double textHeight() const;
    // Paints page `index` (from 0) onto a painter whose coordinates are twips from the paper's
    // top left corner.
    void paintPage(QPainter& painter, int index) const;
    // Page `index` as a picture at `dpi`, white paper.
    QImage renderPage(int index, double dpi) const;

  private:
    bool layOut(const LayoutProgress& progress, int from, int to);
    bool wrapTabsPastTheMargin(const LayoutProgress& progress);

    int unit_ = 1;
    bool complete_ = true;
    QTextDocument document_;
    RtfPage page_;
};

// The page device a document is laid out on: 1440 dots an inch, or 1440 / `twipsPerUnit` for a
// very long one (1, 2, 4, 8 or 16 twips a unit).
class QPaintDevice& layoutDevice(int twipsPerUnit);
class QPaintDevice& twipDevice();

}  // namespace qtview
