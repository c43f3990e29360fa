// Keys from the user's other programs reach velt07 through its local socket, and nobody else's do.
#include "app/key_listener.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "app/testing/program_parts.h"
#include "shared/text_file.h"
#include "ui/control.h"
#include "ui/user.h"

namespace velt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The request sent from another thread while this one serves it, as velt07's event loop would.
KeySendResult sendAndServe(KeyListener& listener, const KeyRequest& request,
                           const KeyListener::Handler& handler) {
    auto sent = std::async(std::launch::async, [&] { return sendKeyRequest(request, 5s, listener.path()); });
    EXPECT_TRUE(listener.serveOne(handler, 5000ms));
    return sent.get();
}

TEST(KeyRequests, WireFormatAndKeys) {
    EXPECT_EQ(encodeKeyRequest({"VELTRANE", "%{F9}"}), "VELTRANE\n%{F9}\n");
    const auto parsed = parseKeyRequest("VELTRANE 2007\n%{F9}\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->caption, "VELTRANE 2007");
    EXPECT_EQ(parsed->keys, "%{F9}");
    for (const char* bad : {"", "VELTRANE\n", "VELTRANE\n%{F9}", "\n%{F9}\n", "VELTRANE\n\n",
                            "VELTRANE\n%{F9}\nmore\n", "VEL\tTRANE\n%{F9}\n"})
        EXPECT_FALSE(parseKeyRequest(bad)) << bad;
    EXPECT_FALSE(parseKeyRequest(std::string(kKeyRequestLimit, 'V') + "\n%{F9}\n"));

    struct Case {
        const char* keys;
        std::optional<std::vector<std::pair<int, int>>> strokes;
    } cases[] = {
        {"%{F9}", {{{ui::key::F9, ui::shift::Alt}}}},
        {"^+a{enter}", {{{'A', ui::shift::Ctrl | ui::shift::Shift}, {ui::key::Enter, 0}}}},
        {"{Esc}7", {{{ui::key::Escape, 0}, {'7', 0}}}},
        {"%", std::nullopt},
        {"{F13}", std::nullopt},
        {"%{F9", std::nullopt},
        {"", std::nullopt},
        {"~", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto strokes = parseKeys(c.keys);
        ASSERT_EQ(strokes.has_value(), c.strokes.has_value()) << c.keys;
        if (!strokes) continue;
        std::vector<std::pair<int, int>> got;
        for (const KeyStroke& s : *strokes)
            got.push_back({s.keyCode, s.shift});
        EXPECT_EQ(got, *c.strokes) << c.keys;
    }
}

TEST(KeyRequests, TheSocketLiesInTheUsersRuntimeFolderReachableByTheUserOnly) {
    testing::TempFolder runtime;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    EXPECT_EQ(keySocketPath(), runtime / "veltrane" / "velt07.socket");
    ::setenv("XDG_RUNTIME_DIR", "relative/folder", 1);
    EXPECT_EQ(keySocketPath(), fs::path("/tmp/veltrane-" + std::to_string(::geteuid())) / "velt07.socket");
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    {
        fs::create_directory(runtime / "veltrane");
        fs::permissions(runtime / "veltrane", fs::perms::all);
        KeyListener listener;
        ASSERT_TRUE(listener.listening());
        EXPECT_EQ(modeOf(runtime / "veltrane"), 0700u);
        EXPECT_EQ(modeOf(listener.path()), 0600u);
        // A second velt07 of the user does not take the socket over.
        KeyListener second;
        EXPECT_FALSE(second.listening());
    }
    EXPECT_FALSE(fs::exists(runtime / "veltrane" / "velt07.socket"));
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(KeyRequests, ASocketLeftByAnEndedProgramIsReplacedAndNothingElseIs) {
    testing::TempFolder runtime;
    fs::create_directory(runtime / "veltrane");
    const fs::path socket = runtime / "veltrane" / "velt07.socket";
    // A velt07 that ended without its cleanup leaves its socket file behind.
    const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    ASSERT_EQ(::bind(dead, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(dead);
    {
        KeyListener after(socket);
        EXPECT_TRUE(after.listening());
    }
    // A file that is not a socket stays as it is.
    ASSERT_TRUE(writeLines(socket, {"a file of the user's"}));
    KeyListener file(socket);
    EXPECT_FALSE(file.listening());
    EXPECT_EQ(readBytes(socket).value_or(""), "a file of the user's\r\n");

    // A folder that is a link to another one is not ours to use.
    fs::create_directory(runtime / "elsewhere");
    fs::create_directory_symlink(runtime / "elsewhere", runtime / "linked");
    KeyListener linked(runtime / "linked" / "velt07.socket");
    EXPECT_FALSE(linked.listening());
}

// A connection to the socket that sends nothing, left open; -1 when the socket did not take it.
int idleConnection(const fs::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Idle connections by the hundred never hold the window's thread: every serve returns at once, a
// real request among them is handled at once, and each idle one is dropped after its time.
TEST(KeyRequests, IdleConnectionsNeverHoldTheWindowsThread) {
    testing::TempFolder runtime;
    KeyListener listener(runtime / "veltrane" / "velt07.socket");
    ASSERT_TRUE(listener.listening());
    // Room for the idle connections' descriptors of both ends.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
    ::setrlimit(RLIMIT_NOFILE, &files);
    const int idleCount = static_cast<int>(std::min<rlim_t>(1000, files.rlim_cur - 200));
    int handled = 0;
    const KeyListener::Handler handler = [&](const KeyRequest&) {
        ++handled;
        return KeyHandled::Done;
    };
    auto slowest = std::chrono::steady_clock::duration::zero();
    auto serve = [&] {
        const auto start = std::chrono::steady_clock::now();
        listener.serve(handler);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    };
    std::vector<int> idle;
    const auto opened = std::chrono::steady_clock::now();
    while (static_cast<int>(idle.size()) < idleCount && std::chrono::steady_clock::now() - opened < 20s) {
        const int fd = idleConnection(listener.path());
        if (fd >= 0) idle.push_back(fd);
        serve();
    }
    ASSERT_EQ(static_cast<int>(idle.size()), idleCount);
    EXPECT_LE(std::chrono::steady_clock::now() - opened, 10s);

    const auto asked = std::chrono::steady_clock::now();
    auto sent = std::async(std::launch::async, [&] {
        return sendKeyRequest({"VELTRANE", "%{F9}"}, 5s, listener.path());
    });
    while (sent.wait_for(0ms) != std::future_status::ready && std::chrono::steady_clock::now() - asked < 5s) {
        serve();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(sent.get(), KeySendResult::Done);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms);
    EXPECT_EQ(handled, 1);
    EXPECT_LT(slowest, 50ms);

    // Past their time the idle ones still open are dropped: their ends read the close.
    std::this_thread::sleep_for(KeyListener::kRequestWait + 50ms);
    serve();
    EXPECT_FALSE(listener.waiting());
    for (int fd : idle) {
        char byte = 0;
        pollfd p{fd, POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 0), 1);
        EXPECT_EQ(::recv(fd, &byte, 1, 0), 0);
        ::close(fd);
    }
}

// A velt07 that takes no connection (its queue full) keeps the sender no longer than the connect
// wait; one that takes it and never answers, no longer than the reply wait.
TEST(KeyRequests, TheSenderWaitsOnlyItsTimeLimits) {
    testing::TempFolder runtime;
    const fs::path socket = runtime / "velt07.socket";
    const int stuck = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    ASSERT_EQ(::bind(stuck, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(stuck, 0), 0);
    std::vector<int> queued;
    for (int i = 0; i < 8; ++i)
        if (const int fd = idleConnection(socket); fd >= 0) queued.push_back(fd);
    ASSERT_EQ(idleConnection(socket), -1) << "the queue is full";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendKeyRequest({"VELTRANE", "%{F9}"}, 5s, socket, 300ms), KeySendResult::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    for (int fd : queued)
        ::close(fd);
    // Taken now (the queue has room again) but never answered.
    const int taker = ::accept4(stuck, nullptr, nullptr, SOCK_CLOEXEC);
    if (taker >= 0) ::close(taker);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendKeyRequest({"VELTRANE", "%{F9}"}, 300ms, socket, 300ms), KeySendResult::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    ::close(stuck);
}

struct Velt07 : ::testing::Test {
    testing::TempFolder runtime;
    testing::ProgramParts parts;
    std::optional<KeyListener> listener;
    void SetUp() override {
        parts.program.form1().show();
        listener.emplace(runtime / "veltrane" / "velt07.socket");
        ASSERT_TRUE(listener->listening());
    }
    KeyListener::Handler press() {
        return [this](const KeyRequest& request) {
            return pressKeys(parts.program.screen(), request) ? KeyHandled::Done : KeyHandled::NoWindow;
        };
    }
};

TEST_F(Velt07, AltF9OnTheMainWindowEndsItAtOnce) {
    // The main window sees the key first even while its navigation list has the focus.
    ASSERT_TRUE(ui::user::focus(parts.program.form1().List1));
    EXPECT_EQ(sendAndServe(*listener, {"VELTRANE", "%{F9}"}, press()), KeySendResult::Done);
    EXPECT_TRUE(parts.program.ended());
    EXPECT_EQ(parts.dialogs.records().size(), 0u) << "no exit question";
}

TEST_F(Velt07, AWindowOfAnotherCaptionOrUnknownKeysChangeNothing) {
    EXPECT_EQ(sendAndServe(*listener, {"NOTEPAD", "%{F9}"}, press()), KeySendResult::NoWindow);
    EXPECT_EQ(sendAndServe(*listener, {"VELTRANE", "%{F99}"}, press()), KeySendResult::NoWindow);
    // The caption's beginning, compared exactly.
    EXPECT_EQ(sendAndServe(*listener, {"veltrane", "%{F9}"}, press()), KeySendResult::NoWindow);
    EXPECT_FALSE(parts.program.ended());
    EXPECT_EQ(sendKeyRequest({"VELTRANE", "%{F9}"}, 1s, runtime / "nobody" / "velt07.socket"),
              KeySendResult::NoProgram);
    // Nobody serves: the sender stops waiting.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendKeyRequest({"VELTRANE", "%{F9}"}, 300ms, listener->path()), KeySendResult::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(Velt07, WhileAMessageBoxIsOpenTheKeysDoNotReachTheWindow) {
    {
        ui::Screen::DialogScope open(parts.program.screen());
        EXPECT_EQ(sendAndServe(*listener, {"VELTRANE", "%{F9}"}, press()), KeySendResult::NoWindow);
        EXPECT_FALSE(parts.program.ended());
    }
    EXPECT_EQ(sendAndServe(*listener, {"VELTRANE", "%{F9}"}, press()), KeySendResult::Done);
    EXPECT_TRUE(parts.program.ended());
}

// As root, a child that has become another user (nobody, 65534) asks for Alt+F9.
TEST_F(Velt07, AnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
    // Modes alone keep the other user out; open them up so the peer check is what refuses.
    fs::permissions(listener->path().parent_path(), fs::perms::all);
    fs::permissions(listener->path(), fs::perms::all);
    fs::permissions(runtime.path(), fs::perms::all);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        const KeySendResult result = sendKeyRequest({"VELTRANE", "%{F9}"}, 5s, listener->path());
        ::_exit(static_cast<int>(result));
    }
    bool handled = false;
    EXPECT_TRUE(listener->serveOne(
        [&](const KeyRequest&) {
            handled = true;
            return KeyHandled::Done;
        },
        5000ms));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(KeySendResult::NoWindow));
    EXPECT_FALSE(handled);
    EXPECT_FALSE(parts.program.ended());

    // With the modes as they are made, the other user cannot even reach the socket.
    fs::permissions(listener->path().parent_path(), fs::perms::owner_all);
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        ::_exit(static_cast<int>(sendKeyRequest({"VELTRANE", "%{F9}"}, 2s, listener->path())));
    }
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(KeySendResult::NoProgram));
}

}  // namespace
}  // namespace velt
