#pragma once
// The previous-year copier's work: finding the client files of a folder and copying them into the
// client-files folder of this program, never over a file that is there already.

#include <string>
#include <vector>

namespace velt {

// The client-files folder of this program, with a trailing separator: the folder the client-files
// panel remembers (line 1 of "vlt2007f.ini" in the program folder) when it is one, else the current
// folder, where the panel's folder list starts.
std::string clientFilesFolder(const std::string& programFolder, const std::string& currentFolder);

// The client files of a folder by name, sorted: files named *.vlt or *.dat (in either case) that the
// client-file readers would take: a regular file of at most 4 MiB whose first line is a client-file
// header. Nothing else is offered.
std::vector<std::string> clientFilesIn(const std::string& folder);

struct CopiedFile {
    enum Result { Copied, Skipped, Failed };
    std::string name;
    Result result = Copied;
    std::string reason;  // when it failed
};
struct CopyReport {
    std::vector<CopiedFile> files;
    // When nothing was tried: why.
    std::string refusal;
};

// Copies the named client files of `from` into `to`. A name already there (a file, a folder, a link)
// is skipped; a file that is no client file (any more) fails. The copy is written under its own name
// only if that name is still free when it is made, so nothing is ever overwritten; a copy that cannot
// be finished is removed. Refused when `to` is no folder or is `from` itself.
CopyReport copyClientFiles(const std::string& from, const std::string& to,
                           const std::vector<std::string>& names);

// What the report comes to, for the user: "2 files copied. 1 file skipped: ...".
std::string copySummary(const CopyReport& report);

}  // namespace velt
