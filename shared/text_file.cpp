/*
 * Converts text between Windows-1252 and UTF-8, and reads and replaces whole files. A read passes
 * from readLines() down through readText() and readBytes() to readRegularFile(), and the bytes are
 * converted and split on the way back. A write passes from writeLines() through writeText() to
 * replaceFile(). replaceFile() and replaceUserFile() differ in how they settle which file is
 * meant; both then leave the work to replaceAt(), which fills a temporary file and renames it over
 * the target.
 */
#include "shared/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace velt {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one, two or three bytes, which is enough up to 0xFFFF; the callers pass nothing above
// 0x2122. For example 0xFC gives 0xC0 | 3 = 0xC3 and then 0x80 | 0x3C = 0xBC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The reverse of the table: 0x20AC is entry 0 and gives 0x80. Since "?" is also the answer for a
// character without a byte, a caller that must tell the two apart has to test for "?" itself.
int toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    return '?';
}

// Reads errno when it is called, so no other call that may change errno can stand between the
// failure and this one.
std::string describeErrno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

std::string fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    // Taken as unsigned: where plain char is signed, a byte such as 0xFC would be negative and
    // pass for one below 0x80.
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out.push_back(static_cast<char>(b));
        else if (b < 0xA0)
            appendUtf8(out, kHighControls[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

namespace {

// The character of UTF-8 text that starts at byte `i`: its code point and length in bytes; length 0
// for a byte that starts no valid character.
std::pair<char32_t, int> decodeAt(std::string_view utf8, size_t i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) return {b, 1};
    // The first byte tells the length. 0x80 to 0xBF only continue a character, so they start none
    // and get 0.
    int length = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (b >= 0xF8) length = 0;
    char32_t c = length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    // Tested before the loop, so that a character cut off at the end of the text is never read
    // past that end.
    if (length == 0 || i + length > utf8.size()) return {0, 0};
    for (int k = 1; k < length; ++k) {
        const unsigned char cont = static_cast<unsigned char>(utf8[i + k]);
        if ((cont & 0xC0) != 0x80) return {0, 0};
        // Each further byte adds six bits: E2 82 AC starts with 0x02, becomes 0x82 and then
        // 0x20AC.
        c = (c << 6) | (cont & 0x3F);
    }
    return {c, length};
}

}  // namespace

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto [c, length] = decodeAt(utf8, i);
        if (length == 0) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(toByte(c)));
        i += length;
    }
    return out;
}

bool inWindows1252(char32_t c) {
    // A real "?" converts to itself, which looks like toByte's answer for failure, so it is let
    // through first.
    return c == '?' || toByte(c) != '?';
}

std::optional<std::string> firstUnconvertible(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const auto [c, length] = decodeAt(utf8, i);
        // A bad byte is returned alone, so the result need not be valid UTF-8.
        if (length == 0) return std::string(utf8.substr(i, 1));
        if (!inWindows1252(c)) return std::string(utf8.substr(i, static_cast<size_t>(length)));
        i += static_cast<size_t>(length);
    }
    return std::nullopt;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // Only text after the last line end makes another line: "a\r\nb" gives two lines, "a\r\n" one
    // and empty text none.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// splitLines() gives the same lines back as long as none of them holds a CR or LF itself.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::optional<std::string> readBytes(const std::filesystem::path& path, size_t limit) {
    BoundedRead read = readRegularFile(path, limit);
    // Missing and refused files look the same from here on; a caller that needs the reason uses
    // readRegularFile().
    if (read.outcome != BoundedRead::Outcome::Read) return std::nullopt;
    return std::move(read.bytes);
}

std::optional<std::string> readText(const std::filesystem::path& path, size_t limit) {
    std::optional<std::string> bytes = readBytes(path, limit);
    if (!bytes) return std::nullopt;
    return fromWindows1252(*bytes);
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path, size_t limit) {
    std::optional<std::string> text = readText(path, limit);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than it was given; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

BoundedRead readRegularFile(const std::filesystem::path& path, size_t limit) {
    BoundedRead result;
    auto refuse = [&](std::string reason) {
        result.outcome = BoundedRead::Outcome::Refused;
        result.reason = std::move(reason);
        return result;
    };
    // Not blocking, so that opening a named pipe returns at once and can be refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path before the name is not a folder, so the file
        // cannot exist and counts as missing.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.outcome = BoundedRead::Outcome::Missing;
            return result;
        }
        return refuse(std::string("The file cannot be opened: ") + std::strerror(errno) + ".");
    }
    // Closes the descriptor on each of the many returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return refuse(std::string("The file cannot be read: ") + std::strerror(errno) + ".");
    if (!S_ISREG(st.st_mode)) {
        const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                           : S_ISFIFO(st.st_mode) ? "a named pipe"
                           : S_ISSOCK(st.st_mode) ? "a socket"
                                                  : "a device";
        return refuse(std::string("The file cannot be opened: it is ") + kind +
                      ", not a file; only files are opened.");
    }
    auto tooLarge = [&](const std::string& size) {
        return refuse("The file is not read: it is " + size +
                      " bytes long, larger than any file of this kind can be (at most " +
                      std::to_string(limit) + " bytes).");
    };
    if (static_cast<unsigned long long>(st.st_size) > limit) return tooLarge(std::to_string(st.st_size));
    // Only the opening had to be non-blocking; now that the file is known to be a regular one, the
    // flag is cleared for the reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Read at most one byte beyond the bound: a file that grows while it is read is refused too.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    for (;;) {
        // The spare byte lets an unchanged file end without growing the buffer: 10 bytes go into
        // 11, and the next read returns 0. A full buffer means the file is longer than fstat said,
        // so it is doubled, up to limit + 1. Once that many bytes have come in, the file is
        // refused.
        if (got == bytes.size()) {
            if (bytes.size() > limit) return tooLarge("more than " + std::to_string(limit));
            bytes.resize(std::min(limit + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::string("The file cannot be read: ") + std::strerror(errno) + ".");
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    result.outcome = BoundedRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

namespace {

// Calls whatever is left over a device, so a regular file must not be passed in.
const char* kindOf(mode_t mode) {
    return S_ISLNK(mode)    ? "a symbolic link"
           : S_ISDIR(mode)  ? "a folder"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISSOCK(mode) ? "a socket"
                            : "a device";
}

Status notAFile(const std::filesystem::path& path, mode_t mode) {
    return Status::failure("The file " + path.string() + " has not been replaced: it is " + kindOf(mode) +
                           ", not a file; only files are replaced.");
}

// Writes the bytes beside `target` and renames them over it. `target` is a regular file or nothing
// (checked by the caller); `path` is the name the user knows.
Status replaceAt(const std::filesystem::path& path, const std::filesystem::path& target,
                 std::string_view bytes, const ByteWriter& writer) {
    // An existing file keeps its permission bits, and its owner and group where we may set them; it
    // is only replaced when the user may write to it.
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A rename needs write permission on the folder only, so without this test a read-only file
    // would be replaced. Other errors are left for the steps below to meet.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return Status::failure("The file " + path.string() +
                               " is read-only: you may not change it, so it has not been replaced.");

    // The temporary file has to be in the target's own folder, because rename does not work across
    // file systems. A bare name such as "a.txt" has no parent path and gets ".".
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // A short name of fixed length, so that any name the folder takes can be saved.
    std::string pattern = (folder / ".~vlt-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Status::failure(describeErrno("Cannot write to the folder of", path));
    const std::filesystem::path temporary = pattern;
    auto fail = [&](const std::string& reason) {
        ::unlink(temporary.c_str());
        return Status::failure(reason);
    };
    if (!writer(fd, bytes)) {
        // The message is built before close and unlink, which could change errno.
        const Status s = Status::failure(describeErrno("Cannot write", path));
        ::close(fd);
        ::unlink(temporary.c_str());
        return s;
    }
    // Flushed before the rename, so that after a crash the name does not stand for a file whose
    // bytes never reached the disk.
    if (::fsync(fd) != 0) {
        const std::string reason = describeErrno("Cannot save", path);
        ::close(fd);
        return fail(reason);
    }
    // mkstemp creates the file readable by its owner only: a new file gets the user's default mode.
    mode_t mode = 0;
    if (exists) {
        // Giving a file to another owner usually needs root; when that is refused, -1 leaves the
        // owner alone and only the group is tried. A second failure is accepted.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        mode = old.st_mode & 0777;
    } else {
        // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a
        // new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    // Some file systems report a failed write only on closing, so this is checked before the old
    // file is given up.
    if (::close(fd) != 0) return fail(describeErrno("Cannot save", path));
    // The place is looked at once more just before the rename: whatever took it in the meantime, the
    // rename replaces the name itself and never writes through it.
    if (Status place = ownFilePlace(target); !place) return fail(place.reason());
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(describeErrno("Cannot replace", path));
    return {};
}

}  // namespace

Status ownFilePlace(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        // A free name is a good place; any other error means the place could not be looked at.
        if (errno == ENOENT) return {};
        return Status::failure(describeErrno("Cannot replace", path));
    }
    if (!S_ISREG(st.st_mode)) return notAFile(path, st.st_mode);
    return {};
}

Status replaceFile(const std::filesystem::path& path, std::string_view bytes, const ByteWriter& writer) {
    if (Status place = ownFilePlace(path); !place) return place;
    return replaceAt(path, path, bytes, writer);
}

Status replaceUserFile(const std::filesystem::path& path, std::string_view bytes, const ByteWriter& writer) {
    // A link is followed to the file it names: that file is replaced in its own folder and the link
    // stays as it is.
    std::filesystem::path target = path;
    // Tells two cases of a missing target apart: at the path itself it means a new file, after a
    // link it means a dangling link, which is refused.
    bool linked = false;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno != ENOENT) return Status::failure(describeErrno("Cannot replace", path));
            if (linked)
                return Status::failure("The file " + path.string() +
                                       " has not been replaced: it is a symbolic link to " + target.string() +
                                       ", which is not there; a link is only followed to a file.");
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) return notAFile(path, st.st_mode);
            break;
        }
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
        // Up to 40 links are followed; a further one is taken for a loop. errno is set by hand
        // because describeErrno() reads it, and the hop count sets none.
        if (ec || hops == 40) {
            errno = ec ? ec.value() : ELOOP;
            return Status::failure(describeErrno("Cannot replace", path));
        }
        // A relative link counts from the folder the link is in, not from the working folder:
        // "/a/b/conf" linking to "../c" becomes "/a/b/../c".
        target = link.is_absolute() ? link : target.parent_path() / link;
        linked = true;
    }
    return replaceAt(path, target, bytes, writer);
}

Status writeText(const std::filesystem::path& path, std::string_view utf8) {
    // Characters outside the code page are written as "?" without an error; firstUnconvertible()
    // can find them beforehand.
    return replaceFile(path, toWindows1252(utf8));
}

Status writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    return writeText(path, joinLines(lines));
}

}  // namespace velt
