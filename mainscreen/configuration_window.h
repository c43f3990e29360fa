#pragma once
// The program configuration window Form17: the custodial colour, the two Worksheet Form #1 options,
// the automatic update check, the desktop icon, the word processor and the preparing firm. Opened from the
// online menu and by Alt+F2 without blocking the main window; it closes when another window of the program
// becomes active. Every setting is written at once when it changes.

#include <optional>
#include <string>

#include "mainscreen/main_window.h"
#include "shared/value.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

// The automatic update setting in the program folder: start-up checks for updates unless it holds 0.
inline constexpr const char* kAutoUpdateFile = "vlt-autoupdateconfig.txt";
// The preparing firm in the program folder: one line, the name printed after "Prepared by".
inline constexpr const char* kFirmNameFile = "vlt-firmname.txt";

// Line 1 of a settings file when it is a whole number from 0 to `highest` (blanks around it allowed);
// nothing when the file is missing or unreadable or holds anything else.
std::optional<int> storedChoice(const std::string& path, int highest);

namespace form17layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm17Layout[] = {
    // kind          name        caption                                                  left   top  width height container tab
    {Label,         "Label1",   "Change color of Custodial Parent areas:",                  240,  180, 4200,  255, "",  -1},
    {OptionButton,  "Option1",  "Alabaster",                                                360,  480, 1920,  285, "",   0},
    {OptionButton,  "Option2",  "Lilac",                                                    360,  780, 1920,  285, "",   1},
    {OptionButton,  "Option3",  "Petal",                                                    360, 1080, 1920,  285, "",   2},
    {OptionButton,  "Option4",  "Mint",                                                     360, 1380, 1920,  285, "",   3},
    {OptionButton,  "Option5",  "Lemon Chiffon",                                            360, 1680, 1920,  285, "",   4},
    {Label,         "Label2",   "Color Example",                                           2760,  480, 1800,  255, "",  -1},
    {TextBox,       "Text1",    "",                                                        2760,  780, 1800,  900, "",  -1},
    {CheckBox,      "Check1",   "Show Weekly Child Support -- when checked",                240, 2160, 6000,  285, "",   5},
    {CheckBox,      "Check2",   "Show Medical Percentage on Form #1 -- when checked",       240, 2490, 6000,  285, "",   6},
    {CheckBox,      "Check3",   "When checked, go online each time the program starts and check for important "
                                "FREE program updates.  All updates during the year are free. WE HIGHLY "
                                "RECOMMEND THIS BE CHECKED!",                               240, 2850, 6000, 1020, "",   7},
    {CommandButton, "Command2", "",                                                         240, 4020,  300,  285, "",   8},
    {Label,         "Label3",   "Create a desktop icon to launch this program",             660, 4050, 5580,  255, "",  -1},
    {CommandButton, "Command3", "",                                                         240, 4410,  300,  285, "",   9},
    {Label,         "Label4",   "Select a different word processor (such as Word or WordPerfect)",
                                                                                            660, 4440, 5580,  255, "",  -1},
    {Label,         "Label5",   "Preparing firm, printed after \"Prepared by\" on every document:",
                                                                                            240, 4860, 6000,  255, "",  -1},
    {TextBox,       "Text2",    "",                                                         240, 5130, 6000,  315, "",  10},
    {CommandButton, "Command1", "Close Window",                                            2310, 5610, 1860,  405, "",  11},
};
// clang-format on
}  // namespace form17layout
using form17layout::kForm17Layout;

class Form17 : public ui::Form {
  public:
    Form17(ui::Screen& screen, Windows& windows);

    ui::Label Label1{*this, "Label1"};
    ui::OptionButton Option1{*this, "Option1"}, Option2{*this, "Option2"}, Option3{*this, "Option3"},
        Option4{*this, "Option4"}, Option5{*this, "Option5"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text1{*this, "Text1"};     // the colour sample
    ui::CheckBox Check1{*this, "Check1"};  // weekly support on Worksheet Form #1
    ui::CheckBox Check2{*this, "Check2"};  // uncovered medical percentage on Worksheet Form #1
    ui::CheckBox Check3{*this, "Check3"};  // the automatic update check at start-up
    ui::CommandButton Command2{*this, "Command2"};
    ui::Label Label3{*this, "Label3"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::TextBox Text2{*this, "Text2"};  // the preparing firm
    ui::CommandButton Command1{*this, "Command1"};

    // The colour of the option clicked last: "&H" and eight hexadecimal digits, or a decimal number.
    Value cc;

    // Paints the sample with `cc` and writes it to "vlt-ccolor.txt" in the current folder.
    void cselect();

  private:
    void loadSettings();
    void chooseColour(const char* stored);
    void worksheetOption(ui::CheckBox& box, ui::CheckBox& documentBox, const char* file);
    void autoUpdateClicked();
    void desktopIcon();
    // Keeps the preparing firm typed in Text2: the main window's firmname and its settings file.
    void storeFirm();
    void close();
    // Tells the user a click's setting could not be written; the box keeps its new state.
    void notSaved(const std::string& reason);

    Windows& windows_;
    bool loading_ = false;
    bool closing_ = false;
};

}  // namespace velt
