// Worksheet Form #2, the cover page, the analysis and the missing-information report, built by the
// document window on the headless program; each document compared with its golden file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>

#include "affidavit/affidavit_documents.h"
#include "affidavit/affidavit_window.h"
#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "documents/analysis_report.h"
#include "documents/document_window.h"
#include "documents/form2_document.h"
#include "documents/missing_info.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/child_line.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Braces and the backslash are control characters in RTF, and the ü lies outside ASCII, so this
// one name exercises each kind of escaping the documents need.
constexpr const char* kTypedName = "Smith {Jr.} \\ Co. M\u00fcller";
// What the document text must hold for kTypedName: a backslash before each brace and each
// backslash, and ü as \'fc, since its code is U+00FC. The doubled backslashes in this literal are
// C++ escaping on top of the RTF escaping.
constexpr const char* kEscapedName = "Smith \\{Jr.\\} \\\\ Co. M\\'fcller";

// The folder is found from the path the compiler recorded for this source file, so the tests need
// the source tree at that path when they run. If that path is relative, it also depends on the
// working directory.
fs::path goldenFolder() {
    return fs::path(__FILE__).parent_path() / "testdata";
}

// The document matches its golden file byte for byte; VELT_UPDATE_GOLDEN=1 rewrites the file.
void expectGolden(const std::string& name, const std::string& document) {
    // The name may hold a subfolder: "cover/nc_petitions" becomes testdata/cover/nc_petitions.rtf.
    const fs::path file = goldenFolder() / (name + ".rtf");
    // The value must be exactly "1"; with any other value the comparison runs as usual. An
    // updating run returns before comparing, so it accepts whatever the program produced, and the
    // rewritten files have to be read before they are kept.
    if (const char* update = std::getenv("VELT_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(replaceFile(file, document));
        return;
    }
    const std::optional<std::string> golden = readBytes(file);
    // A missing golden file stops this helper but not the test that called it, because ASSERT
    // returns only from the function it stands in. The caller's remaining checks still run and
    // report.
    ASSERT_TRUE(golden) << file;
    EXPECT_EQ(document, *golden) << "differs from " << file;
}

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// The fixture gives each test its own program, folder, scripted dialogs and recorded desktop
// through ProgramParts. Tests set the inputs on the main window or in the case record, build a
// document through the document window, and then read the text left in the record's fhh.
class CourtDocuments : public ::testing::Test, public testing::ProgramParts {
  public:
    // Tables with the supplied figures that are not the supplied samples: the documents carry no
    // sample mark unless a test puts the samples back.
    void SetUp() override {
        // The order matters: seeding puts the supplied sample tables in the folder, and the next
        // call replaces them with tables of the same figures. The other way round, the samples
        // would be back and the documents would carry the sample notice, so the golden files would
        // not match.
        folder.seedFromData();
        testing::useOtherTables(folder);
    }

    Form1& main() { return program.form1(); }
    CaseRecord& record() { return program.record(); }
    Form5& documents() { return program.form5(); }

    // A case of two working parents.
    void workingParents(const std::string& nc = "52000", const std::string& c = "31000") {
        main().Text1.setText("John Doe");
        main().Text2.setText("Jane Doe");
        // Both incomes are yearly figures, the noncustodial parent's first. The worksheet divides
        // them by 12 for its monthly rows, so 40,000 appears there as $3,333.33.
        main().Text3.setText(nc);
        main().Text4.setText(c);
    }

    // The calculation fields, the support label and the inputs the documents change.
    std::vector<std::string> calculationState() {
        std::vector<std::string> state;
// The two field lists call this macro once for each field they name. Each entry is stored as
// "name=value", so a failed comparison of two states shows which field differs and not just that
// one does.
#define VELT_KEEP(name) state.push_back(std::string(#name) + "=" + record().name.str());
        VELT_CALCULATION_PAIRS(VELT_KEEP)
        VELT_CALCULATION_OTHERS(VELT_KEEP)
#undef VELT_KEEP
        state.push_back("Label95=" + main().Label95.caption());
        // Building a document changes some inputs for a while: the analysis goes through other
        // divisions of the claimed children (Combo4 and Combo5), and Worksheet Form #2 through
        // smaller numbers of children (Combo13). They belong to the state because an input left
        // changed would make later calculations wrong.
        state.push_back("Combo4=" + main().Combo4.text());
        state.push_back("Combo5=" + main().Combo5.text());
        state.push_back("Combo13=" + main().Combo13.text());
        state.push_back("Text6=" + program.form7().Text6.text());
        return state;
    }
    // After a document the case is exactly what a fresh calculation of its inputs gives.
    void expectFreshCalculation() {
        // The state is taken before calc(), because calc() overwrites the same record. Taking it
        // afterwards would compare the fresh figures with themselves and pass whatever the
        // document left behind.
        const std::vector<std::string> after = calculationState();
        documents().calc();
        EXPECT_EQ(after, calculationState());
    }
    std::string shownFile(const char* name) {
        // A file that is missing or cannot be read gives an empty text. The comparison in the test
        // then fails with both texts shown, instead of the helper stopping on an empty optional.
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
    // Between them the cases cover both petitioners, each kind of representation including an
    // empty one, a docket and a fax present and absent, and the copy-to block with two lines, one
    // line and none.
    const Case cases[] = {
        {"cover/nc_petitions", "NC", "Petitioner", "CD 1234", "515-555-0101", "Opposing Counsel", "Clerk",
         "Polk"},
        {"cover/c_petitions_no_docket", "C", "Respondent", "", "", "", "Clerk of Court", ""},
        {"cover/empty_represent", "NC", "", "", "", "", "", "Story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().Text1.setText(kTypedName);
        main().Text2.setText("Jane Doe");
        // The main window's firm name and the record's firm name are deliberately different here.
        // The footer takes the main window's, so finding "Case Firm" in the text would show that
        // the wrong one was printed. The braces also check that the firm name is escaped.
        main().firmname = "Doe & Roe {Law}";
        CaseRecord& r = record();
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
        documents().docoverpage();
        EXPECT_EQ(r.v.num(), 3);
        const std::string fhh = r.fhh.str();
        // The preview file holds the document followed by one more line end. The golden file is
        // compared with the record's text, which does not have it.
        EXPECT_EQ(shownFile("~Cover_Page.rtf"), fhh + "\r\n");
        EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Cover_Page.rtf");
        expectGolden(c.name, fhh);
        // What the page says for each case.
        EXPECT_TRUE(has(fhh, kEscapedName));
        EXPECT_FALSE(has(fhh, "Case Firm"));  // the case's own firm name is not printed
        EXPECT_TRUE(has(fhh, "Prepared by Doe & Roe \\{Law\\} with "));
        EXPECT_EQ(has(fhh, "Fax: "), std::string(c.fax) != "");
        // Either copy-to line is enough to bring the heading: the second case fills just the
        // second one and still expects "Copy to:".
        EXPECT_EQ(has(fhh, "Copy to:"), std::string(c.copy1) != "" || std::string(c.copy2) != "");
        // Anything other than "Petitioner" takes the respondent's wording, the empty text
        // included. That is what the case cover/empty_represent pins down.
        const bool forPetitioner = std::string(c.represent) == "Petitioner";
        EXPECT_TRUE(
            has(fhh, forPetitioner ? "PETITIONER'S CHILD SUPPORT WORKSHEET" : "RESPONDENT'S CHILD SUPPORT"));
        EXPECT_TRUE(has(fhh, forPetitioner ? "ATTORNEY FOR PETITIONER" : "ATTORNEY FOR RESPONDENT"));
    }
    // The county's caption with an empty county; an empty docket; only the second copy-to line.
    const std::string fhh = record().fhh.str();
    // The record still holds the document of the last case in the loop, whose county is "Story".
    // The caption prints the county in capitals.
    EXPECT_TRUE(has(fhh, "IN THE IOWA DISTRICT COURT FOR STORY COUNTY"));
}

// These checks compare exact runs of RTF, line ends and blanks included, for inputs that leave
// part of the page empty. An empty value leaves its surrounding text in place, which decides how
// many blanks or \par marks are expected.
TEST_F(CourtDocuments, CoverPageEdgeLines) {
    main().Text1.setText("Noncustodial Parent");
    main().Text2.setText("Custodial Parent");
    CaseRecord& r = record();
    r.petitioner = "C";
    r.county = "";
    r.copyto2 = "Clerk";
    documents().docoverpage();
    const std::string fhh = r.fhh.str();
    // With no county the blank before it and the blank after it both stay, hence two blanks
    // between FOR and COUNTY.
    EXPECT_TRUE(has(fhh, "IN THE IOWA DISTRICT COURT FOR  COUNTY"));
    // The custodial parent petitions: named first, one empty line after.
    EXPECT_TRUE(has(fhh, "the Marriage of Custodial Parent and Noncustodial Parent\\par \\par \r\n"));
    EXPECT_TRUE(has(fhh, "CUSTODIAL PARENT,\\par \\par \r\n"));
    // No docket: "Petitioner," alone, and "and Concerning," right after it.
    EXPECT_TRUE(has(fhh, "\\tab Petitioner,\\par \r\n\\pard \\plain\\f0\\fs20 and Concerning,"));
    // The empty first copy-to line keeps its own \par, so the second name stands one line lower
    // and does not move up.
    EXPECT_TRUE(has(fhh, "Copy to:\\par \\par Clerk\\par "));
    // No fax: the phone line is followed by the attorney line.
    EXPECT_TRUE(has(fhh, "\\tab \\par \r\n\\pard \\tx6000\\plain\\f0\\fs20 \\tab ATTORNEY FOR PETITIONER"));
    // Split custody: produced as usual.
    program.record().split = 1;
    // Emptying the text first makes the comparison below prove that the page was built again.
    // Otherwise the text of the earlier call would satisfy it.
    r.fhh = "";
    documents().docoverpage();
    EXPECT_EQ(r.fhh.str(), fhh);
}

TEST_F(CourtDocuments, CoverPageFailureKeepsThePreviousDocument) {
    CaseRecord& r = record();
    r.fhh = "earlier";
    // The document code reports the number of each group of steps to this probe. Throwing from it
    // fails the build at a chosen place, and the same number comes back at the end of the error
    // message, after the error's own code: error::Other shows as 5.
    documents().groupProbe = [](int group) {
        if (group == 212) throw DocumentFailure(error::Other);
    };
    // The message has to be expected before the call that shows it, since the scripted dialogs
    // answer while docoverpage() is running.
    dialogs.expectMessage().withText("An error occured generating the Cover Page.  Error code: 5, 212");
    documents().docoverpage();
    dialogs.checkDone();
    // A failed build must not touch the finished text of the document before it, and nothing may
    // be previewed. The half-built page is dropped.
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
    // One child needs no section for smaller numbers, while two and three children do. Two bands
    // bring the visitation adjustment in, and the last two cases lie at the ends of the
    // guidelines: 5,000 leads to the minimum amount and 250,000 goes beyond the table.
    const Case cases[] = {
        {"form2/one_child", "52000", "31000", "1", "0 to 127", false, false},
        {"form2/two_children_148", "52000", "31000", "2", "148 to 166", true, false},
        {"form2/three_children", "60000", "20000", "3", "0 to 127", false, true},
        {"form2/three_children_128", "60000", "20000", "3", "128 to 147", true, true},
        {"form2/minimum", "5000", "20000", "2", "148 to 166", false, false},
        {"form2/beyond_guidelines", "250000", "20000", "2", "0 to 127", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workingParents(c.nc, c.c);
        main().Combo13.setText(c.children);
        main().Combo14.setText(c.band);
        documents().Check2.setValue(c.weekly ? 1 : 0);
        documents().Check1.setValue(c.medical ? 1 : 0);
        record().form2date = "June 1, 2007";
        record().docket = "CD 1234";
        record().county = "Polk";
        documents().doform2();
        EXPECT_EQ(record().v.num(), 2);
        const std::string fhh = record().fhh.str();
        EXPECT_EQ(shownFile("~form2.rtf"), fhh + "\r\n");
        EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form2.rtf");
        expectGolden(c.name, fhh);
        // To fill the section for fewer children, the worksheet calculates the case again with
        // smaller numbers in Combo13. The user's own number must be back afterwards.
        EXPECT_EQ(main().Combo13.text(), c.children);
        // This calculates the case again, so the checks below compare the page with freshly
        // calculated figures. They agree with what the page was built from only when this check
        // holds.
        expectFreshCalculation();

        // Page 1 against the case record.
        CaseRecord& r = record();
        // The record keeps incomes and taxes by the year and net income by the month. The income
        // line prints the yearly figure as it is, the gross and tax rows are divided by 12, and
        // the net row is not divided. Dividing nmi1 or nmi2 as well would make the net twelve
        // times too small.
        EXPECT_TRUE(has(fhh, "Noncustodial Parent Income:\\tab " + formatNumber(r.ti1.num(), "$#,#0.00")));
        EXPECT_TRUE(
            has(fhh, "Total Gross Monthly Income:\\tab " + formatNumber(r.ti2.num() / 12, "$#,#0.00")));
        EXPECT_TRUE(has(fhh, " Federal Income Tax:\\tab " + formatNumber(r.ftl1.num() / 12, "#,#0.00")));
        EXPECT_TRUE(has(fhh, "State Income Tax:\\tab " + formatNumber(r.estl2.num() / 12, "#,#0.00")));
        EXPECT_TRUE(has(fhh, " Social Security:\\tab " + formatNumber(r.ficatax1.num() / 12, "#,#0.00")));
        EXPECT_TRUE(has(fhh, "Total Net Monthly Income:\\tab " + formatNumber(r.nmi2.num(), "$#,#0.00")));
        EXPECT_TRUE(has(fhh, "IV. \\tab  " + numberText(100 * r.gp.num()) + "% "));
        // Section IV's equation holds: the minimum follows the product of 0%, and above the table's
        // top the percentage is applied to the top.
        const std::string support = formatNumber(r.msa.num(), "$#,#0.00");
        if (r.mincs.num() == 1)
            EXPECT_TRUE(has(fhh, "= \\tab $0.00 (minimum " + support + ")\\par"));
        else
            EXPECT_TRUE(has(fhh, "= \\tab " + support));
        // Comparing two booleans checks both directions: the note must appear when maxcs is 1 and
        // must be missing in the other cases.
        EXPECT_EQ(has(fhh, "x \\tab $10,000.00 \\tab = \\tab " + support + " (Beyond Guidelines)\\par"),
                  r.maxcs.num() == 1);
    }
}

// The figures expected here are written out from a calculation by hand. Form2Cases compares the
// page with the record, so an error in the calculation itself would pass there, because both sides
// would share it. Here it would not.
TEST_F(CourtDocuments, Form2TwoParentCaseByHand) {
    // Noncustodial: single, wages 40,000, claiming no child. Custodial: head of household claiming
    // one child, wages 20,000. One child for support; the supplied tables' figures.
    workingParents("40000", "20000");
    // The rows print yearly figures divided by 12 and rounded only for printing: 4,296.25 / 12
    // gives 358.02, 1,756.005 / 12 gives 146.33 and 489.1856 / 12 gives 40.77. The custodial
    // parent's credit of 1,000 is larger than the tax of 535, and the row stops at 0.00 instead of
    // going negative.
    documents().doform2();
    const std::string fhh = record().fhh.str();
    // Monthly: noncustodial federal 4,296.25 (40,000 - 3,400 - 5,350 = 31,250 taxable, 782.50 + 15 %
    // of 23,425), Iowa 1,756.005 (34,003.75 taxable: 1,310.23 + 6.8 % of 7,143.75, less 40), FICA
    // 3,060; custodial federal 535 less the 1,000 child tax credit, Iowa 489.1856 (15,800 taxable:
    // 381.95 + 6.12 % of 3,713, less 120), FICA 1,530. Net 30,887.745 and 17,980.8144 a year.
    for (const char* row :
         {"Noncustodial Parent Income:\\tab $40,000.00\\tab Custodial Parent Income:\\tab "
          "$20,000.00\\par ",
          "Total Gross Monthly Income:\\tab $3,333.33\\tab Total Gross Monthly Income:\\tab "
          "$1,666.67\\par ",
          " Federal Income Tax:\\tab 358.02\\tab Federal Income Tax:\\tab 0.00\\par ",
          " State Income Tax:\\tab 146.33\\tab State Income Tax:\\tab 40.77\\par ",
          " Social Security:\\tab 255.00\\tab Social Security:\\tab 127.50\\par ",
          " Union Dues:\\tab 0.00\\tab Union Dues:\\tab 0.00\\par ",
          " Total Net Monthly Income:\\tab $2,573.98\\tab Total Net Monthly Income:\\tab "
          "$1,498.40\\par ",
          "Noncustodial Parent's Total Net Monthly Income:\\tab $2,573.98\\par ",
          "Custodial Parent's Total Net Monthly Income:\\tab $1,498.40\\par ",
          "Number of Children for Whom Support is Sought: 1\\par ",
          // Custodial 1,499 (rounded up) is the row up to 1,500; noncustodial 2,574
          // the column up to 3,000: 18 %, of 2,573.97875 = 463.316175.
          "Guidelines Percentage/Specified Dollar Amount:\\tab $463.32\\par ",
          "IV. \\tab  18% \\tab x \\tab $2,573.98 \\tab = \\tab $463.32\\par ",
          "Extraordinary Visitation Adjustment - None\\par ", "\\tab None\\par "})
        EXPECT_TRUE(has(fhh, row)) << row;
}

TEST_F(CourtDocuments, Form2SectionEightAgainstTheMainWindow) {
    // Each lowered number calculated on the main window by hand gives the figures the worksheet shows.
    workingParents("60000", "20000");
    main().Combo13.setText("3");
    main().Combo14.setText("148 to 166");
    documents().doform2();
    // The text is copied before the loop because the loop changes the inputs and recalculates.
    // Both smaller numbers are then looked up in the one worksheet built for three children.
    const std::string fhh = record().fhh.str();
    for (const char* children : {"2", "1"}) {
        SCOPED_TRACE(children);
        main().Combo13.setText(children);
        documents().calc();
        const std::string percent = numberText(100 * record().gp.num()) + "%";
        // The two lines differ in where the X stands: for one child it begins the column, and for
        // two children blanks push it further in. The percentage, net income and support after it
        // come from the main window's calculation for that number.
        EXPECT_TRUE(has(fhh, "\\tab " + percent + "\\tab " +
                                 (std::string(children) == "2" ? "                X" : "X") + "\\tab " +
                                 formatNumber(record().nmi1.num(), "$#,#0.00") + "\\tab =  \\tab " +
                                 formatNumber(record().msa.num(), "$#,#0.00")));
        EXPECT_TRUE(has(fhh, "Number of children\\ulnone :  " + std::string(children) + "\\par "));
    }
    // Each smaller number has its own visitation part, because the band "148 to 166" applies to
    // both of them.
    EXPECT_TRUE(has(fhh, "VIII-b(1).  EXTRAORDINARY VISITATION ADJUSTMENT "));
    EXPECT_TRUE(has(fhh, "VIII-d(1).  EXTRAORDINARY VISITATION ADJUSTMENT "));
}

TEST_F(CourtDocuments, Form2WorkedChecks) {
    workingParents();
    // One child: "None"; split custody: only the message.
    documents().doform2();
    EXPECT_TRUE(has(record().fhh.str(), "\\pard \\tx720\\plain\\f0\\fs18 \\tab None\\par "));
    EXPECT_FALSE(has(record().fhh.str(), "VIII-a."));
    // Two children leave just one smaller number to work out, so VIII-a appears and VIII-c, which
    // belongs to the second, does not.
    main().Combo13.setText("2");
    documents().doform2();
    EXPECT_TRUE(has(record().fhh.str(), "VIII-a."));
    EXPECT_FALSE(has(record().fhh.str(), "VIII-c."));
    const std::string before = record().fhh.str();
    program.record().split = 2;
    // The value 7 is planted so that finding it unchanged shows that split custody is refused
    // before anything is written to the record. The text of the previous worksheet must survive
    // for the same reason.
    record().v = 7;
    dialogs.expectMessage().withText("This form cannot be used for Split Custody.");
    documents().doform2();
    dialogs.checkDone();
    EXPECT_EQ(record().v.num(), 7);
    EXPECT_EQ(record().fhh.str(), before);
    program.record().split = 0;

    // The visitation block: band "148 to 166", two children, G 90.
    CaseRecord figures;
    // Traced through the block: 20% of 90 is 18.00, which leaves 72.00. That is below the minimum
    // of 75.00, so 75.00 is printed and marked as the minimum. By the week this is 75 x 12 / 52 =
    // 17.31.
    figures.msa = 90;
    figures.gp = 0.29;
    Form2Input worked{figures};
    worked.Combo13 = "2";
    worked.Combo14 = "148 to 166";
    worked.showWeekly = true;
    // One entry is supplied for each smaller number of children. With two children that is the
    // single entry "1", here given the same figures as the case itself.
    worked.reductions = {{"1", figures}};
    DocumentBuilder out;
    // The writer is called directly with made-up figures, without the windows or the calculation.
    // That allows an exact amount of 90, which would be awkward to reach through incomes and
    // taxes.
    writeForm2(worked, out);
    const std::string d = out.text;
    EXPECT_TRUE(has(d, "Extraordinary Visitation Adjustment Percentage:\\tab 20%\\par "));
    EXPECT_TRUE(has(d, "Extraordinary Visitation Adjustment\\tab $18.00\\par "));
    EXPECT_TRUE(has(
        d, "Guideline Amount Adjusted for Extraordinary Visitation\\tab $75.00\\par \r\n (Minimum)\\par "));
    EXPECT_TRUE(has(d, "Guideline Weekly Amount - Adjusted\\tab $17.31\\par "));
    EXPECT_TRUE(has(d, "IV. \\tab  29% \\tab x "));
}

TEST_F(CourtDocuments, Form2ChildrenRespondentAndTwentyPercent) {
    workingParents();
    main().Text1.setText(kTypedName);
    // The first name contains a slash, the character that also separates the parts of the dates,
    // and it must come out whole. The four flags print in the order given, as Y or N.
    main().List2.addItem(*makeChildLine("Ann/Marie Smith", "03/04/99", {true, false, true, false}));
    main().List2.addItem(*makeChildLine("Bob", "12/31/01", {false, false, false, true}));
    record().represent = "Respondent";
    record().petitioner = "C";
    record().exhibit = "A";
    record().county = "Des Moines";
    Form8& preview = program.form8();
    // Just the marks on the preview window are set here and no override is filled in. That is
    // enough for the note about 20% of gross, so the note follows these marks and not the
    // calculated taxes.
    preview.twentypercent = 1;
    preview.twentypercentnc = 1;
    documents().doform2();
    const std::string fhh = record().fhh.str();
    expectGolden("form2/children_respondent_twenty", fhh);
    EXPECT_TRUE(has(fhh, "\\tab  Respondent's Exhibit A\\par "));
    EXPECT_TRUE(has(fhh, "\\tab Ann/Marie Smith\\tab 03/04/99\\tab  Y N Y N\\par "));
    EXPECT_TRUE(has(fhh, "\\tab Bob\\tab 12/31/01\\tab  N N N Y\\par "));
    EXPECT_TRUE(
        has(fhh, "\\fs14 \\b *Federal Tax, State Tax & FICA calculated to 20% of gross\\b0 \\tab \\par "));
    EXPECT_TRUE(has(fhh, "STATE OF IOWA, COUNTY OF DES MOINES:  ss:"));
    // In the oath the name is in capitals, and ü has become Ü, code U+00DC. The letters must be
    // raised before the name is escaped: raising the escaped text would turn \'fc into \'FC, which
    // still stands for the small ü.
    EXPECT_TRUE(has(fhh, "\\tab I, SMITH \\{JR.\\} \\\\ CO. M\\'dcLLER, do hereby swear"));
    EXPECT_TRUE(has(fhh, "\\tab (Respondent)\\par \\par \\par "));
    EXPECT_TRUE(has(fhh, "(Attorney for Respondent)"));
    EXPECT_TRUE(has(fhh, "Name: " + std::string(kEscapedName)));
    expectFreshCalculation();

    // A line too short to hold its date fails in group 817 and leaves the case as it was.
    main().List2.addItem("Short/");
    dialogs.expectMessage().withText("An error occured generating Worksheet Form #2.  Error code: 5, 817");
    documents().doform2();
    dialogs.checkDone();
    // The failure comes while the smaller numbers of children are part of the work, so the error
    // path has to restore the inputs and the figures just as the normal path does.
    expectFreshCalculation();
}

TEST_F(CourtDocuments, Form2FailuresLeaveTheCaseAsAFreshCalculation) {
    workingParents();
    main().Combo13.setText("3");
    // The groups fail the build at four different places. Wherever it stops, the number of
    // children must be 3 again and the figures must belong to it, not to one of the smaller
    // numbers tried on the way.
    for (int failing : {813, 815, 4112, 177}) {
        SCOPED_TRACE(failing);
        // The number is captured by value, and each turn of the loop replaces the probe of the
        // turn before.
        documents().groupProbe = [failing](int group) {
            if (group == failing) throw DocumentFailure(error::Overflow);
        };
        dialogs.expectMessage().withText("An error occured generating Worksheet Form #2.  Error code: 6, " +
                                         std::to_string(failing));
        documents().doform2();
        dialogs.checkDone();
        EXPECT_EQ(main().Combo13.text(), "3");
        expectFreshCalculation();
    }
}

// ----- the missing-information report ------------------------------------------------------------

TEST_F(CourtDocuments, MissingInformationReport) {
    CaseRecord& r = record();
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
    missinginfo(program);
    dialogs.checkDone();

    // A complete case: the title and the four headings alone.
    main().Text1.setText("John Doe");
    main().Text2.setText("Jane Doe");
    main().firmname = "Doe & Roe";
    r.form2date = "June 1, 2007";
    // One ticked source for each parent is enough, and the two parents may have different ones:
    // the first source here and the second on the next line.
    r.pincsource1check = 1;
    r.rincsource2check = 1;
    // The firm name is stored both on the main window and in the record, and the report asks for
    // both. The last part of this test empties just the main window's and gets the line about the
    // missing name.
    r.firmname = "Doe & Roe";
    r.firmstreet = "1 Main St";
    r.firmcity = "Des Moines";
    r.firmstate = "IA";
    r.firmzip = "50309";
    r.firmphone = "515-555-0100";
    r.copyto1 = "Clerk";
    r.totalassets = 1500;
    // The total of expenses is stored as formatted text while the total of assets is a number. The
    // report has to turn the text into an amount first, which is why "$0.00" further down counts
    // as no expense although it is not empty.
    r.totalex = "$1,234.00";
    Form2& affidavit = program.form2();
    // Two dates are filled in here, the date of the financial information and the date sworn to
    // the notary public. Clearing Combo8 later brings back the line for the sworn date alone.
    for (ui::ComboBox* month : {&affidavit.Combo4, &affidavit.Combo7})
        month->setText("January");
    for (ui::ComboBox* day : {&affidavit.Combo5, &affidavit.Combo8})
        day->setText("1st");
    affidavit.Combo6.setText("");  // the year is not tested
    dialogs.expectMessage().withText(
        "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\r\rCOVER PAGE\r\rFINANCIAL "
        "AFFIDAVIT\r");
    missinginfo(program);
    dialogs.checkDone();

    // Blanks count as filled; only the median source ticked still misses; "$0.00" is no expense; either
    // firm name empty; a deduction the affidavit does not carry; an empty date box.
    r.form2date = " ";
    r.pincsource1check = 0;
    // The third source does not count for the report. With the first one unticked above, the
    // noncustodial parent's income source is reported as missing although a box is ticked.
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
    missinginfo(program);
    dialogs.checkDone();
    // The amount is read past the dollar sign and the thousands comma, a minus sign in front of
    // the dollar sign is kept, and an empty text gives 0.
    EXPECT_EQ(amountValue("$1,234.00"), 1234);
    EXPECT_EQ(amountValue("-$5.50"), -5.5);
    EXPECT_EQ(amountValue(""), 0);
}

// The missing-information report reads these two totals. If they outlived the case they belong to,
// the report for the next case would not say that its assets and expenses are still to be entered.
TEST_F(CourtDocuments, ClearingTheCaseForgetsTheAffidavitTotals) {
    record().totalassets = 1500;
    record().totalex = "$1,234.00";
    program.clearCase();
    EXPECT_TRUE(record().totalassets.isEmpty());
    EXPECT_TRUE(record().totalex.isEmpty());
}

// ----- the analysis ---------------------------------------------------------------------------------

TEST_F(CourtDocuments, AnalysisCases) {
    // setUp changes a fresh case of two working parents just before the analysis is built. Pieces
    // that must be absent matter as much as those present, since many cases replace the table of
    // claimed children with a sentence saying why it is left out.
    struct Case {
        const char* name;
        std::function<void(CourtDocuments&)> setUp;
        std::vector<const char*> lines;   // pieces the report holds
        std::vector<const char*> absent;  // pieces it does not
    };
    const Case cases[] = {
        {"analysis/default",
         [](CourtDocuments&) {},
         {"Noncustodial claims 0 and custodial claims 1", "Noncustodial claims 1 and custodial claims 0",
          "Display of Uncovered Medical Expenses percentage in worksheets has been turned "
          "off.\\par\r\n\\par\r\n}"},
         {"Neither parent has claimed", "automatic update"}},
        {"analysis/no_exemptions",
         [](CourtDocuments& t) { t.main().Combo5.setText("0"); },
         {"Noncustodial claims 0 and custodial claims 0",
          "Neither parent has claimed a child as a tax dependent"},
         {"Noncustodial claims 1"}},
        {"analysis/split",
         [](CourtDocuments& t) {
             // The split figures go straight into the record and agree with each other: one child
             // with each parent, and 400 - 150 = 250 owed. The two percentages differ, 20% and
             // 15%, so printing the wrong parent's would be noticed.
             t.main().Combo13.setText("2");
             t.record().split = 1;
             t.record().splitx = 1;
             t.record().splity = 1;
             t.record().sp4 = 400;
             t.record().sp5 = 150;
             t.record().splitgpx = 0.2;
             t.record().splitgpy = 0.15;
             t.record().splitowe = "NC";
             t.record().splitowe1 = "$250.00";
         },
         {"This is a split custody situation", "  This analysis is not provided for split custody.",
          "Petitioner has 1 child\\par", "Petitioner's Guideline percentage\\tab X15%",
          " John Doe  owes $250.00 in monthly child support"},
         {"could change child support", "Noncustodial claims"}},
        {"analysis/visitation",
         [](CourtDocuments& t) {
             t.main().Combo13.setText("2");
             t.main().Combo14.setText("148 to 166");
         },
         {"Extraordinary visitation percentage:\\tab 20%",
          "  This analysis is not provided with extraordinary visitation.",
          "Some functions, such as determining split custody"},
         {"Noncustodial claims"}},
        {"analysis/minimum",
         [](CourtDocuments& t) { t.main().Text3.setText("5000"); },
         {"** Minimum Child Support under Guidelines", "** Otherwise, 0% of $"},
         {"Beyond Guidelines"}},
        {"analysis/beyond_guidelines",
         [](CourtDocuments& t) { t.main().Text3.setText("250000"); },
         {"** Beyond Guidelines\\par", "** Otherwise, "},
         {"Minimum Child Support"}},
        {"analysis/credits_locked",
         [](CourtDocuments& t) { t.program.form7().Check1.setValue(1); },
         {"  This analysis is not provided when the tax credits cannot be updated."},
         {"Noncustodial claims"}},
        {"analysis/override",
         [](CourtDocuments& t) {
             t.program.form11().Text31.setText("5000");
             t.program.form11().Text38.setText("6000");
         },
         {"  This analysis is not provided when tax overrides are used.",
          " ** Noncustodial Federal Tax Override", "** Noncustodial Federal Standard Deduction Override"},
         {"Noncustodial claims"}},
        {"analysis/refundable_child_care",
         [](CourtDocuments& t) {
             // The low custodial income together with child care costs produces the refundable
             // credit. Nothing is listed as absent for this case.
             t.main().Text4.setText("9000");
             t.main().Text26.setText("3000");
             t.main().Combo17.setText("1");
         },
         {"+ plus child care tax credit refund", "** Custodial parent has refundable child care tax credits"},
         {}},
        {"analysis/update_off",
         [](CourtDocuments& t) { ASSERT_TRUE(writeLines(t.folder / "vlt-autoupdateconfig.txt", {"0"})); },
         {"Note: The automatic update feature in this program has been turned off."},
         {}},
        {"analysis/update_on",
         [](CourtDocuments& t) { ASSERT_TRUE(writeLines(t.folder / "vlt-autoupdateconfig.txt", {"1"})); },
         {},
         {"automatic update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh case of two working parents.
        program.clearCase();
        // The same program runs through all the cases, so whatever a case sets outside the plain
        // inputs is put back here. Otherwise the lock on the credits, for example, would still be
        // on in the override case after it and change the reason that is printed.
        program.record().split = 0;
        program.form7().Check1.setValue(0);
        for (ui::TextBox* box : {&program.form11().Text31, &program.form11().Text38})
            box->setText("");
        // Without the file the automatic update counts as on: the default case expects no note
        // about it, just like the case that writes "1". Removing a file that is not there is no
        // error.
        std::filesystem::remove(folder / "vlt-autoupdateconfig.txt");
        workingParents();
        // The blanks around the name are deliberate. The heading must print it trimmed, while the
        // sentence about who owes support in the split case prints it as typed, which is why two
        // blanks stand before "owes" there.
        main().Text1.setText(" John Doe ");
        c.setUp(*this);
        // The analysis puts other divisions of the claimed children into these two boxes while it
        // works. They must show the user's own choice again when it ends.
        const std::vector<std::string> inputsBefore = {main().Combo4.text(), main().Combo5.text()};
        documents().analysis();
        EXPECT_EQ(record().v.num(), 6);
        const std::string fhh = record().fhh.str();
        EXPECT_EQ(shownFile("~analysis.rtf"), fhh + "\r\n");
        EXPECT_EQ(program.form8().caption(), "PREVIEW - ~analysis.rtf");
        expectGolden(c.name, fhh);
        for (const char* line : c.lines)
            EXPECT_TRUE(has(fhh, line)) << line;
        for (const char* line : c.absent)
            EXPECT_FALSE(has(fhh, line)) << line;
        EXPECT_TRUE(has(fhh, "\\tab John Doe\\tab Jane Doe\\par"));  // names trimmed
        EXPECT_EQ(inputsBefore, (std::vector<std::string>{main().Combo4.text(), main().Combo5.text()}));
        // The split case is left out because its figures were typed into the record and not
        // calculated from the inputs, so a fresh calculation need not give them.
        if (program.record().split.num() == 0) expectFreshCalculation();
    }
}

TEST_F(CourtDocuments, AnalysisPassesAgainstTheMainWindow) {
    workingParents();
    main().Combo4.setText("1");
    main().Combo5.setText("2");
    documents().analysis();
    const std::string fhh = record().fhh.str();
    // The claimed children are 1 + 2 = 3, and the analysis shows every way to divide them: 0 and
    // 3, 1 and 2, 2 and 1, 3 and 0. Each pass is repeated here on the main window and compared
    // with the printed one.
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        main().Combo4.setText(std::to_string(i));
        main().Combo5.setText(std::to_string(3 - i));
        documents().calc();
        const CaseRecord& r = record();
        const std::string pass = "Noncustodial claims " + std::to_string(i) + " and custodial claims " +
                                 std::to_string(3 - i) + "\\par\r\n";
        // All rows of a pass are joined into one text, so their order and line ends are checked
        // too. The last row moves the support from one parent to the other. With the figures of
        // the worksheet checked by hand, 2,573.98 - 463.32 leaves 2,110.66, and 1,498.40 + 463.32
        // gives 1,961.72.
        const std::string rows =
            pass + "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 Net Monthly Income\\tab " +
            valueField(r.nmi1.num()) + "\\tab " + valueField(r.nmi2.num()) + "\\par\r\n" +
            "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 Monthly Child Support Amount\\tab " +
            valueField(r.msa.num()) + "\\par\r\n" +
            "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 Actual Monthly Income\\tab " +
            valueField(formatNumber(r.nmi1.num() - r.msa.num(), "###0.00")) + "\\tab " +
            valueField(formatNumber(r.nmi2.num() + r.msa.num(), "###0.00")) + "\\par\r\n\\par\r\n";
        EXPECT_TRUE(has(fhh, rows));
    }
    // The loop ended with 3 and 0 in the boxes, so the first choice is entered again. The case is
    // calculated before the analysis, and the last check shows that the analysis put back this
    // state and not that of its final pass.
    main().Combo4.setText("1");
    main().Combo5.setText("2");
    documents().calc();
    documents().analysis();
    expectFreshCalculation();
}

TEST_F(CourtDocuments, AnalysisFailuresLeaveTheCaseAsAFreshCalculation) {
    workingParents();
    main().Combo5.setText("2");
    // The two groups stop the analysis at different places, and the claimed numbers must be 0 and
    // 2 again after both. This message has one blank before "Error code", where the other two
    // documents have two, and the texts are compared exactly.
    for (int failing : {1000, 7777}) {
        SCOPED_TRACE(failing);
        record().fhh = "earlier";
        documents().groupProbe = [failing](int group) {
            if (group == failing) throw DocumentFailure(error::Other);
        };
        dialogs.expectMessage().withText("An error occured generating the analysis. Error code: 5, " +
                                         std::to_string(failing));
        documents().analysis();
        dialogs.checkDone();
        EXPECT_EQ(record().fhh.str(), "earlier");
        EXPECT_EQ(main().Combo4.text(), "0");
        EXPECT_EQ(main().Combo5.text(), "2");
        expectFreshCalculation();
    }
}

// The cover page, the worksheet and the analysis each insert the name at their own place, so the
// escaping is checked on all three. An unescaped brace would open or close an RTF group and damage
// the rest of the document.
TEST_F(CourtDocuments, TheTypedNamePrintsAsTypedOnEveryDocument) {
    workingParents();
    main().Text1.setText(kTypedName);
    documents().docoverpage();
    EXPECT_TRUE(has(record().fhh.str(), std::string("Marriage of ") + kEscapedName));
    documents().doform2();
    EXPECT_TRUE(has(record().fhh.str(), std::string("Name: ") + kEscapedName));
    documents().analysis();
    EXPECT_TRUE(has(record().fhh.str(), std::string("\\tab ") + kEscapedName + "\\tab Jane Doe"));
}

// ----- the sample guideline tables -------------------------------------------------------------------

TEST_F(CourtDocuments, SampleTablesAreSaidNearTheTopOfEveryDocumentAndNowhereElse) {
    workingParents();
    main().Combo13.setText("2");
    record().county = "Polk";
    record().docket = "CD 1234";
    record().form2date = "June 1, 2007";
    const std::string line = std::string(kSampleTablesNotice) + "\\par\r\n";
    // Each entry says how to build one document, which header it begins with and the exact text
    // the sample tables must add after it. The analysis sets its font in that line, so its mark
    // differs from the others.
    struct Doc {
        const char* golden;  // nullptr: the affidavits' goldens are their engine's
        rtf::Header header;
        std::function<void()> build;
        std::string mark;  // what follows the header
    };
    const Doc docs[] = {
        {"form2/sample_tables", rtf::Header::B, [&] { documents().doform2(); }, "\\pard " + line},
        {"cover/sample_tables", rtf::Header::C, [&] { documents().docoverpage(); }, "\\pard " + line},
        {"analysis/sample_tables", rtf::Header::E, [&] { documents().analysis(); },
         "\\pard \\plain\\fs20\\f0 " + line},
        {nullptr, rtf::Header::D, [&] { program.dofinancialaffidavit(); }, "\\pard " + line},
        {nullptr, rtf::Header::D, [&] { program.deb(); }, "\\pard " + line},
    };
    for (const Doc& doc : docs) {
        SCOPED_TRACE(doc.golden ? doc.golden : "affidavit");
        // Other tables with the same figures: the document as it always was.
        testing::useOtherTables(folder);
        doc.build();
        // The text is copied because the second build below overwrites it in the record. The two
        // versions come from the same inputs and differ just in the tables lying in the folder.
        const std::string plain = record().fhh.str();
        EXPECT_FALSE(has(plain, kSampleTablesNotice));
        // The supplied tables: the one line right after the header, and nothing else changes.
        folder.seedFromData();
        doc.build();
        const std::string marked = record().fhh.str();
        // The marked document is put together from the plain one: the header, the notice, then the
        // rest unchanged. Comparing the whole text proves both the place of the notice and that
        // the tables change nothing else.
        const size_t header = rtf::header(doc.header).size();
        // If the plain document did not begin with this header, the cut below would fall in the
        // wrong place, so the test stops here.
        ASSERT_EQ(plain.substr(0, header), rtf::header(doc.header));
        EXPECT_EQ(marked, plain.substr(0, header) + doc.mark + plain.substr(header));
        if (doc.golden) expectGolden(doc.golden, marked);
    }

    // The missing-information report: the line under its title.
    testing::useOtherTables(folder);
    // The empty piece is found in every text, so this accepts whatever the report says. Its
    // wording is read from the recorded messages further down.
    dialogs.expectMessage().withTextContaining("");
    missinginfo(program);
    folder.seedFromData();
    dialogs.expectMessage().withTextContaining(std::string("MISSING INFORMATION REPORT\r") +
                                               kSampleTablesNotice + "\r\rWORKSHEET FORM 1\r");
    missinginfo(program);
    dialogs.checkDone();
    const std::vector<std::string> reports = dialogs.messageTexts();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(has(reports[0], kSampleTablesNotice));
    // The title "MISSING INFORMATION REPORT" has 26 characters and its line end makes 27. The
    // notice goes in at that point with a line end of its own.
    EXPECT_EQ(reports[1], reports[0].substr(0, 27) + kSampleTablesNotice + "\r" + reports[0].substr(27));
}

// ----- the credit line --------------------------------------------------------------------------------

TEST_F(CourtDocuments, EveryFooterPrintsTheCreditLineSettingReadOnce) {
    workingParents();
    main().firmname = "Doe & Roe";
    // The setting must be in the folder before the first document is built, because that is when
    // it is read. The first line is the credit and the second the telephone number. The blanks
    // around the credit are dropped and its braces are escaped.
    ASSERT_TRUE(writeLines(folder / "vlt-credit.txt",
                           {"  Sample Support 2007 - Sample {Press}  ", "(515) 555-0123"}));
    const std::string credit = "Sample Support 2007 - Sample \\{Press\\}";
    struct Doc {
        const char* name;
        std::function<void()> build;
        std::string footer;
    };
    const Doc docs[] = {
        {"Form #1", [&] { documents().doform1(); }, "Prepared by Doe & Roe with " + credit + "\\par"},
        {"Form #2", [&] { documents().doform2(); }, "Prepared by Doe & Roe with " + credit + "\\par "},
        {"cover page", [&] { documents().docoverpage(); }, "Prepared by Doe & Roe with " + credit + "\\par "},
        {"affidavit", [&] { program.dofinancialaffidavit(); },
         "Prepared by Doe & Roe with " + credit + "\\par"},
        {"altered affidavit", [&] { program.deb(); },
         "\\fs16 " + credit + " - telephone (515) 555-0123\\par"},
    };
    // The first round reads the setting, and the file is replaced at its end. The second round
    // must still print the first credit in all five documents, which shows that no document reads
    // the file again.
    for (int round = 0; round < 2; ++round) {
        for (const Doc& doc : docs) {
            SCOPED_TRACE(doc.name);
            doc.build();
            const std::string fhh = record().fhh.str();
            EXPECT_TRUE(has(fhh, doc.footer));
            EXPECT_FALSE(has(fhh, "Torvik"));
            // The telephone number belongs to the footer of the altered affidavit alone. The other
            // four must not print it although the setting supplies it.
            EXPECT_EQ(has(fhh, "555-0123"), std::string(doc.name) == "altered affidavit");
        }
        // The setting is read once a run: a changed file counts from the next start.
        ASSERT_TRUE(writeLines(folder / "vlt-credit.txt", {"Another Credit"}));
    }
}

TEST_F(CourtDocuments, WithoutTheSettingTheCreditLineIsTodaysAndNoTelephoneIsPrinted) {
    workingParents();
    // A named pipe in the setting's place is not read (nor waited for): the default.
    ASSERT_EQ(::mkfifo((folder / "vlt-credit.txt").c_str(), 0600), 0);
    // Opening a pipe for reading normally waits until something opens it for writing, which
    // nothing here does. A program that simply opened the setting would hang at this call, so it
    // has to see first that this is no ordinary file.
    program.deb();
    const std::string altered = record().fhh.str();
    EXPECT_TRUE(has(altered, "\\fs16 Veltrane 2007 - Torvik & Mayhew Publishing\\par"));
    EXPECT_FALSE(has(altered, "telephone"));
    EXPECT_FALSE(has(altered, "555"));
    program.dofinancialaffidavit();
    EXPECT_TRUE(has(record().fhh.str(), "with Veltrane 2007 - Torvik & Mayhew Publishing\\par"));
    documents().docoverpage();
    EXPECT_TRUE(has(record().fhh.str(), "with Veltrane 2007 - Torvik & Mayhew Publishing\\par "));
}

// ----- the callers ----------------------------------------------------------------------------------

TEST_F(CourtDocuments, TheFormsMenuTheAnalysisButtonAndTheDocumentList) {
    workingParents();
    Form1& form = main();
    form.show();
    struct Row {
        int row;
        const char* file;
    };
    for (const Row& r : {Row{1, "~form2.rtf"}, Row{2, "~Cover_Page.rtf"}, Row{5, "~analysis.rtf"}}) {
        SCOPED_TRACE(r.row);
        // The preview is hidden and the petitioner emptied before each choice, so that what is
        // found afterwards was done by this choice and not left over from the one before.
        program.form8().hide();
        record().petitioner = "";
        // Moving the pointer over the button is enough to open the list; there is no click.
        // Choosing a row closes it again.
        ui::user::mouseMove(form.Command5, 10, 10);
        ASSERT_TRUE(form.List4.visible());
        ASSERT_TRUE(ui::user::selectRow(form.List4, r.row));
        EXPECT_FALSE(form.List4.visible());
        // The calls from the menu fill in the empty petitioner before the document is built. The
        // other tests call the document methods directly and do not pass through this step.
        EXPECT_EQ(record().petitioner.str(), "C");
        EXPECT_TRUE(program.form8().visible());
        EXPECT_EQ(program.form8().caption(), std::string("PREVIEW - ") + r.file);
    }

    // The Analysis button.
    form.show();
    program.form8().hide();
    record().fhh = "";
    record().petitioner = "";
    ASSERT_TRUE(ui::user::click(form.Command15));
    EXPECT_EQ(record().petitioner.str(), "C");
    EXPECT_EQ(record().v.num(), 6);
    EXPECT_TRUE(has(record().fhh.str(), "WARNINGS AND PRECAUTIONS"));
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~analysis.rtf");

    // Row 14: the report in one box.
    form.show();
    dialogs.expectMessage().withTextContaining("MISSING INFORMATION REPORT\r");
    ui::user::mouseMove(form.Command5, 10, 10);
    ASSERT_TRUE(ui::user::selectRow(form.List4, 14));
    dialogs.checkDone();

    // Row 4: the questionnaire handed to the launcher with its full path, nothing previewed.
    program.form8().hide();
    // The questionnaire is an existing file that is just handed over, so the record must come
    // through unchanged. These two values are kept to prove it.
    const double v = record().v.num();
    const std::string fhh = record().fhh.str();
    ui::user::mouseMove(form.Command5, 10, 10);
    ASSERT_TRUE(ui::user::selectRow(form.List4, 4));
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, program.folder() + "vlt-wp");
    EXPECT_EQ(desktop.started[0].arguments, std::vector<std::string>{program.folder() + "questionaire.rtf"});
    EXPECT_FALSE(program.form8().visible());
    EXPECT_EQ(record().v.num(), v);
    EXPECT_EQ(record().fhh.str(), fhh);

    // The document window's own list.
    Form5& window = program.form5();
    window.show();
    for (const Row& r : {Row{1, "~form2.rtf"}, Row{2, "~Cover_Page.rtf"}, Row{5, "~analysis.rtf"}}) {
        SCOPED_TRACE(r.row);
        program.form8().hide();
        window.show();
        ASSERT_TRUE(ui::user::selectRow(window.List4, r.row));
        EXPECT_EQ(program.form8().caption(), std::string("PREVIEW - ") + r.file);
    }
    window.show();
    ASSERT_TRUE(ui::user::selectRow(window.List4, 4));
    // The count is for the whole test: one start from the main window's list and one from this
    // list.
    EXPECT_EQ(desktop.started.size(), 2u);
}

// A folder name with a blank must reach the launcher inside one argument. If the command were put
// together as a single line and split at blanks, the path would break after "Program".
TEST_F(CourtDocuments, TheQuestionnaireGoesToALauncherInAFolderWithABlank) {
    testing::TempFolder spaced;
    const fs::path withBlank = spaced.path() / "Program Files";
    fs::create_directories(withBlank);
    for (const auto& entry : fs::directory_iterator(testing::dataFolder()))
        fs::copy(entry.path(), withBlank / entry.path().filename());
    // The second program gets its own dialogs and desktop, so its starts and messages do not mix
    // with those of the fixture's program.
    ui::testing::ScriptedDialogs answers;
    ui::testing::RecordingDesktop launcher;
    launcher.startResult = false;  // the launcher is missing: nothing is said
    Program other{answers, launcher, withBlank.string() + "/", machine.folder(), testing::midYear2007};
    other.form5().doquestionaire();
    ASSERT_EQ(launcher.started.size(), 1u);
    // The list must hold exactly one element, the full path with its blank and without added
    // quotes.
    EXPECT_EQ(launcher.started[0].arguments,
              std::vector<std::string>{withBlank.string() + "/questionaire.rtf"});
    EXPECT_TRUE(fs::exists(withBlank / "questionaire.rtf"));
    answers.checkDone();
}

TEST_F(CourtDocuments, TheTwentyPercentItemSwitchesThePresetAndShowsForm2) {
    workingParents();
    documents().calc();
    const double before = record().msa.num();
    // Twenty percent of the yearly income is divided evenly over the three taxes: 52,000 x 0.2 =
    // 10,400, and a third of that goes into each box. The amount is not rounded to cents before it
    // is turned into text.
    const std::string preset = numberText(0.2 * record().fyr1.num() / 3);
    Form8& preview = program.form8();
    preview.show();
    Form11& overrides = program.form11();
    overrides.Text40.setText("123");  // a typed override the preset replaces

    // The questions are expected in the order they are asked: whether to go on, then one for each
    // parent. Answering yes for the noncustodial parent alone shows that the two are handled
    // separately.
    dialogs.expectMessage(ui::Answer::Yes)
        .withText(
            "This will set the overrides to 20% of gross income evenly divided over federal, state and "
            "FICA.\r\rContinue?")
        .withTitle("20% of Gross Calculation");
    dialogs.expectMessage(ui::Answer::Yes)
        .withText("Do you want to set NONCUSTODIAL income to 20% of gross?");
    dialogs.expectMessage(ui::Answer::No).withText("Do you want to set CUSTODIAL income to 20% of gross?");
    dialogs.expectMessage().withTextContaining("Monthly child support changed from " +
                                               formatNumber(before, "$##,##0.00") + " to ");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 1);
    EXPECT_EQ(preview.twentypercentnc.num(), 1);
    EXPECT_EQ(preview.twentypercentc.num(), 0);
    for (ui::TextBox* box : {&overrides.Text31, &overrides.Text32, &overrides.Text37})
        EXPECT_EQ(box->text(), preset) << box->name();
    // The custodial boxes end up empty although that parent was declined, so the 123 typed above
    // is gone. Switching the preset on does not keep overrides typed earlier.
    for (ui::TextBox* box : {&overrides.Text40, &overrides.Text41, &overrides.Text42})
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(preview.caption(), "PREVIEW - ~form2.rtf");
    EXPECT_TRUE(has(record().fhh.str(),
                    "\\fs14 \\b *Federal Tax, State Tax & FICA calculated to 20% of gross\\b0 \\tab \\par "));

    // Again: the preset goes, the case is recalculated and Form #2 shown without the note.
    dialogs.expectMessage().withText("20 percent removed - click again to reactivate 20%");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 0);
    EXPECT_EQ(overrides.Text31.text(), "");
    EXPECT_FALSE(has(record().fhh.str(), "calculated to 20% of gross"));
    // With the overrides emptied, the support must be back at the amount from before the preset.
    // This shows that the case was recalculated and not just the note removed.
    EXPECT_DOUBLE_EQ(record().msa.num(), before);

    // Neither parent chosen: the preset is switched off again at once.
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("Continue?");
    dialogs.expectMessage(ui::Answer::No).withTextContaining("NONCUSTODIAL");
    // "CUSTODIAL income" is also part of the question about the noncustodial parent, so this piece
    // alone does not tell the two apart. It is the order of the questions that does.
    dialogs.expectMessage(ui::Answer::No).withTextContaining("CUSTODIAL income");
    dialogs.expectMessage().withText("20 percent removed - click again to reactivate 20%");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 0);
}

TEST_F(CourtDocuments, AFileThatCannotBeWrittenShowsTheViewingHelp) {
    workingParents();
    for (const char* file : {"~form2.rtf", "~Cover_Page.rtf", "~analysis.rtf"})
        fs::create_directory(folder / file);  // a folder where the file should go
    // All three methods have the same signature, so they can be run through one list of member
    // pointers. Each must offer the viewing help once and leave the preview hidden.
    for (auto build : {&Form5::doform2, &Form5::docoverpage, &Form5::analysis}) {
        dialogs.expectMessage(ui::Answer::No).withTitle(kHelpViewingTitle).withText(helpViewingText());
        (documents().*build)();
        dialogs.checkDone();
        EXPECT_FALSE(program.form8().visible());
    }
    // The file is written after the figures have been worked out. A failure at that late point
    // must still leave the inputs and the calculation as they were.
    expectFreshCalculation();
}

}  // namespace
}  // namespace velt
