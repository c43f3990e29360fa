#include "shared/help_file.h"

#include <filesystem>

#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/text_file.h"

namespace velt {

HelpLookup findhelp(const std::string& folder, const std::string& fileName, int topic) {
    HelpLookup result;
    const std::optional<std::vector<std::string>> lines =
        readLines(std::filesystem::path(withSeparator(folder) + fileName), kSettingsFileLimit);
    if (!lines) {
        result.status = HelpLookup::Unavailable;
        return result;
    }
    size_t at = 0;
    while (at < lines->size() && val((*lines)[at]) != topic)
        ++at;
    if (at == lines->size()) {
        result.status = HelpLookup::NotFound;
        return result;
    }
    // The title and the line after it must be there; a body must be closed before the end.
    if (at + 2 >= lines->size()) {
        result.status = HelpLookup::Unavailable;
        return result;
    }
    result.title = (*lines)[at + 1];
    const std::string& ignored = (*lines)[at + 2];
    if (ignored != "@") {
        size_t line = at + 3;
        while (line < lines->size() && !(*lines)[line].starts_with("@")) {
            result.body += (*lines)[line] + "\r";
            ++line;
        }
        if (line == lines->size()) {
            result.status = HelpLookup::Unavailable;
            result.title.clear();
            result.body.clear();
            return result;
        }
    }
    result.status = HelpLookup::Found;
    return result;
}

std::optional<std::vector<HelpTopic>> readHelpTopics(const std::filesystem::path& file) {
    const std::optional<std::vector<std::string>> lines = readLines(file);
    if (!lines) return std::nullopt;
    std::vector<HelpTopic> topics;
    auto startsRecord = [](const std::string& line) {
        const size_t first = line.find_first_not_of(" \t");
        return first != std::string::npos && line[first] >= '0' && line[first] <= '9';
    };
    for (size_t at = 0; at < lines->size(); ++at) {
        if (!startsRecord((*lines)[at]) || at + 2 >= lines->size()) continue;
        HelpTopic topic;
        topic.number = static_cast<int>(val((*lines)[at]));
        topic.title = (*lines)[at + 1];
        size_t line = at + 2;
        if ((*lines)[line] != "@") {
            for (++line; line < lines->size() && !(*lines)[line].starts_with("@"); ++line)
                topic.lines.push_back((*lines)[line]);
            if (line == lines->size()) break;
        }
        topics.push_back(std::move(topic));
        at = line;
    }
    return topics;
}

}  // namespace velt
