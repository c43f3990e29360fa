#pragma once
// Runs part of a test as an ordinary user, so that file permissions count: root may write to any
// file and any folder, an ordinary user may not.

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace velt::testing {

// The user the child process runs as when the test runs as root ("nobody"); otherwise the test's
// own user.
uid_t ordinaryUid();
gid_t ordinaryGid();

// Makes a file or folder the ordinary user's own (when the test runs as root; else it already is).
void giveToOrdinaryUser(const std::filesystem::path& path);

// Runs `body` in a child process that has dropped root to the ordinary user (it keeps the test's
// user otherwise) and returns the child's exit status: what `body` returned, 124 when it threw,
// 125 when the user could not be taken, 126 when the child did not end normally. The child ends
// without running the test's teardown; only its status and what it left on the disk come back.
int runAsOrdinaryUser(const std::function<int()>& body);

}  // namespace velt::testing
