/*
 * Works out both parents' net monthly income from the window inputs and, from the two, the monthly
 * support. Run takes a snapshot of the amounts in the boxes, and its steps then hand their results
 * on through the case record, where later steps read what earlier ones put, so the order in run()
 * matters. Two tables of member pointers, kControls and kFields, let the same code serve both
 * parents, with index 0 the non-custodial one. Some results also go back into input boxes, such as
 * credits and presets. When support cannot be worked out, RunFailed ends the run and calc()
 * reports it in the effects.
 */
#include "calculation/calc.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string_view>

#include "calculation/child_care.h"
#include "calculation/federal_tax.h"
#include "calculation/fica.h"
#include "calculation/guideline_table.h"
#include "calculation/iowa_tax.h"
#include "calculation/network.h"
#include "shared/numbers.h"

namespace velt::calculation {
namespace {

using MainText = std::string MainInputs::*;
using MainCheck = int MainInputs::*;
using CreditsText = std::string CreditsInputs::*;
using OverrideText = std::string OverridesInputs::*;
using Field = Value CaseRecord::*;

// The controls of one parent's column.
struct ParentControls {
    // kControls fills these members by position, and neighbours share a type. A member added or
    // moved here without the same change in both rows can still compile and then read the wrong
    // box. Row 0 is the non-custodial parent, row 1 the custodial one.
    MainText wage, selfEmployment, alimony, interest, other1, other2;
    MainCheck other1Federal, other2Federal, other1State, other2State, other1Fica, other2Fica;
    std::array<MainText, 7> deductions;  // union dues ... medical support; [5] is spousal support
    MainText careExpenses, careChildren, qualified, dependents, over65, blind, status;
    CreditsText olderDependents, federalCredits, stateCredits, district;
    OverrideText federalTax, stateTax, fica, federalStandard, stateStandard;
    OverrideText careFederal, careState, careRefund, careNet;
    Value PreviewFlags::*twentyPercent;
    const char* careAlert;  // heading of the children-in-care alert
};

// clang-format off
const ParentControls kControls[2] = {
    {&MainInputs::Text3, &MainInputs::Text5, &MainInputs::Text7, &MainInputs::Text9,
     &MainInputs::Text28, &MainInputs::Text30,
     &MainInputs::Check1, &MainInputs::Check5, &MainInputs::Check2, &MainInputs::Check6,
     &MainInputs::Check3, &MainInputs::Check7,
     {&MainInputs::Text11, &MainInputs::Text12, &MainInputs::Text13, &MainInputs::Text14,
      &MainInputs::Text15, &MainInputs::Text16, &MainInputs::Text17},
     &MainInputs::Text18, &MainInputs::Combo15, &MainInputs::Combo1, &MainInputs::Combo4,
     &MainInputs::Combo7, &MainInputs::Combo9, &MainInputs::Combo11,
     &CreditsInputs::Combo1, &CreditsInputs::Text2, &CreditsInputs::Text4, &CreditsInputs::Combo3,
     &OverridesInputs::Text31, &OverridesInputs::Text32, &OverridesInputs::Text37,
     &OverridesInputs::Text38, &OverridesInputs::Text39,
     &OverridesInputs::Text1, &OverridesInputs::Text2, &OverridesInputs::Text3, &OverridesInputs::Text4,
     &PreviewFlags::twentypercentnc, "Alert - Non-Custodial Parent"},
    {&MainInputs::Text4, &MainInputs::Text6, &MainInputs::Text8, &MainInputs::Text10,
     &MainInputs::Text34, &MainInputs::Text36,
     &MainInputs::Check9, &MainInputs::Check13, &MainInputs::Check10, &MainInputs::Check14,
     &MainInputs::Check11, &MainInputs::Check15,
     {&MainInputs::Text19, &MainInputs::Text20, &MainInputs::Text21, &MainInputs::Text22,
      &MainInputs::Text23, &MainInputs::Text24, &MainInputs::Text25},
     &MainInputs::Text26, &MainInputs::Combo17, &MainInputs::Combo2, &MainInputs::Combo5,
     &MainInputs::Combo8, &MainInputs::Combo10, &MainInputs::Combo12,
     &CreditsInputs::Combo2, &CreditsInputs::Text6, &CreditsInputs::Text8, &CreditsInputs::Combo4,
     &OverridesInputs::Text40, &OverridesInputs::Text41, &OverridesInputs::Text42,
     &OverridesInputs::Text43, &OverridesInputs::Text44,
     &OverridesInputs::Text5, &OverridesInputs::Text6, &OverridesInputs::Text7, &OverridesInputs::Text8,
     &PreviewFlags::twentypercentc, "Alert - Custodial Parent"},
};
// clang-format on

// The case record fields of one parent.
struct ParentFields {
    // Filled by position from VELT_FIELDS. All members have the same type, so only the matching
    // order of the two lists keeps a slot on its own record field.
    Field fyr, syr, ficayr, ti, pe, fpe, oldblind, fs, sspo, set, agi, ntif, sd, eic, steic;
    Field bftl, ctc, ctco, ftl, cce, fcc, scc, sfcctc, ncce, tempf, temps, tempc;
    Field stset, iowasd, ntis, stl, iacred, tntis, liste, estl, atc, sts, stsp;
    Field ssmtd, ficatax, add, toad, nai, nmi;
};

// n is pasted onto the names that end in the parent's number, so n = 2 makes CaseRecord::ctc2 out
// of ctc. The names passed in full, such as temp1f and ncatc, do not follow that pattern.
#define VELT_FIELDS(n, f, s, c, atc, sts, stsp)                                                            \
    {                                                                                                      \
        &CaseRecord::fyr##n, &CaseRecord::syr##n, &CaseRecord::ficayr##n, &CaseRecord::ti##n,              \
            &CaseRecord::pe##n, &CaseRecord::fpe##n, &CaseRecord::oldblind##n, &CaseRecord::fs##n,         \
            &CaseRecord::sspo##n, &CaseRecord::set##n, &CaseRecord::agi##n, &CaseRecord::ntif##n,          \
            &CaseRecord::sd##n, &CaseRecord::eic##n, &CaseRecord::steic##n, &CaseRecord::bftl##n,          \
            &CaseRecord::ctc##n, &CaseRecord::ctco##n, &CaseRecord::ftl##n, &CaseRecord::cce##n,           \
            &CaseRecord::fcc##n, &CaseRecord::scc##n, &CaseRecord::sfcctc##n, &CaseRecord::ncce##n,        \
            &CaseRecord::f, &CaseRecord::s, &CaseRecord::c, &CaseRecord::stset##n, &CaseRecord::iowasd##n, \
            &CaseRecord::ntis##n, &CaseRecord::stl##n, &CaseRecord::iacred##n, &CaseRecord::tntis##n,      \
            &CaseRecord::liste##n, &CaseRecord::estl##n, &CaseRecord::atc, &CaseRecord::sts,               \
            &CaseRecord::stsp, &CaseRecord::ssmtd##n, &CaseRecord::ficatax##n, &CaseRecord::add##n,        \
            &CaseRecord::toad##n, &CaseRecord::nai##n, &CaseRecord::nmi##n                                 \
    }

// Uses the same index as kControls: row 0 has the fields ending in 1, row 1 those ending in 2.
// support() relies on this when it takes nmi1 as the payer's income and nmi2 as the custodial
// parent's.
const ParentFields kFields[2] = {
    VELT_FIELDS(1, temp1f, temp1s, temp1c, ncatc, ncsts, ncstsp),
    VELT_FIELDS(2, temp2f, temp2s, temp2c, catc, csts, cstsp),
};
#undef VELT_FIELDS

// childCare() puts the parent's heading and a blank line before this text, and makes the change to
// one child that it announces.
constexpr const char* kCareAlert =
    "The number of children in childcare cannot be zero if you list child care expenses.  This has been "
    "changed to one child.  Please check to make sure the actual number of children in childcare in the "
    "OTHER DEDUCTIONS category is accurate.";

// Qualified additional dependents deduction, monthly, by number of dependents (5 or more: the last).
constexpr double kAdditionalDependents[] = {0, 135, 213, 279, 330, 383};

// Ends the run: the caller runs the recovery.
struct RunFailed {};

// One calculation, built for a single call of run(): the amounts are read at construction, so a
// later edit of the boxes needs a new Run. Results go into the record step by step with no
// rollback, so a run that throws leaves the fields it has already put.
class Run {
  public:
    Run(CalcInputs& in, CaseRecord& r, CalcEffects& fx, ui::Dialogs& dialogs, const CalcFolders& folders)
        : in_(in), r_(r), fx_(fx), dialogs_(dialogs), folders_(folders), amounts_{amounts(0), amounts(1)} {}

    // The order is part of the calculation. federalTax() needs the half tax from
    // selfEmploymentTax(), stateTax() subtracts the federal tax that federalCredits() leaves, and
    // support() needs the net income of both parents.
    void run() {
        // Cleared first, so the caption stays empty when the run fails before support() sets it.
        fx_.Label95.clear();
        // Has to come before federalIncome(), which replaces the gross income the 20 percent is
        // taken from. With both flags off, the override boxes are not touched.
        if (in_.Form8.twentypercentnc.num() == 1 || in_.Form8.twentypercentc.num() == 1) twentyPercent();
        fx_.List3Hidden = true;
        fx_.m2Emptied = true;
        federalIncome();
        selfEmploymentTax();
        federalTax();
        // The first pass supplies tempf, which childTaxCredit() and federalCredits() need.
        // stateTax() has not run yet, so syr and estl still hold what the record had when the run
        // began.
        childCare();
        childTaxCredit();
        federalCredits();
        stateTax();
        // The second pass works with the syr and estl that stateTax() has just put, and settles
        // the Iowa credit, its refundable part and the net expense for the steps below.
        childCare();
        stateCareCredits();
        stateCredits();
        fica();
        otherDeductions();
        netIncome();
        support();
    }

  private:
    // The numbers of one parent's column, read once: a run writes none of these boxes.
    struct Amounts {
        double wage, selfEmployment, alimony, interest, other1, other2, dependents, qualified, careExpenses;
        std::array<double, 7> deductions;
        FilingStatus status;
        bool over65, blind;
    };
    // Reads the boxes named in the parent's row of kControls. The initializer below must follow
    // the member order of Amounts. The number of children in care is left out because childCare()
    // can change that box during the run.
    Amounts amounts(int p) const {
        const MainInputs& main = in_.Form1;
        const ParentControls& k = kControls[p];
        // Most boxes are empty.
        const auto number = [&](MainText box) { return (main.*box).empty() ? 0.0 : val(main.*box); };
        Amounts a{number(k.wage),
                  number(k.selfEmployment),
                  number(k.alimony),
                  number(k.interest),
                  number(k.other1),
                  number(k.other2),
                  number(k.dependents),
                  number(k.qualified),
                  number(k.careExpenses),
                  {},
                  filingStatus(main.*k.status),
                  main.*k.over65 == "Yes",
                  main.*k.blind == "Yes"};
        for (size_t i = 0; i < a.deductions.size(); ++i)
            a.deductions[i] = number(k.deductions[i]);
        return a;
    }
    const Amounts& a(int p) const { return amounts_[p]; }

    using Slot = Field ParentFields::*;
    // The slot picks a pointer from the parent's row, and the pointer picks the record field:
    // get(1, &ParentFields::ctc) goes through kFields[1].ctc to ctc2.
    double get(int p, Slot f) const { return (r_.*(kFields[p].*f)).num(); }
    void put(int p, Slot f, double v) { r_.*(kFields[p].*f) = v; }
    // Takes what is not a number, such as the text put in sd. A plain 0 goes to the overload
    // above, since converting an int to double ranks before converting it to a class.
    void put(int p, Slot f, Value v) { r_.*(kFields[p].*f) = std::move(v); }
    FilingStatus status(int p) const { return a(p).status; }
    const ParentControls& c(int p) const { return kControls[p]; }
    // An override box's number, when the box is not empty.
    std::optional<double> override(OverrideText box) const {
        // An empty box means no override, while a typed 0 is an override of zero.
        const std::string& text = in_.Form11.*box;
        if (text.empty()) return std::nullopt;
        return val(text);
    }
    // Spousal support paid that comes off taxable income.
    double spousalDeduction(int p) const {
        // Check1 only decides whether the amount lowers taxable income; otherDeductions() adds
        // deductions[5] to the total either way.
        const std::string& text = in_.Form1.*c(p).deductions[5];
        if (in_.Form11.Check1 == 1 || text.empty()) return 0;
        return val(text);
    }
    // The four income fields plus each positive other-income amount whose box is ticked.
    double grossIncome(int p, MainCheck box1, MainCheck box2) const {
        double income = a(p).wage + a(p).selfEmployment + a(p).alimony + a(p).interest;
        return income + otherIncome(p, box1, box2);
    }
    // A null box counts its amount without asking for a tick, which is how netIncome() gets the
    // whole income. Zero and negative amounts add nothing: 500 and -200, both ticked, give 500.
    double otherIncome(int p, MainCheck box1, MainCheck box2) const {
        double income = 0;
        const double o1 = a(p).other1;
        const double o2 = a(p).other2;
        if (o1 > 0 && (box1 == nullptr || in_.Form1.*box1 == 1)) income += o1;
        if (o2 > 0 && (box2 == nullptr || in_.Form1.*box2 == 1)) income += o2;
        return income;
    }
    // Wages plus the other income subject to FICA.
    double ficaWages(int p) const { return a(p).wage + otherIncome(p, c(p).other1Fica, c(p).other2Fica); }

    // Overrides of federal tax, state tax and FICA at 20 % of the previous run's gross income.
    void twentyPercent() {
        // Both parents' boxes are cleared even when one flag is set, so a parent whose flag is off
        // does not keep an earlier preset.
        for (int p = 0; p < 2; ++p) {
            for (OverrideText box : {c(p).federalTax, c(p).stateTax, c(p).fica})
                in_.Form11.*box = "";
        }
        for (int p = 0; p < 2; ++p) {
            if ((in_.Form8.*c(p).twentyPercent).num() != 1) continue;
            // Each of the three boxes gets a third of the 20 percent: a gross income of 30000
            // gives 0.2 * 30000 / 3 = 2000 per box, 6000 in all. Later steps read the boxes back
            // through override().
            const std::string preset = numberText(0.2 * get(p, &ParentFields::fyr) / 3);
            for (OverrideText box : {c(p).federalTax, c(p).stateTax, c(p).fica})
                in_.Form11.*box = preset;
        }
    }

    void federalIncome() {
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::fyr, grossIncome(p, c(p).other1Federal, c(p).other2Federal));
        for (int p = 0; p < 2; ++p) {
            // The parent counts as one exemption, so 2 dependents give 3. The fpe put here is
            // replaced in federalTax(), once the adjusted gross income is known.
            const double pe = a(p).dependents + 1;
            put(p, &ParentFields::pe, pe);
            put(p, &ParentFields::fpe, kPersonalExemption * pe);
        }
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::oldblind, ageBlindDeduction(status(p), a(p).over65, a(p).blind));
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::fs,
                override(c(p).federalStandard).value_or(federalStandardDeduction(status(p))));
        // No later step sets these two, yet stateTax() subtracts steic and netIncome() adds eic,
        // so values left from earlier must not remain.
        for (int p = 0; p < 2; ++p) {
            put(p, &ParentFields::eic, 0);
            put(p, &ParentFields::steic, 0);
        }
    }

    // Only half of the tax is kept in set, the part that comes off income; fica() doubles it to
    // get the whole. The calculation:: prefix is needed because this method's name hides the
    // function of the same name.
    void selfEmploymentTax() {
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::set, calculation::selfEmploymentTax(a(p).selfEmployment, ficaWages(p)) / 2);
    }

    void federalTax() {
        for (int p = 0; p < 2; ++p) {
            const double d = spousalDeduction(p);
            put(p, &ParentFields::sspo, d);
            // A gross income of 52000 with 6000 of spousal support and a set of 0 gives 46000. The
            // exemption amount in the next loop depends on this figure.
            put(p, &ParentFields::agi, get(p, &ParentFields::fyr) - d - get(p, &ParentFields::set));
        }
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::fpe,
                exemptionAmount(status(p), get(p, &ParentFields::agi), get(p, &ParentFields::pe)));
        for (int p = 0; p < 2; ++p) {
            const double taxable = get(p, &ParentFields::fyr) - get(p, &ParentFields::fpe) -
                                   get(p, &ParentFields::oldblind) - get(p, &ParentFields::fs) -
                                   get(p, &ParentFields::sspo) - get(p, &ParentFields::set);
            // Deductions larger than the income give 0, so the schedule is not handed a negative
            // amount.
            put(p, &ParentFields::ntif, std::max(0.0, taxable));
        }
        for (int p = 0; p < 2; ++p) {
            // Keeps the first two characters of the status text, "Ma" for "Married-Separated".
            put(p, &ParentFields::sd, (in_.Form1.*c(p).status).substr(0, 2));
            // ftl and bftl both start as this tax. federalCredits() lowers ftl, while bftl stays
            // at the tax before credits and serves as the limit for them.
            const double tax = federalScheduleTax(status(p), get(p, &ParentFields::ntif));
            put(p, &ParentFields::ftl, tax);
            put(p, &ParentFields::bftl, tax);
        }
    }

    // Federal and Iowa child care credits, limited by this run's taxes so far, and the net expense.
    void childCare() {
        for (int p = 0; p < 2; ++p) {
            // A reference, so the correction to "1" lands in the box itself. The second pass then
            // finds one child and does not show the alert again.
            std::string& children = in_.Form1.*c(p).careChildren;
            const double expenses = a(p).careExpenses;
            if (val(children) == 0 && expenses > 0) {
                children = "1";
                dialogs_.msgBox(std::string(c(p).careAlert) + "\r\n\r\n" + kCareAlert);
            }
            put(p, &ParentFields::cce, expenses);
            const CareCredits credits = careCredits(expenses, val(children), a(p).wage + a(p).selfEmployment,
                                                    get(p, &ParentFields::syr));
            put(p, &ParentFields::fcc, credits.federal);
            put(p, &ParentFields::scc, credits.iowa);
            put(p, &ParentFields::sfcctc, credits.federal + credits.iowa);
        }
        for (int p = 0; p < 2; ++p) {
            const std::optional<double> federal = override(c(p).careFederal);
            const std::optional<double> state = override(c(p).careState);
            const std::optional<double> refund = override(c(p).careRefund);
            // The credit used is limited to the tax before credits: fcc 600 with bftl 450 gives
            // 450.
            double tempf = std::min(get(p, &ParentFields::fcc), get(p, &ParentFields::bftl));
            if (federal) {
                tempf = *federal;
                put(p, &ParentFields::fcc, *federal);
            }
            const double estl = get(p, &ParentFields::estl);
            double temps = std::min(get(p, &ParentFields::scc), estl);
            if (state) {
                temps = *state;
                put(p, &ParentFields::scc, *state);
            }
            // The part of the Iowa credit beyond the tax is refundable: scc 300 with estl 200
            // gives temps 200 and tempc 100. A state override has already replaced scc at this
            // point, so it changes the refund too.
            const double left = get(p, &ParentFields::scc) - estl;
            double tempc = left > 0 ? left : 0;
            if (refund) tempc = *refund;
            const double cce = get(p, &ParentFields::cce);
            double ncce = cce - tempf - temps - tempc;
            // Without expenses there are no credits and no net cost. This also wipes out the
            // overrides, which is why the lines below apply them once more.
            if (cce == 0) ncce = tempf = temps = tempc = 0;
            put(p, &ParentFields::tempf, federal.value_or(tempf));
            put(p, &ParentFields::temps, state.value_or(temps));
            put(p, &ParentFields::tempc, refund.value_or(tempc));
            put(p, &ParentFields::ncce, override(c(p).careNet).value_or(ncce));
        }
    }

    // The Iowa child care credits of the second child care pass shown as the state credits. (The
    // first pass's would be replaced before anything reads them.)
    void stateCareCredits() {
        // With Check1 set, the boxes keep their content and stateCredits() works with that.
        if (in_.Form7.Check1 == 1) return;
        for (int p = 0; p < 2; ++p)
            in_.Form7.*c(p).stateCredits = formatNumber(get(p, &ParentFields::temps), "##0.00");
    }

    void childTaxCredit() {
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::ctco, 0);
        if (in_.Form7.Check1 == 1) return;
        for (int p = 0; p < 2; ++p) {
            // 3 dependents with 1 in the olderDependents box leave 2. More older ones than
            // dependents leave 0, not a negative count.
            const double under17 = std::max(0.0, a(p).dependents - val(in_.Form7.*c(p).olderDependents));
            // The last argument is the federal tax left after the child care credit, so
            // childCare() must have put tempf first.
            const ChildTaxCredit credit =
                calculation::childTaxCredit(status(p), get(p, &ParentFields::agi), under17,
                                            get(p, &ParentFields::bftl) - get(p, &ParentFields::tempf));
            put(p, &ParentFields::ctc, credit.credit);
            if (credit.phasedOut) put(p, &ParentFields::ctco, 1);
        }
    }

    // The credits pass through the text of the box: filled in here unless Check1 is set, then read
    // back with val(). Credits filled in by the run are therefore subtracted as rounded to two
    // decimals.
    void federalCredits() {
        if (in_.Form7.Check1 != 1) {
            for (int p = 0; p < 2; ++p)
                in_.Form7.*c(p).federalCredits =
                    formatNumber(get(p, &ParentFields::tempf) + get(p, &ParentFields::ctc), "##0.00");
        }
        for (int p = 0; p < 2; ++p) {
            const double credits = val(in_.Form7.*c(p).federalCredits);
            if (credits > 0) {
                put(p, &ParentFields::atc, credits);
                put(p, &ParentFields::ftl, get(p, &ParentFields::ftl) - credits);
            }
            // Credits above the tax are not paid out: a tax of 800 with credits of 1000 gives 0.
            if (get(p, &ParentFields::ftl) < 0) put(p, &ParentFields::ftl, 0);
        }
        // An override comes last and replaces the tax after credits as a whole; stateTax() then
        // subtracts the overridden amount from Iowa income.
        for (int p = 0; p < 2; ++p)
            if (const std::optional<double> tax = override(c(p).federalTax)) put(p, &ParentFields::ftl, *tax);
    }

    // Iowa tax up to the ending tax after the personal credits.
    void stateTax() {
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::syr, grossIncome(p, c(p).other1State, c(p).other2State));
        for (int p = 0; p < 2; ++p) {
            put(p, &ParentFields::stset, get(p, &ParentFields::set));
            // Both taxes share atc. It held the federal credits up to here, and stateCredits()
            // puts the state ones in it, so the zero keeps the federal amount from passing for a
            // state credit when that box is empty.
            put(p, &ParentFields::atc, 0);
        }
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::iowasd,
                override(c(p).stateStandard).value_or(iowaStandardDeduction(status(p))));
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::sspo, spousalDeduction(p));
        for (int p = 0; p < 2; ++p) {
            const double taxable = get(p, &ParentFields::syr) - get(p, &ParentFields::ftl) -
                                   get(p, &ParentFields::iowasd) - get(p, &ParentFields::stset) -
                                   get(p, &ParentFields::sspo);
            put(p, &ParentFields::ntis, std::max(0.0, taxable));
        }
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::stl, iowaScheduleTax(get(p, &ParentFields::ntis)));
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::iacred,
                iowaPersonalCredits(status(p), a(p).over65, a(p).blind, a(p).dependents));
        for (int p = 0; p < 2; ++p) {
            put(p, &ParentFields::liste, 0);
            // The exemption test uses income before the federal tax and the standard deduction
            // come off, so it is a different figure from ntis.
            const double income =
                get(p, &ParentFields::syr) - get(p, &ParentFields::stset) - get(p, &ParentFields::sspo);
            put(p, &ParentFields::tntis, income);
            if (iowaLowIncomeExempt(status(p), a(p).over65, income)) {
                put(p, &ParentFields::stl, 0);
                put(p, &ParentFields::liste, 1);
            }
        }
        for (int p = 0; p < 2; ++p) {
            const double tax =
                get(p, &ParentFields::stl) - get(p, &ParentFields::iacred) - get(p, &ParentFields::steic);
            put(p, &ParentFields::estl, std::max(0.0, tax));
        }
    }

    // State credits, the refundable child care credit, the school district surtax and the override.
    void stateCredits() {
        for (int p = 0; p < 2; ++p) {
            const std::string& credits = in_.Form7.*c(p).stateCredits;
            if (credits.empty()) continue;
            const double amount = val(credits);
            put(p, &ParentFields::atc, amount);
            // Can go below zero here; the next loop settles that.
            put(p, &ParentFields::estl, get(p, &ParentFields::estl) - amount);
        }
        for (int p = 0; p < 2; ++p) {
            const double refund = get(p, &ParentFields::tempc);
            // A refund is kept as a negative tax, which netIncome() subtracts and so adds to
            // income: tempc 100 gives estl -100. Without a refund, a tax below zero becomes 0.
            if (refund > 0)
                put(p, &ParentFields::estl, -refund);
            else if (get(p, &ParentFields::estl) <= 0)
                put(p, &ParentFields::estl, 0);
        }
        for (int p = 0; p < 2; ++p) {
            put(p, &ParentFields::sts, 0);
            // A district without a rate has none: the rate shown is always the one applied.
            const std::optional<double> rate = surtaxRate(in_.Form7.*c(p).district);
            put(p, &ParentFields::stsp, rate.value_or(0));
            if (!rate) continue;
            // The surtax is a share of the tax after credits: 1000 at a rate of 0.03 gives sts 30
            // and estl 1030. A refund or a zero tax bears none, though stsp still holds the rate.
            const double tax = get(p, &ParentFields::estl);
            if (tax > 0) {
                put(p, &ParentFields::sts, tax * *rate);
                put(p, &ParentFields::estl, tax + tax * *rate);
            }
        }
        // Replaces tax, refund and surtax together in estl, while sts keeps the surtax worked out
        // above.
        for (int p = 0; p < 2; ++p)
            if (const std::optional<double> tax = override(c(p).stateTax)) put(p, &ParentFields::estl, *tax);
    }

    void fica() {
        for (int p = 0; p < 2; ++p) {
            const double self = a(p).selfEmployment;
            const double ficayr = a(p).wage + self + otherIncome(p, c(p).other1Fica, c(p).other2Fica);
            put(p, &ParentFields::ficayr, ficayr);
            // Self-employment is taken out again because twice set already covers it. Wages of
            // 40000 with 10000 of self-employment give a ficayr of 50000, and wageTax() gets
            // 40000.
            const double ssmtd = wageTax(ficayr - self);
            put(p, &ParentFields::ssmtd, ssmtd);
            put(p, &ParentFields::ficatax,
                override(c(p).fica).value_or(ssmtd + 2 * get(p, &ParentFields::set)));
        }
    }

    void otherDeductions() {
        for (int p = 0; p < 2; ++p) {
            const double n = a(p).qualified;
            // Fractions are cut, so 2.7 counts as 2, and anything below 1 gives 0. Testing for 5
            // first keeps large numbers away from the cast and the index inside the table.
            const int index = n >= 5 ? 5 : (n >= 1 ? static_cast<int>(n) : 0);
            // The table is monthly and the record yearly: 2 dependents give 213 * 12 = 2556.
            put(p, &ParentFields::add, kAdditionalDependents[index] * 12);
        }
        for (int p = 0; p < 2; ++p) {
            double total = 0;
            for (double amount : a(p).deductions)
                total += amount;
            put(p, &ParentFields::toad, total + get(p, &ParentFields::ncce) + get(p, &ParentFields::add));
        }
    }

    void netIncome() {
        for (int p = 0; p < 2; ++p)
            put(p, &ParentFields::ti, grossIncome(p, nullptr, nullptr));
        for (int p = 0; p < 2; ++p) {
            const double nai = get(p, &ParentFields::ti) - get(p, &ParentFields::ftl) -
                               get(p, &ParentFields::estl) - get(p, &ParentFields::ficatax) -
                               get(p, &ParentFields::toad) + get(p, &ParentFields::eic);
            // Floored at 0 before the division as well, so support() does not work with a negative
            // monthly income.
            put(p, &ParentFields::nai, std::max(0.0, nai));
            put(p, &ParentFields::nmi, std::max(0.0, nai) / 12);
        }
    }

    // support() calls this again when a visitation credit applies, and the second amount replaces
    // the first. Flags other than 1 and 2 store nothing.
    void scenarioResults(double amount) {
        const double everyOtherYear = r_.everyotheryear.num();
        const double shared = r_.sharedcustody.num();
        if (everyOtherYear == 1) fx_.Form15.year1 = amount;
        if (everyOtherYear == 2) fx_.Form15.year2 = amount;
        if (shared == 1) fx_.Form16.year1 = amount;
        if (shared == 2) fx_.Form16.year2 = amount;
    }

    void support() {
        const double payer = r_.nmi1.num();
        const double custodial = r_.nmi2.num();
        r_.gp = 0;
        r_.msa = 0;
        // Below 501 no table is read, and msa stays 0 for the minimum test further down.
        if (payer >= 501) {
            // The table's path; one longer than the system takes could not be opened either.
            const std::string& folder = folders_.program;
            const std::string name = guidelineTableName(val(in_.Form1.Combo13));
            char table[PATH_MAX];
            const bool separator = folder.empty() || folder.back() != '/';
            std::optional<double> percent;
            // Strictly less, which leaves a byte for the terminator. A path that does not fit
            // leaves percent empty, and the run fails as it does when the table gives no answer.
            if (folder.size() + separator + name.size() < sizeof table) {
                char* end = std::copy(folder.begin(), folder.end(), table);
                if (separator) *end++ = '/';
                *std::copy(name.begin(), name.end(), end) = '\0';
                percent = guidelinePercent(table, wholeDollarsUp(custodial), wholeDollarsUp(payer));
            }
            if (!percent) throw RunFailed{};
            r_.gp = *percent / 100;
            // Income above 10000 does not raise the amount: at 20 percent, a payer with 12000 gets
            // 2000, while the caption below shows 0.2 * 12000 = 2400.
            r_.msa = r_.gp.num() * std::min(payer, 10000.0);
        }
        r_.mincs = 0;
        r_.maxcs = 0;
        fx_.Label40Visible = false;
        // Needed even when no table was read: the minimum depends on the number of children, so a
        // box without a number fails the run.
        const std::optional<double> children = numberIn(in_.Form1.Combo13);
        if (!children) throw RunFailed{};
        const double minimum = minimumSupport(*children);
        // gp goes to 0 because the amount no longer comes from a percentage. mincs also keeps the
        // visitation credit from being applied below.
        if (r_.msa.num() < minimum) {
            r_.msa = minimum;
            r_.gp = 0;
            r_.mincs = 1;
        }
        if (payer > 10000) {
            r_.maxcs = 1;
            fx_.Label40Visible = true;
            fx_.Label40 = "Beyond Guidelines: Actual % is " + formatNumber(r_.gp.num() * payer, "$#,#0.00");
        }
        scenarioResults(r_.msa.num());

        // The net amount shown is the one after the extraordinary visitation credit, where one
        // applies.
        const std::optional<double> credit = visitationCredit(in_.Form1.Combo14);
        if (!credit || r_.mincs.num() == 1) {
            fx_.Label95 = numberText(r_.msa.num());
            return;
        }
        const double msa = r_.msa.num();
        // The credit is a fraction: 1000 with 0.15 gives 850, raised to least where it falls below
        // that. msa itself keeps the amount before the credit.
        r_.emsa = msa - *credit * msa;
        const double least = minimumSupport(*children, true);
        if (r_.emsa.num() < least) r_.emsa = least;
        fx_.Label95 = numberText(r_.emsa.num());
        scenarioResults(r_.emsa.num());
    }

    CalcInputs& in_;
    CaseRecord& r_;
    CalcEffects& fx_;
    ui::Dialogs& dialogs_;
    const CalcFolders& folders_;
    // Has to stay after in_, because amounts() reads through in_ and members are initialised in
    // the order of their declaration.
    const Amounts amounts_[2];
};

}  // namespace

void calc(CalcInputs& inputs, CaseRecord& record, CalcEffects& effects, ui::Dialogs& dialogs,
          const CalcFolders& folders) {
    // RunFailed comes from support(), so by then the record already has this run's taxes and net
    // incomes. Other exceptions pass on to the caller.
    try {
        Run(inputs, record, effects, dialogs, folders).run();
    } catch (const RunFailed&) {
        // Set whatever network() returns; initdir changes only when it returns a folder.
        effects.failed = true;
        if (std::optional<std::string> folder = network(dialogs, folders.program, folders.machine))
            effects.initdir = std::move(folder);
    }
}

}  // namespace velt::calculation
