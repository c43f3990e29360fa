/*
 * Fills a small window with the installed printers and shows the remembered name from the settings
 * file. A click sets the current printer, saves its name and unloads the window, as does losing
 * the focus.
 */
#include "documents/printer_window.h"

#include <vector>

#include "shared/settings.h"
#include "ui/desktop.h"

namespace velt {

Form13::Form13(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form13"), windows_(windows) {
    setCaption("Printer Selection");
    move(2895, 2175, 3120, 2190);
    setBorderStyle(3);  // fixed dialog
    setButtons(false, false, false);
    List1.move(0, 0, 3090, 1815);
    Label1.move(0, 1815, 3090, 240);
    onLoad = [this] {
        List1.clear();
        for (const std::string& name : desktop().printers())
            List1.addItem(name);
        const std::vector<std::string> remembered = readSetting(windows_.folder() + kPrinterFile);
        if (remembered.empty()) return;
        Label1.setCaption("Printer:  " + remembered.front());
    };
    List1.onClick = [this] {
        const std::string name = List1.text();
        const std::vector<std::string> printers = desktop().printers();
        bool installed = false;
        for (const std::string& printer : printers)
            if (printer == name) installed = true;
        // The list was filled at load, so a printer may have gone since. The click checks against
        // a fresh list and, if the name is missing, closes without changing the printer or the
        // file.
        if (!installed) {
            unload();
            return;
        }
        desktop().setCurrentPrinter(name);
        writeSetting(windows_.folder() + kPrinterFile, {name});
        unload();
    };
    onDeactivate = [this] { unload(); };
}

}  // namespace velt
