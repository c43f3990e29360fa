// A picture of the help player over the supplied help texts, a search typed in, rendered by the real
// front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen helpplayer_shot <picture.png>
#include "companions/helpplayer/help_window.h"
#include "qt/testing/shots.h"
#include "qt/testing/viewed_form.h"
#include "shared/testing/temp_folder.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/user.h"

int main(int argc, char** argv) {
    qtview::testing::ShotApplication application(argc, argv, "<picture.png>");
    if (!application) return 2;
    velt::testing::TempFolder folder;
    folder.seedFromData();
    qtview::testing::ViewedForm<velt::HelpForm, ui::testing::AcceptingDialogs> shown(folder.folder());
    shown.show();
    ui::user::type(shown.form.Text1, "income");
    ui::user::selectRow(shown.form.List1, 1);
    return qtview::testing::shoot(shown.window(), argv[1]) == 0 ? 0 : 1;
}
