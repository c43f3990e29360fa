/*
 * Reads the two server addresses from the settings file over built-in defaults and words the texts
 * that show the site to the user.
 */
#include "shared/web_address.h"

#include <vector>

#include "shared/settings.h"

namespace velt {
namespace {

std::string withoutTrailingSlash(std::string address) {
    // A loop, so that several slashes at the end all go.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

}  // namespace

WebAddresses webAddresses(const std::string& programFolder) {
    WebAddresses addresses{"https://www.veltrane.example", "https://secure.veltrane.example"};
    const std::vector<std::string> lines = readSetting(programFolder + kWebSettingsFile);
    // Each line replaces its own default; an empty line keeps it, so the second can be set without
    // the first.
    if (lines.size() > 0 && !lines[0].empty()) addresses.site = withoutTrailingSlash(lines[0]);
    if (lines.size() > 1 && !lines[1].empty()) addresses.statusServer = withoutTrailingSlash(lines[1]);
    return addresses;
}

std::string siteName(const WebAddresses& addresses) {
    // The 3 skips "://"; an address without a scheme is shown whole.
    const size_t scheme = addresses.site.find("://");
    return scheme == std::string::npos ? addresses.site : addresses.site.substr(scheme + 3);
}

std::string browserUnavailable(const WebAddresses& addresses) {
    return "Unable to load your internet browser.\r\rHowever, you can find us by visiting " +
           siteName(addresses);
}

}  // namespace velt
