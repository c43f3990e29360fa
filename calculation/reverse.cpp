/*
 * Exchanges the two parents, in the calculation's inputs and in the case record. The inputs go
 * through kPairs, a table of control names: on first use reversed() looks the names up in the
 * input tables and keeps them as pairs of member pointers, which it then applies to the copy it is
 * given. reverseParties() works apart from that table, straight on the record's fields. A caller
 * who wants the whole case reversed calls both.
 */
#include "calculation/reverse.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shared/input_tables.h"

namespace velt::calculation {
namespace {

using enum ReverseWindow;

// clang-format off
constexpr ReversePair kPairs[] = {
    {Main, "Text1", "Text2"},   {Main, "Text3", "Text4"},   {Main, "Text5", "Text6"},
    {Main, "Text7", "Text8"},   {Main, "Text9", "Text10"},  {Main, "Text27", "Text33"},
    {Main, "Text28", "Text34"}, {Main, "Text29", "Text35"}, {Main, "Text30", "Text36"},
    {Main, "Text11", "Text19"}, {Main, "Text12", "Text20"}, {Main, "Text13", "Text21"},
    {Main, "Text14", "Text22"}, {Main, "Text15", "Text23"}, {Main, "Text16", "Text24"},
    {Main, "Text17", "Text25"}, {Main, "Text18", "Text26"},
    {Main, "Check1", "Check9"}, {Main, "Check2", "Check10"}, {Main, "Check3", "Check11"},
    {Main, "Check4", "Check12"}, {Main, "Check5", "Check13"}, {Main, "Check6", "Check14"},
    {Main, "Check7", "Check15"}, {Main, "Check8", "Check16"},
    {Main, "Combo1", "Combo2"}, {Main, "Combo4", "Combo5"}, {Main, "Combo3", "Combo6"},
    {Main, "Combo7", "Combo8"}, {Main, "Combo9", "Combo10"}, {Main, "Combo11", "Combo12"},
    {Main, "Combo15", "Combo17"},
    {Overrides, "Text31", "Text40"}, {Overrides, "Text32", "Text41"}, {Overrides, "Text37", "Text42"},
    {Overrides, "Text38", "Text43"}, {Overrides, "Text39", "Text44"}, {Overrides, "Text73", "Text74"},
    {Overrides, "Text1", "Text5"},   {Overrides, "Text2", "Text6"},   {Overrides, "Text3", "Text7"},
    {Overrides, "Text4", "Text8"},   {Overrides, "Check2", "Check3"},
    // The school districts go with their parents, or each parent would carry the other's surtax.
    {Credits, "Text1", "Text5"}, {Credits, "Text2", "Text6"}, {Credits, "Text3", "Text7"},
    {Credits, "Text4", "Text8"}, {Credits, "Combo1", "Combo2"}, {Credits, "Combo3", "Combo4"},
};
// clang-format on

template <class Inputs>
const InputRow<Inputs>* rowNamed(std::span<const InputRow<Inputs>> rows, const char* name) {
    // Compares the names by their text. The result points into the rows, and a name missing there
    // throws instead of giving null, so callers use the pointer unchecked.
    for (const InputRow<Inputs>& row : rows)
        if (std::strcmp(row.name, name) == 0) return &row;
    throw std::logic_error(std::string("Reverse names no input control ") + name);
}

// The calculation's copies of the pairs of one window, as member pairs; a pair the calculation does
// not read stays out.
template <class Inputs>
struct MemberPairs {
    std::vector<std::pair<std::string Inputs::*, std::string Inputs::*>> texts;
    std::vector<std::pair<int Inputs::*, int Inputs::*>> checks;

    // Both names of a pair have to exist in rows even where the calculation reads neither, so a
    // mistyped name shows up on construction rather than as an input that silently stays put.
    MemberPairs(ReverseWindow window, std::span<const InputRow<Inputs>> rows) {
        for (const ReversePair& pair : kPairs) {
            if (pair.window != window) continue;
            const InputRow<Inputs>* a = rowNamed(rows, pair.first);
            const InputRow<Inputs>* b = rowNamed(rows, pair.second);
            // The ! reduces a member pointer to whether it is set, so two different text members
            // count as alike. A text paired with a check, or with a row that has neither, throws;
            // a pair with nothing on both sides passes and is added to no list.
            if (!a->text != !b->text || !a->check != !b->check)
                throw std::logic_error(std::string("Reverse pairs unlike inputs ") + pair.first + ", " +
                                       pair.second);
            if (a->text) texts.emplace_back(a->text, b->text);
            if (a->check) checks.emplace_back(a->check, b->check);
        }
    }

    // No control stands in two pairs of one window, so the order of the swaps does not matter and
    // a second exchange gives the inputs back. Adding a control to a second pair would break both.
    void exchange(Inputs& inputs) const {
        for (auto [a, b] : texts)
            std::swap(inputs.*a, inputs.*b);
        for (auto [a, b] : checks)
            std::swap(inputs.*a, inputs.*b);
    }
};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const ReversePair> reversePairs() {
    return kPairs;
}

// The parameter is a copy, so the caller's inputs change only if the result is assigned back. With
// Combo4 "2" and Combo5 "0" the result holds "0" and "2".
CalcInputs reversed(CalcInputs inputs) {
    // Built on the first call and reused afterwards. If a bad pair throws here, the static stays
    // uninitialized and the next call tries again.
    static const MemberPairs<MainInputs> main(Main, form1Inputs());
    static const MemberPairs<OverridesInputs> overrides(Overrides, form11Inputs());
    static const MemberPairs<CreditsInputs> credits(Credits, form7Inputs());
    main.exchange(inputs.Form1);
    overrides.exchange(inputs.Form11);
    credits.exchange(inputs.Form7);
    return inputs;
}

void reverseParties(CaseRecord& r) {
    // The else keeps a side just changed to "C" from being turned back. Anything but "NC" and "C",
    // an empty side included, is left as it is.
    if (r.petitioner.str() == "NC")
        r.petitioner = "C";
    else if (r.petitioner.str() == "C")
        r.petitioner = "NC";
    // The list holds pointers so that the swap reaches the record's own fields. A party field
    // added to the record has to be listed here too, or it stays with its old side.
    for (auto [p, q] :
         std::initializer_list<std::pair<Value*, Value*>>{{&r.pstreet, &r.rstreet},
                                                          {&r.pcity, &r.rcity},
                                                          {&r.pstate, &r.rstate},
                                                          {&r.pzip, &r.rzip},
                                                          {&r.pstreetm, &r.rstreetm},
                                                          {&r.pcitym, &r.rcitym},
                                                          {&r.pstatem, &r.rstatem},
                                                          {&r.pzipm, &r.rzipm},
                                                          {&r.phomephone, &r.rhomephone},
                                                          {&r.pworkphone, &r.rworkphone},
                                                          {&r.pssn, &r.rssn},
                                                          {&r.pcountyrez, &r.rcountyrez},
                                                          {&r.pdob, &r.rdob},
                                                          {&r.pmdate, &r.rmdate},
                                                          {&r.pdln, &r.rdln},
                                                          {&r.pemp1name, &r.remp1name},
                                                          {&r.pemp1street, &r.remp1street},
                                                          {&r.pemp1city, &r.remp1city},
                                                          {&r.pemp1state, &r.remp1state},
                                                          {&r.pemp1zip, &r.remp1zip},
                                                          {&r.pemp1phone, &r.remp1phone},
                                                          {&r.pemp1gyi, &r.remp1gyi},
                                                          {&r.pemp2name, &r.remp2name},
                                                          {&r.pemp2street, &r.remp2street},
                                                          {&r.pemp2city, &r.remp2city},
                                                          {&r.pemp2state, &r.remp2state},
                                                          {&r.pemp2zip, &r.remp2zip},
                                                          {&r.pemp2phone, &r.remp2phone},
                                                          {&r.pemp2gyi, &r.remp2gyi},
                                                          {&r.incimpp, &r.incimpr},
                                                          {&r.estincp, &r.estincr},
                                                          {&r.pincsource3check, &r.rincsource3check}})
        std::swap(*p, *q);
    // The first two income-source flags travel as numbers; an empty flag stays empty, so that two
    // exchanges give the case back as it was.
    auto asNumber = [](const Value& v) { return v.isEmpty() ? Value() : Value(v.num()); };
    for (auto [p, q] : std::initializer_list<std::pair<Value*, Value*>>{
             {&r.pincsource1check, &r.rincsource1check}, {&r.pincsource2check, &r.rincsource2check}}) {
        // Taken before *p is overwritten. With "1" on the p side and an empty flag on the r side,
        // p ends empty and r holds the number 1.
        const Value first = asNumber(*p);
        *p = asNumber(*q);
        *q = first;
    }
}

}  // namespace velt::calculation
