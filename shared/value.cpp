/*
 * Holds the conversions and the ordering of a value that is empty, a number or a text.
 */
#include "shared/value.h"

#include "shared/numbers.h"

namespace velt {

double Value::textNum() const {
    if (const std::string* s = std::get_if<std::string>(&v_)) return val(*s);
    return 0.0;
}

void Value::clear() {
    v_ = std::monostate{};
}

std::string Value::str() const {
    if (const double* n = std::get_if<double>(&v_)) return numberText(*n);
    if (const std::string* s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

std::partial_ordering operator<=>(const Value& a, const Value& b) {
    if (!a.isText() && !b.isText()) return a.num() <=> b.num();
    const std::string x = a.str();
    const std::string y = b.str();
    // Text is compared character by character, so "2" comes after "10" although 2 is less than 10
    // as numbers.
    return x.compare(y) <=> 0;
}

}  // namespace velt
