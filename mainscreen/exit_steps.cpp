/*
 * Handles the end of the program and the documents it leaves behind. exitSteps only reports an
 * outcome and leaves the closing to its caller, whereas exitForUpdate ends the program itself.
 * Both delete the temporary documents only after the last answer that could keep the program
 * running. removeoldforms works through a fixed list of names instead and tells by its result
 * whether the program may go on.
 */
#include "mainscreen/exit_steps.h"

#include <filesystem>
#include <system_error>

#include "clientfiles/client_files.h"
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "mainscreen/web_address.h"
#include "shared/numbers.h"
#include "shared/settings.h"
#include "shared/strings.h"
#include "shared/windows.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

// Advises when the automatic update check was switched on but did not reach its server.
void updateAdvice(Windows& windows) {
    const std::vector<std::string> flag = readSetting("vltupdateflag.txt");
    // A first line of "1" ends the advice here; an absent or empty flag file goes on to the
    // setting below.
    if (!flag.empty() && trimBlanks(flag.front()) == "1") return;
    // A missing setting counts as "not checked".
    if (readSettingNumber(windows.folder() + "vlt-autoupdateconfig.txt", 0) == 0) return;
    ui::Dialogs& dialogs = windows.form1().dialogs();
    if (dialogs.msgBox(
            "\rAn online check for free, possibly important program updates was not preformed\r\rWould "
            "you like more information?",
            ui::Buttons::YesNo, ui::Icon::None, 1, "Unable To Update") != ui::Answer::Yes)
        return;
    if (dialogs.msgBox(
            "\rThe program was not able to check for an online update.  If you are online your "
            "firewall may be blocking this important feature.\r\rIf this problem continues, the next "
            "time you run the Veltrane, RIGHT CLICK the icon and then select 'RUN AS ADMINISTRATOR' "
            "and an update check should occur.\r\r\rIf you are online but the Veltrane cannot update, "
            "would you like to visit our website for more information about free online updates?\r",
            ui::Buttons::YesNo, ui::Icon::None, 1, "Unable To Update") != ui::Answer::Yes)
        return;
    netlaunch(windows.screen().desktop(),
              webAddresses(windows.folder()).site + "/help/programnotupdating.htm");
}

// Takes VLTTEMP.TXT and names such as "~form1.rtf". The match heeds upper and lower case, so
// "~a.RTF" stays. A folder that cannot be opened yields no entries, and a file that cannot be
// removed is passed over without a message.
void removeTemporaryDocuments(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "VLTTEMP.TXT" || (name.starts_with("~") && name.ends_with(".rtf"))) {
            std::error_code removed;
            std::filesystem::remove(entry.path(), removed);
        }
    }
}

}  // namespace

ExitOutcome exitSteps(Windows& windows) {
    // With the document window showing, nothing is asked and no temporary document is deleted,
    // since the program goes on in that window.
    if (windows.form5().visible()) return ExitOutcome::MainWindowOnly;
    ui::Dialogs& dialogs = windows.form1().dialogs();
    if (dialogs.msgBox(
            "You are about to exit the program\r\rAny new information that has not been saved will be "
            "lost!\r\rAre you sure you want to exit?",
            ui::Buttons::YesNo, ui::Icon::Critical, 1, "VELTRANE 2007") != ui::Answer::Yes)
        return ExitOutcome::Cancelled;
    updateAdvice(windows);
    removeTemporaryDocuments(windows.folder());
    return ExitOutcome::EndProgram;
}

UpdateExit exitForUpdate(Windows& windows) {
    Form1& main = windows.form1();
    if (caseChanged(windows)) {
        // Cancel, the one answer that neither ends nor loses anything, is the default.
        const ui::Answer answer = main.dialogs().msgBox(kSaveBeforeUpdate, ui::Buttons::YesNoCancel,
                                                        ui::Icon::Exclamation, 2, kSaveBeforeUpdateTitle);
        if (answer == ui::Answer::Cancel) return UpdateExit::Kept;
        if (answer == ui::Answer::Yes) {
            // The press gives no result to test here, so the case is compared again: if it still
            // counts as changed, the save did not happen and ending now would lose the entries.
            main.Command11.press();
            if (caseChanged(windows)) return UpdateExit::Kept;
        }
    }
    removeTemporaryDocuments(windows.folder());
    windows.endProgram();
    return UpdateExit::Ended;
}

bool removeoldforms(Windows& windows) {
    const std::string& folder = windows.folder();
    for (const char* name :
         {"~form1.rtf", "~form2.rtf", "~Cover_Page.rtf", "~Financial_Affidavit.rtf", "~analysis.rtf"}) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code ec;
        const bool there = std::filesystem::exists(path, ec);
        if (ec) return true;  // the folder cannot be looked at: the remaining names stay
        // A name that is absent or has just been removed is done with. The first one that cannot
        // be removed ends the loop, so the user gets one message and the later names are not
        // tried.
        if (!there || (std::filesystem::remove(path, ec) && !ec)) continue;
        const std::string& shown = folder;
        windows.form1().dialogs().msgBox(
            "Some temporary files cannot be removed from within the program and may interfere with current "
            "calculations.\r\rPlease delete any files in the folder " +
            shown + "that begin with a tilde mark ~ and restart the Veltrane");
        return false;
    }
    return true;
}

}  // namespace velt
