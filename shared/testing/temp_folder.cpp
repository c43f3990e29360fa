/*
 * Makes and removes a test's own folder and fills it from the supplied data. useOtherTables()
 * needs its five tables in the folder already, for instance from seedFromData(), and throws when
 * one is missing.
 */
#include "shared/testing/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "shared/text_file.h"

namespace velt::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in `pattern`, so the path can be taken from it
    // only afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Errors go into `ec` and are dropped, because an exception leaving a destructor would end the
    // whole test program.
    std::error_code ec;
    // A test may have taken the write bits away; give them back so everything can be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::seedFromData() const {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "README.md") continue;
        std::filesystem::copy_file(entry.path(), path_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

void useOtherTables(const TempFolder& folder) {
    for (int n = 1; n <= 5; ++n) {
        const std::filesystem::path table = folder / ("vltnoc" + std::to_string(n));
        // Handled as bytes, not text, so that the records already there stay exactly as they are.
        std::optional<std::string> bytes = readBytes(table);
        if (!bytes) throw std::runtime_error("no guideline table " + table.string());
        *bytes += "99999,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n";
        if (!replaceFile(table, *bytes)) throw std::runtime_error("cannot write " + table.string());
    }
}

std::filesystem::path dataFolder() {
    const char* configured = std::getenv("VELT_DATA_DIR");
    return configured ? std::filesystem::path(configured) : std::filesystem::path(VELT_SOURCE_DATA_DIR);
}

}  // namespace velt::testing
