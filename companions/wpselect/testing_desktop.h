#pragma once
// For the chooser's tests: the desktop's folders in a temporary tree (put back afterwards), the MIME
// globs of the three document types, and word processors that are scripts writing each of their
// arguments on a line of their own into a file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/testing/temp_folder.h"

namespace velt::testing {

class TemporaryDesktop {
  public:
    TemporaryDesktop() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_CURRENT_DESKTOP"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (root / "system").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (root / "etc").c_str(), 1);
        ::unsetenv("XDG_CURRENT_DESKTOP");
        std::filesystem::create_directories(root / "data/applications");
        std::filesystem::create_directories(root / "system/applications");
        std::filesystem::create_directories(root / "system/mime");
        std::filesystem::create_directories(root / "config");
        std::ofstream(root / "system/mime/globs2") << "50:application/rtf:*.rtf\n50:application/"
                                                      "msword:*.doc\n50:application/vnd.wordperfect:*.wpd\n";
    }
    ~TemporaryDesktop() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    TemporaryDesktop(const TemporaryDesktop&) = delete;
    TemporaryDesktop& operator=(const TemporaryDesktop&) = delete;

    // A program that writes its arguments, one a line, into `record`; its full path.
    std::string recordingProgram(const std::string& name, const std::filesystem::path& record) const {
        const std::filesystem::path script = root / "bin" / name;
        std::filesystem::create_directories(script.parent_path());
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                              << record.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script.string();
    }
    // A desktop entry of the system's applications folder.
    void entry(const std::string& id, const std::string& keys) const {
        std::ofstream(root / "system/applications" / id) << "[Desktop Entry]\nType=Application\n" << keys;
    }

    TempFolder root;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace velt::testing
