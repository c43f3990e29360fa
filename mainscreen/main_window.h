#pragma once
// The main window Form1.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form1 | "VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING" | outer 9780 x 7230 | | |
//
// Its panels, fields, lists and buttons join as the main screen is built.

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace velt {

class Form1 : public ui::Form {
  public:
    explicit Form1(ui::Screen& screen);
};

}  // namespace velt
