#pragma once
// The opener that shows a page of the maker's web site in the user's web browser; the addresses
// themselves are settings (shared/web_address.h).

#include <string>

#include "shared/web_address.h"

namespace ui {
class Desktop;
}

namespace velt {

// Opens one complete web address in the user's browser; false when it could not be started.
bool netlaunch(ui::Desktop& desktop, const std::string& address);

}  // namespace velt
