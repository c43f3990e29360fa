#pragma once
// A tax schedule: the tax on x is the base of x's bracket plus the rate times the part of x above
// the bracket's lower limit. A bracket includes its upper limit.

#include <span>

namespace velt::calculation {

struct Bracket {
    double above;  // lower limit (exclusive, except 0 for the first bracket)
    double base;
    double rate;
};

inline double scheduleTax(std::span<const Bracket> brackets, double x) {
    if (x <= 0) return 0;
    const Bracket* chosen = &brackets.front();
    for (const Bracket& b : brackets)
        if (x > b.above) chosen = &b;
    return chosen->base + chosen->rate * (x - chosen->above);
}

}  // namespace velt::calculation
