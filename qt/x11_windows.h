#pragma once
// The other programs' top-level windows on an X11 desktop, as the window manager lists them
// (_NET_CLIENT_LIST, titles from _NET_WM_NAME or WM_NAME), and bringing one to the front by asking
// the window manager (_NET_ACTIVE_WINDOW). Kept apart so that no X11 header meets the rest.

#include <string>
#include <vector>

namespace qtview::x11 {

// The titles of the managed top-level windows; empty without an X11 display or a window manager that
// lists its clients.
std::vector<std::string> windowTitles();
// Asks the window manager to activate the first managed window titled exactly `title`; false when
// there is none.
bool activateWindow(const std::string& title);

}  // namespace qtview::x11
