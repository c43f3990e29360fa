#include "mainscreen/startup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "clientfiles/client_files.h"
#include "mainscreen/configuration_window.h"
#include "mainscreen/exit_steps.h"
#include "mainscreen/housekeeping.h"
#include "mainscreen/main_window.h"
#include "mainscreen/obsolete_notice.h"
#include "mainscreen/remembered_lines.h"
#include "mainscreen/web_address.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/settings.h"
#include "shared/strings.h"
#include "shared/text_file.h"
#include "shared/windows.h"
#include "shared/xdg.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace velt {
namespace {

// The program folder without its trailing separator, as the system reports a folder.
std::string reported(const std::string& folder) {
    return folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
}

void refuseDesktop(Windows& windows) {
    windows.form1().dialogs().msgBox(
        "This program cannot be run from the desktop.  This message may appear if you created a desktop icon "
        "incorrectly.  Please remove any Veltrane desktop icons on your desktop.\r\rTo create a desktop icon "
        "properly, go to the C:\\Program Files\\2007 Veltrane folder and double click on the file called "
        "VLT-CREATEICON.EXE.  Thank you!");
    windows.endProgram();
}

void startUpdateCheck(Windows& windows) {
    if (readSettingNumber(windows.folder() + "vlt-autoupdateconfig.txt", 0) == 0) return;
    const std::string program = windows.folder() + "2007-Veltrane-Checking-For-Updates";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(program, ec)) return;
    ui::StartRequest request;
    request.program = program;
    request.workingFolder = currentFolder();
    windows.screen().desktop().start(request);
}

// The client-files panel's part of start-up.
void tickPasswordCheck(Form1& main) {
    main.Check21.setValue(1);
}
// The folder the client-file folder list showed last; one that is no folder leaves the list where it is.
void showRememberedFolder(Form1& main) {
    const std::string folder = readSettingValue(main.startdir.str() + "vlt2007f.ini");
    if (!folder.empty()) main.Dir1.setPath(folder);
}
// OPEN A FILE takes the command line's file the first time it is pressed after start-up.
void pressOpenForCommandLine(Form1& main) {
    main.Command10.press();
}

}  // namespace

bool inDesktopFolder(const std::string& programFolder) {
    const std::string desktop = xdg::desktopFolder();
    if (desktop.empty()) return false;
    return withSeparator(programFolder).rfind(desktop, 0) == 0;
}

void helpaccesserror(Windows& windows) {
    ui::Dialogs& dialogs = windows.form1().dialogs();
    const std::string folder = reported(windows.folder());
    const ui::Answer answer = dialogs.msgBox(
        "An error occured managing important internal files.  The program cannot continue.\r\rThe program "
        "requires "
        "the ability to create, read, and delete critical internal files within the application folder "
        "located "
        "at " +
            folder + "\r\rYour computer login may not have enough permission to access " + folder +
            ".  Please inform your administrator that you (and the program) need full access to that "
            "folder.\r\rYou "
            "may be able to avoid this message by restarting the Veltrane by right clicking the icon and "
            "selecting "
            "to run as an administrator.\r\r\rWould you like to visit our web page online to help explain "
            "and fix "
            "this problem now?\r",
        ui::Buttons::YesNo, ui::Icon::Critical, 0, "Unable to manage critical internal files");
    if (answer == ui::Answer::Yes) {
        const WebAddresses addresses = webAddresses(windows.folder());
        if (!netlaunch(windows.screen().desktop(), addresses.site + "/help/permissions.htm")) {
            dialogs.msgBox(browserUnavailable(addresses) + " and clicking HELP", ui::Buttons::OK,
                           ui::Icon::None, 0, "Veltrane 2007 - Internet Support");
            return;
        }
    }
    dialogs.msgBox("The Veltrane will now shut down");
    windows.endProgram();
}

void binary2text(Windows& windows) {
    const std::string& folder = windows.folder();
    if (!writeProbe(folder)) {
        helpaccesserror(windows);
        if (windows.ended()) return;
    }
    for (const std::string& name : suppliedTextFiles())
        repairLineEnds(folder + name);
    loadSchoolDistricts(windows);
    // The password-protect setting; a missing or unreadable one is written as "off".
    const std::vector<std::string> passcheck = readSetting(folder + "vlt-passcheck.txt");
    if (passcheck.empty()) {
        writeSetting(folder + "vlt-passcheck.txt", {"0"});
        return;
    }
    if (val(passcheck.front()) == 1) tickPasswordCheck(windows.form1());
}

void startUp(Windows& windows) {
    Form1& main = windows.form1();
    ui::Dialogs& dialogs = main.dialogs();
    checkobsolete(dialogs, windows.screen().desktop(), windows.folder(), windows.today());
    main.startdir = windows.folder();
    if (inDesktopFolder(windows.folder())) {
        refuseDesktop(windows);
        return;
    }
    // The preparing firm, a setting of the program kept apart from every case.
    main.firmname = readSettingValue(windows.folder() + kFirmNameFile);
    main.List1.setListIndex(0);
    main.resetInputs();
    main.Label95.setCaption("");
    // The document window is loaded now, hidden: its load reads the worksheet options the forms menu
    // shows.
    windows.form5();
    readRememberedLinesAtStartUp(windows.record(), windows.folder());
    main.Label95.setCaption("$50.00");
    showRememberedFolder(main);
    // Centred on the work area, at its outer size.
    const ui::Screen& screen = windows.screen();
    if (screen.width() > 0 && screen.height() > 0)
        main.move(std::max(0, (screen.width() - 9780) / 2), std::max(0, (screen.height() - 7230) / 2), 9780,
                  7230);
    binary2text(windows);
    if (windows.ended()) return;
    // After the line ends are repaired: the supplied tables are still themselves.
    main.setSampleTablesStatus(sampleGuidelineTables(windows.folder()));
    writeSetting("vltupdateflag.txt", {"0"});
    startUpdateCheck(windows);
    // The fresh case counts as saved: nothing of it can be lost yet.
    markCaseSaved(windows);
    if (!windows.commandLine().empty()) {
        main.f2open = windows.commandLine();
        pressOpenForCommandLine(main);
    }
    std::error_code ec;
    std::filesystem::remove(windows.folder() + "calc", ec);
    if (!removeoldforms(windows)) windows.endProgram();
}

}  // namespace velt
