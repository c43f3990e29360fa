#pragma once
// What the scenario windows hand to Worksheet Form #1: the every-other-year window's years and the
// shared-custody window's passes.

#include <array>
#include <string>

#include "shared/value.h"

namespace velt {

// Dependents claimed and filing statuses as the main window holds them (Combo4, Combo5, Combo11,
// Combo12).
struct Form1Claims {
    std::string Combo4, Combo5, Combo11, Combo12;
};

// The scenario windows' values: the every-other-year window's lists and the shared-custody
// window's results, and the shared-custody passes the worksheet stores.
struct Form1Scenario {
    // Every-other-year window Combo1 to Combo8: next year's claims of the noncustodial and the
    // custodial parent, next year's filing statuses, then the current year's noncustodial claims,
    // noncustodial filing status, custodial claims and custodial filing status.
    std::array<std::string, 8> everyOtherYear;
    // Shared-custody window: the first pass's result line, the second pass's support, the offset
    // and who owes it.
    Value sc1, year2, difference, party;
    // The text of each shared-custody pass.
    Value fpass1, fpass2;

    Form1Claims nextYear() const {
        return {everyOtherYear[0], everyOtherYear[1], everyOtherYear[2], everyOtherYear[3]};
    }
    Form1Claims currentYear() const {
        return {everyOtherYear[4], everyOtherYear[6], everyOtherYear[5], everyOtherYear[7]};
    }
};

}  // namespace velt
