/*
 * Chooses between two notices by the year of the date passed in, with 2008 as the boundary. Before
 * 2008 it can show a plain reminder that names the web site; from 2008 on it asks a Yes/No
 * question, and Yes leads to netlaunch with the site's address. The addresses come from the
 * program folder, and no record is kept that a notice was shown, so a later call decides afresh.
 */
#include "mainscreen/obsolete_notice.h"

#include "mainscreen/web_address.h"
#include "shared/strings.h"
#include "ui/dialogs.h"

namespace velt {

void checkobsolete(ui::Dialogs& dialogs, ui::Desktop& desktop, const std::string& programFolder,
                   const Date& today) {
    const WebAddresses addresses = webAddresses(programFolder);
    if (today.year < 2008) {
        if (today.day > 17 && today.month > 10) {
            const std::string name = upperCase(siteName(addresses));
            dialogs.msgBox(
                "The 2007 tax code in Veltrane will be out of date in January, 2008.\r\rIf you have not "
                "already "
                "ordered the 2008 Veltrane with the new 2008 tax code information, please visit our website "
                "at " +
                    name + ".     ",
                ui::Buttons::OK, ui::Icon::None, 0, "2007 Veltrane");
        }
        // Returns whether or not the reminder appeared, so a date before 2008 cannot fall through
        // to the warning below.
        return;
    }
    const ui::Answer answer = dialogs.msgBox(
        "Warning: the version of Veltrane you are using is now out-of-date.  Do not certify that Form 1 or 2 "
        "are "
        "accurate. The current tax rates are available only in the latest version of Veltrane.  If you are "
        "unable "
        "to use the internet call 800-555-0142 to order.\r\rIf you are online, you can order the Veltrane "
        "with a "
        "credit card or by check.\r\rWould you like to go to our website to find out more about the 2008 "
        "Veltrane?\r",
        ui::Buttons::YesNo, ui::Icon::None, 0, "2007 Veltrane");
    // Any answer but Yes ends the notice without a further message.
    if (answer != ui::Answer::Yes) return;
    // A site that cannot be opened is said so, as the online menu's link says it.
    if (!netlaunch(desktop, addresses.site))
        dialogs.msgBox(browserUnavailable(addresses), ui::Buttons::OK, ui::Icon::None, 0,
                       "Veltrane 2007 - Internet Support");
}

}  // namespace velt
