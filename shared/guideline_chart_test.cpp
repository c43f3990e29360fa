/*
 * Checks how guideline table text becomes rows of fifteen numbers. The text cases call
 * readGuidelineChart directly, while readGuidelineChartFile is tried on the supplied tables and on
 * paths it must turn down. A chart reports its complete rows and, in cutShort, whether numbers
 * were left over; an unreadable file gives no chart at all.
 */
#include "shared/guideline_chart.h"

#include <gtest/gtest.h>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

using Row = std::array<double, kChartRecordSize>;

TEST(GuidelineChart, TheSuppliedTablesReadAsSixtyFourRecordsOfFifteenNumbers) {
    // Figures copied by hand from data/vltnoc1 and data/vltnoc2.
    const std::optional<GuidelineChart> one = readGuidelineChartFile(testing::dataFolder() / "vltnoc1");
    // An ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(one);
    ASSERT_EQ(one->rows.size(), 64u);
    EXPECT_FALSE(one->cutShort);
    EXPECT_EQ(one->rows.front(),
              (Row{125, 11.0, 12.4, 13.6, 14.8, 16.0, 17.6, 18.6, 19.2, 19.6, 20.0, 20.0, 20.0, 20.0, 20.0}));
    EXPECT_EQ(one->rows.back(),
              (Row{8000, 8.8, 9.9, 10.9, 11.8, 12.8, 14.1, 14.9, 15.4, 15.7, 16.0, 16.0, 16.0, 16.0, 16.0}));
    const std::optional<GuidelineChart> two = readGuidelineChartFile(testing::dataFolder() / "vltnoc2");
    ASSERT_TRUE(two);
    // Index 9 is the tenth record. Its first number, 1250, is 10 x 125, just as the last record of
    // the first table has 64 x 125 = 8000.
    EXPECT_EQ(two->rows[9], (Row{1250, 15.0, 16.9, 18.5, 20.1, 21.8, 23.9, 25.3, 26.1, 26.7, 27.2, 27.2, 27.2,
                                 27.2, 27.2}));
}

TEST(GuidelineChart, RecordsAreCountedByNumbersWhateverTheLineBreaks) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Row> rows;
        bool cutShort;
    };
    const Row first{100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // The fifth number is 0 because the text has "x" there: a field without a leading number
    // counts as zero and keeps its place.
    const Row second{200, 1.5, -2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const Case cases[] = {
        {"one a line, LF",
         "100,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n200,1.5,-2,3,x,5,6,7,8,9,10,11,12,13,14\n",
         {first, second},
         false},
        {"a record over two lines, CR", "100,1,2,3,4,5,6,7\r8,9,10,11,12,13,14\r", {first}, false},
        {"a number a line with blanks",
         "100\r\n 1\r\n\r\n2,3,4,5,6,7,8,9,10,11,12,13,  14  \r\n",
         {first},
         false},
        {"leading number of each field", "100abc,1%,2,3,4,5,6,7,8,9,10,11,12,13,14", {first}, false},
        {"cut short", "100,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n300,1,2\n", {first}, true},
        {"empty", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GuidelineChart chart = readGuidelineChart(c.text);
        // The blank line in the third case adds no number, otherwise every later value would shift
        // by one place.
        EXPECT_EQ(chart.rows, c.rows);
        // "300,1,2" supplies three of fifteen numbers, so it sets the flag and adds no row.
        EXPECT_EQ(chart.cutShort, c.cutShort);
    }
}

TEST(GuidelineChart, NoMoreThanSixtyFourRecordsAreRead) {
    std::string text;
    for (int i = 1; i <= 70; ++i)
        text += std::to_string(i * 100) + ",1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n";
    const GuidelineChart chart = readGuidelineChart(text);
    ASSERT_EQ(chart.rows.size(), 64u);
    // Record i starts with i x 100, so 6400 shows that the first 64 were kept and records 65 to 70
    // dropped.
    EXPECT_EQ(chart.rows.back()[0], 6400);
}

TEST(GuidelineChart, AFileThatIsNoTableFileIsNotRead) {
    testing::TempFolder folder;
    // The temporary folder is still empty here, so the name is right but the file is missing.
    EXPECT_FALSE(readGuidelineChartFile(folder / "vltnoc1"));
    EXPECT_FALSE(readGuidelineChartFile(folder.path()));  // a folder
    EXPECT_FALSE(readGuidelineChartFile("/dev/zero"));    // a device, endless
    // 1,048,577 digits, one byte over 1 MiB.
    ASSERT_TRUE(replaceFile(folder / "big", std::string((size_t{1} << 20) + 1, '1')));
    EXPECT_FALSE(readGuidelineChartFile(folder / "big"));
}

}  // namespace
}  // namespace velt
