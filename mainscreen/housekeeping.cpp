#include "mainscreen/housekeeping.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "calculation/credits_window.h"
#include "shared/text_file.h"
#include "shared/windows.h"

namespace velt {

const std::vector<std::string>& suppliedTextFiles() {
    static const std::vector<std::string> files = {
        "vlthelp.txt", "vltsrtx.txt", "guidelines.rtf", "vlttxfont.txt",  "vltnoc1",     "vltnoc2",
        "vltnoc3",     "vltnoc4",     "vltnoc5",        "vlthistory.txt", "affhelp.txt", "index.htm"};
    return files;
}

bool writeProbe(const std::string& folder) {
    // A file made anew under a name of its own (no file of the folder is opened, followed or
    // replaced), and only that file is removed again.
    std::string probe = (std::filesystem::path(folder) / "vlttest-XXXXXX.txt").string();
    const int fd = ::mkstemps(probe.data(), 4);
    if (fd < 0) return false;
    const bool written = writeAll(fd, "test\r\n");
    const bool closed = ::close(fd) == 0;
    const bool removed = ::unlink(probe.c_str()) == 0;
    return written && closed && removed;
}

bool repairLineEnds(const std::string& path) {
    const std::optional<std::string> bytes = readBytes(path, kTextFileLimit);
    if (!bytes) return false;
    // Lines end at CR LF or at CR; a file whose lines all hold an LF ends its lines with LF alone.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes->size(); ++i) {
        if ((*bytes)[i] != '\r') continue;
        lines.push_back(bytes->substr(start, i - start));
        if (i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes->size()) lines.push_back(bytes->substr(start));
    for (const std::string& line : lines)
        if (line.find('\n') == std::string::npos) return false;
    std::string repaired;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (n > 0) repaired += "\r\n";
        for (char c : lines[n]) {
            if (c == '\n') repaired += '\r';
            repaired += c;
        }
    }
    repaired += "\r\n";
    return replaceFile(path, repaired).ok();
}

void loadSchoolDistricts(Windows& windows) {
    const std::optional<std::vector<std::string>> lines =
        readLines(windows.folder() + "vltsrtx.txt", kSettingsFileLimit);
    if (!lines) return;
    Form7& credits = windows.form7();
    for (const std::string& line : *lines) {
        credits.Combo3.addItem(line);
        credits.Combo4.addItem(line);
    }
}

}  // namespace velt
