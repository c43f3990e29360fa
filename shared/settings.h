#pragma once
// Settings files: a text file holding one value per line, written whole when the setting changes
// and read when a window opens. A missing or unreadable file means the default.

#include <filesystem>
#include <string>
#include <vector>

#include "shared/status.h"

namespace velt {

// The lines of a settings file; empty when it is missing or unreadable.
std::vector<std::string> readSetting(const std::filesystem::path& path);
// The first value of a settings file, or `fallback` when the file is missing, unreadable or empty.
std::string readSettingValue(const std::filesystem::path& path, const std::string& fallback = {});
// The numeric value (leading number) of the first line, or `fallback` as above.
double readSettingNumber(const std::filesystem::path& path, double fallback);
// Writes the whole settings file, replacing it atomically.
Status writeSetting(const std::filesystem::path& path, const std::vector<std::string>& values);

}  // namespace velt
