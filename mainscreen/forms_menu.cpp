// The forms menu beside FORMS-PRINT: the court documents, the scenario windows, the two worksheet
// options with their settings files, the word-processor chooser and the missing-information report.
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "mainscreen/outside_programs.h"
#include "shared/settings.h"
#include "ui/dialogs.h"

namespace velt {

namespace {

// Rows of the menu.
namespace row {
constexpr int Form1 = 0, Analysis = 5, SharedCustody = 7, EveryOtherYear = 8, Weekly = 10, WordProcessor = 12,
              MissingInformation = 14, Medical = 16;
}  // namespace row

// What the rows of windows and documents still to come say.
constexpr const char* kLaterRows[] = {"",
                                      "Worksheet Form #2",
                                      "Cover Page",
                                      "Financial Affidavit",
                                      "Client Questionnaire",
                                      "",
                                      "",
                                      "The shared-custody window",
                                      "The every-other-year window",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "The missing-information report"};

}  // namespace

void Form1::formsMenuClick() {
    const int clicked = List4.listIndex();
    if (clicked < 0) return;
    // The separators and the two option rows leave the menu open, so the switched option shows.
    if (clicked != 6 && clicked != 9 && clicked != row::Weekly && clicked != 11 && clicked != 13 &&
        clicked != row::Medical)
        List4.setVisible(false);
    if (periodPending()) return;
    if (List1.listIndex() >= 10) List1.setListIndex(0);
    CaseRecord& record = windows_.record();
    if (record.petitioner.str().empty()) record.petitioner = "C";
    const auto later = [this](int index) {
        dialogs().msgBox(std::string(kLaterRows[index]) + " comes with a later version of Veltrane.");
    };

    if (clicked == row::Form1) {
        windows_.form5().doform1();
        return;
    }
    if (clicked == row::Analysis) {
        windows_.form5().Command8.press();
        return;
    }
    if (clicked < row::Analysis) {
        later(clicked);
        return;
    }
    if ((clicked == row::SharedCustody || clicked == row::EveryOtherYear) && split.num() > 0) {
        dialogs().msgBox("This function is not allowed while you are in the 'split custody' mode.");
        return;
    }
    if (clicked == row::SharedCustody || clicked == row::EveryOtherYear ||
        clicked == row::MissingInformation) {
        later(clicked);
        return;
    }
    // The two worksheet options: a settings file that cannot be written leaves the option switched for
    // this run only.
    const auto option = [this](ui::CheckBox& box, int index, const char* yes, const char* no,
                               const char* file) {
        const bool on = box.value() != 1;
        box.setValue(on ? 1 : 0);
        List4.setList(index, on ? yes : no);
        (void)writeSetting(windows_.folder() + file, {on ? "1" : "0"});
    };
    if (clicked == row::Weekly)
        option(windows_.form5().Check2, row::Weekly, "  Show Weekly Support - Yes",
               "  Show Weekly Support - No", "vlt-weekly.txt");
    if (clicked == row::Medical)
        option(windows_.form5().Check1, row::Medical, "  Show Uncovered Med % - Yes",
               "  Show Uncovered Med % - No", "vlt-medpercent.txt");
    // A chooser that is missing starts nothing.
    if (clicked == row::WordProcessor) (void)startOutsideProgram(windows_, "vltwpselect.exe");
}

}  // namespace velt
