// A picture of the word-processor chooser over a sample desktop (three word processors with icons),
// rendered by the real front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen wpselect_shot <picture.png>
#include <QImage>
#include <QPainter>
#include <string>

#include "companions/wpselect/chooser_view.h"
#include "companions/wpselect/testing_desktop.h"
#include "qt/testing/shots.h"
#include "qt/testing/viewed_form.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/user.h"

// Exit codes: 0 when the picture was taken, 1 when taking it failed, 2 when the application could
// not be set up.
int main(int argc, char** argv) {
    qtview::testing::ShotApplication application(argc, argv, "<picture.png>");
    if (!application) return 2;
    velt::testing::TemporaryDesktop desktop;
    velt::testing::TempFolder work;
    struct Sample {
        const char *id, *name, *type;
        QColor colour;
    };
    // One sample for each document type, in the order the types are asked about, so the rows come
    // out in this order too.
    for (const Sample& s :
         {Sample{"writer", "Sample Writer", "application/rtf", QColor(30, 80, 160)},
          Sample{"words", "Sample Words", "application/msword", QColor(40, 140, 60)},
          Sample{"perfect", "Sample Perfect", "application/vnd.wordperfect", QColor(170, 60, 40)}}) {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter paint(&icon);
        paint.fillRect(2, 1, 12, 14, s.colour);
        paint.fillRect(4, 4, 8, 1, Qt::white);
        paint.fillRect(4, 7, 8, 1, Qt::white);
        paint.fillRect(4, 10, 6, 1, Qt::white);
        // Painting has to be finished before the image is saved.
        paint.end();
        // The entry names its icon by full path, so the picture does not depend on the icon themes
        // installed.
        const std::string file = (desktop.root / (std::string(s.id) + ".png")).string();
        icon.save(QString::fromStdString(file));
        // The script is never started here; it has to exist because an entry whose program is not
        // found gets no row.
        const std::string program = desktop.recordingProgram(s.id, work / "arguments.txt");
        desktop.entry(std::string(s.id) + ".desktop", std::string("Name=") + s.name + "\nIcon=" + file +
                                                          "\nExec=" + program + " %f\nMimeType=" + s.type +
                                                          ";\n");
    }

    // Built after the entries are written, as the window lists the desktop's programs.
    qtview::testing::ViewedForm<velt::ChooserForm, ui::testing::AcceptingDialogs> shown(work.folder());
    qtview::ChooserView icons(shown.screenView, shown.form);
    shown.show();
    // Row 1 is the first sample, so the picture shows a program's path below the list in place of
    // the text for the default.
    ui::user::selectRow(shown.form.List1, 1);
    return qtview::testing::shoot(shown.window(), argv[1]) == 0 ? 0 : 1;
}
