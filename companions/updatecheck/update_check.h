#pragma once
// The update check, 2007-Veltrane-Checking-For-Updates: fetches the update list from the maker's
// server, compares the listed files with the program folder's, records in the flag file that the
// server was reached, and offers the installer when a file differs.

#include <chrono>
#include <functional>
#include <string>

#include "shared/key_request.h"
#include "shared/update_installer.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

// What the check reaches outside itself; tests put in their own.
struct UpdateCheckParts {
    std::string programFolder;  // with a trailing separator
    // The flag file, by its bare name: it lies in the current folder, shared with velt07.
    std::string flagFile = "vltupdateflag.txt";
    std::function<bool(const std::string& address, const std::string& path)> download;
    std::function<KeySendResult(const KeyRequest& request, std::chrono::milliseconds wait)> sendKeys;
};

inline constexpr const char* kUpdateListName = "filelist.htm";
// Longest update list fetched and read, in bytes: a list of the program's files is a few kilobytes.
inline constexpr size_t kUpdateListLimit = size_t{1} << 20;
inline constexpr const char* kUpdateOffer =
    "An update to the Veltrane 2007 is available.\r\n\r\nWould you like to perform an update now?\r\n\r\n"
    "The Veltrane 2007 closes first.  When the open case has changed since it was last saved, it asks "
    "whether to save it; Cancel there keeps it running and the update does not start.";
// How long the update waits for velt07 to close: the user may be answering its save question and
// choosing where to save.
inline constexpr std::chrono::minutes kCloseWait{30};
inline constexpr const char* kCloseFirstNotice =
    "Important - You must first close the Veltrane 2007 before continuing this update.\r\rClick  OK  "
    "below when ready.\r\r";
inline constexpr const char* kInstallerFailed =
    "The update program Veltrane-Internet-Update could not be started from the program folder.";

class UpdateCheckForm : public ui::Form {
  public:
    UpdateCheckForm(ui::Screen& screen, UpdateCheckParts parts);

    // control      kind            caption / text                                 twips (left, top, width,
    // height)
    ui::Label Label2{*this,
                     "Label2"};  // "Checking for updates to the 2007 Veltrane"  120, 120, 4065, 255 centred
    ui::CommandButton Command1{*this,
                               "Command1"};  // "Cancel"                                 1440, 480, 1095, 315
    ui::Timer Timer1{*this, "Timer1"};       // 1000 ms, presses Command2
    ui::CommandButton Command2{*this, "Command2"};  // "Try Again"                              out of sight
    ui::Label Label7{*this, "Label7"};   // "TRY AGAIN"                                  out of sight
    ui::Label Label6{*this, "Label6"};   // "EXIT"                                       out of sight
    ui::DirListBox Dir1{*this, "Dir1"};  // the current folder's folders                 out of sight

    // The whole check (the Click of Command2).
    void checkforupdates();

    // The check has ended the program.
    bool ended() const { return ended_; }
    std::function<void()> onEnded;

  private:
    void offer();
    void startInstaller();
    bool writeFlag();
    void end();

    UpdateCheckParts parts_;
    bool checking_ = false;
    bool ended_ = false;
};

}  // namespace velt
