/*
 * Expands the field list macro once, on first use, into a table of names and member pointers,
 * which both lookups by name search from the front.
 */
#include "shared/case_record.h"

namespace velt {

const std::vector<CaseRecord::Field>& CaseRecord::fields() {
    static const std::vector<Field> all = {
#define VELT_LIST_FIELD(name) {#name, &CaseRecord::name},
        VELT_CASE_FIELDS(VELT_LIST_FIELD)
#undef VELT_LIST_FIELD
    };
    return all;
}

Value* CaseRecord::field(std::string_view name) {
    for (const Field& f : fields())
        if (f.name == name) return &(this->*f.member);
    return nullptr;
}

const Value* CaseRecord::field(std::string_view name) const {
    return const_cast<CaseRecord*>(this)->field(name);
}

}  // namespace velt
