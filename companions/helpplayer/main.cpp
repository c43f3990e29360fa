// vlt-help: the help player that velt07's HELP button starts. It shows the program's own help texts
// (vlthelp.txt and affhelp.txt in the program folder) in the window HelpForm.
#include "companions/helpplayer/help_window.h"
#include "qt/window_program.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    return qtview::runWindowProgram(
        argc, argv, [](ui::Screen& screen) { return velt::HelpForm(screen, velt::programFolder()); });
}
