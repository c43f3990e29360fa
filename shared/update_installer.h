#pragma once
// The installer of a new version, Veltrane-Internet-Update, which the update check (after an
// accepted update) and the online menu's manual update start from the program folder. It is not
// supplied with this version: a new version is installed from the maker's package. So both look for
// it before anything ends, and say so when it is not there.

#include <string>

namespace velt {

inline constexpr const char* kInstallerName = "Veltrane-Internet-Update";
inline constexpr const char* kInstallerMissingTitle = "Veltrane 2007 - Update";

// The installer's file in the program folder (which ends in a separator).
std::string installerPath(const std::string& programFolder);

// Whether the program folder holds the installer as a program this user can start.
bool installerPresent(const std::string& programFolder);

// The one message when it is missing, naming the maker's site (vlt-website.txt).
std::string installerMissingMessage(const std::string& programFolder);

}  // namespace velt
