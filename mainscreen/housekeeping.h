#pragma once
// Start-up housekeeping: proves the program folder can be written, repairs the line ends of the
// supplied text files and fills the school-district lists of the credits window.

#include <string>
#include <vector>

namespace velt {

class Windows;

// The supplied text files whose line ends are repaired, in order.
const std::vector<std::string>& suppliedTextFiles();

// Creates a probe file of its own in the folder ("vlttest-" and six letters of its own, ".txt"; a
// name no other file has, made with an exclusive create), writes the line "test" and deletes it
// again; false when any of it fails. No other file of the folder is touched.
bool writeProbe(const std::string& folder);

// When the file ends its lines with LF alone (every line, taken up to a CR LF or a CR, holds an LF),
// rewrites it with each LF made CR LF, the lines separated by CR LF and one CR LF at the end,
// replacing it atomically. Any other file, one that cannot be read (not a regular file, or longer
// than a text file can be) or rewritten (a link or anything else but a regular file), stays as it
// is. True when the file was rewritten.
bool repairLineEnds(const std::string& path);

// Adds each line of the surtax list "vltsrtx.txt" to both district lists of the credits window.
void loadSchoolDistricts(Windows& windows);

}  // namespace velt
