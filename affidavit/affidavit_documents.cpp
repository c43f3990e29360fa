/*
 * Turns the open case into the financial affidavit, its altered variant, or a message listing
 * missing information. The two document routes copy record and window values into an
 * AffidavitCase, let build generate the RTF from it, and pick the text up again from record.fhh,
 * the field that joins generating to writing. The text then goes to a temporary file, which the
 * preview loads. The calculation comes before the copy, so the copy holds its results.
 */
#include "affidavit/affidavit_documents.h"

#include "affidavit/affidavit_window.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "shared/input_tables.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace velt {
namespace {

constexpr const char* kAffidavitFile = "~Financial_Affidavit.rtf";
constexpr int kNameTries = 3;

// Looks the box up by name at run time. A name the form does not have, or a control that is
// neither a text box nor a combo box, gives an empty string, so a wrong name shows up as a blank
// and not as an error.
std::string boxText(ui::Form& form, const std::string& name) {
    ui::Control* control = form.find(name);
    if (!control) return {};
    if (control->kind() == ui::Kind::TextBox) return static_cast<ui::TextBox*>(control)->text();
    if (control->kind() == ui::Kind::ComboBox) return static_cast<ui::ComboBox*>(control)->text();
    return {};
}

bool showInPreview(Windows& windows, const std::string& file,
                   const std::function<bool(const std::string&)>& load) {
    Form8& preview = windows.form8();
    const std::string path = windows.folder() + file;
    // The load comes before the caption and show, so after a failure the preview keeps its earlier
    // caption and visibility.
    if (!(load ? load(path) : preview.TXTextControl1.loadFile(path))) return false;
    preview.setCaption(kCaptionPrefix + file);
    preview.setWindowState(ui::WindowState::Normal);
    preview.show();
    return true;
}

// Builds a document; false after a failure, which has been reported.
bool build(Windows& windows, Document document, const Generator& generator) {
    Form5& documents = windows.form5();
    CaseRecord& record = windows.record();
    // The code is stored before the generator runs and stays in the record even if the run fails,
    // whereas fhh changes only on success.
    record.v = documentInfo(document).code;
    DocumentBuilder builder;
    const DocumentRun run = runGenerator(generator, builder);
    if (run.outcome == DocumentRun::Outcome::Failed) {
        documents.documenterror(document, run.error, run.group);
        return false;
    }
    record.fhh = builder.text;
    return true;
}

}  // namespace

AffidavitCase affidavitCase(Windows& windows) {
    AffidavitCase in;
    const CaseRecord& r = windows.record();
    in.county = r.county.str();
    in.docket = r.docket.str();
    in.petitioner = r.petitioner.str();
    in.represent = r.represent.str();
    in.pemp1name = r.pemp1name.str();
    in.pemp2name = r.pemp2name.str();
    in.remp1name = r.remp1name.str();
    in.remp2name = r.remp2name.str();
    in.ti1 = r.ti1.num(), in.ti2 = r.ti2.num(), in.nmi1 = r.nmi1.num(), in.nmi2 = r.nmi2.num();
    in.ftl1 = r.ftl1.num(), in.ftl2 = r.ftl2.num(), in.estl1 = r.estl1.num(), in.estl2 = r.estl2.num();
    in.ficatax1 = r.ficatax1.num(), in.ficatax2 = r.ficatax2.num(), in.pe1 = r.pe1.num(),
    in.pe2 = r.pe2.num();
    in.ncce1 = r.ncce1.num(), in.ncce2 = r.ncce2.num(), in.add1 = r.add1.num(), in.add2 = r.add2.num();
    const CaseInputs inputs = windows.caseInputs();
    for (const InputRow<MainInputs>& row : form1Inputs()) {
        if (row.kind != InputKind::Text || !row.text || !std::string_view(row.name).starts_with("Text"))
            continue;
        // The digits after "Text" are the index: "Text12" gives 12. A name without a leading
        // number there gives 0 and is dropped by the range check, which also guards the array
        // access.
        const int n = std::atoi(row.name + 4);
        if (n >= 1 && n <= 36) in.mainText[static_cast<size_t>(n)] = inputs.Form1.*row.text;
    }
    in.firmname = inputs.firmname;
    Form2& affidavit = windows.form2();
    for (int n = 1; n <= 9; ++n)
        in.combo[static_cast<size_t>(n)] = boxText(affidavit, "Combo" + std::to_string(n));
    for (int n = 1; n <= 24; ++n)
        in.box[static_cast<size_t>(n)] = boxText(affidavit, "Text" + std::to_string(n));
    in.lists = windows.affidavitLists();
    Form5& documents = windows.form5();
    in.creditLine = documents.productCredit().line;
    in.telephone = documents.productCredit().telephone;
    in.sampleTables = documents.sampleTables();
    return in;
}

void dofinancialaffidavit(Windows& windows) {
    windows.calc();
    const AffidavitCase in = affidavitCase(windows);
    AffidavitTotals totals;
    if (!build(windows, Document::FinancialAffidavit,
               [&](DocumentBuilder& out) { financialAffidavit(in, out, totals); }))
        return;
    Form5& documents = windows.form5();
    CaseRecord& record = windows.record();
    // The generator filled totals through the captured reference. A failed build has already
    // returned, so the record's totals are not overwritten with partial sums.
    record.totalassets = totals.totalassets;
    record.totalex = totals.totalex;
    // A file that cannot be written (in use, or a folder of that name) gives way to a time-stamped one.
    std::string file = kAffidavitFile;
    bool written = false;
    // Attempt 0 uses the fixed name; attempts 1 and 2 ask the clock again, so two tries within the
    // same second can ask for the same name.
    for (int attempt = 0; attempt < kNameTries && !written; ++attempt) {
        if (attempt > 0) file = timeStampedAffidavitName(windows.timeOfDay());
        written = static_cast<bool>(writeTemporaryDocument(windows.folder(), file, record.fhh.str()));
    }
    if (!written || !showInPreview(windows, file, {})) documents.helpviewing();
}

// Unlike the two documents, this runs no calculation first and reports on the record as it stands.
void missinginfo(Windows& windows) {
    Form2& affidavit = windows.form2();
    const AffidavitDates dates{affidavit.Combo4.text(), affidavit.Combo5.text(), affidavit.Combo7.text(),
                               affidavit.Combo8.text()};
    const MissingInfoInput in =
        missingInfoInput(windows.caseInputs(), windows.record(), dates, windows.form5().sampleTables());
    windows.screen().dialogs().msgBox(missingInformationReport(in), ui::Buttons::OK, ui::Icon::None);
}

void deb(Windows& windows, const std::function<bool(const std::string&)>& load) {
    windows.calc();
    const AffidavitCase in = affidavitCase(windows);
    if (!build(windows, Document::AlteredFinancialAffidavit,
               [&](DocumentBuilder& out) { alteredFinancialAffidavit(in, out); }))
        return;
    Form5& documents = windows.form5();
    windows.record().totalassets = 0;
    // An earlier file is never passed on as this document: what could not be written is not shown.
    if (!writeTemporaryDocument(windows.folder(), kAffidavitFile, windows.record().fhh.str())) {
        documents.helpviewing();
        return;
    }
    // From here on the file on disk is the new one, so handing it to the launcher after a failed
    // load cannot deliver older text.
    if (showInPreview(windows, kAffidavitFile, load)) return;
    const ui::StartRequest request{windows.folder() + "vlt-wp", {windows.folder() + kAffidavitFile}, {}};
    if (!documents.desktop().start(request))
        documents.documenterror(Document::AlteredFinancialAffidavit, error::FileNotFound, 557);
}

}  // namespace velt
