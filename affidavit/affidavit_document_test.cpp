// The affidavit documents byte for byte against their golden files, their totals, and the name of the
// time-stamped file. VELT_UPDATE_GOLDEN=1 rewrites the golden files from what is built.
#include "affidavit/affidavit_document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velt {
namespace {

std::filesystem::path golden(const std::string& name) {
    return std::filesystem::path(VELT_SOURCE_DIR) / "affidavit" / "testdata" / name;
}

void expectGolden(const std::string& name, const std::string& rtf) {
    const std::filesystem::path path = golden(name);
    if (std::getenv("VELT_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << rtf;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(rtf, bytes.str()) << name;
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
    in.ti1 = 60000, in.ti2 = 37200, in.nmi1 = 3712.44, in.nmi2 = 2650.08;
    in.ftl1 = 7200, in.ftl2 = 3100.5, in.estl1 = 2400, in.estl2 = 1300;
    in.ficatax1 = 4590, in.ficatax2 = 2845.8, in.pe1 = 1, in.pe2 = 3, in.ncce2 = 1200;
    in.mainText[1] = "John Doe";
    in.mainText[2] = "Jane Doe";
    in.mainText[3] = "60000";
    in.mainText[4] = "36000";
    in.mainText[12] = "1200";
    in.mainText[19] = "240";
    in.mainText[33] = "Bonus";
    in.mainText[34] = "1200";
    in.firmname = "Smith & Jones Law";
    in.combo = {"", "Joint", "No", "Family Dwelling", "March", "1st", "2007", "March", "5th", "2007"};
    in.box[6] = "1500";
    in.box[7] = "750.5";
    in.box[8] = "25.00";
    in.box[11] = "Mother";
    in.box[21] = "Loan";
    in.box[22] = "40.00";
    in.box[17] = "450.00";
    in.box[19] = "100.00";
    in.lists.store(1, {assetLine("Family home", "Joint", "185000.00", "92500.50")});
    in.lists.store(2, {assetLine("1999 Camry", "Wife", "3200.00", "Unknown"),
                       assetLine("2004 Ford Taurus", "Husband", "6500.00", "2250.75")});
    in.lists.store(5, {assetLine("Checking", "Joint", "1234.56", "")});
    in.lists.store(8, {assetLine("IPERS", "Husband", "20000.00", "")});
    in.lists.store(9, {assetLine("Credit card", "Joint", "", "5000.00"),
                       assetLine("Medical bill", "Joint", "800.00", "")});
    in.lists.store(10, {expenseLine("Electricity, Oil, Gas", "142.35"),
                        expenseLine("House Payment or Rent", "875.00"), expenseLine("Lawn Care", "0.00")});
    in.lists.store(13, {expenseLine("Dental and Orthodontia", "60.00")});
    in.lists.store(16, {expenseLine("Day Care", "433.33")});
    in.lists.store(21, {expenseLine("Storage unit", "45.50")});
    in.lists.store(
        22, {debtLine("Car loan", "325.00", "8400.00"), debtLine("Furniture store", "50.00", "612.40")});
    return in;
}

std::string full(const AffidavitCase& in, AffidavitTotals* totals = nullptr) {
    DocumentBuilder out;
    AffidavitTotals kept;
    financialAffidavit(in, out, totals ? *totals : kept);
    return out.text;
}

TEST(FinancialAffidavit, TheWorkedCaseTotalsItsDivisions) {
    AffidavitTotals totals;
    const std::string rtf = full(workedCase(), &totals);
    EXPECT_DOUBLE_EQ(totals.totalassets, 123433.81);
    EXPECT_EQ(totals.totalex, "$1,556.18");
    for (const char* expected : {"TOTAL ASSETS:\\tab $123,433.81", "TOTAL OTHER DEBTS:\\tab $5,800.00",
                                 "NET WORTH:\\tab $117,633.81", "TOTAL MONTHLY EXPENSES:\\tab $1,556.18",
                                 "PAYMENTS AND OTHER DEBTS:\\tab $9,012.40", "Gross:\\tab $3,100.00",
                                 "Gross:\\tab $5,000.00", "Net:\\tab $2,610.08", "Net:\\tab $3,687.44",
                                 "Credit card\\tab J\\tab            \\tab 5,000.00\\tab -5,000.00",
                                 "Federal Tax with self plus 2 dependent exemptions",
                                 "Federal Tax with self plus 0 dependent exemptions"})
        EXPECT_NE(rtf.find(expected), std::string::npos) << expected;
    // A tip line left at 0.00 is counted, not printed.
    EXPECT_EQ(rtf.find("Lawn Care"), std::string::npos);
    EXPECT_EQ(rtf.find("             None"), std::string::npos);
    EXPECT_EQ(rtf.find("\\fs20 None"), std::string::npos);
    expectGolden("worked_case.rtf", rtf);
}

TEST(FinancialAffidavit, AnEmptyCaseSaysNoneEverywhere) {
    AffidavitCase in;
    in.petitioner = "C";
    in.represent = "Petitioner";
    in.combo = {"", "Joint", "No", "Family Dwelling", "", "", "2007", "", "", "2007"};
    AffidavitTotals totals;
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
    EXPECT_EQ(totals.totalex, "$0.00");
    EXPECT_NE(rtf.find("Old loan"), std::string::npos);
    EXPECT_EQ(rtf.find("             None"), std::string::npos);
    EXPECT_EQ(rtf.find("\\fs20 None"), std::string::npos);
}

TEST(FinancialAffidavit, BlankDatesOneAndTwoExemptionsAndNoDocket) {
    AffidavitCase in = workedCase();
    in.docket.clear();
    in.pe1 = 2;
    in.pe2 = 1;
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
    EXPECT_NE(rtf.find("J\\'fcrgen \\{Jr\\} \\\\ Doe"), std::string::npos);
    EXPECT_NE(rtf.find("J\\'dcRGEN \\{JR\\} \\\\ DOE"), std::string::npos);
    EXPECT_NE(rtf.find("Storage \\{unit\\} \\\\ M\\'fcller       \\tab 45.50"), std::string::npos)
        << "the description keeps its 30 columns";
    expectGolden("escaped.rtf", rtf);
}

TEST(AlteredFinancialAffidavit, SwearsToTheIncomeOnlyAndAddsBackTheQualifiedDependents) {
    AffidavitCase in = workedCase();
    in.add2 = 1620;
    DocumentBuilder out;
    alteredFinancialAffidavit(in, out);
    const std::string& rtf = out.text;
    EXPECT_NE(rtf.find("Net:\\tab $2,745.08"), std::string::npos) << "135.00 more than the full affidavit";
    EXPECT_EQ(rtf.find("Qualified Additional Dependents"), std::string::npos);
    EXPECT_EQ(rtf.find("DIVISION"), std::string::npos);
    EXPECT_EQ(rtf.find("assets"), std::string::npos);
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
