/*
 * Builds the missing-information report as one text by testing the case record and the entries of
 * the main and affidavit windows, section by section. The headings are printed even when nothing
 * is missing under them, so a complete case still yields a report. The input is only read; the
 * result is the returned text.
 */
#include "documents/missing_info.h"

#include "shared/numbers.h"
#include "shared/sample_tables.h"

namespace velt {

// Dropping dollar signs and commas leaves text for val to read: "$1,234.00" becomes "1234.00", and
// "-$5.00" becomes "-5.00" with its sign kept.
double amountValue(const std::string& text) {
    std::string plain;
    for (char ch : text)
        if (ch != '$' && ch != ',') plain += ch;
    return val(plain);
}

std::string missingInformationReport(const MissingInfoInput& in) {
    const CaseRecord& r = in.record;
    std::string report;
    auto line = [&report](const std::string& text) { report += text + "\r"; };
    auto empty = [](const Value& field) { return field.str().empty(); };
    auto section = [&](const char* heading) {
        line("");
        line(heading);
    };
    line("MISSING INFORMATION REPORT");
    if (in.sampleTables) line(kSampleTablesNotice);

    section("WORKSHEET FORM 1");
    if (in.Text1.empty() || in.Text2.empty()) line("A name of a parent is missing.");

    section("WORKSHEET FORM 2");
    if (empty(r.form2date)) line("Date of worksheet missing");
    // One of the two sources is enough; the line appears only when both are zero.
    if (r.pincsource1check.num() == 0 && r.pincsource2check.num() == 0)
        line("Income source for the Noncustodial parent missing. ");
    if (r.rincsource1check.num() == 0 && r.rincsource2check.num() == 0)
        line("Income source for the Custodial parent missing.");

    section("COVER PAGE");
    // The cover page prints the preparing firm; the case's own firm name is what the worksheet keeps.
    if (empty(r.firmname) || in.preparingFirm.empty()) line("The law firm name is missing");
    if (empty(r.firmstreet)) line("The law firm's street address is missing");
    if (empty(r.firmcity)) line("The law firm's city is missing");
    if (empty(r.firmstate)) line("The law firm's state is missing");
    if (empty(r.firmzip)) line("The law firm's zip code is missing");
    if (empty(r.firmphone)) line("The law firm's phone number is missing");
    if (empty(r.copyto1) && empty(r.copyto2))
        line("The Cover Page is not being 'copied' to another party (not required)");

    section("FINANCIAL AFFIDAVIT");
    if (r.totalassets.num() == 0) line("You have not entered any assets");
    // The total is read as text and goes through amountValue, so a written "$0.00" counts as no
    // expenses.
    if (amountValue(r.totalex.str()) == 0) line("* You have not entered any expenses");
    if (in.Combo4.empty() || in.Combo5.empty()) line("* The date of the financial information is missing");
    if (in.Combo7.empty() || in.Combo8.empty()) line("* The date sworn to the notary public is missing");
    // Unlike the missing entries above, these two lines report a value that is present: they
    // appear when it is above zero.
    if (r.add1.num() > 0) line("* Noncustodial Qualified Additional Dependent deduction excluded");
    if (r.add2.num() > 0) line("* Custodial Qualified Additional Dependent deduction excluded");
    return report;
}

}  // namespace velt
