/*
 * Writes Worksheet Form #2 as RTF, from the parents' monthly figures and the guideline equation to
 * the visitation adjustment, the reductions for fewer children and the signature lines. The
 * support results come ready in Form2Input; what is worked out here is monthly and weekly amounts,
 * the visitation adjustment and the medical shares. Text gathers in a buffer that passes to the
 * DocumentBuilder at each step group, so a failure keeps what came before that group. Tab stops
 * and font size carry on from row to row in RTF, so rows depend on those before them.
 */
#include "documents/form2_document.h"

#include <cmath>

#include "documents/rtf_rows.h"
#include "shared/child_line.h"
#include "shared/numbers.h"
#include "shared/strings.h"

namespace velt {

using rtf::Align;
using rtf::kPar;
using rtf::kRowEnd;
using rtf::kTab;
using rtf::kUnderline;
using rtf::kUnderlineOff;
using rtf::L;
using rtf::pars;
using rtf::R;
using rtf::Stop;

namespace {

constexpr int kSize = 18;

// Passes one size for the whole worksheet, so the paragraph starts below need to name only their
// stops and alignment.
std::string pard(const rtf::Stops& stops, Align align = Align::None) {
    return rtf::pard(stops, align, kSize);
}
// Two decimals with thousands grouped: 1234.5 prints as $1,234.50, and zero as $0.00.
std::string dollars(double n) {
    return formatNumber(n, "$#,#0.00");
}
// The noncustodial net monthly income the guideline table reaches up to.
constexpr double kGuidelineTop = 10000;
std::string amount(double n) {
    return formatNumber(n, "#,#0.00");
}
// The guideline percentage as the worksheet prints it: 100 × gp in plain number text.
std::string percent(double gp) {
    return numberText(100 * gp);
}

// The figures one calculation leaves for the worksheet, after the zero rule of section VIII.
struct Figures {
    // Kept as text because it is printed as it stands. Code that needs the number reads it with
    // val.
    std::string children;
    // `gp` is a fraction, 0.2 for 20 percent. `mincs` and `maxcs` are flags that count as set when
    // they are 1.
    double msa, nmi1, gp, mincs, maxcs;
};

// The guideline equation "P% x $income = $support" as true arithmetic. Above the table's top the
// percentage is applied to the top, so that is the income printed; where the minimum applies the
// percentage is 0, so the product is $0.00 and the minimum follows it.
struct Equation {
    // `mark` is the remark printed after the product, and is empty for an ordinary calculation.
    std::string income, product, mark;
};
// With gp 0, income 400 and support 50 under the minimum, the line reads $400.00, $0.00 and then
// (minimum $50.00). With gp 0.2, income 12000 and support 2000 beyond the table, it reads
// $10,000.00 and $2,000.00, which multiplies out. The minimum is tested first, so it wins if both
// flags are set.
Equation equation(double gp, double nmi1, double msa, double mincs, double maxcs) {
    if (mincs == 1) return {dollars(nmi1), dollars(gp * nmi1), " (minimum " + dollars(msa) + ")"};
    if (maxcs == 1) return {dollars(std::min(nmi1, kGuidelineTop)), dollars(msa), " (Beyond Guidelines)"};
    return {dollars(nmi1), dollars(msa), ""};
}

// Keeps references to the input and the builder, so both must live through write(). An instance
// serves one document. The section methods must run in the order write() gives, since later rows
// use paragraph settings left by earlier ones.
class Writer {
  public:
    Writer(const Form2Input& in, DocumentBuilder& out) : in_(in), r_(in.record), out_(out) {}

    void write() {
        // The builder is told directly here, not through group(), because there is no buffered
        // text to hand over yet.
        out_.group(form2group::Start);
        d_ = rtf::header(rtf::Header::B);
        if (in_.sampleTables) d_ += sampleTablesMark();
        pageOne();
        d_ += "\\page ";
        d_ += kRowEnd;
        pageTwo();
        sectionEight();
        sectionNine();
        sectionTen();
        verification();
        // Closes the RTF group the header opened. It comes last because a reader stops at this
        // brace.
        d_ += "}";
        out_.text += d_;
    }

  private:
    // Appending and then clearing keeps a later flush from writing the same text twice.
    void flush() {
        // Keeps what is built visible to the caller up to a failure.
        out_.text += d_;
        d_.clear();
    }
    // The flush comes before the new number is announced, so when a step fails the builder holds
    // the text of the steps before it. Text buffered since the last group is lost to the caller.
    void group(int number) {
        flush();
        out_.group(number);
    }
    // Adds the row end only; the paragraph end has to be in `text` as kPar or pars(). A row that
    // starts without pard keeps the tab stops of the row before it.
    void row(const std::string& text) { d_ += text + kRowEnd; }

    // A blank stands for an unset flag so that the brackets keep their width.
    std::string mark(const Value& flag) const { return flag.num() == 1 ? "X" : " "; }
    // The deductions are yearly amounts held as text: "1200" prints as 100.00 a month.
    double yearly(const std::string& text) const { return val(text) / 12; }
    // The noncustodial amount ends at the right stop 4400, the custodial label begins at 4800 and
    // its amount ends at 9100. Labels go in without escaping, so they must be fixed text; case
    // text has to pass through rtf::text.
    void amountRow(const char* ncLabel, double nc, const char* cLabel, double c) {
        row(pard({R(4400), L(4800), R(9100)}) + ncLabel + kTab + amount(nc) + kTab + cLabel + kTab +
            amount(c) + pars(2));
    }

    // The noncustodial parent has the left column and the record fields ending in 1, the custodial
    // parent the right column and those ending in 2. Mixing the endings would print one parent's
    // figure under the other's name.
    void pageOne() {
        const std::string represent = r_.represent.str();
        std::string title =
            pard({L(2600), L(7000)}, Align::Centre) + kTab + "CHILD SUPPORT GUIDELINES WORKSHEET";
        // An exhibit needs both a text and a named side. If `represent` is neither Petitioner nor
        // Respondent, the exhibit is left out.
        if (!r_.exhibit.str().empty()) {
            if (represent == "Petitioner")
                title += std::string(kTab) + " Petitioner's Exhibit " + rtf::text(r_.exhibit.str());
            if (represent == "Respondent")
                title += std::string(kTab) + " Respondent's Exhibit " + rtf::text(r_.exhibit.str());
        }
        row(title + kPar);
        row(rtf::text(r_.form2date.str()) + kPar);
        row(pard({L(4800)}, Align::Left) + "Case No: " + kPar);
        row("Docket No: " + rtf::text(r_.docket.str()) + kTab +
            "Dependents:  " + rtf::text(r_.form2dependents.str()) + kPar);
        row(pard({R(4400), L(4800), R(9100)}) + "Noncustodial Parent Income:" + kTab + dollars(r_.ti1.num()) +
            kTab + "Custodial Parent Income:" + kTab + dollars(r_.ti2.num()) + kPar);

        group(form2group::Page1);
        // Underlined tabs draw a rule across the page, using the stops set by the income row
        // above.
        row(std::string(kUnderline) + kTab + kTab + kTab + " " + kPar);
        row(pard({L(4800), L(9100)}) + kUnderline + "Name: " + rtf::text(in_.Text1) + kTab +
            "Name: " + rtf::text(in_.Text2) + " " + kTab + " " + kUnderlineOff + pars(2));
        row(pard({L(4800)}) + "Method(s) Used to Determine Income" + kTab +
            "Method(s) Used to Determine Income" + kPar);
        row(pard({L(4800)}) + "(" + mark(r_.pincsource1check) +
            ")  Parent's Financial Statement/Verified Income " + kTab + "(" + mark(r_.rincsource1check) +
            ")  Parent's Financial Statement/Verified Income" + kPar);
        row(pard({L(4800)}) + "(" + mark(r_.pincsource2check) + ")  Other Sources (Net)" + kTab + "(" +
            mark(r_.rincsource2check) + ")  Other Sources (Net)" + kPar);
        row(pard({L(4800)}) + "(" + mark(r_.pincsource3check) + ")  CSRU Median Income" + kTab + "(" +
            mark(r_.rincsource3check) + ")  CSRU Median Income" + pars(2));
        // `ti1` and `ti2` are yearly: 48000 was printed whole in the heading and appears here as
        // $4,000.00.
        row(pard({R(4400), L(4800), R(9100)}) + "Total Gross Monthly Income:" + kTab +
            dollars(r_.ti1.num() / 12) + kTab + "Total Gross Monthly Income:" + kTab +
            dollars(r_.ti2.num() / 12) + pars(2));
        row(pard({L(4800)}) + " Deductions:" + kTab + "Deductions:" + pars(2));
        // The twenty-percent note row.
        const bool preset = in_.twentypercent > 0;
        const std::string note = "\\b *Federal Tax, State Tax & FICA calculated to 20% of gross\\b0 ";
        // The row is written even when neither side has a note, so the spacing stays the same.
        // With the preset on, each note still depends on its own parent's flag.
        row(std::string(preset ? "\\fs14 " : "") + (preset && in_.twentypercentnc == 1 ? note : "") + kTab +
            (preset && in_.twentypercentc == 1 ? note : "") + kPar);

        const auto& nc = in_.noncustodialDeductions;
        const auto& c = in_.custodialDeductions;
        amountRow(" Federal Income Tax:", r_.ftl1.num() / 12, "Federal Income Tax:", r_.ftl2.num() / 12);
        amountRow(" State Income Tax:", r_.estl1.num() / 12, "State Income Tax:", r_.estl2.num() / 12);
        amountRow(" Social Security:", r_.ficatax1.num() / 12, "Social Security:", r_.ficatax2.num() / 12);
        amountRow(" Union Dues:", yearly(nc[0]), "Union Dues:", yearly(c[0]));
        amountRow(" Mandatory Pension:", yearly(nc[1]), "Mandatory Pension:", yearly(c[1]));
        amountRow(" Health Insurance Premium", yearly(nc[2]), "Health Insurance Premium", yearly(c[2]));
        row(pard({L(4800)}) + " Parent's unreimbursed medical" + kTab + "Parent's unreimbursed medical" +
            kPar);
        row(pard({L(4800)}) + " expenses not to exceed $25 per " + kTab + "expenses not to exceed $25 per " +
            kPar);
        amountRow(" month:", yearly(nc[3]), "month:", yearly(c[3]));
        row(pard({L(4800)}) + " Prior Court-Ordered Child" + kTab + "Prior Court-Ordered Child" + kPar);
        row(pard({L(4800)}) + " Support or Alimony" + kTab + "Support or Alimony" + kPar);
        // Entries 4 and 5 share one printed row: 2400 and 1200 a year come out as 300.00 a month.
        amountRow(" Obligation (if paid):", (val(nc[4]) + val(nc[5])) / 12,
                  "Obligation (if paid):", (val(c[4]) + val(c[5])) / 12);
        row(pard({L(4800)}) + " Prior Court-Ordered Medical" + kTab + "Prior Court-Ordered Medical" + kPar);
        amountRow(" Support (if paid):", yearly(nc[6]), "Support (if paid):", yearly(c[6]));
        // The columns stop matching here. Child care has a place only on the custodial side, so
        // the noncustodial dependents deduction stands beside it, and the custodial one follows in
        // rows of its own.
        row(pard({L(4800)}) + " Qualified Additional" + kTab + "Actual Child Care Expense" + kPar);
        row(pard({R(4400), L(4800)}) + " Dependents Deduction:" + kTab + amount(r_.add1.num() / 12) + kTab +
            "Due to Employment (less the" + kPar);
        row(pard({L(4800), R(9100)}) + kTab + "appropriate inc. tax credit):" + kTab +
            amount(r_.ncce2.num() / 12) + pars(2));
        row(pard({L(4800)}) + kTab + "Qualified Additional" + kPar);
        row(pard({L(4800), R(9100)}) + kTab + "Dependents Deduction:" + kTab + amount(r_.add2.num() / 12) +
            pars(2));
        // `nmi1` and `nmi2` are already monthly, so unlike the gross incomes they are not divided
        // by twelve.
        row(pard({R(4400), L(4800), R(9100)}) + " Total Net Monthly Income:" + kTab + dollars(r_.nmi1.num()) +
            kTab + "Total Net Monthly Income:" + kTab + dollars(r_.nmi2.num()) + pars(2));
        row(pard({L(360), R(6200)}) + " I." + kTab +
            "Noncustodial Parent's Total Net Monthly Income:" + kTab + dollars(r_.nmi1.num()) + pars(2));
        row(pard({L(360), R(6200)}) + kTab + "Custodial Parent's Total Net Monthly Income:" + kTab +
            dollars(r_.nmi2.num()) + kPar);
        row(pard({L(360)}) + " II." + kTab +
            "Number of Children for Whom Support is Sought: " + rtf::text(in_.Combo13) + pars(2));
        row(pard({L(360), R(6200)}) + " III." + kTab +
            "Guidelines Percentage/Specified Dollar Amount:" + kTab + dollars(r_.msa.num()) + pars(2));

        const double msa = r_.msa.num();
        const Equation e = equation(r_.gp.num(), r_.nmi1.num(), msa, r_.mincs.num(), r_.maxcs.num());
        std::string four = pard({L(360), L(1500), L(2000), L(4000), R(5200)}, Align::Left) + "IV. " + kTab +
                           " " + percent(r_.gp.num()) + "% " + kTab + "x " + kTab + e.income + " " + kTab +
                           "= " + kTab + e.product;
        // The equation goes into the buffer before the group change but its line is not ended yet.
        // The mark and the weekly amount still join it, and the row call after them closes it.
        d_ += four;
        group(form2group::Visitation);
        d_ += e.mark;
        // A month's support is spread over the year's weeks: 520 x 12 / 52 gives $120.00.
        if (in_.showWeekly) d_ += " per month or " + dollars(msa * 12 / 52) + " per week";
        row(pars(in_.showWeekly ? 2 : 1));
        row(pard({L(360), L(2000), L(4500)}) + kTab + "Percentage" + kTab + "Noncustodial Parent's" + kTab +
            "Guideline Amount" + kPar);
        row(pard({L(2000), L(4500)}) + kTab + "Net Monthly Income" + kTab + "of Child Support" + pars(2));
    }

    // The visitation block for a guideline amount and a number of children.
    void visitationBlock(double g, double children) {
        // For a guideline amount of 600 and a band starting with 128, the reduction is 90 and the
        // adjusted amount 510. For two children, 80 and a band starting with 167, 80 - 20 = 60
        // falls below the floor of 75, so line E prints $75.00 with the minimum row under it. Line
        // D still prints the full $20.00.
        const double p = visitationPercent(in_.Combo14);
        const double reduction = p * g;
        double adjusted = g - reduction;
        const double floor = visitationFloor(children);
        const bool minimum = adjusted < floor;
        if (minimum) adjusted = floor;
        row(pard({L(360), L(720), R(6000)}) + kTab + "A." + kTab + "Guideline amount of child support" +
            kTab + dollars(g) + kPar);
        row(pard({L(360), L(720)}) + kTab + "B." + kTab + "Number of court-ordered visitation overnights" +
            kPar);
        row(pard({L(720), R(6000)}) + kTab + "with the non-custodial parent:" + kTab +
            rtf::text(in_.Combo14) + kPar);
        // The percent format multiplies by 100 itself, so the fraction 0.15 goes in and 15% comes
        // out.
        row(pard({L(360), L(720), R(6000)}) + kTab + "C." + kTab +
            "Extraordinary Visitation Adjustment Percentage:" + kTab + formatNumber(p, "#0%") + kPar);
        row(pard({L(360), L(720), R(6000)}) + kTab + "D." + kTab + "Extraordinary Visitation Adjustment" +
            kTab + dollars(reduction) + kPar);
        row(pard({L(360), L(720), R(6000)}) + kTab + "E." + kTab +
            "Guideline Amount Adjusted for Extraordinary Visitation" + kTab + dollars(adjusted) + kPar);
        if (minimum) row(std::string(" (Minimum)") + kPar);
        if (in_.showWeekly)
            row(pard({L(720), R(6000)}) + kTab + "Guideline Weekly Amount - Adjusted" + kTab +
                dollars(adjusted * 12 / 52) + kPar);
        row(kPar);
    }

    // There is nothing to adjust when the support is already the minimum, or when the visitation
    // text begins with 0. A text that begins otherwise gets a block even if visitationPercent does
    // not recognise it, with a reduction of zero.
    bool noAdjustment(double mincs) const { return mincs == 1 || in_.Combo14.starts_with("0"); }

    void pageTwo() {
        row(pard({L(2000), L(4500)}, Align::Centre) + "CHILD SUPPORT GUIDELINES WORKSHEET (continued)" +
            pars(2));
        std::string five = pard({L(360)}) + "V." + kTab + "Extraordinary Visitation Adjustment";
        if (noAdjustment(r_.mincs.num())) {
            row(five + " - None" + pars(2));
        } else {
            row(five + pars(2));
            visitationBlock(r_.msa.num(), val(in_.Combo13));
        }
        // Entered ahead of sections VI and VII, so a failure while writing those is reported under
        // this group too.
        group(form2group::FirstReduction);
        row(pard({L(360)}) + "VI." + kTab + "Deviations: " + rtf::text(r_.deviations.str()) + pars(2));
        row(pard({L(360)}) + "VII." + kTab +
            "Recommended Amount of Support: " + rtf::text(r_.requestedsupportamt.str()) + pars(2));
        row(pard({L(360)}) + "VII-a. Recommended Amount of Accrued Support: $" + std::string(21, ' ') +
            "See attachment " + pars(2));
        row(pard({L(360)}) + "VIII." + kTab + "Changes in Support Obligation as Number of Children Entitled" +
            kPar);
        row(pard({L(360)}) + kTab + "to Support Changes (Based on present income guidelines):" + pars(2));
    }

    Figures figures(size_t index) const {
        // The reductions must have been made from form2Reductions for the same number of children.
        // A run that is absent fails the document instead of printing an empty section.
        if (index >= in_.reductions.size()) throw DocumentFailure(error::Other, "missing reduction");
        const Form2Reduction& run = in_.reductions[index];
        Figures f{run.children,        run.result.msa.num(),   run.result.nmi1.num(),
                  run.result.gp.num(), run.result.mincs.num(), run.result.maxcs.num()};
        // A count of zero or less has no support to show. Clearing the flags along with the
        // amounts makes the equation come out as plain zeros, with no minimum or beyond-guidelines
        // remark.
        if (val(run.children) <= 0) {
            f.children = "0";
            f.msa = f.nmi1 = f.gp = f.mincs = f.maxcs = 0;
        }
        return f;
    }

    void reductionHead(const Figures& f, const char* percentLabel, const char* amountLabel,
                       const char* times) {
        row(pard({L(720), L(2000)}) + kTab + kUnderline + "Number of children" + kUnderlineOff + ":  " +
            rtf::text(f.children) + pars(2));
        row(std::string(kTab) + percentLabel + percent(f.gp) + "%" + pars(2));
        const Equation e = equation(f.gp, f.nmi1, f.msa, f.mincs, f.maxcs);
        // The line is left open on purpose: the caller may add the adjusted amount to it and must
        // then end it with a row.
        d_ += pard({L(720), L(1500), L(2000), L(4000), R(5500)}) + kTab + amountLabel + kTab + percent(f.gp) +
              "%" + kTab + times + kTab + e.income + kTab + "=  " + kTab + e.product + e.mark;
    }

    void captionRows() {
        row(pard({L(1500), L(1800), L(2000), L(2400), L(2800), L(3200), L(3600), L(4000), L(4300)}) + kTab +
            "Percentage" + kTab + kTab + kTab + kTab + "Noncustodial Parent's" + kTab + "Guideline Amount" +
            kPar);
        // Sets no stops of its own and relies on those of the row above to line up the second half
        // of each heading.
        row(std::string(kTab) + kTab + kTab + kTab + kTab + kTab + kTab + "Net Monthly Income" + kTab +
            "of Child Support" + pars(2));
    }
    void adjustmentHeading(const char* label) {
        row(pard({L(720), L(1500), L(1800), L(2000), L(2400), L(2800), L(3200), L(3600), L(4000), L(4300)}) +
            kTab + label + kPar);
    }

    void sectionEight() {
        // form2Reductions returns nothing for one child, so this case must be taken before
        // figures(0), which would throw.
        if (val(in_.Combo13) == 1) {
            row(pard({L(720)}) + kTab + "None" + kPar);
        } else {
            const Figures first = figures(0);
            reductionHead(first, "VIII-a. Guideline Percentage/Specified Dollar Amount:  ", "VIII-b. ",
                          "                X");
            const double n1 = val(first.children);
            if (noAdjustment(first.mincs)) {
                row(kPar);
            } else {
                // The same arithmetic as visitationBlock, repeated because the adjusted amount
                // also stands on the equation line. For two children, 500 less 20 percent gives
                // 400 in both places, so a change to one has to be made in the other.
                const double p = visitationPercent(in_.Combo14);
                double adjusted = first.msa - p * first.msa;
                const double floor = visitationFloor(n1);
                const bool minimum = adjusted < floor;
                if (minimum) adjusted = floor;
                d_ += "  /  " + dollars(adjusted) + " Adjusted";
                if (minimum) d_ += " (minimum)";
                if (in_.showWeekly) d_ += " (" + dollars(adjusted * 12 / 52) + " Weekly)";
                row(kPar);
                captionRows();
                adjustmentHeading("VIII-b(1).  EXTRAORDINARY VISITATION ADJUSTMENT ");
                visitationBlock(first.msa, n1);
            }
            // Once the first reduction is down to one child there is no second run to read. This
            // matches the test in form2Reductions, and figures(1) would throw if the two
            // disagreed.
            if (n1 != 1) {
                group(form2group::SecondReduction);
                const Figures second = figures(1);
                reductionHead(second, "VIII-c. Guideline Percentage/Specified Dollar Amount:  ", "VIII-d. ",
                              "X");
                row(kPar);
                group(form2group::SecondAdjustment);
                captionRows();
                // Unlike the first reduction, this one prints the caption rows whether or not an
                // adjustment follows, and puts no adjusted amount on the equation line.
                if (noAdjustment(second.mincs)) {
                    row(kPar);
                } else {
                    adjustmentHeading("VIII-d(1).  EXTRAORDINARY VISITATION ADJUSTMENT ");
                    visitationBlock(second.msa, val(second.children));
                }
            }
        }
        group(form2group::Dependents);
        row(kPar);
    }

    void sectionNine() {
        row(pard({L(360)}) + "IX." + kTab + "*Qualified Additional Dependent Deduction:" + kPar);
        // The note takes the place of the table headings, so a case with no listed children gets
        // no empty table.
        if (in_.List2.empty()) {
            row(pard({L(720)}) + kPar + kTab + "(No information about Qualified Dependent children given)" +
                kPar);
            return;
        }
        row(pard({L(720), L(2000), L(3500), L(5000), L(6500), L(8000)}) + kTab +
            "Child's Name  Whose Child              Date of Birth             Paternity Establishment "
            "Method" +
            kPar);
        // The method names form a staircase: each later row starts one stop further right, with
        // bars leading down from the names above to the answer columns. The rows that follow set
        // no stops and use these.
        row(pard({L(4300), L(4500), L(4700), L(4900), L(5020)}) + kTab + "Court or Administrative Order" +
            kPar);
        row(std::string(kTab) + "|" + kTab + "In Court Statement or Consent" + kPar);
        row(std::string(kTab) + "|" + kTab + "|" + kTab + "Paternity Affidavit" + kPar);
        row(std::string(kTab) + "|" + kTab + "|" + kTab + "|" + kTab + "Child Born During Marriage" + kPar);
        row(std::string(kTab) + "|" + kTab + "|" + kTab + "|" + kTab + "|" + kPar);
        for (const std::string& line : in_.List2) {
            const std::optional<ChildLine> child = readChildLine(line);
            // A line that cannot be read fails the whole worksheet, so a child is not silently
            // left out of a sworn document.
            if (!child) throw DocumentFailure(error::Other, "child line cannot be read");
            std::string answers;
            for (bool yes : child->answers)
                answers += yes ? " Y" : " N";
            row(pard({L(720), L(3400), L(4200)}) + kTab + rtf::text(child->name) + kTab +
                rtf::text(child->birthDate) + kTab + answers + kPar);
        }
    }

    void sectionTen() {
        group(form2group::Medical);
        const double n1 = r_.nmi1.num();
        const double n2 = r_.nmi2.num();
        // An every-other-year value of 3 marks a finished pass, not one running.
        const double everyOtherYear = r_.everyotheryear.num() == 3 ? 0 : r_.everyotheryear.num();
        // The section is left out when either net income is zero, which also keeps the division
        // below away from a zero sum, and during shared-custody or every-other-year passes.
        if (!in_.showMedical || n1 == 0 || n2 == 0 || r_.sharedcustody.num() > 0 || everyOtherYear > 0)
            return;
        // Incomes of 1000 and 2000 give 33.33, rounded to 33. The other share is printed as 100 -
        // 33 = 67, so the two add up to 100 whatever the rounding does. In the default rounding
        // mode an exact half goes to the even number.
        const double q = std::nearbyint(100 * n1 / (n1 + n2));
        row(pard({L(360)}) + kPar);
        row(std::string("\\fs20 ") +
            "X.   Uncovered Medical Expenses   (after first $250 per child or $500 total "
            "obligation)" +
            kPar);
        row(std::string(13, ' ') + rtf::text(in_.Text1) + "  " + numberText(q) + "%" + kPar);
        row(std::string(13, ' ') + rtf::text(in_.Text2) + "  " + numberText(100 - q) + "%" + pars(2));
    }

    void verification() {
        group(form2group::Verification);
        const std::string represent = r_.represent.str();
        const std::string petitioner = r_.petitioner.str();
        std::string party;
        // `petitioner` tells which parent brought the case, NC or C, and `represent` which side is
        // being served. Representing the Respondent against a petitioner C therefore means the
        // noncustodial parent, Text1. If no pair matches, `party` stays empty and the oath is
        // printed without a name.
        if ((represent == "Petitioner" && petitioner == "NC") ||
            (represent == "Respondent" && petitioner == "C"))
            party = in_.Text1;
        if ((represent == "Petitioner" && petitioner == "C") ||
            (represent == "Respondent" && petitioner == "NC"))
            party = in_.Text2;
        // Used for both the parent's and the attorney's signature. It carries its own stops, so it
        // can follow any paragraph.
        const std::string dateLine = pard({L(360), L(4000)}) + kTab + "Date:  ________________________" +
                                     kTab + std::string(39, '_') + kPar;
        // Brings the size back down after section X, which raises it to fs20 when it is printed.
        row(std::string("\\fs18 ") + kPar);
        row("STATE OF IOWA, COUNTY OF " + rtf::text(upperCase(r_.county.str())) + ":  ss:" + pars(2));
        row(pard({L(720)}) + kTab + "I, " + rtf::text(upperCase(party)) +
            ", do hereby swear or affirm that the foregoing statement is true, complete and correct as I "
            "verily "
            "believe from all information available to me at this time." +
            pars(4));
        row(dateLine);
        std::string side = pard({L(6000)});
        if (represent == "Petitioner") side += std::string(kTab) + "(Petitioner)";
        if (represent == "Respondent") side += std::string(kTab) + "(Respondent)";
        // Written even when no side is named, so the space under the signature line stays.
        row(side + pars(3));
        row(pard({L(720)}) + kTab + "The undersigned attorney for the " + rtf::text(represent) +
            " hereby certifies the foregoing Child Support Guidelines Worksheets were prepared by me or at "
            "my "
            "direction in good faith reliance upon information available to me at this time." +
            pars(4));
        row(dateLine);
        row(pard({L(5300)}) + kTab + "(Attorney for " + rtf::text(represent) + ")" + pars(4));
        row(std::string("Prepared by:") + pars(2));
        for (int i = 0; i < 2; ++i)
            row(std::string("_______________________________       Date: ________________________") +
                pars(3));
        row(std::string("  *See guidelines for the definition of this term ") + kPar);
        row(std::string(" **Child Support Recovery Unit is not required to obtain signatures") + pars(4));
        row(pard({}, Align::Centre) + std::string(66, '_') + kPar);
        row(std::string("\\fs10 ") + kPar + rtf::preparedBy(in_.preparingFirm, in_.creditLine) + kPar);
    }

    const Form2Input& in_;
    const CaseRecord& r_;
    DocumentBuilder& out_;
    // The text built since the last flush. It is empty right after a group change, and only what
    // has been flushed from it reaches the caller.
    std::string d_;
};

}  // namespace

// Only the first three characters count, so the rest of the band's wording may vary. A text that
// starts with none of the three numbers gives 0, meaning no reduction.
double visitationPercent(const std::string& band) {
    if (band.starts_with("128")) return 0.15;
    if (band.starts_with("148")) return 0.20;
    if (band.starts_with("167")) return 0.25;
    return 0;
}

// The least support that may remain after the adjustment, rising with the number of children: two
// give 75, and four or more give 125. The tests are for equality, so whole numbers are expected.
double visitationFloor(double children) {
    if (children < 1) return 0;
    if (children == 1) return 50;
    if (children == 2) return 75;
    if (children == 3) return 100;
    return 125;
}

// "4" gives "3" and "2", "2" gives just "1", and "1" gives an empty list. doform2 calculates one
// run for each text in this order, and section VIII reads them back by position.
std::vector<std::string> form2Reductions(const std::string& children) {
    const double n = val(children);
    if (n == 1) return {};
    std::vector<std::string> texts{numberText(n - 1)};
    // Held at zero so that the second step does not count down from a negative number: "0" gives
    // "-1" twice, not "-1" and "-2". Writer::figures later prints such counts as 0.
    const double lowered = n - 1 <= 0 ? 0 : n - 1;
    if (lowered != 1) texts.push_back(numberText(lowered - 1));
    return texts;
}

// The text is appended to what `out` already holds, so the caller passes a fresh builder for each
// document.
void writeForm2(const Form2Input& in, DocumentBuilder& out) {
    Writer(in, out).write();
}

}  // namespace velt
