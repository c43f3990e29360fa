#pragma once
// The program's windows and its case as every window reaches them. The program owns the case: its
// record, and its inputs as the main, credits and overrides windows hold them. A window below the main
// window reads the case through `caseInputs` and `record`, computes what-ifs on copies with `calcWith`,
// and reaches the main window only through the few operations here that need no header of it. A
// window that was unloaded is built afresh at its next use; so no window keeps a reference to another
// one, it asks for it here each time. The program implements this; a window's first use builds and
// loads it (hidden).

#include <string>
#include <string_view>
#include <vector>

#include "shared/case_inputs.h"
#include "shared/date.h"

namespace ui {
class Form;
class ListBox;
class Screen;
}  // namespace ui

namespace velt {

class AffidavitLists;
struct CaseRecord;
class Form1;
struct Form1Scenario;
class Form2;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;
class Form10;
class Form11;
class Form13;
class Form15;
class Form16;
class Finance;
class Form12;
class Form14;
class Form17;
class Form18;

class Windows {
  public:
    virtual ~Windows() = default;

    virtual ui::Screen& screen() = 0;
    // The program folder, with a trailing separator.
    virtual const std::string& folder() const = 0;
    // The machine-settings folder, with a trailing separator.
    virtual const std::string& machineFolder() const = 0;

    virtual Form1& form1() = 0;  // the main window (for the main window's own folder and the program)
    // The main window as a window, to show it and to place another beside it.
    virtual ui::Form& mainWindow() = 0;
    // The main window's navigation list: the section chosen, for help and for going back.
    virtual ui::ListBox& navigationList() = 0;
    // The main window's client-files panel shown, as its CLIENT FILES button does.
    virtual void showClientFiles() = 0;
    // The alphabetical content list shown.
    virtual void showContentList() = 0;
    // The user's own entry in another window put into an input of the main window (a wage, a name,
    // this year's claims), as if typed there: `control` names it as the input tables do.
    virtual void enterMainInput(std::string_view control, const std::string& text) = 0;
    // The qualified additional dependent children, one line each, put into the main window's list.
    virtual void setChildrenLines(const std::vector<std::string>& lines) = 0;
    // The monthly support amount as the main window shows it.
    virtual std::string shownSupport() = 0;
    // Set while a client file is being read into the windows: their change handlers then compute
    // nothing.
    virtual bool readingClientFile() = 0;
    virtual void setReadingClientFile(bool reading) = 0;
    // The status line's open client file ("Open file: " and its path, or "").
    virtual void setOpenFileStatus(const std::string& text) = 0;
    // Whether the status line says that the twenty-percent preset is on.
    virtual void setPresetStatus(bool on) = 0;
    // The text of a row of the main window's forms menu.
    virtual void setFormsMenuRow(int row, const std::string& text) = 0;
    // The client file last opened (the main window's `f2open`).
    virtual void setLastOpenedFile(const std::string& path) = 0;
    // The case as it was last saved or opened (clientfiles/client_files.h).
    virtual CaseSnapshot& savedCase() = 0;
    virtual Form2& form2() = 0;    // the financial affidavit
    virtual Form4& form4() = 0;    // information for forms and documents
    virtual Form6& form6() = 0;    // the alphabetical content list
    virtual Form5& form5() = 0;    // the document window
    virtual Form7& form7() = 0;    // additional tax credits and school surtax
    virtual Form8& form8() = 0;    // the preview
    virtual Form9& form9() = 0;    // hourly and overtime wages
    virtual Form10& form10() = 0;  // the list of lawyers
    virtual Form11& form11() = 0;  // program overrides
    virtual Form13& form13() = 0;  // printer selection
    virtual Form15& form15() = 0;  // claiming the children every other year
    virtual Form16& form16() = 0;  // shared custody
    // Worksheet Form #1 with a scenario's values (the document window's `doform1`), as the
    // every-other-year and shared-custody windows build it: of the case, or of a copy of the case
    // (calculated afresh, the case record untouched but for the document shown).
    virtual void doform1(Form1Scenario& scenario) = 0;
    virtual void doform1(Form1Scenario& scenario, CaseInputs inputs, CaseRecord record) = 0;
    // The printer selection if it is loaded now, else nullptr; builds nothing.
    virtual Form13* loadedForm13() = 0;
    // The maker's web site ("https://www.veltrane.example", no trailing "/").
    virtual std::string makerSite() const = 0;

    // The finance calculator.
    virtual Finance& finance() = 0;
    // Raises the desktop's calculator window, else starts the desktop's calculator; nothing when
    // there is none.
    virtual void desktopCalculator() = 0;
    virtual Form12& form12() = 0;  // the About box
    virtual Form14& form14() = 0;  // the online menu
    virtual Form17& form17() = 0;  // the program configuration
    virtual Form18& form18() = 0;  // the order page

    // The case record, owned by the program.
    virtual CaseRecord& record() = 0;
    // The case's inputs as the windows hold them now.
    virtual CaseInputs caseInputs() = 0;
    // The support calculation of the case: its inputs read from the windows, the record calculated,
    // and what the run fills written back onto the windows.
    virtual void calc() = 0;
    // A calculation of a copy of the case: `inputs` (kept with what the run fills) into `record`;
    // no window and no field of the case record is touched.
    virtual void calcWith(CaseInputs& inputs, CaseRecord& record) = 0;
    // The split-custody pass after a calculation (the main window's `split`).
    virtual void split() = 0;
    // The main window's message naming the parents and their roles (`ident`).
    virtual void ident() = 0;
    // `clear`: empties the open case in place (see mainscreen/clear_case.h).
    virtual void clearCase() = 0;
    // Closes the forms-information window when it is open; builds nothing.
    virtual void unloadForm4() = 0;
    // "Remember This": the case's remembered lines written to the remembered-lines file, and said so.
    virtual void remember() = 0;

    // The 22 affidavit lists, kept for the whole run apart from any window.
    virtual AffidavitLists& affidavitLists() = 0;

    // The affidavit documents of the open case: the financial affidavit and the altered one.
    virtual void dofinancialaffidavit() = 0;
    virtual void deb() = 0;

    // The client file named on the command line ("" for none), without quotes.
    virtual const std::string& commandLine() const = 0;
    // The computer's date.
    virtual Date today() const = 0;
    // The computer's time of day, in seconds after midnight.
    virtual int timeOfDay() const = 0;
    // Ends the program at once: no window runs its own close handling.
    virtual void endProgram() = 0;
    virtual bool ended() const = 0;
};

}  // namespace velt
