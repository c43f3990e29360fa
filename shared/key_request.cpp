/*
 * Builds and checks the two-line key request and carries it over a local stream socket to velt07.
 * sendKeyRequest connects, sends the encoded request, closes its sending side and reads until the
 * other end closes, then turns the answer into a result. Connecting has its own time limit;
 * sending and waiting for the answer share a second one.
 */
#include "shared/key_request.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velt {
namespace {

bool clean(std::string_view text) {
    // The unsigned type matters: as signed values, UTF-8 bytes from 0x80 up would be negative and
    // count as control characters.
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll would take a negative time as a wait without end.
    return static_cast<int>(std::max<long long>(0, left));
}

}  // namespace

std::string encodeKeyRequest(const KeyRequest& request) {
    return request.caption + "\n" + request.keys + "\n";
}

std::optional<KeyRequest> parseKeyRequest(std::string_view bytes) {
    if (bytes.size() > kKeyRequestLimit || bytes.empty() || bytes.back() != '\n') return std::nullopt;
    const size_t first = bytes.find('\n');
    // The last byte is known to be LF, so find succeeds; if it found that last one, there is no
    // second line.
    if (first + 1 >= bytes.size()) return std::nullopt;
    const std::string_view caption = bytes.substr(0, first);
    // The 2 stands for both LFs. "Case\n%{F9}\n" has 11 bytes and first is 4, so the keys are the
    // 5 bytes from index 5.
    const std::string_view keys = bytes.substr(first + 1, bytes.size() - first - 2);
    if (keys.find('\n') != std::string_view::npos || !clean(caption) || !clean(keys) || caption.empty() ||
        keys.empty())
        return std::nullopt;
    return KeyRequest{std::string(caption), std::string(keys)};
}

std::filesystem::path keySocketPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path folder;
    if (runtime && runtime[0] == '/')
        folder = std::filesystem::path(runtime) / "veltrane";
    else
        folder = "/tmp/veltrane-" + std::to_string(::geteuid());
    return folder / "velt07.socket";
}

KeySendResult sendKeyRequest(const KeyRequest& request, std::chrono::milliseconds wait,
                             const std::filesystem::path& socket, std::chrono::milliseconds connectWait) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    // A path that exactly fills sun_path is turned down too, as the closing zero needs a byte.
    if (path.size() >= sizeof address.sun_path) return KeySendResult::NoProgram;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Not blocking: a velt07 whose queue of connections is full keeps the sender no longer than the
    // connect wait.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return KeySendResult::NoProgram;
    const Clock::time_point connectDeadline = Clock::now() + connectWait;
    for (;;) {
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EINPROGRESS) {
            ::close(fd);
            return KeySendResult::NoProgram;
        }
        // The connection is still being made: once the socket is writable, SO_ERROR tells whether
        // it succeeded.
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            if (::poll(&p, 1, remainingMs(connectDeadline)) > 0 &&
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
                break;
            ::close(fd);
            return error != 0 ? KeySendResult::NoProgram : KeySendResult::TimedOut;
        }
        // EAGAIN means a full queue, so the connect is tried again after at most 10 ms until the
        // time is up.
        if (remainingMs(connectDeadline) == 0) {
            ::close(fd);
            return KeySendResult::TimedOut;
        }
        ::poll(nullptr, 0, std::min(10, remainingMs(connectDeadline)));
    }
    const Clock::time_point deadline = Clock::now() + wait;
    const std::string bytes = encodeKeyRequest(request);
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that
        // would end this program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, remainingMs(deadline)) > 0) continue;
            ::close(fd);
            return KeySendResult::TimedOut;
        }
        if (n <= 0) {
            ::close(fd);
            // The connection had been taken, so this is not NoProgram.
            return KeySendResult::NoWindow;
        }
        sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    std::string answer;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            ::close(fd);
            return KeySendResult::TimedOut;
        }
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) break;  // closed: velt07 is done with the request
        // Bytes beyond the cap are read and dropped, so the loop still reaches the close.
        if (answer.size() < 64) answer.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (answer == "done\n") return KeySendResult::Done;
    // Any other answer, including none at all, counts as NoWindow.
    return answer == "kept\n" ? KeySendResult::Kept : KeySendResult::NoWindow;
}

}  // namespace velt
