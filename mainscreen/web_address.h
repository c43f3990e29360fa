#pragma once
// The maker's web addresses and the opener that shows a page in the user's web browser.

#include <string>

namespace ui {
class Desktop;
}

namespace velt {

// The settings file of the two server addresses: line 1 the maker's web site, line 2 the secure
// order-status server. A missing line means the supplied address.
inline constexpr const char* kWebSettingsFile = "vlt-website.txt";

struct WebAddresses {
    std::string site;          // e.g. "https://www.veltrane.example", no trailing "/"
    std::string statusServer;  // e.g. "https://secure.veltrane.example"
};

WebAddresses webAddresses(const std::string& programFolder);

// The site's name as the notices show it: the address without its scheme ("www.veltrane.example").
std::string siteName(const WebAddresses& addresses);

// Opens one complete web address in the user's browser; false when it could not be started.
bool netlaunch(ui::Desktop& desktop, const std::string& address);

}  // namespace velt
