#pragma once
// The folders the system works in. Paths are held as text with "/" separators.

#include <string>
#include <string_view>

namespace velt {

// A folder path with a trailing separator added when missing ("/" stays "/").
std::string withSeparator(std::string_view folder);

// The program folder: the setting VELTRANE_PROGRAM_FOLDER when it is set, else the folder of the
// running binary; always with a trailing separator.
std::string programFolder();

// The process's current folder with a trailing separator; the open and save dialogs move it.
std::string currentFolder();
bool setCurrentFolder(const std::string& folder);

// The machine-settings folder that stands in for the root of drive C: the setting
// VELTRANE_MACHINE_FOLDER, else the user's XDG config folder + "veltrane/"; with a trailing separator.
std::string machineFolder();

}  // namespace velt
