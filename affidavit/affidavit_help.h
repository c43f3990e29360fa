#pragma once
// The affidavit window's help records, "affhelp.txt" in the program folder. A record is a line with
// the section row's number, a title line, one line that is not shown ("@" alone: no body), the body
// lines and a line beginning with "@". The first line of the file whose leading number is the row
// serves it, whatever record it stands in.

#include <string>

namespace velt {

inline constexpr const char* kAffidavitHelpFile = "affhelp.txt";

struct AffidavitHelp {
    enum Status { Found, NotFound, Failed };
    Status status = NotFound;
    std::string title;
    std::string body;      // each body line followed by a CR
    std::string lastLine;  // Failed: the last line read ("" when none)
};

// The record of section row `row` in `folder` (with its trailing separator) + "affhelp.txt". A file
// that is missing, unreadable or ends inside the record fails.
AffidavitHelp findAffidavitHelp(const std::string& folder, int row);

}  // namespace velt
