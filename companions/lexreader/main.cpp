// lexreader: the guideline viewer that velt07's Guidelines button starts. It shows the guideline
// tables of the program folder and the rules applied around them in the window ViewerForm.
#include "companions/lexreader/viewer_window.h"
#include "qt/window_program.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    return qtview::runWindowProgram(
        argc, argv, [](ui::Screen& screen) { return velt::ViewerForm(screen, velt::programFolder()); });
}
