#pragma once
// The missing-information report: which entries that the worksheets, the cover page and the
// financial affidavit print are still empty. One text, every line ended by a carriage return.

#include <string>

#include "shared/case_record.h"

namespace velt {

struct MissingInfoInput {
    const CaseRecord& record;
    std::string Text1, Text2;   // the parents' names on the main window
    std::string preparingFirm;  // the main window's firmname, which the cover page prints
    // The affidavit window's dates: month and day of the financial information, then of the oath.
    std::string Combo4, Combo5, Combo7, Combo8;
    bool sampleTables = false;  // the guideline tables are the supplied samples
};

std::string missingInformationReport(const MissingInfoInput& in);

// An amount as the documents write it ("$1,234.00", "-$5.00", "12.5"): its value; 0 for none.
double amountValue(const std::string& text);

}  // namespace velt
