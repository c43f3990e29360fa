/*
 * Serves canned HTTP answers on a loopback port, including the misbehaving ones that downloads
 * must survive. The constructor starts a thread that accepts connections and gives each its own
 * worker, which reads one request, records it, looks up the response set for its path and sends
 * it. Routes, recorded requests and the list of workers are shared between threads under one
 * mutex. Waits are cut into short slices that check stop_, so that the destructor can end and join
 * the threads promptly.
 */
#include "companions/download/testing/test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace velt::testing {
namespace {

// send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection closed by
// the client into an error instead of a SIGPIPE that would end the test program; the rest is then
// dropped quietly, as a client that gives up is expected here.
void sendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

// Port 0 asks the system for a free port, so test programs can run side by side. The socket
// listens before the constructor returns, so a client may connect at once, even if the thread has
// not yet begun.
TestServer::TestServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test server cannot listen");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

// The flag must be set before the join, as it is what ends run(). The listener is closed last
// because that thread polls it until then.
TestServer::~TestServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string TestServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Replaces an earlier response for the same path, so a test can change the answer between two
// downloads. Requests already being answered keep their own copy.
void TestServer::set(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

void TestServer::set(const std::string& path, int status, const std::string& body) {
    Response response;
    response.status = status;
    response.body = body;
    set(path, response);
}

std::vector<TestServer::Request> TestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int TestServer::count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Request& r : requests_)
        n += r.path == path;
    return n;
}

void TestServer::run() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // Wakes at least every 20 ms to look at stop_; a blocking accept would hold up the
        // destructor until another client came.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Each connection on its own thread, so a silent answer holds up no other request.
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, client] {
            serve(client);
            ::close(client);
        });
    }
    // The workers are moved out under the lock but joined without it, because serve takes the same
    // mutex and a join that held it could wait for ever.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers)
        worker.join();
}

// Answers one request; the worker closes the connection afterwards, also on the early returns.
void TestServer::serve(int client) {
    std::string head;
    // A client that never finishes its request head is given 5 seconds. What has arrived by then
    // is still parsed, and dropped if it has no complete path.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline &&
           !stop_) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buffer[2048];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<size_t>(n));
    }
    // The path stands between the first two spaces. In "GET /list HTTP/1.1" these are at 3 and 9,
    // so 5 characters from position 4 give "/list".
    const size_t first = head.find(' ');
    const size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
    if (second == std::string::npos) return;
    const std::string path = head.substr(first + 1, second - first - 1);
    Response response;
    response.status = 404;
    response.body = "<html><body>Not found</body></html>";
    {
        std::lock_guard lock(mutex_);
        // Recorded before the answer is sent, so a test whose download has received its answer
        // finds the request in the list. A path without a route is recorded too and gets the 404
        // above.
        requests_.push_back({path, head.substr(0, head.find("\r\n\r\n"))});
        if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
    }
    if (response.mode == Mode::Silent) {
        // Long past any download limit a test sets, short enough not to hold up the next request.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
    }
    // Sends no Content-Length, so the client cannot know the size beforehand and reads until the
    // connection closes.
    if (response.mode == Mode::Endless) {
        std::string reply = "HTTP/1.0 " + std::to_string(response.status) + " " + reason(response.status) +
                            "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
        sendAll(client, reply);
        const std::string body = response.body.empty() ? std::string(65536, 'x') : response.body;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{client, POLLOUT, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            if ((p.revents & (POLLERR | POLLHUP)) != 0) return;
            // A send that would block returns EAGAIN and is tried again after the next poll, so a
            // client that reads slowly cannot keep this loop from seeing stop_. Partial sends are
            // ignored, as the body is mere filler.
            if (::send(client, body.data(), body.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN)
                return;
        }
        return;
    }
    // For CutShort the header promises 100 bytes that never come, and closing the connection then
    // shows the client that the body is incomplete.
    const size_t announced = response.body.size() + (response.mode == Mode::CutShort ? 100 : 0);
    std::string reply = "HTTP/1.0 " + std::to_string(response.status) + " " + reason(response.status) +
                        "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(announced) +
                        "\r\n";
    for (const std::string& line : response.headers)
        reply += line + "\r\n";
    reply += "Connection: close\r\n\r\n" + response.body;
    sendAll(client, reply);
}

}  // namespace velt::testing
