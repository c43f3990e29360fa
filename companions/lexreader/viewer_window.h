#pragma once
// The guideline viewer, lexreader: the guideline tables the calculation reads, shown as charts, one
// page per number of children, with the sample-table mark while they are the supplied samples, and
// a page of the rules the calculation applies around them. It only reads.

#include <string>

#include "companions/lexreader/guideline_pages.h"
#include "ui/control_layout.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace viewerlayout {
using enum ui::Kind;
// clang-format off
inline constexpr ControlLayout kViewerLayout[] = {
    // kind          name        caption   left   top  width height container tab
    {ListBox,       "List1",    "",        240,  180, 2100, 2025, "",   0},
    {Label,         "Label1",   "",       2520,  180, 10200,  315, "",  -1},
    {Label,         "Label6",   "",       2520,  495, 10200,  255, "",  -1},
    {Label,         "Label2",   "",       2520,  780, 10200,  600, "",  -1},
    {Label,         "Label3",   "",       2580, 1455, 10140,  255, "",  -1},
    {ListBox,       "List2",    "",       2520, 1710, 10200, 4500, "",   1},
    {Label,         "Label4",   "",       2520, 6270, 10200,  255, "",  -1},
    {TextBox,       "Text1",    "",       2520,  780, 10200, 5430, "",   2},
    {CommandButton, "Command1", "Close", 11385, 6600, 1335,  375, "",   3},
};
// clang-format on
}  // namespace viewerlayout
using viewerlayout::kViewerLayout;

inline constexpr const char* kChartExplained =
    "Rows: the custodial parent's net monthly income, up to the amount on the left. Columns: the "
    "noncustodial parent's net monthly income, up to the amount at the top. Each figure is the percent of "
    "the noncustodial parent's net monthly income paid as monthly support.";

class ViewerForm : public ui::Form {
  public:
    ViewerForm(ui::Screen& screen, std::string programFolder);

    ui::ListBox List1{*this, "List1"};              // the pages
    ui::Label Label1{*this, "Label1"};              // the page's heading
    ui::Label Label6{*this, "Label6"};              // the sample-table mark
    ui::Label Label2{*this, "Label2"};              // how the chart is read
    ui::Label Label3{*this, "Label3"};              // the chart's column headings
    ui::ListBox List2{*this, "List2"};              // the chart's rows
    ui::Label Label4{*this, "Label4"};              // a table that could not be read whole
    ui::TextBox Text1{*this, "Text1"};              // the rules page
    ui::CommandButton Command1{*this, "Command1"};  // Close

    bool ended() const { return ended_; }

  private:
    void showPage();

    std::string programFolder_;
    bool ended_ = false;
};

}  // namespace velt
