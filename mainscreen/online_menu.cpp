/*
 * Connects the online menu's controls to their actions and ties Check2 to a small settings file in
 * the program folder. Loading copies the stored choice into the box, and a click on the box writes
 * its value back, with a question when it was switched off. The other buttons start an outside
 * program, open the web site or show the configuration window. Escape, loss of activation and the
 * configuration button share close(), which has to withstand being called more than once.
 */
#include "mainscreen/online_menu.h"

#include <optional>
#include <string>
#include <vector>

#include "mainscreen/configuration_window.h"
#include "mainscreen/outside_programs.h"
#include "mainscreen/web_address.h"
#include "shared/numbers.h"
#include "shared/settings.h"
#include "shared/update_installer.h"
#include "ui/control_layout.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

const char* const kInternetSupport = "Veltrane 2007 - Internet Support";

}  // namespace

Form14::Form14(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form14"), windows_(windows) {
    setCaption("  VELTRANE 2007");
    move(0, 0, 5280, 4320);
    setBorderStyle(3);
    setButtons(false, false, false);
    keyPreview = true;
    applyControlLayout(*this, kForm14Layout);
    Command2.setCaption("Visit our website at " + siteName(webAddresses(windows_.folder())));
    // Set before Check2.onClick is attached below, so this starting value cannot write the
    // settings file.
    Check2.setValue(1);

    onLoad = [this] { loadSetting(); };
    onActivate = [this] {
        const Form1& main = windows_.form1();
        // The position follows the main window at the moment of activation: with main at left
        // 1000, top 500, the menu goes to 3000, 1500. The height of 3090 replaces the 4320 set
        // above and leaves Check2, at top 3240, out of view.
        move(main.left() + 2000, main.top() + 1000, width(), 3090);
        Command6.setFocus();
    };
    // Turning to another window closes the menu; its own questions and focus moves among its buttons
    // do not.
    onDeactivate = [this] { close(); };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Escape) return;
        keyCode = 0;
        close();
    };
    Command1.onClick = [this] { manualUpdate(); };
    Command4.onClick = [this] { freeLegalForms(); };
    Command2.onClick = [this] { webSite(); };
    // Showing the configuration window may already deactivate and so close this menu; the explicit
    // close() then does nothing, thanks to its guard.
    Command5.onClick = [this] {
        windows_.form17().show();
        close();
    };
    Check2.onClick = [this] { autoUpdateClicked(); };
}

// Without a usable stored choice the update check counts as on: 1 is written for the next start
// and the box is ticked.
void Form14::loadSetting() {
    const std::string path = windows_.folder() + kAutoUpdateFile;
    const std::optional<int> stored = storedChoice(path, 2);
    if (!stored) {
        writeSetting(path, {"1"});
        Check2.setValue(1);
        return;
    }
    // A stored 0 clears the box, and its click asks at once whether to turn the check back on.
    Check2.setValue(*stored);
}

// Starting the installer comes before ending the program, because after endProgram() there would
// be nobody left to report a failed start. A No leaves everything as it was.
void Form14::manualUpdate() {
    const ui::Answer answer = dialogs().msgBox(
        "If you are online, this will update your 2007 Veltrane files directly from our file server.\r\r"
        "Any unsaved information that you have entered will be lost!\r\r"
        "Afterwards, the Veltrane will automatically restart using our most current files.\r\r"
        "Continue updating?",
        ui::Buttons::YesNo, ui::Icon::None, 1, "Free Online Update");
    if (answer != ui::Answer::Yes) return;
    // The installer is looked for before anything ends: when it is missing, or cannot be started,
    // the program goes on as it was and says so.
    if (!installerPresent(windows_.folder()) ||
        !startOutsideProgram(windows_, "Veltrane-Internet-Update.exe")) {
        dialogs().msgBox(installerMissingMessage(windows_.folder()), ui::Buttons::OK, ui::Icon::Information,
                         0, kInstallerMissingTitle);
        return;
    }
    windows_.form1().endProgram();
}

void Form14::freeLegalForms() {
    if (!startOutsideProgram(windows_, "lexfold.exe"))
        dialogs().msgBox("Unable to launch the file 'lexfold.exe'\r\r", ui::Buttons::OK, ui::Icon::None, 0,
                         kInternetSupport);
}

// The addresses are fetched once and used for both the launch and the failure message, so the two
// agree. The menu is not closed here.
void Form14::webSite() {
    const WebAddresses addresses = webAddresses(windows_.folder());
    if (!netlaunch(desktop(), addresses.site))
        dialogs().msgBox(browserUnavailable(addresses), ui::Buttons::OK, ui::Icon::None, 0, kInternetSupport);
}

// Saves the new value before asking anything, so declining the question leaves the 0 in force. For
// example, clearing the box writes 0; Yes then writes 1 over it, and the next load ticks the box
// from that 1.
void Form14::autoUpdateClicked() {
    const int value = Check2.value();
    const std::string path = windows_.folder() + kAutoUpdateFile;
    // A setting that cannot be written ends the action silently.
    if (!writeSetting(path, {std::to_string(value)})) return;
    if (value != 0) return;
    const ui::Answer answer = dialogs().msgBox(
        "\rAutomatic detection of important, free updates has been turned off.  This is NOT recommended.\r\r"
        "You can still continue to perform manual online updates on the next window.\r\r\r\r"
        "Would you like to turn back on the ability to check online for program updates automatically?\r",
        ui::Buttons::YesNo, ui::Icon::None, 1, "Automatic Update Check Turned Off");
    if (answer != ui::Answer::Yes) return;
    if (!writeSetting(path, {"1"})) return;
    // The box itself stays clear.
    dialogs().msgBox(
        "\rWhen you restart the Veltrane, the program will once again check for free updates.\r\r"
        "However, on the next window you will still need to click the button to check for an update now.\r",
        ui::Buttons::OK, ui::Icon::None, 0, "Automatic Update Check Turned Back On");
}

// The flag is set before unload() because unloading can itself deactivate the window and call back
// in here. Nothing resets it, so one instance unloads through this path a single time.
void Form14::close() {
    if (closing_ || unloaded()) return;
    closing_ = true;
    unload();
}

}  // namespace velt
