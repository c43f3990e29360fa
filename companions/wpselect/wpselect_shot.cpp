// A picture of the word-processor chooser over a sample desktop (three word processors with icons),
// rendered by the real front end; the run fails when a caption does not fit:
//
//   QT_QPA_PLATFORM=offscreen wpselect_shot <picture.png>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "companions/wpselect/chooser_view.h"
#include "companions/wpselect/testing_desktop.h"
#include "qt/look.h"
#include "qt/testing/captions_fit.h"
#include "ui/testing/accepting_dialogs.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    velt::testing::TemporaryDesktop desktop;
    velt::testing::TempFolder work;
    struct Sample {
        const char *id, *name, *type;
        QColor colour;
    };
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
        paint.end();
        const std::string file = (desktop.root / (std::string(s.id) + ".png")).string();
        icon.save(QString::fromStdString(file));
        const std::string program = desktop.recordingProgram(s.id, work / "arguments.txt");
        desktop.entry(std::string(s.id) + ".desktop", std::string("Name=") + s.name + "\nIcon=" + file +
                                                          "\nExec=" + program + " %f\nMimeType=" + s.type +
                                                          ";\n");
    }

    ui::testing::AcceptingDialogs dialogs;
    ui::testing::RecordingDesktop recording;
    ui::Screen screen(dialogs, recording);
    velt::ChooserForm form(screen, work.folder());
    qtview::ScreenView view(screen);
    form.load();
    qtview::ChooserView icons(view, form);
    form.show();
    ui::user::selectRow(form.List1, 1);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QWidget* window = view.view(form)->window();
    const int problems = qtview::testing::captionProblems(window);
    if (!window->grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return problems == 0 ? 0 : 1;
}
