#pragma once
// Start-up housekeeping: proves the program folder can be written, repairs the line ends of the
// supplied text files and fills the school-district lists of the credits window.

#include <string>
#include <vector>

namespace velt {

class Windows;

// The supplied text files whose line ends are repaired, in order.
const std::vector<std::string>& suppliedTextFiles();

// Creates "vlttest.txt" in the folder with the line "test" and deletes it again; false when either
// fails.
bool writeProbe(const std::string& folder);

// When the file ends its lines with LF alone (every line, taken up to a CR LF or a CR, holds an LF),
// rewrites it with each LF made CR LF, the lines separated by CR LF and one CR LF at the end,
// replacing it atomically. Any other file, and one that cannot be read or rewritten, stays as it is.
// True when the file was rewritten.
bool repairLineEnds(const std::string& path);

// Adds each line of the surtax list "vltsrtx.txt" to both district lists of the credits window.
void loadSchoolDistricts(Windows& windows);

}  // namespace velt
