#include "shared/help_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/text_file.h"

namespace velt {

namespace {

struct Record {
    std::string title;
    std::vector<std::string> body;
    size_t end = 0;  // the closing line, or the "@" line of a record without a body
};

// The record whose topic line is `at`: nothing when the file cuts it short.
std::optional<Record> recordAt(const std::vector<std::string>& lines, size_t at) {
    // The title and the line after it must be there; a body must be closed before the end.
    if (at + 2 >= lines.size()) return std::nullopt;
    Record record;
    record.title = lines[at + 1];
    size_t line = at + 2;
    if (lines[line] != "@") {
        for (++line; line < lines.size() && !lines[line].starts_with("@"); ++line)
            record.body.push_back(lines[line]);
        if (line == lines.size()) return std::nullopt;
    }
    record.end = line;
    return record;
}

}  // namespace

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
    const std::optional<Record> record = recordAt(*lines, at);
    if (!record) {
        result.status = HelpLookup::Unavailable;
        return result;
    }
    result.title = record->title;
    for (const std::string& line : record->body)
        result.body += line + "\r";
    result.status = HelpLookup::Found;
    return result;
}

std::optional<std::vector<HelpTopic>> readHelpTopics(const std::filesystem::path& file) {
    const std::optional<std::vector<std::string>> lines = readLines(file, kSettingsFileLimit);
    if (!lines) return std::nullopt;
    std::vector<HelpTopic> topics;
    auto startsRecord = [](const std::string& line) {
        const size_t first = line.find_first_not_of(" \t");
        return first != std::string::npos && line[first] >= '0' && line[first] <= '9';
    };
    for (size_t at = 0; at < lines->size(); ++at) {
        if (!startsRecord((*lines)[at])) continue;
        // A record cut short runs to the end of the file: no record follows it.
        std::optional<Record> record = recordAt(*lines, at);
        if (!record) break;
        topics.push_back(
            {static_cast<int>(val((*lines)[at])), std::move(record->title), std::move(record->body)});
        at = record->end;
    }
    return topics;
}

}  // namespace velt
