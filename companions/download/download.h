#pragma once
// Downloading one web address to one local file, and the web-address arithmetic the companion
// programs need. HTTP and HTTPS only; TLS is always verified.

#include <chrono>
#include <optional>
#include <string>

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

// Fetches `address` anew (asking every cache on the way for a fresh copy) and stores its body in
// `path`. Redirects are followed (at most 5, to HTTP or HTTPS only); a status of 400 or above, a
// transfer that fails or stops short, or a file that cannot be written is a failure. The body is
// written to a temporary file beside `path` and renamed over it only when complete: true exactly
// then; on failure the old file stays as it was and no temporary file is left.
bool downloadfile(const std::string& address, const std::string& path);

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
