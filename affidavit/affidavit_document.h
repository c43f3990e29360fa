#pragma once
// The two affidavit documents as RTF: the full affidavit of financial status (Division I, the net
// worth statement, and Division II, income, residence, expenses, installments and requests) and the
// altered affidavit that swears to the present income only. Both are functions of what they read: a
// snapshot of the case record, of the main window's and the affidavit window's boxes and the lists.

#include <array>
#include <string>

#include "affidavit/affidavit_lists.h"
#include "documents/document_framework.h"

namespace velt {

struct AffidavitCase {
    // Case record.
    std::string county, docket, petitioner, represent;
    std::string pemp1name, pemp2name, remp1name, remp2name;
    // Calculation results; suffix 1 the noncustodial parent, 2 the custodial one. Yearly dollars but
    // nmi (monthly) and pe (a count).
    double ti1 = 0, ti2 = 0, nmi1 = 0, nmi2 = 0, ftl1 = 0, ftl2 = 0, estl1 = 0, estl2 = 0;
    double ficatax1 = 0, ficatax2 = 0, pe1 = 1, pe2 = 1, ncce1 = 0, ncce2 = 0, add1 = 0, add2 = 0;
    // The main window: mainText[n] is Text<n> (1 to 36), and the preparing firm.
    std::array<std::string, 37> mainText;
    std::string firmname;
    // The affidavit window: combo[n] is Combo<n> (1 to 9), box[n] is Text<n> (1 to 24).
    std::array<std::string, 10> combo;
    std::array<std::string, 25> box;
    AffidavitLists lists;
    // The product's credit line of the footer and the publisher's telephone number (only the
    // altered affidavit prints it; none when empty).
    std::string creditLine = kDefaultCreditLine;
    std::string telephone;
    bool sampleTables = false;  // the guideline tables are the supplied samples
};

struct AffidavitTotals {
    double totalassets = 0;  // the net values of lists 1 to 8 and the retainer fees
    std::string totalex;     // the monthly expenses, "$##,##0.00"
};

// Step groups the documents report on a failure.
inline constexpr int kAlteredIncomeGroup = 44224;
inline constexpr int kAlteredSignatureGroup = 44225;

// The full affidavit into `out` (header to closing brace); its totals into `totals`.
void financialAffidavit(const AffidavitCase& in, DocumentBuilder& out, AffidavitTotals& totals);
// The altered affidavit into `out`.
void alteredFinancialAffidavit(const AffidavitCase& in, DocumentBuilder& out);

// The affiant (the party the firm represents), the petitioner and the respondent, as typed.
std::string affiantName(const AffidavitCase& in);

// The fallback name of the affidavit's file at a time of day (seconds after midnight):
// "~Financial_Affidavit_at_" + h-mm-ss + AM/PM + ".rtf" (15:07:09 gives "3-07-09PM").
std::string timeStampedAffidavitName(int secondsOfDay);

}  // namespace velt
