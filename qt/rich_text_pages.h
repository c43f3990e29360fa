#pragma once
// The rich-text pages of the desktop for real: page counts and plain text from our page layout, the
// font dialog, and print jobs on a CUPS printer (QPrinterInfo) or into a PDF file.

#include <memory>
#include <string>

#include "qt/page_layout.h"
#include "ui/rich_text.h"

namespace qtview {

// The layout of `rtf` in the viewing font `viewFont` ("" for the document's own fonts), shared by
// the preview and its printing while either holds it. A layout that takes longer than a moment
// shows its progress, with a Cancel button; nullptr when the user cancels it.
std::shared_ptr<PageLayout> sharedLayout(const std::string& rtf, const std::string& viewFont);

class QtRichTextPages : public ui::RichTextPages {
  public:
    int pageCount(const ui::RichTextView& view) override;
    std::string plainText(const ui::RichTextView& view) override;
    std::optional<std::string> chooseFont(const std::string& current) override;
    std::unique_ptr<ui::PrintJob> startJob(const ui::RichTextView& view, const std::string& printer,
                                           const std::string& pdfFile, int& error) override;

  private:
    // The layout of the view's document, kept while the document and font stay the same.
    std::shared_ptr<PageLayout> layoutOf(const ui::RichTextView& view);
    std::shared_ptr<PageLayout> layout_;
    std::string rtf_, font_;
};

}  // namespace qtview
