#pragma once
// Downloading one web address to one local file, and the web-address arithmetic the companion
// programs need. HTTP and HTTPS only; TLS is always verified.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velt {

struct DownloadLimits {
    // Time to reach the server, and the whole transfer's time from the start.
    std::chrono::milliseconds connect{20000};
    std::chrono::milliseconds transfer{120000};
    // Extra certificate authorities (a PEM file) trusted beside the system's; "" for none.
    std::string caFile;
};

// The limits every download uses; tests shorten them.
DownloadLimits& downloadLimits();

// Asks a download under way on another thread to stop: the transfer ends at once, as a failure.
class DownloadStop {
  public:
    DownloadStop() = default;
    DownloadStop(const DownloadStop&) = delete;
    DownloadStop& operator=(const DownloadStop&) = delete;
    void request();
    bool requested() const { return requested_; }

  private:
    friend struct DownloadWake;
    std::atomic<bool> requested_{false};
    std::mutex mutex_;
    void* transfer_ = nullptr;  // the transfer to wake, while one runs
};

// Fetches `address` anew (asking every cache on the way for a fresh copy) and stores its body in
// `path`. Redirects are followed (at most 5, to HTTP or HTTPS only); a status of 400 or above, a
// transfer that fails or stops short, a body longer than `maxBytes` (announced or not), a stop asked
// for through `stop`, or a file that cannot be written is a failure. The body is written to a
// temporary file beside `path` and renamed over it only when complete: true exactly then; on failure
// the old file stays as it was and no temporary file is left. Only a regular file at `path` is
// replaced: a link, a folder, a pipe or a socket there stays, and the download fails.
bool downloadfile(const std::string& address, const std::string& path, size_t maxBytes,
                  DownloadStop* stop = nullptr);

// One download run by downloadfile on a thread of its own, so that a window stays responsive while
// it waits on a server. The owner asks now and then whether it has ended; stop() ends it at once.
// Destroying it stops it and waits for its thread (which the stop has ended).
class BackgroundDownload {
  public:
    BackgroundDownload(std::string address, std::string path, size_t maxBytes);
    ~BackgroundDownload();
    BackgroundDownload(const BackgroundDownload&) = delete;
    BackgroundDownload& operator=(const BackgroundDownload&) = delete;

    // Nothing while it runs; then whether the file was fetched whole and stored.
    std::optional<bool> result() const;
    void stop();
    const std::string& address() const { return address_; }
    const std::string& path() const { return path_; }

  private:
    std::string address_, path_;
    DownloadStop stop_;
    std::atomic<int> outcome_{-1};  // -1 running, 0 failed, 1 stored
    std::thread thread_;
};

// The parts of an absolute web address; nothing when it is not one.
struct AddressParts {
    std::string scheme;  // lower case: "http"
    std::string host;    // lower case
    int port = 0;        // the scheme's default port when none is given
    std::string path;    // "/" when empty
};
std::optional<AddressParts> addressParts(const std::string& address);

// A link of a page resolved against the page's web address ("forms/a.htm" on
// "https://h/2007lexfold/freeform.htm" is "https://h/2007lexfold/forms/a.htm"); a link that is an
// absolute address of its own comes back normalised. Nothing when it cannot be resolved.
std::optional<std::string> resolveLink(const std::string& pageAddress, const std::string& link);

}  // namespace velt
