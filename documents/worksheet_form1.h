#pragma once
// Worksheet Form #1, the child support guidelines worksheet filed with the court: pages I and II
// with each parent's income and deductions, then the guideline amount (III), the extraordinary
// visitation adjustment (IV), the every-other-year and shared-custody summaries, the special
// findings (V), the uncovered medical percentage (VI), the verification, the attorney's certificate
// and the preparing firm's footer.
//
// The generator reads the case record (the calculation's results, split custody and the party
// fields) and a snapshot of the case's inputs it prints; it writes the document into a DocumentBuilder. The
// calculation itself is the caller's: it runs `calc` (and the split-custody pass) before, and, for
// the second year of an every-other-year worksheet, through the `recalculate` callback.

#include <array>
#include <functional>
#include <string>

#include "calculation/scenario.h"
#include "documents/document_framework.h"
#include "shared/case_record.h"
#include "shared/value.h"

namespace velt {

// The message of a failure on pages I and II.
inline constexpr const char* kForm1PagesFailure =
    "There was a problem creating Child Support Worksheet Form #1";
// The message while the twenty-percent preset is on.
inline constexpr const char* kForm1TwentyPercent = "Please use Form #2 while calculating 20% of the gross";

// Step groups of the worksheet.
namespace form1group {
inline constexpr int Start = 0;
inline constexpr int Pages = 19111;
inline constexpr int SplitBody = 811;
inline constexpr int Visitation = 812;
inline constexpr int EveryOtherYear = 813;
inline constexpr int SharedCustody = 814;
inline constexpr int Findings = 815;
inline constexpr int Closing = 816;
}  // namespace form1group

// One parent's inputs on the main window and the credits window, as typed.
struct Form1Parent {
    std::string name;                  // Text1 / Text2
    std::string filingStatus;          // Combo11 / Combo12
    std::string additionalDependents;  // Combo1 / Combo2
    std::string childCareChildren;     // Combo15 / Combo17
    // Union dues, mandatory pension, medical insurance, unreimbursed medical, prior child support,
    // prior spousal support, prior medical support, child care expenses (Text11-18 / Text19-26).
    std::array<std::string, 8> deductions;
    std::string federalCredits;  // credits window Text2 / Text6
    std::string stateCredits;    // credits window Text4 / Text8
};

// Everything of the case's inputs the worksheet prints, taken just before it is written.
struct Form1Snapshot {
    Form1Parent noncustodial, custodial;
    std::string supportChildren;                  // main window Combo13
    std::string visitation;                       // main window Combo14
    bool showMedical = false;                     // document window Check1
    bool showWeekly = false;                      // document window Check2
    bool keepSpousalSupport = false;              // overrides window Check1
    std::string preparingFirm;                    // main window `firmname`
    std::string creditLine = kDefaultCreditLine;  // the product's credit line of the footer
    bool sampleTables = false;                    // the guideline tables are the supplied samples
};

// How a worksheet run ended.
enum class Form1Outcome {
    Finished,     // the worksheet is in the builder, ready to be shown
    FirstPass,    // the first shared-custody pass: stored in fpass1, nothing to show
    PagesFailed,  // pages I and II could not be written: report kForm1PagesFailure, show nothing
};

// Writes Worksheet Form #1 after the calculation has run (steps from the header on). `record`
// takes what the worksheet writes (`v`, `a`, `b`, `everyotheryear` and the year amounts,
// `petitioner` and `represent` when empty, `firmname`). `recalculate` puts claims into the main
// window, runs the calculation and returns the fresh snapshot; it is called only for an
// every-other-year worksheet. Throws on a failure outside pages I and II, the builder's group
// telling where.
Form1Outcome writeForm1(DocumentBuilder& out, CaseRecord& record, Form1Snapshot snapshot,
                        Form1Scenario& scenario,
                        const std::function<Form1Snapshot(const Form1Claims&)>& recalculate);

// Pages I and II alone (both parents), appended to `out`, ending with the page break. Throws
// DocumentFailure when a figure cannot be printed.
void writeForm1Pages(std::string& out, CaseRecord& record, const Form1Snapshot& snapshot);

// A guideline fraction as the worksheet prints it: 100 times it, plain (0.215 gives "21.5").
std::string guidelinePercent(double fraction);

}  // namespace velt
