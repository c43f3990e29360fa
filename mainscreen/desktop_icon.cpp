/*
 * Builds the text of a desktop entry and puts it into the user's desktop folder. createDesktopIcon
 * checks the desktop folder and the program first, then replaces the entry, and sets the mode last
 * because that needs the file in place.
 */
#include "mainscreen/desktop_icon.h"

#include <filesystem>
#include <system_error>

#include "shared/folders.h"
#include "shared/text_file.h"
#include "shared/xdg.h"

namespace velt {

std::string desktopIconEntry(const std::string& programFolder) {
    const std::string folder = withSeparator(programFolder);
    return xdg::desktopEntryText({
        {"Type", "Application"},
        {"Name", "Veltrane 2007"},
        {"Exec", xdg::execLine({folder + "velt07"})},
        {"Path", xdg::escapeValue(folder)},
        {"Terminal", "false"},
    });
}

bool createDesktopIcon(const std::string& programFolder) {
    namespace fs = std::filesystem;
    const std::string desktop = xdg::desktopFolder();
    std::error_code ec;
    if (desktop.empty() || !fs::is_directory(desktop, ec)) return false;
    if (!fs::is_regular_file(withSeparator(programFolder) + "velt07", ec)) return false;
    const fs::path entry = fs::path(desktop) / kDesktopIconFile;
    if (!replaceFile(entry, desktopIconEntry(programFolder))) return false;
    fs::permissions(entry,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    // ec now holds the result of fs::permissions alone, so an entry that was written but did not
    // get its mode also counts as a failure.
    return !ec;
}

}  // namespace velt
