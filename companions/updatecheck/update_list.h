#pragma once
// The update list: one entry a line, a file name of the program folder, "--", and the size in bytes
// that file should have.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// The list's text with every line ended by CR LF, whatever ended it (CR LF, LF or CR); a last line
// without an end gets one.
std::string repairLineEnds(std::string_view text);

// A name the list may give: not empty, not "." or "..", and holding no "/", "\" or control character,
// so it can only name a file directly in the program folder.
bool isListFileName(std::string_view name);

enum class ListOutcome {
    UpToDate,  // every listed file has its size
    Offer,     // a listed file differs in size or is missing
    Failed,    // a line the check cannot read, or the flag could not be written
};

// Compares the entries in order and stops at the first that differs. `writeFlag` records that the
// server was reached; it runs as each line is taken up (once its "--" is found) and once more at the
// end of the list, and a false from it fails the check.
ListOutcome compareList(const std::vector<std::string>& lines, const std::string& programFolder,
                        const std::function<bool()>& writeFlag);

}  // namespace velt
