#pragma once
// A desktop for tests: records every call, with settable results and a fake printer list.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/desktop.h"

namespace ui::testing {

// Pages of a document without a layout: one page, plus one for each "\\page"; the plain text is
// the RTF as it is. Print jobs are recorded.
class RecordingPages : public RichTextPages {
  public:
    struct Job {
        std::string printer, pdfFile;
        std::vector<std::string> steps;  // "page 1", "new page", "end", "thrown away"
    };
    std::vector<Job> jobs;
    std::optional<std::string> fontAnswer;  // what the font dialog answers
    int fontDialogs = 0;
    int startError = 0;          // non-zero: no job starts, with this error
    bool layoutStopped = false;  // the user stops the layout: the page count is -1
    int stopAtPage = 0;          // non-zero: the user stops the job when this page is to print

    int pageCount(const RichTextView& view) override;
    std::string plainText(const RichTextView& view) override;
    std::optional<std::string> chooseFont(const std::string& current) override;
    std::unique_ptr<PrintJob> startJob(const RichTextView& view, const std::string& printer,
                                       const std::string& pdfFile, int& error) override;
};

class RecordingDesktop : public Desktop {
  public:
    std::vector<StartRequest> started;
    std::vector<std::string> openedUrls;
    // Every clipboard write, in order: the text, or the RTF bytes for setClipboardRtf.
    std::vector<std::string> clipboardWrites;
    std::string clipboard;     // the text on the clipboard
    std::string clipboardRtf;  // the rich text on the clipboard, "" when none

    bool startResult = true;
    bool openUrlResult = true;
    std::vector<std::string> printerList = {"Test Printer", "PDF"};
    std::string current = "Test Printer";
    // The other programs' windows on the desktop, and the titles activated, in order.
    std::vector<std::string> windows;
    std::vector<std::string> activatedWindows;

    bool start(const StartRequest& request) override;
    bool openUrl(const std::string& url) override;
    void setClipboardText(const std::string& text) override;
    void setClipboardRtf(const std::string& rtf, const std::string& plainText) override;
    std::string clipboardText() override { return clipboard; }
    std::vector<std::string> printers() override { return printerList; }
    std::string currentPrinter() override { return current; }
    void setCurrentPrinter(const std::string& name) override { current = name; }
    RecordingPages pages;
    RichTextPages* richTextPages() override { return &pages; }
    std::vector<std::string> windowTitles() override { return windows; }
    bool activateWindow(const std::string& title) override;
};

}  // namespace ui::testing
