/*
 * Lists the titles of the windows the window manager keeps, and asks it to activate one by its
 * title. Each call opens its own X connection, reads the client list from the root window, then
 * asks every listed window for its title as needed. A window may close between those steps, and
 * Xlib's default handler would end the program on the resulting error, so both functions install
 * an ignoring handler for the duration and put the previous one back. Without a display the
 * answers are an empty list and false.
 */
#include "qt/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <optional>

namespace qtview::x11 {
namespace {

// A connection of our own for one question; no Qt event loop is involved.
class Connection {
  public:
    // Without DISPLAY no connection is tried. The pointer is null then, as after a failed open, so
    // callers test the object before using the other methods.
    Connection() : display_(std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr) {}
    ~Connection() {
        if (display_) XCloseDisplay(display_);
    }
    // A copy would close the same display twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    ::Window root() const { return DefaultRootWindow(display_); }
    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    // Empty when the root window lacks the property or it has another type. The length limit
    // counts 32-bit units, so at most 65536 windows are read.
    std::vector<::Window> clients() const {
        std::vector<::Window> windows;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root(), atom("_NET_CLIENT_LIST"), 0, 1L << 16, False, XA_WINDOW,
                               &type, &format, &count, &after, &data) == Success &&
            data) {
            if (type == XA_WINDOW && format == 32) {
                // Format 32 comes as an array of long, whatever the size of long.
                const auto* ids = reinterpret_cast<const unsigned long*>(data);
                windows.assign(ids, ids + count);
            }
            XFree(data);
        }
        return windows;
    }

    // Prefers the UTF-8 title and falls back to the older WM_NAME when that is missing or empty.
    // The limit of 4096 units of 4 bytes cuts a title at 16384 bytes.
    std::string title(::Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string text;
        if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1L << 12, False,
                               atom("UTF8_STRING"), &type, &format, &count, &after, &data) == Success &&
            data) {
            if (format == 8) text.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
            if (!text.empty()) return text;
        }
        char* name = nullptr;
        if (XFetchName(display_, window, &name) && name) {
            text = name;
            XFree(name);
        }
        return text;
    }

  private:
    Display* display_;
};

// Errors about windows that went away meanwhile are no concern of ours.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::vector<std::string> windowTitles() {
    Connection x;
    if (!x) return {};
    XErrorHandler previous = XSetErrorHandler(ignoreErrors);
    std::vector<std::string> titles;
    for (::Window window : x.clients())
        titles.push_back(x.title(window));
    XSync(x.display(), False);
    XSetErrorHandler(previous);
    return titles;
}

bool activateWindow(const std::string& title) {
    Connection x;
    if (!x) return false;
    XErrorHandler previous = XSetErrorHandler(ignoreErrors);
    std::optional<::Window> found;
    // The title must match exactly; of several windows with the same title, the first in the list
    // is taken.
    for (::Window window : x.clients())
        if (x.title(window) == title) {
            found = window;
            break;
        }
    if (found) {
        // The request goes to the root window with the substructure masks, which is how a window
        // manager receives it.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = x.display();
        event.xclient.window = *found;
        event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // asked for by the user, as a task bar does
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    // XSendEvent only queues the request. XSync sends it and waits until the server has processed
    // it, so that errors arrive while they are still ignored.
    XSync(x.display(), False);
    XSetErrorHandler(previous);
    // True means that the window was found and asked for, not that the window manager has
    // activated it.
    return found.has_value();
}

}  // namespace qtview::x11
