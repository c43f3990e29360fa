/*
 * Builds the MIME package and the desktop entry as text, merges the entry into the user's
 * mimeapps.list and writes the three files under the XDG folders. registerVeltraneFiles() drives
 * it in a fixed order: build the entry, make the folders, read the list, write the files, refresh
 * the caches. The first failure ends the sequence with a Status, and files written before it stay.
 * The refresh commands go through a CommandRunner, so a caller can replace runAndWait().
 */
#include "companions/register/registration.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "shared/text_file.h"
#include "shared/xdg.h"

extern char** environ;

namespace velt {
namespace {

namespace fs = std::filesystem;

// Our own files are never written through a link; the desktop's list of default applications is
// the user's, and a link there (to a file kept elsewhere) is followed.
Status writeIfChanged(const fs::path& path, const std::string& bytes, bool usersFile) {
    // A file that is absent reads as no value, which never equals the bytes, so it gets written.
    if (readBytes(path, kSettingsFileLimit) == bytes) return {};
    return usersFile ? replaceUserFile(path, bytes) : replaceFile(path, bytes);
}

}  // namespace

std::string mimePackageText() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-veltrane-document\">\n"
           "    <comment>Veltrane Document</comment>\n"
           "    <glob pattern=\"*.vlt\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::optional<std::string> velt07DesktopEntry(const std::string& programFolder) {
    if (programFolder.find('%') != std::string::npos) return std::nullopt;
    // The folder must end in a separator, since the name is simply appended: "/opt/v/" gives
    // "/opt/v/velt07". The "%f" is passed apart from the program because it is a field code for
    // the launcher to fill in, not literal text.
    return xdg::desktopEntryText({
        {"Type", "Application"},
        {"Name", "Veltrane 2007"},
        {"Comment", "Veltrane client file"},
        {"Exec", xdg::execLine({programFolder + "velt07"}, {"%f"})},
        {"MimeType", std::string(kClientFileType) + ";"},
        {"Terminal", "false"},
        {"NoDisplay", "true"},
    });
}

bool runAndWait(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null. The pointers refer into argv's
    // strings, which outlive the call.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number directly, so any value but 0 means there is no child
    // to wait for.
    if (started != 0) return false;
    int status = 0;
    // A signal can interrupt the wait while the child still runs; only that case is retried.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Status registerVeltraneFiles(const std::string& programFolder, const CommandRunner& run) {
    const std::optional<std::string> entry = velt07DesktopEntry(programFolder);
    if (!entry) return Status::failure("The program folder's name holds a \"%\".");
    const fs::path data = xdg::dataHome();
    const fs::path config = xdg::configHome();
    const fs::path packages = data / "mime" / "packages";
    const fs::path applications = data / "applications";
    for (const fs::path& folder : {packages, applications, config}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder))
            return Status::failure("Cannot make the folder " + folder.string());
    }
    const fs::path mimeapps = config / "mimeapps.list";
    const std::optional<std::string> lists = readBytes(mimeapps, kSettingsFileLimit);
    // An existing list that cannot be read must stop the run here. Taken as empty, it would be
    // replaced and the user's other associations lost.
    if (!lists && fs::exists(mimeapps)) return Status::failure("Cannot read " + mimeapps.string());
    const std::string defaults =
        xdg::withDefaultApplication(lists.value_or(""), kClientFileType, kVelt07DesktopId);
    for (const auto& [path, bytes] :
         {std::pair<fs::path, std::string>{packages / "veltrane.xml", mimePackageText()},
          {applications / kVelt07DesktopId, *entry},
          {mimeapps, defaults}}) {
        if (Status written = writeIfChanged(path, bytes, path == mimeapps); !written) return written;
    }
    // The refresh follows the writes because both tools build their caches from those files. It
    // also runs when no byte changed, so a repeated run makes up for a refresh that failed
    // earlier.
    if (!run({"update-mime-database", (data / "mime").string()}))
        return Status::failure("update-mime-database failed");
    if (!run({"update-desktop-database", applications.string()}))
        return Status::failure("update-desktop-database failed");
    return {};
}

}  // namespace velt
