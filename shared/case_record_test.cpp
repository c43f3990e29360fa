/*
 * Checks that the generated table and the record's members agree: no field starts with a value or
 * shares its name, sample names from the different parts of the list are found, and a value
 * written through the name is read through the member and the other way round.
 */
#include "shared/case_record.h"

#include <gtest/gtest.h>

#include <set>

namespace velt {
namespace {

TEST(CaseRecord, EveryFieldStartsEmptyAndHasOneName) {
    const CaseRecord record;
    std::set<std::string_view> names;
    for (const CaseRecord::Field& f : CaseRecord::fields()) {
        EXPECT_TRUE((record.*f.member).isEmpty()) << f.name;
        // insert reports false for a name already in the set. The views point to string literals,
        // so they outlive the loop.
        EXPECT_TRUE(names.insert(f.name).second) << "twice: " << f.name;
    }
}

TEST(CaseRecord, FieldsOfBothHalvesAreThereByName) {
    CaseRecord record;
    // Names such as "pemp1gyi" and "remp2phone" are pasted together by nested macros, so a slip in
    // a prefix or suffix shows up here.
    for (const char* name : {"fyr1",
                             "fyr2",
                             "nmi1",
                             "nmi2",
                             "sd1",
                             "temp2c",
                             "ncstsp",
                             "gp",
                             "msa",
                             "emsa",
                             "ase2",
                             "everyotheryear",
                             "sharedcustody",
                             "sp1",
                             "sp6",
                             "fhh",
                             "v",
                             "totalassets",
                             "petitioner",
                             "represent",
                             "pemp1gyi",
                             "remp2phone",
                             "adaphonenumber",
                             "rincsource3check",
                             "tcsamt",
                             "pcsamt",
                             "copyto2",
                             "pdln",
                             "rmdate"})
        EXPECT_NE(record.field(name), nullptr) << name;
    EXPECT_EQ(record.field("nosuchfield"), nullptr);

    record.field("pname")->operator=(Value("Pat"));
    EXPECT_EQ(record.pname.str(), "Pat");
    record.msa = 412.5;
    EXPECT_EQ(record.field("msa")->num(), 412.5);
}

}  // namespace
}  // namespace velt
