#pragma once
// A small HTTP/1.0 server on 127.0.0.1 (an ephemeral port) for the tests of the programs that
// download: each path answers as set; every request is recorded.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velt::testing {

class TestServer {
  public:
    enum class Mode {
        Normal,    // status, headers and body, then the connection closes
        Silent,    // reads the request and answers nothing for 3 seconds, then closes
        CutShort,  // announces more bytes than it sends, then closes
        Endless,   // status and headers without a length, then the body over and over until the
                   // client stops reading (at most 10 seconds)
    };
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::string> headers;  // extra header lines ("Location: /b")
        Mode mode = Mode::Normal;
    };
    struct Request {
        std::string path;
        std::string head;  // the request line and headers as received
    };

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string address(const std::string& path = "") const;
    // What `path` answers from now on; a path never set answers 404.
    void set(const std::string& path, Response response);
    void set(const std::string& path, int status, const std::string& body);
    std::vector<Request> requests() const;
    // Requests of one path.
    int count(const std::string& path) const;

  private:
    void run();
    void serve(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Response> routes_;
    std::vector<Request> requests_;
    std::vector<std::thread> workers_;
    std::thread thread_;
};

}  // namespace velt::testing
