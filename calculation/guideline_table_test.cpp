#include "calculation/guideline_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calculation/testing/fixture_table.h"
#include "shared/guideline_chart.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt::calculation {
namespace {

using testing::fixtureTable;

double search(const std::string& table, double custodial, double payer) {
    return searchGuidelineTable(table, custodial, payer).value_or(-1);
}

TEST(GuidelineTableSearch, PayerColumnsIncludeTheirUpperBound) {
    const std::string table = fixtureTable();
    const std::pair<double, int> cases[] = {
        {501, 1},  {600, 1},  {601, 2},   {700, 2},   {701, 3},   {1000, 5},    {1001, 6},
        {2000, 6}, {2001, 7}, {8999, 13}, {9000, 13}, {9001, 14}, {250000, 14},
    };
    for (const auto& [payer, column] : cases)
        EXPECT_DOUBLE_EQ(search(table, 1, payer), column + 0.01) << payer;
}

TEST(GuidelineTableSearch, CustodialRowIsTheFirstWhoseBoundIsAtLeastTheIncome) {
    const std::string table = fixtureTable();
    EXPECT_DOUBLE_EQ(search(table, 0, 650), 2.01);
    EXPECT_DOUBLE_EQ(search(table, 1500, 650), 2.15);  // equal to a bound: that row
    EXPECT_DOUBLE_EQ(search(table, 1501, 650), 2.16);  // one dollar more: the next row
    EXPECT_DOUBLE_EQ(search(table, 6400, 650), 2.64);
    EXPECT_DOUBLE_EQ(search(table, 99999, 650), 2.64);  // above the last row: the last row
}

TEST(GuidelineTableSearch, AZeroPercentageGoesOnToTheNextRow) {
    // Rows 10 to 12 have no percentage for the second column.
    const std::string table =
        fixtureTable(64, [](int r, int c) { return c == 2 && r >= 10 && r <= 12 ? 0 : c + r / 100.0; });
    EXPECT_DOUBLE_EQ(search(table, 1000, 650), 2.13);
    EXPECT_DOUBLE_EQ(search(table, 1000, 550), 1.10);

    // No row at or above the income has a percentage: 0, unless the income is above the last row.
    const std::string lastRows = fixtureTable(64, [](int r, int c) { return r >= 60 ? 0 : c + r / 100.0; });
    EXPECT_DOUBLE_EQ(search(lastRows, 6000, 650), 0);
    EXPECT_DOUBLE_EQ(search(lastRows, 6401, 650), 0);
}

TEST(GuidelineTableSearch, ReadsNumbersWhateverTheLineBreaks) {
    std::string table = fixtureTable(3);
    // One record spread over lines, blank lines and blanks around the numbers.
    std::string spread;
    for (char ch : table)
        spread += ch == ',' ? std::string(" ,\n ") : std::string(1, ch);
    EXPECT_DOUBLE_EQ(search(spread + "\n\n" + fixtureTable(64).substr(table.size()), 300, 650), 2.03);
}

// The same fixture, laid out in other ways the reader must take alike.
std::string relaidOut(const std::string& table, const std::string& from, const std::string& to) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t next = table.find(from, at);
        out += table.substr(at, next - at);
        if (next == std::string::npos) return out;
        out += to;
        at = next + from.size();
    }
}

TEST(GuidelineTableSearch, AnyLayoutOfTheSameNumbersGivesTheSameResult) {
    const std::string table = fixtureTable();
    // The last number of each record on a line of its own, after a comma that ends the line.
    std::string lastApart;
    for (const std::string& line : splitLines(table)) {
        const size_t comma = line.rfind(',');
        lastApart += line.substr(0, comma + 1) + "\r\n" + line.substr(comma + 1) + "\r\n";
    }
    const std::string layouts[] = {
        relaidOut(table, "\r\n", "\r"),                       // old carriage-return line ends
        relaidOut(table, "\r\n", "\n"),                       // line feeds only
        relaidOut(table, "\r\n", ","),                        // one long line
        relaidOut(table, ", ", ",\r\n"),                      // one number a line
        relaidOut(table, "\r\n", "\r\n\r\n  "),               // blank lines and indented records
        relaidOut(table, ", ", "," + std::string(300, ' ')),  // records of over 4,000 characters
        lastApart,
    };
    for (const std::string& layout : layouts) {
        EXPECT_DOUBLE_EQ(search(layout, 1500, 650), 2.15);
        EXPECT_DOUBLE_EQ(search(layout, 6401, 9500), 14.64);
    }
    // A field left blank between two commas is a 0: here the first column of every row.
    const std::string blanks =
        relaidOut(fixtureTable(64, [](int r, int c) { return c == 1 ? 777 : c + r / 100.0; }), "777", " ");
    EXPECT_DOUBLE_EQ(search(blanks, 1500, 550), 0);
    EXPECT_DOUBLE_EQ(search(blanks, 1500, 650), 2.15);
}

// Tables of random numbers laid out at random, searched for random incomes: every answer is the
// one the numbers themselves give, whatever the separators, line ends and blanks between them.
TEST(GuidelineTableSearch, RandomLayoutsGiveWhatTheNumbersSay) {
    std::mt19937 random(20070101);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Between two numbers of a record, and after the last number of a record.
    const char* const within[] = {",",   ",",    ",",  ", ", " ,",      ",\r\n",
                                  ",\n", "\r\n", "\n", "\r", ",\n\n  ", "\t,\t"};
    const char* const after[] = {"\r\n", "\r\n", "\n", "\r", "\r\n\r\n", ",\r\n", " \r\n", ","};
    for (int t = 0; t < 400; ++t) {
        const bool usual = t % 2 == 0;  // half of them one record a line, as the supplied tables
        std::vector<std::vector<int>> tenths(64, std::vector<int>(15));
        std::string text;
        int bound = 0;
        for (auto& row : tenths) {
            bound += 1 + pick(200);
            row[0] = bound;
            for (int c = 1; c < 15; ++c)
                row[c] = pick(5) == 0 ? 0 : pick(400);
            for (int c = 0; c < 15; ++c) {
                text += c == 0 ? std::to_string(row[0])
                               : std::to_string(row[c] / 10) + "." + std::to_string(row[c] % 10);
                if (c < 14)
                    text += usual ? (pick(4) ? "," : ", ") : within[pick(std::size(within))];
                else if (&row != &tenths.back() || pick(3))
                    text += usual ? "\r\n" : after[pick(std::size(after))];
                // else the text ends with the last number
            }
        }
        for (int q = 0; q < 12; ++q) {
            const double custodial = pick(bound + 300);
            const double payer = 501 + pick(11000);
            size_t column = 14;
            const double payerBounds[] = {600,  700,  800,  900,  1000, 2000, 3000,
                                          4000, 5000, 6000, 7000, 8000, 9000};
            for (size_t i = 0; i < std::size(payerBounds); ++i)
                if (payer <= payerBounds[i]) {
                    column = i + 1;
                    break;
                }
            double expected = 0;
            bool found = false;
            for (const auto& row : tenths)
                if (row[0] >= custodial && row[column] > 0) {
                    expected = row[column] / 10.0;
                    found = true;
                    break;
                }
            if (!found && custodial > bound) expected = tenths.back()[column] / 10.0;
            EXPECT_EQ(search(text, custodial, payer), expected)
                << "table " << t << ", " << custodial << ", " << payer;
        }
    }
}

TEST(GuidelineTableSearch, FailsWhenTheTextEndsBeforeTheSearchStops) {
    // Enough records for a search that stops early.
    EXPECT_DOUBLE_EQ(search(fixtureTable(5), 300, 650), 2.03);
    // Fewer records than the search reads.
    EXPECT_FALSE(searchGuidelineTable(fixtureTable(5), 600, 650));
    EXPECT_FALSE(searchGuidelineTable(fixtureTable(63), 99999, 650));
    EXPECT_FALSE(searchGuidelineTable("", 0, 650));
    // A last record with fewer than 15 numbers.
    std::string table = fixtureTable(3);
    table.resize(table.rfind(','));
    EXPECT_FALSE(searchGuidelineTable(table, 300, 650));
}

TEST(GuidelinePercent, ReadsTheFileAndFailsWhenItIsMissing) {
    velt::testing::TempFolder folder;
    ASSERT_TRUE(replaceFile(folder / "vltnoc2", fixtureTable()));
    EXPECT_DOUBLE_EQ(guidelinePercent((folder / "vltnoc2").c_str(), 150, 2574).value_or(-1), 7.02);
    EXPECT_FALSE(guidelinePercent((folder / "vltnoc3").c_str(), 150, 2574));
    EXPECT_FALSE(guidelinePercent(folder.folder().c_str(), 150, 2574));  // a folder is no table
}

TEST(GuidelineTableName, OneFileForEachNumberOfChildrenUpToFive) {
    EXPECT_EQ(guidelineTableName(-1), "vltnoc1");
    EXPECT_EQ(guidelineTableName(0), "vltnoc1");
    EXPECT_EQ(guidelineTableName(1), "vltnoc1");
    EXPECT_EQ(guidelineTableName(4), "vltnoc4");
    EXPECT_EQ(guidelineTableName(5), "vltnoc5");
    EXPECT_EQ(guidelineTableName(15), "vltnoc5");
}

TEST(WholeDollarsUp, AnyCentRaisesToTheNextDollar) {
    EXPECT_EQ(wholeDollarsUp(600), 600);
    EXPECT_EQ(wholeDollarsUp(600.01), 601);
    EXPECT_EQ(wholeDollarsUp(7200.0 / 12), 600);
    EXPECT_EQ(wholeDollarsUp(0), 0);
}

TEST(MinimumSupport, ByNumberOfChildren) {
    EXPECT_EQ(minimumSupport(0), 0);
    EXPECT_EQ(minimumSupport(1), 50);
    EXPECT_EQ(minimumSupport(2), 75);
    EXPECT_EQ(minimumSupport(3), 100);
    EXPECT_EQ(minimumSupport(4), 125);
    EXPECT_EQ(minimumSupport(15), 125);
    EXPECT_EQ(minimumSupport(3.5), 0);
    EXPECT_EQ(minimumSupport(3.5, true), 125);
}

TEST(VisitationCredit, ByTheBeginningOfTheBand) {
    EXPECT_FALSE(visitationCredit("0 to 127"));
    EXPECT_FALSE(visitationCredit("05 days"));
    EXPECT_FALSE(visitationCredit("12"));
    EXPECT_FALSE(visitationCredit(""));
    EXPECT_DOUBLE_EQ(*visitationCredit("128 to 147"), 0.15);
    EXPECT_DOUBLE_EQ(*visitationCredit("148 to 166"), 0.20);
    EXPECT_DOUBLE_EQ(*visitationCredit("167 and more"), 0.25);
    EXPECT_DOUBLE_EQ(*visitationCredit("200 days"), 0);
}

// The supplied tables: 64 records of 15 numbers with ascending bounds, percentages with one decimal
// that rise with the noncustodial income, fall with the custodial income and rise with the children.
TEST(SuppliedTables, AreWellFormed) {
    double previous[64][14] = {};
    for (int children = 1; children <= 5; ++children) {
        const std::string name = guidelineTableName(children);
        const std::optional<std::string> bytes = readBytes(velt::testing::dataFolder() / name);
        ASSERT_TRUE(bytes) << name;
        const std::vector<std::string> lines = splitLines(*bytes);
        ASSERT_EQ(lines.size(), 64u) << name;
        EXPECT_NE(bytes->find("\r\n"), std::string::npos);
        double lastBound = -1;
        double above[14] = {1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9};
        for (size_t r = 0; r < lines.size(); ++r) {
            std::vector<double> n;
            size_t start = 0;
            for (size_t comma; (comma = lines[r].find(',', start)) != std::string::npos; start = comma + 1)
                n.push_back(std::stod(lines[r].substr(start, comma - start)));
            n.push_back(std::stod(lines[r].substr(start)));
            ASSERT_EQ(n.size(), 15u) << name << " row " << r + 1;
            EXPECT_GT(n[0], lastBound);
            lastBound = n[0];
            for (int c = 0; c < 14; ++c) {
                const double p = n[c + 1];
                EXPECT_GT(p, 0);
                EXPECT_NEAR(p * 10, std::round(p * 10), 1e-9);
                if (c > 0) {
                    EXPECT_GE(p, n[c]);
                }
                EXPECT_LE(p, above[c]);
                above[c] = p;
                EXPECT_GT(p, previous[r][c]);
                previous[r][c] = p;
            }
        }
    }
}

// The chart that the guideline viewer shows reads every table as the search does: the figure in a
// row and column is the one the calculation finds for an income at the top of that row and column.
TEST(GuidelineTableSearch, TheChartOfEachSuppliedTableGivesTheSearchsFigures) {
    for (int children = 1; children <= 5; ++children) {
        SCOPED_TRACE(children);
        const std::optional<std::string> text =
            readBytes(velt::testing::dataFolder() / guidelineTableName(children));
        ASSERT_TRUE(text);
        const GuidelineChart chart = readGuidelineChart(*text);
        ASSERT_EQ(chart.rows.size(), 64u);
        for (const auto& row : chart.rows) {
            for (size_t column = 0; column < kChartPayerBounds.size() + 1; ++column) {
                const double payer = column < kChartPayerBounds.size() ? kChartPayerBounds[column] : 9001;
                EXPECT_EQ(search(*text, row[0], payer), row[column + 1]) << row[0] << " " << payer;
            }
        }
    }
}

}  // namespace
}  // namespace velt::calculation
