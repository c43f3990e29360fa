#pragma once
// Texts the scenario windows share.

namespace velt {

inline constexpr const char* kWorksheetLater =
    "The worksheet for this calculation (Worksheet Form #1) comes with a later version of the program.";

}  // namespace velt
