#pragma once
// The About box Form12, opened by the main window's About button: what the program does, where it
// keeps its files and what changed in the released versions. It closes with OK, Esc or as soon as
// another window of the program becomes active.

#include <string>

#include "mainscreen/main_window.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form12layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm12Layout[] = {
    // kind          name        caption  left   top  width height container tab
    {Label,         "Label1",   "",       240,  240, 5760,  720, "",  -1},
    {TextBox,       "Text1",    "",       240, 1140, 5760, 2400, "",   1},
    {CommandButton, "Command1", "OK",    2520, 3720, 1200,  375, "",   0},
};
// clang-format on
}  // namespace form12layout
using form12layout::kForm12Layout;

// The folders and the change history as Text1 shows them: the client-files folder and the program
// folder as they are, without a trailing separator.
std::string aboutText(const std::string& fileFolder, const std::string& programFolder);

class Form12 : public ui::Form {
  public:
    Form12(ui::Screen& screen, Windows& windows);

    ui::Label Label1{*this, "Label1"};              // the program's description
    ui::TextBox Text1{*this, "Text1"};              // the folders and the change history
    ui::CommandButton Command1{*this, "Command1"};  // OK

  private:
    void close();

    Windows& windows_;
    bool closing_ = false;
};

}  // namespace velt
