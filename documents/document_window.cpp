/*
 * Turns the program's one case into court documents and brings them up in the preview window. For
 * the worksheets, the cover page and the analysis, a list pick leads to a method that gathers an
 * input, runs a writer into a DocumentBuilder and stores the text in the record's `fhh`;
 * showdocument then writes `fhh` to a temporary file and loads that into Form8, so `fhh` must be
 * set before it is called. The case record is the shared state, with `v` naming the document last
 * worked on. What-if calculations run on copies of the inputs and the record.
 */
#include "documents/document_window.h"

#include "documents/preview_window.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/settings.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace velt {

namespace {
// The order is a contract: the row index is what chooseDocument switches on, so a name moved here
// needs its case moved there.
constexpr const char* kDocuments[] = {"Worksheet Form #1",   "Worksheet Form #2",    "Cover Page",
                                      "Financial Affidavit", "Client Questionnaire", "Analysis"};
}  // namespace

// The windows and the record are held by reference and not owned, so both must outlive this
// window. The handlers below capture `this` for the same lifetime.
Form5::Form5(ui::Screen& screen, Windows& windows)
    : ui::Form(screen, "Form5"), windows_(windows), record_(windows.record()) {
    setCaption("VIEWING AND PRINTING");
    move(2400, 1470, 4515, 3705);
    setBackColor(0x00BBDBBD);
    // Lets onKeyDown below see Escape while a control such as the list has the focus.
    keyPreview = true;
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&Label2, &List4, &Check2, &Check1, &Command2, &Command8}) {
        control->setFontName("Arial");
        control->setFontSize(8.25);
    }
    Label2.setCaption("Select A Form To View Below:");
    Label2.move(300, 195, 2955, 225);
    Label2.setBackColor(0x00BBDBBD);
    List4.move(300, 420, 2955, 1320);
    List4.setBackColor(0x00C0E0FF);
    Check2.setCaption("Form 1 - Show weekly child support amount");
    Check2.move(360, 1935, 3645, 435);
    Check2.setBackColor(0x00BBDBBD);
    Check1.setCaption("Form 1 - Show uncovered medical percentage");
    Check1.move(360, 2400, 3855, 375);
    Check1.setBackColor(0x00BBDBBD);
    Command2.setCaption("CLOSE WINDOW");
    Command2.move(240, 3000, 1620, 330);
    Command2.setFontBold(true);
    Command8.setCaption("ANALYSIS");
    // A left edge of 6000 lies beyond the window's width of 4515, and the button is hidden as
    // well. It is reached through press() in chooseDocument.
    Command8.move(6000, 3000, 1215, 330);
    Command8.setVisible(false);
    List4.setTabIndex(0);
    Check2.setTabIndex(1);
    Check1.setTabIndex(2);
    Command2.setTabIndex(3);
    Command8.setTabIndex(4);

    // Closing hides the window rather than unloading it, so the six rows are not added a second
    // time when it is shown again.
    onLoad = [this] {
        for (const char* name : kDocuments)
            List4.addItem(name);
        readWorksheetOptions();
    };
    // The forms-information window is left behind whenever the documents come up.
    onActivate = [this] { windows_.unloadForm4(); };
    List4.onClick = [this] { chooseDocument(); };
    Command2.onClick = [this] { leave(true); };
    Command8.onClick = [this] { analysis(); };
    // Only the user's own close is turned into a hide. Other unload modes return with `cancel`
    // untouched, so the program itself can still unload the window.
    onQueryUnload = [this](int& cancel, int mode) {
        if (mode != ui::unloadmode::FormControlMenu) return;
        // The window stays loaded: it holds the case.
        cancel = 1;
        leave(true);
    };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) leave(false);
    };
}

// Both boxes and both menu rows are set to No before a file is read, because the early returns
// rely on those defaults. When vlt-weekly.txt yields nothing, vlt-medpercent.txt is not read
// either.
void Form5::readWorksheetOptions() {
    Check2.setValue(0);
    Check1.setValue(0);
    windows_.setFormsMenuRow(10, "  Show Weekly Support - No");
    windows_.setFormsMenuRow(16, "  Show Uncovered Med % - No");
    // A missing or unreadable file leaves its box clear and ends the reading.
    const std::vector<std::string> weekly = readSetting(windows_.folder() + "vlt-weekly.txt");
    if (weekly.empty()) return;
    if (val(weekly.front()) == 1) {
        Check2.setValue(1);
        windows_.setFormsMenuRow(10, "  Show Weekly Support - Yes");
    }
    const std::vector<std::string> medical = readSetting(windows_.folder() + "vlt-medpercent.txt");
    if (medical.empty()) return;
    if (val(medical.front()) == 1) {
        Check1.setValue(1);
        windows_.setFormsMenuRow(16, "  Show Uncovered Med % - Yes");
    }
}

void Form5::calc() {
    windows_.calc();
}

void Form5::split() {
    windows_.split();
}

// The values are positional: Check1 (medical percentage) comes before Check2 (weekly amount). Both
// are plain true or false, so swapping them would still compile and silently exchange the two
// options.
DocumentOptions Form5::documentOptions() {
    return {Check1.value() == 1, Check2.value() == 1, productCredit().line, sampleTables()};
}

void Form5::doform1() {
    Form1Scenario none;
    doform1(none);
}

// The twenty-percent refusal comes before any calculation, so a refused worksheet leaves the
// record as it was. The copies are taken after calc and split so that they carry the fresh
// figures.
void Form5::doform1(Form1Scenario& scenario) {
    if (windows_.form8().twentypercent.num() > 0) {
        dialogs().msgBox(kForm1TwentyPercent);
        return;
    }
    calc();
    split();
    CaseInputs inputs = windows_.caseInputs();
    CaseRecord work = record_;
    buildForm1(scenario, inputs, work);
}

// Here the case itself is not recalculated. calcWith puts its results in the local `record`, and
// the case record changes only through the fields buildForm1 copies back.
void Form5::doform1(Form1Scenario& scenario, CaseInputs inputs, CaseRecord record) {
    if (windows_.form8().twentypercent.num() > 0) {
        dialogs().msgBox(kForm1TwentyPercent);
        return;
    }
    windows_.calcWith(inputs, record);
    buildForm1(scenario, inputs, record);
}

void Form5::buildForm1(Form1Scenario& scenario, CaseInputs& inputs, CaseRecord& work) {
    const Document document = Document::Form1;
    // A finished every-other-year worksheet is not carried into the next one.
    if (work.everyotheryear.num() == 3) work.everyotheryear = 0;
    const DocumentOptions options = documentOptions();
    // If the writer fails partway, the assignment inside the generator does not happen and this
    // stays Finished. That is why run.outcome has to be tested before `outcome` further down.
    Form1Outcome outcome = Form1Outcome::Finished;
    DocumentBuilder builder;
    const DocumentRun run = runGenerator(
        [&](DocumentBuilder& out) {
            // The years after the first run on the copy with the year's claims and filing statuses,
            // each on from the one before.
            const auto recalculate = [&](const Form1Claims& claims) {
                inputs.Form1.Combo4 = claims.Combo4;
                inputs.Form1.Combo5 = claims.Combo5;
                inputs.Form1.Combo11 = claims.Combo11;
                inputs.Form1.Combo12 = claims.Combo12;
                windows_.calcWith(inputs, work);
                return form1Snapshot(inputs, options);
            };
            outcome = writeForm1(out, work, form1Snapshot(inputs, options), scenario, recalculate);
        },
        builder);
    // What the worksheet notes of the case: the document shown, the every-other-year years, the
    // preparing firm as the case's firm, the sides of a case that named none, its scratch fields.
    for (Value CaseRecord::*field :
         {&CaseRecord::v, &CaseRecord::a, &CaseRecord::b, &CaseRecord::firmname, &CaseRecord::represent,
          &CaseRecord::everyotheryear, &CaseRecord::everyotheryearyear1msa,
          &CaseRecord::everyotheryearyear2msa})
        record_.*field = work.*field;
    if (record_.petitioner.str().empty()) record_.petitioner = work.petitioner;
    // The text built up to the failure is kept in `fhh`. The two returns after this differ: failed
    // pages leave `fhh` as it was, and a first pass empties it and opens no preview.
    if (run.outcome == DocumentRun::Outcome::Failed) {
        record_.fhh = builder.text;
        documenterror(document, run.error, run.group);
        return;
    }
    if (outcome == Form1Outcome::PagesFailed) {
        dialogs().msgBox(kForm1PagesFailure);
        return;
    }
    if (outcome == Form1Outcome::FirstPass) {
        record_.fhh = "";
        return;
    }
    record_.fhh = builder.text;
    showdocument(document);
}

// The main window is shown before this one hides, so the user is not left without a window in
// between.
void Form5::leave(bool resetDocument) {
    if (resetDocument) record_.v = 0;
    windows_.mainWindow().show();
    hide();
}

// The index is -1 when no row is selected, and that must not reach the switch.
void Form5::chooseDocument() {
    const int index = List4.listIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kDocuments))) return;
    switch (index) {
        case 0:
            doform1();
            return;
        case 1:
            doform2();
            return;
        case 2:
            docoverpage();
            return;
        case 3:
            windows_.dofinancialaffidavit();
            return;
        case 4:
            doquestionaire();
            return;
        case 5:
            Command8.press();
            return;
        default:
            break;
    }
}

// Split custody, a `split` of 1 or 2, is refused before calc, so the record is not touched.
void Form5::doform2() {
    if (record_.split.num() == 1 || record_.split.num() == 2) {
        dialogs().msgBox("This form cannot be used for Split Custody.");
        return;
    }
    calc();
    // Done before the record is copied for the reductions, so that each copy also starts from a
    // number instead of an empty value.
    if (record_.ti1.isEmpty()) record_.ti1 = 0;
    if (record_.ti2.isEmpty()) record_.ti2 = 0;
    // Section VIII: the case calculated with one and two children fewer, on a copy of the inputs,
    // so the windows never show a lowered number; then the case again.
    const CaseInputs inputs = windows_.caseInputs();
    std::vector<Form2Reduction> reductions;
    // A case of three children gives the texts "2" and "1". Both runs start from the same record,
    // not from each other, and are stored in this order because the writer looks them up by index.
    for (const std::string& children : form2Reductions(inputs.Form1.Combo13)) {
        CaseInputs lowered = inputs;
        lowered.Form1.Combo13 = children;
        Form2Reduction run{children, record_};
        windows_.calcWith(lowered, run.result);
        reductions.push_back(std::move(run));
    }
    calc();

    // Read after the last calc, so the main figures are those of the real number of children. `in`
    // is captured by reference, which holds because generate runs the writer before it returns.
    Form2Input in = form2Input(windows_.caseInputs(), record_, documentOptions());
    in.reductions = std::move(reductions);
    generate(Document::Form2, [&in](DocumentBuilder& out) { writeForm2(in, out); });
}

// Nothing is calculated here: the page prints the record as it stands. The final `true` makes a
// failure keep the earlier `fhh`.
void Form5::docoverpage() {
    const CoverPageInput in = coverPageInput(windows_.caseInputs(), record_, documentOptions());
    generate(
        Document::CoverPage, [&in](DocumentBuilder& out) { writeCoverPage(in, out); }, true);
}

void Form5::doquestionaire() {
    ui::StartRequest request;
    request.program = windows_.folder() + "vlt-wp";
    request.arguments = {windows_.folder() + "questionaire.rtf"};
    request.workingFolder = currentFolder();
    desktop().start(request);  // nothing is said when the launcher cannot start
}

// `v` is set ahead of calc, although generate sets it again, so the record already carries the
// analysis code while the figures and the input are gathered.
void Form5::analysis() {
    record_.v = documentInfo(Document::Analysis).code;
    calc();
    const CaseInputs inputs = windows_.caseInputs();
    AnalysisInput in = analysisInput(inputs, record_, documentOptions());
    // One run per division of the exemptions, on a copy of the inputs; then the case again.
    if (exemptionsRefusal(inputs, record_.split).empty()) {
        // An empty refusal text means the exemptions can be divided. Otherwise `passes` gets
        // nothing from here and the analysis is still written.
        for (const auto& [noncustodial, custodial] :
             exemptionDivisions(inputs.Form1.Combo4, inputs.Form1.Combo5)) {
            CaseInputs pass = inputs;
            pass.Form1.Combo4 = noncustodial;
            pass.Form1.Combo5 = custodial;
            CaseRecord result = record_;
            windows_.calcWith(pass, result);
            in.passes.push_back(
                {noncustodial, custodial, result.nmi1.num(), result.nmi2.num(), result.msa.num()});
        }
    }
    calc();
    const std::vector<std::string> update = readSetting(windows_.folder() + "vlt-autoupdateconfig.txt");
    // With no line in the settings file, `autoUpdate` keeps the value analysisInput gave it.
    if (!update.empty()) in.autoUpdate = numberIn(update.front());
    generate(
        Document::Analysis, [&in](DocumentBuilder& out) { writeAnalysis(in, out); }, true);
}

void Form5::generate(Document document, const Generator& generator, bool ownText) {
    const DocumentInfo& info = documentInfo(document);
    record_.v = info.code;
    DocumentBuilder builder;
    builder.onGroup = groupProbe;
    const DocumentRun run = runGenerator(generator, builder);
    const bool failed = run.outcome == DocumentRun::Outcome::Failed;
    // A success stores the text in either case. A failure stores the partial text too, unless the
    // generator asked for `ownText`.
    if (!failed || !ownText) record_.fhh = builder.text;
    if (failed) {
        documenterror(document, run.error, run.group);
        return;
    }
    showdocument(document);
}

bool Form5::showdocument(Document document) {
    const DocumentInfo& info = documentInfo(document);
    const std::string file = info.file;  // group 550
    // group 555
    if (!writeTemporaryDocument(windows_.folder(), file, record_.fhh.str())) {
        helpviewing();
        return false;
    }
    // group 556 (for Form #1, 5566 and 5567)
    Form8& preview = windows_.form8();
    // Caption and window state change only after a successful load, so a failed one leaves the
    // earlier caption in place.
    if (!preview.TXTextControl1.loadFile(windows_.folder() + file)) {
        helpviewing();
        return false;
    }
    preview.setCaption(kCaptionPrefix + file);
    preview.setWindowState(ui::WindowState::Normal);
    preview.show();
    return true;
}

const ProductCredit& Form5::productCredit() {
    if (!credit_) credit_ = readProductCredit(windows_.folder());
    return *credit_;
}

bool Form5::sampleTables() const {
    return sampleGuidelineTables(windows_.folder());
}

void Form5::documenterror(Document document, int error, int group) {
    dialogs().msgBox(documentErrorText(document, error, group));
}

void Form5::helpviewing() {
    if (dialogs().msgBox(helpViewingText(), ui::Buttons::YesNo, ui::Icon::Critical, 0, kHelpViewingTitle) !=
        ui::Answer::Yes)
        return;
    // The web-address opener shows the page in the user's browser.
    const std::string site = windows_.makerSite();
    if (!desktop().openUrl(site + kReinstallHelpPath)) {
        // The message prints the address without its scheme: 3 is the length of "://". An address
        // without that mark is printed whole.
        const size_t scheme = site.find("://");
        dialogs().msgBox(helpInternetText(scheme == std::string::npos ? site : site.substr(scheme + 3)),
                         ui::Buttons::OK, ui::Icon::None, 0, kHelpInternetTitle);
    }
}

}  // namespace velt
