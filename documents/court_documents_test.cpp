// Worksheet Form #2, the cover page, the analysis and the missing-information report, built by the
// document window on the headless program; each document compared with its golden file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "affidavit/affidavit_window.h"
#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "documents/form2_document.h"
#include "documents/missing_info.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/child_line.h"
#include "shared/numbers.h"
#include "shared/text_file.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTypedName = "Smith {Jr.} \\ Co. M\u00fcller";
constexpr const char* kEscapedName = "Smith \\{Jr.\\} \\\\ Co. M\\'fcller";

fs::path goldenFolder() {
    return fs::path(__FILE__).parent_path() / "testdata";
}

// The document matches its golden file byte for byte; VELT_UPDATE_GOLDEN=1 rewrites the file.
void expectGolden(const std::string& name, const std::string& document) {
    const fs::path file = goldenFolder() / (name + ".rtf");
    if (const char* update = std::getenv("VELT_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(replaceFile(file, document));
        return;
    }
    const std::optional<std::string> golden = readBytes(file);
    ASSERT_TRUE(golden) << file;
    EXPECT_EQ(document, *golden) << "differs from " << file;
}

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

class CourtDocuments : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override { folder.seedFromData(); }

    Form1& main() { return program.form1(); }
    Form5& record() { return program.form5(); }

    // A case of two working parents.
    void workingParents(const std::string& nc = "52000", const std::string& c = "31000") {
        main().Text1.setText("John Doe");
        main().Text2.setText("Jane Doe");
        main().Text3.setText(nc);
        main().Text4.setText(c);
    }

    // The calculation fields, the support label and the inputs the documents change.
    std::vector<std::string> calculationState() {
        std::vector<std::string> state;
#define VELT_KEEP(name) state.push_back(std::string(#name) + "=" + record().name.str());
        VELT_CALCULATION_PAIRS(VELT_KEEP)
        VELT_CALCULATION_OTHERS(VELT_KEEP)
#undef VELT_KEEP
        state.push_back("Label95=" + main().Label95.caption());
        state.push_back("Combo4=" + main().Combo4.text());
        state.push_back("Combo5=" + main().Combo5.text());
        state.push_back("Combo13=" + main().Combo13.text());
        state.push_back("Text6=" + program.form7().Text6.text());
        return state;
    }
    // After a document the case is exactly what a fresh calculation of its inputs gives.
    void expectFreshCalculation() {
        const std::vector<std::string> after = calculationState();
        record().calc();
        EXPECT_EQ(after, calculationState());
    }
    std::string shownFile(const char* name) {
        return readBytes(folder / name).value_or("");
    }
};

// ----- the cover page -----------------------------------------------------------------------------

TEST_F(CourtDocuments, CoverPageCases) {
    struct Case {
        const char* name;
        const char* petitioner;
        const char* represent;
        const char* docket;
        const char* fax;
        const char* copy1;
        const char* copy2;
        const char* county;
    };
    const Case cases[] = {
        {"cover_nc_petitions", "NC", "Petitioner", "CD 1234", "515-555-0101", "Opposing Counsel", "Clerk",
         "Polk"},
        {"cover_c_petitions_no_docket", "C", "Respondent", "", "", "", "Clerk of Court", ""},
        {"cover_empty_represent", "NC", "", "", "", "", "", "Story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().Text1.setText(kTypedName);
        main().Text2.setText("Jane Doe");
        main().firmname = "Doe & Roe {Law}";
        Form5& r = record();
        r.petitioner = c.petitioner;
        r.represent = c.represent;
        r.docket = c.docket;
        r.firmfax = c.fax;
        r.copyto1 = c.copy1;
        r.copyto2 = c.copy2;
        r.county = c.county;
        r.lawyername = "A. Lawyer";
        r.lawyerpin = "AT0001";
        r.firmname = "Case Firm";
        r.firmstreet = "1 Main St";
        r.firmcity = "Des Moines";
        r.firmstate = "IA";
        r.firmzip = "50309";
        r.firmphone = "515-555-0100";
        r.docoverpage();
        EXPECT_EQ(r.v.num(), 3);
        const std::string fhh = r.fhh.str();
        EXPECT_EQ(shownFile("~Cover_Page.rtf"), fhh + "\r\n");
        EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Cover_Page.rtf");
        expectGolden(c.name, fhh);
        // What the page says for each case.
        EXPECT_TRUE(has(fhh, kEscapedName));
        EXPECT_FALSE(has(fhh, "Case Firm"));  // the case's own firm name is not printed
        EXPECT_TRUE(has(fhh, "Prepared by Doe & Roe \\{Law\\} with "));
        EXPECT_EQ(has(fhh, "Fax: "), std::string(c.fax) != "");
        EXPECT_EQ(has(fhh, "Copy to:"), std::string(c.copy1) != "" || std::string(c.copy2) != "");
        const bool forPetitioner = std::string(c.represent) == "Petitioner";
        EXPECT_TRUE(
            has(fhh, forPetitioner ? "PETITIONER'S CHILD SUPPORT WORKSHEET" : "RESPONDENT'S CHILD SUPPORT"));
        EXPECT_TRUE(has(fhh, forPetitioner ? "ATTORNEY FOR PETITIONER" : "ATTORNEY FOR RESPONDENT"));
    }
    // The county's caption with an empty county; an empty docket; only the second copy-to line.
    const std::string fhh = record().fhh.str();
    EXPECT_TRUE(has(fhh, "IN THE IOWA DISTRICT COURT FOR STORY COUNTY"));
}

TEST_F(CourtDocuments, CoverPageEdgeLines) {
    main().Text1.setText("Noncustodial Parent");
    main().Text2.setText("Custodial Parent");
    Form5& r = record();
    r.petitioner = "C";
    r.county = "";
    r.copyto2 = "Clerk";
    r.docoverpage();
    const std::string fhh = r.fhh.str();
    EXPECT_TRUE(has(fhh, "IN THE IOWA DISTRICT COURT FOR  COUNTY"));
    // The custodial parent petitions: named first, one empty line after.
    EXPECT_TRUE(has(fhh, "the Marriage of Custodial Parent and Noncustodial Parent\\par \\par \r\n"));
    EXPECT_TRUE(has(fhh, "CUSTODIAL PARENT,\\par \\par \r\n"));
    // No docket: "Petitioner," alone, and "and Concerning," right after it.
    EXPECT_TRUE(has(fhh, "\\tab Petitioner,\\par \r\n\\pard \\plain\\f0\\fs20 and Concerning,"));
    EXPECT_TRUE(has(fhh, "Copy to:\\par \\par Clerk\\par "));
    // No fax: the phone line is followed by the attorney line.
    EXPECT_TRUE(has(fhh, "\\tab \\par \r\n\\pard \\tx6000\\plain\\f0\\fs20 \\tab ATTORNEY FOR PETITIONER"));
    // Split custody: produced as usual.
    main().split = 1;
    r.fhh = "";
    r.docoverpage();
    EXPECT_EQ(r.fhh.str(), fhh);
}

TEST_F(CourtDocuments, CoverPageFailureKeepsThePreviousDocument) {
    Form5& r = record();
    r.fhh = "earlier";
    r.groupProbe = [](int group) {
        if (group == 212) throw DocumentFailure(error::Other);
    };
    dialogs.expectMessage().withText("An error occured generating the Cover Page.  Error code: 5, 212");
    r.docoverpage();
    dialogs.checkDone();
    EXPECT_EQ(r.fhh.str(), "earlier");
    EXPECT_FALSE(program.form8().visible());
}

// ----- Worksheet Form #2 ---------------------------------------------------------------------------

TEST_F(CourtDocuments, Form2Cases) {
    struct Case {
        const char* name;
        const char* nc;
        const char* c;
        const char* children;
        const char* band;
        bool weekly, medical;
    };
    const Case cases[] = {
        {"form2_one_child", "52000", "31000", "1", "0 to 127", false, false},
        {"form2_two_children_148", "52000", "31000", "2", "148 to 166", true, false},
        {"form2_three_children", "60000", "20000", "3", "0 to 127", false, true},
        {"form2_three_children_128", "60000", "20000", "3", "128 to 147", true, true},
        {"form2_minimum", "9000", "20000", "2", "148 to 166", false, false},
        {"form2_beyond_guidelines", "250000", "20000", "2", "0 to 127", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workingParents(c.nc, c.c);
        main().Combo13.setText(c.children);
        main().Combo14.setText(c.band);
        record().Check2.setValue(c.weekly ? 1 : 0);
        record().Check1.setValue(c.medical ? 1 : 0);
        record().form2date = "June 1, 2007";
        record().docket = "CD 1234";
        record().county = "Polk";
        record().doform2();
        EXPECT_EQ(record().v.num(), 2);
        const std::string fhh = record().fhh.str();
        EXPECT_EQ(shownFile("~form2.rtf"), fhh + "\r\n");
        EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form2.rtf");
        expectGolden(c.name, fhh);
        EXPECT_EQ(main().Combo13.text(), c.children);
        expectFreshCalculation();

        // Page 1 against the case record.
        Form5& r = record();
        EXPECT_TRUE(has(fhh, "Noncustodial Parent Income:\\tab " + formatNumber(r.ti1.num(), "$#,#0.00")));
        EXPECT_TRUE(
            has(fhh, "Total Gross Monthly Income:\\tab " + formatNumber(r.ti2.num() / 12, "$#,#0.00")));
        EXPECT_TRUE(has(fhh, " Federal Income Tax:\\tab " + formatNumber(r.ftl1.num() / 12, "#,#0.00")));
        EXPECT_TRUE(has(fhh, "State Income Tax:\\tab " + formatNumber(r.estl2.num() / 12, "#,#0.00")));
        EXPECT_TRUE(has(fhh, " Social Security:\\tab " + formatNumber(r.ficatax1.num() / 12, "#,#0.00")));
        EXPECT_TRUE(has(fhh, "Total Net Monthly Income:\\tab " + formatNumber(r.nmi2.num(), "$#,#0.00")));
        EXPECT_TRUE(has(fhh, "= \\tab " + formatNumber(r.msa.num(), "$#,#0.00")));
        EXPECT_TRUE(has(fhh, "IV. \\tab  " + numberText(100 * r.gp.num()) + "% "));
    }
}

TEST_F(CourtDocuments, Form2SectionEightAgainstTheMainWindow) {
    // Each lowered number calculated on the main window by hand gives the figures the worksheet shows.
    workingParents("60000", "20000");
    main().Combo13.setText("3");
    main().Combo14.setText("148 to 166");
    record().doform2();
    const std::string fhh = record().fhh.str();
    for (const char* children : {"2", "1"}) {
        SCOPED_TRACE(children);
        main().Combo13.setText(children);
        record().calc();
        const std::string percent = numberText(100 * record().gp.num()) + "%";
        EXPECT_TRUE(has(fhh, "\\tab " + percent + "\\tab " +
                                 (std::string(children) == "2" ? "                X" : "X") + "\\tab " +
                                 formatNumber(record().nmi1.num(), "$#,#0.00") + "\\tab =  \\tab " +
                                 formatNumber(record().msa.num(), "$#,#0.00")));
        EXPECT_TRUE(has(fhh, "Number of children\\ulnone :  " + std::string(children) + "\\par "));
    }
    EXPECT_TRUE(has(fhh, "VIII-b(1).  EXTRAORDINARY VISITATION ADJUSTMENT "));
    EXPECT_TRUE(has(fhh, "VIII-d(1).  EXTRAORDINARY VISITATION ADJUSTMENT "));
}

TEST_F(CourtDocuments, Form2WorkedChecks) {
    workingParents();
    // One child: "None"; split custody: only the message.
    record().doform2();
    EXPECT_TRUE(has(record().fhh.str(), "\\pard \\tx720\\plain\\f0\\fs18 \\tab None\\par "));
    EXPECT_FALSE(has(record().fhh.str(), "VIII-a."));
    main().Combo13.setText("2");
    record().doform2();
    EXPECT_TRUE(has(record().fhh.str(), "VIII-a."));
    EXPECT_FALSE(has(record().fhh.str(), "VIII-c."));
    const std::string before = record().fhh.str();
    main().split = 2;
    record().v = 7;
    dialogs.expectMessage().withText("This form cannot be used for Split Custody.");
    record().doform2();
    dialogs.checkDone();
    EXPECT_EQ(record().v.num(), 7);
    EXPECT_EQ(record().fhh.str(), before);
    main().split = 0;

    // The visitation block: band "148 to 166", two children, G 90.
    CaseRecord figures;
    figures.msa = 90;
    figures.gp = 0.29;
    Form2Input worked{figures};
    worked.Combo13 = "2";
    worked.Combo14 = "148 to 166";
    worked.showWeekly = true;
    worked.reductions = {{"1", figures}};
    DocumentBuilder out;
    writeForm2(worked, out);
    const std::string d = out.text;
    EXPECT_TRUE(has(d, "Extraordinary Visitation Adjustment Percentage:\\tab 20%\\par "));
    EXPECT_TRUE(has(d, "Extraordinary Visitation Adjustment\\tab $18.00\\par "));
    EXPECT_TRUE(has(
        d, "Guideline Amount Adjusted for Extraordinary Visitation\\tab $75.00\\par \r\n (Minimum)\\par "));
    EXPECT_TRUE(has(d, "Guideline Weekly Amount - Adjusted\\tab $17.31\\par "));
    EXPECT_TRUE(has(d, "IV. \\tab  29% \\tab x "));
}

TEST_F(CourtDocuments, Form2SectionTenSplitsTheUncoveredMedicalToEven) {
    struct Case {
        double nmi1, nmi2;
        Value sharedcustody, everyotheryear;
        const char* line;  // "" when section X is absent
    };
    const Case cases[] = {
        {1010, 990, {}, {}, "John Doe  50%\\par \r\n             Jane Doe  50%"},
        {1030, 970, {}, {}, "John Doe  52%\\par \r\n             Jane Doe  48%"},
        {1030, 970, {}, 3, "John Doe  52%"},  // a finished every-other-year pass
        {1030, 970, {}, 1, ""},
        {1030, 970, 1, {}, ""},
        {0, 970, {}, {}, ""},
    };
    for (const Case& c : cases) {
        CaseRecord figures;
        figures.nmi1 = c.nmi1;
        figures.nmi2 = c.nmi2;
        figures.sharedcustody = c.sharedcustody;
        figures.everyotheryear = c.everyotheryear;
        Form2Input in{figures};
        in.Text1 = "John Doe";
        in.Text2 = "Jane Doe";
        in.Combo13 = "1";
        in.showMedical = true;
        DocumentBuilder out;
        writeForm2(in, out);
        EXPECT_EQ(has(out.text, "X.   Uncovered Medical Expenses"), std::string(c.line) != "") << c.nmi1;
        if (std::string(c.line) != "") {
            EXPECT_TRUE(has(out.text, c.line)) << c.nmi1;
        }
    }
}

TEST_F(CourtDocuments, Form2ChildrenRespondentAndTwentyPercent) {
    workingParents();
    main().Text1.setText(kTypedName);
    main().List2.addItem(*makeChildLine("Ann/Marie Smith", "03/04/99", {true, false, true, false}));
    main().List2.addItem(*makeChildLine("Bob", "12/31/01", {false, false, false, true}));
    record().represent = "Respondent";
    record().petitioner = "C";
    record().exhibit = "A";
    record().county = "Des Moines";
    Form8& preview = program.form8();
    preview.twentypercent = 1;
    preview.twentypercentnc = 1;
    record().doform2();
    const std::string fhh = record().fhh.str();
    expectGolden("form2_children_respondent_twenty", fhh);
    EXPECT_TRUE(has(fhh, "\\tab  Respondent's Exhibit A\\par "));
    EXPECT_TRUE(has(fhh, "\\tab Ann/Marie Smith\\tab 03/04/99\\tab  Y N Y N\\par "));
    EXPECT_TRUE(has(fhh, "\\tab Bob\\tab 12/31/01\\tab  N N N Y\\par "));
    EXPECT_TRUE(
        has(fhh, "\\fs14 \\b *Federal Tax, State Tax & FICA calculated to 20% of gross\\b0 \\tab \\par "));
    EXPECT_TRUE(has(fhh, "STATE OF IOWA, COUNTY OF DES MOINES:  ss:"));
    EXPECT_TRUE(has(fhh, "\\tab I, SMITH \\{JR.\\} \\\\ CO. M\\'dcLLER, do hereby swear"));
    EXPECT_TRUE(has(fhh, "\\tab (Respondent)\\par \\par \\par "));
    EXPECT_TRUE(has(fhh, "(Attorney for Respondent)"));
    EXPECT_TRUE(has(fhh, "Name: " + std::string(kEscapedName)));
    expectFreshCalculation();

    // A line too short to hold its date fails in group 817 and leaves the case as it was.
    main().List2.addItem("Short/");
    dialogs.expectMessage().withText("An error occured generating Worksheet Form #2.  Error code: 5, 817");
    record().doform2();
    dialogs.checkDone();
    expectFreshCalculation();
}

TEST_F(CourtDocuments, Form2FailuresLeaveTheCaseAsAFreshCalculation) {
    workingParents();
    main().Combo13.setText("3");
    for (int failing : {813, 815, 4112, 177}) {
        SCOPED_TRACE(failing);
        record().groupProbe = [failing](int group) {
            if (group == failing) throw DocumentFailure(error::Overflow);
        };
        dialogs.expectMessage().withText("An error occured generating Worksheet Form #2.  Error code: 6, " +
                                         std::to_string(failing));
        record().doform2();
        dialogs.checkDone();
        EXPECT_EQ(main().Combo13.text(), "3");
        expectFreshCalculation();
    }
}

TEST_F(CourtDocuments, Form2ZeroChildrenPrintZeroesWithoutFloor) {
    CaseRecord figures;
    figures.msa = 300;
    figures.gp = 0.2;
    figures.nmi1 = 1500;
    Form2Input in{figures};
    in.Combo13 = "0";
    in.Combo14 = "148 to 166";
    in.reductions = {{"-1", figures}, {"-1", figures}};
    DocumentBuilder out;
    writeForm2(in, out);
    EXPECT_TRUE(has(out.text, "VIII-b. \\tab 0%\\tab                 X\\tab $0.00\\tab =  \\tab $0.00"));
    EXPECT_TRUE(has(out.text, "VIII-d. \\tab 0%\\tab X\\tab $0.00\\tab =  \\tab $0.00"));
    EXPECT_EQ(form2Reductions("0"), (std::vector<std::string>{"-1", "-1"}));
    EXPECT_EQ(form2Reductions("1"), std::vector<std::string>{});
    EXPECT_EQ(form2Reductions("2"), std::vector<std::string>{"1"});
    EXPECT_EQ(form2Reductions("4"), (std::vector<std::string>{"3", "2"}));
}

// ----- the missing-information report ------------------------------------------------------------

TEST_F(CourtDocuments, MissingInformationReport) {
    Form5& r = record();
    // A fresh case: every test that can hold holds (the flags are empty, so 0).
    dialogs.expectMessage().withText(
        "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\rA name of a parent is missing.\r\rWORKSHEET FORM 2\r"
        "Date of worksheet missing\rIncome source for the Noncustodial parent missing. \r"
        "Income source for the Custodial parent missing.\r\rCOVER PAGE\rThe law firm name is missing\r"
        "The law firm's street address is missing\rThe law firm's city is missing\r"
        "The law firm's state is missing\rThe law firm's zip code is missing\r"
        "The law firm's phone number is missing\r"
        "The Cover Page is not being 'copied' to another party (not required)\r\rFINANCIAL AFFIDAVIT\r"
        "You have not entered any assets\r* You have not entered any expenses\r"
        "* The date of the financial information is missing\r* The date sworn to the notary public is "
        "missing\r");
    r.missinginfo();
    dialogs.checkDone();

    // A complete case: the title and the four headings alone.
    main().Text1.setText("John Doe");
    main().Text2.setText("Jane Doe");
    main().firmname = "Doe & Roe";
    r.form2date = "June 1, 2007";
    r.pincsource1check = 1;
    r.rincsource2check = 1;
    r.firmname = "Doe & Roe";
    r.firmstreet = "1 Main St";
    r.firmcity = "Des Moines";
    r.firmstate = "IA";
    r.firmzip = "50309";
    r.firmphone = "515-555-0100";
    r.copyto1 = "Clerk";
    r.totalassets = 1500;
    r.totalex = "$1,234.00";
    Form2& affidavit = program.form2();
    for (ui::ComboBox* month : {&affidavit.Combo4, &affidavit.Combo7})
        month->setText("January");
    for (ui::ComboBox* day : {&affidavit.Combo5, &affidavit.Combo8})
        day->setText("1st");
    affidavit.Combo6.setText("");  // the year is not tested
    dialogs.expectMessage().withText(
        "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\r\rCOVER PAGE\r\rFINANCIAL "
        "AFFIDAVIT\r");
    r.missinginfo();
    dialogs.checkDone();

    // Blanks count as filled; only the median source ticked still misses; "$0.00" is no expense; either
    // firm name empty; a deduction the affidavit does not carry; an empty date box.
    r.form2date = " ";
    r.pincsource1check = 0;
    r.pincsource3check = 1;
    r.totalex = "$0.00";
    main().firmname = "";
    r.add1 = 120;
    affidavit.Combo8.setText("");
    dialogs.expectMessage().withText(
        "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\r"
        "Income source for the Noncustodial parent missing. \r\rCOVER PAGE\rThe law firm name is missing\r\r"
        "FINANCIAL AFFIDAVIT\r* You have not entered any expenses\r"
        "* The date sworn to the notary public is missing\r"
        "* Noncustodial Qualified Additional Dependent deduction excluded\r");
    r.missinginfo();
    dialogs.checkDone();
    EXPECT_EQ(amountValue("$1,234.00"), 1234);
    EXPECT_EQ(amountValue("-$5.50"), -5.5);
    EXPECT_EQ(amountValue(""), 0);
}

TEST_F(CourtDocuments, ClearingTheCaseForgetsTheAffidavitTotals) {
    record().totalassets = 1500;
    record().totalex = "$1,234.00";
    program.clearCase();
    EXPECT_TRUE(record().totalassets.isEmpty());
    EXPECT_TRUE(record().totalex.isEmpty());
}

}  // namespace
}  // namespace velt
