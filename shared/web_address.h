#pragma once
// The maker's web addresses: the settings file every program of the system reads them from.

#include <string>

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
// The message shown when the desktop cannot open the site: "Unable to load your internet browser."
// and where the user finds the site.
std::string browserUnavailable(const WebAddresses& addresses);

}  // namespace velt
