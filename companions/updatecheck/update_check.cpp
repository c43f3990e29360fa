/*
 * Runs one update check and then ends. A timer started by the load presses Command2, whose click
 * downloads the list into the program folder, repairs its line ends and compares it with the
 * installed files. If the comparison calls for an offer, the user is asked, velt07 is sent the
 * keys to close, and the installer starts. Every route finishes in end(), which tells the owner
 * through onEnded. checking_ is never cleared, so a form checks only once.
 */
#include "companions/updatecheck/update_check.h"

#include "companions/updatecheck/update_list.h"
#include "shared/folders.h"
#include "shared/text_file.h"
#include "shared/web_address.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

constexpr int kWaitPointer = 11;
constexpr int kOutOfSight = 6000;  // left of the controls kept out of the visible area

}  // namespace

UpdateCheckForm::UpdateCheckForm(ui::Screen& screen, UpdateCheckParts parts)
    : ui::Form(screen, "Form1"), parts_(std::move(parts)) {
    // No title bar: an empty caption, a fixed dialog border, no buttons, not in the taskbar.
    setCaption("");
    setBorderStyle(3);
    setButtons(false, false, false, false);
    move(1140, 1740, 4305, 885);

    Label2.setCaption("Checking for updates to the 2007 Veltrane");
    Label2.setAlignment(ui::Alignment::Center);
    Label2.move(120, 120, 4065, 255);
    Command1.setCaption("Cancel");
    Command1.move(1440, 480, 1095, 315);
    Command2.setCaption("Try Again");
    // The window is 4305 wide, so a control at 6000 lies beyond its right edge. Command2 still
    // matters there: the timer works by pressing it.
    Command2.move(kOutOfSight, 120, 1095, 315);
    Label7.setCaption("TRY AGAIN");
    Label7.move(kOutOfSight, 480, 1095, 255);
    Label6.setCaption("EXIT");
    Label6.move(kOutOfSight, 780, 1095, 255);
    Dir1.move(kOutOfSight + 1200, 120, 1215, 660);
    Command1.setTabIndex(0);
    Dir1.setTabIndex(1);

    onLoad = [this] {
        setMousePointer(kWaitPointer);
        Dir1.setPath(currentFolder());
        // The check begins on the first tick, a second after the load, not within the load itself.
        Timer1.setInterval(1000);
    };
    Timer1.onTimer = [this] { Command2.press(); };
    Command2.onClick = [this] { checkforupdates(); };
    Command1.onClick = [this] { end(); };
    Label7.onClick = [this] { Command2.press(); };
    Label6.onClick = [this] { end(); };
    Dir1.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) end();
    };
}

bool UpdateCheckForm::writeFlag() {
    return static_cast<bool>(writeLines(parts_.flagFile, {"1"}));
}

void UpdateCheckForm::end() {
    if (ended_) return;
    // Set before the window is hidden and onEnded is called, so that a call to end() from either
    // of them returns at once.
    ended_ = true;
    Timer1.setEnabled(false);
    setMousePointer(0);
    hide();
    if (onEnded) onEnded();
}

void UpdateCheckForm::checkforupdates() {
    // A tick while the check waits on the server or on the user starts no second one.
    if (checking_ || ended_) return;
    checking_ = true;
    move(1, 1, 1, 1);
    const std::string listFile = parts_.programFolder + kUpdateListName;
    // Without a list there is nothing to compare: the program ends silently, and no flag is
    // written here.
    if (!parts_.download ||
        !parts_.download(webAddresses(parts_.programFolder).site + "/2007autoupdate/filelist.htm", listFile))
        return end();
    const std::optional<std::string> served = readBytes(listFile, kUpdateListLimit);
    if (!served) return end();
    const std::string repaired = repairLineEnds(*served);
    // The file is rewritten only when the repair changed something, so that the copy on disk
    // matches the text compared below.
    if (repaired != *served && !replaceFile(listFile, repaired)) return end();
    const ListOutcome outcome = compareList(splitLines(fromWindows1252(repaired)), parts_.programFolder,
                                            [this] { return writeFlag(); });
    if (outcome == ListOutcome::Offer) return offer();
    end();
}

void UpdateCheckForm::offer() {
    ui::Message question;
    question.text = kUpdateOffer;
    question.buttons = ui::Buttons::YesNo;
    question.title = "Veltrane 2007";
    question.aboveAll = true;
    // Yes closes velt07: No is the default.
    question.defaultButton = 1;
    const ui::Answer answer = dialogs().message(question);
    // The flag is written first, whatever the answer, so a No is recorded too. If it cannot be
    // written, even a Yes goes no further.
    if (!writeFlag() || answer != ui::Answer::Yes) return end();
    // Nothing ends for an installer that is not there.
    if (!installerPresent(parts_.programFolder)) {
        setMousePointer(0);
        dialogs().msgBox(installerMissingMessage(parts_.programFolder), ui::Buttons::OK,
                         ui::Icon::Information, 0, kInstallerMissingTitle);
        return end();
    }
    const KeySendResult sent = parts_.sendKeys ? parts_.sendKeys({"VELTRANE", kUpdateEndKeys}, kCloseWait)
                                               : KeySendResult::NoProgram;
    // The user kept velt07 running (its save question's Cancel): no installer starts.
    if (sent == KeySendResult::Kept) return end();
    // Covers a velt07 that was not found or did not close as asked: the user is told to close it
    // by hand, and only OK goes on to the installer.
    if (sent != KeySendResult::Done) {
        setMousePointer(0);
        if (dialogs().msgBox(kCloseFirstNotice, ui::Buttons::OKCancel, ui::Icon::None, 0, "Update") !=
            ui::Answer::OK)
            return end();
    }
    startInstaller();
    end();
}

void UpdateCheckForm::startInstaller() {
    ui::StartRequest installer;
    installer.program = installerPath(parts_.programFolder);
    // A failed start is only reported; the caller ends the program either way.
    if (!desktop().start(installer)) {
        setMousePointer(0);
        dialogs().msgBox(kInstallerFailed, ui::Buttons::OK, ui::Icon::Exclamation, 0, "Update");
    }
}

}  // namespace velt
