// Fuzzes the update list the update check fetches from the server, and the key requests velt07
// reads from its socket, with any bytes. The repaired list ends every line in CR LF and repairs to
// itself; the comparison never reaches outside the program folder; a request that parses encodes
// back to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "companions/updatecheck/update_list.h"
#include "shared/key_request.h"
#include "shared/text_file.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// An empty folder of our own, made once and removed again when the fuzzer ends.
class ProgramFolder {
  public:
    ProgramFolder() {
        char pattern[] = "/tmp/update-list-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        made_ = made != nullptr;
        path_ = std::string(made ? made : "/nonexistent") + "/";
    }
    ~ProgramFolder() {
        if (made_) ::rmdir(path_.c_str());
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool made_ = false;
};

const std::string& programFolder() {
    static const ProgramFolder folder;
    return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velt;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string repaired = repairLineEnds(bytes);
    check(repairLineEnds(repaired) == repaired);
    for (size_t i = 0; i < repaired.size(); ++i) {
        if (repaired[i] == '\r') check(i + 1 < repaired.size() && repaired[i + 1] == '\n');
        if (repaired[i] == '\n') check(i > 0 && repaired[i - 1] == '\r');
    }
    int flags = 0;
    const ListOutcome outcome = compareList(splitLines(fromWindows1252(repaired)), programFolder(), [&] {
        ++flags;
        return true;
    });
    // The folder is empty: any entry it accepts is missing, so an up-to-date list has no entries.
    if (outcome == ListOutcome::UpToDate) check(splitLines(repaired).empty() && flags == 1);

    if (const auto request = parseKeyRequest(bytes)) check(encodeKeyRequest(*request) == bytes);
    return 0;
}
