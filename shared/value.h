#pragma once
// A public value of a window or of the case record: empty (never set), a number or a text.
// Empty counts as 0 in arithmetic and as "" in comparisons.

#include <compare>
#include <string>
#include <string_view>
#include <variant>

namespace velt {

class Value {
  public:
    Value() = default;
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    // The value in arithmetic: empty is 0, a text gives its leading number (see val()).
    double num() const {
        if (const double* n = std::get_if<double>(&v_)) return *n;
        return textNum();
    }
    // The value as text: empty is "", a number its plain number text (see numberText()).
    std::string str() const;

    // Out of line: inlined into a caller that has just put a number in, GCC 12 takes the variant's
    // reset of a text it cannot hold for a read of an uninitialised one (-Wmaybe-uninitialized).
    void clear();

    // A number put in place of the value.
    Value& operator=(double n) {
        if (double* held = std::get_if<double>(&v_))
            *held = n;
        else
            v_ = n;
        return *this;
    }

    // Comparison of two values: two numbers (or a number and empty) compare as numbers; anything
    // with a text compares as text, empty being "" and a number its plain number text.
    friend std::partial_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return (a <=> b) == 0; }

  private:
    double textNum() const;

    std::variant<std::monostate, double, std::string> v_;
};

}  // namespace velt
