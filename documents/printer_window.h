#pragma once
// Printer selection Form13: the installed printers; a click makes one the current printer for
// draft printing and remembers its name. It closes as soon as it loses the focus.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form13 | "Printer Selection" | 2895, 2175, 3120, 2190 | | |
// | list | List1 | the printers | 0, 0, 3090, 1815 | | 0 |
// | label | Label1 | "Printer:  " + remembered name | 0, 1815, 3090, 240 | | |

#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

inline constexpr const char* kPrinterFile = "vltpr.txt";

class Form13 : public ui::Form {
  public:
    Form13(ui::Screen& screen, Windows& windows);

    ui::ListBox List1{*this, "List1"};
    ui::Label Label1{*this, "Label1"};

  private:
    Windows& windows_;
};

}  // namespace velt
