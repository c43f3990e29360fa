// The other programs' windows on a real X server (Xvfb), with the test as the window manager: it
// lists two client windows on the root window and receives the activation request.
#include "qt/x11_windows.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "qt/desktop.h"

// Last: the X11 headers define names such as None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the server the
// test's own environment.
extern char** environ;

namespace {

// An X server of our own for one test, on a display number no one else uses.
class VirtualDisplay {
  public:
    // Leaves display_ null when Xvfb is missing, fails to start or accepts no connection in time;
    // the test then skips.
    VirtualDisplay() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        // Numbers run from 90 to 589 by process id: process 1234 gives 90 + 234 = 324, hence the
        // name ":324" and the socket X324.
        const int number = 90 + static_cast<int>(getpid() % 500);
        name_ = ":" + std::to_string(number);
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        std::vector<std::string> words = {"/usr/bin/Xvfb", name_, "-nolisten", "tcp",
                                          "-screen",       "0",   "640x480x24"};
        // posix_spawn takes a null-terminated array of writable pointers. They point into `words`,
        // which must stay unchanged until the call.
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            // A failed spawn leaves the id unspecified; zero keeps the destructor from signalling
            // some other process.
            pid_ = 0;
            return;
        }
        const char* before = std::getenv("DISPLAY");
        // Copied because the setenv below may invalidate the pointer from getenv.
        if (before) saved_ = before;
        hadDisplay_ = before != nullptr;
        setenv("DISPLAY", name_.c_str(), 1);
        // The server needs time to start, so this makes up to 100 tries 50 ms apart, about five
        // seconds, and connects only once the socket exists.
        for (int tries = 0; tries < 100 && !display_; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::filesystem::exists(socket)) display_ = XOpenDisplay(name_.c_str());
        }
    }
    ~VirtualDisplay() {
        // The connection closes before the server stops: Xlib's default handler ends the whole
        // process when it finds the connection broken.
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        // A positive pid_ means the constructor got as far as setting DISPLAY, so a variable that
        // was absent before is removed only then.
        if (hadDisplay_)
            setenv("DISPLAY", saved_.c_str(), 1);
        else if (pid_ > 0)
            unsetenv("DISPLAY");
    }
    Display* display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string name_;
    std::string saved_;
    bool hadDisplay_ = false;
    Display* display_ = nullptr;
};

TEST(X11WindowsTest, ListsTheManagedWindowsAndAsksTheManagerToActivateOne) {
    VirtualDisplay x;
    if (!x.display()) GTEST_SKIP() << "no Xvfb on this machine";
    Display* d = x.display();
    const ::Window root = DefaultRootWindow(d);
    // We are the window manager: activation requests to the root window come to us.
    XSelectInput(d, root, SubstructureRedirectMask);

    auto window = [&](const char* wmName, const char* netName) {
        ::Window w = XCreateSimpleWindow(d, root, 0, 0, 100, 100, 0, 0, 0);
        XStoreName(d, w, wmName);
        // Without netName the window has only WM_NAME, so both sources of a title are tried.
        // Format 8 counts bytes: the dash in the second title counts as three.
        if (netName)
            XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False),
                            8, PropModeReplace, reinterpret_cast<const unsigned char*>(netName),
                            static_cast<int>(std::string(netName).size()));
        return w;
    };
    const ::Window mail = window("Inbox", nullptr);
    const ::Window calc = window("calc-old-name", "Calculator \xe2\x80\x93 Basic");
    // Xlib takes format 32 data as an array of long, even where a long has 64 bits.
    unsigned long clients[] = {mail, calc};
    XChangeProperty(d, root, XInternAtom(d, "_NET_CLIENT_LIST", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(clients), 2);
    // Requests wait in Xlib's buffer; this sends them and waits until the server has handled them,
    // so the list is in place before it is read.
    XSync(d, False);

    // The titles follow the client list's order, and "calc-old-name" must give way to
    // _NET_WM_NAME.
    EXPECT_EQ(qtview::x11::windowTitles(),
              (std::vector<std::string>{"Inbox", "Calculator \xe2\x80\x93 Basic"}));
    EXPECT_FALSE(qtview::x11::activateWindow("Calculator"));
    ASSERT_TRUE(qtview::x11::activateWindow("Calculator \xe2\x80\x93 Basic"));

    XEvent event{};
    bool asked = false;
    // XNextEvent alone would block for good if no request came; asking XPending first lets the
    // loop give up after about a second.
    for (int tries = 0; tries < 100 && !asked; ++tries) {
        while (XPending(d)) {
            XNextEvent(d, &event);
            if (event.type == ClientMessage &&
                event.xclient.message_type == XInternAtom(d, "_NET_ACTIVE_WINDOW", False))
                asked = true;
        }
        if (!asked) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(asked);
    EXPECT_EQ(event.xclient.window, calc);
    EXPECT_EQ(event.xclient.data.l[0], 2) << "asked for by the user";
}

TEST(X11WindowsTest, NoWindowsWithoutADisplayOrOffscreen) {
    const char* before = std::getenv("DISPLAY");
    const std::string saved = before ? before : "";
    unsetenv("DISPLAY");
    EXPECT_TRUE(qtview::x11::windowTitles().empty());
    EXPECT_FALSE(qtview::x11::activateWindow("calc"));
    if (before) setenv("DISPLAY", saved.c_str(), 1);
    // The tests run offscreen: the desktop lists nothing there.
    qtview::QtDesktop desktop;
    EXPECT_TRUE(desktop.windowTitles().empty());
    EXPECT_FALSE(desktop.activateWindow("calc"));
}

}  // namespace
