/*
 * Locates the installer in the program folder, tests whether it can be started and words the
 * notice for when it cannot.
 */
#include "shared/update_installer.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "shared/web_address.h"

namespace velt {

std::string installerPath(const std::string& programFolder) {
    return programFolder + kInstallerName;
}

bool installerPresent(const std::string& programFolder) {
    const std::string path = installerPath(programFolder);
    std::error_code ec;
    // The error code turns a failed lookup into false instead of an exception. The file type is
    // tested too, because execute permission on a folder only means that it can be searched.
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::string installerMissingMessage(const std::string& programFolder) {
    return "The update program " + std::string(kInstallerName) +
           " is not in the program folder, so the Veltrane 2007 cannot update itself.\r\r"
           "To update, install the new version from the maker's package; you will find it at " +
           siteName(webAddresses(programFolder)) +
           ".\r\rThe Veltrane 2007 goes on running: nothing has been closed and nothing is lost.";
}

}  // namespace velt
