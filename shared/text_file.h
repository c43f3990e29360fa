#pragma once
// Text files of the system: Windows-1252 on disk, UTF-8 in memory; lines end in CR LF when written
// and in CR LF, LF or CR when read. Every write replaces the file atomically.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/status.h"

namespace velt {

// Windows-1252 bytes to UTF-8. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 characters of the same number, so every byte value survives.
std::string fromWindows1252(std::string_view bytes);
// UTF-8 to Windows-1252. A character the code page cannot hold, or a byte that is not valid UTF-8,
// becomes "?".
std::string toWindows1252(std::string_view utf8);
// Whether Windows-1252 holds the character (a code point), so that it survives a write and a read.
bool inWindows1252(char32_t c);
// The first character of UTF-8 text that toWindows1252 would have to replace by "?" (one the code
// page cannot hold, or a byte that is not valid UTF-8), as it stands in the text; nothing when the
// whole text converts exactly.
std::optional<std::string> firstUnconvertible(std::string_view utf8);

// Splits text into lines at CR LF, LF or CR. A line end at the very end starts no further line.
std::vector<std::string> splitLines(std::string_view text);
// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// A file read whole, with a bound: only a regular file is read (a named pipe, a device or a folder
// is refused, checked on the opened file itself), and only when it holds at most `limit` bytes. The
// file is opened without waiting, so a named pipe in its place never holds the caller up.
struct BoundedRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;   // when read
    std::string reason;  // when refused: why, for the user
};
BoundedRead readRegularFile(const std::filesystem::path& path, size_t limit);

// Bounds of the files the program reads: a settings file, a help file, a list or a table; a
// generated or supplied document; a text file of no kind of its own.
inline constexpr size_t kSettingsFileLimit = size_t{1} << 20;
inline constexpr size_t kDocumentFileLimit = size_t{64} << 20;
inline constexpr size_t kTextFileLimit = size_t{16} << 20;

// The bytes of a file, read as readRegularFile reads it; nothing when it is missing, unreadable,
// not a regular file or longer than `limit`.
std::optional<std::string> readBytes(const std::filesystem::path& path, size_t limit = kTextFileLimit);
// The text of a file as UTF-8; nothing as for readBytes.
std::optional<std::string> readText(const std::filesystem::path& path, size_t limit = kTextFileLimit);
// The lines of a file; nothing as for readBytes.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                  size_t limit = kTextFileLimit);

// Writes bytes to an open file descriptor; false on failure. Tests put in a failing one.
using ByteWriter = std::function<bool(int fd, std::string_view bytes)>;
bool writeAll(int fd, std::string_view bytes);

// Replaces a file of the program's own (a settings file, a supplied file, a downloaded page) with
// these bytes: a temporary file of a short fixed name in the same folder is written and flushed,
// then renamed over the old one. Only a regular file is replaced: a symbolic link (dangling or
// not), a folder, a named pipe, a socket or a device at the path is neither written through nor
// replaced, and the write fails. The new file keeps the old one's permission bits, and its owner and
// group where the process may set them; a new file gets the user's default mode. A file the user
// may not write is not replaced. On any failure the old file stays as it was, the temporary file is
// removed, and the reason is returned.
Status replaceFile(const std::filesystem::path& path, std::string_view bytes,
                   const ByteWriter& writer = writeAll);
// Replaces a file the user named (a client file, a desktop setting) as replaceFile does, except
// that a symbolic link is followed: the file it names is replaced in its own folder and the link
// stays. That file must be a regular file that is there; a link to anything else (a missing file, a
// folder, a named pipe, a socket, a device) fails, and so does anything but a regular file at the
// path itself.
Status replaceUserFile(const std::filesystem::path& path, std::string_view bytes,
                       const ByteWriter& writer = writeAll);
// Whether a file of the program's own may be put at `path` by renaming a new one over it: nothing
// is there, or a regular file (not a link); the reason when not.
Status ownFilePlace(const std::filesystem::path& path);

// Replaces a file with UTF-8 text written as Windows-1252 (line ends as given).
Status writeText(const std::filesystem::path& path, std::string_view utf8);
// Replaces a file with these lines, each ending in CR LF.
Status writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace velt
