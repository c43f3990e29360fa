/*
 * Holds one constant table of input controls for each of three windows and gives new input objects
 * their start-up values from them. Each constructor passes its own table to startUp, which follows
 * the member pointers of the rows; the three accessors hand out the same tables, so other code
 * sees the values the constructors used. In these tables a row has a member pointer exactly when
 * it carries kCalcReads, and kCalcWrites appears only together with kCalcReads. Keep both pairings
 * when adding a row, and use the text pointer for text boxes and drop-downs, the check pointer for
 * check boxes.
 */
#include "shared/input_tables.h"

#include <cstdlib>

namespace velt {
namespace {

// clang-format off
constexpr InputRow<MainInputs> kForm1Inputs[] = {
    {"Text1", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text1},
    {"Text2", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text2},
    {"Text3", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text3},
    {"Text4", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text4},
    {"Text5", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text5},
    {"Text6", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text6},
    {"Text7", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text7},
    {"Text8", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text8},
    {"Text9", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text9},
    {"Text10", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text10},
    {"Text11", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text11},
    {"Text12", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text12},
    {"Text13", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text13},
    {"Text14", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text14},
    {"Text15", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text15},
    {"Text16", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text16},
    {"Text17", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text17},
    {"Text18", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text18},
    {"Text19", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text19},
    {"Text20", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text20},
    {"Text21", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text21},
    {"Text22", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text22},
    {"Text23", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text23},
    {"Text24", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text24},
    {"Text25", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text25},
    {"Text26", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text26},
    {"Text27", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text27},
    {"Text28", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text28},
    {"Text29", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text29},
    {"Text30", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text30},
    {"Text33", InputKind::Text, "", kCalcReads | kCleared, &MainInputs::Text33},
    {"Text34", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text34},
    {"Text35", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text35},
    {"Text36", InputKind::Text, "", kCalcReads | kCleared | kLocked, &MainInputs::Text36},
    {"Check1", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check1},
    {"Check2", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check2},
    {"Check3", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check3},
    {"Check4", InputKind::Check, "0", kCleared},
    {"Check5", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check5},
    {"Check6", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check6},
    {"Check7", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check7},
    {"Check8", InputKind::Check, "0", kCleared},
    {"Check9", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check9},
    {"Check10", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check10},
    {"Check11", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check11},
    {"Check12", InputKind::Check, "0", kCleared},
    {"Check13", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check13},
    {"Check14", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check14},
    {"Check15", InputKind::Check, "1", kCalcReads | kCleared, nullptr, &MainInputs::Check15},
    {"Check16", InputKind::Check, "0", kCleared},
    {"Combo1", InputKind::Choice, "0", kCalcReads | kLocked | kCleared, &MainInputs::Combo1},
    {"Combo2", InputKind::Choice, "0", kCalcReads | kLocked | kCleared, &MainInputs::Combo2},
    {"Combo3", InputKind::Choice, "0", kLocked | kKeptOff | kCleared},
    {"Combo4", InputKind::Choice, "0", kCalcReads | kLocked | kCleared, &MainInputs::Combo4},
    {"Combo5", InputKind::Choice, "1", kCalcReads | kLocked | kCleared, &MainInputs::Combo5},
    {"Combo6", InputKind::Choice, "0", kLocked | kKeptOff | kCleared},
    {"Combo7", InputKind::Choice, "No", kCalcReads | kLocked | kCleared, &MainInputs::Combo7},
    {"Combo8", InputKind::Choice, "No", kCalcReads | kLocked | kCleared, &MainInputs::Combo8},
    {"Combo9", InputKind::Choice, "No", kCalcReads | kLocked | kCleared, &MainInputs::Combo9},
    {"Combo10", InputKind::Choice, "No", kCalcReads | kLocked | kCleared, &MainInputs::Combo10},
    {"Combo11", InputKind::Choice, "Single", kCalcReads | kLocked | kCleared, &MainInputs::Combo11},
    {"Combo12", InputKind::Choice, "Head of House", kCalcReads | kLocked | kCleared, &MainInputs::Combo12},
    {"Combo13", InputKind::Choice, "1", kCalcReads | kLocked | kCleared, &MainInputs::Combo13},
    {"Combo14", InputKind::Choice, "0 to 127", kCalcReads | kCleared, &MainInputs::Combo14},
    {"Combo15", InputKind::Choice, "0", kCalcReads | kCalcWrites | kLocked | kCleared, &MainInputs::Combo15},
    {"Combo17", InputKind::Choice, "0", kCalcReads | kCalcWrites | kLocked | kCleared, &MainInputs::Combo17},
    {"List2", InputKind::List, "", kCleared},
};

// The text boxes alternate: the even-numbered ones are read and written back by the calculation,
// the odd-numbered ones have no member and are only cleared. For example, Text2 has flags 1 + 2 +
// 16 = 19 and Text1 has 16. The drop-downs and the check box carry kCalcReads alone, so a clear
// that goes by kCleared leaves the user's choices there as they are. The blanks around "(none
// selected)" belong to the value: code that compares with it must use the same text, blanks
// included. No row here has kLocked.
constexpr InputRow<CreditsInputs> kForm7Inputs[] = {
    {"Text1", InputKind::Text, "", kCleared},
    {"Text2", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &CreditsInputs::Text2},
    {"Text3", InputKind::Text, "", kCleared},
    {"Text4", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &CreditsInputs::Text4},
    {"Text5", InputKind::Text, "", kCleared},
    {"Text6", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &CreditsInputs::Text6},
    {"Text7", InputKind::Text, "", kCleared},
    {"Text8", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &CreditsInputs::Text8},
    {"Combo1", InputKind::Choice, "0", kCalcReads, &CreditsInputs::Combo1},
    {"Combo2", InputKind::Choice, "0", kCalcReads, &CreditsInputs::Combo2},
    {"Combo3", InputKind::Choice, " (none selected) ", kCalcReads, &CreditsInputs::Combo3},
    {"Combo4", InputKind::Choice, " (none selected) ", kCalcReads, &CreditsInputs::Combo4},
    {"Check1", InputKind::Check, "0", kCalcReads, nullptr, &CreditsInputs::Check1},
};

// Names are unique only within one table: Text1 and Check1 occur in all three, so a lookup needs
// the window as well as the name. The order is not that of the numbers either, since Text44 is
// followed by Text1. Text73 and Text74 are cleared but have no member. Check2 and Check3 have
// flags 0 and no member, which leaves them with just a name, a kind and a start-up value; Check1
// is read by the calculation but, like them, not cleared.
constexpr InputRow<OverridesInputs> kForm11Inputs[] = {
    {"Text31", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text31},
    {"Text32", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text32},
    {"Text37", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text37},
    {"Text38", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text38},
    {"Text39", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text39},
    {"Text40", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text40},
    {"Text41", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text41},
    {"Text42", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text42},
    {"Text43", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text43},
    {"Text44", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text44},
    {"Text1", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text1},
    {"Text2", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text2},
    {"Text3", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text3},
    {"Text4", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text4},
    {"Text5", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text5},
    {"Text6", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text6},
    {"Text7", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text7},
    {"Text8", InputKind::Text, "", kCalcReads | kCalcWrites | kCleared, &OverridesInputs::Text8},
    {"Text73", InputKind::Text, "", kCleared},
    {"Text74", InputKind::Text, "", kCleared},
    {"Check1", InputKind::Check, "0", kCalcReads, nullptr, &OverridesInputs::Check1},
    {"Check2", InputKind::Check, "0", 0},
    {"Check3", InputKind::Check, "0", 0},
};
// clang-format on

template <class Inputs, size_t N>
void startUp(Inputs& inputs, const InputRow<Inputs> (&rows)[N]) {
    // The array is taken by reference so that its length N comes from the table itself, and a row
    // added to a table is picked up without a count to change. Inputs must be the same type for
    // the object and the rows, so passing another window's table does not compile.
    for (const InputRow<Inputs>& row : rows) {
        // Rows with neither pointer, such as List2, fall through both tests; their start-up value
        // exists in the table only. The assignment copies the characters into the string member.
        if (row.text) inputs.*row.text = row.startup;
        // The table keeps every start-up value as text, so a check box's "1" becomes the number 1
        // here. atoi gives 0 for text without leading digits and reports nothing, so a check box
        // row must hold plain digits.
        if (row.check) inputs.*row.check = std::atoi(row.startup);
    }
}

}  // namespace

// The span refers to the table and copies nothing. The table has static storage, so the span and
// the name pointers in its rows stay valid for the whole run. Rows come in table order, and
// callers pick theirs by testing flags: Combo3 has 4 + 8 + 16 = 28, so a test for kLocked finds it
// and a test for kCalcReads does not.
std::span<const InputRow<MainInputs>> form1Inputs() {
    return kForm1Inputs;
}
// The length is taken from the array, so a caller should loop over the span and not assume a
// number of rows.
std::span<const InputRow<CreditsInputs>> form7Inputs() {
    return kForm7Inputs;
}
// Includes the rows without a member, so a caller must test a row's pointer before following it.
std::span<const InputRow<OverridesInputs>> form11Inputs() {
    return kForm11Inputs;
}

// A new object is thus a filled-in start state, not a blank one: Check1 is 1, Combo7 is "No" and
// Combo14 is "0 to 127", while the text boxes are empty. The table is a compile-time constant, so
// this also works for objects built before main starts.
MainInputs::MainInputs() {
    startUp(*this, kForm1Inputs);
}
// Gives Combo3 and Combo4 their "none selected" text, so a new object differs from one whose
// strings are all empty.
CreditsInputs::CreditsInputs() {
    startUp(*this, kForm7Inputs);
}
// Every text member named in the table starts empty and Check1 starts at 0. A member that no row
// names gets no value from startUp.
OverridesInputs::OverridesInputs() {
    startUp(*this, kForm11Inputs);
}

}  // namespace velt
