// vlt-wp: opens the document named on its command line in the user's word processor and ends. Its
// only window is the message boxes it shows.
#include <QApplication>

#include <string>

#include "companions/wplauncher/launcher.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "qt/look.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    qtview::QtDialogs dialogs;
    qtview::QtDesktop desktop;
    velt::Launcher launcher;
    // The whole command line after the program's name is one path; blanks do not split it.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) launcher.argumentText += ' ';
        launcher.argumentText += argv[i];
    }
    launcher.currentFolder = velt::currentFolder();
    launcher.programFolder = velt::programFolder();
    launcher.dialogs = &dialogs;
    launcher.start = [&desktop](const std::string& program, const std::vector<std::string>& arguments) {
        return desktop.start({program, arguments, {}});
    };
    velt::wordperfect(launcher);
    return 0;
}
