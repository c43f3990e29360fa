#pragma once
// Start-up of velt07: the steps the main window's Load runs before the window is first shown.

#include <string>

namespace velt {

class Windows;

// Whether the program folder is the desktop folder or lies inside it.
bool inDesktopFolder(const std::string& programFolder);

// Every start-up step in order. Some steps end the program (Windows::ended() is then true); the
// rest of start-up does not run then.
void startUp(Windows& windows);

// Start-up housekeeping: the write probe, the line-end repair of the supplied files, the school
// districts and the password-protect setting.
void binary2text(Windows& windows);

// The access-error dialog of a program folder that refuses the write probe. Ends the program unless
// the web browser could not be started.
void helpaccesserror(Windows& windows);

}  // namespace velt
