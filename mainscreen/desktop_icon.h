#pragma once
// The desktop icon of the configuration window: a desktop entry "velt07.desktop" in the user's
// desktop folder that starts the program folder's velt07 in the program folder, so the files it
// finds in its current folder stay where they are.

#include <string>

namespace velt {

inline constexpr const char* kDesktopIconFile = "velt07.desktop";

// The entry's text for a program folder (with its trailing separator).
std::string desktopIconEntry(const std::string& programFolder);

// Writes the entry into the desktop folder (atomic replace, mode 0755); false when there is no desktop
// folder, no velt07 in the program folder, or the entry could not be written.
bool createDesktopIcon(const std::string& programFolder);

}  // namespace velt
