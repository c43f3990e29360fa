/*
 * Passes the address on unchanged and returns the desktop's own answer.
 */
#include "mainscreen/web_address.h"

#include "ui/desktop.h"

namespace velt {

bool netlaunch(ui::Desktop& desktop, const std::string& address) {
    return desktop.openUrl(address);
}

}  // namespace velt
