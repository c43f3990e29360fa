// The client-files panel of the main window: the client-file folder with its drive, folder and
// file lists, OPEN A FILE, SAVE A FILE, DELETE A FILE, the panel's help, the password setting and
// the copier of the previous year's files. Opening and saving themselves live in clientfiles/.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "clientfiles/client_files.h"
#include "mainscreen/main_window.h"
#include "shared/folders.h"
#include "shared/settings.h"
#include "shared/strings.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The remembered client-file folder and the password setting, both in the program folder.
constexpr const char* kFolderSetting = "vlt2007f.ini";
constexpr const char* kPasswordSetting = "vlt-passcheck.txt";
// What the password does and does not do, shown on the password box.
constexpr const char* kPasswordNote =
    "The password only keeps this program from opening the file without it. The file itself is not "
    "encrypted: other programs can still read what it holds.";
// The copier of the previous year's client files, an outside program in the program folder.
constexpr const char* kCopier = "vltcopy";

const char* const kFileHelp =
    "SAVING FILES\rTo save your client's information, click the save button and enter the name for the "
    "file.  Beginning in 2002, Veltrane files end with the extension .VLT.\r\rOPENING FILES\rTo open a "
    "file, double click a file in the file list or click on open and enter or click on the file name.\r\r"
    "DELETING FILES\rTo delete a file, click on the file name and press the DELETE button.  Warning!  Once "
    "you delete a file it cannot be recovered.";

// Whether `folder` is `drive` or lies on it.
bool onDrive(const std::string& folder, const std::string& drive) {
    return folder == drive || folder.rfind(withSeparator(drive), 0) == 0;
}

// The drive of the drive list that holds `folder`: the deepest one ("" when none does).
std::string driveOf(const ui::DriveListBox& drives, const std::string& folder) {
    std::string found;
    for (const std::string& drive : drives.items())
        if (onDrive(folder, drive) && drive.size() > found.size()) found = drive;
    return found;
}

}  // namespace

void Form1::connectClientFiles() {
    Frame13.setVisible(false);
    Dir1.setBackColor(ui::rgb(255, 192, 128));
    Label2.setForeColor(ui::rgb(0, 0, 255));
    Label11.setBackStyle(0);
    File1.setPattern("*.dat;*.vlt");
    // The file list appears at the first press of DELETE A FILE and stays from then on.
    File1.setVisible(false);

    Command4.onClick = [this] { showClientFiles(); };
    Drive1.onChange = [this] { changeDrive(); };
    Dir1.onChange = [this] { changeFolder(); };
    Dir1.onClick = [this] { File1.setPath(Dir1.path()); };
    File1.onPathChange = [this] {
        if (Dir1.path() != File1.path()) Dir1.setPath(File1.path());
    };
    Dir1.onMouseMove = [this](int, int, int, int) { List4.setVisible(false); };
    File1.onMouseMove = [this](int, int, int, int) { List4.setVisible(false); };

    Command10.onClick = [this] { openClientFile(); };
    File1.onDblClick = [this] { Command10.press(); };
    Command11.onClick = [this] { saveClientFile(); };
    Command12.onClick = [this] { deleteClientFile(); };
    Command13.onClick = [this] { clientFilesHelp(); };
    Frame13.onClick = [this] { Command13.press(); };
    Check21.onClick = [this] { rememberPasswordCheck(); };
    Check21.setToolTipText(kPasswordNote);
    Label2.onClick = [this] { copyPreviousYearFiles(); };

    // The panel belongs to the main window while it is the active one.
    onDeactivate = [this] { Frame13.setVisible(false); };
}

void Form1::showClientFiles() {
    if (periodPending()) return;
    Label32.setVisible(false);
    for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7})
        frame->setVisible(false);
    Drive1.setDrive(driveOf(Drive1, Dir1.path()));
    Frame13.move(3150, 0, Frame13.width(), Frame13.height());
    Frame13.setVisible(true);
}

void Form1::changeDrive() {
    const std::string drive = Drive1.drive();
    // The drive list set back to the folder's own drive, or to the drive the folder is on already.
    if (drive == driveOf(Drive1, Dir1.path())) return;
    // The folder a bare drive stands for: the current folder when it is on that drive, else its root.
    std::string current = currentFolder();
    if (current.size() > 1) current.pop_back();
    const std::string folder = driveOf(Drive1, current) == drive ? current : drive;
    // A drive that cannot be read puts the drive list back, silently.
    if (!Dir1.setPath(folder)) Drive1.setDrive(driveOf(Drive1, Dir1.path()));
}

void Form1::changeFolder() {
    File1.setPath(Dir1.path());
    // A folder that cannot be remembered is not carried to the next run; the panel works on.
    (void)writeSetting(windows_.folder() + kFolderSetting, {Dir1.path()});
}

void Form1::openClientFile() {
    bool opened = false;
    if (commandline.num() != 1 && !windows_.commandLine().empty()) {
        // The first press after start-up opens the file named on the command line.
        commandline = 1;
        f2open = windows_.commandLine();
        opened = openCommandLineFile(windows_, windows_.commandLine());
    } else {
        opened = openAFile(windows_, {File1.path(), File1.fileName(), Check21.value() == 1});
    }
    if (!opened) return;
    List1.setListIndex(1);
    recalculate();
    recalculate();
    Frame13.setVisible(false);
    Frame1.setVisible(true);
    ident();
}

void Form1::saveClientFile() {
    if (saveAFile(windows_, {File1.path(), File1.fileName(), Check21.value() == 1})) File1.refresh();
}

void Form1::deleteClientFile() {
    File1.setVisible(true);
    const std::string name = File1.fileName();
    if (File1.listIndex() < 0 || name.empty()) {
        dialogs().msgBox(
            "Highlight the file you wish to delete and then click delete again to delete that file.");
        return;
    }
    const ui::Answer answer = dialogs().msgBox("Do you wish to delete the file... \r" + name + "?",
                                               ui::Buttons::YesNo, ui::Icon::None, 1, "DELETING FILE!");
    if (answer != ui::Answer::Yes) return;
    // Always the listed file of the client-file folder, never one of the same name elsewhere.
    const fs::path file = fs::path(withSeparator(File1.path())) / fs::path(name).filename();
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (ec || fs::is_directory(status) || !fs::exists(status)) return;
    // A read-only file is kept, as the user asked by making it read-only.
    constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (fs::is_regular_file(status) &&
        ((status.permissions() & kWritable) == fs::perms::none || ::access(file.c_str(), W_OK) != 0))
        return;
    if (!fs::remove(file, ec) || ec) return;
    File1.refresh();
}

void Form1::clientFilesHelp() {
    dialogs().msgBox(kFileHelp, ui::Buttons::OK, ui::Icon::None, 0, "File Help");
}

void Form1::rememberPasswordCheck() {
    // A setting that cannot be written is not carried to the next run; the panel works on.
    (void)writeSetting(windows_.folder() + kPasswordSetting, {Check21.value() == 1 ? "1" : "0"});
}

void Form1::copyPreviousYearFiles() {
    const std::string program = windows_.folder() + kCopier;
    std::error_code ec;
    if (!fs::is_regular_file(program, ec)) return;
    ui::StartRequest request;
    request.program = program;
    windows_.screen().desktop().start(request);
}

}  // namespace velt
