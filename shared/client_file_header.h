#pragma once
// The first line of a client file says which layout it has: "VELT07" for this version's, "VELT00" to
// "VELT06" for the earlier versions' (read as this one's), "VELT99" for the 1999 layout.

#include <string_view>

namespace velt {

// Whether the line is the header of a layout that the client-file readers read.
bool isClientFileHeader(std::string_view firstLine);
// Whether it is one of the headers read as this version's layout ("VELT00" to "VELT07").
bool isCurrentLayoutHeader(std::string_view firstLine);

}  // namespace velt
