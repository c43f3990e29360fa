/*
 * Copies the case's inputs, and for the documents other than Form #1 its record too, into the
 * struct its generator reads. The functions are independent and keep no state, so they can be
 * called in any order once the inputs are filled. Nothing is calculated here: amounts pass through
 * as the texts entered, except three values of Form8 that are turned into numbers. What a function
 * leaves unset keeps its struct's default until the caller fills it.
 */
#include "documents/case_documents.h"

#include <initializer_list>

namespace velt {

Form1Snapshot form1Snapshot(const CaseInputs& in, const DocumentOptions& options) {
    const MainInputs& m = in.Form1;
    Form1Snapshot s;
    // Fills one parent's half, so both parents go through the same assignments. The deductions are
    // stored by position: their order in the list decides their index.
    const auto parent = [](Form1Parent& p, const std::string& name, const std::string& filing,
                           const std::string& dependents, const std::string& care,
                           std::initializer_list<const std::string*> deductions, const std::string& federal,
                           const std::string& state) {
        p.name = name;
        p.filingStatus = filing;
        p.additionalDependents = dependents;
        p.childCareChildren = care;
        size_t i = 0;
        for (const std::string* amount : deductions)
            p.deductions[i++] = *amount;
        p.federalCredits = federal;
        p.stateCredits = state;
    };
    parent(s.noncustodial, m.Text1, m.Combo11, m.Combo1, m.Combo15,
           {&m.Text11, &m.Text12, &m.Text13, &m.Text14, &m.Text15, &m.Text16, &m.Text17, &m.Text18},
           in.Form7.Text2, in.Form7.Text4);
    parent(s.custodial, m.Text2, m.Combo12, m.Combo2, m.Combo17,
           {&m.Text19, &m.Text20, &m.Text21, &m.Text22, &m.Text23, &m.Text24, &m.Text25, &m.Text26},
           in.Form7.Text6, in.Form7.Text8);
    s.supportChildren = m.Combo13;
    s.visitation = m.Combo14;
    s.showMedical = options.showMedical;
    s.showWeekly = options.showWeekly;
    // Any value other than 1 counts as not kept.
    s.keepSpousalSupport = in.Form11.Check1 == 1;
    s.preparingFirm = in.firmname;
    s.creditLine = options.creditLine;
    s.sampleTables = options.sampleTables;
    return s;
}

Form2Input form2Input(const CaseInputs& inputs, const CaseRecord& record, const DocumentOptions& options) {
    const MainInputs& m = inputs.Form1;
    Form2Input in{record};
    in.Text1 = m.Text1;
    in.Text2 = m.Text2;
    // Seven deductions per parent here, against eight in the Form #1 snapshot: Text18 and Text26
    // are not passed on.
    in.noncustodialDeductions = {m.Text11, m.Text12, m.Text13, m.Text14, m.Text15, m.Text16, m.Text17};
    in.custodialDeductions = {m.Text19, m.Text20, m.Text21, m.Text22, m.Text23, m.Text24, m.Text25};
    in.Combo13 = m.Combo13;
    in.Combo14 = m.Combo14;
    in.List2 = m.List2;
    in.preparingFirm = inputs.firmname;
    in.creditLine = options.creditLine;
    in.sampleTables = options.sampleTables;
    in.showMedical = options.showMedical;
    in.showWeekly = options.showWeekly;
    in.twentypercent = inputs.Form8.twentypercent.num();
    in.twentypercentnc = inputs.Form8.twentypercentnc.num();
    in.twentypercentc = inputs.Form8.twentypercentc.num();
    return in;
}

CoverPageInput coverPageInput(const CaseInputs& inputs, const CaseRecord& record,
                              const DocumentOptions& options) {
    // Filled by position: swapping two neighbouring texts would still compile and print the wrong
    // name.
    return {record,          inputs.Form1.Text1, inputs.Form1.Text2,
            inputs.firmname, options.creditLine, options.sampleTables};
}

AnalysisInput analysisInput(const CaseInputs& inputs, const CaseRecord& record,
                            const DocumentOptions& options) {
    // Holds references to the record and the inputs, so both must outlive the returned value.
    AnalysisInput in{record, inputs};
    in.Text1 = inputs.Form1.Text1;
    in.Text2 = inputs.Form1.Text2;
    in.showMedical = options.showMedical;
    in.sampleTables = options.sampleTables;
    return in;
}

MissingInfoInput missingInfoInput(const CaseInputs& inputs, const CaseRecord& record,
                                  const AffidavitDates& dates, bool sampleTables) {
    // The dates go in as month and day of the financial information, then of the oath.
    return {record,       inputs.Form1.Text1, inputs.Form1.Text2, inputs.firmname, dates.Combo4,
            dates.Combo5, dates.Combo7,       dates.Combo8,       sampleTables};
}

}  // namespace velt
