// The forms menu beside FORMS-PRINT: the court documents, the scenario windows, the two worksheet
// options with their settings files, the word-processor chooser and the missing-information report.
#include "affidavit/affidavit_documents.h"
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "mainscreen/outside_programs.h"
#include "shared/settings.h"
#include "ui/dialogs.h"

namespace velt {

namespace {

// Rows of the menu.
namespace row {
constexpr int Form1 = 0, Form2 = 1, CoverPage = 2, Affidavit = 3, Questionnaire = 4, Analysis = 5,
              SharedCustody = 7, EveryOtherYear = 8, Weekly = 10, WordProcessor = 12, MissingInformation = 14,
              Medical = 16;
}  // namespace row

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
    Form5& documents = windows_.form5();
    // Each document reports its own failures.
    switch (clicked) {
        case row::Form1:
            documents.doform1();
            return;
        case row::Form2:
            documents.doform2();
            return;
        case row::CoverPage:
            documents.docoverpage();
            return;
        case row::Affidavit:
            windows_.dofinancialaffidavit();
            return;
        case row::Questionnaire:
            documents.doquestionaire();
            return;
        case row::Analysis:
            documents.Command8.press();
            return;
        case row::SharedCustody:
        case row::EveryOtherYear:
            // Refused in split custody; shared custody asks first about an extraordinary visitation.
            openScenario(clicked);
            return;
        case row::MissingInformation:
            missinginfo(windows_);
            return;
        default:
            break;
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
