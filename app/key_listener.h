#pragma once
// velt07's end of the key requests of shared/key_request.h: a local socket only its own user can
// reach (the socket's folder and the socket itself user-only, and every peer's user checked), and
// the keys of a request pressed on the window it names.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/key_request.h"

namespace ui {
class Screen;
}

namespace velt {

class KeyListener {
  public:
    // What a request does, answered to its sender.
    using Handler = std::function<KeyHandled(const KeyRequest&)>;

    // Listens at `socket`; its folder is made when missing and kept user-only. A socket left by a
    // velt07 that no longer runs is replaced; when another velt07 of the user listens there already,
    // or the folder is not the user's own, this one does not listen (listening() false).
    explicit KeyListener(std::filesystem::path socket = keySocketPath());
    ~KeyListener();
    KeyListener(const KeyListener&) = delete;
    KeyListener& operator=(const KeyListener&) = delete;

    bool listening() const { return fd_ >= 0; }
    // The listening socket, for the front end's event loop; -1 when not listening.
    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

    // Longest a connection may take to send its whole request, from when it is taken; one that has
    // not sent it by then is dropped.
    static constexpr std::chrono::milliseconds kRequestWait{1000};
    // Most connections kept open at once: the one waiting longest is dropped to take a new one.
    static constexpr size_t kOpenConnections = 32;

    // Serves what has arrived, never waiting: takes the connections waiting at the socket, reads
    // what each has sent so far, answers and closes each whose request is whole (running `handler`
    // when the peer is this user), and drops each that has not sent a whole request within
    // kRequestWait. Returns how many connections it finished.
    int serve(const Handler& handler);
    // Whether connections wait for the rest of their requests: the caller serves again soon (within
    // a few milliseconds), so that they are answered or dropped in time.
    bool waiting() const { return !connections_.empty(); }
    // Serves as serve() does until a connection is finished or `wait` has passed; false when none
    // was. For callers that may wait.
    bool serveOne(const Handler& handler, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

  private:
    struct Connection {
        int fd = -1;
        std::chrono::steady_clock::time_point taken;
        std::string bytes;
    };
    void finish(Connection& connection, const Handler* handler);

    std::filesystem::path path_;
    int fd_ = -1;
    std::vector<Connection> connections_;
};

// Keys in the keystroke notation: "%" Alt, "^" Ctrl, "+" Shift before a key; a key is one letter,
// digit or punctuation character, or a name in braces ({F1} to {F12}, {ENTER}, {ESC}, {TAB}).
struct KeyStroke {
    int keyCode = 0;
    int shift = 0;
};
std::optional<std::vector<KeyStroke>> parseKeys(std::string_view keys);

// Presses the keys on the visible window whose caption begins with the request's caption, as the
// user would on the keyboard; false when there is no such window, when a message box or another
// modal window keeps the keys from it, or when the keys are not understood.
bool pressKeys(ui::Screen& screen, const KeyRequest& request);

}  // namespace velt
