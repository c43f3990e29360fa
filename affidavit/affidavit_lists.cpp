/*
 * Stores the affidavit items as fixed-column text lines, builds those lines from their parts, cuts
 * the parts out again by column, and writes the lists as one section of a client file. Captions
 * link a window to a list: the lookups turn a caption into its list number, and 0 stands for no
 * list. Widths and columns count characters rather than bytes, so builders and readers agree on
 * accented text.
 */
#include "affidavit/affidavit_lists.h"

#include <algorithm>

#include "shared/numbers.h"
#include "shared/strings.h"

namespace velt {
namespace {

// Entry n - 1 is the caption of list n. The lookups below compare against these texts, so a
// changed expense caption may need its entry in both tables of beginnings changed too.
constexpr std::string_view kCaptions[kAffidavitListCount] = {"REAL ESTATE",
                                                             "VEHICLES",
                                                             "LIFE INSURANCE",
                                                             "SECURITIES",
                                                             "CASH AND BANK ACCOUNTS",
                                                             "HOUSEHOLD CONTENTS",
                                                             "OTHER ASSETS",
                                                             "PENSION'S, KEOGH'S, IRA'S",
                                                             "LESS OTHER DEBTS",
                                                             "Household Expenses",
                                                             "Personal and Incidental Related Expenses",
                                                             "Transportation Expenses",
                                                             "Medical Expenses",
                                                             "Educational Expenses",
                                                             "Insurance Expenses",
                                                             "Child Care",
                                                             "Child and Spouse Support",
                                                             "Recreation and Hobbies",
                                                             "Donations and Gifts",
                                                             "Monetary, Legal and Banking Expenses",
                                                             "Miscellaneous (Any Other Expenses)",
                                                             "Installments and Other Debts"};

// The beginnings that pick an expense list when storing and when loading, lists 10 to 21.
constexpr std::string_view kExpenseStore[] = {"Hous",       "Pers",      "Tran", "Medi", "Educ", "Insu",
                                              "Child Care", "Child and", "Recr", "Dona", "Mone", "Misc"};
// Each entry is exactly nine characters, because expenseListToLoad compares it for equality with
// the first nine characters of the caption; a shorter entry would not match.
constexpr std::string_view kExpenseLoad[] = {"Household", "Personal ", "Transport", "Medical E",
                                             "Education", "Insurance", "Child Car", "Child and",
                                             "Recreatio", "Donations", "Monetary,", "Miscellan"};

std::string left(std::string_view s, size_t width) {
    std::string out = trimBlanks(s);
    const size_t count = static_cast<size_t>(characterCount(out));
    if (count < width) out.append(width - count, ' ');
    return out;
}

std::string right(std::string_view s, size_t width) {
    std::string out = trimBlanks(s);
    const size_t count = static_cast<size_t>(characterCount(out));
    if (count < width) out.insert(0, width - count, ' ');
    return out;
}

}  // namespace

std::string_view affidavitListCaption(int list) {
    return kCaptions[list - 1];
}

std::vector<std::string> AffidavitLists::items(int list) const {
    const List& l = at(list);
    // A count set apart from the lines can exceed them or be negative: 5 with 3 lines held gives 3
    // items, and -1 gives none.
    const size_t n = std::min(l.lines.size(), static_cast<size_t>(std::max(l.count, 0)));
    return {l.lines.begin(), l.lines.begin() + static_cast<std::ptrdiff_t>(n)};
}

void AffidavitLists::store(int list, std::vector<std::string> lines) {
    List& l = at(list);
    // The count is taken first because the move leaves the source in no state to be counted.
    l.count = static_cast<int>(lines.size());
    l.lines = std::move(lines);
}

void AffidavitLists::clearafflists() {
    for (List& l : lists_)
        l.count = 0;
}

Status AffidavitLists::saveafflists(std::vector<std::string>& out) const {
    // Both checks run over all 22 lists before the first line is appended, so a failure leaves
    // `out` as it came.
    for (int list = 1; list <= kAffidavitListCount; ++list) {
        const List& l = at(list);
        if (l.count < 0 || static_cast<size_t>(l.count) > l.lines.size())
            return Status::failure("The affidavit list \"" + std::string(affidavitListCaption(list)) +
                                   "\" counts " + std::to_string(l.count) + " items but holds " +
                                   std::to_string(l.lines.size()) + ".");
        for (int k = 0; k < l.count; ++k)
            if (l.lines[k].find_first_of("\r\n") != std::string::npos)
                return Status::failure("Item " + std::to_string(k + 1) + " of the affidavit list \"" +
                                       std::string(affidavitListCaption(list)) + "\" holds a line break.");
    }
    // Writes the counts of a range of lists and then their lines. The iterator range at the insert
    // relies on the count check above.
    auto section = [&](int first, int last) {
        for (int list = first; list <= last; ++list)
            out.push_back(numberStyle(at(list).count));
        for (int list = first; list <= last; ++list) {
            const List& l = at(list);
            out.insert(out.end(), l.lines.begin(), l.lines.begin() + l.count);
        }
    };
    section(1, kFirstExpenseList - 1);
    section(kFirstExpenseList, kDebtList - 1);
    section(kDebtList, kDebtList);
    return {};
}

char ownershipCode(std::string_view ownership) {
    if (ownership == "Joint") return 'J';
    if (ownership == "Husband") return 'H';
    if (ownership == "Wife") return 'W';
    if (ownership == "With Child") return 'C';
    if (ownership == "With 3rd Party") return 'T';
    return ' ';
}

std::string assetLine(std::string_view description, std::string_view ownership, std::string_view marketValue,
                      std::string_view encumbrance) {
    // 30 + 2 + 1 + 2 + 11 + 1 + 11 gives 58 characters, with the code in column 33, the market
    // value in 36 to 46 and the encumbrance in 48 to 58.
    return left(description, 30) + "  " + ownershipCode(ownership) + "  " + right(marketValue, 11) + " " +
           right(encumbrance, 11);
}

std::string expenseLine(std::string_view description, std::string_view amount) {
    return left(description, 30) + right(amount, 9);
}

std::string debtLine(std::string_view description, std::string_view payment, std::string_view balance) {
    return left(description, 30) + "  " + right(payment, 10) + "  " + right(balance, 10);
}

int assetListNamed(std::string_view caption) {
    for (int list = 1; list < kFirstExpenseList; ++list)
        if (caption == kCaptions[list - 1]) return list;
    return 0;
}

int expenseListToStore(std::string_view caption) {
    // The first match wins. The two child lists need longer beginnings since they share "Child ":
    // "Child and Spouse Support" passes over "Child Care" and gives 10 + 7 = 17.
    for (int k = 0; k < 12; ++k)
        if (caption.starts_with(kExpenseStore[k])) return kFirstExpenseList + k;
    return 0;
}

int expenseListToLoad(std::string_view caption) {
    for (int k = 0; k < 12; ++k)
        if (caption.substr(0, 9) == kExpenseLoad[k]) return kFirstExpenseList + k;
    return 0;
}

std::string lineColumns(std::string_view line, int first, int last) {
    const int count = characterCount(line);
    if (first > count || last < first) return {};
    // characterOffset turns a character position into a byte position. Columns 36 to 46 of a
    // 39-character line run from position 35 to 39, which gives its last four characters.
    const size_t from = characterOffset(line, first - 1);
    const size_t to = characterOffset(line, std::min(last, count));
    return std::string(line.substr(from, to - from));
}

std::string lineField(std::string_view line, int first, int last) {
    return trimBlanks(lineColumns(line, first, last));
}

std::string lineTail(std::string_view line, int characters) {
    const int count = characterCount(line);
    // A line shorter than the tail asked for comes back whole, as the start is held at 0.
    return std::string(line.substr(characterOffset(line, std::max(0, count - characters))));
}

}  // namespace velt
