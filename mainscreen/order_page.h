#pragma once
// The order page Form18, opened by the main window's "2008 Order Status and Order Form" link: a firm
// checks its status for next year's version by its e-mail address, orders online, or prints the
// order form.

#include <string>
#include <string_view>

#include "mainscreen/main_window.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

namespace form18layout {
using enum ui::Kind;
// Command1, the focus holder, lies below the visible area; Label2 is the frame around Command2.
// clang-format off
inline constexpr ControlLayout kForm18Layout[] = {
    // kind          name        caption                                                  left   top  width height container tab
    {Label,         "Label7",   "Check Your 2008 Program Status",                          240,  180, 5400,  300, "",  -1},
    {Label,         "Label1",   "Enter the email address for your firm below...",          240,  570, 5400,  255, "",  -1},
    {TextBox,       "Text1",    "",                                                        240,  885, 4440,  315, "",   1},
    {CommandButton, "Command7", " GO ",                                                   4800,  870,  840,  345, "",   2},
    {Label,         "Label2",   "",                                                        240, 1560, 5400,  645, "",  -1},
    {CommandButton, "Command2", "Click here to place an order online",                     480, 1665, 4920,  435, "",   3},
    {CommandButton, "Command3", "   2008 Veltrane Order Form If Not Online   ",            480, 2400, 4920,  435, "",   4},
    {Label,         "Label4",   "Torvik & Mayhew has been calculating child support in Iowa since 1994",
                                                                                           240, 3060, 5400,  480, "",  -1},
    {CommandButton, "Command1", "",                                                        240, 3900,  255,  255, "",   0},
    // One of our kids: a plain picture of our own (a child in the sun on the grass), and its caption.
    {PictureBox,    "Picture1", "",                                                       5880,  180, 2160, 2640, "",  -1},
    {Shape,         "Shape1",   "",                                                       1320,  180,  600,  600, "Picture1", -1},
    {Shape,         "Shape2",   "",                                                          0, 2220, 2160,  420, "Picture1", -1},
    {Shape,         "Shape3",   "",                                                        780,  720,  480,  480, "Picture1", -1},
    {Shape,         "Shape4",   "",                                                        720, 1200,  600,  660, "Picture1", -1},
    {Shape,         "Shape5",   "",                                                        780, 1860,  180,  390, "Picture1", -1},
    {Shape,         "Shape6",   "",                                                       1080, 1860,  180,  390, "Picture1", -1},
    {Label,         "Label5",   "One of our kids.",                                       5880, 2910, 2160,  255, "",  -1},
};
// clang-format on
}  // namespace form18layout
using form18layout::kForm18Layout;

// The status page's address: the status server, "/cgi-bin/2008status?email=" and the e-mail text as
// UTF-8 with every byte but A-Z a-z 0-9 - . _ ~ written %XX (upper-case hexadecimal).
std::string statusPageAddress(const std::string& statusServer, std::string_view email);
std::string percentEncode(std::string_view text);

class Form18 : public ui::Form {
  public:
    Form18(ui::Screen& screen, Windows& windows);

    ui::Label Label7{*this, "Label7"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};              // the firm's e-mail address
    ui::CommandButton Command7{*this, "Command7"};  // GO
    ui::Label Label2{*this, "Label2"};
    ui::CommandButton Command2{*this, "Command2"};  // order online
    ui::CommandButton Command3{*this, "Command3"};  // the printable order form
    ui::Label Label4{*this, "Label4"};
    ui::CommandButton Command1{*this, "Command1"};  // focus holder
    ui::PictureBox Picture1{*this, "Picture1"};
    // The picture's sun, grass, head, body and legs.
    ui::Shape Shape1{*this, "Shape1"}, Shape2{*this, "Shape2"}, Shape3{*this, "Shape3"},
        Shape4{*this, "Shape4"}, Shape5{*this, "Shape5"}, Shape6{*this, "Shape6"};
    ui::Label Label5{*this, "Label5"};  // the picture's caption

  private:
    void statusPage();
    bool orderOnline();
    void orderForm();
    void browserMissing(const char* title);

    Windows& windows_;
};

}  // namespace velt
