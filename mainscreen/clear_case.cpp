/*
 * Resets the open case by writing to the existing windows and the shared case record, so
 * references to them stay good. Clearing works through the main inputs, the record, the affidavit
 * and the remaining windows, then reads the remembered lines and calculates last, on the emptied
 * values. Starting over builds on that: it asks first, clears, then replaces the whole record and
 * puts back the start-up values that differ from a cleared case.
 */
#include "mainscreen/clear_case.h"

#include "affidavit/affidavit_lists.h"
#include "affidavit/affidavit_window.h"
#include "calculation/credits_window.h"
#include "calculation/input_controls.h"
#include "calculation/overrides_window.h"
#include "clientfiles/client_files.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "mainscreen/remembered_lines.h"
#include "shared/windows.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

// The fields come from the VELT_PARTY_FIELDS list, so a field added there is emptied here too. The
// flags are set to the number 0 rather than cleared.
void emptyPartyFields(CaseRecord& record) {
#define VELT_EMPTY_FIELD(name) record.name.clear();
    VELT_PARTY_FIELDS(VELT_EMPTY_FIELD)
#undef VELT_EMPTY_FIELD
    for (Value* flag : {&record.pincsource1check, &record.pincsource2check, &record.pincsource3check,
                        &record.rincsource1check, &record.rincsource2check, &record.rincsource3check})
        *flag = 0;
    record.petitioner = "C";
    record.represent = "Petitioner";
    // The affidavit totals belong to the case whose affidavit was last generated.
    record.totalassets.clear();
    record.totalex.clear();
}

void resetAffidavit(Form2& affidavit, AffidavitLists& lists) {
    affidavit.clearInputs();
    for (ui::ListBox* items : {&affidavit.List2, &affidavit.List3, &affidavit.List4})
        items->clear();
    for (Value* flag : affidavit.tipsFlags())
        flag->clear();
    lists.clearafflists();
}

}  // namespace

void clearCase(Windows& windows) {
    Form1& main = windows.form1();
    CaseRecord& record = windows.record();
    main.resetInputs();
    // Has to come before the remembered lines are read further down, or it could wipe what they
    // filled in.
    emptyPartyFields(record);
    main.Label95.setCaption("");
    main.List2.clear();
    main.setOpenFileStatus("");
    Form2& affidavit = windows.form2();
    resetAffidavit(affidavit, windows.affidavitLists());
    // The navigation list's first row brings back the welcome text in place of the panels.
    main.List1.setListIndex(0);
    affidavit.List1.setListIndex(0);
    record.split = 0;
    record.splitowe = "";
    record.splitowe1 = 0;
    main.presplitcount.clear();
    main.Command20.setCaption("Split");
    calculation::putToStartup(windows.form7(), form7Inputs(), kCleared);
    calculation::putToStartup(windows.form11(), form11Inputs(), kCleared);
    // The twenty-percent preset belongs to the case it was switched on for.
    Form8& preview = windows.form8();
    preview.twentypercent = 0;
    preview.twentypercentnc = 0;
    preview.twentypercentc = 0;
    main.setPresetStatus(false);
    // A missing or short file leaves the fields it does not reach empty.
    readRememberedLines(record, windows.folder());
    windows.affidavitLists().clearafflists();
    windows.calc();
}

bool startOver(Windows& windows) {
    Form1& main = windows.form1();
    // A pending pay period has to be chosen first; the focus goes to its list and nothing is
    // cleared.
    if (main.List3.visible()) {
        main.List3.setFocus();
        return false;
    }
    const ui::Answer answer =
        main.dialogs().msgBox("All information will be erased!\r\rDo you want to continue ?",
                              ui::Buttons::YesNo, ui::Icon::Critical, 1, "CLEARING ALL INFORMATION!");
    if (answer != ui::Answer::Yes) return false;
    clearCase(windows);

    CaseRecord& record = windows.record();
    // Also drops the remembered lines that clearCase has just read, which is why they are read a
    // second time below.
    record = CaseRecord{};
    record.represent = "Petitioner";
    record.petitioner = "NC";
    // Split custody stays off, as `clear` left it.
    record.split = 0;
    record.splitowe1 = 0;
    windows.form5().readWorksheetOptions();
    calculation::putToStartup(windows.form7(), form7Inputs());
    main.Label8.setCaption("");
    readRememberedLines(record, windows.folder());
    // Already in the picture that the label's change handler tests for, so it stays as written.
    main.Label95.setCaption("$50.00");
    // A choice in Combo14 may have disabled both buttons.
    main.Command17.setEnabled(true);
    main.Command20.setEnabled(true);
    // Comes after all the writes above, so that the fresh case counts as saved with its final
    // values.
    markCaseSaved(windows);
    return true;
}

}  // namespace velt
