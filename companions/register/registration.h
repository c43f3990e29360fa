#pragma once
// The client-file type in the user's desktop: the MIME type of "*.vlt" files, a desktop entry that
// opens such a file with the program folder's velt07, and that entry as the type's default
// application; all per user, under the user's XDG data and config folders.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/status.h"

namespace velt {

inline constexpr const char* kClientFileType = "application/x-veltrane-document";
inline constexpr const char* kVelt07DesktopId = "veltrane-velt07.desktop";

// The shared-mime-info package of the type (mime/packages/veltrane.xml).
std::string mimePackageText();
// The desktop entry that opens a client file with `programFolder` + "velt07"; nothing for a folder
// holding "%", which the desktop's launchers cannot start whatever the quoting.
std::optional<std::string> velt07DesktopEntry(const std::string& programFolder);

// Runs a program (found on PATH) with these arguments and waits for it: true when it exited with 0.
using CommandRunner = std::function<bool(const std::vector<std::string>& argv)>;
bool runAndWait(const std::vector<std::string>& argv);

// Writes the three files (each replaced atomically, only when its bytes change), then refreshes the
// desktop's MIME and application caches. Every folder is made before anything is written, so a
// folder that cannot be made changes nothing.
Status registerVeltraneFiles(const std::string& programFolder, const CommandRunner& run = runAndWait);

}  // namespace velt
