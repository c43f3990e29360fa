// vltcopy: the copier of the previous year's client files that the client-files panel starts. It
// copies into the panel's client-files folder (remembered in the program folder, else the current
// folder the panel starts in); its window and logic live in CopierForm.
#include <filesystem>
#include <string>

#include "companions/copier/copier_window.h"
#include "qt/window_program.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    return qtview::runWindowProgram(argc, argv, [](ui::Screen& screen) {
        const std::string target = velt::clientFilesFolder(velt::programFolder(), velt::currentFolder());
        // Last year's folder is usually beside this year's.
        const std::string start = std::filesystem::path(target).parent_path().parent_path().string();
        return velt::CopierForm(screen, target, start);
    });
}
