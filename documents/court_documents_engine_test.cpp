// The generators of Worksheet Form #2 and the analysis on figures set by hand: the worked checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <tuple>
#include <vector>

#include "documents/analysis_report.h"
#include "documents/form2_document.h"
#include "shared/text_file.h"

namespace velt {
namespace {

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// Halves go to the even number so that the two shares still add up to 100: 1010 of 2000 is 50.5%
// and prints 50, 990 is 49.5% and prints 50 as well. Rounding halves up would give 51 and 50.
// Likewise 51.5 becomes 52 and 48.5 becomes 48.
TEST(CourtDocumentsEngine, Form2SectionTenSplitsTheUncoveredMedicalToEven) {
    struct Case {
        double nmi1, nmi2;
        Value sharedcustody, everyotheryear;
        const char* line;  // "" when section X is absent
    };
    // The last three rows each have one reason to leave the section out: an every-other-year pass
    // still at 1, shared custody, and a noncustodial income of zero.
    const Case cases[] = {
        {1010, 990, {}, {}, "John Doe  50%\\par \r\n             Jane Doe  50%"},
        {1030, 970, {}, {}, "John Doe  52%\\par \r\n             Jane Doe  48%"},
        {1030, 970, {}, 3, "John Doe  52%"},  // a finished every-other-year pass
        {1030, 970, {}, 1, ""},
        {1030, 970, 1, {}, ""},
        {0, 970, {}, {}, ""},
    };
    for (const Case& c : cases) {
        CaseRecord figures;
        figures.nmi1 = c.nmi1;
        figures.nmi2 = c.nmi2;
        figures.sharedcustody = c.sharedcustody;
        figures.everyotheryear = c.everyotheryear;
        Form2Input in{figures};
        in.Text1 = "John Doe";
        in.Text2 = "Jane Doe";
        in.Combo13 = "1";
        in.showMedical = true;
        DocumentBuilder out;
        writeForm2(in, out);
        EXPECT_EQ(has(out.text, "X.   Uncovered Medical Expenses"), std::string(c.line) != "") << c.nmi1;
        // An empty text is found in any document, so the rows without a section rely on the
        // heading check alone.
        if (std::string(c.line) != "") {
            EXPECT_TRUE(has(out.text, c.line)) << c.nmi1;
        }
    }
}

// The figures carry an amount of 300, a rate of 0.2 and a 20% visitation band, yet both reduction
// lines must print zero and not be lifted to a minimum. The expectations on form2Reductions show
// where the two "-1" entries come from: no children gives that pair, one child gives no reduction,
// and larger families count down from one child fewer, with 4 giving 3 and 2.
TEST(CourtDocumentsEngine, Form2ZeroChildrenPrintZeroesWithoutFloor) {
    CaseRecord figures;
    figures.msa = 300;
    figures.gp = 0.2;
    figures.nmi1 = 1500;
    Form2Input in{figures};
    in.Combo13 = "0";
    in.Combo14 = "148 to 166";
    in.reductions = {{"-1", figures}, {"-1", figures}};
    DocumentBuilder out;
    writeForm2(in, out);
    EXPECT_TRUE(has(out.text, "VIII-b. \\tab 0%\\tab                 X\\tab $0.00\\tab =  \\tab $0.00"));
    EXPECT_TRUE(has(out.text, "VIII-d. \\tab 0%\\tab X\\tab $0.00\\tab =  \\tab $0.00"));
    EXPECT_EQ(form2Reductions("0"), (std::vector<std::string>{"-1", "-1"}));
    EXPECT_EQ(form2Reductions("1"), std::vector<std::string>{});
    EXPECT_EQ(form2Reductions("2"), std::vector<std::string>{"1"});
    EXPECT_EQ(form2Reductions("4"), (std::vector<std::string>{"3", "2"}));
}

TEST(CourtDocumentsEngine, AnalysisWorkedChecks) {
    EXPECT_EQ(valueField("1234.5"), "     1234.50");
    EXPECT_EQ(valueField(""), "        0.00");
    EXPECT_EQ(valueField("-56"), "      -56.00");
    EXPECT_EQ(valueField(1234.5), "     1234.50");
    // A number too long for the field is cut to its first 12 characters, losing its end, so the
    // columns keep their width.
    EXPECT_EQ(valueField("1234567890123.5"), "123456789012");

    // Runs the whole report on two incomes. The adjust callback sets further figures before the
    // report is written; everything it leaves alone keeps its default.
    auto report = [](double nmi1, double nmi2, auto&& adjust) {
        CaseRecord r;
        r.nmi1 = nmi1;
        r.nmi2 = nmi2;
        calculation::CalcInputs inputs;
        adjust(r, inputs);
        AnalysisInput in{r, inputs};
        in.showMedical = true;
        DocumentBuilder out;
        writeAnalysis(in, out);
        return out.text;
    };
    auto none = [](CaseRecord&, calculation::CalcInputs&) {};
    const char* ncUp = " * A 3% or less increase in Noncustodial income could change child support";
    const char* ncDown = " * A 3% or less decrease in Noncustodial income could change child support";
    const char* cUp = " * A 1% or less increase in Custodial income could change child support";
    const char* cDown = " * A 1% or less decrease in Custodial income could change child support";
    const char* both = " * Both net monthly incomes are near percentage cutoffs points in the tables.";
    struct Near {
        double n, c;
        std::vector<const char*> present;
    };
    // The rows sit on both sides of the limits around 1000 and 2000. From 971 the step up to 1000
    // is 2.99%, from 970 it is 3.09%; from 1030 the step down is 2.91%, from 1031 it is 3.01%. An
    // income exactly on 1000 or 2000 gives no warning, and the line about both incomes needs a
    // warning for each parent.
    const Near cases[] = {
        {971, 1990, {ncUp, cUp, both}}, {970, 2000, {}},  {1030, 2000, {ncDown}}, {1031, 2000, {}},
        {1000, 2010, {cDown}},          {1000, 2000, {}},
    };
    for (const Near& c : cases) {
        SCOPED_TRACE(c.n);
        const std::string text = report(c.n, c.c, none);
        for (const char* line : {ncUp, ncDown, cUp, cDown, both}) {
            // Compares pointers, not texts, which works because both lists hold the same
            // variables. A literal typed into a row instead might not be found.
            const bool expected = std::find(c.present.begin(), c.present.end(), line) != c.present.end();
            EXPECT_EQ(has(text, line), expected) << line;
        }
    }

    // The visitation lines on one band: $240.00 for 300, the floor of 75 for 80.
    for (const auto& [msa, shown, floor] :
         {std::tuple{300.0, "$240.00", false}, std::tuple{80.0, "$75.00", true}}) {
        // The band takes off 20%: 300 leaves 240, while 80 leaves 64, which is raised to 75 and
        // brings the minimum-support line.
        const std::string text = report(2000, 2000, [msa](CaseRecord& r, calculation::CalcInputs& inputs) {
            r.msa = msa;
            inputs.Form1.Combo13 = "2";
            inputs.Form1.Combo14 = "148 to 166";
        });
        EXPECT_TRUE(has(text, std::string("Child support after adjustment:\\tab ") + shown));
        EXPECT_EQ(has(text, "* Minimum support under guidelines"), floor);
    }
    // The "Otherwise" line for an income above the table.
    const std::string beyond = report(12000, 2000, [](CaseRecord& r, calculation::CalcInputs&) {
        // The expected $3,000.00 is 25% of the income of 12000, not the 2500 set as the support
        // amount.
        r.gp = 0.25;
        r.maxcs = 1;
        r.msa = 2500;
    });
    EXPECT_TRUE(has(beyond,
                    "** Beyond Guidelines\\par\r\n\\plain\\fs20\\f0 ** Otherwise, 25% of $12,000.00 would be "
                    "$3,000.00\\par"));
    // A refundable credit shows the ending state tax as the amount refunded.
    const std::string refund = report(2000, 2000, [](CaseRecord& r, calculation::CalcInputs&) {
        // The second column is the custodial parent's. The same refund appears as 300.00 in the
        // ending-tax line and as -300.00 in the line that subtracts the tax.
        r.temp2c = 300;
        r.estl2 = -300;
    });
    EXPECT_TRUE(has(refund, "Ending Iowa Tax Liability\\tab         0.00\\tab       300.00\\par"));
    EXPECT_TRUE(has(refund, "- less state Tax Liability\\tab         0.00\\tab      -300.00\\par"));
}

// An unknown band counts as 0%, so the 300 stays whole, but the band's own text is still printed
// as it was given.
TEST(CourtDocumentsEngine, ABandNoRuleNamesHasNoAdjustment) {
    EXPECT_EQ(visitationPercent("128 to 147"), 0.15);
    EXPECT_EQ(visitationPercent("148 to 166"), 0.20);
    EXPECT_EQ(visitationPercent("167 and more"), 0.25);
    EXPECT_EQ(visitationPercent("0 to 127"), 0);
    EXPECT_EQ(visitationPercent("200 to 300"), 0);  // only a client file brings such a band
    CaseRecord figures;
    figures.msa = 300;
    Form2Input in{figures};
    in.Combo13 = "1";
    in.Combo14 = "200 to 300";
    DocumentBuilder out;
    writeForm2(in, out);
    EXPECT_TRUE(has(out.text, "Extraordinary Visitation Adjustment Percentage:\\tab 0%\\par "));
    EXPECT_TRUE(has(out.text, "Guideline Amount Adjusted for Extraordinary Visitation\\tab $300.00\\par "));
    EXPECT_TRUE(has(out.text, "with the non-custodial parent:\\tab 200 to 300\\par "));
}

// The text a reader sees of an RTF paragraph: control words dropped, tabs as blanks, escaped
// characters as themselves.
std::string readable(const std::string& rtf) {
    std::string out;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char ch = rtf[i];
        if (ch == '{' || ch == '}' || ch == '\r' || ch == '\n') continue;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // Must come before the control-word scan, which would find no letters after the backslash
        // and lose the escape.
        if (i + 1 < rtf.size() && std::string("\\{}").find(rtf[i + 1]) != std::string::npos) {
            out += rtf[++i];
            continue;
        }
        size_t end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
            ++end;
        const std::string word = rtf.substr(i + 1, end - i - 1);
        // The numeric argument belongs to the control word: in "\fs20 A" the 20 is skipped with
        // "fs", leaving just "A".
        while (end < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-'))
            ++end;
        // One blank after a control word only ends it; further blanks are text and stay.
        if (end < rtf.size() && rtf[end] == ' ') ++end;
        if (word == "tab") out += ' ';
        // Stops one short because the loop's own increment moves on to the next character.
        i = end - 1;
    }
    return out;
}

// Without the commas removed, std::stod would stop at the first one and read "1,234.50" as 1. The
// text must start with a number, which the equation pattern ensures.
double amount(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::stod(text);
}

TEST(CourtDocumentsEngine, EveryPrintedEquationOfEveryGoldenFileHolds) {
    // "A% x $B = $C" wherever a golden document prints it: C is A percent of B, rounded to the cent.
    const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
    // The three groups are percentage, base and result. The loose blanks are needed because tabs
    // have become blanks by the time a line is matched.
    const std::regex equation(R"((\d+(?:\.\d+)?)%\s*[xX]\s*\$([\d,]+\.\d\d)\s*=\s*\$([\d,]+\.\d\d))");
    int checked = 0;
    std::vector<std::string> seen;
    for (const char* folder : {"documents/testdata", "affidavit/testdata"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            if (entry.path().extension() != ".rtf") continue;
            const std::string rtf = readBytes(entry.path()).value_or("");
            ASSERT_FALSE(rtf.empty()) << entry.path();
            size_t start = 0;
            // Also cuts at "\pard", leaving a stray "d" at the start of the next piece; the search
            // looks anywhere in the line, so that does no harm. Text after the last "\par" is not
            // looked at.
            for (size_t end = rtf.find("\\par", start); end != std::string::npos;
                 start = end + 4, end = rtf.find("\\par", start)) {
                const std::string line = readable(rtf.substr(start, end - start));
                for (std::sregex_iterator m(line.begin(), line.end(), equation), none; m != none; ++m) {
                    const double percent = std::stod((*m)[1]);
                    const double base = amount((*m)[2]);
                    const double printed = amount((*m)[3]);
                    // Works in whole cents to keep binary fractions out: 20% of $300.00 is 20 *
                    // 30000 / 100 = 6000 cents. The tolerance below is a hundredth of a cent, so a
                    // result one cent off still fails.
                    const double cents = std::round(percent * std::round(base * 100) / 100);
                    EXPECT_NEAR(printed * 100, cents, 0.01)
                        << entry.path().filename() << ": " << m->str() << " gives " << cents / 100;
                    ++checked;
                    seen.push_back(entry.path().parent_path().filename().string() + "/" +
                                   entry.path().filename().string());
                }
            }
        }
    }
    // Form #2 prints one in section IV and one or two in section VIII.
    EXPECT_GE(checked, 15);
    for (const char* file : {"form2/beyond_guidelines.rtf", "form2/minimum.rtf", "form2/one_child.rtf"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), file), seen.end()) << file;
}

}  // namespace
}  // namespace velt
