// A picture of the previous-year copier after a copy (one file copied, one skipped), rendered by the
// real front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen copier_shot <picture.png>
#include <filesystem>

#include "companions/copier/copier_window.h"
#include "qt/testing/shots.h"
#include "qt/testing/viewed_form.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/user.h"

int main(int argc, char** argv) {
    qtview::testing::ShotApplication application(argc, argv, "<picture.png>");
    if (!application) return 2;
    velt::testing::TempFolder top;
    const std::filesystem::path last = top / "Veltrane 2006", now = top / "Veltrane 2007";
    std::filesystem::create_directories(last);
    std::filesystem::create_directories(now);
    for (const char* name : {"anderson.vlt", "baker-custody.vlt", "carter.dat", "dalton.vlt"})
        velt::writeLines(last / name, {"VELT06", "sample"});
    velt::writeLines(last / "notes.txt", {"not a client file"});
    velt::writeLines(now / "carter.dat", {"VELT07", "this year's"});
    qtview::testing::ViewedForm<velt::CopierForm, ui::testing::AcceptingDialogs> shown(now.string(),
                                                                                       last.string());
    shown.show();
    ui::user::click(shown.form.Command1);
    return qtview::testing::shoot(shown.window(), argv[1]) == 0 ? 0 : 1;
}
