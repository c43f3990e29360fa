// Worksheet Form #1 through the headless program: the exact bytes of each case against its golden
// file, and the printed figures against the case record.
//
// A golden file that differs is written next to it as <case>.rtf.new for review; VELT_UPDATE_GOLDEN=1
// replaces the golden files instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "calculation/every_other_year_window.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "documents/worksheet_form1.h"
#include "mainscreen/main_window.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

std::string money(double n) {
    return formatNumber(n, "$##,##0.00");
}

// The text after `label` up to the end of its paragraph ("\par"), or "(missing)".
std::string after(const std::string& rtf, const std::string& label, size_t from = 0) {
    const size_t at = rtf.find(label, from);
    if (at == std::string::npos) return "(missing: " + label + ")";
    const size_t start = at + label.size();
    return rtf.substr(start, rtf.find("\\par", start) - start);
}
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

fs::path goldenFolder() {
    return testing::dataFolder().parent_path() / "documents" / "testdata" / "form1";
}

class Worksheet : public ::testing::Test, protected testing::ProgramParts {
  protected:
    Worksheet() {
        folder.seedFromData();
        // The supplied figures in tables that are not the supplied samples: no sample mark.
        testing::useOtherTables(folder);
        setCurrentFolder(folder.folder());
        main.show();
    }
    ~Worksheet() override { setCurrentFolder(previous); }

    // The worksheet as the program wrote it.
    std::string written() { return readBytes(folder / "~form1.rtf").value_or(""); }

    void expectGolden(const std::string& name) {
        const std::string bytes = written();
        ASSERT_FALSE(bytes.empty());
        const fs::path golden = goldenFolder() / (name + ".rtf");
        const char* update = std::getenv("VELT_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            ASSERT_TRUE(replaceFile(golden, bytes));
            return;
        }
        const std::optional<std::string> expected = readBytes(golden);
        ASSERT_TRUE(expected) << "no golden file " << golden;
        if (*expected != bytes) {
            (void)replaceFile(golden.string() + ".new", bytes);
            FAIL() << name << ": the worksheet differs from " << golden << " (see " << golden << ".new)";
        }
    }

    // Two working parents; two children live with the custodial parent.
    void twoParents() {
        main.Text1.setText("Alex Sample");
        main.Text2.setText("Blair Sample");
        main.Text3.setText("52000.00");
        main.Text4.setText("31000.00");
        main.Text13.setText("1800");
        main.Text21.setText("900");
        main.Combo13.setText("2");
    }

    // Every party field, both worksheet options; the custodial parent petitions and the firm
    // represents the respondent.
    void everyField() {
        twoParents();
        main.Text5.setText("6000.00");
        main.Text11.setText("240");
        main.Text12.setText("1500");
        main.Text14.setText("300");
        main.Text16.setText("2400");
        main.Text17.setText("600");
        main.Text23.setText("1200");
        main.Text26.setText("3600");
        main.Combo17.setText("1");
        main.Combo2.setText("1");
        main.firmname = "Sample Preparing Firm LLP";
        // Credits typed by hand, kept from the calculation's own.
        windows.form7().Check1.setValue(1);
        windows.form7().Text2.setText("150");
        CaseRecord& r = record();
        r.petitioner = "C";
        r.represent = "Respondent";
        r.pemp1name = "Sample Tool Works";
        r.pemp1gyi = "52,000 a year";
        r.pemp2name = "Sample Consulting";
        r.pemp2gyi = "6000";
        r.remp1name = "Sample County Schools";
        r.remp1gyi = "31000";
        r.exhibit = "B";
        r.docket = "CDCD 000123 (sample)";
        r.county = "Sample";
        r.lawyername = "Dana Sample";
        r.lawyerpin = "AT0000000";
        r.firmname = "Sample & Sample, P.C.";
        r.incimpp = "none";
        r.incimpr = "$1,000 a month";
        r.estincp = "as shown";
        r.estincr = "as shown";
        r.deviations = "None requested (sample)";
        r.requestedsupportamt = "$700.00";
        documents().Check1.setValue(1);
        documents().Check2.setValue(1);
    }

    Form5& documents() { return program.form5(); }
    CaseRecord& record() { return program.record(); }

    // The figures of sections III and IV against the case record.
    void expectStandardFigures(const std::string& rtf, size_t from = 0) {
        const CaseRecord& r = record();
        EXPECT_EQ(after(rtf, "Custodial parent's net monthly income: \\tab", from), money(r.nmi2.num()));
        EXPECT_EQ(after(rtf, "Noncustodial parent's net monthly income:\\tab ", from), money(r.nmi1.num()));
        EXPECT_EQ(after(rtf, "Guideline percentage\\tab  ", from), numberText(r.gp.num() * 100) + "%");
        EXPECT_EQ(after(rtf, "Guideline monthly amount of support\\tab ", from), money(r.msa.num()));
    }
    void expectVisitation(const std::string& rtf, double rate) {
        const CaseRecord& r = record();
        const double msa = r.msa.num();
        EXPECT_EQ(after(rtf, "Extraordinary Visitation Adjustment:\\tab "), money(rate * msa));
        double adjusted = msa - rate * msa;
        const double floor = 75;  // two children
        const bool minimum = adjusted < floor;
        if (minimum) adjusted = floor;
        EXPECT_EQ(after(rtf, "Guideline Monthly Amount - Adjusted\\tab "), money(adjusted));
        EXPECT_EQ(rtf.find("Minimum child support under guidelines") != std::string::npos, minimum);
        // The preview's amount is the visitation-reduced one of the calculation.
        EXPECT_NEAR(r.emsa.num(), adjusted, 0.005);
    }

    Program& windows = program;
    Form1& main = program.form1();
    std::string previous = currentFolder();
};

TEST_F(Worksheet, TwoParentCaseByHand) {
    // Noncustodial: single, wages 40,000, claiming no child. Custodial: head of household claiming
    // one child, wages 20,000. One child for support; the supplied tables' figures.
    main.Text1.setText("Alex Sample");
    main.Text2.setText("Blair Sample");
    main.Text3.setText("40000.00");
    main.Text4.setText("20000.00");
    record().petitioner = "NC";
    documents().doform1();
    const std::string rtf = written();
    const size_t two = rtf.find("NET MONTHLY INCOME OF RESPONDENT");
    ASSERT_NE(two, std::string::npos);
    const std::string pageOne = rtf.substr(0, two), pageTwo = rtf.substr(two);
    struct Line {
        const char* label;
        const char* figure;
    };
    // Page I, the noncustodial parent. Federal: 40,000 - 3,400 exemption - 5,350 standard =
    // 31,250 taxable; 782.50 + 15 % of 23,425 = 4,296.25. Iowa: 40,000 - 4,296.25 - 1,700 =
    // 34,003.75; 1,310.23 + 6.8 % of 7,143.75 = 1,796.005, less 40 = 1,756.005. FICA 7.65 % =
    // 3,060. Net 40,000 - 4,296.25 - 1,756.005 - 3,060 = 30,887.745, 2,573.97875 a month.
    const Line noncustodial[] = {
        {"Gross Annual Taxable Income \\tab ", "$40,000.00"},
        {"self plus 0 dependents \\tab ", "<3,400.00>"},
        {"filing as Single \\tab ", "<5,350.00>"},
        {"Net taxable income - federal:\\tab ", "$31,250.00"},
        {"Final federal tax liability:\\tab ", "<4,296.25>"},
        {"Net taxable income - state:\\tab ", "$34,003.75"},
        {"State tax liability (tables):\\tab ", "$1,796.01"},
        {"less pers/dep. credits:\\tab ", "<40.00>"},
        {"Final state tax liability:\\tab ", "<1,756.01>"},
        {"Annual Social Security and Medicare tax liability\\tab ", "<3,060.00>"},
        {"Net Annual Income:\\b0\\tab ", "$30,887.75"},
        {"Average Monthly Income: (Petitioner)\\b0\\tab ", "$2,573.98"},
    };
    for (const Line& line : noncustodial)
        EXPECT_EQ(after(pageOne, line.label), line.figure) << line.label;
    EXPECT_EQ(pageOne.find("Federal Tax Liability:"), std::string::npos) << "no federal credits";
    // Page II, the custodial parent. Federal: 20,000 - 6,800 - 7,850 = 5,350 taxable, 535 tax,
    // less the 1,000 child tax credit: 0. Iowa: 20,000 - 4,200 = 15,800; 381.95 + 6.12 % of 3,713 =
    // 609.1856, less 3 x 40 = 489.1856. FICA 1,530. Net 17,980.8144, 1,498.4012 a month.
    const Line custodial[] = {
        {"Gross Annual Taxable Income \\tab ", "$20,000.00"},
        {"self plus 1 dependents \\tab ", "<6,800.00>"},
        {"filing as Head of Household \\tab ", "<7,850.00>"},
        {"Net taxable income - federal:\\tab ", "$5,350.00"},
        {"Federal Tax Liability:\\tab ", "$535.00"},
        {"Federal Tax Credits\\tab ", "<1,000.00>"},
        {"Final federal tax liability:\\tab ", "<0.00>"},
        {"Net taxable income - state:\\tab ", "$15,800.00"},
        {"State tax liability (tables):\\tab ", "$609.19"},
        {"less pers/dep. credits:\\tab ", "<120.00>"},
        {"Final state tax liability:\\tab ", "<489.19>"},
        {"Annual Social Security and Medicare tax liability\\tab ", "<1,530.00>"},
        {"Net Annual Income:\\b0\\tab ", "$17,980.81"},
        {"Average Monthly Income: (Respondent)\\b0\\tab ", "$1,498.40"},
    };
    for (const Line& line : custodial)
        EXPECT_EQ(after(pageTwo, line.label), line.figure) << line.label;
    // Section III: custodial 1,498.40 rounds up to 1,499, the row up to 1,500; noncustodial 2,574
    // the column up to 3,000: 18 %. 18 % of 2,573.97875 = 463.316175.
    EXPECT_EQ(after(rtf, "Custodial parent's net monthly income: \\tab"), "$1,498.40");
    EXPECT_EQ(after(rtf, "Noncustodial parent's net monthly income:\\tab "), "$2,573.98");
    EXPECT_EQ(after(rtf, "Number of children for whom support is sought: \\tab "), "1");
    EXPECT_EQ(after(rtf, "Guideline percentage\\tab "), " 18%");
    EXPECT_EQ(after(rtf, "Guideline monthly amount of support\\tab "), "$463.32");
    EXPECT_EQ(after(rtf, "(only if court-ordered visitation exceeds 127 overnights per year) "), " - None");
}

TEST_F(Worksheet, SampleTablesAreSaidRightAfterTheHeader) {
    twoParents();
    documents().doform1();
    const std::string plain = written();
    EXPECT_EQ(plain.find("sample tables"), std::string::npos);
    // The supplied tables: the same worksheet with the one line after the header.
    folder.seedFromData();
    documents().doform1();
    const std::string marked = written();
    const std::string header = rtf::header(rtf::Header::A);
    ASSERT_EQ(plain.substr(0, header.size()), header);
    EXPECT_EQ(marked, header + "\\pard " + kSampleTablesNotice + "\\par\r\n" + plain.substr(header.size()));
    expectGolden("sample-tables");
}

TEST_F(Worksheet, SharedCustodyWithEqualAmountsNamesNobodyAsOwing) {
    // Two parents alike, each single and claiming no child: both passes give the same support.
    main.Text1.setText("Alex Sample");
    main.Text2.setText("Blair Sample");
    main.Text3.setText("52000.00");
    main.Text4.setText("52000.00");
    main.Combo5.setText("0");
    main.Combo12.setText("Single");
    main.Combo13.setText("2");
    program.calc();
    ui::user::mouseMove(main.Command5, 10, 10);
    ASSERT_TRUE(ui::user::selectRow(main.List4, 7));  // "  Shared Custody"
    Form16& window = program.form16();
    ASSERT_TRUE(window.visible());
    window.Combo1.setText("Single");
    window.Combo3.setText("Single");
    ASSERT_TRUE(ui::user::pick(window.Combo2, "0"));
    ASSERT_TRUE(window.Label10.caption().ends_with("cancels out."));
    ASSERT_TRUE(ui::user::click(window.Command1));
    const std::string rtf = written();
    ASSERT_NE(rtf.find("SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION"), std::string::npos);
    EXPECT_EQ(after(rtf, "\\tab\\tab The offset of "), "$0.00 cancels out: neither parent owes the other");
    EXPECT_EQ(rtf.find("is owed by \\par"), std::string::npos);
}

TEST_F(Worksheet, OneParentWithTheMinimumAmount) {
    main.Text1.setText("Casey Sample");
    main.Text3.setText("4000.00");
    main.Combo14.setText("167 and more");
    documents().doform1();
    const std::string rtf = written();
    const CaseRecord& r = record();
    ASSERT_EQ(r.mincs.num(), 1);
    EXPECT_EQ(r.msa.num(), 50);
    expectStandardFigures(rtf);
    EXPECT_EQ(after(rtf, "Guideline percentage\\tab  "), "0%");
    // D is a quarter of $50, E goes back up to the floor and carries the mark.
    EXPECT_EQ(after(rtf, "Extraordinary Visitation Adjustment:\\tab "), "$12.50");
    EXPECT_EQ(after(rtf, "Guideline Monthly Amount - Adjusted\\tab "), "$50.00");
    EXPECT_NE(rtf.find("* Minimum child support under guidelines"), std::string::npos);
    // A new case: the noncustodial parent petitions and the firm represents the petitioner.
    EXPECT_EQ(after(rtf, "NET MONTHLY INCOME OF PETITIONER\\b0, "), "CASEY SAMPLE");
    EXPECT_EQ(after(rtf, "Average Monthly Income: (Petitioner)\\b0\\tab "), money(r.nmi1.num()));
    EXPECT_EQ(after(rtf, "Average Monthly Income: (Respondent)\\b0\\tab "), money(r.nmi2.num()));
    // No options: no weekly amounts, no uncovered medical section.
    EXPECT_EQ(rtf.find("Weekly"), std::string::npos);
    EXPECT_EQ(rtf.find("VI. UNCOVERED"), std::string::npos);
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    EXPECT_TRUE(program.form8().visible());
    expectGolden("one-parent-minimum");
}

TEST_F(Worksheet, ACaseAboveTheTablesTopIsLabelledSoNeverAsTheMinimum) {
    main.Text1.setText("Casey Sample");
    main.Text3.setText("400000.00");
    main.Combo14.setText("167 and more");
    documents().doform1();
    const std::string rtf = written();
    ASSERT_EQ(record().maxcs.num(), 1);
    // The guideline amount carries the system's one wording for it, and no row of its own.
    EXPECT_EQ(rtf.find("guidelines' top"), std::string::npos);
    EXPECT_EQ(count(rtf, "Beyond Guidelines"), 1u);
    EXPECT_EQ(rtf.find("Minimum child support"), std::string::npos);
    EXPECT_EQ(after(rtf, "Guideline monthly amount of support\\tab "),
              money(record().msa.num()) + " (Beyond Guidelines)");
}

TEST_F(Worksheet, TwoParentsWithEveryFieldAndBothOptions) {
    everyField();
    documents().doform1();
    const std::string rtf = written();
    const CaseRecord& r = record();
    expectStandardFigures(rtf);
    // The custodial parent petitions: page I is hers, page II his.
    EXPECT_EQ(after(rtf, "NET MONTHLY INCOME OF PETITIONER\\b0, "), "BLAIR SAMPLE");
    EXPECT_EQ(after(rtf, "NET MONTHLY INCOME OF RESPONDENT\\b0, "), "ALEX SAMPLE");
    EXPECT_EQ(after(rtf, "Average Monthly Income: (Petitioner)\\b0\\tab "), money(r.nmi2.num()));
    EXPECT_EQ(after(rtf, "Average Monthly Income: (Respondent)\\b0\\tab "), money(r.nmi1.num()));
    EXPECT_EQ(after(rtf, "Net Annual Income:\\b0\\tab "), money(r.nai2.num()));
    EXPECT_EQ(after(rtf, "Net Annual Income:\\b0\\tab ", rtf.find("RESPONDENT")), money(r.nai1.num()));
    // Employers as typed; the federal credits of the credits window.
    EXPECT_EQ(after(rtf, "\\tab Sample Tool Works\\tab "), "52,000 a year");
    EXPECT_EQ(after(rtf, "Federal Tax Credits\\tab "), "<150.00>");
    EXPECT_EQ(after(rtf, "less spousal support: \\tab "),
              "<" + formatNumber(r.sspo1.num(), "##,##0.00") + ">");
    EXPECT_EQ(after(rtf, "Net child care expenses: (1 child)\\tab "),
              "<" + formatNumber(r.ncce2.num(), "##,##0.00") + ">");
    // Weekly amount and the uncovered medical shares.
    EXPECT_EQ(after(rtf, "Guideline weekly amount of support\\tab "), money(r.msa.num() * 12 / 52));
    const double share = std::nearbyint(100 * r.nmi1.num() / (r.nmi1.num() + r.nmi2.num()));
    EXPECT_EQ(after(rtf, "Alex Sample  "), numberText(share) + "%");
    EXPECT_EQ(after(rtf, "Blair Sample  "), numberText(100 - share) + "%");
    // The respondent (the noncustodial parent) swears; the exhibit is the respondent's.
    EXPECT_NE(rtf.find("\\tab Respondent's Exhibit B"), std::string::npos);
    EXPECT_NE(rtf.find("I, ALEX SAMPLE, do hereby swear"), std::string::npos);
    EXPECT_NE(rtf.find("Dana Sample, PIN# AT0000000"), std::string::npos);
    EXPECT_NE(rtf.find("\\tab Sample & Sample, P.C.\\par"), std::string::npos);
    EXPECT_NE(rtf.find("Prepared by Sample Preparing Firm LLP with "), std::string::npos);
    // The case's firm is the preparing firm's after the worksheet.
    EXPECT_EQ(r.firmname.str(), "Sample Preparing Firm LLP");
    expectGolden("two-parents-every-field");
}

TEST_F(Worksheet, EachVisitationBand) {
    const struct {
        const char* band;
        double rate;
        const char* golden;
    } bands[] = {{"0 to 127", 0, "visitation-0-to-127"},
                 {"128 to 147", 0.15, "visitation-128-to-147"},
                 {"148 to 166", 0.20, "visitation-148-to-166"},
                 {"167 and more", 0.25, "visitation-167-and-more"}};
    twoParents();
    for (const auto& b : bands) {
        SCOPED_TRACE(b.band);
        main.Combo14.setText(b.band);
        documents().doform1();
        const std::string rtf = written();
        expectStandardFigures(rtf);
        if (b.rate == 0) {
            EXPECT_NE(rtf.find("127 overnights per year)  - None\\par"), std::string::npos);
        } else {
            expectVisitation(rtf, b.rate);
            EXPECT_EQ(after(rtf, "Adjustment Percentage:\\tab\\f2 "), formatNumber(b.rate, "#0%"));
        }
        expectGolden(b.golden);
    }
}

TEST_F(Worksheet, SplitCustodyNamesWhoOwesAndTakesBothModes) {
    twoParents();
    // Split custody as the Split button leaves it: one child with each parent; doform1's own pass
    // fills the amounts.
    const auto splitCase = [this](int mode) {
        program.record().split = mode;
        program.record().splitx = "1";
        program.record().splity = "1";
    };
    splitCase(2);
    documents().doform1();
    const std::string owing = written();
    const CaseRecord& r = record();
    ASSERT_NE(program.record().sp4.num(), program.record().sp5.num());
    // The noncustodial parent petitions in a new case: P is the noncustodial parent.
    EXPECT_EQ(after(owing, "Petitioner's net monthly income:\\tab "), money(r.nmi1.num()));
    EXPECT_EQ(after(owing, "Respondent's net monthly income:\\tab\\tab "), money(r.nmi2.num()));
    EXPECT_EQ(after(owing, "\\plain\\f0\\fs20\\tab Petitioner has "), "1 child, Respondent has 1 child");
    EXPECT_EQ(after(owing, "Petitioner's Guideline percentage\\tab X"),
              numberText(program.record().splitgpx.num() * 100) + "%");
    EXPECT_EQ(after(owing, "Respondent's Guideline percentage\\tab\\tab X"),
              numberText(program.record().splitgpy.num() * 100) + "%");
    EXPECT_EQ(after(owing, "Petitioner's Guideline amount of support\\tab "),
              money(program.record().sp4.num()));
    EXPECT_EQ(after(owing, "Respondent's Guideline amount of support\\tab "),
              money(program.record().sp5.num()));
    const std::string owes = program.record().splitowe.str() == "NC" ? "Alex Sample" : "Blair Sample";
    EXPECT_EQ(after(owing, "\\tab " + owes + " owes "),
              program.record().splitowe1.str() + " in monthly child support");
    EXPECT_EQ(owing.find("Custodial parent's net monthly income"), std::string::npos);
    expectGolden("split-noncustodial-owes");

    // A file of an earlier version holds 1 for split custody: the same split worksheet.
    splitCase(1);
    documents().doform1();
    EXPECT_EQ(written(), owing);

    // Equal incomes and deductions: equal amounts, nobody owes.
    main.Text4.setText(main.Text3.text());
    main.Text21.setText(main.Text13.text());
    main.Combo12.setText(main.Combo11.text());
    main.Combo5.setText(main.Combo4.text());
    splitCase(2);
    documents().doform1();
    const std::string equal = written();
    ASSERT_EQ(money(program.record().sp4.num()), money(program.record().sp5.num()));
    EXPECT_EQ(equal.find(" owes "), std::string::npos);
    EXPECT_EQ(after(equal, "Petitioner's Guideline amount of support\\tab "),
              money(program.record().sp4.num()));
    expectGolden("split-equal");
}

TEST_F(Worksheet, EveryOtherYearPrintsBothYearsAndTheirMean) {
    twoParents();
    // Next year the noncustodial parent claims both children and files as head of household.
    Form1Scenario scenario;
    scenario.everyOtherYear = {"2", "0", "Head of House", "Single", "0", "Single", "1", "Head of House"};
    // Each year's support, calculated on its own.
    main.Combo4.setText("2");
    main.Combo5.setText("0");
    main.Combo11.setText("Head of House");
    main.Combo12.setText("Single");
    program.calc();
    const double nextYear = record().msa.num();
    main.Combo4.setText("0");
    main.Combo5.setText("1");
    main.Combo11.setText("Single");
    main.Combo12.setText("Head of House");
    program.calc();
    const double current = record().msa.num();
    ASSERT_NE(nextYear, current);

    record().everyotheryear = 1;
    documents().doform1(scenario);
    const std::string rtf = written();
    const CaseRecord& r = record();
    EXPECT_EQ(r.everyotheryear.num(), 3);
    // The year run first is the one the main window holds; the second takes next year's claims.
    EXPECT_EQ(r.everyotheryearyear1msa.num(), current);
    EXPECT_NEAR(r.everyotheryearyear2msa.num(), nextYear, 1e-9);
    EXPECT_EQ(count(rtf, "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT  - YEAR ONE"), 1u);
    EXPECT_EQ(count(rtf, "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT  - YEAR TWO"), 1u);
    const size_t two = rtf.find("- YEAR TWO");
    const size_t pagesTwo = rtf.find("FORM 1", rtf.find("FORM 1") + 1);
    EXPECT_EQ(after(rtf, "Guideline monthly amount of support\\tab "), money(current));
    EXPECT_EQ(after(rtf, "Guideline monthly amount of support\\tab ", two), money(nextYear));
    EXPECT_EQ(after(rtf, "(claiming "), "0 children as tax dependents)\\fs10");
    EXPECT_EQ(after(rtf, "(claiming ", pagesTwo), "2 children as tax dependents)\\fs10");
    for (const char* note : {"1st year for Alex Sample", "1st year for Blair Sample",
                             "2nd year for Alex Sample", "2nd year for Blair Sample"})
        EXPECT_EQ(count(rtf, note), 1u) << note;
    EXPECT_EQ(after(rtf, "Alex Sample owes "), money(current) + " monthly for the first year and " +
                                                   money(nextYear) + " monthly for the next year. ");
    EXPECT_EQ(after(rtf, "the average monthly child support amount owed is "),
              money((current + nextYear) / 2) + " ");
    // The main window holds its own claims again, recalculated.
    EXPECT_EQ(main.Combo4.text(), "0");
    EXPECT_EQ(main.Combo11.text(), "Single");
    EXPECT_EQ(r.msa.num(), current);
    expectGolden("every-other-year");

    // The next worksheet starts afresh.
    documents().doform1(scenario);
    EXPECT_EQ(r.everyotheryear.num(), 0);
    EXPECT_EQ(written().find("YEAR ONE"), std::string::npos);
}

TEST_F(Worksheet, SharedCustodyMergesItsTwoPasses) {
    twoParents();
    Form1Scenario scenario;
    program.form8().hide();
    record().sharedcustody = 1;
    documents().doform1(scenario);
    // The first pass writes nothing and shows nothing.
    EXPECT_FALSE(program.form8().visible());
    EXPECT_FALSE(fs::exists(folder / "~form1.rtf"));
    const double first = record().msa.num();
    EXPECT_NE(scenario.fpass1.str().find("This child support is owed by Alex Sample"), std::string::npos);
    // The window's result line, then the parties reversed for the second pass.
    scenario.sc1 = money(first) + " is owed by Alex Sample";
    main.Text1.setText("Blair Sample");
    main.Text2.setText("Alex Sample");
    main.Text3.setText("31000.00");
    main.Text4.setText("52000.00");
    main.Text13.setText("900");
    main.Text21.setText("1800");
    record().sharedcustody = 2;
    program.calc();
    const double second = record().msa.num();
    scenario.year2 = second;
    scenario.difference = std::fabs(second - first);
    scenario.party = "Alex Sample";
    documents().doform1(scenario);
    record().sharedcustody = 0;
    const std::string rtf = written();
    EXPECT_TRUE(program.form8().visible());
    EXPECT_EQ(count(rtf, "{\\rtf1"), 1u);
    EXPECT_EQ(count(rtf, "} \r\n"), 1u);
    EXPECT_EQ(count(rtf, "NET MONTHLY INCOME OF PETITIONER"), 2u);
    EXPECT_EQ(count(rtf, "V. SPECIAL FINDINGS"), 1u);
    EXPECT_EQ(rtf.find("VI. UNCOVERED"), std::string::npos);
    EXPECT_EQ(after(rtf, "\\tab\\tab ", rtf.find("SHARED CUSTODY CALCULATION")),
              money(first) + " is owed by Alex Sample");
    EXPECT_EQ(after(rtf, "\\tab\\tab " + money(second) + " is owed by "), "Blair Sample");
    EXPECT_EQ(after(rtf, "The offset of "), money(std::fabs(second - first)) + " is owed by Alex Sample");
    EXPECT_EQ(rtf.substr(0, scenario.fpass1.str().size()), scenario.fpass1.str());
    expectGolden("shared-custody");
}

TEST_F(Worksheet, TypedTextIsPrintedExactlyAsTyped) {
    main.Text1.setText("Smith {Jr.} \\ Co. M\u00fcller");
    record().county = "Polk {x}";
    documents().doform1();
    const std::string rtf = written();
    // In the file: escaped, the ü in Windows-1252.
    EXPECT_NE(rtf.find("SMITH \\{JR.\\} \\\\ CO. M\\'dcLLER"), std::string::npos);
    EXPECT_NE(rtf.find("COUNTY OF POLK \\{X\\}"), std::string::npos);
    EXPECT_EQ(rtf.find("{Jr"), std::string::npos);
    EXPECT_TRUE(program.form8().TXTextControl1.rtf() == rtf);
}

TEST_F(Worksheet, RefusalsAndFailures) {
    // The twenty-percent preset: only the message.
    program.form8().twentypercent = 1;
    record().v = 6;
    record().fhh = "kept";
    dialogs.expectMessage().withText("Please use Form #2 while calculating 20% of the gross");
    documents().doform1();
    dialogs.checkDone();
    EXPECT_EQ(record().v.num(), 6);
    EXPECT_EQ(record().fhh.str(), "kept");
    program.form8().twentypercent = 0;

    // A figure that is no number cannot go on pages I and II: the worksheet stops there, holding
    // nothing of them.
    twoParents();
    documents().doform1();
    CaseRecord broken = record();
    broken.nmi1 = std::nan("");
    DocumentBuilder out;
    Form1Scenario scenario;
    EXPECT_EQ(writeForm1(out, broken, form1Snapshot(program.caseInputs(), documents().documentOptions()),
                         scenario, {}),
              Form1Outcome::PagesFailed);
    EXPECT_EQ(out.text, rtf::header(rtf::Header::A));
    // Outside pages I and II such a figure is a failure of its step group.
    broken = record();
    broken.msa = std::nan("");
    DocumentBuilder rest;
    EXPECT_THROW(writeForm1(rest, broken, form1Snapshot(program.caseInputs(), documents().documentOptions()),
                            scenario, {}),
                 DocumentFailure);
    EXPECT_EQ(rest.currentGroup(), form1group::Pages);
}

TEST_F(Worksheet, DocumentListRowZeroShowsTheWorksheet) {
    documents().show();
    ASSERT_TRUE(ui::user::selectRow(documents().List4, 0));
    EXPECT_TRUE(program.form8().visible());
    EXPECT_FALSE(written().empty());
}

// The scenario windows' "Create Worksheet" buttons, pressed as a user presses them.
TEST_F(Worksheet, TheEveryOtherYearWindowCreatesTheTwoYearWorksheet) {
    twoParents();
    program.calc();
    const std::vector<std::string> before = {main.Combo4.text(), main.Combo5.text(), main.Combo11.text(),
                                             main.Combo12.text()};
    main.show();
    Form15& years = program.form15();
    years.show();
    ui::user::pick(years.Combo1, "0");
    ui::user::pick(years.Combo2, "2");
    ASSERT_TRUE(ui::user::click(years.Command1));
    const std::string rtf = written();
    EXPECT_TRUE(program.form8().visible());
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    EXPECT_NE(rtf.find("- YEAR TWO"), std::string::npos);
    EXPECT_FALSE(program.form15Window().loaded()) << "the window closes";
    EXPECT_EQ(record().everyotheryear.num(), 0);
    EXPECT_EQ((std::vector<std::string>{main.Combo4.text(), main.Combo5.text(), main.Combo11.text(),
                                        main.Combo12.text()}),
              before);
}

TEST_F(Worksheet, TheSharedCustodyWindowCreatesBothComputationsAndTheirOffset) {
    twoParents();
    program.calc();
    const double support = record().msa.num();
    const std::vector<std::string> before = {main.Combo4.text(),  main.Combo5.text(), main.Combo11.text(),
                                             main.Combo12.text(), main.Text1.text(),  main.Text3.text()};
    main.show();
    Form16& shared = program.form16();
    shared.show();
    ASSERT_TRUE(ui::user::click(shared.Command1));
    const std::string rtf = written();
    EXPECT_TRUE(program.form8().visible());
    EXPECT_NE(rtf.find("SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION"), std::string::npos);
    EXPECT_EQ(count(rtf, "CHILD SUPPORT GUIDELINES WORKSHEET"), 2u)
        << "both computations, the first in front";
    EXPECT_EQ(record().sharedcustody.num(), 0);
    EXPECT_EQ((std::vector<std::string>{main.Combo4.text(), main.Combo5.text(), main.Combo11.text(),
                                        main.Combo12.text(), main.Text1.text(), main.Text3.text()}),
              before);
    EXPECT_EQ(record().msa.num(), support) << "the case is calculated again as it was";
}

}  // namespace
}  // namespace velt
