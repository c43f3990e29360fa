/*
 * Builds a small window that refreshes itself on each activation and unloads once. The constructor
 * lays out the controls and attaches the handlers; activation then places the window over the main
 * one and fills in both folders as they are at that moment. The button, Esc and deactivation meet
 * in one closing method, which lets only the first of them unload the window.
 */
#include "mainscreen/about_box.h"

#include "ui/control_layout.h"

namespace velt {
namespace {

std::string withoutSeparator(std::string folder) {
    // A lone "/" is the root and stays as it is; "/home/cases/" becomes "/home/cases".
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

std::string aboutText(const std::string& fileFolder, const std::string& programFolder) {
    std::string text = "Current file directory:  " + withoutSeparator(fileFolder);
    text += "\r\nCalculation Directory: " + withoutSeparator(programFolder);
    text += "\r\n\r\nThis program was updated on January 8, 2007   8:27am\r\n";
    for (const char* change :
         {"January 10, 2007 - Program released",
          "January 16, 2007 - Fixed bug in calculation of state tax code",
          "April 6, 2007 - Increased compatibility with Vista",
          "April 27, 2007 - Improvements in file handling and file permissions on networks.",
          "July 26, 2007 - Fixed bug to show $125 minimum monthly support for 4 or more "
          "children."})
        text += "\r\n" + std::string(change);
    return text;
}

Form12::Form12(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form12"), windows_(windows) {
    setCaption("About the Veltrane 2007");
    move(0, 0, 6240, 4320);
    setBorderStyle(1);
    setButtons(false, false, false);
    setBackColor(ui::color::White);
    keyPreview = true;
    applyControlLayout(*this, kForm12Layout);
    Label1.setBorderStyle(1);
    Label1.setBackColor(ui::color::White);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.setLocked(true);
    Text1.setFontSize(8);

    // Each activation builds the box afresh.
    onActivate = [this] {
        const Form1& main = windows_.form1();
        // Centred across the main window with the tops level: a main window at left 1000 with
        // width 12240 gives 1000 + 6120 - 3120 = 4000.
        move(main.left() + main.width() / 2 - width() / 2, main.top(), width(), height());
        Label1.setCaption(
            "This program calculates child support according to the Child Support Guidelines of the State of "
            "Iowa and prepares an affidavit of financial status.");
        Text1.setText(aboutText(main.File1.path(), windows_.folder()));
        // Shown from its first line.
        Text1.setSelStart(0);
    };
    onDeactivate = [this] { close(); };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Escape) return;
        keyCode = 0;
        close();
    };
    Command1.onClick = [this] { close(); };
}

void Form12::close() {
    if (closing_ || unloaded()) return;
    // Set before the unload, so that a deactivation raised while unloading returns at the test
    // above instead of unloading a second time.
    closing_ = true;
    unload();
}

}  // namespace velt
