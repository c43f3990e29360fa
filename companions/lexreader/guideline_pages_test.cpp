/*
 * Checks the pages as plain text, without a window. The first test compares lines from the
 * supplied tables character by character, the second writes small broken tables into an empty
 * folder to reach each of the problem messages, and the third looks for key phrases in the rules.
 * Expected lines are spelled out with their spaces, so a change of column width or number format
 * shows up here.
 */
#include "companions/lexreader/guideline_pages.h"

#include <gtest/gtest.h>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// Nine characters for the first column and six for each of the 14 others, 93 in all.
constexpr const char* kColumns =
    "    Up to   600   700   800   900 1,000 2,000 3,000 4,000 5,000 6,000 7,000 8,000 9,000  More";

TEST(GuidelineChartPage, RowsAndColumnsOfTheSuppliedTable) {
    testing::TempFolder folder;
    folder.seedFromData();
    const ChartPage page = chartPage(folder.folder(), 1);
    EXPECT_EQ(page.heading, "Guideline percentages for 1 child");
    EXPECT_EQ(page.columns, kColumns);
    // Asserted, since front, back and the numbered rows below need a filled list.
    ASSERT_EQ(page.rows.size(), 64u);
    // data/vltnoc1, its first and last records, copied by hand.
    EXPECT_EQ(
        page.rows.front(),
        "     $125  11.0  12.4  13.6  14.8  16.0  17.6  18.6  19.2  19.6  20.0  20.0  20.0  20.0  20.0");
    EXPECT_EQ(
        page.rows.back(),
        "   $8,000   8.8   9.9  10.9  11.8  12.8  14.1  14.9  15.4  15.7  16.0  16.0  16.0  16.0  16.0");
    // Equal length means no cell outgrew its column, which would push the rest of its row out of
    // line with the headings.
    for (const std::string& row : page.rows)
        EXPECT_EQ(row.size(), page.columns.size()) << row;
    EXPECT_EQ(page.problem, "");
    // data/vltnoc2, record 10.
    EXPECT_EQ(
        chartPage(folder.folder(), 2).rows[9],
        "   $1,250  15.0  16.9  18.5  20.1  21.8  23.9  25.3  26.1  26.7  27.2  27.2  27.2  27.2  27.2");
    // Numbers of children outside 1 to 5 use the nearest table.
    EXPECT_EQ(chartPage(folder.folder(), 0).heading, "Guideline percentages for 1 child");
    EXPECT_EQ(chartPage(folder.folder(), 9).heading, "Guideline percentages for 5 or more children");
}

TEST(GuidelineChartPage, ATableThatIsNotWholeIsSaidUnderTheChart) {
    testing::TempFolder folder;
    // Everything in a record after its amount: 14 percentages. The amount is put in front, so
    // "100" plus this text makes one whole record of 15 values.
    const std::string record = ",10,11,12,13,14,15,16,17,18,19,20,21,22,12.25\r\n";
    ASSERT_TRUE(replaceFile(folder / "vltnoc1", "100" + record + "200" + record));
    // The second record stops after three values, so only the first one counts as whole.
    ASSERT_TRUE(replaceFile(folder / "vltnoc2", "100" + record + "200,1,2\r\n"));
    const ChartPage short1 = chartPage(folder.folder(), 1);
    ASSERT_EQ(short1.rows.size(), 2u);
    // 22.0 has four characters and gets two spaces; 12.25 needs its second decimal and leaves room
    // for one.
    EXPECT_TRUE(short1.rows[1].ends_with("  22.0 12.25")) << short1.rows[1];
    EXPECT_EQ(short1.problem,
              "The table vltnoc1 holds 2 records of the 64 the calculation may read: it stops for a "
              "custodial income "
              "above the last row.");
    const ChartPage cut = chartPage(folder.folder(), 2);
    EXPECT_EQ(cut.rows.size(), 1u);
    EXPECT_EQ(
        cut.problem,
        "The table vltnoc2 ends inside a record after 1 whole records: the calculation stops when its search "
        "reaches that record.");
    // This folder was not seeded and no vltnoc3 was written to it.
    const ChartPage missing = chartPage(folder.folder(), 3);
    EXPECT_TRUE(missing.rows.empty());
    EXPECT_EQ(missing.problem, "The table vltnoc3 could not be read from the program folder " +
                                   folder.folder() + ": the calculation stops with this number of children.");
}

TEST(GuidelineRulesPage, StatesTheAmountsTheCalculationApplies) {
    const std::string rules = rulesText();
    // Each phrase is searched for on its own, so the wording between the phrases can change
    // without failing the test.
    for (const char* part :
         {"$50 for one child, $75 for two, $100 for three and $125 for four or more children",
          "by 15 percent for 128 to 147 days a year, by 20 percent for 148 to 166 days and by 25 "
          "percent for 167 days and more; 0 to 127 days give no credit",
          "never takes the support below the minimum",
          "Above a noncustodial net monthly income of $10,000 the percentage is applied to $10,000",
          "below $501 a month does not use the chart", "Split custody.", "Shared custody."})
        EXPECT_NE(rules.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace velt
