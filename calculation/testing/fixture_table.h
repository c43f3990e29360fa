#pragma once
// Guideline tables for tests.

#include <cstdio>
#include <functional>
#include <string>

namespace velt::calculation::testing {

// A table whose row r (1 to `rows`) has the bound 100 r and in column c (1 to 14) the percentage
// c + r / 100 unless `percent` says otherwise, so every percentage tells where the search stopped.
inline std::string fixtureTable(int rows = 64, const std::function<double(int, int)>& percent = {}) {
    std::string text;
    for (int r = 1; r <= rows; ++r) {
        text += std::to_string(100 * r);
        for (int c = 1; c <= 14; ++c) {
            const double p = percent ? percent(r, c) : c + r / 100.0;
            char cell[32];
            std::snprintf(cell, sizeof cell, ", %g", p);
            text += cell;
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace velt::calculation::testing
