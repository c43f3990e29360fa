/*
 * Writes the analysis of a calculated case as one RTF text. A Writer runs through the sections in
 * report order; each reads the case record and the input boxes and appends to a shared string,
 * which goes to the document builder at the end. The builder is told of group marks along the way,
 * so the order of sections and marks belongs together. The figures come from the record, apart
 * from small sums made for display. Split custody replaces the usual ending and rules out the
 * analysis of exemptions.
 */
#include "documents/analysis_report.h"

#include "documents/form2_document.h"
#include "documents/rtf_rows.h"
#include "documents/rtf_writer.h"
#include "shared/numbers.h"
#include "shared/strings.h"

namespace velt {

namespace {

// The \par ends the paragraph; the line break after it is ignored by RTF readers and just keeps
// the source in lines.
constexpr const char* kLineEnd = "\\par\r\n";
const std::string kTwoColumns = rtf::pardStops({rtf::R(5000), rtf::R(7500)});
// \plain drops bold and any other character formatting left by the text before, and \fs20 is 10
// points, since RTF counts in half points. The final space ends the control word and is not
// printed.
constexpr const char* kPlain = "\\plain\\fs20\\f0 ";

// Any text at all counts as an override, even "0", because a user may want to force a figure to
// zero.
bool used(const std::string& box) {
    return !box.empty();
}

// Holds references to the input and the builder, so both must outlive it; writeAnalysis() uses it
// within a single statement.
class Writer {
  public:
    Writer(const AnalysisInput& in, DocumentBuilder& out)
        : in_(in),
          r_(in.record),
          f1_(in.inputs.Form1),
          f7_(in.inputs.Form7),
          f11_(in.inputs.Form11),
          out_(out) {}

    // The text grows in a_ from the header to the closing brace. Sections rely on their place:
    // each ending opens the heading under which exemptions() writes, and closing() must be last
    // because it ends the RTF document.
    void write() {
        out_.group(analysisgroup::Start);
        a_ = rtf::header(rtf::Header::E);
        if (in_.sampleTables) a_ += sampleTablesMark(kPlain);
        opening();
        federal();
        iowa();
        out_.group(analysisgroup::Summary);
        lowIncomeNotes();
        iowaEnd();
        fica();
        otherDeductions();
        summary();
        if (splitCustody()) {
            out_.group(analysisgroup::SplitEnding);
            splitEnding();
        } else {
            supportEnding();
        }
        out_.group(analysisgroup::Exemptions);
        exemptions();
        out_.group(analysisgroup::PutBack);
        out_.group(analysisgroup::Warnings);
        warnings();
        out_.group(analysisgroup::Closing);
        closing();
        // The builder receives the text only here, so while the groups are being marked its text
        // does not yet hold this report.
        out_.text = std::move(a_);
    }

  private:
    // Exactly 1 and 2 mean split custody; exemptionsRefusal() makes the same test and must stay in
    // step.
    bool splitCustody() const {
        const double split = r_.split.num();
        return split == 1 || split == 2;
    }
    // All three parts are put in as RTF and not escaped, which lets labels carry \b. Text typed by
    // a user must go through rtf::text() before it gets here.
    void row(const std::string& label, const std::string& nc, const std::string& c) {
        a_ += kTwoColumns + kPlain + label + "\\tab " + nc + "\\tab " + c + kLineEnd;
    }
    void money(const std::string& label, double nc, double c) { row(label, valueField(nc), valueField(c)); }
    // A box's text as typed: what is no number passes the field unchanged, escaped.
    void boxes(const std::string& label, const std::string& nc, const std::string& c) {
        // Escaping comes after padding and cutting, so the twelve characters are counted as the
        // reader sees them and the cut cannot fall inside an escape.
        row(label, rtf::text(valueField(nc)), rtf::text(valueField(c)));
    }
    // Sets no tab stops, so the paragraph keeps those of the one before. The text is taken as RTF,
    // and names have to be escaped by the caller.
    void note(const std::string& text) { a_ += std::string(kPlain) + text + kLineEnd; }
    void noteIf(bool condition, const std::string& text) {
        if (condition) note(text);
    }
    void empty() { a_ += kLineEnd; }
    // \pard clears the tab stops; a row that follows sets its own again.
    void rule() { a_ += std::string("\\pard ") + kPlain + std::string(74, '_') + kLineEnd; }
    void heading(const std::string& text) { a_ += std::string(kPlain) + "\\b " + text + "\\b0" + kLineEnd; }

    void opening() {
        a_ += kTwoColumns + kPlain + "\\tab Noncustodial\\tab Custodial" + kLineEnd;
        // The empty label leaves the first column blank, so the parents' names stand above their
        // figures.
        row("", rtf::text(trimBlanks(in_.Text1)), rtf::text(trimBlanks(in_.Text2)));
        money("\\b TOTAL INCOME\\b0 :", r_.ti1.num(), r_.ti2.num());
        rule();
    }

    void federal() {
        heading("FEDERAL TAX ANALYSIS");
        money("Federal Income", r_.fyr1.num(), r_.fyr2.num());
        // Exemptions are a count, so they skip valueField() and show as 2, not 2.00.
        row("Personal Exemptions", numberText(r_.pe1.num()), numberText(r_.pe2.num()));
        money("Personal Exemptions Value", r_.fpe1.num(), r_.fpe2.num());
        money("Credit for Over Age 65 or Blind", r_.oldblind1.num(), r_.oldblind2.num());
        money("Federal Standard Deduction", r_.fs1.num(), r_.fs2.num());
        row("Filing Status:", rtf::text(f1_.Combo11), rtf::text(f1_.Combo12));
        noteIf(used(f11_.Text38), "** Noncustodial Federal Standard Deduction Override");
        noteIf(used(f11_.Text43), "** Custodial Federal Standard Deduction Override");
        money("Self Employment Tax", r_.set1.num(), r_.set2.num());
        money("Spousal Support, Prior Order", r_.sspo1.num(), r_.sspo2.num());
        money("Net Federal Taxable Income", r_.ntif1.num(), r_.ntif2.num());
        money("Beginning Federal Tax Liability", r_.bftl1.num(), r_.bftl2.num());
        // Two credits are added for display. The first of them appears again by itself in
        // otherDeductions(), as the federal credit against child care.
        money("Additional Tax Credits", r_.temp1f.num() + r_.ctc1.num(), r_.temp2f.num() + r_.ctc2.num());
        noteIf(r_.ctco1.num() == 1, "   ** Child Tax Credit Income Phaseout - " + rtf::text(in_.Text1));
        noteIf(r_.ctco2.num() == 1, "   ** Child Tax Credit Income Phaseout - " + rtf::text(in_.Text2));
        money("Final Federal Tax Liability", r_.ftl1.num(), r_.ftl2.num());
        noteIf(used(f11_.Text31), " ** Noncustodial Federal Tax Override");
        noteIf(used(f11_.Text40), " ** Custodial Federal Tax Override");
    }

    void iowa() {
        rule();
        heading("IOWA TAX ANALYSIS");
        empty();
        money("State Income", r_.syr1.num(), r_.syr2.num());
        money(" -less federal tax liability", r_.ftl1.num(), r_.ftl2.num());
        money(" -less 1/2 self employment tax", r_.stset1.num(), r_.stset2.num());
        money(" -less state standard deduction", r_.iowasd1.num(), r_.iowasd2.num());
        noteIf(used(f11_.Text39), "** Noncustodial Iowa Standard Deduction Override");
        noteIf(used(f11_.Text44), "** Custodial Iowa Standard Deduction Override");
        money(" -less alimony payments", r_.sspo1.num(), r_.sspo2.num());
        money("Net Iowa Taxable Income", r_.ntis1.num(), r_.ntis2.num());
        money("Beginning Iowa Tax Liability", r_.stl1.num(), r_.stl2.num());
        money("- less Iowa pers/dep credits", r_.iacred1.num(), r_.iacred2.num());
        // These two amounts come straight from the input boxes, while the rows around them come
        // from the record.
        money("- less additional tax credits", val(f7_.Text4), val(f7_.Text8));
        money("+ plus school surtax", r_.ncsts.num(), r_.csts.num());
        const double refund1 = r_.temp1c.num();
        const double refund2 = r_.temp2c.num();
        // The row appears when either parent has an amount. With 0 and 150 it shows 0.00 and
        // 150.00, and only the custodial note follows.
        if (refund1 != 0 || refund2 != 0) {
            money("+ plus child care tax credit refund", refund1, refund2);
            noteIf(refund1 > 0, "** Noncustodial parent has refundable child care tax credits");
            noteIf(refund2 > 0, "** Custodial parent has refundable child care tax credits");
        }
    }

    void lowIncomeNotes() {
        noteIf(r_.liste1.num() == 1, "** Noncustodial low income tax exemption");
        noteIf(r_.liste2.num() == 1, "** Custodial low income tax exemption");
    }

    // The sign turns on the refund credit, not on the tax itself: with a credit of 50 and a tax of
    // -120 the row shows 120.00. A negative tax without a credit keeps its sign, and summary()
    // prints the figure unturned in both cases.
    void iowaEnd() {
        // A refundable credit makes the state tax negative; the row shows it as the amount refunded.
        const double estl1 = r_.temp1c.num() > 0 ? -r_.estl1.num() : r_.estl1.num();
        const double estl2 = r_.temp2c.num() > 0 ? -r_.estl2.num() : r_.estl2.num();
        money("Ending Iowa Tax Liability", estl1, estl2);
        noteIf(used(f11_.Text32), " ** Noncustodial state tax override");
        noteIf(used(f11_.Text41), " ** Custodial state tax override");
    }

    void fica() {
        rule();
        heading("FICA LIABILITY");
        money("FICA Income", r_.ficayr1.num(), r_.ficayr2.num());
        money("- less FICA on Wages", r_.ssmtd1.num(), r_.ssmtd2.num());
        // The recorded amount is doubled here, while federal() prints it as it stands: 1000 shows
        // as 1000.00 there and 2000.00 here.
        money("- less FICA on Self Employment", 2 * r_.set1.num(), 2 * r_.set2.num());
        money("Total FICA Liability", r_.ficatax1.num(), r_.ficatax2.num());
        // The test is for text in either box, so a typed 0 also brings the explanation.
        if (!f1_.Text5.empty() || !f1_.Text6.empty()) {
            empty();
            note(
                " * Self-employment income is reduced (multiplied by .9235) before the 15.3% is "
                "determined. ");
        }
        noteIf(used(f11_.Text37), " ** Noncustodial FICA override");
        noteIf(used(f11_.Text42), " ** Custodial FICA override");
    }

    void otherDeductions() {
        rule();
        heading("OTHER DEDUCTIONS");
        money("Qualified Additional Dependents", r_.add1.num(), r_.add2.num());
        // These rows show what was typed, not a calculated value, so they go through boxes(),
        // which escapes them.
        boxes("Union Dues", f1_.Text11, f1_.Text19);
        boxes("Mandatory Pension", f1_.Text12, f1_.Text20);
        boxes("Medical Insurance", f1_.Text13, f1_.Text21);
        boxes("Actual Medical Support Paid", f1_.Text14, f1_.Text22);
        boxes("Child Support", f1_.Text15, f1_.Text23);
        boxes("Spousal Support", f1_.Text16, f1_.Text24);
        boxes("Medical Support", f1_.Text17, f1_.Text25);
        boxes("Child Care Expenses", f1_.Text18, f1_.Text26);
        row("Children In Child Care:", rtf::text(f1_.Combo15), rtf::text(f1_.Combo17));
        money("- less federal tax credits", r_.temp1f.num(), r_.temp2f.num());
        noteIf(used(f11_.Text1), "** Noncustodial child care fed tax override");
        noteIf(used(f11_.Text5), "** Custodial child care fed tax override");
        money("- less state tax credits", r_.temp1s.num(), r_.temp2s.num());
        noteIf(used(f11_.Text2), "** Noncustodial child care state tax override");
        noteIf(used(f11_.Text6), "** Custodial child care state tax override");
        money("- less state tax credit refund", r_.temp1c.num(), r_.temp2c.num());
        noteIf(used(f11_.Text3), "** Noncustodial child care state tax refund override");
        noteIf(used(f11_.Text7), "** Custodial child care state tax refund override");
        money("Net Child Care Expenses", r_.ncce1.num(), r_.ncce2.num());
        noteIf(used(f11_.Text4), "** Noncustodial net child care expense override");
        noteIf(used(f11_.Text8), "** Custodial net child care expense override");
        money("Total Other Annual Liabilities", r_.toad1.num(), r_.toad2.num());
    }

    // Repeats figures from the sections above, read from the same record fields, so the two places
    // agree apart from the sign turned in iowaEnd().
    void summary() {
        rule();
        heading("SUMMARY");
        money("Total Income", r_.ti1.num(), r_.ti2.num());
        money("- less federal Tax Liability", r_.ftl1.num(), r_.ftl2.num());
        money("- less state Tax Liability", r_.estl1.num(), r_.estl2.num());
        money("- less FICA Liability", r_.ficatax1.num(), r_.ficatax2.num());
        money("- less Other Annual Liabilities", r_.toad1.num(), r_.toad2.num());
        money("Net Annual Income", r_.nai1.num(), r_.nai2.num());
    }

    // The ending for ordinary custody: the guideline amount, then the minimum or upper limit if
    // one applied, then the reduction for extraordinary visitation.
    void supportEnding() {
        const double gp = r_.gp.num();
        const double msa = r_.msa.num();
        a_ += kTwoColumns + kPlain + "Net Monthly Income\\b\\tab " + valueField(r_.nmi1.num()) + "\\tab " +
              valueField(r_.nmi2.num()) + "\\b0" + kLineEnd + "\\pard\r\n";
        // The percentage is stored as a fraction, so .25 is shown as 25.00%.
        a_ += rtf::pardStops({rtf::R(5180), rtf::R(7610)}) + kPlain + "Guideline Percentage\\tab " +
              valueField(100 * gp) + "%" + kLineEnd;
        a_ += kTwoColumns + kPlain + "Monthly Child Support Amount\\b\\tab " + valueField(msa) + "\\b0" +
              kLineEnd;
        // Should both flags be set, the note about the minimum is the one shown.
        if (r_.mincs.num() == 1 || r_.maxcs.num() == 1) {
            // A net income above the table is no minimum: the support is the table's top applied.
            note(r_.mincs.num() == 1 ? "** Minimum Child Support under Guidelines" : "** Beyond Guidelines");
            const std::string shown = formatNumber(r_.nmi1.num(), "##,##0.00");
            // Rounded to cents through text without a thousands separator, so the product agrees
            // with the income printed. With 2345.678 and a fraction of .25 the line shows 2,345.68
            // and 586.42.
            const double income = val(formatNumber(r_.nmi1.num(), "###0.00"));
            a_ += std::string(kPlain) + "** Otherwise, " + numberText(100 * gp) + "% of $" + shown +
                  " would be $" + formatNumber(income * gp, "##,##0.00");
        }
        // The days are told by the first character of the choice. Empty text does not start with
        // "0" and so counts as visitation here, in warnings() and in exemptionsRefusal().
        if (!f1_.Combo14.starts_with("0")) {
            empty();
            a_ += std::string(kPlain) + "\\b Extraordinary visition\\b0" + kLineEnd;
            const std::string stop = rtf::pardStops({rtf::R(5000)}) + kPlain;
            a_ += stop + "Extraordinary visitation days:\\tab " + rtf::text(f1_.Combo14) + kLineEnd;
            const double r = visitationPercent(f1_.Combo14);
            a_ += stop + "Extraordinary visitation percentage:\\tab " + formatNumber(r, "#0%") + kLineEnd;
            // A support of 400 with a reduction of .25 gives 300. If that is below the floor for
            // the number in Combo13, the floor is shown instead, with a note.
            double adjusted = msa - r * msa;
            const double floor = visitationFloor(val(f1_.Combo13));
            const bool minimum = adjusted < floor;
            if (minimum) adjusted = floor;
            a_ += stop + "Child support after adjustment:\\tab " + formatNumber(adjusted, "$##,##0.00") +
                  kLineEnd;
            noteIf(minimum, "* Minimum support under guidelines");
        }
        afterEnding();
    }

    // The record is kept by custodial and noncustodial parent, but this ending speaks of
    // petitioner and respondent, so each pair below is picked by who petitioned.
    void splitEnding() {
        const CaseRecord& s = r_;
        a_ += std::string(kPlain) + "\\b This is a split custody situation\\b0" + kLineEnd;
        const std::string stop = rtf::pardStops({rtf::R(5000)}) + kPlain;
        // Any value other than "C" makes the noncustodial parent the petitioner.
        const bool custodialPetitions = r_.petitioner.str() == "C";
        const double petitionerIncome = custodialPetitions ? r_.nmi2.num() : r_.nmi1.num();
        const double respondentIncome = custodialPetitions ? r_.nmi1.num() : r_.nmi2.num();
        a_ += stop + "Petitioner's net monthly income:\\tab " + formatNumber(petitionerIncome, "$##,##0.00") +
              kLineEnd;
        a_ += stop + "Respondent's net monthly income:\\tab " + formatNumber(respondentIncome, "$##,##0.00") +
              kLineEnd;
        const double petitionerCount = (custodialPetitions ? s.splitx : s.splity).num();
        const double respondentCount = (custodialPetitions ? s.splity : s.splitx).num();
        // The plural starts above one: 1 gives "1 child", 2 gives "2 children", and 0 gives "0
        // child".
        auto children = [](double count) { return numberText(count) + " child" + (count > 1 ? "ren" : ""); };
        a_ += stop + "Petitioner has " + children(petitionerCount) + kLineEnd;
        a_ += stop + "Respondent has " + children(respondentCount) + kLineEnd;
        // The letters pair the other way round from the counts above: a custodial petitioner takes
        // splitx for the children but splitgpy here. Keep that in mind before folding the choices
        // into one.
        const double petitionerFraction = (custodialPetitions ? s.splitgpy : s.splitgpx).num();
        const double respondentFraction = (custodialPetitions ? s.splitgpx : s.splitgpy).num();
        a_ += stop + "Petitioner's Guideline percentage\\tab X" + numberText(petitionerFraction * 100) + "%" +
              kLineEnd;
        a_ += stop + "Respondent's Guideline percentage\\tab X" + numberText(respondentFraction * 100) + "%" +
              kLineEnd;
        const double petitionerAmount = (custodialPetitions ? s.sp5 : s.sp4).num();
        const double respondentAmount = (custodialPetitions ? s.sp4 : s.sp5).num();
        a_ += stop + "Petitioner's Guideline amount of support\\tab " +
              formatNumber(petitionerAmount, "$##,##0.00") + kLineEnd;
        a_ += stop + "Respondent's Guideline amount of support\\tab " +
              formatNumber(respondentAmount, "$##,##0.00") + kLineEnd;
        // "C" names the custodial parent as the one who owes and "NC" the noncustodial; with any
        // other value the sentence is left out.
        const std::string owes = s.splitowe.str();
        if (owes == "C" || owes == "NC")
            a_ += stop + rtf::text(owes == "C" ? in_.Text2 : in_.Text1) + " owes " +
                  rtf::text(s.splitowe1.str()) + " in monthly child support" + kLineEnd;
        afterEnding();
    }

    // Shared by both endings and called last in each, since it prints the heading for what
    // exemptions() writes next.
    void afterEnding() {
        empty();
        rule();
        heading("EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS");
        empty();
        // Sets the column stops without ending a paragraph, so the first note of exemptions()
        // starts with them.
        a_ += kTwoColumns + "\r\n";
    }

    // Prints either the reason the analysis is not given or one block for each pass. The passes
    // arrive already calculated.
    void exemptions() {
        const std::string refusal = exemptionsRefusal(in_.inputs, r_.split);
        if (!refusal.empty()) {
            note(refusal);
            return;
        }
        for (const AnalysisPass& pass : in_.passes) {
            note("Noncustodial claims " + pass.noncustodial + " and custodial claims " + pass.custodial);
            money("Net Monthly Income", pass.nmi1, pass.nmi2);
            a_ +=
                kTwoColumns + kPlain + "Monthly Child Support Amount\\tab " + valueField(pass.msa) + kLineEnd;
            // Support moves from the noncustodial to the custodial parent: net incomes of 2000 and
            // 1500 with support of 400 give 1600.00 and 1900.00. Each result is rounded to cents
            // before it enters the field.
            row("Actual Monthly Income", valueField(formatNumber(pass.nmi1 - pass.msa, "###0.00")),
                valueField(formatNumber(pass.nmi2 + pass.msa, "###0.00")));
            empty();
        }
    }

    void warnings() {
        rule();
        heading("WARNINGS AND PRECAUTIONS");
        // Counts the lines written by finding(). Lines written by noteIf() are not counted, so
        // they do not hold back the sentence that nothing unusual was found.
        int k = 0;
        auto finding = [&](bool condition, const std::string& line) {
            if (!condition) return;
            note(line);
            ++k;
        };
        finding(f1_.Combo4 == "0" && f1_.Combo5 == "0",
                "Neither parent has claimed a child as a tax dependent");
        finding(!f1_.Text18.empty(), " - Noncustodial parent has claimed Child Care Expenses");
        // Comes on top of the line before, so one entry can count as two findings.
        finding(!f1_.Text18.empty() && f1_.Combo15 == "0",
                "- Noncustodial claimed Child Care Expense for no children");
        finding(!f1_.Text26.empty() && f1_.Combo17 == "0",
                "- Custodial parent shows Child Care Expense for no children.");
        // Both boxes are added, so income in either one is enough to leave this line out.
        finding(!f1_.Text26.empty() && val(f1_.Text4) + val(f1_.Text6) == 0,
                "- Note that only earned income is used to calculate child care tax credits");
        finding(val(f1_.Combo4) > 0 && val(f7_.Text2) == 0,
                "- Noncustodial tax dependent but no additional child tax credit");
        finding(val(f1_.Combo5) > 0 && val(f7_.Text6) == 0,
                "- Custodial tax dependent but no additional child tax credit");
        noteIf(!f1_.Combo14.starts_with("0"),
               "Some functions, such as determining split custody and reversing all information, are not "
               "available "
               "with extended visitation.");

        // These stay false for split custody, so the notes on nearby cutoffs are then left out.
        bool ncNear = false, cNear = false, anyNear = false;
        if (!splitCustody()) {
            const double n = r_.nmi1.num();
            const double c = r_.nmi2.num();
            bool ncUp = false, ncDown = false, cUp = false, cDown = false;
            for (double b :
                 {500, 600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}) {
                // An income of 980 grows by 3% to 1009.40 and reaches 1000; one of 1020 falls to
                // 989.40 and drops below it. An income exactly on a cutoff does not count as near
                // that cutoff, because both comparisons are strict.
                ncUp = ncUp || (n < b && n + 0.03 * n >= b);
                ncDown = ncDown || (n > b && n - 0.03 * n < b);
            }
            // Cutoffs at every 100 from 100 to 10000, tried with 1%: 1990 rises to 2009.90 and
            // passes 2000, and 2010 falls to 1989.90.
            for (int step = 1; step <= 100; ++step) {
                const double b = 100.0 * step;
                cUp = cUp || (c < b && c + 0.01 * c >= b);
                cDown = cDown || (c > b && c - 0.01 * c < b);
            }
            // The comma keeps the blank line under the same condition as the note. The last of the
            // four notes adds none.
            if (ncUp)
                note(" * A 3% or less increase in Noncustodial income could change child support"), empty();
            if (ncDown)
                note(" * A 3% or less decrease in Noncustodial income could change child support"), empty();
            if (cUp) note(" * A 1% or less increase in Custodial income could change child support"), empty();
            if (cDown) note(" * A 1% or less decrease in Custodial income could change child support");
            ncNear = ncUp || ncDown;
            cNear = cUp || cDown;
            anyNear = ncNear || cNear;
        }
        out_.group(analysisgroup::Findings);
        // Needs both: no counted finding and no income near a cutoff.
        noteIf(k == 0 && !anyNear, "No unusual information was found.");
        if (ncNear && cNear) {
            note(" * Both net monthly incomes are near percentage cutoffs points in the tables.");
            note("  * Child support could change significantly if either of these income levels change");
        }
        out_.group(analysisgroup::AutoUpdate);
        // The note needs a setting that is present and 0; when there is no setting, nothing is
        // said.
        noteIf(in_.autoUpdate && *in_.autoUpdate == 0,
               "Note: The automatic update feature in this program has been turned off.");
    }

    void closing() {
        const double n1 = r_.nmi1.num();
        const double n2 = r_.nmi2.num();
        // The first note needs an income of exactly zero and the second needs both above zero, so
        // the two cannot appear together.
        noteIf(n1 == 0 || n2 == 0,
               "If a parent has no income 'Uncovered Medical Percentage' will not be displayed.");
        if (n1 > 0 && n2 > 0 && !in_.showMedical)
            a_ += std::string(kPlain) +
                  "Display of Uncovered Medical Expenses percentage in worksheets has been turned off.";
        // The first \par also ends the medical note, which is added without a line end of its own.
        // The brace closes the RTF document, so nothing may be appended after it.
        a_ += "\\par\r\n\\par\r\n}";
    }

    const AnalysisInput& in_;
    const CaseRecord& r_;
    const calculation::MainInputs& f1_;
    const calculation::CreditsInputs& f7_;
    const calculation::OverridesInputs& f11_;
    DocumentBuilder& out_;
    // The report so far; every section appends to it, and write() starts it afresh with the
    // header.
    std::string a_;
};

}  // namespace

// Brings a value to two decimals and right-aligns it in twelve characters: "5" becomes "5.00" and
// "12.5" becomes "12.50", each with spaces in front. The decimals are added before the test for a
// number, so "n/a" comes out as "n/a.00".
std::string valueField(const std::string& text) {
    std::string s = text;
    const size_t point = s.find('.');
    if (point == std::string::npos)
        s += ".00";
    else if (s.size() >= 2 && point == s.size() - 2)
        s += "0";
    if (const std::optional<double> n = numberIn(s)) s = formatNumber(*n, "###0.00");
    // Longer text loses its end: "1234567890.00" has 13 characters and is cut to "1234567890.0".
    if (s.size() > 12) return s.substr(0, 12);
    return std::string(12 - s.size(), ' ') + s;
}

// Goes by way of text, so calculated and typed amounts are rounded and padded by the same steps.
std::string valueField(double n) {
    return valueField(numberText(n));
}

// Gives the first reason that applies, or empty text when the analysis may be shown; callers test
// for empty.
std::string exemptionsRefusal(const calculation::CalcInputs& inputs, const Value& split) {
    if (split.num() == 1 || split.num() == 2) return "  This analysis is not provided for split custody.";
    if (!inputs.Form1.Combo14.starts_with("0"))
        return "  This analysis is not provided with extraordinary visitation.";
    if (inputs.Form7.Check1 == 1)
        return "  This analysis is not provided when the tax credits cannot be updated.";
    const calculation::OverridesInputs& o = inputs.Form11;
    // Just the overrides of tax amounts refuse the analysis. Those of the standard deductions,
    // such as Text38 and Text39, do not.
    for (const std::string* box : {&o.Text31, &o.Text32, &o.Text37, &o.Text40, &o.Text41, &o.Text42})
        if (used(*box)) return "  This analysis is not provided when tax overrides are used.";
    return {};
}

// Lists every way to share the claimed children between the parents, the noncustodial share rising
// from zero. Claims of 1 and 2 give 0/3, 1/2, 2/1 and 3/0.
std::vector<std::pair<std::string, std::string>> exemptionDivisions(const std::string& noncustodial,
                                                                    const std::string& custodial) {
    const double n = val(noncustodial) + val(custodial);
    std::vector<std::pair<std::string, std::string>> divisions;
    // The upper end is included, so a total of zero still gives one pair, 0/0.
    for (double i = 0; i <= n; ++i)
        divisions.emplace_back(numberText(i), numberText(n - i));
    return divisions;
}

// Replaces whatever text the builder held with the complete report.
void writeAnalysis(const AnalysisInput& in, DocumentBuilder& out) {
    Writer(in, out).write();
}

}  // namespace velt
