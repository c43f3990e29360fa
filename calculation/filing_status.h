#pragma once
// The three tax filing statuses of the main window's lists.

#include <string_view>

namespace velt::calculation {

enum class FilingStatus { Single, HeadOfHouse, MarriedSeparated };

// The status a list text selects, by its first two letters ("Si", "He", "Ma"). Only a damaged client
// file can bring any other text; it is computed as "Single" in every federal and state step.
FilingStatus filingStatus(std::string_view text);

}  // namespace velt::calculation
