#pragma once
// The free legal forms browser, lexfold: fetches the maker's free legal forms page into the program
// folder and shows that copy in a window of its own, where the user follows the page's links.

#include <functional>
#include <string>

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
    std::function<bool(const std::string& address, const std::string& path)> download;
};

inline constexpr const char* kFormsPageName = "freeform.htm";
inline constexpr const char* kNoFormsPage =
    "The free legal forms page has not been fetched yet: connect to the Internet, then press Start Over.";

class FormsBrowserForm : public ui::Form {
  public:
    FormsBrowserForm(ui::Screen& screen, FormsBrowserParts parts);

    // control      kind            caption         twips (left, top, width, height)
    ui::Label Label1{*this, "Label1"};              // bar, single border, red 192   0, 0, 9555, 375
    ui::CommandButton Command1{*this, "Command1"};  // "Start Over"                  45, 45, 1095, 240
    WebBrowser WebBrowser1{*this, "WebBrowser1"};   // the page                      0, 495, 2400, 1725
    ui::CommandButton Command2{*this, "Command2"};  // hidden: loadformspage

    // Fetches the page anew and shows the local copy (the Click of Command2).
    void loadformspage();
    // The user followed a link of the page (its address as written in the page).
    void followLink(const std::string& link);

    // The forms page address: the server address + "/2007lexfold/freeform.htm".
    std::string formsPageAddress() const;

  private:
    void layout();
    void showLocalCopy();

    FormsBrowserParts parts_;
    bool activated_ = false;
};

}  // namespace velt
