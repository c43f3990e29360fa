/*
 * Lets the user pick a word processor from a list that starts with the default row and ends with
 * the browse row, and writes the pick to the choice file. Loading fills the list and selects the
 * last choice, a click explains a row or opens the file dialog, and OK saves and closes. Row r
 * shows programs_[r - 1], so the list and the vector must change together.
 */
#include "companions/wpselect/chooser_window.h"

#include "ui/dialogs.h"
#include "ui/screen.h"

namespace velt {

ChooserForm::ChooserForm(ui::Screen& screen, std::string folder)
    : ui::Form(screen, "Form1"), folder_(std::move(folder)) {
    setCaption("Select A Word Processor - Veltrane 2007");
    setBorderStyle(3);
    setButtons(false, false, true);
    move(2400, 1800, 6090, 4725);
    applyControlLayout(*this, kChooserLayout);
    Label2.setWordWrap(true);
    Label2.setForeColor(ui::rgb(0, 0, 128));
    List1.setRowHeight(330);

    onLoad = [this] { fill(); };
    List1.onClick = [this] { rowChosen(); };
    List1.onDblClick = [this] {
        if (List1.listIndex() >= 0 && List1.listIndex() != browseRow()) choose();
    };
    Command1.onClick = [this] { choose(); };
    Command2.onClick = [this] { end(); };
    // Also covers a window closed without either button.
    onUnload = [this](int&) { ended_ = true; };
}

void ChooserForm::fill() {
    programs_ = wordProcessors();
    List1.clear();
    List1.addItem(kDefaultRow);
    for (const WordProcessor& program : programs_)
        List1.addItem(program.name);
    List1.addItem(kBrowseRow);
    // The choice made last time, when it is still there; else the desktop's default.
    int row = 0;
    if (const std::optional<Choice> choice = readChoice(folder_); choice && !choice->program.empty()) {
        // -1 means not found yet; the loop stops at the first match because it sets the row.
        row = -1;
        for (size_t i = 0; i < programs_.size() && row < 0; ++i)
            if (programs_[i].program == choice->program &&
                (choice->desktopId.empty() || programs_[i].desktopId == choice->desktopId))
                row = static_cast<int>(i) + 1;
        if (row < 0) {
            // A program picked by browsing may not be among those found, so it is added again if
            // it can still be used; otherwise the default row is selected.
            if (std::optional<WordProcessor> browsed = browsedProgram(choice->program)) {
                programs_.push_back(*browsed);
                List1.addItem(browsed->name, browseRow());
                row = browseRow() - 1;
            } else {
                row = 0;
            }
        }
    }
    if (onRows) onRows();
    List1.setListIndex(row);
}

void ChooserForm::rowChosen() {
    const int row = List1.listIndex();
    if (row == browseRow()) return browse();
    if (row < 0) return;
    // Never the browse row, so browse() has a real row to return to when it is cancelled or the
    // file is refused.
    lastRow_ = row;
    Label2.setCaption(row == 0 ? kDefaultExplained : programs_[static_cast<size_t>(row - 1)].program);
}

void ChooserForm::browse() {
    ui::FileRequest request;
    request.title = "Select the word processor's program";
    request.startFolder = "/usr/bin";
    const std::optional<std::string> path = screen().dialogs().openFile(request);
    std::optional<WordProcessor> browsed;
    if (path) {
        browsed = browsedProgram(*path);
        if (!browsed) screen().dialogs().msgBox("This file is not a program that can be started:\r" + *path);
    }
    if (!browsed) {
        List1.setListIndex(lastRow_);
        return;
    }
    programs_.push_back(*browsed);
    // The new row goes in just before the browse row, which moves down by one; hence the index
    // browseRow() - 1 below.
    List1.addItem(browsed->name, browseRow());
    if (onRows) onRows();
    List1.setListIndex(browseRow() - 1);
}

void ChooserForm::choose() {
    const int row = List1.listIndex();
    if (row < 0 || row == browseRow()) return;
    // The default row has no program and is written as a null choice.
    const WordProcessor* choice = row == 0 ? nullptr : &programs_[static_cast<size_t>(row - 1)];
    if (const Status written = writeChoice(folder_, choice); !written) {
        screen().dialogs().msgBox("The choice could not be saved in " +
                                  std::string(kWordProcessorChoiceFile) + ":\r" + written.reason());
        // The window stays open, so the choice is not lost and can be tried again.
        return;
    }
    end();
}

void ChooserForm::end() {
    if (!unloaded()) unload();
    ended_ = true;
}

}  // namespace velt
