#pragma once
// The word-processor chooser, vltwpselect: a window listing the desktop's word processors, the
// desktop's own default and a row to browse for any other program. OK writes the choice file that
// the launcher vlt-wp reads and ends the program; Cancel ends it and writes nothing.

#include <functional>
#include <string>
#include <vector>

#include "companions/wpselect/word_processors.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace chooserlayout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kChooserLayout[] = {
    // kind          name        caption                                                         left   top  width height container tab
    {Label,         "Label1",   "Choose the word processor for the Veltrane's documents:", 240,  180, 5520,  255, "",  -1},
    {ListBox,       "List1",    "",                                                               240,  480, 5520, 2640, "",   0},
    {Label,         "Label2",   "",                                                               240, 3240, 5520,  480, "",  -1},
    {CommandButton, "Command1", "OK",                                                            2940, 3840, 1335,  375, "",   1},
    {CommandButton, "Command2", "Cancel",                                                        4425, 3840, 1335,  375, "",   2},
};
// clang-format on
}  // namespace chooserlayout
using chooserlayout::kChooserLayout;

inline constexpr const char* kDefaultRow = "Use the desktop's default";
inline constexpr const char* kBrowseRow = "Browse\xE2\x80\xA6";
inline constexpr const char* kDefaultExplained =
    "Documents open in the program the desktop opens their type with.";

class ChooserForm : public ui::Form {
  public:
    // `folder`: where the choice file is written (the current folder, which the launcher reads).
    ChooserForm(ui::Screen& screen, std::string folder);

    ui::Label Label1{*this, "Label1"};              // the question
    ui::ListBox List1{*this, "List1"};              // the default, the word processors, Browse...
    ui::Label Label2{*this, "Label2"};              // the program of the row chosen
    ui::CommandButton Command1{*this, "Command1"};  // OK
    ui::CommandButton Command2{*this, "Command2"};  // Cancel

    // The program of each row between the default row and the Browse row.
    const std::vector<WordProcessor>& programs() const { return programs_; }
    // Told when the rows change, so that the front end shows their icons.
    std::function<void()> onRows;
    // The window has closed; the program ends.
    bool ended() const { return ended_; }

  private:
    void fill();
    void rowChosen();
    void browse();
    void choose();
    void end();
    int browseRow() const { return List1.listCount() - 1; }

    std::string folder_;
    std::vector<WordProcessor> programs_;
    int lastRow_ = 0;
    bool ended_ = false;
};

}  // namespace velt
