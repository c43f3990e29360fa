/*
 * Plants a link, pipe, socket or folder at a path and later checks that it is still there. plant()
 * clears the path and the link's target, makes the target in `aside` and then the link to it.
 * untouched() works the target's name out again instead of remembering it, so it needs the same
 * `path`, `aside` and bytes that plant() was given.
 */
#include "shared/testing/special_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace velt::testing {

namespace fs = std::filesystem;

bool makeFifo(const fs::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

bool makeSocketFile(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // sun_path is a small fixed array, so a longer path fails here. A text of exactly that size
    // fails too, because the copy below also takes the closing zero.
    if (text.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // bind() is the call that makes the file, and closing the descriptor does not remove it. It
    // fails when something already has the name.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Kept by hand: a new Intruder must be added here as well as to the switches below, or tests that
// loop over this list pass it by.
std::vector<Intruder> allIntruders() {
    return {Intruder::LinkToFile, Intruder::LinkToFifo, Intruder::LinkToSocket, Intruder::DanglingLink,
            Intruder::Fifo,       Intruder::Socket,     Intruder::Folder};
}

std::string describe(Intruder intruder) {
    switch (intruder) {
        case Intruder::LinkToFile:
            return "a link to a file";
        case Intruder::LinkToFifo:
            return "a link to a named pipe";
        case Intruder::LinkToSocket:
            return "a link to a socket";
        case Intruder::DanglingLink:
            return "a dangling link";
        case Intruder::Fifo:
            return "a named pipe";
        case Intruder::Socket:
            return "a socket";
        case Intruder::Folder:
            return "a folder";
    }
    return "?";
}

namespace {

// Where the thing a link points to lies: one name per planted path, so several can share `aside`.
fs::path targetOf(const fs::path& path, const fs::path& aside) {
    // Only the last part of the path counts: "conf/a.txt" gives "target-of-a.txt". Paths planted
    // together with one `aside` therefore need different file names.
    return aside / ("target-of-" + path.filename().string());
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives 0, which is no file type, when nothing can be looked at under the name. Without `follow` a
// link is reported as a link, not as what it points to.
mode_t typeOf(const fs::path& path, bool follow) {
    struct stat st {};
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return 0;
    return st.st_mode & S_IFMT;
}

}  // namespace

bool plant(Intruder intruder, const fs::path& path, const fs::path& aside, const std::string& victimBytes) {
    std::error_code ec;
    // A leftover under either name would make mkfifo, bind or create_symlink fail. remove_all
    // takes away a link itself and not what it points to, so the target needs a call of its own.
    fs::remove_all(path, ec);
    const fs::path target = targetOf(path, aside);
    fs::remove_all(target, ec);
    switch (intruder) {
        case Intruder::LinkToFile: {
            std::ofstream out(target, std::ios::binary);
            out << victimBytes;
            if (!out) return false;
            break;
        }
        case Intruder::LinkToFifo:
            if (!makeFifo(target)) return false;
            break;
        case Intruder::LinkToSocket:
            if (!makeSocketFile(target)) return false;
            break;
        // Nothing to make: the target was cleared above, and a symbolic link can be created
        // without it.
        case Intruder::DanglingLink:
            break;
        case Intruder::Fifo:
            return makeFifo(path);
        case Intruder::Socket:
            return makeSocketFile(path);
        case Intruder::Folder:
            return fs::create_directory(path, ec);
    }
    fs::create_symlink(target, path, ec);
    return !ec;
}

bool untouched(Intruder intruder, const fs::path& path, const fs::path& aside, std::string& why,
               const std::string& victimBytes) {
    const fs::path target = targetOf(path, aside);
    const bool link = intruder == Intruder::LinkToFile || intruder == Intruder::LinkToFifo ||
                      intruder == Intruder::LinkToSocket || intruder == Intruder::DanglingLink;
    // The link is checked before its target, because the checks below look only at the target and
    // would not notice that the link had been replaced by a regular file.
    if (link) {
        std::error_code ec;
        // Compares the path stored in the link, so a new link that reaches the same file by
        // another route counts as changed too.
        if (typeOf(path, false) != S_IFLNK || fs::read_symlink(path, ec) != target || ec) {
            why = path.string() + " is no longer the link it was";
            return false;
        }
    }
    switch (intruder) {
        case Intruder::LinkToFile:
            if (typeOf(target, false) != S_IFREG || bytesOf(target) != victimBytes) {
                why = "the file the link names was changed: it holds \"" + bytesOf(target) + "\"";
                return false;
            }
            return true;
        case Intruder::LinkToFifo:
        case Intruder::Fifo:
            // A planted link has its pipe at the target; a planted pipe is at the path itself.
            if (typeOf(link ? target : path, false) != S_IFIFO) {
                why = "the named pipe was replaced";
                return false;
            }
            return true;
        case Intruder::LinkToSocket:
        case Intruder::Socket:
            if (typeOf(link ? target : path, false) != S_IFSOCK) {
                why = "the socket was replaced";
                return false;
            }
            return true;
        case Intruder::DanglingLink:
            // Since links are not followed here, even another dangling link under the target's
            // name counts as something made there.
            if (typeOf(target, false) != 0) {
                why = "a file was made where the dangling link points";
                return false;
            }
            return true;
        case Intruder::Folder:
            if (typeOf(path, false) != S_IFDIR) {
                why = "the folder was replaced";
                return false;
            }
            return true;
    }
    return false;
}

}  // namespace velt::testing
