#pragma once
// The help player, vlt-help: the program's own help texts in a window of their own. The topics of
// the chosen help file are listed by title; a search box keeps only the topics that hold every word
// typed; the text of the topic chosen is shown beside the list.

#include <string>
#include <vector>

#include "companions/helpplayer/help_topics.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace helplayout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kHelpLayout[] = {
    // kind          name        caption      left   top  width height container tab
    {Label,         "Label1",   "Help for:",  240,  240,  900,  255, "",  -1},
    {ComboBox,      "Combo1",   "",          1140,  180, 3000,  315, "",   0},
    {Label,         "Label2",   "Search:",    240,  660,  900,  255, "",  -1},
    {TextBox,       "Text1",    "",          1140,  600, 3000,  315, "",   1},
    {ListBox,       "List1",    "",           240, 1080, 3900, 4035, "",   2},
    {Label,         "Label4",   "",           240, 5235, 3900,  255, "",  -1},
    {Label,         "Label3",   "",          4380,  210, 4380,  315, "",  -1},
    {TextBox,       "Text2",    "",          4380,  600, 4380, 4515, "",   3},
    {CommandButton, "Command1", "Close",     7425, 5190, 1335,  375, "",   4},
};
// clang-format on
}  // namespace helplayout
using helplayout::kHelpLayout;

class HelpForm : public ui::Form {
  public:
    HelpForm(ui::Screen& screen, std::string programFolder);

    ui::Label Label1{*this, "Label1"};              // "Help for:"
    ui::ComboBox Combo1{*this, "Combo1"};           // the help file
    ui::Label Label2{*this, "Label2"};              // "Search:"
    ui::TextBox Text1{*this, "Text1"};              // the search
    ui::ListBox List1{*this, "List1"};              // the topics found, by title
    ui::Label Label4{*this, "Label4"};              // how many topics are listed
    ui::Label Label3{*this, "Label3"};              // the title of the topic shown
    ui::TextBox Text2{*this, "Text2"};              // its text
    ui::CommandButton Command1{*this, "Command1"};  // Close

    bool ended() const { return ended_; }

  private:
    void openBook();
    void find();
    void showTopic();

    std::string programFolder_;
    std::vector<HelpTopic> topics_;
    std::vector<size_t> listed_;
    bool ended_ = false;
};

}  // namespace velt
