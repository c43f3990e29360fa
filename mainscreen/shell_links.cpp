// The main window's links and buttons into the shell: the online menu, the order page, the About box,
// the guideline viewer and the help player.
#include "documents/document_window.h"
#include "mainscreen/about_box.h"
#include "mainscreen/main_window.h"
#include "mainscreen/online_menu.h"
#include "mainscreen/order_page.h"
#include "mainscreen/outside_programs.h"
#include "ui/dialogs.h"

namespace velt {

void Form1::connectShellLinks() {
    Label44.onClick = [this] {
        if (periodPending()) return;
        if (List1.listIndex() > 9) List1.setListIndex(0);
        for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame13})
            frame->setVisible(false);
        windows_.form14().show();
    };
    Label39.onClick = [this] { windows_.form18().show(); };
    Command21.onClick = [this] {
        if (periodPending()) return;
        Form12& about = windows_.form12();
        about.move(left() + 3360, top(), about.width(), about.height());
        about.show();
    };
    Command2.onClick = [this] {
        if (periodPending()) return;
        if (List1.listIndex() > 9) List1.setListIndex(0);
        if (!startOutsideProgram(windows_, "lexreader.exe"))
            dialogs().msgBox(
                "Unable to find the Guideline Viewer (lexreader.exe).\r\rIf the problem persists, please do "
                "an "
                "online update to re-install missing files.");
    };
    // HELP does not wait for a pending period: it runs while the period list keeps the focus.
    Command6.runsWhileHeld = true;
    Command6.onClick = [this] {
        if (!startOutsideProgram(windows_, "vlt-help.exe"))
            dialogs().msgBox(
                "Unable to find the movie file.  Please perform a FREE online update to obtain this and "
                "other "
                "needed files.");
    };
}

}  // namespace velt
