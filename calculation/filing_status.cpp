/*
 * Compares a two-letter prefix, case-sensitively, and falls back to Single.
 */
#include "calculation/filing_status.h"

namespace velt::calculation {

FilingStatus filingStatus(std::string_view text) {
    // Empty or one-letter text does not throw: substr clamps the length.
    const std::string_view prefix = text.substr(0, 2);
    if (prefix == "He") return FilingStatus::HeadOfHouse;
    if (prefix == "Ma") return FilingStatus::MarriedSeparated;
    return FilingStatus::Single;
}

}  // namespace velt::calculation
