#pragma once
// The desktop's folders of a test: XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_HOME and XDG_CONFIG_DIRS
// point into a fresh folder, and an application of its own records the addresses it is given; all
// put back afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt::testing {

class XdgDesktop {
  public:
    XdgDesktop() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* value = getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::filesystem::create_directories(root_ / "data" / "applications");
        std::filesystem::create_directories(root_ / "config");
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root_ / "config").c_str(), 1);
    }
    ~XdgDesktop() {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    XdgDesktop(const XdgDesktop&) = delete;
    XdgDesktop& operator=(const XdgDesktop&) = delete;

    // An application for the MIME types (";"-separated) that writes its one argument to a file.
    void recorder(const std::string& mimeTypes) {
        const std::filesystem::path script = root_ / "recorder";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened().string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        std::ofstream(root_ / "data" / "applications" / "recorder.desktop")
            << "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" << script.string()
            << " %u\nMimeType=" << mimeTypes << "\n";
    }
    // What the recorder was given, one line each.
    std::filesystem::path opened() const { return root_ / "opened.txt"; }
    std::filesystem::path data() const { return root_ / "data"; }

  private:
    TempFolder root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace velt::testing
