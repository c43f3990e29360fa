/*
 * Stands in for the real desktop by appending each request to a public vector and answering with a
 * result the test set beforehand. Printing goes one level deeper: startJob() adds an entry to the
 * jobs of RecordingPages and returns a RecordedJob, which writes its steps into that entry as
 * pages are printed. Requests to start a program or open an address are logged even when the
 * preset result is a failure, whereas a refused print job or an unmatched window title leaves no
 * entry.
 */
#include "ui/testing/recording_desktop.h"

#include "ui/controls.h"

namespace ui::testing {

bool RecordingDesktop::start(const StartRequest& request) {
    started.push_back(request);
    return startResult;
}

bool RecordingDesktop::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return openUrlResult;
}

// Plain text replaces the whole clipboard, so the rich text of an earlier write is dropped too.
void RecordingDesktop::setClipboardText(const std::string& text) {
    clipboardWrites.push_back(text);
    clipboard = text;
    clipboardRtf.clear();
}

void RecordingDesktop::setClipboardRtf(const std::string& rtf, const std::string& plainText) {
    clipboardWrites.push_back(rtf);
    clipboard = plainText;
    clipboardRtf = rtf;
}

namespace {
// Refers to its entry by index because a later startJob() may grow the vector and move the
// entries. The vector itself must outlive the job.
class RecordedJob : public PrintJob {
  public:
    RecordedJob(std::vector<RecordingPages::Job>& jobs, size_t index, int stopAtPage)
        : jobs_(jobs), index_(index), stopAtPage_(stopAtPage) {}
    // A job released without end() is marked, so a test can tell an abandoned job from a finished
    // one.
    ~RecordedJob() override {
        if (!ended_) jobs_[index_].steps.push_back("thrown away");
    }
    bool printPage(int page) override {
        // The page at which the user stops is not recorded: with stopAtPage 2 the steps hold "page
        // 1" but no "page 2".
        if (page == stopAtPage_) {
            cancelled_ = true;
            return false;
        }
        jobs_[index_].steps.push_back("page " + std::to_string(page));
        return true;
    }
    bool newPage() override {
        jobs_[index_].steps.push_back("new page");
        return true;
    }
    bool end() override {
        jobs_[index_].steps.push_back("end");
        ended_ = true;
        return true;
    }
    bool cancelled() const override { return cancelled_; }

  private:
    std::vector<RecordingPages::Job>& jobs_;
    size_t index_;
    int stopAtPage_;
    bool cancelled_ = false, ended_ = false;
};
}  // namespace

int RecordingPages::pageCount(const RichTextView& view) {
    // An empty document has 0 pages even when layoutStopped is set, since this test comes first.
    if (view.rtf().empty()) return 0;
    if (layoutStopped) return -1;
    int pages = 1;
    // Two breaks give 3 pages: the count starts at 1 and each match adds one.
    for (size_t at = view.rtf().find("\\page"); at != std::string::npos;
         at = view.rtf().find("\\page", at + 1))
        ++pages;
    return pages;
}

std::string RecordingPages::plainText(const RichTextView& view) {
    return view.rtf();
}

std::optional<std::string> RecordingPages::chooseFont(const std::string&) {
    ++fontDialogs;
    return fontAnswer;
}

std::unique_ptr<PrintJob> RecordingPages::startJob(const RichTextView&, const std::string& printer,
                                                   const std::string& pdfFile, int& error) {
    if (startError != 0) {
        error = startError;
        return nullptr;
    }
    jobs.push_back({printer, pdfFile, {}});
    // The stop page is copied into the job, so changing stopAtPage later affects only jobs started
    // after that.
    return std::make_unique<RecordedJob>(jobs, jobs.size() - 1, stopAtPage);
}

bool RecordingDesktop::activateWindow(const std::string& title) {
    for (const std::string& window : windows)
        if (window == title) {
            activatedWindows.push_back(title);
            return true;
        }
    return false;
}

}  // namespace ui::testing
