#pragma once
// The generators' inputs of the case: each filled in one place from the case's inputs and its
// record, never from a window's controls. The document window adds the runs a document needs (the
// reductions of Form #2, the analysis's divisions) and builds the document.

#include <string>

#include "documents/analysis_report.h"
#include "documents/cover_page.h"
#include "documents/form2_document.h"
#include "documents/missing_info.h"
#include "documents/worksheet_form1.h"
#include "shared/case_inputs.h"
#include "shared/case_record.h"

namespace velt {

// What the documents print apart from the case: the worksheet options of the document window, the
// footer's credit line and whether the guideline tables are the supplied samples.
struct DocumentOptions {
    bool showMedical = false;  // "Form 1 - Show uncovered medical percentage"
    bool showWeekly = false;   // "Form 1 - Show weekly child support amount"
    std::string creditLine = kDefaultCreditLine;
    bool sampleTables = false;
};

// What Worksheet Form #1 prints of the case's inputs (its figures and split custody come from the record).
Form1Snapshot form1Snapshot(const CaseInputs& inputs, const DocumentOptions& options);
// Form #2 without its reductions.
Form2Input form2Input(const CaseInputs& inputs, const CaseRecord& record, const DocumentOptions& options);
CoverPageInput coverPageInput(const CaseInputs& inputs, const CaseRecord& record,
                              const DocumentOptions& options);
// The analysis without its divisions and the automatic-update setting.
AnalysisInput analysisInput(const CaseInputs& inputs, const CaseRecord& record,
                            const DocumentOptions& options);

// The affidavit window's dates the missing-information report checks: month and day of the financial
// information, then of the oath.
struct AffidavitDates {
    std::string Combo4, Combo5, Combo7, Combo8;
};
MissingInfoInput missingInfoInput(const CaseInputs& inputs, const CaseRecord& record,
                                  const AffidavitDates& dates, bool sampleTables);

}  // namespace velt
