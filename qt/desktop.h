#pragma once
// The desktop for real: programs started with QProcess (an argument vector, no shell), web
// addresses through QDesktopServices, the system clipboard, the installed printers, and the other
// programs' windows on an X11 desktop (none are listed on Wayland or offscreen).

#include "qt/rich_text_pages.h"
#include "ui/desktop.h"

namespace qtview {

class QtDesktop : public ui::Desktop {
  public:
    bool start(const ui::StartRequest& request) override;
    bool openUrl(const std::string& url) override;
    void setClipboardText(const std::string& text) override;
    void setClipboardRtf(const std::string& rtf, const std::string& plainText) override;
    std::string clipboardText() override;
    std::vector<std::string> printers() override;
    // The printer chosen with setCurrentPrinter, else the system's default printer.
    std::string currentPrinter() override;
    void setCurrentPrinter(const std::string& name) override;
    ui::RichTextPages* richTextPages() override { return &pages_; }
    std::vector<std::string> windowTitles() override;
    bool activateWindow(const std::string& title) override;

  private:
    std::string current_;
    bool chosen_ = false;
    QtRichTextPages pages_;
};

}  // namespace qtview
