/*
 * Runs downloads against real servers on the loopback address and checks both the result and what
 * is left on disk. The fixture puts an old file at the target, shortens the shared limits and puts
 * them back afterwards. A test gives TestServer a response for a path, calls downloadfile or
 * BackgroundDownload, then compares the target's bytes and the folder's names, where a forgotten
 * temporary file would show. Elapsed times are checked too, to tell a prompt end from a timeout.
 * HTTPS is tried against an openssl process, and the address functions need no server.
 */
#include "companions/download/download.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "companions/download/testing/test_server.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

// posix_spawnp takes the environment as an argument; this hands on the test's own.
extern char** environ;

namespace velt {
namespace {

using testing::TempFolder;
using testing::TestServer;
namespace fs = std::filesystem;

// The bound the tests name: as large as the update list's.
constexpr size_t kBound = size_t{1} << 20;

class Download : public ::testing::Test {
  protected:
    // The limits are one object for the whole process, so they are saved here and restored in
    // TearDown, even when a test changes them further. 800 ms for a transfer lets the silent
    // server time out quickly.
    void SetUp() override {
        saved_ = downloadLimits();
        downloadLimits().connect = std::chrono::milliseconds(1000);
        downloadLimits().transfer = std::chrono::milliseconds(800);
        std::ofstream(target()) << "old file\r\n";
    }
    void TearDown() override { downloadLimits() = saved_; }
    std::string target() const { return (folder / "filelist.htm").string(); }
    // The folder holds the target and nothing else.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            all.push_back(entry.path().filename().string());
        return all;
    }

    TempFolder folder;
    TestServer server;
    DownloadLimits saved_;
};

TEST_F(Download, StoresTheWholeBodyAndAsksForAFreshCopy) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // Together with the bytes above 127 and the mixed line ends it shows that the body is stored
    // without any conversion.
    const std::string body("a--1\r\nb--2\n\0\xff\xe9 end", 17);
    server.set("/2007autoupdate/filelist.htm", 200, body);
    EXPECT_TRUE(downloadfile(server.address("/2007autoupdate/filelist.htm"), target(), kBound));
    EXPECT_EQ(readBytes(target()).value_or(""), body);
    // The temporary file's name starts with a dot, but directory_iterator lists such names too, so
    // one left behind would fail this.
    EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].head.find("\r\nCache-Control: no-cache"), std::string::npos)
        << server.requests()[0].head;
}

TEST_F(Download, FollowsUpToFiveRedirects) {
    // Hop 1 leads to hop 2 and so on; the loop's own answer for hop 6 is replaced just below.
    // Going from hop 1 to hop 6 takes five redirects, exactly the number allowed.
    for (int i = 1; i <= 6; ++i) {
        TestServer::Response hop;
        hop.status = i % 2 ? 302 : 301;
        hop.headers = {"Location: /hop" + std::to_string(i + 1)};
        server.set("/hop" + std::to_string(i), hop);
    }
    server.set("/hop6", 200, "five hops");
    server.set("/hop7", 200, "six hops");
    EXPECT_TRUE(downloadfile(server.address("/hop1"), target(), kBound));
    EXPECT_EQ(readBytes(target()).value_or(""), "five hops");

    // Now hop 6 redirects as well, and reaching hop 7 would take a sixth redirect. The file of the
    // first download must survive that failure.
    TestServer::Response sixth;
    sixth.status = 302;
    sixth.headers = {"Location: /hop7"};
    server.set("/hop6", sixth);
    EXPECT_FALSE(downloadfile(server.address("/hop1"), target(), kBound));
    EXPECT_EQ(readBytes(target()).value_or(""), "five hops");
    EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
}

// Every failure leaves the old file byte for byte and no temporary file beside it.
TEST_F(Download, AFailureKeepsTheOldFile) {
    const fs::path secret = folder / "secret.txt";
    struct Case {
        const char* what;
        TestServer::Response response;
    };
    TestServer::Response toFile;
    toFile.status = 302;
    // libcurl can read file: addresses itself, so without the limit on redirect protocols a server
    // could have a local file stored as the download.
    toFile.headers = {"Location: file:///etc/hostname"};
    // The server holds a silent connection for 3 seconds, well past the 800 ms limit, so it is the
    // client that gives up.
    TestServer::Response silent;
    silent.mode = TestServer::Mode::Silent;
    TestServer::Response cut;
    // CutShort announces 100 bytes more than it sends: 106 here, of which 6 arrive before the
    // connection closes.
    cut.body = "a--1\r\n";
    cut.mode = TestServer::Mode::CutShort;
    TestServer::Response notFound;
    notFound.status = 404;
    notFound.body = "<html>gone</html>";
    TestServer::Response broken;
    broken.status = 500;
    broken.body = "<html>broken</html>";
    const Case cases[] = {{"404", notFound},
                          {"500", broken},
                          {"a redirect to a file: address", toFile},
                          {"a server that stays silent past the timeout", silent},
                          {"a body cut short", cut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.set("/list", c.response);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(downloadfile(server.address("/list"), target(), kBound));
        // Far above the 800 ms limit, to allow for a slow machine, yet a download that ignored its
        // timeout on an endless wait would exceed it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(readBytes(target()).value_or(""), "old file\r\n");
        EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
    }
}

// A body longer than the bound, announced or not, ends the download as a failure at once, with the
// old file kept and nothing partial left; a body of exactly the bound is stored.
TEST_F(Download, ABodyBeyondItsBoundIsAFailureAndLeavesNothing) {
    // Raised to 8 seconds so that the timeout cannot be what ends these cases: a failure within
    // the 2 seconds checked below has to come from the bound.
    downloadLimits().transfer = std::chrono::milliseconds(8000);
    TestServer::Response endless;
    endless.mode = TestServer::Mode::Endless;
    // This length is announced in Content-Length, so the download can be refused before any of the
    // body comes. The endless bodies announce none and are caught by counting what arrives.
    TestServer::Response announced;
    announced.body = std::string(1001, 'a');
    TestServer::Response exact;
    exact.body = std::string(1000, 'b');
    // 1000 is not a multiple of 7. If the pieces arrive one by one, 142 of them make 994 bytes and
    // the next would make 1001, so the bound is crossed in the middle of a piece.
    TestServer::Response endlessSmall;
    endlessSmall.mode = TestServer::Mode::Endless;
    endlessSmall.body = std::string(7, 'c');
    const struct {
        const char* what;
        TestServer::Response response;
        bool stored;
    } cases[] = {{"an endless body", endless, false},
                 {"an endless body in small pieces", endlessSmall, false},
                 {"a body one byte too long", announced, false},
                 {"a body of the bound", exact, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.set("/list", c.response);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(downloadfile(server.address("/list"), target(), 1000), c.stored);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(readBytes(target()).value_or(""), c.stored ? c.response.body : "old file\r\n");
        EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
        // Puts the old content back, so that a case does not depend on what the one before it
        // stored.
        std::ofstream(target()) << "old file\r\n";
    }
}

// A download on a thread of its own: its owner is never held up, sees when it ends, and can stop it
// at once while the server stays silent.
TEST_F(Download, ADownloadInTheBackgroundEndsOrStopsAtOnce) {
    // Long enough that the timeout cannot be taken for the effect of stop() further down.
    downloadLimits().transfer = std::chrono::milliseconds(8000);
    server.set("/list", 200, "new list");
    {
        BackgroundDownload download(server.address("/list"), target(), kBound);
        // Asks for up to about 5 seconds, as an owner would from a timer, and leaves the loop as
        // soon as there is a result.
        for (int i = 0; i < 500 && !download.result(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(download.result(), std::optional<bool>(true));
    }
    EXPECT_EQ(readBytes(target()).value_or(""), "new list");

    TestServer::Response silent;
    silent.mode = TestServer::Mode::Silent;
    server.set("/list", silent);
    const auto start = std::chrono::steady_clock::now();
    BackgroundDownload waiting(server.address("/list"), target(), kBound);
    // The constructor must come back while the server has yet to answer, or a window would freeze.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    // Gives the thread time to connect and settle into its wait, so that the stop meets a transfer
    // under way and not one about to start.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Tests that there is no result yet; a finished failure would be an optional holding false,
    // which counts as true here.
    EXPECT_FALSE(waiting.result());
    const auto stopped = std::chrono::steady_clock::now();
    waiting.stop();
    for (int i = 0; i < 500 && !waiting.result(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(waiting.result(), std::optional<bool>(false));
    // Shorter than the one-second wait of the transfer's poll, so a stop that merely set the flag
    // would usually miss this; the wake-up is what makes it quick.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(300));
    EXPECT_EQ(readBytes(target()).value_or(""), "new list");
    EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
}

// The downloaded file is one of the program's own: a link in its place is not written through.
TEST_F(Download, ALinkInTheFilesPlaceStays) {
    // The link's target lies in another folder, so the names checked at the end are those beside
    // the link alone.
    TempFolder aside;
    std::ofstream(aside / "victim.txt") << "the user's own\r\n";
    fs::remove(target());
    fs::create_symlink(aside / "victim.txt", target());
    server.set("/list", 200, "new list");
    EXPECT_FALSE(downloadfile(server.address("/list"), target(), kBound));
    // symlink_status looks at the link itself, where status would follow it and report on the
    // victim.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target())));
    EXPECT_EQ(readBytes(aside / "victim.txt").value_or(""), "the user's own\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
}

TEST_F(Download, NoServerOrNoFolderIsAFailure) {
    // A port nobody listens on: take one, then let it go.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    // Port 0 lets the system choose a free port, which getsockname then reports. After the close a
    // connection to it is refused.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(s);
    EXPECT_FALSE(
        downloadfile("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x", target(), kBound));
    // libcurl may well be built with FTP, but the list of allowed protocols leaves it out.
    EXPECT_FALSE(downloadfile("ftp://127.0.0.1/x", target(), kBound));
    server.set("/list", 200, "new");
    // The server would answer this one. The download fails because the folder is missing, and it
    // is not created on the way.
    EXPECT_FALSE(
        downloadfile(server.address("/list"), (folder / "missing" / "filelist.htm").string(), kBound));
    EXPECT_EQ(readBytes(target()).value_or(""), "old file\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
}

// An HTTPS server of our own on 127.0.0.1 with a certificate nobody vouches for.
class SelfSignedServer {
  public:
    // Makes a key and a certificate, starts openssl's server with them and waits until it accepts
    // connections. If any step fails, ready() stays false and the test is skipped, so a machine
    // without openssl does not count as a failure.
    explicit SelfSignedServer(const fs::path& folder) {
        cert_ = (folder / "cert.pem").string();
        const std::string key = (folder / "key.pem").string();
        // The address is named in the certificate as an IP entry, so that the host check passes
        // once the certificate is trusted and the lack of trust is the one thing the first
        // download can fail on.
        if (run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert_,
                 "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}) != 0)
            return;
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
        // openssl has to be told its port, so a free one is found by binding to port 0 and
        // released for openssl to take.
        port_ = ntohs(a.sin_port);
        ::close(s);
        pid_ = spawn({"openssl", "s_server", "-quiet", "-www", "-accept",
                      "127.0.0.1:" + std::to_string(port_), "-cert", cert_, "-key", key});
        // The process needs a moment before it listens. Up to 100 attempts, 50 ms apart, give it
        // about 5 seconds.
        for (int i = 0; i < 100 && pid_ > 0 && !ready_; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM, 0);
            ready_ = ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            ::close(c);
            if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // waitpid after the signal collects the process, so no zombie stays behind for the rest of the
    // test run.
    ~SelfSignedServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    const std::string& cert() const { return cert_; }

  private:
    // Starts a program found through PATH with its input and output on /dev/null, and returns its
    // process id, or -1 when it cannot be started.
    static pid_t spawn(const std::vector<std::string>& argv) {
        std::vector<char*> args;
        // posix_spawnp wants pointers to non-const characters but does not change them. They point
        // into argv's strings, which outlive the call, and a null pointer must end the list.
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    // Waits for the program and gives its exit status. A program that could not start or was ended
    // by a signal gives -1, so that 0 means success and nothing else.
    static int run(const std::vector<std::string>& argv) {
        const pid_t pid = spawn(argv);
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string cert_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};

TEST_F(Download, RefusesASelfSignedCertificate) {
    TempFolder tls;
    SelfSignedServer https(tls.path());
    if (!https.ready()) GTEST_SKIP() << "openssl cannot make or serve a test certificate here";
    // A TLS handshake with a process just started may take longer than the fixture's 800 ms, and a
    // timeout would look like a refused certificate.
    downloadLimits().transfer = std::chrono::milliseconds(5000);
    EXPECT_FALSE(downloadfile(https.address(), target(), kBound));
    EXPECT_EQ(readBytes(target()).value_or(""), "old file\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"filelist.htm"});
    // The same server is reached once its certificate is trusted: the refusal was the check.
    downloadLimits().caFile = https.cert();
    EXPECT_TRUE(downloadfile(https.address(), target(), kBound));
}

TEST(WebAddress, LinksResolveAgainstThePage) {
    const std::string page = "https://www.veltrane.example/2007lexfold/freeform.htm";
    // "../" climbs out of 2007lexfold, and the part after # is kept. A link with a scheme of its
    // own replaces the page's address entirely, even a file: one, so resolving says nothing about
    // whether downloadfile would accept it.
    struct Case {
        const char* link;
        const char* resolved;
    } cases[] = {
        {"forms/a.htm", "https://www.veltrane.example/2007lexfold/forms/a.htm"},
        {"../b.htm#top", "https://www.veltrane.example/b.htm#top"},
        {"/c.pdf", "https://www.veltrane.example/c.pdf"},
        {"http://other.example/x", "http://other.example/x"},
        {"file:///etc/passwd", "file:///etc/passwd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveLink(page, c.link).value_or("(none)"), c.resolved) << c.link;

    // Scheme and host ignore case and come back in lower case, while the path keeps its spelling.
    // No port is written, so 443 comes from the scheme.
    auto parts = addressParts("HTTPS://WWW.Veltrane.example/2007lexfold/freeform.htm");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "https");
    EXPECT_EQ(parts->host, "www.veltrane.example");
    EXPECT_EQ(parts->port, 443);
    EXPECT_EQ(parts->path, "/2007lexfold/freeform.htm");
    EXPECT_EQ(addressParts("http://127.0.0.1:8080")->port, 8080);
    EXPECT_FALSE(addressParts("not an address"));
}

}  // namespace
}  // namespace velt
