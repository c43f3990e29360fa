// vltwpselect: the word-processor chooser that the forms menu, the configuration window and the
// launcher vlt-wp start. Its window and logic live in ChooserForm; it writes the choice file in the
// current folder, where the launcher reads it.
#include "companions/wpselect/chooser_view.h"
#include "companions/wpselect/chooser_window.h"
#include "qt/window_program.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    return qtview::runWindowProgram(
        argc, argv, [](ui::Screen& screen) { return velt::ChooserForm(screen, velt::currentFolder()); },
        // The rows' icons.
        [](qtview::ScreenView& view, velt::ChooserForm& form) { return qtview::ChooserView(view, form); });
}
