#pragma once
// A sample court document of three pages that uses every RTF construct the generators write: the
// header given, left and right tab stops, centred lines, bold, italic, sizes 6 to 20 points, page
// breaks, escaped and Windows-1252 characters. For the tests, the benchmarks and the pictures of the
// preview; its text says that it is a sample.

#include <string>

#include "documents/rtf_writer.h"

namespace velt {

// The typed name the sample carries, exactly as a user would type it.
inline constexpr const char* kSampleName = "Smith {Jr.} \\ Co. M\u00fcller";
// The right-tabbed amount on its first page (its right edge at 7450 twips from the left margin).
inline constexpr const char* kSampleAmount = "$1,234.50";

std::string sampleDocument(rtf::Header header = rtf::Header::A);

}  // namespace velt
