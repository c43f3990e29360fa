#pragma once
// For the view tests and the picture programs of a program with one window: the form on a screen of
// its own (test dialogs, a recording desktop), loaded and viewed through the real front end. Add what
// the program shows beside the front end after the construction, then show():
//
//   qtview::testing::ViewedForm<velt::HelpForm> viewed(folder.folder());
//   velt::HelpForm& form = viewed.form;
//   viewed.show();
//   QWidget* window = viewed.window();

#include <QApplication>
#include <QWidget>
#include <utility>

#include "qt/screen_view.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace qtview::testing {

template <class Form, class Dialogs = ui::testing::ScriptedDialogs>
class ViewedForm {
  public:
    // The form is made with the screen and `arguments`, then loaded.
    template <class... Arguments>
    explicit ViewedForm(Arguments&&... arguments) : form(screen, std::forward<Arguments>(arguments)...) {
        form.load();
    }
    ViewedForm(const ViewedForm&) = delete;
    ViewedForm& operator=(const ViewedForm&) = delete;

    // Shows the form and lets the front end catch up.
    void show() {
        form.show();
        QApplication::processEvents();
    }
    // The form's view and its window; nullptr once the form is gone.
    FormView* view() const { return screenView.view(form); }
    QWidget* window() const { return view() ? view()->window() : nullptr; }

    Dialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    Form form;
    ScreenView screenView{screen};
};

}  // namespace qtview::testing
