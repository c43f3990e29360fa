/*
 * Reads and replaces the lawyer list file, and packs a name and PIN into one fixed-width line or
 * takes them out again. Widths are counted in characters, and characterOffset turns them into
 * positions in the string.
 */
#include "forminfo/lawyer_list.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt {
namespace {

std::filesystem::path listFile(const std::string& folder) {
    return std::filesystem::path(folder) / kLawyerFile;
}

}  // namespace

std::vector<std::string> readLawyerList(const std::string& folder) {
    std::vector<std::string> entries;
    const std::optional<std::vector<std::string>> lines = readLines(listFile(folder), kSettingsFileLimit);
    if (!lines) return entries;
    for (const std::string& line : *lines)
        if (!line.empty()) entries.push_back(line);
    return entries;
}

Status writeLawyerList(const std::string& folder, const std::vector<std::string>& entries,
                       const ByteWriter& writer) {
    return replaceFile(listFile(folder), toWindows1252(joinLines(entries)), writer);
}

Shortened shortenTo(std::string_view typed, int characters) {
    // Trimmed before counting, so outer blanks neither use up the limit nor set `cut`.
    Shortened result{trimBlanks(typed), false};
    if (characterCount(result.text) > characters) {
        result.text.resize(characterOffset(result.text, characters));
        result.cut = true;
    }
    return result;
}

std::string lawyerEntry(std::string_view name, std::string_view pin) {
    std::string entry(name);
    // A name of 10 characters gets 30 blanks and a PIN of 6 gets 14: 10 + 30 + 14 + 6 = 60. The
    // max() keeps an overlong text from producing a negative count.
    entry.append(static_cast<size_t>(std::max(0, kLawyerNameColumns - characterCount(name))), ' ');
    entry.append(static_cast<size_t>(std::max(0, kLawyerPinColumns - characterCount(pin))), ' ');
    entry += pin;
    return entry;
}

std::string entryName(std::string_view entry) {
    return trimBlanks(entry.substr(0, characterOffset(entry, kLawyerNameColumns)));
}

std::string entryPin(std::string_view entry) {
    const int count = characterCount(entry);
    // An entry of 20 characters or fewer starts at 0 and is returned whole, trimmed.
    return trimBlanks(entry.substr(characterOffset(entry, std::max(0, count - kLawyerPinColumns))));
}

}  // namespace velt
