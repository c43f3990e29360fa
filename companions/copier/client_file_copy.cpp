/*
 * Lists the client files of a folder and copies chosen ones to another folder without replacing
 * anything. Listing and copying both read a file through the same check of size and header, so a
 * file that changed in between is judged again, and the bytes written are the very ones that
 * passed. A copy run yields a report with either a refusal or one entry for each name given, and
 * the summary is built from that report alone. No state is kept between calls.
 */
#include "companions/copier/client_file_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "shared/client_file_header.h"
#include "shared/folders.h"
#include "shared/settings.h"
#include "shared/text_file.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

// The largest client file the readers take.
constexpr size_t kMaxClientFileBytes = size_t{4} << 20;

// At least one character must stand before the extension: "a.vlt" passes, ".vlt" does not. Only A
// to Z are folded, so the result does not depend on the locale.
bool clientFileName(const std::string& name) {
    if (name.size() < 5) return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".vlt" || extension == ".dat";
}

// The file's bytes when it is a client file.
std::optional<std::string> clientFileBytes(const fs::path& file) {
    const BoundedRead read = readRegularFile(file, kMaxClientFileBytes);
    if (read.outcome != BoundedRead::Outcome::Read) return std::nullopt;
    // Without a line break, end is npos and substr takes the whole text, so a file holding only a
    // header line still counts.
    const size_t end = read.bytes.find_first_of("\r\n");
    if (!isClientFileHeader(std::string_view(read.bytes).substr(0, end))) return std::nullopt;
    return read.bytes;
}

// Compares the folders themselves, not their spelling, so a trailing separator or a link makes no
// difference. An error, such as a missing folder, counts as not the same.
bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// Writes a new file; false (and nothing left behind) when the name is taken or the write fails.
bool createNew(const fs::path& path, const std::string& bytes, std::string& reason, bool& existed) {
    existed = false;
    // O_EXCL makes the check for a free name and the creation one step, so a file that appears
    // after the caller's own check is not overwritten. The umask narrows the 0666 permissions.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        existed = errno == EEXIST;
        reason = std::strerror(errno);
        return false;
    }
    // The fsync brings out write errors that the system would otherwise report late or not at all,
    // before the copy is called done.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once because the close below may change errno.
    const int error = errno;
    // The close stands first in the condition so that the descriptor is released even when writing
    // failed.
    if (::close(fd) != 0 || !written) {
        reason = std::strerror(written ? errno : error);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

std::string count(size_t n) {
    return std::to_string(n) + (n == 1 ? " file" : " files");
}

}  // namespace

std::string clientFilesFolder(const std::string& programFolder, const std::string& currentFolder) {
    const std::string remembered = readSettingValue(withSeparator(programFolder) + "vlt2007f.ini");
    std::error_code ec;
    // The error code overload keeps an unreadable or vanished folder from throwing; it simply
    // leads to the current folder.
    if (!remembered.empty() && fs::is_directory(remembered, ec)) return withSeparator(remembered);
    return withSeparator(currentFolder);
}

std::vector<std::string> clientFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway ends the loop with
    // the names found so far.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name is tested first, so files with other extensions are not read at all.
        if (clientFileName(name) && clientFileBytes(it->path())) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

CopyReport copyClientFiles(const std::string& from, const std::string& to,
                           const std::vector<std::string>& names) {
    CopyReport report;
    std::error_code ec;
    if (!fs::is_directory(to, ec)) {
        report.refusal = "The client-files folder " + to + " is not there.";
        return report;
    }
    // Without this check each name would be found in place and reported as skipped, which hides
    // the real mistake.
    if (sameFolder(from, to)) {
        report.refusal = "This is the client-files folder itself: choose the folder of last year's files.";
        return report;
    }
    for (const std::string& name : names) {
        CopiedFile file;
        file.name = name;
        const fs::path target = fs::path(withSeparator(to) + name);
        const std::optional<std::string> bytes = clientFileBytes(withSeparator(from) + name);
        // symlink_status looks at the link itself, so a link to nothing also counts as a taken
        // name.
        bool existed = fs::exists(fs::symlink_status(target, ec));
        if (!existed && !bytes) {
            file.result = CopiedFile::Failed;
            file.reason = "it is not a client file";
        } else if (!existed && !createNew(target, *bytes, file.reason, existed) && !existed) {
            file.result = CopiedFile::Failed;
        }
        if (existed) {
            file.result = CopiedFile::Skipped;
            // createNew may have left the system's error text here, and a skipped file carries no
            // reason.
            file.reason.clear();
        }
        report.files.push_back(std::move(file));
    }
    return report;
}

std::string copySummary(const CopyReport& report) {
    if (!report.refusal.empty()) return report.refusal;
    size_t copied = 0, skipped = 0, failed = 0;
    // The conditional picks one of the three counters as an lvalue, so the increment lands on the
    // counter itself.
    for (const CopiedFile& file : report.files)
        ++(file.result == CopiedFile::Copied    ? copied
           : file.result == CopiedFile::Skipped ? skipped
                                                : failed);
    // The copied count is given even when it is 0; the other two appear only when they are not.
    std::string text = count(copied) + " copied.";
    if (skipped)
        text +=
            " " + count(skipped) + " skipped: a file of the same name is already in the client-files folder.";
    if (failed) text += " " + count(failed) + " could not be copied.";
    return text;
}

}  // namespace velt
