#pragma once
// What the program asks of the desktop around it: starting programs, opening web addresses, the
// clipboard, the printers and the other programs' windows. The front end does it for real; tests record it
// (ui/testing).

#include <string>
#include <vector>

#include "ui/rich_text.h"

namespace ui {

struct StartRequest {
    std::string program;                 // path of the program
    std::vector<std::string> arguments;  // passed as they are, never through a shell
    std::string workingFolder;           // empty: the current folder
};

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Starts a program in a normal window without waiting for it; false when it could not start.
    virtual bool start(const StartRequest& request) = 0;
    // Opens a web address in the user's browser; false when that failed.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // Puts the RTF bytes on the clipboard as rich text (with `plainText` as the text flavour).
    virtual void setClipboardRtf(const std::string& rtf, const std::string& plainText) = 0;
    virtual std::string clipboardText() = 0;
    // The names of the installed printers and the current one ("" when none).
    virtual std::vector<std::string> printers() = 0;
    virtual std::string currentPrinter() = 0;
    virtual void setCurrentPrinter(const std::string& name) = 0;
    // The page layout and printing of rich-text documents; nullptr where there is none.
    virtual RichTextPages* richTextPages() { return nullptr; }
    // The titles of the desktop's top-level windows, other programs' too; empty where the desktop
    // does not list them (Wayland, no display).
    virtual std::vector<std::string> windowTitles() { return {}; }
    // Brings the first top-level window titled exactly `title` to the front; false when there is none
    // or the desktop does not let us.
    virtual bool activateWindow(const std::string& /*title*/) { return false; }
};

}  // namespace ui
