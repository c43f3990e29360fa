#pragma once
// The preview window Form8: the document last generated, with its page layout; zoom, viewing font,
// draft printing, printer selection, copy to the clipboard and the word-processor hand-off.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form8 | "PREVIEW" | 0, 0, 9750, 6450 | | |
// | rich text | TXTextControl1 | | 30, 30, 9550, 5250 | | 0 |
// | menu | print | "PRINT and Edit in Word Processor" | | | |
// | menu | Zoomin | "     Zoom In     " | | | |
// | menu | Zoomout | "     Zoom Out     " | | | |
// | menu | options | "     Options     " | | | |
// | menu | menuprint | "Print" | | options | |
// | menu | menuselectprinter | "Select Printer" | | options | |
// | menu | menufontforviewing | "Font For Viewing" | | options | |
// | menu | menudefaultfont | "Default Font" | | options | |
// | menu | copytoclipboard | "Copy to Clipboard" | | options | |
// | menu | Exit | "               RETURN               " | | | |
// | menu | deb | "." | | | |
// | menu | testing | "Items In Testing or Evaluation - Do Not Use" | | deb | |
// | menu | twenty | "20%" (ticked) | | testing | |
// | menu | d | "Altered Financial Affidavit" | | testing | |

#include <string>

#include "shared/value.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

// The settings files of the preview: its placement (current folder) and the viewing font and zoom
// (program folder).
inline constexpr const char* kViewSizeFile = "vlt-viewsize.txt";
inline constexpr const char* kViewFontFile = "vlttxfont.txt";
inline constexpr const char* kCaptionPrefix = "PREVIEW - ";

// The zoom steps of Zoom In and Zoom Out; the zoom itself when nothing changes.
int zoomedIn(int zoom);
int zoomedOut(int zoom);

// The file name the print-to-file dialog suggests for the document file shown ("~form1.rtf"): the
// document's title and the parents' family names, "Worksheet Form 1 - Jensen.pdf".
std::string printFileName(const std::string& documentFile, const std::string& noncustodial,
                          const std::string& custodial);

class Form8 : public ui::Form {
  public:
    Form8(ui::Screen& screen, Windows& windows);

    ui::RichTextView TXTextControl1{*this, "TXTextControl1"};
    ui::Menu print{*this, "print"};
    ui::Menu Zoomin{*this, "Zoomin"};
    ui::Menu Zoomout{*this, "Zoomout"};
    ui::Menu options{*this, "options"};
    ui::Menu menuprint{*this, "menuprint", &options};
    ui::Menu menuselectprinter{*this, "menuselectprinter", &options};
    ui::Menu menufontforviewing{*this, "menufontforviewing", &options};
    ui::Menu menudefaultfont{*this, "menudefaultfont", &options};
    ui::Menu copytoclipboard{*this, "copytoclipboard", &options};
    ui::Menu Exit{*this, "Exit"};
    ui::Menu deb{*this, "deb"};
    ui::Menu testing{*this, "testing", &deb};
    ui::Menu twenty{*this, "twenty", &testing};
    ui::Menu d{*this, "d", &testing};

    // The twenty-percent preset: on (above 0) and which parents it applies to (1 = yes).
    Value twentypercent, twentypercentnc, twentypercentc;

    // The document file shown: the caption after "PREVIEW - ".
    std::string documentFile() const;

    // The "20%" item: switches the twenty-percent preset on (for the parents the user names) or off,
    // recalculates and shows Worksheet Form #2.
    void twentyToggle();

  private:
    void placeFromSettings();
    void applyViewFont();
    void keepOnScreen();
    void writeViewFont();
    void handOff();
    void zoom(bool in);
    void fontForViewing();
    void defaultFont();
    void copyToClipboard();
    void printDraft();

    Windows& windows_;
    bool closed_ = false;  // hidden by its close box
};

}  // namespace velt
