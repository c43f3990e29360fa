#include "documents/document_window.h"

#include "calculation/calc_run.h"
#include "mainscreen/main_window.h"
#include "shared/numbers.h"
#include "shared/settings.h"

namespace velt {

Form5::Form5(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form5"), windows_(windows) {
    setCaption("VIEWING AND PRINTING");
    Check1.setCaption("Form 1 - Show uncovered medical percentage");
    Check2.setCaption("Form 1 - Show weekly child support amount");
    onLoad = [this] {
        // The values of a new case.
        represent = "Petitioner";
        petitioner = "NC";
        readWorksheetOptions();
    };
}

void Form5::readWorksheetOptions() {
    Form1& main = windows_.form1();
    Check2.setValue(0);
    Check1.setValue(0);
    main.List4.setList(10, "  Show Weekly Support - No");
    main.List4.setList(16, "  Show Uncovered Med % - No");
    // A missing or unreadable file leaves its box clear and ends the reading.
    const std::vector<std::string> weekly = readSetting(windows_.folder() + "vlt-weekly.txt");
    if (weekly.empty()) return;
    if (val(weekly.front()) == 1) {
        Check2.setValue(1);
        main.List4.setList(10, "  Show Weekly Support - Yes");
    }
    const std::vector<std::string> medical = readSetting(windows_.folder() + "vlt-medpercent.txt");
    if (medical.empty()) return;
    if (val(medical.front()) == 1) {
        Check1.setValue(1);
        main.List4.setList(16, "  Show Uncovered Med % - Yes");
    }
}

void Form5::calc() {
    runCalc(windows_);
}

}  // namespace velt
