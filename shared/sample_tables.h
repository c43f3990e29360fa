#pragma once
// Whether the guideline tables in use are the sample tables supplied with the program, so that every
// figure computed from them can say that it is not for filing. The tables are recognised by their
// content, not their names or dates: a firm that puts the official chart in their place gets no mark.

#include <filesystem>
#include <string>
#include <string_view>

namespace velt {

// True when the five guideline tables vltnoc1 to vltnoc5 in the program folder are the supplied
// sample tables. Line ends do not count (CR LF, LF or CR, and empty lines at the end, as the start-up
// repair of line ends may leave them); every other byte does. A missing, refused or other file, or
// any one of the five that differs, means the tables are not the samples.
bool sampleGuidelineTables(const std::filesystem::path& programFolder);

// The one plain line every court document prints near its top, and the main window's status line
// shows, while the sample tables are in use.
extern const char* const kSampleTablesNotice;

// The SHA-256 digest (64 lower-case hex digits) of a table's text with its line ends made one: each
// CR LF, CR or LF is one line end, empty lines at the end are left out, and the lines are joined
// with LF. Used to recognise the tables; the tests check the recorded digests with it.
std::string tableDigest(std::string_view bytes);

}  // namespace velt
