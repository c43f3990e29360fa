/*
 * Works out folder paths from environment variables, the running binary and the current directory,
 * and ends them with a slash so that a file name can be appended directly. A variable set to empty
 * text counts as unset. File system errors arrive as error codes and lead to a fallback path or
 * false.
 */
#include "shared/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velt {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string withSeparator(std::string_view folder) {
    std::string out(folder);
    // Empty text becomes "/", the root, not the current folder.
    if (out.empty() || out.back() != '/') out.push_back('/');
    return out;
}

std::string programFolder() {
    const std::string configured = environment("VELTRANE_PROGRAM_FOLDER");
    if (!configured.empty()) return withSeparator(configured);
    std::error_code ec;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return currentFolder();
    return withSeparator(binary.parent_path().string());
}

std::string currentFolder() {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::string("./") : withSeparator(here.string());
}

bool setCurrentFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    return !ec;
}

std::string machineFolder() {
    const std::string configured = environment("VELTRANE_MACHINE_FOLDER");
    if (!configured.empty()) return withSeparator(configured);
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = environment("HOME");
        // With neither XDG_CONFIG_HOME nor HOME set, the result is "/tmp/.config/veltrane/".
        config = (home.empty() ? std::string("/tmp") : home) + "/.config";
    }
    return withSeparator(config) + "veltrane/";
}

}  // namespace velt
