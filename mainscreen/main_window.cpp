#include "mainscreen/main_window.h"

namespace velt {

Form1::Form1(ui::Screen& screen) : ui::Form(screen, "Form1") {
    // The update check finds the running main program by the beginning of this caption.
    setCaption("VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING");
    move(0, 0, 9780, 7230);
}

}  // namespace velt
