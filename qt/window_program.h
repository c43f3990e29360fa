#pragma once
// The main of a companion program whose one window is a form: the Qt application in the program's
// look, the real dialogs and desktop, the form loaded and shown through the Qt front end, and the
// program's end when the window is hidden (closed by the user or by the form itself):
//
//   int main(int argc, char** argv) {
//       return qtview::runWindowProgram(argc, argv, [](ui::Screen& screen) {
//           return velt::HelpForm(screen, velt::programFolder());
//       });
//   }

#include <QApplication>

#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "ui/screen.h"

namespace qtview {

// `make(screen)` makes the form once the application is up. `beside(view, form)`, called once the
// form is loaded and before it is shown, makes what the program shows beside the shared front end;
// what it returns lives until the program ends.
template <class Make, class Beside>
int runWindowProgram(int& argc, char** argv, Make make, Beside beside) {
    QApplication application(argc, argv);
    useProgramLook(application);
    application.setQuitOnLastWindowClosed(false);

    QtDialogs dialogs;
    QtDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    auto form = make(screen);
    ScreenView view(screen);
    form.load();
    [[maybe_unused]] auto besides = beside(view, form);
    form.watch([&form](ui::Property property) {
        if (property == ui::Property::Visible && !form.visible()) QApplication::quit();
    });
    form.show();
    return application.exec();
}

// The same with nothing beside the shared front end.
template <class Make>
int runWindowProgram(int& argc, char** argv, Make make) {
    return runWindowProgram(argc, argv, make, [](ScreenView&, const ui::Form&) { return 0; });
}

}  // namespace qtview
