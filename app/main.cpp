// velt07: the main program. The windows and their logic live in Program; this file gives them the
// real dialogs and desktop and shows them through the Qt front end.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "app/key_listener.h"
#include "app/program.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "qt/look.h"
#include "qt/screen_view.h"
#include "shared/folders.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::useProgramLook(application);
    // Windows are hidden and shown by the model; the program ends when its main window is finished.
    application.setQuitOnLastWindowClosed(false);

    qtview::QtDialogs dialogs;
    qtview::QtDesktop desktop;
    velt::Program program(dialogs, desktop, velt::programFolder());
    program.setCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    program.onEnded = [] { QApplication::quit(); };
    qtview::ScreenView view(program.screen());

    // Keys for our windows from the user's other programs (the update check's Alt+F9). Connections
    // are served without waiting: what has arrived is read when the socket stirs, and while some
    // wait for the rest of their requests a short timer comes back to them.
    velt::KeyListener keys;
    std::unique_ptr<QSocketNotifier> keyRequests;
    QTimer keyConnections;
    keyConnections.setInterval(10);
    auto serveKeys = [&keys, &program, &keyConnections] {
        keys.serve([&program](const velt::KeyRequest& request) { return program.keyRequest(request); });
        if (keys.waiting() && !keyConnections.isActive()) keyConnections.start();
        if (!keys.waiting()) keyConnections.stop();
    };
    if (keys.listening()) {
        keyRequests = std::make_unique<QSocketNotifier>(keys.fd(), QSocketNotifier::Read);
        QObject::connect(keyRequests.get(), &QSocketNotifier::activated, serveKeys);
        QObject::connect(&keyConnections, &QTimer::timeout, serveKeys);
    }

    // Loading the main window is the program's start-up, which may end the program.
    velt::Form1& main = program.form1();
    if (program.ended()) return 0;
    int watch = main.watch([&main](ui::Property property) {
        if (property == ui::Property::Visible && main.unloaded()) QApplication::quit();
    });
    main.show();
    int result = main.unloaded() ? 0 : application.exec();
    if (!main.unloaded()) main.unwatch(watch);
    return result;
}
