/*
 * Decides from a list of "name--size" lines whether the files in a program folder are up to date.
 * repairLineEnds gives the fetched text uniform line ends, and compareList then checks the lines
 * in order, refusing names that could lead out of the folder. The first missing file or different
 * size ends it with an offer.
 */
#include "companions/updatecheck/update_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shared/text_file.h"

namespace velt {
namespace {

// The size: decimal digits, blanks around them allowed.
bool readSize(std::string_view text, std::uintmax_t& size) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Eighteen digits stay below 10^18, so the sum cannot overflow; an empty or all-blank size is
    // refused.
    if (text.empty() || text.size() > 18) return false;
    size = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        size = size * 10 + static_cast<std::uintmax_t>(c - '0');
    }
    return true;
}

}  // namespace

std::string repairLineEnds(std::string_view text) {
    return joinLines(splitLines(text));
}

bool isListFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; });
}

ListOutcome compareList(const std::vector<std::string>& lines, const std::string& programFolder,
                        const std::function<bool()>& writeFlag) {
    for (const std::string& line : lines) {
        const size_t dashes = line.find("--");
        if (dashes == std::string::npos) return ListOutcome::Failed;
        // Comes before the name and size are checked, so one entry with "--" is enough to record
        // that the server answered.
        if (!writeFlag()) return ListOutcome::Failed;
        const std::string name = line.substr(0, dashes);
        std::uintmax_t expected = 0;
        if (!isListFileName(name) || !readSize(std::string_view(line).substr(dashes + 2), expected))
            return ListOutcome::Failed;
        std::error_code error;
        const std::filesystem::path file = std::filesystem::path(programFolder) / name;
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (status.type() == std::filesystem::file_type::not_found) return ListOutcome::Offer;
        if (error || status.type() != std::filesystem::file_type::regular) return ListOutcome::Failed;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error) return ListOutcome::Failed;
        if (size != expected) return ListOutcome::Offer;
    }
    // An empty list skips the loop, so the flag is written here and the result is UpToDate.
    return writeFlag() ? ListOutcome::UpToDate : ListOutcome::Failed;
}

}  // namespace velt
