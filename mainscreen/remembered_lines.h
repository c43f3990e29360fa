#pragma once
// The remembered firm and court lines: the 14 values of vltmem.txt that a law firm enters once and
// every new case is filled from.

#include <string>

#include "shared/case_record.h"
#include "shared/status.h"

namespace velt {

class Windows;

inline constexpr const char* kRememberedFile = "vltmem.txt";

// Reads lines 1 to 14 of vltmem.txt in `folder` into the case, each as soon as it is read: a short
// file fills the fields up to its last line. False when the file is missing, unreadable or has
// fewer than 14 lines.
bool readRememberedLines(CaseRecord& record, const std::string& folder);

// The reading at start-up: as above; when the file is missing it is created with 15 lines of two
// blanks each. A short or unreadable file that exists is left as it is, so nothing it holds is lost.
void readRememberedLinesAtStartUp(CaseRecord& record, const std::string& folder);

// Writes the 14 fields of the case, replacing vltmem.txt atomically.
Status writeRememberedLines(const CaseRecord& record, const std::string& folder);

// "Remember This": writes the lines and says so; a failure to write says why and leaves the file as
// it was.
void remember(Windows& windows);

}  // namespace velt
