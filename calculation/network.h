#pragma once
// Recovery after a failed calculation: find the program folder again.

#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace velt::calculation {

// The file in the machine folder that remembers the program folder the user gave.
inline constexpr const char* kNetworkFile = "veltnet06.dat";

// Reads the remembered program folder from `machineFolder` + "veltnet06.dat" and removes a stray
// "vlttemp.txt" from the program folder. When either fails, asks the user for the folder and
// remembers the answer. Returns the folder for the main window's `initdir`, or nothing when none
// was found or it could not be remembered (the user has been told).
std::optional<std::string> network(ui::Dialogs& dialogs, const std::string& programFolder,
                                   const std::string& machineFolder);

}  // namespace velt::calculation
