#pragma once
// The document window Form5. Its public operations build the court documents of the program's case
// (its inputs and record, shared/windows.h) and show them in the preview (Form8).
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form5 | "VIEWING AND PRINTING" | 2400, 1470, 4515, 3705 | | |
// | label | Label2 | "Select A Form To View Below:" | 300, 195, 2955, 225 | | |
// | list | List4 | the six documents | 300, 420, 2955, 1320 | | 0 |
// | check | Check2 | "Form 1 - Show weekly child support amount" | 360, 1935, 3645, 435 | | 1 |
// | check | Check1 | "Form 1 - Show uncovered medical percentage" | 360, 2400, 3855, 375 | | 2 |
// | button | Command2 | "CLOSE WINDOW" | 240, 3000, 1620, 330 | | 3 |
// | button | Command8 | "ANALYSIS" (hidden) | 6000, 3000, 1215, 330 | | 4 |

#include <functional>
#include <optional>
#include <string>

#include "documents/case_documents.h"
#include "documents/document_framework.h"
#include "documents/worksheet_form1.h"
#include "shared/case_record.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class Form5 : public ui::Form {
  public:
    Form5(ui::Screen& screen, Windows& windows);

    ui::Label Label2{*this, "Label2"};
    ui::ListBox List4{*this, "List4"};
    ui::CheckBox Check2{*this, "Check2"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command8{*this, "Command8"};

    // The two worksheet options from their settings files (vlt-weekly.txt, vlt-medpercent.txt), and
    // the forms menu's rows that show them: at load, and again when Start Over makes a new case.
    void readWorksheetOptions();

    // The support calculation of the case and the split-custody pass after it.
    void calc();
    void split();

    // Worksheet Form #1 of the case, shown in the preview.
    void doform1();
    // The same for the every-other-year window (with `everyotheryear` 1): the case calculated, then
    // its second year and its first again on a copy of the case.
    void doform1(Form1Scenario& scenario);
    // The same of a copy of the case, calculated afresh, for the shared-custody window (with
    // `sharedcustody` 1, then 2), which hands in its values and gets back the stored passes.
    void doform1(Form1Scenario& scenario, CaseInputs inputs, CaseRecord record);
    // What the documents print apart from the case, as the window and the program folder hold it.
    DocumentOptions documentOptions();

    // Worksheet Form #2 (List4 row 1); in split custody only a message.
    void doform2();
    // The cover page (List4 row 2).
    void docoverpage();
    // The client questionnaire handed to the word-processor launcher (List4 row 4); failures are
    // silent.
    void doquestionaire();
    // The analysis: the Click of the hidden Command8 (List4 row 5).
    void analysis();

    // Builds a document with its generator and shows it: `v` takes the document's code, `fhh` the
    // text built (also what was built up to a failure), then showdocument. A failure shows
    // documenterror, or helpviewing when it lies in writing or viewing the file.
    // A generator that builds in a text of its own (`ownText`) leaves `fhh` as it was on a failure.
    void generate(Document document, const Generator& generator, bool ownText = false);
    // For tests: told of every step group as a generator enters it.
    std::function<void(int)> groupProbe;
    // Writes `fhh` to the document's temporary file and shows it in the preview. False after a
    // failure, which it has reported with helpviewing.
    bool showdocument(Document document);
    // The message for a document that could not be built.
    void documenterror(Document document, int error, int group);
    // The message for a document that could not be viewed, with the offer of the help page.
    void helpviewing();

    // The product's credit line and the publisher's telephone number of every document's footer
    // (the setting vlt-credit.txt): read at the first document of the run and kept for the run.
    const ProductCredit& productCredit();
    // Whether the guideline tables in the program folder are the supplied sample tables, as the
    // folder holds them now: every court document then says so near its top.
    bool sampleTables() const;

  private:
    void chooseDocument();
    void leave(bool resetDocument);
    // Worksheet Form #1 of `inputs` and `work` (a copy of the case record, already calculated); what
    // the worksheet notes as the document shown goes to the case record.
    void buildForm1(Form1Scenario& scenario, CaseInputs& inputs, CaseRecord& work);

    Windows& windows_;
    CaseRecord& record_;  // the program's case record
    std::optional<ProductCredit> credit_;
};

}  // namespace velt
