#include "app/key_listener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/user.h"

namespace velt {
namespace {

using Clock = std::chrono::steady_clock;

// The socket's folder: made user-only when missing; refused when it is not a real folder of ours.
bool ownFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    return (st.st_mode & 0077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

bool fill(sockaddr_un& address, const std::filesystem::path& path) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

void answer(int fd, const char* text) {
    (void)::send(fd, text, std::strlen(text), MSG_NOSIGNAL);
}

}  // namespace

KeyListener::KeyListener(std::filesystem::path socket) : path_(std::move(socket)) {
    sockaddr_un address;
    if (!fill(address, path_) || !ownFolder(path_.parent_path())) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // A socket file is there: in use by a running velt07 of this user, or left by one that ended.
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool inUse = errno == EADDRINUSE && probe >= 0 &&
                           ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0) ::close(probe);
        struct stat st {};
        if (inUse || ::lstat(path_.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
            ::unlink(path_.c_str()) != 0 ||
            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return;
        }
    }
    if (::chmod(path_.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::unlink(path_.c_str());
        ::close(fd);
        return;
    }
    fd_ = fd;
}

KeyListener::~KeyListener() {
    for (Connection& connection : connections_)
        ::close(connection.fd);
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_.c_str());
}

// Answers a connection whose request is whole (or, without a handler, drops it) and closes it.
void KeyListener::finish(Connection& connection, const Handler* handler) {
    if (handler) {
        const std::optional<KeyRequest> request = parseKeyRequest(connection.bytes);
        const KeyHandled handled = request ? (*handler)(*request) : KeyHandled::NoWindow;
        answer(connection.fd, handled == KeyHandled::Done   ? "done\n"
                              : handled == KeyHandled::Kept ? "kept\n"
                                                            : "no window\n");
    }
    ::close(connection.fd);
    connection.fd = -1;
}

int KeyListener::serve(const Handler& handler) {
    if (fd_ < 0) return 0;
    int finished = 0;
    // New connections: each one's peer checked at once; the oldest dropped when too many are open.
    for (;;) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            break;
        }
        ucred peer{};
        socklen_t length = sizeof peer;
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::geteuid()) {
            answer(client, "refused\n");
            ::close(client);
            ++finished;
            continue;
        }
        if (connections_.size() >= kOpenConnections) {
            finish(connections_.front(), nullptr);
            connections_.erase(connections_.begin());
            ++finished;
        }
        connections_.push_back({client, Clock::now(), {}});
    }
    // What each has sent so far; a request is whole when its sender stops writing.
    const Clock::time_point now = Clock::now();
    for (size_t i = 0; i < connections_.size();) {
        Connection& c = connections_[i];
        bool whole = false, broken = false;
        for (;;) {
            char buffer[256];
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) whole = true;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) broken = true;
            if (n <= 0) break;
            c.bytes.append(buffer, static_cast<size_t>(n));
            if (c.bytes.size() > kKeyRequestLimit) {
                whole = true;  // too long: answered as no request
                break;
            }
        }
        if (!whole && !broken && now - c.taken < kRequestWait) {
            ++i;
            continue;
        }
        // Taken out of the list before the handler runs: the handler may end the program.
        Connection done = std::move(c);
        connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
        finish(done, whole ? &handler : nullptr);
        ++finished;
    }
    return finished;
}

bool KeyListener::serveOne(const Handler& handler, std::chrono::milliseconds wait) {
    if (fd_ < 0) return false;
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        if (serve(handler) > 0) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        std::vector<pollfd> watched{{fd_, POLLIN, 0}};
        for (const Connection& c : connections_)
            watched.push_back({c.fd, POLLIN, 0});
        // Waking at least every 20 ms, so that a connection past its time is dropped on time.
        ::poll(watched.data(), watched.size(), static_cast<int>(std::min<long long>(left, 20)));
    }
}

std::optional<std::vector<KeyStroke>> parseKeys(std::string_view keys) {
    static const std::map<std::string, int> names = {
        {"F1", ui::key::F1},       {"F2", ui::key::F2},      {"F3", ui::key::F3},   {"F4", ui::key::F4},
        {"F5", ui::key::F5},       {"F6", ui::key::F6},      {"F7", ui::key::F7},   {"F8", ui::key::F8},
        {"F9", ui::key::F9},       {"F10", ui::key::F10},    {"F11", ui::key::F11}, {"F12", ui::key::F12},
        {"ENTER", ui::key::Enter}, {"ESC", ui::key::Escape}, {"TAB", ui::key::Tab}};
    std::vector<KeyStroke> strokes;
    int shift = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (c == '%' || c == '^' || c == '+') {
            shift |= c == '%' ? ui::shift::Alt : c == '^' ? ui::shift::Ctrl : ui::shift::Shift;
            continue;
        }
        KeyStroke stroke{0, shift};
        if (c == '{') {
            const size_t close = keys.find('}', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            std::string name(keys.substr(i + 1, close - i - 1));
            for (char& n : name)
                n = static_cast<char>(std::toupper(static_cast<unsigned char>(n)));
            const auto it = names.find(name);
            if (it == names.end()) return std::nullopt;
            stroke.keyCode = it->second;
            i = close;
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            stroke.keyCode = std::toupper(static_cast<unsigned char>(c));
        } else {
            return std::nullopt;
        }
        strokes.push_back(stroke);
        shift = 0;
    }
    if (shift != 0 || strokes.empty()) return std::nullopt;
    return strokes;
}

bool pressKeys(ui::Screen& screen, const KeyRequest& request) {
    const std::optional<std::vector<KeyStroke>> strokes = parseKeys(request.keys);
    if (!strokes) return false;
    ui::Form* target = nullptr;
    for (ui::Form* form : screen.forms())
        if (form->visible() && !form->unloaded() && form->caption().rfind(request.caption, 0) == 0) {
            target = form;
            break;
        }
    if (!target) return false;
    // While a message box or another modal window is open the keys would not reach the window, as
    // they would not from the keyboard: the sender is told so.
    const auto& modal = screen.modalStack();
    if (screen.dialogOpen() || (!modal.empty() && modal.back() != target)) return false;
    // The window may end on one of the keys: it is looked up again before each.
    for (const KeyStroke& stroke : *strokes) {
        bool alive = false;
        for (ui::Form* form : screen.forms())
            alive = alive || form == target;
        if (!alive || target->unloaded()) break;
        ui::user::key(*target, stroke.keyCode, stroke.shift);
    }
    return true;
}

}  // namespace velt
