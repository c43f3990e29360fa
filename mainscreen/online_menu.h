#pragma once
// The online menu Form14, opened by the main window's "CLICK HERE for..." link: a manual update, the
// free legal forms browser, the maker's web site, the program configuration and the stored automatic
// update setting. It closes as soon as the user turns to another window of the program.

#include "mainscreen/main_window.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form14layout {
using enum ui::Kind;
// The window is 3090 twips high when active; Check2 and the focus holder Command6 lie below that.
// clang-format off
inline constexpr ControlLayout kForm14Layout[] = {
    // kind          name        caption                                                  left   top  width height container tab
    {CommandButton, "Command1", "Check for important FREE program updates",                 240,  240, 4800,  495, "",   1},
    {CommandButton, "Command4", "FREE Legal Forms (online)",                                240,  870, 4800,  495, "",   2},
    {CommandButton, "Command2", "",                                                         240, 1500, 4800,  495, "",   3},
    {CommandButton, "Command5", "Program Configuration",                                    240, 2130, 4800,  495, "",   4},
    {CheckBox,      "Check2",   "When checked, automatically go online and look for important free program "
                                "updates.",                                                 240, 3240, 4800,  480, "",   5},
    {CommandButton, "Command6", "",                                                         240, 3840,  255,  255, "",   0},
};
// clang-format on
}  // namespace form14layout
using form14layout::kForm14Layout;

class Form14 : public ui::Form {
  public:
    Form14(ui::Screen& screen, Windows& windows);

    ui::CommandButton Command1{*this, "Command1"};  // manual update
    ui::CommandButton Command4{*this, "Command4"};  // free legal forms
    ui::CommandButton Command2{*this, "Command2"};  // the web site
    ui::CommandButton Command5{*this, "Command5"};  // program configuration
    ui::CheckBox Check2{*this, "Check2"};           // the automatic update setting
    ui::CommandButton Command6{*this, "Command6"};  // focus holder

  private:
    void loadSetting();
    void manualUpdate();
    void freeLegalForms();
    void webSite();
    void autoUpdateClicked();
    void close();

    Windows& windows_;
    bool closing_ = false;
};

}  // namespace velt
