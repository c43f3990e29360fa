/*
 * Fetches a web address into a local file through libcurl, and takes web addresses apart or
 * resolves links with libcurl's URL parser. downloadfile opens a temporary file beside the target,
 * transfer streams the body into it through writeBody, and a rename puts it in place once it is
 * complete. BackgroundDownload runs the same path on its own thread and publishes the outcome in
 * an atomic. A DownloadStop is shared between the two threads: its flag ends the transfer loop,
 * and DownloadWake lends it the running multi handle so that a waiting poll returns early.
 */
#include "companions/download/download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <mutex>

#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// Global initialisation has to be finished before other libcurl calls run, and two threads may
// arrive here together; call_once makes the later one wait.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The state of one transfer, reached from the write callback. written never exceeds limit, so
// limit - written cannot wrap around.
struct Sink {
    int fd = -1;
    size_t limit = 0;
    size_t written = 0;
    bool failed = false;
};

// libcurl takes a return value other than the number of bytes offered as an error. With a limit of
// 1000 and 994 bytes written, a piece of 7 is refused whole, since only 6 remain.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // A body beyond the bound ends the transfer before any of its excess reaches the disk.
    if (bytes > sink->limit - sink->written || !writeAll(sink->fd, std::string_view(data, bytes))) {
        sink->failed = true;
        return 0;  // ends the transfer with a write error
    }
    sink->written += bytes;
    return bytes;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Copies the text before freeing it, because curl_url_get hands over memory that must go back
// through curl_free. A part the address lacks gives nothing.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string result = text;
    curl_free(text);
    return result;
}

using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

}  // namespace

// Lets a stop reach the transfer it belongs to while that runs.
struct DownloadWake {
    DownloadWake(DownloadStop* stop, CURLM* multi) : stop_(stop) {
        if (!stop_) return;
        std::lock_guard lock(stop_->mutex_);
        stop_->transfer_ = multi;
    }
    // Clears the pointer under the mutex that wake holds, so another thread cannot wake a multi
    // handle that is already being destroyed.
    ~DownloadWake() {
        if (!stop_) return;
        std::lock_guard lock(stop_->mutex_);
        stop_->transfer_ = nullptr;
    }
    static void wake(DownloadStop& stop) {
        std::lock_guard lock(stop.mutex_);
        if (stop.transfer_) curl_multi_wakeup(static_cast<CURLM*>(stop.transfer_));
    }
    DownloadStop* stop_;
};

// The flag is set before the wake. A request that comes before the handle is registered is still
// seen by the loop's first check, and one that falls between that check and the poll makes the
// poll return at once.
void DownloadStop::request() {
    requested_ = true;
    DownloadWake::wake(*this);
}

namespace {

bool transfer(const std::string& address, int fd, size_t maxBytes, DownloadStop* stop) {
    initialiseCurl();
    Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return false;
    CURL* h = easy.get();
    // No caller of ours wants a cached copy: the list and the page are read anew each time.
    Headers headers(curl_slist_append(nullptr, "Cache-Control: no-cache"), &curl_slist_free_all);
    if (!headers) return false;
    Sink sink{fd, maxBytes};
    const DownloadLimits& limits = downloadLimits();
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, limits.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.transfer.count()));
    // A body announced longer than the bound is refused before it comes.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps the pointer, not a copy, so the list has to live until the transfer is over.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Veltrane 2007");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    // Driven step by step, so that a stop asked for from another thread ends the wait at once.
    Multi multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), h) != CURLM_OK) return false;
    // Starts as a failure, so a loop left early by a stop or an error cannot pass for success.
    CURLcode done = CURLE_FAILED_INIT;
    {
        // The inner block ends the registration before the multi handle is cleaned up.
        DownloadWake wake(stop, multi.get());
        int running = 1;
        while (running > 0 && !(stop && stop->requested())) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
            // Waits for network activity, a wake-up or at most a second.
            if (running > 0 && curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) break;
        }
        int left = 0;
        // curl_multi_perform returns CURLM_OK even when the transfer itself failed; the transfer's
        // own result comes in this message.
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
            if (message->msg == CURLMSG_DONE) done = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), h);
    if ((stop && stop->requested()) || done != CURLE_OK || sink.failed) return false;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Only a success status carries the file; anything else (a redirect left unanswered) is not it.
    return status >= 200 && status < 300;
}

}  // namespace

DownloadLimits& downloadLimits() {
    static DownloadLimits limits;
    return limits;
}

bool downloadfile(const std::string& address, const std::string& path, size_t maxBytes, DownloadStop* stop) {
    const std::filesystem::path target(path);
    if (!ownFilePlace(target)) return false;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Being in the same folder keeps the rename within one file system. For filelist.htm the name
    // is ".filelist.htm.download-" and six characters that mkstemp fills in.
    std::string pattern = (folder / ("." + target.filename().string() + ".download-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    bool whole = transfer(address, fd, maxBytes, stop);
    // The call stands before "&& whole" so that it runs after a failed transfer too; the same
    // order below makes sure the descriptor is closed. Syncing before the rename keeps a
    // half-written file from taking the old one's place after a crash.
    whole = ::fsync(fd) == 0 && whole;
    whole = ::close(fd) == 0 && whole;
    if (whole) {
        // mkstemp creates the file for its owner alone, so the usual permissions are given here: a
        // mask of 022 yields 0644. The mask can only be read by setting it, hence the second call
        // that puts it back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(pattern.c_str(), 0666 & ~mask);
        // Looked at again just before the rename, which replaces the name itself, never through it.
        whole = ownFilePlace(target) && ::rename(pattern.c_str(), target.c_str()) == 0;
    }
    if (!whole) ::unlink(pattern.c_str());
    return whole;
}

// The thread starts in the body, when the members it uses are already built.
BackgroundDownload::BackgroundDownload(std::string address, std::string path, size_t maxBytes)
    : address_(std::move(address)), path_(std::move(path)) {
    initialiseCurl();  // once, on the owner's thread
    thread_ =
        std::thread([this, maxBytes] { outcome_ = downloadfile(address_, path_, maxBytes, &stop_) ? 1 : 0; });
}

// The stop comes first, or the join could last as long as the transfer limit. Joining here also
// keeps the members alive until the thread has finished with them.
BackgroundDownload::~BackgroundDownload() {
    stop();
    thread_.join();
}

std::optional<bool> BackgroundDownload::result() const {
    // Read once, so that both tests below judge the same value even if the thread ends between
    // them.
    const int outcome = outcome_;
    if (outcome < 0) return std::nullopt;
    return outcome == 1;
}

void BackgroundDownload::stop() {
    stop_.request();
}

std::optional<AddressParts> addressParts(const std::string& address) {
    initialiseCurl();
    Url url(curl_url(), &curl_url_cleanup);
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    AddressParts parts;
    auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (!scheme) return std::nullopt;
    parts.scheme = lowerCase(*scheme);
    parts.host = lowerCase(part(url.get(), CURLUPART_HOST).value_or(""));
    // Without a port in the address this gives the scheme's default, "443" for https, or "0" where
    // libcurl knows none.
    const std::string port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0");
    // At most five digits reach stoi, so it can neither throw nor overflow.
    parts.port = std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                         !port.empty() && port.size() < 6
                     ? std::stoi(port)
                     : 0;
    parts.path = part(url.get(), CURLUPART_PATH).value_or("/");
    if (parts.path.empty()) parts.path = "/";
    return parts;
}

std::optional<std::string> resolveLink(const std::string& pageAddress, const std::string& link) {
    initialiseCurl();
    Url url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, pageAddress.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    // Setting a second address on a handle that already holds one resolves it against the first.
    // Other schemes are accepted, so the result need not be a web address.
    if (curl_url_set(url.get(), CURLUPART_URL, link.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return part(url.get(), CURLUPART_URL);
}

}  // namespace velt
