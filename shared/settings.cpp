/*
 * Settings are read and written as plain lists of lines, and both single-value readers go through
 * readSetting, where a failed read and an empty file alike become an empty list and so lead to the
 * fallback.
 */
#include "shared/settings.h"

#include "shared/numbers.h"
#include "shared/text_file.h"

namespace velt {

std::vector<std::string> readSetting(const std::filesystem::path& path) {
    std::optional<std::vector<std::string>> lines = readLines(path, kSettingsFileLimit);
    return lines ? std::move(*lines) : std::vector<std::string>{};
}

std::string readSettingValue(const std::filesystem::path& path, const std::string& fallback) {
    std::vector<std::string> lines = readSetting(path);
    return lines.empty() ? fallback : lines.front();
}

double readSettingNumber(const std::filesystem::path& path, double fallback) {
    std::vector<std::string> lines = readSetting(path);
    // The fallback covers only a missing line: a first line such as "abc" gives 0 from val.
    return lines.empty() ? fallback : val(lines.front());
}

Status writeSetting(const std::filesystem::path& path, const std::vector<std::string>& values) {
    return writeLines(path, values);
}

}  // namespace velt
