#pragma once
// Worksheet Form #2, the short guidelines worksheet: both parents' monthly figures side by side,
// the visitation adjustment, the support for one and two children fewer, the qualified additional
// dependent children, the uncovered medical split, the verification and the certificate.
//
// The document window calculates; the generator writes. It gets the case's calculation and one
// calculation per lowered number of children (form2Reductions says which).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "documents/document_framework.h"
#include "shared/case_record.h"

namespace velt {

// One calculation of the case with the support children's text set to `children`.
struct Form2Reduction {
    std::string children;  // the text the calculation ran with
    CaseRecord result;
};

struct Form2Input {
    explicit Form2Input(const CaseRecord& caseRecord) : record(caseRecord) {}
    const CaseRecord& record;  // the case's own calculation, party and worksheet fields
    std::string Text1, Text2;  // the noncustodial and the custodial parent's names
    // Yearly deductions of each parent: union dues, pension, health insurance, unreimbursed
    // medical, prior child support, prior spousal support, prior medical support.
    std::array<std::string, 7> noncustodialDeductions, custodialDeductions;
    std::string Combo13;                          // children for support
    std::string Combo14;                          // visitation band
    std::vector<std::string> List2;               // the qualified additional dependent children's lines
    std::string preparingFirm;                    // the main window's firmname
    std::string creditLine = kDefaultCreditLine;  // the product's credit line of the footer
    bool sampleTables = false;                    // the guideline tables are the supplied samples
    bool showMedical = false;                     // Form5 Check1
    bool showWeekly = false;                      // Form5 Check2
    double twentypercent = 0, twentypercentnc = 0, twentypercentc = 0;
    // The calculations for one and for two fewer children, as form2Reductions lists them.
    std::vector<Form2Reduction> reductions;
};

// Step groups the failure message reports.
namespace form2group {
inline constexpr int Start = 0;
inline constexpr int Page1 = 123;
inline constexpr int Visitation = 812;
inline constexpr int FirstReduction = 813;
inline constexpr int SecondReduction = 815;
inline constexpr int SecondAdjustment = 4112;
inline constexpr int Dependents = 817;
inline constexpr int Medical = 176;
inline constexpr int Verification = 177;
}  // namespace form2group

// The support children's texts section VIII calculates with, in order: none for one child, one
// for two children, two otherwise (a count at or below zero is calculated as it stands and shown
// as "0").
std::vector<std::string> form2Reductions(const std::string& children);

// The visitation adjustment percentage of a band ("128 to 147" 15%, "148 to 166" 20%, "167 and
// more" 25%); 0 for any other band.
double visitationPercent(const std::string& band);
// The least adjusted support for a number of children: 50, 75, 100, 125; none (0) below one.
double visitationFloor(double children);

// Writes the whole worksheet (header B to the closing brace) into the builder. Throws a
// DocumentFailure in group 817 for a child line that cannot be read.
void writeForm2(const Form2Input& in, DocumentBuilder& out);

}  // namespace velt
