#pragma once
// The analysis: the lawyer's report of every stage of the support calculation for both parents,
// the effect of each division of the children's tax exemptions, and warnings about doubtful
// entries and incomes near a cut-off of the guideline table.
//
// The document window calculates (the case, one run per division, the case again); the report
// writes from those results.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/calc.h"
#include "documents/document_framework.h"
#include "shared/case_record.h"
#include "shared/value.h"

namespace velt {

// One division of the exemptions and what the calculation gave for it.
struct AnalysisPass {
    std::string noncustodial, custodial;  // the dependents texts the run used
    double nmi1 = 0, nmi2 = 0, msa = 0;
};

struct AnalysisInput {
    AnalysisInput(const CaseRecord& caseRecord, const calculation::CalcInputs& calcInputs)
        : record(caseRecord), inputs(calcInputs) {}
    const CaseRecord& record;               // the case's calculation and its `petitioner`
    const calculation::CalcInputs& inputs;  // the main, credits and overrides windows' inputs
    std::string Text1, Text2;               // the parents' names
    bool showMedical = false;               // Form5 Check1
    std::optional<double> autoUpdate;       // first value of the automatic-update setting
    std::vector<AnalysisPass> passes;       // one per division, when the section is given
    bool sampleTables = false;              // the guideline tables are the supplied samples
};

namespace analysisgroup {
inline constexpr int Start = 10;
inline constexpr int Summary = 16333;
inline constexpr int SplitEnding = 999;
inline constexpr int Exemptions = 1000;
inline constexpr int PutBack = 777;
inline constexpr int Warnings = 7777;
inline constexpr int Findings = 778;
inline constexpr int AutoUpdate = 779;
inline constexpr int Closing = 781;
}  // namespace analysisgroup

// Why the exemptions section is not given ("" when it is): split custody, extraordinary
// visitation, credits kept from updating, tax overrides.
std::string exemptionsRefusal(const calculation::CalcInputs& inputs, const Value& split);

// Every division of the exemptions claimed (dependents texts of both parents): noncustodial 0,
// 1, ... n, the custodial parent the rest.
std::vector<std::pair<std::string, std::string>> exemptionDivisions(const std::string& noncustodial,
                                                                    const std::string& custodial);

// A money column's value in its field of 12 characters ("     1234.50", "        0.00").
std::string valueField(const std::string& text);
std::string valueField(double n);

// Writes the whole report (header E to the closing brace) into the builder.
void writeAnalysis(const AnalysisInput& in, DocumentBuilder& out);

}  // namespace velt
