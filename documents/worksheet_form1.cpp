/*
 * Writes the Form 1 worksheet as RTF from figures already worked out in the record and a snapshot
 * of the input. writeForm1 sets the order: Pages fills one page for each parent, then Worksheet
 * appends the guideline amount, visitation adjustment, findings and signature blocks. The record
 * is shared and also written to, and its everyotheryear and sharedcustody values steer how often
 * the pages repeat and how a call ends. With shared custody two calls make one document, the first
 * leaving its text in the scenario for the second.
 */
#include "documents/worksheet_form1.h"

#include <cmath>

#include "documents/rtf_rows.h"
#include "documents/rtf_writer.h"
#include "shared/numbers.h"
#include "shared/strings.h"

namespace velt {

using rtf::L;
using rtf::R;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kContinued =
    "\\plain\\fs20\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par\\par";

// A figure the worksheet prints; one that is no number cannot stand on a court document.
double figure(double n) {
    // isfinite is false for NaN and both infinities, so the result of 0/0 stops the document here.
    // The money, plain and deduction helpers all pass through this test.
    if (!std::isfinite(n)) throw DocumentFailure(error::Overflow, "a figure that is no number");
    return n;
}
std::string money(double n) {
    return formatNumber(figure(n), "$##,##0.00");
}
std::string plain(double n) {
    return formatNumber(figure(n), "##,##0.00");
}
// Angle brackets mark an amount to be subtracted. Rows that use them set the right stop 120 twips
// further out than rows with plain amounts, 7000 against 6880 or 8920 against 8800, which leaves
// the closing bracket outside the column of digits.
std::string deduction(double n) {
    return "<" + plain(n) + ">";
}
// Twelve months spread over 52 weeks: 520 a month is 120 a week. The figure is tested before the
// product and again in money, as a huge value can overflow in between.
std::string weekly(double monthly) {
    return money(figure(monthly) * 12 / 52);
}

// The parent filling one page, with the fields of that parent.
struct Parent {
    bool custodial;
    const Form1Parent& in;
    const CaseRecord& r;
    // Record fields come in pairs, noncustodial first, custodial second. The choice depends on the
    // parent, not on who is petitioner, so callers must keep that order. The result refers to the
    // argument itself.
    const Value& pick(const Value& nc, const Value& c) const { return custodial ? c : nc; }
    double n(const Value& nc, const Value& c) const { return pick(nc, c).num(); }
};

class Pages {
  public:
    Pages(std::string& out, CaseRecord& record, const Form1Snapshot& snapshot)
        : out_(out), record_(record), snapshot_(snapshot) {}

    void write() {
        const bool ncPetitioner = record_.petitioner.str() == "NC";
        const Parent nc{false, snapshot_.noncustodial, record_};
        const Parent c{true, snapshot_.custodial, record_};
        titleBlock(ncPetitioner);
        page(ncPetitioner ? nc : c, true, ncPetitioner);
        topOfPageTwo(ncPetitioner);
        page(ncPetitioner ? c : nc, false, ncPetitioner);
    }

  private:
    // The first tab moves to the text's stop and the second to the value's, so the list needs a
    // stop for each. \plain clears what an earlier heading or spacer left in the character
    // formatting.
    void line(const rtf::Stops& tabStops, const std::string& text, const std::string& value) {
        out_ +=
            rtf::pardStops(tabStops) + "\\plain\\fs20\\f0 \\tab " + text + "\\tab " + value + "\\par" + kCrLf;
    }
    void line(const rtf::Stops& tabStops, const std::string& text) {
        out_ += rtf::pardStops(tabStops) + "\\plain\\fs20\\f0 \\tab " + text + "\\par" + kCrLf;
    }
    void heading(const char* letter, const char* title) {
        out_ += std::string("\\pard \\tx360\\plain\\fs20\\f0\\b ") + letter + "\\tab " + title + "\\b0\\par" +
                kCrLf;
    }
    void spacer() { out_ += std::string("\\fs6  \\par") + kCrLf; }

    void titleBlock(bool ncPetitioner) {
        const std::string represent = record_.represent.str();
        const std::string exhibit = rtf::text(record_.exhibit.str());
        std::string label;
        if (!exhibit.empty() && (represent == "Petitioner" || represent == "Respondent"))
            label = (ncPetitioner ? "        " : "\\tab ") + represent + "'s Exhibit " + exhibit;
        const std::string docket = rtf::text(record_.docket.str());
        // The two layouts differ in RTF words and blanks, not in wording. An empty docket still
        // writes a paragraph mark, so the lines below keep their place.
        if (ncPetitioner) {
            out_ += "\\pard\\qc\\f1\\b0\\fs20\\b ";
            out_ += std::string("\\b0\\b FORM 1\\par") + kCrLf;
            out_ += "CHILD SUPPORT GUIDELINES WORKSHEET\\b0" + label + "\\par" + kCrLf;
            out_ += docket.empty() ? std::string("\\par") + kCrLf
                                   : "\\plain\\pard Docket No: " + docket + "\\par" + kCrLf;
        } else {
            out_ += std::string("\\pard \\f20\\qc") + kCrLf;
            out_ += std::string("\\b0\\b FORM 1 \\par \\tx2300 \\tx7000") + kCrLf;
            out_ += " \\b CHILD SUPPORT GUIDELINES WORKSHEET \\b0" + label + " \\par " + kCrLf;
            out_ += docket.empty() ? std::string(" \\par ") + kCrLf
                                   : "\\pard\\plain\\fs20\\f0 Docket No: " + docket + "\\par " + kCrLf;
        }
    }

    void topOfPageTwo(bool ncPetitioner) {
        if (ncPetitioner) {
            out_ += std::string("\\pard ") + kCrLf + kContinued + kCrLf;
        } else {
            out_ += std::string("\\par\\plain\\fs20\\f0 ") + kCrLf;
            out_ += std::string(
                        "\\plain\\fs20\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par\\par") +
                    kCrLf;
            out_ += "\\pard \\ql \\tqr \\tx7500";
        }
    }

    // Writes one parent's page. `first` means the petitioner's page, while `p` decides which half
    // of each record pair is printed; the two are independent. The sections run in printed order,
    // and the number claimed is handed on to section B so that both places name the same number of
    // dependents.
    void page(const Parent& p, bool first, bool ncPetitioner) {
        const CaseRecord& r = record_;
        const std::string name = rtf::text(p.in.name);
        // The heading and the claiming line.
        out_ += !first && ncPetitioner ? std::string("\\pard \\ql\\tx360") : rtf::pardStops({L(360)});
        out_ += first ? "\\plain\\fs20\\f0\\b I.\\tab NET MONTHLY INCOME OF PETITIONER\\b0, "
                      : "\\plain\\fs20\\f0\\b II.\\tab NET MONTHLY INCOME OF RESPONDENT\\b0, ";
        out_ += rtf::text(upperCase(p.in.name)) + "\\par" + kCrLf;
        // The exemption figure counts the parent too, so one is taken off: 3 prints as claiming 2
        // children, 2 as claiming 1 child, and 1 as 0 with the plural.
        const double claimed = figure(p.n(r.pe1, r.pe2) - 1);
        record_.a = claimed == 1 ? "child" : "children";
        out_ += "\\b\\tab\\tab (claiming " + numberText(claimed) + " " + record_.a.str() +
                " as tax dependents)\\fs10\\par" + kCrLf;

        sectionA(p);
        spacer();
        sectionB(p, claimed);
        spacer();
        sectionC(p);
        spacer();
        sectionD(p);
        spacer();
        sectionE(p);
        spacer();

        // The totals.
        out_ += "\\pard \\tqr\\tx8800\\plain\\fs20\\f0\\b Net Annual Income:\\b0\\tab " +
                money(p.n(r.nai1, r.nai2)) + "\\par" + kCrLf;
        out_ += std::string("\\pard \\tqr\\tx8800\\plain\\fs20\\f0\\b Average Monthly Income: ") +
                (first ? "(Petitioner)" : "(Respondent)") + "\\b0\\tab " + money(p.n(r.nmi1, r.nmi2)) +
                "\\par" + kCrLf;
        // writeForm1 raises the value from 1 to 2 between the two sets of pages, so each set names
        // its own year in this note. Other values print no note.
        const double year = r.everyotheryear.num();
        if (year == 1 || year == 2)
            out_ += std::string("*Claiming kids every other year - this page represents the ") +
                    (year == 1 ? "1st" : "2nd") + " year for " + name + " \\par" + kCrLf;
        out_ += std::string("\\page") + kCrLf;
    }

    void sectionA(const Parent& p) {
        const CaseRecord& r = record_;
        heading("A.", "Sources and Amounts of Annual Income:");
        // An employer row depends on the name alone, and its amount is printed as the record's
        // text, not reformatted. With both names empty a blank paragraph stands in their place
        // above the total.
        const std::string emp1 = p.pick(r.pemp1name, r.remp1name).str();
        const std::string emp2 = p.pick(r.pemp2name, r.remp2name).str();
        if (!emp1.empty())
            line({L(720), R(7700)}, rtf::text(emp1), rtf::text(p.pick(r.pemp1gyi, r.remp1gyi).str()));
        if (!emp2.empty())
            line({L(720), R(7700)}, rtf::text(emp2), rtf::text(p.pick(r.pemp2gyi, r.remp2gyi).str()));
        if (emp1.empty() && emp2.empty()) out_ += std::string("\\par") + kCrLf;
        line({L(6300), R(8800)}, "TOTAL:", money(p.n(r.ti1, r.ti2)));
    }

    // The filing status line: by the status's first letter; the federal section leaves out the line
    // for any other letter, the state section prints the amount alone.
    void filingLine(const std::string& status, const Value& amount, bool federal) {
        const char letter = status.empty() ? '\0' : status[0];
        std::string text;
        if (letter == 'H') text = "filing as Head of Household ";
        if (letter == 'S') text = "filing as Single ";
        if (letter == 'M') text = "filing as Married Filing Separately ";
        if (text.empty() && federal) return;
        line({L(1080), R(7000)}, text, deduction(amount.num()));
    }

    void sectionB(const Parent& p, double claimed) {
        const CaseRecord& r = record_;
        heading("B.", "Federal Tax Deduction:");
        out_ += std::string("\\pard ") + kCrLf;
        // Total income less the federally taxable part: 50,000 less 42,000 adds a note of 8,000
        // untaxed to the label. Zero or a negative difference adds nothing.
        const double untaxed = figure(p.n(r.ti1, r.ti2) - p.n(r.fyr1, r.fyr2));
        std::string gross = "Gross Annual Taxable Income ";
        if (untaxed > 0) gross += "   (" + money(untaxed) + " untaxed)";
        line({L(360), R(6880)}, gross, money(p.n(r.fyr1, r.fyr2)));
        line({L(720), R(7000)},
             p.custodial ? "less 1/2 self-employment (FICA) tax " : "less 1/2 self-employment (FICA) tax: ",
             deduction(p.n(r.set1, r.set2)));
        line({L(720), R(7000)}, "less federal adjustments to income ");
        line({L(720), R(7000)},
             "less personal exemptions,  self plus " + numberText(claimed) + " dependents ",
             deduction(p.n(r.fpe1, r.fpe2)));
        line({L(720)}, "less standard deduction");
        filingLine(p.in.filingStatus, p.pick(r.fs1, r.fs2), true);
        spousalSupport(p);
        line({L(360), R(6880)}, "Net taxable income - federal:", money(p.n(r.ntif1, r.ntif2)));
        const double credits = val(p.in.federalCredits);
        if (credits > 0) {
            line({L(360), R(6880)}, "Federal Tax Liability:", money(p.n(r.bftl1, r.bftl2)));
            record_.a = "<" + formatNumber(figure(credits), "#,##0.00") + ">";
            // Three stops for two tabs: the text starts at 360 and runs past 720, so the second
            // tab lands on 7000.
            line({L(360), L(720), R(7000)}, "Federal Tax Credits", record_.a.str());
        }
        line({L(360), R(8920)}, "Final federal tax liability:", deduction(p.n(r.ftl1, r.ftl2)));
    }

    // Sections B and C both call this, so the row appears in both or in neither. It is left out
    // for a zero amount, and also when the snapshot keeps spousal support.
    void spousalSupport(const Parent& p) {
        const double amount = p.n(record_.sspo1, record_.sspo2);
        if (amount != 0 && !snapshot_.keepSpousalSupport)
            line({L(720), R(7000)}, "less spousal support: ", deduction(amount));
    }

    void sectionC(const Parent& p) {
        const CaseRecord& r = record_;
        heading("C.", "State Tax Deduction:");
        line({L(360), R(6880)}, "Gross Annual Taxable Income:", money(p.n(r.syr1, r.syr2)));
        line({L(720), R(7000)}, "less 1/2 self employment (FICA) tax:", deduction(p.n(r.set1, r.set2)));
        line({L(720), R(7000)}, "less federal tax liability (adjusted for dependent tax credit)",
             deduction(p.n(r.ftl1, r.ftl2)));
        line({L(720)}, "less standard deduction");
        filingLine(p.in.filingStatus, p.pick(r.iowasd1, r.iowasd2), false);
        spousalSupport(p);
        line({L(360), R(6880)}, "Net taxable income - state:", money(p.n(r.ntis1, r.ntis2)));
        line({L(360), R(4800)}, "State tax liability (tables):", money(p.n(r.stl1, r.stl2)));
        line({L(720), R(4920)}, "less pers/dep. credits:", deduction(p.n(r.iacred1, r.iacred2)));
        const std::string rate = numberText(figure(p.n(r.ncstsp, r.cstsp) * 100));
        line({L(720), R(4800)}, "plus school district surtax (" + rate + "%)", plain(p.n(r.ncsts, r.csts)));
        record_.a = deduction(val(p.in.stateCredits));
        line({L(720), R(4920)}, "less tax credits", record_.a.str());
        const double refund = p.n(r.temp1c, r.temp2c);
        // With a refund the final liability is printed without brackets and with its sign turned:
        // a liability of -200 shows as 200.00, an addition, and one of 200 as -200.00. Without a
        // refund, 200 shows as <200.00>.
        if (refund != 0) {
            line({L(720), R(4800)}, "plus child care tax credit refund", plain(refund));
            line({L(360), R(8800)}, "Final state tax liability:", plain(-p.n(r.estl1, r.estl2)));
        } else {
            line({L(360), R(8920)}, "Final state tax liability:", deduction(p.n(r.estl1, r.estl2)));
        }
    }

    void sectionD(const Parent& p) {
        const CaseRecord& r = record_;
        out_ += std::string(
                    "\\pard \\tx360\\plain\\fs20\\f0\\b D.\\tab Social Security and Medicare Tax "
                    "Deduction:\\b0\\par") +
                kCrLf;
        line({L(360), R(6880)}, "Annual earned income:", money(p.n(r.ficayr1, r.ficayr2)));
        line({L(360)},
             "Income not subject to FICA:  " + money(p.n(r.ti1, r.ti2) - p.n(r.ficayr1, r.ficayr2)));
        line({L(360)}, p.custodial ? "Applicable rate (7.65% wages or 15.3% self-employment as adjusted)"
                                   : "Applicable rate (7.65% or 15.3% as adjusted)");
        line({L(360), R(8920)}, "Annual Social Security and Medicare tax liability",
             deduction(p.n(r.ficatax1, r.ficatax2)));
    }

    void sectionE(const Parent& p) {
        const CaseRecord& r = record_;
        // The deductions are typed text read by position: 0 to 4 fill rows 1 to 5, 5 and 6 are
        // added together for row 6, and 7 only decides whether row 8 names a number of children. A
        // reordered array would print amounts under the wrong labels.
        const auto& d = p.in.deductions;
        heading("E.", "Other Deductions (annual basis):");
        line({L(360), R(8920)}, "1. Union dues:", deduction(val(d[0])));
        line({L(360), R(8920)}, "2. Mandatory Pension:", deduction(val(d[1])));
        line({L(360), R(8920)}, "3. Medical insurance premium:", deduction(val(d[2])));
        line({L(360), R(8920)}, "4. Affiant's Unreimbursed Medical Expenses (up to $300)",
             deduction(val(d[3])));
        line({L(360), R(8920)}, "5. Prior court-ordered child support obligations:", deduction(val(d[4])));
        line({L(360), R(8920)},
             "6. Court-ordered spousal / medical support obligations:", deduction(val(d[5]) + val(d[6])));
        line(
            {L(360), R(8920)},
            "7. Deductions for " + rtf::text(p.in.additionalDependents) + " additional qualified dependents:",
            deduction(p.n(r.add1, r.add2)));
        line({L(360), R(6880)}, "8. Child care expenses: (present action)", money(p.n(r.cce1, r.cce2)));
        line({L(720), R(7000)}, "less federal tax credits:", deduction(p.n(r.temp1f, r.temp2f)));
        line({L(720), R(7000)}, "less state tax credits:", deduction(p.n(r.temp1s, r.temp2s)));
        line({L(720), R(7000)}, "less state tax refund:", deduction(p.n(r.temp1c, r.temp2c)));
        std::string count;
        if (val(d[7]) != 0)
            count = "(" + rtf::text(p.in.childCareChildren) +
                    (val(p.in.childCareChildren) == 1 ? " child)" : " children)");
        line({L(360), R(8920)}, "Net child care expenses: " + count, deduction(p.n(r.ncce1, r.ncce2)));
    }

    std::string& out_;
    CaseRecord& record_;
    const Form1Snapshot& snapshot_;
};

// The worksheet after pages I and II.
class Worksheet {
  public:
    // The builder, record and scenario are held by reference for the whole run. The snapshot is
    // passed to each method instead, because writeForm1 replaces it between the two years.
    Worksheet(DocumentBuilder& out, CaseRecord& record, Form1Scenario& scenario)
        : out_(out), r_(record), scenario_(scenario) {}

    // The petitioner's and the respondent's value of a pair (noncustodial, custodial).
    bool ncPetitioner() const { return r_.petitioner.str() == "NC"; }
    // The noncustodial value goes first: with petitioner "NC", petitionerOf(nmi1, nmi2) returns
    // nmi1, otherwise nmi2. The result refers to the argument, so a temporary must not be kept
    // through it.
    const Value& petitionerOf(const Value& nc, const Value& c) const { return ncPetitioner() ? nc : c; }
    const Value& respondentOf(const Value& nc, const Value& c) const { return ncPetitioner() ? c : nc; }

    // Empty for 0 and also for 3, the value writeForm1 sets once both years are written.
    std::string yearLabel() const {
        if (r_.everyotheryear.num() == 1) return " - YEAR ONE";
        if (r_.everyotheryear.num() == 2) return " - YEAR TWO";
        return "";
    }
    // Section III stores the guideline amount and section IV overwrites it when there is a
    // visitation adjustment, so the summary averages the last amount stored for each year. Outside
    // years 1 and 2 nothing is stored.
    void recordYear(double amount) {
        if (r_.everyotheryear.num() == 1) r_.everyotheryearyear1msa = amount;
        if (r_.everyotheryear.num() == 2) r_.everyotheryearyear2msa = amount;
    }
    void owedBy(const Form1Snapshot& s) {
        if (r_.sharedcustody.num() > 0)
            out_ << "\\plain\\f0\\fs20\\tab This child support is owed by " << rtf::text(s.noncustodial.name)
                 << "\\par";
    }

    void sectionThree(const Form1Snapshot& s) {
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\f0\\fs20\\b III.\\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT "
             << yearLabel() << "\\b0\\par"
             << "\\pard \\par" << kCrLf;
        // Split custody replaces the rest of this section: each parent gets a number of children,
        // a percentage and an amount, and the single guideline amount, the weekly row and the
        // owed-by line are not printed.
        if (r_.split.num() == 1 || r_.split.num() == 2) {
            out_.group(form1group::SplitBody);
            splitBody(s);
            return;
        }
        const double msa = figure(r_.msa.num());
        out_ << rtf::pardStops({L(360), R(7450)})
             << "\\plain\\fs20\\f0 A.\\tab Custodial parent's net monthly income: \\tab"
             << money(r_.nmi2.num()) << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(8700)})
             << "\\plain\\fs20\\f0\\tab Noncustodial parent's net monthly income:\\tab "
             << money(r_.nmi1.num()) << "\\par\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), L(7100)})
             << "\\plain\\fs20\\f0 B.\\tab Number of children for whom support is sought: \\tab "
             << rtf::text(s.supportChildren) << "\\par\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(8850)}) << "\\plain\\fs20\\f0 \\tab Guideline percentage\\tab "
             << " " << guidelinePercent(r_.gp.num()) << "%"
             << "\\par"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(8700)})
             << "\\plain\\fs20\\f0 C.\\tab Guideline monthly amount of support\\tab " << money(msa);
        // A noncustodial income above the table's top: the amount is the table's percentage of the top.
        if (r_.maxcs.num() == 1) out_ << " (Beyond Guidelines)";
        out_ << "\\par" << kCrLf;
        recordYear(msa);
        if (s.showWeekly)
            out_ << rtf::pardStops({L(360), R(5700)})
                 << "\\plain\\fs20\\f0 \\tab Guideline weekly amount of support\\tab " << weekly(msa)
                 << "\\par" << kCrLf;
        owedBy(s);
        out_ << "\\par" << kCrLf;
    }

    void splitBody(const Form1Snapshot& s) {
        const CaseRecord& sp = r_;
        const Value& incomeP = petitionerOf(r_.nmi1, r_.nmi2);
        const Value& incomeR = respondentOf(r_.nmi1, r_.nmi2);
        // The custodial parent has the splitx children, the noncustodial parent the splity ones.
        const Value& childrenP = petitionerOf(sp.splity, sp.splitx);
        const Value& childrenR = respondentOf(sp.splity, sp.splitx);
        // The children and percentage pairs cross: the noncustodial parent has the splity children
        // but takes the splitgpx percentage, the custodial parent splitx and splitgpy. That is why
        // the argument order differs from the two lines above.
        const Value& fractionP = petitionerOf(sp.splitgpx, sp.splitgpy);
        const Value& fractionR = respondentOf(sp.splitgpx, sp.splitgpy);
        const Value& amountP = petitionerOf(sp.sp4, sp.sp5);
        const Value& amountR = respondentOf(sp.sp4, sp.sp5);
        const auto children = [](const Value& count) {
            return rtf::text(count.str()) + " child" + (count.num() > 1 ? "ren" : "");
        };
        out_ << rtf::pardStops({L(360), R(5500), R(7200)})
             << "\\plain\\f0\\fs20 A.\\tab Petitioner's net monthly income:\\tab " << money(incomeP.num())
             << "\\par" << kCrLf;
        // No \pard here, so the three stops of the row above still hold. One tab puts the
        // petitioner's amount at 5500, two put the respondent's at 7200, which gives each parent a
        // column. The percentage rows work the same way.
        out_ << "\\plain\\f0\\fs20\\tab Respondent's net monthly income:\\tab\\tab " << money(incomeR.num())
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\f0\\fs20 B.\\tab Number of children for whom support is sought:  (split "
                "custody)\\par"
             << kCrLf;
        out_ << rtf::pardStops({L(360)}) << "\\plain\\f0\\fs20\\tab "
             << "Petitioner has " + children(childrenP) + ", Respondent has " + children(childrenR) << "\\par"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(5500), R(7200)})
             << "\\plain\\f0\\fs20\\tab Petitioner's Guideline percentage\\tab X"
             << guidelinePercent(fractionP.num()) << "%"
             << "\\par" << kCrLf;
        out_ << "\\plain\\f0\\fs20\\tab Respondent's Guideline percentage\\tab\\tab X"
             << guidelinePercent(fractionR.num()) << "%"
             << "\\par"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(5500)})
             << "\\plain\\f0\\fs20 C.\\tab Petitioner's Guideline amount of support\\tab "
             << money(amountP.num()) << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(7200)})
             << "\\plain\\f0\\fs20\\tab Respondent's Guideline amount of support\\tab "
             << money(amountR.num()) << "\\par" << kCrLf;
        const std::string owes = sp.splitowe.str();
        if (owes == "C" || owes == "NC")
            out_ << "\\tab " << rtf::text(owes == "C" ? s.custodial.name : s.noncustodial.name) << " owes "
                 << rtf::text(sp.splitowe1.str()) << " in monthly child support"
                 << "\\par" << kCrLf;
        out_ << "\\par" << kCrLf;
    }

    // Starts from the guideline amount of section III, takes off a percentage set by the
    // visitation band, and holds the result to a minimum by number of children. A band starting
    // with 0 ends the section early, so an amount recorded in section III stands for the year.
    void sectionFour(const Form1Snapshot& s) {
        out_.group(form1group::Visitation);
        out_ << rtf::pardStops({L(360)}) << "\\plain\\f0\\fs20\\b IV.  EXTRAORDINARY VISITATION ADJUSTMENT "
             << yearLabel()
             << "\\b0  \\par\\tab (only if court-ordered visitation exceeds 127 overnights per year) ";
        const std::string& band = s.visitation;
        if (band.rfind("0", 0) == 0) {
            out_ << " - None\\par\\par" << kCrLf;
            return;
        }
        out_ << "\\par\\par " << kCrLf;
        const double msa = figure(r_.msa.num());
        out_ << rtf::pardStops({L(360), R(7450)})
             << "\\plain\\fs20\\f0 A.\\tab  Guideline amount of child support\\tab\\f2 " << money(msa)
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\fs20\\f0 B.\\tab  Number of court-ordered visitation overnights with the "
                "non-custodial "
                "parent: \\f2 "
             << rtf::text(band) << "\\par" << kCrLf;
        // The band is matched by its first characters, and each match sets the rate: 500 a month
        // with a band starting with 128 loses 75 and leaves 425. A band that matches none keeps
        // the rate at 0.
        double rate = 0;
        if (band.rfind("128", 0) == 0) rate = 0.15;
        if (band.rfind("148", 0) == 0) rate = 0.20;
        if (band.rfind("167", 0) == 0) rate = 0.25;
        out_ << rtf::pardStops({L(360), R(7450)})
             << "\\plain\\fs20\\f0 C.\\tab Extraordinary Visitation Adjustment Percentage:\\tab\\f2 "
             << formatNumber(rate, "#0%") << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(7450)})
             << "\\plain\\fs20\\f0 D.\\tab Extraordinary Visitation Adjustment:\\tab " << money(rate * msa)
             << "\\par" << kCrLf;
        double adjusted = msa - rate * msa;
        const double children = val(s.supportChildren);
        // The minimum grows with the children: 50, 75, 100, then 125 for four or more. For one
        // child, 60 less 25% is 45, which is raised to 50 and gets the footnote.
        const double floor = children <= 1 ? 50 : children == 2 ? 75 : children == 3 ? 100 : 125;
        // A case above the table's top is never marked as a minimum.
        bool minimum = false;
        if (adjusted < floor && r_.maxcs.num() != 1) {
            adjusted = floor;
            minimum = true;
        }
        out_ << rtf::pardStops({L(360), R(7450)})
             << "\\plain\\f0\\fs20 E.\\tab Guideline Monthly Amount - Adjusted\\tab " << money(adjusted)
             << "\\par" << kCrLf;
        owedBy(s);
        // Comes after the minimum is applied, so the amount stored for the year is the one
        // printed.
        recordYear(adjusted);
        if (minimum)
            out_ << rtf::pardStops({L(720)})
                 << "\\plain\\f0\\fs20\\tab * Minimum child support under guidelines\\par" << kCrLf;
        if (s.showWeekly)
            out_ << rtf::pardStops({L(360), R(8700)})
                 << "\\plain\\fs20\\f0 \\tab Guideline Weekly Amount - Adjusted\\tab " << weekly(adjusted)
                 << "\\par" << kCrLf;
        out_ << "\\par" << kCrLf;
    }

    // Needs both years recorded, so it runs after the loop in writeForm1. With 400 and 300 the
    // average is 350; the names come from the snapshot recalculated last.
    void everyOtherYearSummary(const Form1Snapshot& s) {
        const double one = figure(r_.everyotheryearyear1msa.num());
        const double two = figure(r_.everyotheryearyear2msa.num());
        out_ << "\\b SUMMARY AND OFFSET OF CLAIMING CHILDREN AS TAX DEPENDENTS EVERY OTHER YEAR \\b0 - \\par"
             << kCrLf;
        out_ << rtf::text(s.noncustodial.name) << " owes " << money(one) << " monthly for the first year and "
             << money(two) << " monthly for the next year. \\par" << kCrLf;
        out_ << "Therefore, the average monthly child support amount owed is " << money((one + two) / 2)
             << " \\par\\par" << kCrLf;
    }

    // Belongs to the second pass and works out nothing itself: the text, amounts and party in the
    // scenario must be set before this is called.
    void sharedCustodySummary(const Form1Snapshot& s) {
        out_ << "\\plain\\f0\\fs20\\tab\\b SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION\\b0 \\par"
             << kCrLf;
        out_ << "\\tab\\tab " << rtf::text(scenario_.sc1.str()) << "\\par" << kCrLf;
        out_ << "\\tab\\tab " << money(scenario_.year2.num()) << " is owed by "
             << rtf::text(s.noncustodial.name) << "\\par" << kCrLf;
        // Equal amounts of the two passes leave nobody owing the other.
        const std::string offset = money(scenario_.difference.num());
        if (offset == money(0))
            out_ << "\\tab\\tab The offset of " << offset
                 << " cancels out: neither parent owes the other\\par\\par" << kCrLf;
        else
            out_ << "\\tab\\tab The offset of " << offset << " is owed by "
                 << rtf::text(scenario_.party.str()) << "\\par\\par" << kCrLf;
    }

    void findings(const Form1Snapshot& s) {
        out_.group(form1group::Findings);
        // By position incimpp and estincp belong to the noncustodial parent, incimpr and estincr
        // to the custodial one; the helpers then sort them into respondent and petitioner.
        const std::string imputedR = rtf::text(respondentOf(r_.incimpp, r_.incimpr).str());
        const std::string imputedP = rtf::text(petitionerOf(r_.incimpp, r_.incimpr).str());
        const std::string estimatedR = rtf::text(respondentOf(r_.estincp, r_.estincr).str());
        const std::string estimatedP = rtf::text(petitionerOf(r_.estincp, r_.estincr).str());
        out_ << "\\plain\\f0\\fs20\\b V. SPECIAL FINDINGS\\b0"
             << "\\par"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\fs20\\f0 A.\\tab Income imputed to Respondent:  " << imputedR << "\\par\\par"
             << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\fs20\\f0 \\tab Income imputed to Petitioner:  " << imputedP << "\\par\\par"
             << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\fs20\\f0 B.\\tab Estimated income of Respondent:  " << estimatedR << "\\par\\par"
             << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\fs20\\f0 \\tab Estimated income of Petitioner:  " << estimatedP << "\\par"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360)})
             << "\\plain\\fs20\\f0 C.\\tab Deviations made from Child Support Guidelines:"
             << "\\par" << kCrLf;
        if (!r_.deviations.str().empty())
            out_ << rtf::pardStops({L(720)}) << "\\plain\\fs20\\f0 \\tab " << rtf::text(r_.deviations.str())
                 << "\\par" << kCrLf;
        out_ << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(360), R(8800)})
             << "\\plain\\fs20\\f0 D.\\tab Requested amount of child support \\tab "
             << rtf::text(r_.requestedsupportamt.str()) << " per month\\par"
             << "\\par" << kCrLf;

        // The medical section needs a nonzero income for each parent, as the shares below are
        // fractions of the sum. Shared custody and every-other-year runs leave it out.
        const double nmi1 = figure(r_.nmi1.num());
        const double nmi2 = figure(r_.nmi2.num());
        if (s.showMedical && nmi1 != 0 && nmi2 != 0 && r_.sharedcustody.num() == 0 &&
            r_.everyotheryear.num() == 0) {
            out_ << rtf::pardStops({L(360)})
                 << "\\plain\\fs20\\f0\\b VI. UNCOVERED MEDICAL EXPENSES \\b0 (after first $250 per child or "
                    "$500 "
                    "total obligation)\\par"
                 << kCrLf;
            // The second share is 100 less the first, so the two add up to 100 after rounding:
            // incomes of 3,000 and 2,000 give 60 and 40, while 1,000 and 7,000 give 12.5, rounded
            // to 12, and 88.
            const double p = std::nearbyint(100 * nmi1 / (nmi1 + nmi2));  // halves to the even number
            const std::string blanks(14, ' ');
            out_ << "\\plain\\fs20\\f0" << blanks << rtf::text(s.noncustodial.name) << "  " << numberText(p)
                 << "%\\par" << kCrLf;
            out_ << "\\plain\\fs20\\f0" << blanks << rtf::text(s.custodial.name) << "  "
                 << numberText(100 - p) << "%\\par\\par" << kCrLf;
        }
    }

    // Ends the document: the closing text goes out last, so nothing may be appended after it. It
    // also changes the record, filling an empty represent with Petitioner and setting firmname.
    void closing(const Form1Snapshot& s) {
        out_.group(form1group::Closing);
        if (r_.represent.str().empty()) r_.represent = "Petitioner";
        const std::string represent = r_.represent.str();
        const bool petitionerRepresented = represent == "Petitioner";
        // The represented side is turned into a parent: a petitioner with petitioner "NC", or a
        // respondent facing a custodial petitioner, is the noncustodial one. This picks the name
        // in the sworn statement.
        const bool represented =
            petitionerRepresented ? ncPetitioner() : !ncPetitioner();  // true: noncustodial
        const std::string party = represented ? s.noncustodial.name : s.custodial.name;
        const std::string rep = rtf::text(represent);
        out_ << " STATE OF IOWA, COUNTY OF " << rtf::text(upperCase(r_.county.str())) << ":   ss:"
             << "\\par\\par" << kCrLf;
        out_ << rtf::pardStops({L(1080)}) << "\\plain\\f0\\fs20\\tab I, " << rtf::text(upperCase(party))
             << ", do hereby swear or affirm that the foregoing"
             << " statement is true, complete and correct as I verily believe from all"
             << " information available to me at this time.\\par\\par\\par" << kCrLf;
        out_ << " Date: __________________         __________________________________________"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(5000)}) << "\\plain\\f0\\fs20\\tab (" << rep << ")\\par"
             << "\\par"
             << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(720)}) << "\\plain\\f0\\fs20\\tab The undersigned attorney for the " << rep
             << " hereby certifies that"
             << " the foregoing Child Support Guidelines Worksheets were prepared by me"
             << " or at my direction in good faith reliance upon information available"
             << " to me at this time.\\par\\par\\par" << kCrLf;
        out_ << " Date: __________________         __________________________________________\\par" << kCrLf;
        out_ << rtf::pardStops({L(4000)}) << "\\plain\\fs20\\f0 \\tab " << rtf::text(r_.lawyername.str());
        if (!r_.lawyerpin.str().empty()) out_ << ", PIN# " << rtf::text(r_.lawyerpin.str());
        out_ << "\\par" << kCrLf;
        out_ << rtf::pardStops({L(4000)}) << "\\plain\\fs20\\f0 \\tab "
             << "(Attorney for " << rep << ")"
             << "\\par" << kCrLf;
        if (!r_.firmname.str().empty())
            out_ << rtf::pardStops({L(4000)}) << "\\plain\\f0\\fs20 \\tab " << rtf::text(r_.firmname.str())
                 << "\\par" << kCrLf;
        out_ << "\\pard ";
        // Overwritten only now, since the attorney's block above prints the firm name the record
        // came in with. The caller finds the preparing firm there afterwards.
        r_.firmname = s.preparingFirm;
        out_ << "\\plain\\f0\\fs12\\par\\par\\par " << rtf::preparedBy(s.preparingFirm, s.creditLine)
             << "\\par" << kCrLf;
        out_ << documentInfo(Document::Form1).closing;
    }

    DocumentBuilder& out_;
    CaseRecord& r_;
    Form1Scenario& scenario_;
};

}  // namespace

// The percent sign is left to the callers: 0.25 gives 25.
std::string guidelinePercent(double fraction) {
    return numberText(figure(fraction) * 100);
}

// Appends to `out` and throws on a figure that is no number, leaving part of the pages behind;
// writeForm1 therefore hands it a separate string.
void writeForm1Pages(std::string& out, CaseRecord& record, const Form1Snapshot& snapshot) {
    Pages(out, record, snapshot).write();
}

// Writes the form in one call, or in two for shared custody. With sharedcustody 1 the text is
// moved to the scenario and FirstPass returned; with 2 the header is left out and the stored first
// part goes in front. The second call needs the same scenario. The snapshot is taken by value
// because each recalculation replaces it.
Form1Outcome writeForm1(DocumentBuilder& out, CaseRecord& r, Form1Snapshot snapshot, Form1Scenario& scenario,
                        const std::function<Form1Snapshot(const Form1Claims&)>& recalculate) {
    out.group(form1group::Start);
    r.v = 1;
    const bool secondPass = r.sharedcustody.num() == 2;
    if (!secondPass) {
        out << rtf::header(rtf::Header::A);
        if (snapshot.sampleTables) out << sampleTablesMark();
    }
    Worksheet sheet(out, r, scenario);
    // One round of pages and sections for each year. everyotheryear goes 1, 2, 3: round one ends
    // with 2 and the next year's snapshot, round two with 3 and the current year's. Any starting
    // value but 1 gives a single round.
    for (;;) {
        out.group(form1group::Pages);
        if (r.petitioner.str().empty()) r.petitioner = "C";
        // Pages I and II go in whole or not at all.
        std::string pages;
        // Any exception here becomes PagesFailed, with the header already in the builder but none
        // of this round's pages. Failures from section III on aren't caught and reach the caller.
        try {
            writeForm1Pages(pages, r, snapshot);
        } catch (...) {
            return Form1Outcome::PagesFailed;
        }
        out << pages;
        out << kContinued;
        sheet.sectionThree(snapshot);
        sheet.sectionFour(snapshot);
        out.group(form1group::EveryOtherYear);
        if (r.everyotheryear.num() == 2) {
            r.everyotheryear = 3;
            snapshot = recalculate(scenario.currentYear());
            break;
        }
        if (r.everyotheryear.num() != 1) break;
        out << "\\page";
        // Raised only after the sections are written, since their labels and recordYear go by it;
        // any earlier, year one would be labelled and stored as year two.
        r.everyotheryear = 2;
        snapshot = recalculate(scenario.nextYear());
    }
    // Resets the stops left by the last section; the shared custody summary sets none of its own
    // and its tabs count on this one.
    out << "\\pard \\tx360";
    if (r.everyotheryear.num() == 3) sheet.everyOtherYearSummary(snapshot);
    out.group(form1group::SharedCustody);
    if (r.sharedcustody.num() == 1) {
        out << "\\page";
        // The text is kept and the builder emptied, so the second pass starts from nothing. No
        // closing is written yet; it comes at the end of the second pass.
        scenario.fpass1 = out.text;
        out.text.clear();
        return Form1Outcome::FirstPass;
    }
    if (secondPass) sheet.sharedCustodySummary(snapshot);
    sheet.findings(snapshot);
    sheet.closing(snapshot);
    if (secondPass) {
        scenario.fpass2 = out.text;
        // The header comes from the first pass and the closing from the second, so the joined text
        // has one of each.
        out.text = scenario.fpass1.str() + kCrLf + scenario.fpass2.str();
    }
    return Form1Outcome::Finished;
}

}  // namespace velt
