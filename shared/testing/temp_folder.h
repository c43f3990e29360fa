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

// Makes the guideline tables in the folder other tables than the supplied samples with the same
// figures: each gets a 65th record, which no search reads. The documents of such a folder carry no
// sample-tables mark, so the golden files of the documents are written without it.
void useOtherTables(const TempFolder& folder);

// The folder holding the supplied data files: VELT_DATA_DIR, else the project's data/ folder.
std::filesystem::path dataFolder();

}  // namespace velt::testing
