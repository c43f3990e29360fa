// Pictures of the guideline viewer over the supplied sample tables: the chart for two children and
// the rules page, rendered by the real front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen lexreader_shot <output folder>
#include <utility>

#include "companions/lexreader/viewer_window.h"
#include "qt/testing/shots.h"
#include "qt/testing/viewed_form.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/user.h"

int main(int argc, char** argv) {
    qtview::testing::Shots shots(argc, argv);
    if (!shots) return 2;
    qtview::testing::ViewedForm<velt::ViewerForm, ui::testing::AcceptingDialogs> shown(shots.folder.folder());
    shown.show();
    int problems = 0;
    for (const auto& [page, name] :
         {std::pair{1, "guideline-viewer.png"}, std::pair{velt::kRulesPage, "guideline-rules.png"}}) {
        ui::user::selectRow(shown.form.List1, page);
        problems += qtview::testing::shoot(shown.window(), shots.out / name);
    }
    return problems == 0 ? 0 : 1;
}
