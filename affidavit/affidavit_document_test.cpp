// The affidavit documents byte for byte against their golden files, their totals, and the name of the
// time-stamped file. VELT_UPDATE_GOLDEN=1 rewrites the golden files from what is built.
#include "affidavit/affidavit_document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "calculation/calc.h"
#include "documents/rtf_writer.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/testing/temp_folder.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

std::filesystem::path golden(const std::string& name) {
    return std::filesystem::path(VELT_SOURCE_DIR) / "affidavit" / "testdata" / name;
}

void expectGolden(const std::string& name, const std::string& rtf) {
    const std::filesystem::path path = golden(name);
    // The variable's presence is what counts, so even 0 rewrites the file. The stream is a
    // temporary that closes at the end of the statement, so the read below sees the finished file.
    // Binary mode on both sides keeps the CR LF pairs as written.
    if (std::getenv("VELT_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << rtf;
    std::ifstream in(path, std::ios::binary);
    // A fatal assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(in) << path;
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(rtf, bytes.str()) << name;
}

// The calculation of a case's own inputs, as the program runs it before the affidavit: the main
// window's boxes the case holds and the dependents, filing status and child care given here, with
// the supplied guideline tables. The results go into the case.
struct Claims {
    // Combo4 is the number of children the noncustodial parent claims and Combo5 the custodial
    // one's; Combo11 and Combo12 are their filing statuses in the same order. The calculation adds
    // the parent to the count: a Combo4 of 1 comes back as pe1 = 2.
    std::string Combo4 = "0", Combo5 = "1", Combo11 = "Single", Combo12 = "Head of House";
    std::string Combo17 = "0";
};
// Reads mainText, which must therefore be filled first. It overwrites the eight pairs of results
// and leaves the rest of the case alone, so it can be run again on the same case with other
// claims.
void calculate(AffidavitCase& in, const Claims& claims) {
    calculation::CalcInputs inputs;
    calculation::MainInputs& f1 = inputs.Form1;
    // From box 28 on only the amounts are taken; their descriptions, such as box 33 for the amount
    // in 34, matter to the document alone.
    const std::pair<std::string*, size_t> incomes[] = {{&f1.Text3, 3},   {&f1.Text4, 4},   {&f1.Text5, 5},
                                                       {&f1.Text6, 6},   {&f1.Text7, 7},   {&f1.Text8, 8},
                                                       {&f1.Text9, 9},   {&f1.Text10, 10}, {&f1.Text28, 28},
                                                       {&f1.Text30, 30}, {&f1.Text34, 34}, {&f1.Text36, 36}};
    for (auto [box, n] : incomes)
        *box = in.mainText[n];
    // The order is what ties a pointer to its box: entry i receives mainText[11 + i], so Text11 to
    // Text26 must stay in sequence.
    std::string* deductions[] = {&f1.Text11, &f1.Text12, &f1.Text13, &f1.Text14, &f1.Text15, &f1.Text16,
                                 &f1.Text17, &f1.Text18, &f1.Text19, &f1.Text20, &f1.Text21, &f1.Text22,
                                 &f1.Text23, &f1.Text24, &f1.Text25, &f1.Text26};
    for (size_t i = 0; i < std::size(deductions); ++i)
        *deductions[i] = in.mainText[11 + i];
    f1.Combo4 = claims.Combo4;
    f1.Combo5 = claims.Combo5;
    f1.Combo11 = claims.Combo11;
    f1.Combo12 = claims.Combo12;
    f1.Combo17 = claims.Combo17;
    testing::TempFolder machine;
    ui::testing::ScriptedDialogs dialogs;
    CaseRecord r;
    calculation::CalcEffects effects;
    calculation::calc(inputs, r, effects, dialogs, {testing::dataFolder().string() + "/", machine.folder()});
    // On failure this returns before the copying below, leaving the case's earlier figures in
    // place, and the caller carries on.
    ASSERT_FALSE(effects.failed);
    dialogs.checkDone();
    in.ti1 = r.ti1.num(), in.ti2 = r.ti2.num(), in.nmi1 = r.nmi1.num(), in.nmi2 = r.nmi2.num();
    in.ftl1 = r.ftl1.num(), in.ftl2 = r.ftl2.num(), in.estl1 = r.estl1.num(), in.estl2 = r.estl2.num();
    in.ficatax1 = r.ficatax1.num(), in.ficatax2 = r.ficatax2.num(), in.pe1 = r.pe1.num(),
    in.pe2 = r.pe2.num();
    in.ncce1 = r.ncce1.num(), in.ncce2 = r.ncce2.num(), in.add1 = r.add1.num(), in.add2 = r.add2.num();
}

// The amount at the end of a paragraph ("...\tab 5,000.00\par" gives 5000): its value.
double lastAmount(const std::string& paragraph) {
    // The paragraph must hold a tab; the callers pick rows that do. The search runs from the end
    // because the earlier tabs separate other columns, and 5 is the length of the control word
    // with its blank. Dollar sign and commas are dropped so that val reads 5,000.00 as 5000.
    const size_t tab = paragraph.rfind("\\tab ");
    std::string digits;
    for (char ch : paragraph.substr(tab + 5))
        if (ch != ',' && ch != '$') digits += ch;
    return val(digits);
}
// The paragraphs of the document between two texts.
std::vector<std::string> paragraphsBetween(const std::string& rtf, const std::string& from,
                                           const std::string& to) {
    std::vector<std::string> out;
    const size_t start = rtf.find(from), end = rtf.find(to);
    // A text that is not found gives an empty result, which makes the caller's sums fail instead
    // of passing unnoticed.
    if (start == std::string::npos || end == std::string::npos) return out;
    // Starts at the first paragraph after `from`, so the one holding `from` is passed over. The
    // one holding `to` begins before it and is included; the callers filter it out by its tab
    // stops.
    for (size_t at = rtf.find("\\pard", start); at != std::string::npos && at < end;) {
        // Searching from 5 characters on skips the \pard itself, whose first four characters would
        // match \par.
        const size_t close = rtf.find("\\par", at + 5);
        const size_t next = rtf.find("\\pard", close);
        out.push_back(rtf.substr(at, close - at));
        at = next;
    }
    return out;
}

// The worked case: assets, retainers, other debts, expenses, debts, both incomes and requests.
AffidavitCase workedCase() {
    AffidavitCase in;
    in.county = "Polk";
    in.docket = "CDCD 012345";
    in.petitioner = "NC";
    in.represent = "Petitioner";
    in.pemp1name = "Acme Tools";
    in.remp1name = "County Hospital";
    in.remp2name = "Evening Diner";
    in.mainText[1] = "John Doe";
    in.mainText[2] = "Jane Doe";
    in.mainText[3] = "60000";
    in.mainText[4] = "36000";
    // Yearly deductions: pension for the noncustodial parent, 100.00 a month, and in box 19 union
    // dues for the custodial one, 20.00 a month.
    in.mainText[12] = "1200";
    in.mainText[19] = "240";
    in.mainText[33] = "Bonus";
    in.mainText[34] = "1200";
    in.mainText[26] = "1200";
    in.firmname = "Smith & Jones Law";
    // Entry 0 is a filler that makes the index match the box number. Entries 4 to 6 and 7 to 9 are
    // month, day and year, though the document prints the day first.
    in.combo = {"", "Joint", "No", "Family Dwelling", "March", "1st", "2007", "March", "5th", "2007"};
    in.box[6] = "1500";
    in.box[7] = "750.5";
    in.box[8] = "25.00";
    in.box[11] = "Mother";
    in.box[21] = "Loan";
    in.box[22] = "40.00";
    // Child support here and attorney fees in box 19; alimony, box 18, stays empty, so its row is
    // not printed.
    in.box[17] = "450.00";
    in.box[19] = "100.00";
    in.lists.store(1, {assetLine("Family home", "Joint", "185000.00", "92500.50")});
    in.lists.store(2, {assetLine("1999 Camry", "Wife", "3200.00", "Unknown"),
                       assetLine("2004 Ford Taurus", "Husband", "6500.00", "2250.75")});
    in.lists.store(5, {assetLine("Checking", "Joint", "1234.56", "")});
    in.lists.store(8, {assetLine("IPERS", "Husband", "20000.00", "")});
    // One debt in the encumbrance column, one in the market value column; both must raise the
    // total, to 5,800.00.
    in.lists.store(9, {assetLine("Credit card", "Joint", "", "5000.00"),
                       assetLine("Medical bill", "Joint", "800.00", "")});
    in.lists.store(10, {expenseLine("Electricity, Oil, Gas", "142.35"),
                        expenseLine("House Payment or Rent", "875.00"), expenseLine("Lawn Care", "0.00")});
    in.lists.store(13, {expenseLine("Dental and Orthodontia", "60.00")});
    in.lists.store(16, {expenseLine("Day Care", "433.33")});
    in.lists.store(21, {expenseLine("Storage unit", "45.50")});
    in.lists.store(
        22, {debtLine("Car loan", "325.00", "8400.00"), debtLine("Furniture store", "50.00", "612.40")});
    // The custodial parent claims both children as head of household and pays child care for one.
    Claims claims;
    // Two children and the parent make three exemptions, printed as self plus 2.
    claims.Combo5 = "2";
    claims.Combo17 = "1";
    calculate(in, claims);
    return in;
}

// Builds the full affidavit in a fresh builder. Tests that do not look at the totals may leave
// them out; they then go to a local that is dropped.
std::string full(const AffidavitCase& in, AffidavitTotals* totals = nullptr) {
    DocumentBuilder out;
    AffidavitTotals kept;
    financialAffidavit(in, out, totals ? *totals : kept);
    return out.text;
}

TEST(FinancialAffidavit, TheWorkedCaseTotalsItsDivisions) {
    AffidavitTotals totals;
    const AffidavitCase in = workedCase();
    const std::string rtf = full(in, &totals);
    // 92,499.50 for the house, 3,200.00 and 4,249.25 for the vehicles, 1,234.56 checking,
    // 20,000.00 pension and 2,250.50 retainers.
    EXPECT_DOUBLE_EQ(totals.totalassets, 123433.81);
    // 142.35 + 875.00 + 0.00 + 60.00 + 433.33 + 45.50.
    EXPECT_EQ(totals.totalex, "$1,556.18");
    // Net is the net monthly income less the affidavit window's deductions (the custodial loan of
    // 40.00, the noncustodial insurance of 25.00).
    const std::string netA = "Net:\\tab " + formatNumber(in.nmi2 - 40, "$##,##0.00");
    const std::string netB = "Net:\\tab " + formatNumber(in.nmi1 - 25, "$##,##0.00");
    // Gross follows from the yearly totals: 36,000 wages and the 1,200 bonus over 12 is 3,100.00,
    // and 60,000 over 12 is 5,000.00. The run of blanks in the credit card row is its empty market
    // value column, printed as it stands.
    for (const std::string& expected :
         {std::string("TOTAL ASSETS:\\tab $123,433.81"), std::string("TOTAL OTHER DEBTS:\\tab $5,800.00"),
          std::string("NET WORTH:\\tab $117,633.81"), std::string("TOTAL MONTHLY EXPENSES:\\tab $1,556.18"),
          std::string("PAYMENTS AND OTHER DEBTS:\\tab $9,012.40"), std::string("Gross:\\tab $3,100.00"),
          std::string("Gross:\\tab $5,000.00"), netA, netB,
          std::string("Credit card\\tab J\\tab            \\tab 5,000.00\\tab 5,000.00"),
          std::string("Federal Tax with self plus 2 dependent exemptions"),
          std::string("Federal Tax with self plus 0 dependent exemptions")})
        EXPECT_NE(rtf.find(expected), std::string::npos) << expected;
    // A tip line left at 0.00 is counted, not printed.
    EXPECT_EQ(rtf.find("Lawn Care"), std::string::npos);
    // The two None texts are told apart by what comes before: a run of blanks for the expenses,
    // the bare font size for the debts.
    EXPECT_EQ(rtf.find("             None"), std::string::npos);
    EXPECT_EQ(rtf.find("\\fs20 None"), std::string::npos);
    expectGolden("worked_case.rtf", rtf);
}

TEST(FinancialAffidavit, EveryColumnOfDivisionOneAddsUpToItsTotal) {
    // Read back from the document: the last column of every asset row, of the retainer rows and
    // of the other debts, summed here, against the totals printed under them.
    const std::string rtf = full(workedCase());
    // Rows are recognised by the right stop at 9200. Category labels have it too but hold no tab,
    // and a None line is known by its dash, so both are left out.
    double assets = 0;
    for (const std::string& row : paragraphsBetween(rtf, "Real Estate", "TOTAL ASSETS:"))
        if (row.find("\\tqr\\tx9200") != std::string::npos && row.find("\\tab") != std::string::npos &&
            row.find("- None") == std::string::npos)
            assets += lastAmount(row);
    std::vector<double> debts;
    for (const std::string& row : paragraphsBetween(rtf, "Less Other Debts", "TOTAL OTHER DEBTS:"))
        if (row.find("\\tqr\\tx9200") != std::string::npos) debts.push_back(lastAmount(row));
    // The credit card (encumbrance 5,000.00) and the medical bill (market value 800.00) each add
    // their amount.
    EXPECT_EQ(debts, (std::vector<double>{5000, 800}));
    // Finds the first place the label occurs and cuts the text at the paragraph's end, so that
    // lastAmount reads the total's own figure.
    const auto printedTotal = [&](const std::string& label) {
        const size_t at = rtf.find(label);
        return lastAmount(rtf.substr(at, rtf.find("\\par", at) - at));
    };
    EXPECT_DOUBLE_EQ(printedTotal("TOTAL ASSETS:"), 123433.81);
    // Half a cent of tolerance covers binary rounding in the sum of printed cents, while a
    // difference of one cent still fails.
    EXPECT_NEAR(assets, printedTotal("TOTAL ASSETS:"), 0.005);
    EXPECT_NEAR(debts[0] + debts[1], printedTotal("TOTAL OTHER DEBTS:"), 0.005);
    EXPECT_NEAR(printedTotal("NET WORTH:"),
                printedTotal("TOTAL ASSETS:") - printedTotal("TOTAL OTHER DEBTS:"), 0.005);
    EXPECT_DOUBLE_EQ(printedTotal("NET WORTH:"), 117633.81);
}

TEST(FinancialAffidavit, TwoParentCaseByHand) {
    // Noncustodial: single, wages 40,000, claiming no child. Custodial: head of household claiming
    // one child, wages 20,000. The supplied tables; nothing else entered.
    AffidavitCase in;
    in.petitioner = "NC";
    in.represent = "Petitioner";
    in.mainText[1] = "Alex Sample";
    in.mainText[2] = "Blair Sample";
    in.mainText[3] = "40000";
    in.mainText[4] = "20000";
    calculate(in, Claims{});
    const std::string rtf = full(in);
    // The whole paragraph opening is matched, tab stops included. The gross and net lines have a
    // left stop at 360 that the deduction rows lack, so a figure in the wrong layout is not found.
    const std::string figure = "\\pard \\tx360\\tqr\\tx2300\\tx2450\\plain\\f0\\fs20 \\tab ";
    const std::string row = "\\pard \\tqr\\tx2300\\tx2450\\plain\\f0\\fs20 \\tab ";
    // Part A, the custodial parent. Gross 20,000 / 12. Federal: 20,000 - 6,800 exemptions - 7,850
    // standard = 5,350 taxable, 535 tax, all taken by the 1,000 child tax credit. Iowa: 20,000 -
    // 4,200 = 15,800 taxable, 381.95 + 6.12 % of 3,713 = 609.1856, less 3 x 40 = 489.1856 a year,
    // 40.77 a month. FICA 7.65 % of 20,000 = 1,530, 127.50 a month. Net (20,000 - 489.1856 - 1,530)
    // / 12 = 1,498.4012.
    const size_t a = rtf.find("A.\\tab Income sources for Blair Sample");
    // Cut off where part B begins, since both parts use the same row labels and a figure from the
    // other parent must not satisfy the check.
    const std::string partA = rtf.substr(a, rtf.find("B.\\tab Income Sources") - a);
    for (const std::string& line :
         {figure + "Gross:\\tab $1,666.67\\tab per month\\par",
          figure + "Net:\\tab $1,498.40\\tab per month\\par",
          row + "0.00\\tab Federal Tax with self plus 1 dependent exemption\\par",
          row + "40.77\\tab State Tax\\par", row + "127.50\\tab FICA (Social Security)\\par"})
        EXPECT_NE(partA.find(line), std::string::npos) << line;
    // Part B, the noncustodial parent. Federal: 40,000 - 3,400 - 5,350 = 31,250 taxable, 782.50 +
    // 15 % of 23,425 = 4,296.25 a year, 358.02 a month. Iowa: 40,000 - 4,296.25 - 1,700 = 34,003.75,
    // 1,310.23 + 6.8 % of 7,143.75 = 1,796.005, less 40: 1,756.005 a year, 146.33 a month. FICA
    // 3,060, 255.00 a month. Net (40,000 - 4,296.25 - 1,756.005 - 3,060) / 12 = 2,573.97875.
    const std::string partB = rtf.substr(rtf.find("B.\\tab Income Sources for Alex Sample"));
    for (const std::string& line :
         {figure + "Gross:\\tab $3,333.33\\tab per month\\par",
          figure + "Net:\\tab $2,573.98\\tab per month\\par",
          row + "358.02\\tab Federal Tax with self plus 0 dependent exemptions\\par",
          row + "146.33\\tab State Tax\\par", row + "255.00\\tab FICA (Social Security)\\par"})
        EXPECT_NE(partB.find(line), std::string::npos) << line;
}

TEST(FinancialAffidavit, TheCreditLineAndTheTelephoneAreTheSettingsOnes) {
    AffidavitCase in = workedCase();
    {
        // No telephone set: the altered affidavit prints the credit line alone.
        DocumentBuilder out;
        alteredFinancialAffidavit(in, out);
        EXPECT_NE(out.text.find("\\fs16 Veltrane 2007 - Torvik & Mayhew Publishing\\par"), std::string::npos);
        EXPECT_EQ(out.text.find("telephone"), std::string::npos);
        EXPECT_EQ(out.text.find("555"), std::string::npos);
        EXPECT_NE(full(in).find("Prepared by Smith & Jones Law with Veltrane 2007 - Torvik & Mayhew "
                                "Publishing\\par"),
                  std::string::npos);
    }
    // The braces are there to be escaped: unescaped, they would open and close an RTF group and
    // vanish from the page.
    in.creditLine = "Sample Support 2007 - Sample {Press}";
    in.telephone = "(515) 555-0123";
    DocumentBuilder out;
    alteredFinancialAffidavit(in, out);
    EXPECT_NE(
        out.text.find("\\fs16 Sample Support 2007 - Sample \\{Press\\} - telephone (515) 555-0123\\par"),
        std::string::npos);
    const std::string affidavit = full(in);
    EXPECT_NE(
        affidavit.find("Prepared by Smith & Jones Law with Sample Support 2007 - Sample \\{Press\\}\\par"),
        std::string::npos);
    EXPECT_EQ(affidavit.find("555"), std::string::npos) << "only the altered affidavit names the telephone";
}

TEST(FinancialAffidavit, SampleTablesAreSaidRightAfterTheHeader) {
    AffidavitCase in = workedCase();
    const std::string notice = std::string("\\pard ") + kSampleTablesNotice + "\\par\r\n";
    EXPECT_EQ(full(in).find("sample tables"), std::string::npos);
    in.sampleTables = true;
    const std::string marked = full(in);
    // The header's length gives the offset at which the notice must start, so a paragraph slipped
    // in between fails the test.
    const std::string header = rtf::header(rtf::Header::D);
    EXPECT_EQ(marked.substr(header.size(), notice.size()), notice);
    expectGolden("worked_case_sample_tables.rtf", marked);
    DocumentBuilder out;
    alteredFinancialAffidavit(in, out);
    EXPECT_EQ(out.text.substr(header.size(), notice.size()), notice);
    expectGolden("altered_sample_tables.rtf", out.text);
}

TEST(FinancialAffidavit, AnEmptyCaseSaysNoneEverywhere) {
    AffidavitCase in;
    in.petitioner = "C";
    in.represent = "Petitioner";
    in.combo = {"", "Joint", "No", "Family Dwelling", "", "", "2007", "", "", "2007"};
    AffidavitTotals totals;
    // calculate is not run: the results keep their defaults, with pe at 1, so the document shows
    // zero income and self plus 0.
    const std::string rtf = full(in, &totals);
    EXPECT_EQ(totals.totalassets, 0);
    EXPECT_EQ(totals.totalex, "$0.00");
    EXPECT_NE(rtf.find("Real Estate \\tab - None"), std::string::npos);
    EXPECT_NE(rtf.find("Lawyer Retainer Fee \\tab - None"), std::string::npos);
    EXPECT_NE(rtf.find("             None"), std::string::npos);
    EXPECT_NE(rtf.find("\\fs20 None\\par"), std::string::npos);
    expectGolden("empty_case.rtf", rtf);
}

TEST(FinancialAffidavit, NoneStandsOnlyWhereNothingIsPrinted) {
    AffidavitCase in = workedCase();
    // Debts whose balances are all 0 are printed, and no "None" follows them.
    in.lists.store(22, {debtLine("Old loan", "0.00", "0.00")});
    // Expenses that total 0 but include a printed one leave out "None" too.
    in.lists.store(10, {expenseLine("Rent", "100.00"), expenseLine("Refund", "-100.00")});
    in.lists.setCount(13, 0);
    in.lists.setCount(16, 0);
    in.lists.setCount(21, 0);
    AffidavitTotals totals;
    const std::string rtf = full(in, &totals);
    // 100.00 less 100.00. The refund is counted but not printed, and the rent line alone is enough
    // to keep None away.
    EXPECT_EQ(totals.totalex, "$0.00");
    EXPECT_NE(rtf.find("Old loan"), std::string::npos);
    EXPECT_EQ(rtf.find("             None"), std::string::npos);
    EXPECT_EQ(rtf.find("\\fs20 None"), std::string::npos);
}

TEST(FinancialAffidavit, BlankDatesOneAndTwoExemptionsAndNoDocket) {
    AffidavitCase in = workedCase();
    in.docket.clear();
    // The noncustodial parent claims one child, the custodial parent none.
    Claims claims;
    claims.Combo4 = "1";
    claims.Combo5 = "0";
    claims.Combo17 = "1";
    calculate(in, claims);
    // The singular and the zero wording below depend on these counts, so the test stops here if
    // they are off.
    ASSERT_EQ(in.pe1, 2);
    ASSERT_EQ(in.pe2, 1);
    // Month, day and year have different widths, so a swap of month and day would show in the oath
    // below.
    in.combo[4] = std::string(10, ' ');
    in.combo[5] = std::string(4, ' ');
    in.combo[6] = std::string(5, ' ');
    in.combo[7] = std::string(9, ' ');
    in.combo[8] = std::string(4, ' ');
    in.combo[9] = std::string(5, ' ');
    const std::string rtf = full(in);
    EXPECT_NE(rtf.find("\\tab Petitioner,\\par"), std::string::npos);
    EXPECT_NE(rtf.find("plus 1 dependent exemption\\par"), std::string::npos);
    EXPECT_NE(rtf.find("plus 0 dependent exemptions\\par"), std::string::npos);
    const std::string oath = "as of the " + std::string(4, ' ') + " day of " + std::string(10, ' ') + ", " +
                             std::string(5, ' ') + ".";
    EXPECT_NE(rtf.find(oath), std::string::npos);
    expectGolden("blank_dates.rtf", rtf);
}

TEST(FinancialAffidavit, TypedValuesAreEscaped) {
    AffidavitCase in = workedCase();
    in.mainText[1] = "J\xC3\xBCrgen {Jr} \\ Doe";
    in.lists.store(21, {expenseLine("Storage {unit} \\ M\xC3\xBCller", "45.50")});
    const std::string rtf = full(in);
    // This is the name as typed, used in the oath and the signature; the next check is the
    // caption, upper-cased before it was escaped, hence dc in place of fc.
    EXPECT_NE(rtf.find("J\\'fcrgen \\{Jr\\} \\\\ Doe"), std::string::npos);
    EXPECT_NE(rtf.find("J\\'dcRGEN \\{JR\\} \\\\ DOE"), std::string::npos);
    // The typed text is 23 characters, so seven blanks fill the 30 columns. The umlaut counts as
    // one column although it takes two bytes in UTF-8 and four characters in RTF.
    EXPECT_NE(rtf.find("Storage \\{unit\\} \\\\ M\\'fcller       \\tab 45.50"), std::string::npos)
        << "the description keeps its 30 columns";
    expectGolden("escaped.rtf", rtf);
}

TEST(AlteredFinancialAffidavit, SwearsToTheIncomeOnlyAndAddsBackTheQualifiedDependents) {
    AffidavitCase in = workedCase();
    // Set after the calculation, so nmi2 does not reflect it; 1,620 a year is 135.00 a month on
    // top of the net.
    in.add2 = 1620;
    DocumentBuilder out;
    alteredFinancialAffidavit(in, out);
    const std::string& rtf = out.text;
    EXPECT_NE(rtf.find("Net:\\tab " + formatNumber(in.nmi2 - 40 + 135, "$##,##0.00")), std::string::npos)
        << "135.00 more than the full affidavit";
    EXPECT_EQ(rtf.find("Qualified Additional Dependents"), std::string::npos);
    EXPECT_EQ(rtf.find("DIVISION"), std::string::npos);
    EXPECT_EQ(rtf.find("assets"), std::string::npos);
    // The case has a bonus, so the line is absent because the affidavit is the altered one and not
    // for want of data.
    EXPECT_EQ(rtf.find("including"), std::string::npos);
    EXPECT_NE(rtf.find("\\fs16 "), std::string::npos);
    expectGolden("altered.rtf", rtf);

    AffidavitTotals totals;
    EXPECT_NE(full(in, &totals).find("Qualified Additional Dependents"), std::string::npos);
}

TEST(FinancialAffidavit, TheAffiantIsThePartyTheFirmRepresents) {
    AffidavitCase in;
    in.mainText[1] = "Noncustodial";
    in.mainText[2] = "Custodial";
    // The four pairings of the two known petitioner codes and roles, then one with the petitioner
    // empty and one with the role empty, which give an empty name.
    const struct {
        const char* petitioner;
        const char* represent;
        const char* affiant;
    } cases[] = {{"NC", "Petitioner", "Noncustodial"},
                 {"NC", "Respondent", "Custodial"},
                 {"C", "Petitioner", "Custodial"},
                 {"C", "Respondent", "Noncustodial"},
                 {"", "Petitioner", ""},
                 {"C", "", ""}};
    for (const auto& c : cases) {
        in.petitioner = c.petitioner;
        in.represent = c.represent;
        EXPECT_EQ(affiantName(in), c.affiant) << c.petitioner << " " << c.represent;
    }
}

TEST(FinancialAffidavit, TheTimeStampedNameUsesTheTwelveHourClock) {
    // The rows include the turns of the clock: 300 seconds past midnight has hour 0 and prints as
    // 12 AM, noon stays 12 but becomes PM, and 11:59:59 is the last AM second.
    const struct {
        int seconds;
        const char* name;
    } cases[] = {{15 * 3600 + 7 * 60 + 9, "~Financial_Affidavit_at_3-07-09PM.rtf"},
                 {5 * 60, "~Financial_Affidavit_at_12-05-00AM.rtf"},
                 {12 * 3600, "~Financial_Affidavit_at_12-00-00PM.rtf"},
                 {11 * 3600 + 59 * 60 + 59, "~Financial_Affidavit_at_11-59-59AM.rtf"},
                 {23 * 3600 + 1, "~Financial_Affidavit_at_11-00-01PM.rtf"}};
    for (const auto& c : cases)
        EXPECT_EQ(timeStampedAffidavitName(c.seconds), c.name);
}

}  // namespace
}  // namespace velt
