#include "documents/document_window.h"

#include "affidavit/affidavit_window.h"
#include "calculation/calc_run.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "documents/analysis_report.h"
#include "documents/cover_page.h"
#include "documents/form2_document.h"
#include "documents/missing_info.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/settings.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace velt {

namespace {
constexpr const char* kDocuments[] = {"Worksheet Form #1",   "Worksheet Form #2",    "Cover Page",
                                      "Financial Affidavit", "Client Questionnaire", "Analysis"};
}  // namespace

Form5::Form5(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form5"), windows_(windows) {
    setCaption("VIEWING AND PRINTING");
    move(2400, 1470, 4515, 3705);
    setBackColor(0x00BBDBBD);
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
    Command8.move(6000, 3000, 1215, 330);
    Command8.setVisible(false);
    List4.setTabIndex(0);
    Check2.setTabIndex(1);
    Check1.setTabIndex(2);
    Command2.setTabIndex(3);
    Command8.setTabIndex(4);

    onLoad = [this] {
        for (const char* name : kDocuments)
            List4.addItem(name);
        // The values of a new case.
        represent = "Petitioner";
        petitioner = "NC";
        readWorksheetOptions();
    };
    // The forms-information window is left behind whenever the documents come up.
    onActivate = [this] { windows_.unloadForm4(); };
    List4.onClick = [this] { chooseDocument(); };
    Command2.onClick = [this] { leave(true); };
    Command8.onClick = [this] { analysis(); };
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

void Form5::split() {
    windows_.split();
}

Form1Snapshot Form5::form1Snapshot() {
    return form1Snapshot(readCalcInputs(windows_));
}

Form1Snapshot Form5::form1Snapshot(const calculation::CalcInputs& in) {
    const Form1& main = windows_.form1();
    const calculation::MainInputs& m = in.Form1;
    Form1Snapshot s;
    const auto parent = [](Form1Parent& p, const std::string& name, const std::string& filing,
                           const std::string& dependents, const std::string& care,
                           std::initializer_list<const std::string*> deductions, const std::string& federal,
                           const std::string& state) {
        p.name = name;
        p.filingStatus = filing;
        p.additionalDependents = dependents;
        p.childCareChildren = care;
        size_t i = 0;
        for (const std::string* amount : deductions)
            p.deductions[i++] = *amount;
        p.federalCredits = federal;
        p.stateCredits = state;
    };
    parent(s.noncustodial, main.Text1.text(), m.Combo11, m.Combo1, m.Combo15,
           {&m.Text11, &m.Text12, &m.Text13, &m.Text14, &m.Text15, &m.Text16, &m.Text17, &m.Text18},
           in.Form7.Text2, in.Form7.Text4);
    parent(s.custodial, main.Text2.text(), m.Combo12, m.Combo2, m.Combo17,
           {&m.Text19, &m.Text20, &m.Text21, &m.Text22, &m.Text23, &m.Text24, &m.Text25, &m.Text26},
           in.Form7.Text6, in.Form7.Text8);
    s.supportChildren = m.Combo13;
    s.visitation = m.Combo14;
    s.split = {main.split,    main.splitx,   main.splity,   main.sp4,      main.sp5,
               main.splitgpx, main.splitgpy, main.splitowe, main.splitowe1};
    s.showMedical = Check1.value() == 1;
    s.showWeekly = Check2.value() == 1;
    s.keepSpousalSupport = in.Form11.Check1 == 1;
    s.preparingFirm = main.firmname.str();
    s.creditLine = productCredit().line;
    s.sampleTables = sampleTables();
    return s;
}

void Form5::doform1() {
    Form1Scenario none;
    doform1(none);
}

namespace {
// Calculates the case record again from the windows, however an every-other-year worksheet ends:
// its years ran into the record on a copy of the inputs.
class RecordRecalculated {
  public:
    RecordRecalculated(Windows& windows, Form5& documents) : windows_(windows), documents_(documents) {}
    RecordRecalculated(const RecordRecalculated&) = delete;
    RecordRecalculated& operator=(const RecordRecalculated&) = delete;
    ~RecordRecalculated() {
        if (!changed) return;
        try {
            calcCopy(windows_, readCalcInputs(windows_), windows_.record());
            documents_.split();
        } catch (...) {
            // Already leaving with a failure: the first one is the one reported.
        }
    }
    bool changed = false;

  private:
    Windows& windows_;
    Form5& documents_;
};
}  // namespace

void Form5::doform1(Form1Scenario& scenario) {
    if (windows_.form8().twentypercent.num() > 0) {
        dialogs().msgBox(kForm1TwentyPercent);
        return;
    }
    const Document document = Document::Form1;
    RecordRecalculated kept(windows_, *this);
    Form1Outcome outcome = Form1Outcome::Finished;
    DocumentBuilder builder;
    const DocumentRun run = runGenerator(
        [&](DocumentBuilder& out) {
            if (everyotheryear.num() == 3) everyotheryear = 0;
            calc();
            split();
            // The years after the first run on a copy of the case with the year's claims and filing
            // statuses, each on from the one before.
            calculation::CalcInputs inputs = readCalcInputs(windows_);
            const auto recalculate = [&](const Form1Claims& claims) {
                kept.changed = true;
                inputs.Form1.Combo4 = claims.Combo4;
                inputs.Form1.Combo5 = claims.Combo5;
                inputs.Form1.Combo11 = claims.Combo11;
                inputs.Form1.Combo12 = claims.Combo12;
                calcOn(windows_, inputs, *this);
                return form1Snapshot(inputs);
            };
            outcome = writeForm1(out, *this, form1Snapshot(), scenario, recalculate);
        },
        builder);
    if (run.outcome == DocumentRun::Outcome::Failed) {
        fhh = builder.text;
        documenterror(document, run.error, run.group);
        return;
    }
    if (outcome == Form1Outcome::PagesFailed) {
        dialogs().msgBox(kForm1PagesFailure);
        return;
    }
    if (outcome == Form1Outcome::FirstPass) {
        fhh = "";
        return;
    }
    fhh = builder.text;
    showdocument(document);
}

void Form5::leave(bool resetDocument) {
    if (resetDocument) v = 0;
    windows_.form1().show();
    hide();
}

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

namespace {
CaseRecord snapshot(const CaseRecord& record) {
    return record;
}
}  // namespace

void Form5::doform2() {
    Form1& main = windows_.form1();
    if (main.split.num() == 1 || main.split.num() == 2) {
        dialogs().msgBox("This form cannot be used for Split Custody.");
        return;
    }
    calc();
    if (ti1.isEmpty()) ti1 = 0;
    if (ti2.isEmpty()) ti2 = 0;
    // Section VIII: the case calculated with one and two children fewer, on a copy of the inputs,
    // so the windows never show a lowered number; then the case again.
    const calculation::CalcInputs inputs = readCalcInputs(windows_);
    std::vector<Form2Reduction> reductions;
    for (const std::string& children : form2Reductions(inputs.Form1.Combo13)) {
        calculation::CalcInputs lowered = inputs;
        lowered.Form1.Combo13 = children;
        Form2Reduction run{children, snapshot(*this)};
        calcCopy(windows_, lowered, run.result);
        reductions.push_back(std::move(run));
    }
    calc();

    Form8& preview = windows_.form8();
    Form2Input in{*this};
    in.Text1 = main.Text1.text();
    in.Text2 = main.Text2.text();
    in.noncustodialDeductions = {main.Text11.text(), main.Text12.text(), main.Text13.text(),
                                 main.Text14.text(), main.Text15.text(), main.Text16.text(),
                                 main.Text17.text()};
    in.custodialDeductions = {main.Text19.text(), main.Text20.text(), main.Text21.text(), main.Text22.text(),
                              main.Text23.text(), main.Text24.text(), main.Text25.text()};
    in.Combo13 = main.Combo13.text();
    in.Combo14 = main.Combo14.text();
    for (int i = 0; i < main.List2.listCount(); ++i)
        in.List2.push_back(main.List2.list(i));
    in.preparingFirm = main.firmname.str();
    in.creditLine = productCredit().line;
    in.sampleTables = sampleTables();
    in.showMedical = Check1.value() == 1;
    in.showWeekly = Check2.value() == 1;
    in.twentypercent = preview.twentypercent.num();
    in.twentypercentnc = preview.twentypercentnc.num();
    in.twentypercentc = preview.twentypercentc.num();
    in.reductions = std::move(reductions);
    generate(Document::Form2, [&in](DocumentBuilder& out) { writeForm2(in, out); });
}

void Form5::docoverpage() {
    Form1& main = windows_.form1();
    const CoverPageInput in{
        *this,         main.Text1.text(), main.Text2.text(), main.firmname.str(), productCredit().line,
        sampleTables()};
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

void Form5::missinginfo() {
    Form1& main = windows_.form1();
    Form2& affidavit = windows_.form2();
    const MissingInfoInput in{*this,
                              main.Text1.text(),
                              main.Text2.text(),
                              main.firmname.str(),
                              affidavit.Combo4.text(),
                              affidavit.Combo5.text(),
                              affidavit.Combo7.text(),
                              affidavit.Combo8.text(),
                              sampleTables()};
    dialogs().msgBox(missingInformationReport(in), ui::Buttons::OK, ui::Icon::None);
}

void Form5::analysis() {
    v = documentInfo(Document::Analysis).code;
    calc();
    Form1& main = windows_.form1();
    const calculation::CalcInputs inputs = readCalcInputs(windows_);
    AnalysisInput in{*this, inputs};
    in.Text1 = main.Text1.text();
    in.Text2 = main.Text2.text();
    in.split = {main.split,    main.splitx,   main.splity,   main.sp4,      main.sp5,
                main.splitgpx, main.splitgpy, main.splitowe, main.splitowe1};
    in.showMedical = Check1.value() == 1;
    in.sampleTables = sampleTables();
    // One run per division of the exemptions, on a copy of the inputs; then the case again.
    if (exemptionsRefusal(inputs, main.split).empty()) {
        for (const auto& [noncustodial, custodial] :
             exemptionDivisions(inputs.Form1.Combo4, inputs.Form1.Combo5)) {
            calculation::CalcInputs pass = inputs;
            pass.Form1.Combo4 = noncustodial;
            pass.Form1.Combo5 = custodial;
            CaseRecord result = snapshot(*this);
            calcCopy(windows_, pass, result);
            in.passes.push_back(
                {noncustodial, custodial, result.nmi1.num(), result.nmi2.num(), result.msa.num()});
        }
    }
    calc();
    const std::vector<std::string> update = readSetting(windows_.folder() + "vlt-autoupdateconfig.txt");
    if (!update.empty()) in.autoUpdate = numberIn(update.front());
    generate(
        Document::Analysis, [&in](DocumentBuilder& out) { writeAnalysis(in, out); }, true);
}

void Form5::generate(Document document, const Generator& generator, bool ownText) {
    const DocumentInfo& info = documentInfo(document);
    v = info.code;
    DocumentBuilder builder;
    builder.onGroup = groupProbe;
    const DocumentRun run = runGenerator(generator, builder);
    const bool failed = run.outcome == DocumentRun::Outcome::Failed;
    if (!failed || !ownText) fhh = builder.text;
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
    if (!writeTemporaryDocument(windows_.folder(), file, fhh.str())) {
        helpviewing();
        return false;
    }
    // group 556 (for Form #1, 5566 and 5567)
    Form8& preview = windows_.form8();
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
        const size_t scheme = site.find("://");
        dialogs().msgBox(helpInternetText(scheme == std::string::npos ? site : site.substr(scheme + 3)),
                         ui::Buttons::OK, ui::Icon::None, 0, kHelpInternetTitle);
    }
}

}  // namespace velt
