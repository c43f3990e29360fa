#pragma once
// A fresh temporary folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

namespace velt::testing {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as text with a trailing separator, as the program folder is held.
    std::string folder() const { return path_.string() + "/"; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Copies the supplied data files (the project's data/ folder) into this folder.
    void seedFromData() const;

  private:
    std::filesystem::path path_;
};

// The folder holding the supplied data files: VELT_DATA_DIR, else the project's data/ folder.
std::filesystem::path dataFolder();

}  // namespace velt::testing
