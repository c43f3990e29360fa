#pragma once
// Keys for a window of the running velt07, sent by another program of the same user (the update
// check ends velt07 this way before it starts the installer). velt07 listens on a local socket of
// the user's own; a request names the window by the beginning of its caption and the keys in the
// keystroke notation ("%{F9}" is Alt+F9), and velt07 closes the connection once it handled them.
//
// On the wire a request is two lines, each ended by LF: the caption's beginning, then the keys
// (UTF-8, no control characters). The answer is one line: "done", "no window", "kept" or "refused".
//
// Alt+F9 sent to the main window this way is the update check's request to end velt07 for an
// update: velt07 ends through its own exit steps, asking first whether to save a changed case, and
// answers "kept" when the user chose to keep it running (no installer may start then).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

struct KeyRequest {
    std::string caption;  // the window whose caption begins with this
    std::string keys;     // keystroke notation
};

// The update check's request: end velt07 for an update.
inline constexpr const char* kUpdateEndKeys = "%{F9}";

// What velt07 did with a request.
enum class KeyHandled {
    Done,      // handled (for the update's request: velt07 ends)
    NoWindow,  // no such window, a modal window in the way, or keys not understood
    Kept,      // the update's request: the user kept velt07 running
};

// Longest request accepted, in bytes.
inline constexpr size_t kKeyRequestLimit = 1024;

std::string encodeKeyRequest(const KeyRequest& request);
// Nothing when the bytes are not exactly one well-formed request.
std::optional<KeyRequest> parseKeyRequest(std::string_view bytes);

// The socket of the user's velt07: XDG_RUNTIME_DIR/veltrane/velt07.socket, or, when that setting is
// missing or not an absolute path, /tmp/veltrane-<uid>/velt07.socket.
std::filesystem::path keySocketPath();

enum class KeySendResult {
    Done,       // velt07 handled the keys and closed the connection
    NoWindow,   // velt07 runs but has no such window, or refused the request
    NoProgram,  // nobody listens
    TimedOut,   // the connection not taken, or no answer, within the wait
    Kept,       // velt07 was asked to end for an update and the user kept it running
};

// Longest the sender waits for velt07 to take its connection.
inline constexpr std::chrono::milliseconds kKeyConnectWait{2000};

// Sends one request and waits until velt07 has handled it and closed the connection: at most
// `connectWait` for velt07 to take the connection (a velt07 that takes none, its queue full, is
// TimedOut), then at most `wait` for the request to go out and the answer to come.
KeySendResult sendKeyRequest(const KeyRequest& request, std::chrono::milliseconds wait,
                             const std::filesystem::path& socket = keySocketPath(),
                             std::chrono::milliseconds connectWait = kKeyConnectWait);

}  // namespace velt
