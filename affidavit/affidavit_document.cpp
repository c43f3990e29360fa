/*
 * Turns an AffidavitCase into RTF by appending paragraphs to a DocumentBuilder in reading order,
 * mostly through the thin Writer. Nothing is inserted later, so a total is printed only after the
 * rows that feed it have been written and summed. The full and the altered affidavit share the
 * caption, the two income parts, the residence questions and the signature block, with a flag
 * where the income part differs. Typed values must pass through rtf::text on their way in, while
 * literals carry raw control words.
 */
#include "affidavit/affidavit_document.h"

#include <cmath>
#include <optional>

#include "documents/rtf_rows.h"
#include "documents/rtf_writer.h"
#include "shared/numbers.h"
#include "shared/strings.h"

namespace velt {
namespace {

constexpr const char* kCrLf = "\r\n";
// Parentheses are needed here: braces would pick the character-list constructor and give the two
// characters [ and _ instead of 91 underscores.
const std::string kSeparator(91, '_');

using rtf::L;
using rtf::R;

// Appends whole paragraphs to a builder it only refers to, so the builder must outlive it. A
// paragraph states its own tabs, alignment and size, so nothing carries over from the one before.
class Writer {
  public:
    explicit Writer(DocumentBuilder& out) : out_(out) {}
    // A paragraph: its tab stops, 10-point Times New Roman, the (already escaped) text.
    void par(const rtf::Stops& stops, const std::string& text, int size = 20) {
        // RTF counts font size in half points, so 20 is 10 points, and the 18 and 16 passed
        // further down are 9 and 8.
        out_ << rtf::pard(stops, rtf::Align::None, size) + text + "\\par" + kCrLf;
    }
    void centred(const std::string& text, int size = 20) {
        out_ << rtf::pard({}, rtf::Align::Centre, size) + text + "\\par" + kCrLf;
    }
    void blank(int lines = 1) {
        for (int i = 0; i < lines; ++i)
            out_ << std::string("\\pard\\plain\\f0\\fs20 \\par") + kCrLf;
    }
    void separator() { par({}, kSeparator); }
    DocumentBuilder& builder() { return out_; }

  private:
    DocumentBuilder& out_;
};

// Judges an amount as it will look when printed in cents: 0.004 becomes 0.4, rounds to 0 and
// counts as nothing, while 0.006 rounds to one cent. Negative amounts are not above zero either.
bool aboveZero(double amount) {
    return std::round(amount * 100) > 0;
}

// A stored value through a pattern; a text that is no number is printed as it stands.
std::string formatted(const std::string& field, const char* pattern) {
    // A blank column is no number either, so it comes out as its own blanks instead of 0.00. The
    // check uses a trimmed copy, but the untrimmed field is printed.
    if (!numberIn(trimBlanks(field))) return rtf::text(field);
    return formatNumber(val(field), pattern);
}

std::string money(double amount) {
    return formatNumber(amount, "$##,##0.00");
}

// C puts the custodial parent, mainText[2], in the petitioner's place; any other code leaves
// mainText[1] there.
std::string petitionerName(const AffidavitCase& in) {
    return in.petitioner == "C" ? in.mainText[2] : in.mainText[1];
}

std::string respondentName(const AffidavitCase& in) {
    return in.petitioner == "NC" ? in.mainText[2] : in.mainText[1];
}

const rtf::Stops kAssetTabs{L(4000), R(5800), R(7500), R(9200)};

// The rows of an asset list; each row's net value is added to `total`. A debt of the other debts
// raises them by its amount, in whichever column it was entered: its last column shows that amount,
// so the column adds up to the total printed under it.
void assetRows(Writer& w, const AffidavitLists& lists, int list, double& total, bool debts) {
    // Rows are fixed-width lines with inclusive columns counted from 1. `total` is added to and
    // not reset, which lets the caller run one sum through several lists.
    for (const std::string& line : lists.items(list)) {
        const std::string market = lineColumns(line, 36, 46);
        const std::string encumbrance = lineColumns(line, 47, 58);
        // A text such as Unknown counts as 0 here while its cell still prints the word: 3,200.00
        // against Unknown nets 3,200.00.
        const double net = val(market) - val(encumbrance);
        // A 5,000.00 debt entered as encumbrance nets -5,000.00 and is turned to 5,000.00; one of
        // 800.00 entered as market value stays 800.00, and the two total 5,800.00.
        const double added = debts ? std::fabs(net) : net;
        total += added;
        w.par(kAssetTabs, rtf::text(lineField(line, 1, 32)) + "\\tab " +
                              rtf::text(lineColumns(line, 33, 33)) + "\\tab " + formatted(market, "#,#0.00") +
                              "\\tab " + formatted(encumbrance, "#,#0.00") + "\\tab " +
                              formatNumber(added, "#,#0.00"));
    }
}

void caption(Writer& w, const AffidavitCase& in) {
    // Upper-casing must come before escaping. The other way round it would alter the escapes
    // themselves: the hex code fc of a small u-umlaut has to become dc, not FC.
    const std::string petitioner = rtf::text(upperCase(petitionerName(in)));
    const std::string respondent = rtf::text(upperCase(respondentName(in)));
    w.centred("IN THE IOWA DISTRICT COURT FOR " + rtf::text(upperCase(in.county)) + " COUNTY");
    w.blank();
    w.centred("IN RE THE MARRIAGE OF " + petitioner + " AND " + respondent);
    w.blank();
    w.par({}, petitioner + ",");
    w.blank();
    // The docket's tab goes with the docket, so without one the line ends at the comma.
    w.par({L(2000), L(5000)},
          "\\tab Petitioner," + (in.docket.empty() ? "" : "\\tab " + rtf::text(in.docket)));
    w.blank();
    w.par({}, "and Concerning,");
    w.blank();
    w.par({}, " " + respondent + ",");
    w.par({L(5000)}, "\\tab AFFIDAVIT OF FINANCIAL STATUS");
    w.par({L(2000)}, "\\tab Respondent.");
    w.blank(2);
}

std::string dateOf(const std::string& day, const std::string& month, const std::string& year) {
    return rtf::text(day) + " day of " + rtf::text(month) + "," + " " + rtf::text(year) + ".";
}

// One parent's figures under common names, so that incomePart need not choose between the suffixes
// 1 and 2. The doubles are yearly except nmi, which is monthly, and pe, a count. parentOf fills
// the struct by position, so the order of the fields matters.
struct Parent {
    const char* heading;  // "A." / "B."
    const char* sources;  // "Income sources for " / "Income Sources for "
    const char* of;       // " of $" / " of  $"
    std::string name;
    std::string employer1, employer2;
    std::string other[2][2];  // description, yearly amount
    double ti, nmi, ftl, estl, ficatax, pe, ncce, add;
    int firstBox;  // the main window's first deduction box (Text11 or Text19)
    std::string insurance, deduction1, label1, deduction2, label2;  // the affidavit window's boxes
    // Decides where the spare line after a second employer goes: before the other income when
    // true, after it when false.
    bool employersBeforeOther;
};

Parent parentOf(const AffidavitCase& in, bool custodial) {
    Parent p{};
    const auto& t = in.mainText;
    const auto& b = in.box;
    if (custodial) {
        // Values are matched to fields by position alone. Swapping two neighbours of the same
        // type, such as estl and ficatax, would still compile and print figures under the wrong
        // label.
        p = Parent{"A.",
                   "Income sources for ",
                   " of $",
                   t[2],
                   in.remp1name,
                   in.remp2name,
                   {{t[33], t[34]}, {t[35], t[36]}},
                   in.ti2,
                   in.nmi2,
                   in.ftl2,
                   in.estl2,
                   in.ficatax2,
                   in.pe2,
                   in.ncce2,
                   in.add2,
                   19,
                   b[20],
                   b[22],
                   b[21],
                   b[24],
                   b[23],
                   false};
    } else {
        p = Parent{"B.",
                   "Income Sources for ",
                   " of  $",
                   t[1],
                   in.pemp1name,
                   in.pemp2name,
                   {{t[27], t[28]}, {t[29], t[30]}},
                   in.ti1,
                   in.nmi1,
                   in.ftl1,
                   in.estl1,
                   in.ficatax1,
                   in.pe1,
                   in.ncce1,
                   in.add1,
                   11,
                   b[8],
                   b[9],
                   b[1],
                   b[10],
                   b[2],
                   true};
    }
    return p;
}

// Writes part A or B of the income section. With `altered` set it leaves out the other income
// lines, adds the qualified-dependents amount back to net and drops that amount from the
// deductions, so those last two places must change together.
void incomePart(Writer& w, const AffidavitCase& in, bool custodial, bool altered) {
    const Parent p = parentOf(in, custodial);
    const rtf::Stops income{L(360), L(1440)};
    w.par({L(360)}, std::string(p.heading) + "\\tab " + p.sources + rtf::text(p.name));
    w.blank();
    w.par(income, "\\tab Source:\\tab " + rtf::text(p.employer1));
    w.par(income, "\\tab \\tab " + rtf::text(p.employer2));
    if (p.employersBeforeOther && !p.employer2.empty()) w.blank();
    if (!altered) {
        // Presence is judged by the text, so a typed 0 is printed, and the amount appears as
        // typed. Nothing is added here, since gross below comes from ti alone.
        for (const auto& other : p.other)
            if (!other[1].empty())
                w.par(income, "\\tab \\tab including " + rtf::text(other[0]) + p.of + rtf::text(other[1]));
        w.blank();
    }
    if (!p.employersBeforeOther && !p.employer2.empty()) w.blank();

    // Offsets 0 to 6 reach Text11 to Text17 for the noncustodial parent and Text19 to Text25 for
    // the custodial one.
    const auto box = [&](int offset) { return val(in.mainText[static_cast<size_t>(p.firstBox + offset)]); };
    // nmi and the affidavit window's three amounts are already monthly, so they are not divided by
    // 12. The add of the next line is yearly: 1,620 raises the altered net by 135.00.
    double net = p.nmi - val(p.insurance) - val(p.deduction1) - val(p.deduction2);
    if (altered && p.add > 0) net += p.add / 12;
    const rtf::Stops figure{L(360), R(2300), L(2450)};
    w.par(figure, "\\tab Gross:\\tab " + money(p.ti / 12) + "\\tab per month");
    w.par(figure, "\\tab Net:\\tab " + money(net) + "\\tab per month");
    w.blank();
    w.par({L(360)}, "\\tab Deductions:");
    const rtf::Stops row{R(2300), L(2450)};
    auto deduction = [&](double amount, const std::string& label) {
        w.par(row, "\\tab " + formatNumber(amount, "##,##0.00") + "\\tab " + label);
    };
    // pe counts the parent too, so 3 exemptions print as self plus 2. Rounding first keeps a value
    // just under a whole number from losing one in the conversion. Only 1 takes the singular; 0
    // reads exemptions.
    const long long dependents = std::llround(p.pe) - 1;
    deduction(p.ftl / 12, "Federal Tax with self plus " + std::to_string(dependents) +
                              (dependents == 1 ? " dependent exemption" : " dependent exemptions"));
    deduction(p.estl / 12, "State Tax");
    deduction(p.ficatax / 12, "FICA (Social Security)");
    // The rows do not follow the box order: offset 1, pension, is printed before offset 0, union
    // dues. A yearly 1,200 gives 100.00.
    deduction(box(1) / 12, "Mandatory Pension Deduction");
    deduction(box(0) / 12, "Union Dues");
    deduction(box(2) / 12, "Dependent Health Insurance");
    deduction(box(3) / 12, "Actual Medical Support Paid");
    deduction((box(4) + box(5)) / 12, "Prior obligation of child/spouse support paid");
    deduction(box(6) / 12, "Prior obligation of medical support");
    deduction(p.ncce / 12, "Child care expenses less tax credits");
    deduction(val(p.insurance), "Disability and Unemployment Insurance");
    if (aboveZero(val(p.deduction1))) deduction(val(p.deduction1), rtf::text(p.label1));
    if (aboveZero(val(p.deduction2))) deduction(val(p.deduction2), rtf::text(p.label2));
    if (!altered && aboveZero(p.add / 12)) deduction(p.add / 12, "Qualified Additional Dependents");
    if (altered)
        w.blank(custodial ? 1 : 2);
    else
        w.blank(custodial ? 2 : 3);
}

void residence(Writer& w, const AffidavitCase& in) {
    const rtf::Stops l360{L(360)};
    w.par(l360, "C.\\tab Residential Arrangements");
    w.blank();
    w.par(l360, "\\tab Are both spouses living in the same dwelling? " + rtf::text(in.combo[2]));
    w.blank();
    w.par(l360,
          "\\tab If there are children, which spouse or other person has physical care of the children?");
    w.par(l360, "\\tab   " + rtf::text(in.box[11]));
    w.blank();
    w.par(l360,
          "\\tab Do the children reside in the family dwelling or elsewhere? " + rtf::text(in.combo[3]));
    w.blank(2);
}

// The sworn date uses combo 7 to 9, apart from the statement's date in 4 to 6, so the two can fall
// on different days. In both, the month has the lower number but the day is printed first.
void signature(Writer& w, const AffidavitCase& in) {
    const std::string affiant = rtf::text(affiantName(in));
    const rtf::Stops l5000{L(5000)};
    w.blank();
    w.par(l5000, "\\tab " + std::string(32, '_'));
    w.par(l5000, "\\tab " + affiant);
    w.blank(2);
    w.par({L(360)}, "\\tab Subscribed and sworn to before me by the said " + affiant + " on this " +
                        rtf::text(in.combo[8]) + " day of " + rtf::text(in.combo[7]) + ", " +
                        rtf::text(in.combo[9]) + ".");
    w.blank(2);
    w.par(l5000, "\\tab " + std::string(34, '_'));
    w.par(l5000, "\\tab Notary Public in the State of Iowa");
    w.blank(3);
}

}  // namespace

// Needs both codes: mainText[1] for NC with Petitioner or C with Respondent, mainText[2] for the
// other two pairings. Any other code gives an empty name. The result is raw text, to be escaped
// before it goes into a document.
std::string affiantName(const AffidavitCase& in) {
    const bool nc = in.petitioner == "NC", c = in.petitioner == "C";
    const bool pet = in.represent == "Petitioner", resp = in.represent == "Respondent";
    if ((nc && pet) || (c && resp)) return in.mainText[1];
    if ((nc && resp) || (c && pet)) return in.mainText[2];
    return {};
}

// Appends to `out` without clearing it. `totals` is filled in two places, the expense text along
// the way and the asset sum after the closing brace, so it is complete only on return.
void financialAffidavit(const AffidavitCase& in, DocumentBuilder& out, AffidavitTotals& totals) {
    Writer w(out);
    double totalassets = 0, otherDebts = 0;
    out.group(0);
    out << rtf::header(rtf::Header::D);
    // The mark has to follow the header directly, ahead of the caption; the tests look for it at
    // exactly that offset.
    if (in.sampleTables) out << sampleTablesMark();
    caption(w, in);
    w.par({L(720)}, "\\tab I, " + rtf::text(affiantName(in)) + ", the " + rtf::text(in.represent) +
                        " in the above-entitled matter, being first duly sworn, state that the following"
                        " is a true and complete statement of my assets and liabilities, under Division I"
                        " (and my present income and expenses under Division II, if applicable) as of the " +
                        dateOf(in.combo[5], in.combo[4], in.combo[6]));
    w.blank();

    w.centred("DIVISION I - NET WORTH STATEMENT");
    w.blank();
    w.centred("ASSETS");
    w.blank();
    const rtf::Stops headings{L(3300), R(5800), R(7500), R(9200)};
    w.par(headings, "\\tab Ownership*");
    w.par(headings, "Description\\tab (H,W,J,C,T)\\tab Market Value\\tab Encumbrance\\tab Net Value");
    w.separator();

    struct Category {
        const char* label;
        int list;  // 0: the retainer fees
        int group;
    };
    // This is the printing order, which is not the list order: pensions, list 8, precede the fees
    // and list 7 comes last. List 9 is absent because the other debts are subtracted after the
    // asset total.
    constexpr Category kCategories[] = {
        {"Real Estate", 1, 0},
        {"Vehicles", 2, 220},
        {"Life Insurance", 3, 221},
        {"Securities", 4, 222},
        {"Cash and Bank Accounts", 5, 223},
        {"Household Contents", 6, 224},
        {"Pensions", 8, 225},
        {"Lawyer Retainer Fee", 0, 226},
        {"Other Assets", 7, 227},
    };
    const rtf::Stops labelTabs{L(3440), L(4000), R(5800), R(7500), R(9200)};
    for (const Category& category : kCategories) {
        out.group(category.group);
        if (category.list == 0) {
            const std::string& nc = in.box[6];
            const std::string& c = in.box[7];
            // None needs both boxes empty. A single entry, even 0, prints the heading and that
            // party's row.
            if (nc.empty() && c.empty()) {
                w.par(labelTabs, std::string(category.label) + " \\tab - None");
            } else {
                w.par(labelTabs, std::string(category.label) + " ");
                const rtf::Stops fee{L(1500), R(5800), R(7500), R(9200)};
                for (auto [text, name] : {std::pair{&nc, &in.mainText[1]}, std::pair{&c, &in.mainText[2]}}) {
                    if (text->empty()) continue;
                    const double amount = val(*text);
                    // A retainer counts as an asset at full value, hence the fixed 0.00
                    // encumbrance: 1,500.00 and 750.50 add 2,250.50.
                    totalassets += amount;
                    const std::string shown = formatNumber(amount, "###0.00");
                    w.par(fee, "\\tab " + rtf::text(*name) + "\\tab " + shown + "\\tab 0.00\\tab " + shown);
                }
            }
        } else if (in.lists.count(category.list) == 0) {
            w.par(labelTabs, std::string(category.label) + " \\tab - None");
        } else {
            w.par(labelTabs, std::string(category.label) + " ");
            assetRows(w, in.lists, category.list, totalassets, false);
        }
        w.separator();
    }

    out.group(228);
    const rtf::Stops total{R(4000)};
    w.par(total, "TOTAL ASSETS:\\tab " + money(totalassets));
    w.blank();
    w.par({}, "Less Other Debts");
    w.blank();
    assetRows(w, in.lists, 9, otherDebts, true);
    out.group(229);
    w.separator();
    w.par(total, "TOTAL OTHER DEBTS:\\tab " + money(otherDebts));
    w.blank();
    w.par(total, "NET WORTH:\\tab " + money(totalassets - otherDebts));
    w.blank();
    w.centred("*Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third Party", 18);
    w.blank(2);
    w.centred("DIVISION II - CURRENT INCOME AND EXPENSES");
    w.blank();

    incomePart(w, in, true, false);
    incomePart(w, in, false, false);
    residence(w, in);

    // Part D: the client's monthly expenses.
    const rtf::Stops l360{L(360)};
    const rtf::Stops expenseTabs{L(360), R(6000)};
    w.par(l360, "D.\\tab Personal Monthly Expenses");
    w.blank();
    // Indexed by the list's distance from kFirstExpenseList, so there must be an entry for every
    // list from there up to kDebtList; a list added without one would read past the end.
    constexpr int kExpenseGroups[] = {229, 230, 240, 250, 260, 270, 280, 290, 291, 292, 293, 294};
    double expenses = 0;
    bool printed = false;
    for (int list = kFirstExpenseList; list < kDebtList; ++list) {
        out.group(kExpenseGroups[list - kFirstExpenseList]);
        bool first = list == kFirstExpenseList;
        for (const std::string& line : in.lists.items(list)) {
            const double amount = val(lineTail(line, 10));
            // Added before the zero check, so a skipped line still counts: 100.00 and -100.00
            // total 0.00, though only the first is printed.
            expenses += amount;
            const std::string shown = formatNumber(amount, first ? "$##,##0.00" : "##,##0.00");
            first = false;
            if (!aboveZero(amount)) continue;
            printed = true;
            w.par(expenseTabs, "\\tab " + rtf::text(lineColumns(line, 1, 30)) + "\\tab " + shown);
        }
    }
    out.group(295);
    // "None" stands where no expense is printed.
    if (!printed) {
        // Rests on what was printed, not on the sum, which can be zero with lines above it.
        w.par({}, "             None");
        w.blank();
    }
    w.blank();
    totals.totalex = money(expenses);
    w.par(expenseTabs, "\\tab TOTAL MONTHLY EXPENSES:\\tab " + totals.totalex);
    w.blank();

    // Part E: installments and other debts.
    const rtf::Stops debtTabs{L(360), R(4000), R(6000)};
    w.par(debtTabs, "E.\\tab Installment Payments and Other Debts");
    w.blank();
    w.par(debtTabs, "\\tab \\tab Monthly Payment\\tab Balance Due");
    double balance = 0;
    const std::vector<std::string> debts = in.lists.items(kDebtList);
    bool first = true;
    for (const std::string& line : debts) {
        const std::string payment = lineColumns(line, 33, 42);
        const std::string due = lineColumns(line, 45, 54);
        // Only the balances are totalled: 8,400.00 and 612.40 give 9,012.40. The monthly payments
        // are shown but not summed.
        balance += val(due);
        const char* pattern = first ? "$##,##0.00" : "##,##0.00";
        first = false;
        w.par(debtTabs, "\\tab " + rtf::text(lineColumns(line, 1, 30)) + "\\tab " +
                            formatted(payment, pattern) + "\\tab " + formatted(due, pattern));
    }
    out.group(297);
    // "None" stands where no debt is listed.
    out << std::string("\\pard\\plain\\f0\\fs20 ") + (debts.empty() ? "None" : "") + "\\par" + kCrLf +
               "\\par" + kCrLf;
    w.par(expenseTabs, "\\tab TOTAL BALANCE DUE FOR INSTALLMENT");
    w.par(expenseTabs, "\\tab PAYMENTS AND OTHER DEBTS:\\tab " + money(balance));
    w.blank();

    const double requests[] = {val(in.box[17]), val(in.box[18]), val(in.box[19])};
    if (requests[0] != 0 || requests[1] != 0 || requests[2] != 0) {
        const rtf::Stops requestTabs{L(360), R(2000), L(2150)};
        w.par(requestTabs, "AFFIANT REQUESTS:");
        w.blank();
        const char* what[] = {"per month child support", "per month alimony", "per month attorney fees"};
        for (int i = 0; i < 3; ++i)
            if (aboveZero(requests[i]))
                w.par(requestTabs, "\\tab \\tab " + money(requests[i]) + "\\tab " + what[i]);
        w.blank(2);
    }

    out.group(441);
    signature(w, in);
    w.centred(kSeparator);
    // preparedBy hands back escaped text, so it is not wrapped in rtf::text like the typed values;
    // wrapping it would escape it twice.
    w.centred(rtf::preparedBy(in.firmname, in.creditLine));
    // Closes the group the header opened, so it has to be the last thing written.
    out << "}";
    totals.totalassets = totalassets;
}

// Follows the full affidavit's order with Division I, the expenses, the debts and the requests
// left out, so it has no totals to hand back. The last `true` passed to incomePart is what changes
// the income figures.
void alteredFinancialAffidavit(const AffidavitCase& in, DocumentBuilder& out) {
    Writer w(out);
    out.group(0);
    out << rtf::header(rtf::Header::D);
    if (in.sampleTables) out << sampleTablesMark();
    caption(w, in);
    w.par({L(720)}, "\\tab I, " + rtf::text(affiantName(in)) + ", the " + rtf::text(in.represent) +
                        " in the above-entitled matter, being first duly sworn, state that the following"
                        " is a true and complete statement of my present income as of the " +
                        dateOf(in.combo[5], in.combo[4], in.combo[6]));
    w.blank();
    out.group(kAlteredIncomeGroup);
    incomePart(w, in, true, true);
    incomePart(w, in, false, true);
    residence(w, in);
    out.group(kAlteredSignatureGroup);
    w.blank();
    signature(w, in);
    w.centred(kSeparator);
    // The altered affidavit's small credit line names the publisher's telephone, when one is set.
    w.centred(
        rtf::text(in.creditLine) + (in.telephone.empty() ? "" : " - telephone " + rtf::text(in.telephone)),
        16);
    out << "}";
}

// The hour wraps at 24, and 0 and 12 both become 12. For 54,429 seconds: hour 15, minute 907 % 60
// = 7, second 9, and 15 % 12 = 3, giving 3-07-09PM.
std::string timeStampedAffidavitName(int secondsOfDay) {
    const int hour = secondsOfDay / 3600 % 24;
    const int minute = secondsOfDay / 60 % 60;
    const int second = secondsOfDay % 60;
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d%s", twelve, minute, second, hour < 12 ? "AM" : "PM");
    return std::string("~Financial_Affidavit_at_") + stamp + ".rtf";
}

}  // namespace velt
