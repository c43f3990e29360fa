// Pictures of the affidavit window (an asset category with its rows, an expense category with its
// suggested items) and of every page of the financial affidavit of a sample case, rendered by the
// real front end after the case is typed in as a user types it. Fails when a step does not answer.
// Run under the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen affidavit_shots <output folder>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "qt/look.h"
#include "qt/page_layout.h"
#include "qt/screen_view.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace {

namespace user = ui::user;
// Decides the exit status at the end of main.
int failures = 0;
// Counts and carries on, so one run reports as many failed steps as it can reach.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

// Pending events are handled first, so that changes just made to the form are laid out and painted
// before the picture is taken. The picture shows the whole top-level window, not just the form's
// own widget.
QImage grab(qtview::ScreenView& view, const ui::Form& form) {
    QApplication::processEvents();
    return view.view(form)->window()->grab().toImage();
}

// Goes through focus and typing instead of setting the text, so the form reacts as it does to a
// user. If the box refuses the focus, nothing is typed.
void typeInto(ui::TextBox& box, const std::string& text) {
    check(user::focus(box) && user::type(box, text), "a box takes the typing");
}

}  // namespace

// Returns 2 for wrong usage, 1 when a step failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Made absolute at the start, so a relative argument keeps meaning the folder it named when
    // the program was launched.
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(out);
    QApplication application(argc, argv);
    qtview::useProgramLook(application);

    velt::testing::TempFolder folder;
    folder.seedFromData();
    velt::testing::TempFolder machine;
    // Kept so that the last lines can put it back once the program object is gone.
    const std::string previous = velt::currentFolder();
    velt::setCurrentFolder(folder.folder());
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    {
        // Lives in its own block: the view, which refers to the program's screen, goes first, then
        // the program, and both are gone before the current folder is reset and the temporary
        // folders are destroyed.
        velt::Program program(dialogs, desktop, folder.folder(), machine.folder(),
                              velt::testing::midYear2007);
        program.screen().setSize(19200, 14400);
        qtview::ScreenView view(program.screen());
        velt::Form1& main = program.form1();
        main.show();
        // A sample case, labelled as one where it is printed.
        main.Text1.setText("Sample Noncustodial");
        main.Text2.setText("Sample Custodial");
        main.Text3.setText("60000");
        main.Text4.setText("36000");
        program.record().county = "Sample";
        check(user::click(main.Command14), "Affidavit opens the window");
        velt::Form2& form = program.form2();
        check(form.visible(), "the affidavit window is shown");

        // Enters one asset into the category selected at that moment, so a row of List1 must be
        // chosen before the first call. The click on Add comes last, after the four fields are
        // filled.
        auto asset = [&](const std::string& description, const char* owner, const std::string& market,
                         const std::string& encumbrance) {
            typeInto(form.Text3, description);
            check(user::focus(form.Combo1) && user::type(form.Combo1, owner), "the ownership key");
            typeInto(form.Text4, market);
            typeInto(form.Text5, encumbrance);
            check(user::click(form.Command1), "Add");
        };
        // Categories are chosen by position, here and below. A change in the order of the list
        // would send the entries to another category.
        check(user::selectRow(form.List1, 6), "Vehicles");
        asset("2004 Ford Taurus", "h", "6500", "2250.75");
        asset("1999 Camry", "w", "3200", "u");
        asset("Utility trailer", "j", "900", "");
        check(user::selectRow(form.List2, 0), "a row click");
        grab(view, form).save(QString::fromStdString((out / "affidavit-assets.png").string()));

        check(user::selectRow(form.List1, 19), "House & Residence");
        // Typed in lower case on purpose of the next check: the button's caption must turn to
        // "Replace Item", which shows that the text was matched with a suggested row and the click
        // will not add a new one.
        typeInto(form.Text12, "house payment or rent");
        check(form.Command11.caption() == "Replace Item", "the typed description finds the suggested item");
        typeInto(form.Text13, "875");
        check(user::click(form.Command11), "Replace Item");
        typeInto(form.Text12, "Electricity, Oil, Gas");
        typeInto(form.Text13, "142.35");
        check(user::click(form.Command11), "Replace Item");
        grab(view, form).save(QString::fromStdString((out / "affidavit-expenses.png").string()));

        // Debts use their own boxes and their own Add button, so the asset helper does not serve
        // here.
        check(user::selectRow(form.List1, 31), "Installments");
        typeInto(form.Text14, "Car loan");
        typeInto(form.Text15, "325");
        typeInto(form.Text16, "8400");
        check(user::click(form.Command13), "Add");
        grab(view, form).save(QString::fromStdString((out / "affidavit-debts.png").string()));

        check(user::click(form.Command5), "View-Print");
        velt::Form8& preview = program.form8();
        check(preview.visible(), "the preview shows the affidavit");
        // Lays out the preview's text a second time, apart from the window, so whole pages can be
        // drawn whatever part the preview shows.
        qtview::PageLayout layout(preview.TXTextControl1.rtf());
        check(layout.pageCount() >= 2, "the affidavit has its pages");
        // Pages count from 0 but file names from 1: page 0 is saved as affidavit-page-1.png.
        for (int page = 0; page < layout.pageCount(); ++page)
            layout.renderPage(page, 96).save(QString::fromStdString(
                (out / ("affidavit-page-" + std::to_string(page + 1) + ".png")).string()));
    }
    velt::setCurrentFolder(previous);
    // The count itself is not returned, since exit statuses are cut to eight bits on POSIX systems
    // and 256 failures would read as success.
    return failures == 0 ? 0 : 1;
}
