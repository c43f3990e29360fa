#pragma once
// The alphabetical content list Form6: every subject of the program by name, and the place where it
// is entered or produced. Go To Location closes what is open and brings up that place, as a user
// would reach it.

#include <span>
#include <string_view>

#include "mainscreen/main_window.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form6layout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kForm6Layout[] = {
    // kind          name        caption            left   top  width height container tab
    {ListBox,       "List1",    "",                 105,  105, 3900, 5520, "",   0},
    {CommandButton, "Command1", "Go To Location",   735, 5880, 1500,  375, "",   1},
    {CommandButton, "Command2", "Help!",           2520, 5880,  900,  375, "",   2},
};
// clang-format on
}  // namespace form6layout
using form6layout::kForm6Layout;

// The 110 topics in the list's order.
std::span<const std::string_view> contentTopics();

// The topic a letter typed in the list selects: codes of 96 or more count 32 lower (small letters as
// capitals); the first topic beginning with that character, else with the next lower code, and so
// on; the first topic when none begins with any of them. -1 for no topics.
int topicForCharacter(int character);

class Form6 : public ui::Form {
  public:
    Form6(ui::Screen& screen, Windows& windows);

    ui::ListBox List1{*this, "List1"};              // the topics, sorted
    ui::CommandButton Command1{*this, "Command1"};  // Go To Location
    ui::CommandButton Command2{*this, "Command2"};  // Help!

    // Go To Location for the selected topic (nothing selected: Help!).
    void goToLocation();

  private:
    void help();
    void goTo(std::string_view topic);
    void showMain();

    Windows& windows_;
};

}  // namespace velt
