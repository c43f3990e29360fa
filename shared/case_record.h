#pragma once
// The case record: the public values of the document window that every subsystem reads and writes.
// Every field starts empty. The calculation half (names ending in 1 for the noncustodial parent and
// 2 for the custodial parent) is written by the support calculation; the party half (names
// beginning with p for the noncustodial parent and r for the custodial parent) by the
// forms-information window, the remembered lines and the client files.

#include <string_view>
#include <vector>

#include "shared/value.h"

namespace velt {

// clang-format off
#define VELT_PARENT_PAIR(X, name) X(name##1) X(name##2)

// Calculation fields, one pair each.
#define VELT_CALCULATION_PAIRS(X)                                                                      \
    VELT_PARENT_PAIR(X, fyr) VELT_PARENT_PAIR(X, syr) VELT_PARENT_PAIR(X, ficayr) VELT_PARENT_PAIR(X, ti)    \
    VELT_PARENT_PAIR(X, pe) VELT_PARENT_PAIR(X, fpe) VELT_PARENT_PAIR(X, oldblind) VELT_PARENT_PAIR(X, fs)   \
    VELT_PARENT_PAIR(X, sspo) VELT_PARENT_PAIR(X, set) VELT_PARENT_PAIR(X, agi) VELT_PARENT_PAIR(X, ntif)    \
    VELT_PARENT_PAIR(X, sd) VELT_PARENT_PAIR(X, eic) VELT_PARENT_PAIR(X, steic)                              \
    VELT_PARENT_PAIR(X, bftl) VELT_PARENT_PAIR(X, ctc) VELT_PARENT_PAIR(X, ctco) VELT_PARENT_PAIR(X, ftl)    \
    VELT_PARENT_PAIR(X, cce) VELT_PARENT_PAIR(X, fcc) VELT_PARENT_PAIR(X, scc) VELT_PARENT_PAIR(X, sfcctc)   \
    VELT_PARENT_PAIR(X, ncce)                                                                                \
    VELT_PARENT_PAIR(X, stset) VELT_PARENT_PAIR(X, iowasd) VELT_PARENT_PAIR(X, ntis) VELT_PARENT_PAIR(X, stl)\
    VELT_PARENT_PAIR(X, iacred) VELT_PARENT_PAIR(X, tntis) VELT_PARENT_PAIR(X, liste) VELT_PARENT_PAIR(X, estl)\
    VELT_PARENT_PAIR(X, ssmtd) VELT_PARENT_PAIR(X, ficatax) VELT_PARENT_PAIR(X, add) VELT_PARENT_PAIR(X, toad)\
    VELT_PARENT_PAIR(X, nai) VELT_PARENT_PAIR(X, nmi)                                                        \
    VELT_PARENT_PAIR(X, iacredit) VELT_PARENT_PAIR(X, ase)

// Calculation fields that do not follow the pair pattern, the support result and the working value.
#define VELT_CALCULATION_OTHERS(X)                                                                     \
    X(temp1f) X(temp2f) X(temp1s) X(temp2s) X(temp1c) X(temp2c)                                        \
    X(ncatc) X(catc) X(ncsts) X(csts) X(ncstsp) X(cstsp) X(ncieic) X(cieic)                            \
    X(gp) X(msa) X(mincs) X(maxcs) X(emsa) X(a)

// Scenario state: every-other-year, shared custody and split custody. `split` is the split mode (1 or
// 2 while on), `splitx`/`splity` the children with the noncustodial and the custodial parent, `sp4`
// and `sp5` the support each owes the other, `sp6` the difference, `splitgpx`/`splitgpy` the guideline
// percentages, `splitowe` who owes and `splitowe1` the amount owed as shown; `sp1` to `sp3` keep the
// counts the split pass started from. `nctaxcredit`/`ctaxcredit` are the credits of the client file's
// results block (never given a value).
#define VELT_SCENARIO_FIELDS(X)                                                                        \
    X(everyotheryear) X(sharedcustody) X(everyotheryearyear1msa) X(everyotheryearyear2msa)             \
    X(sp1) X(sp2) X(sp3) X(sp4) X(sp5) X(sp6)                                                          \
    X(split) X(splitx) X(splity) X(splitgpx) X(splitgpy) X(splitowe) X(splitowe1)                      \
    X(nctaxcredit) X(ctaxcredit)

// Document state: the document being built, the code of the last document, the scratch fields and
// the affidavit totals.
#define VELT_DOCUMENT_FIELDS(X) X(fhh) X(v) X(b) X(c) X(d) X(totalassets) X(totalex)

#define VELT_PARTY_PAIR(X, suffix) X(p##suffix) X(r##suffix)
#define VELT_EMPLOYER(X, prefix)                                                                       \
    X(prefix##name) X(prefix##street) X(prefix##city) X(prefix##state) X(prefix##zip) X(prefix##phone) \
    X(prefix##gyi)

// Party, employer, lawyer, firm, court and worksheet fields.
#define VELT_PARTY_FIELDS(X)                                                                           \
    X(represent) X(petitioner)                                                                         \
    VELT_PARTY_PAIR(X, name) VELT_PARTY_PAIR(X, street) VELT_PARTY_PAIR(X, city)                       \
    VELT_PARTY_PAIR(X, state) VELT_PARTY_PAIR(X, zip) VELT_PARTY_PAIR(X, streetm)                      \
    VELT_PARTY_PAIR(X, citym) VELT_PARTY_PAIR(X, statem) VELT_PARTY_PAIR(X, zipm)                      \
    VELT_PARTY_PAIR(X, homephone) VELT_PARTY_PAIR(X, workphone) VELT_PARTY_PAIR(X, ssn)                \
    VELT_PARTY_PAIR(X, countyrez) VELT_PARTY_PAIR(X, dob) VELT_PARTY_PAIR(X, mdate) VELT_PARTY_PAIR(X, dln) \
    VELT_EMPLOYER(X, pemp1) VELT_EMPLOYER(X, pemp2) VELT_EMPLOYER(X, remp1) VELT_EMPLOYER(X, remp2)    \
    X(lawyername) X(lawyerpin) X(firmname) X(firmstreet) X(firmcity) X(firmstate) X(firmzip)           \
    X(firmphone) X(firmfax) X(county) X(days2answer) X(courtcity) X(courtzip) X(adaphonenumber)        \
    X(exhibit) X(docket) X(notes) X(incimpp) X(incimpr) X(estincp) X(estincr) X(deviations)            \
    X(requestedsupportamt) X(form2date) X(form2dependents)                                             \
    X(pincsource1check) X(rincsource1check) X(pincsource2check) X(rincsource2check)                    \
    X(pincsource3check) X(rincsource3check) X(copyto1) X(copyto2) X(tcsamt) X(pcsamt)

#define VELT_CASE_FIELDS(X)                                                                            \
    VELT_CALCULATION_PAIRS(X) VELT_CALCULATION_OTHERS(X) VELT_SCENARIO_FIELDS(X) VELT_DOCUMENT_FIELDS(X) \
    VELT_PARTY_FIELDS(X)
// clang-format on

struct CaseRecord {
#define VELT_DECLARE_FIELD(name) Value name;
    VELT_CASE_FIELDS(VELT_DECLARE_FIELD)
#undef VELT_DECLARE_FIELD

    struct Field {
        std::string_view name;
        Value CaseRecord::*member;
    };
    // Every field in declaration order.
    static const std::vector<Field>& fields();
    // The field of that name, or nullptr.
    Value* field(std::string_view name);
    const Value* field(std::string_view name) const;
};

}  // namespace velt
