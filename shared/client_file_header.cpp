/*
 * Compares the whole line, so a trailing blank or carriage return makes both checks fail, as does
 * "VELT08".
 */
#include "shared/client_file_header.h"

namespace velt {

bool isCurrentLayoutHeader(std::string_view firstLine) {
    return firstLine.size() == 6 && firstLine.starts_with("VELT0") && firstLine[5] >= '0' &&
           firstLine[5] <= '7';
}

bool isClientFileHeader(std::string_view firstLine) {
    return firstLine == "VELT99" || isCurrentLayoutHeader(firstLine);
}

}  // namespace velt
