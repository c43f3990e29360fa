#pragma once
// Things that are not regular files, made in a test's own temporary folder: a named pipe, a socket
// file, links to them and to a file of the test's, so that tests can put them where the program keeps
// its files and check that nothing is written through them or in their place.

#include <filesystem>
#include <string>
#include <vector>

namespace velt::testing {

// A named pipe at `path`; false when it cannot be made.
bool makeFifo(const std::filesystem::path& path);
// A socket file at `path` (bound once and closed again, so nobody listens); false when it cannot be
// made.
bool makeSocketFile(const std::filesystem::path& path);

// What a place can hold in place of one of the program's own files.
enum class Intruder {
    LinkToFile,    // a link to a file of the test's ("victim"), which must keep its bytes
    LinkToFifo,    // a link to a named pipe
    LinkToSocket,  // a link to a socket file
    DanglingLink,  // a link to a name nothing has: nothing may be made there
    Fifo,          // a named pipe itself
    Socket,        // a socket file itself
    Folder,        // a folder
};
std::vector<Intruder> allIntruders();
std::string describe(Intruder intruder);

// Puts `intruder` at `path`; what it points to is made in `aside` (an existing folder of the test's),
// the victim file holding `victimBytes`. False when it cannot be made.
bool plant(Intruder intruder, const std::filesystem::path& path, const std::filesystem::path& aside,
           const std::string& victimBytes = "the user's own file\r\n");

// Whether `path` and what it points to are exactly as plant() left them (the victim with its bytes,
// the pipe and socket still a pipe and a socket, nothing made where a dangling link points, the
// folder still a folder); the first difference is described in `why`.
bool untouched(Intruder intruder, const std::filesystem::path& path, const std::filesystem::path& aside,
               std::string& why, const std::string& victimBytes = "the user's own file\r\n");

}  // namespace velt::testing
