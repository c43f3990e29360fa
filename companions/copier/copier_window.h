#pragma once
// The previous-year copier, vltcopy: the user chooses the folder that holds last year's client
// files, sees the client files found there, and copies them into this program's client-files
// folder. A file of the same name there is never overwritten: it is listed as skipped.

#include <string>
#include <vector>

#include "companions/copier/client_file_copy.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace copierlayout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kCopierLayout[] = {
    // kind          name        caption                                                   left   top  width height container tab
    {Label,         "Label1",   "1. Choose the folder of last year's client files:",      240,  180, 4200,  255, "",  -1},
    {DirListBox,    "Dir1",     "",                                                        240,  480, 4200, 3000, "",   0},
    {Label,         "Label2",   "2. The client files found there:",                       4680,  180, 4200,  255, "",  -1},
    {ListBox,       "List1",    "",                                                       4680,  480, 4200, 3000, "",   1},
    {Label,         "Label3",   "They are copied into this program's client-files folder:", 240, 3600, 8640,  255, "",  -1},
    {Label,         "Label5",   "",                                                        240, 3855, 8640,  255, "",  -1},
    {Label,         "Label4",   "",                                                        240, 4230, 5520,  495, "",  -1},
    {CommandButton, "Command1", "Copy",                                                   6000, 4290, 1335,  375, "",   2},
    {CommandButton, "Command2", "Close",                                                  7545, 4290, 1335,  375, "",   3},
};
// clang-format on
}  // namespace copierlayout
using copierlayout::kCopierLayout;

class CopierForm : public ui::Form {
  public:
    // `target`: the client-files folder; `start`: the folder the folder list starts in.
    CopierForm(ui::Screen& screen, std::string target, std::string start);

    ui::Label Label1{*this, "Label1"};
    ui::DirListBox Dir1{*this, "Dir1"};  // the folder of last year's files
    ui::Label Label2{*this, "Label2"};
    ui::ListBox List1{*this, "List1"};  // the client files found, then what became of each
    ui::Label Label3{*this, "Label3"};
    ui::Label Label5{*this, "Label5"};              // the client-files folder
    ui::Label Label4{*this, "Label4"};              // what was found or done
    ui::CommandButton Command1{*this, "Command1"};  // Copy
    ui::CommandButton Command2{*this, "Command2"};  // Close

    bool ended() const { return ended_; }

  private:
    void look();
    void copy();

    std::string target_, start_;
    std::vector<std::string> found_;
    bool ended_ = false;
};

}  // namespace velt
