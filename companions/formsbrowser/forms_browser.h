#pragma once
// The free legal forms browser, lexfold: fetches the maker's free legal forms page into the program
// folder and shows that copy in a window of its own, where the user follows the page's links.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companions/download/download.h"

#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

// The web-browser control: in the window model a place, a size and the focus, with the page it
// shows; the front end draws the page and reports the links the user follows.
class WebBrowser : public ui::PictureBox {
  public:
    WebBrowser(ui::Form& form, std::string name);
    const std::string& html() const { return html_; }
    // The page's web address: its links resolve against it.
    const std::string& address() const { return address_; }
    // A place on the page to show ("" for the top).
    const std::string& anchor() const { return anchor_; }
    void showPage(std::string html, std::string address, std::string anchor = {});
    // Told whenever the page or the place on it changes.
    std::function<void()> onPage;

  private:
    std::string html_, address_, anchor_;
};

struct FormsBrowserParts {
    std::string programFolder;  // with a trailing separator
    // Starts fetching `address` into `path` (at most `maxBytes`) off the window's thread.
    std::function<std::unique_ptr<BackgroundDownload>(const std::string& address, const std::string& path,
                                                      size_t maxBytes)>
        download;
};

inline constexpr const char* kFormsPageName = "freeform.htm";
inline constexpr const char* kNoFormsPage =
    "The free legal forms page has not been fetched yet: connect to the Internet, then press Start Over.";
inline constexpr const char* kLoadingCaption = "Loading the page...";
inline constexpr const char* kPageTooLarge = "This page cannot be shown: ";
// How often the window looks whether a download has ended, in milliseconds.
inline constexpr int kDownloadCheckInterval = 50;

class FormsBrowserForm : public ui::Form {
  public:
    FormsBrowserForm(ui::Screen& screen, FormsBrowserParts parts);

    // control      kind            caption         twips (left, top, width, height)
    ui::Label Label1{*this, "Label1"};              // bar, single border, red 192   0, 0, 9555, 375
    ui::CommandButton Command1{*this, "Command1"};  // "Start Over"                  45, 45, 1095, 240
    WebBrowser WebBrowser1{*this, "WebBrowser1"};   // the page                      0, 495, 2400, 1725
    ui::CommandButton Command2{*this, "Command2"};  // hidden: loadformspage
    ui::Label Label2{*this, "Label2"};              // "Loading the page...", on the bar  1200, 60, 3000, 240
    ui::CommandButton Command3{*this, "Command3"};  // "Stop", while a page loads       beside Start Over
    ui::Timer Timer1{*this, "Timer1"};              // while a page loads: has it come?

    // Starts fetching the page anew; the local copy is shown when the download ends, or at once when
    // the user stops it (the Click of Command2).
    void loadformspage();
    // The user followed a link of the page (its address as written in the page).
    void followLink(const std::string& link);
    // Whether a page is being fetched.
    bool loading() const { return pending_ != nullptr; }
    // Ends the download under way; the window goes on as if it had failed (the Click of Command3).
    void stopLoading();

    // The forms page address: the server address + "/2007lexfold/freeform.htm".
    std::string formsPageAddress() const;

  private:
    // What to do with a download once it has ended.
    struct Pending {
        std::unique_ptr<BackgroundDownload> download;
        std::function<void(bool fetched)> then;
    };
    void layout();
    void showLocalCopy();
    void showPage(const std::string& path, const std::string& address, const std::string& anchor,
                  bool discard);
    void fetch(const std::string& address, const std::string& path, std::function<void(bool)> then);
    void checkDownloads();
    void showLoading(bool on);

    FormsBrowserParts parts_;
    bool activated_ = false;
    std::unique_ptr<Pending> pending_;
    // Stopped downloads whose threads have not ended yet.
    std::vector<std::unique_ptr<BackgroundDownload>> stopping_;
};

}  // namespace velt
