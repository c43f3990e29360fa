#include "documents/document_window.h"

#include "calculation/calc_run.h"

namespace velt {

Form5::Form5(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form5"), windows_(windows) {
    setCaption("VIEWING AND PRINTING");
    Check1.setCaption("Form 1 - Show uncovered medical percentage");
    Check2.setCaption("Form 1 - Show weekly child support amount");
    onLoad = [this] {
        // The values of a new case.
        represent = "Petitioner";
        petitioner = "NC";
    };
}

void Form5::calc() {
    runCalc(windows_);
}

}  // namespace velt
