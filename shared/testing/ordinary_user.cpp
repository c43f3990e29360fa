/*
 * Lets a test that runs as root do part of its work without root's rights: the helpers choose the
 * ids and hand files over, then a forked child drops to those ids and reports through its exit
 * status.
 */
#include "shared/testing/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace velt::testing {
namespace {

constexpr uid_t kNobody = 65534;

bool isRoot() {
    return ::geteuid() == 0;
}

}  // namespace

uid_t ordinaryUid() {
    return isRoot() ? kNobody : ::geteuid();
}

gid_t ordinaryGid() {
    return isRoot() ? static_cast<gid_t>(kNobody) : ::getegid();
}

void giveToOrdinaryUser(const std::filesystem::path& path) {
    if (isRoot() && ::lchown(path.c_str(), ordinaryUid(), ordinaryGid()) != 0)
        throw std::runtime_error("cannot give " + path.string() + " to the ordinary user");
}

int runAsOrdinaryUser(const std::function<int()>& body) {
    // Empties the stdio buffers before the fork, since the child gets a copy of them and would
    // write pending output a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        if (isRoot()) {
            // The user is changed last: once setuid has given up root, setgroups and setgid would
            // be refused.
            if (::setgroups(0, nullptr) != 0 || ::setgid(ordinaryGid()) != 0 || ::setuid(kNobody) != 0 ||
                ::geteuid() == 0)
                ::_exit(125);
        }
        int status = 126;
        try {
            status = body();
        } catch (...) {
            status = 124;
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}

}  // namespace velt::testing
