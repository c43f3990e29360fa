#pragma once
// The cover page: the filing with which the firm submits the child support worksheet for the
// party it represents. It prints no calculated value.

#include <string>

#include "documents/document_framework.h"
#include "shared/case_record.h"

namespace velt {

struct CoverPageInput {
    const CaseRecord& record;   // county, parties, docket, lawyer, firm address, copy-to lines
    std::string Text1, Text2;   // the noncustodial and the custodial parent's names
    std::string preparingFirm;  // the main window's firmname: the firm line and the preparer line
    std::string creditLine = kDefaultCreditLine;  // the product's credit line of the footer
    bool sampleTables = false;                    // the guideline tables are the supplied samples
};

inline constexpr int kCoverGroupClose = 212;

// Writes the whole page (header C to the closing brace) into the builder.
void writeCoverPage(const CoverPageInput& in, DocumentBuilder& out);

}  // namespace velt
