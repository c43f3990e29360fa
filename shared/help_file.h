#pragma once
// Help records of the help files ("vlthelp.txt" for the main and overrides windows, "affhelp.txt" for
// the affidavit window). A record is a topic line (the topic number, optionally after blanks, then
// anything), a title line, one line that is not shown ("@" alone: the record has no body), the body
// lines, and a closing line that begins with "@".

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velt {

inline constexpr const char* kHelpFile = "vlthelp.txt";

struct HelpLookup {
    enum Status {
        Found,
        NotFound,     // no line of the file has the topic's number
        Unavailable,  // the file is missing or unreadable, or the record is cut short
    };
    Status status = NotFound;
    std::string title;
    // Every body line followed by a carriage return.
    std::string body;
};

// The record of `topic` in the help file `fileName` of the program folder `folder`. The topic line is
// the first line of the file whose leading number equals the topic, whatever record it belongs to.
HelpLookup findhelp(const std::string& folder, const std::string& fileName, int topic);

// One record of a help file, for a reader that lists them all.
struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<std::string> lines;  // the body, line by line
};
// Every record of a help file in the order of the file: a record begins at a line whose first
// character after blanks is a digit; lines between records are passed over, and a record the file
// cuts short is left out. Nothing when the file is missing or unreadable.
std::optional<std::vector<HelpTopic>> readHelpTopics(const std::filesystem::path& file);

}  // namespace velt
