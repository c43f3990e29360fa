#pragma once
// The page layout of a rich-text viewer's document, done by the front end: the page count, the
// plain text, the viewer's font dialog and printing page by page.

#include <memory>
#include <optional>
#include <string>

namespace ui {

class RichTextView;

// The entry of the printer list that prints into a PDF file (the user picks where to save it).
inline constexpr const char* kPdfPrinter = "Print to File (PDF)";

// One print job: pages go to the printer in the order printed, all in this one job. A job let go
// without end() is thrown away: a file it was to write is not left behind.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    // Prints page `page` (from 1) of the document on the printer's current page; false also once the
    // user has stopped the job.
    virtual bool printPage(int page) = 0;
    // Starts the printer's next page.
    virtual bool newPage() = 0;
    // Ends the job; false when the printer reported a failure.
    virtual bool end() = 0;
    // True once the user has stopped the job while it printed (no failure to report).
    virtual bool cancelled() const { return false; }
};

class RichTextPages {
  public:
    virtual ~RichTextPages() = default;
    // The document's pages as laid out (at least 1 once something is loaded); -1 when the user
    // stopped the layout before it finished.
    virtual int pageCount(const RichTextView& view) = 0;
    // The document as plain text, paragraphs ending in a line break.
    virtual std::string plainText(const RichTextView& view) = 0;
    // The font dialog for the viewing font: the chosen font's name, nullopt when cancelled.
    virtual std::optional<std::string> chooseFont(const std::string& current) = 0;
    // Starts a print job of the view's document on `printer` (for kPdfPrinter, into `pdfFile`);
    // nullptr with `error` set when no job could be started.
    virtual std::unique_ptr<PrintJob> startJob(const RichTextView& view, const std::string& printer,
                                               const std::string& pdfFile, int& error) = 0;
};

}  // namespace ui
