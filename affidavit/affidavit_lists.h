#pragma once
// The 22 affidavit lists: the itemised assets (lists 1 to 9), monthly expenses by category (10 to
// 21) and installment debts (22) of the financial affidavit. They live for the whole run, apart
// from any window; the affidavit window shows one at a time in one of its list boxes and stores the
// whole box back after every change. Each list holds its item lines and a count: only lines 1 to
// count are valid, and clearing a list only sets its count to 0.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/status.h"

namespace velt {

inline constexpr int kAffidavitListCount = 22;
inline constexpr int kFirstExpenseList = 10;
inline constexpr int kDebtList = 22;

// The category caption of list n (1 to 22), as the affidavit window captions its editor.
std::string_view affidavitListCaption(int list);

class AffidavitLists {
  public:
    // moduleinit: every list empty, every count 0.
    AffidavitLists() = default;

    int count(int list) const { return at(list).count; }
    // Lines 1 to count of the list (fewer when it holds fewer lines than its count).
    std::vector<std::string> items(int list) const;
    // Every line held, valid or not.
    const std::vector<std::string>& held(int list) const { return at(list).lines; }

    // Replaces the list's lines by `lines` and sets its count to their number.
    void store(int list, std::vector<std::string> lines);
    // Sets the count alone (the lines stay).
    void setCount(int list, int count) { at(list).count = count; }

    // clearafflists: every count 0; the lines stay until the next store overwrites them.
    void clearafflists();

    // saveafflists: appends the list section of a client file to `out`: the 9 asset counts, the
    // asset lines, the 12 expense counts, the expense lines, the debt count and the debt lines.
    // Nothing is appended when a list cannot be written whole (a count above the lines held, a
    // line holding a line break): the reason is returned instead.
    Status saveafflists(std::vector<std::string>& out) const;

  private:
    struct List {
        std::vector<std::string> lines;
        int count = 0;
    };
    List& at(int list) { return lists_.at(static_cast<size_t>(list - 1)); }
    const List& at(int list) const { return lists_.at(static_cast<size_t>(list - 1)); }
    std::array<List, kAffidavitListCount> lists_;
};

// The fixed-column item lines. Each text is taken without leading and trailing blanks; a field is
// filled to its width when shorter and never cut, so a longer value lengthens the line.
// Asset line (58): description to 30, 2 blanks, ownership code, 2 blanks, market value right-aligned
// in 11, a blank, encumbrance right-aligned in 11. An ownership that is none of the five texts gets
// a blank code, so the value columns stay in place.
std::string assetLine(std::string_view description, std::string_view ownership, std::string_view marketValue,
                      std::string_view encumbrance);
// Expense line (39): description to 30, the amount right-aligned in 9 (9 blanks when empty).
std::string expenseLine(std::string_view description, std::string_view amount);
// Debt line (54): description to 30, 2 blanks, monthly payment right-aligned in 10, 2 blanks,
// balance due right-aligned in 10.
std::string debtLine(std::string_view description, std::string_view payment, std::string_view balance);
// The ownership code of an ownership text: "J", "H", "W", "C", "T"; " " for any other text.
char ownershipCode(std::string_view ownership);

// Characters `first` to `last` of an item line (counted from 1, characters not bytes; fewer where
// the line is shorter), as they stand and trimmed of blanks; and its last `characters` characters.
std::string lineColumns(std::string_view line, int first, int last);
std::string lineField(std::string_view line, int first, int last);
std::string lineTail(std::string_view line, int characters);

// The list a caption names: assets by the exact caption of Label3 (1 to 9), expenses by the
// beginning of Label15's caption when storing (10 to 21) and by its first 9 characters when loading,
// debts by Label16 beginning with "Inst" (storing) or "Installme" (loading); 0 for none.
int assetListNamed(std::string_view caption);
int expenseListToStore(std::string_view caption);
int expenseListToLoad(std::string_view caption);

}  // namespace velt
