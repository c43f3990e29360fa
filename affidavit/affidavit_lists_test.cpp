// The affidavit lists: their fixed-column lines and their list section of the client file.
#include "affidavit/affidavit_lists.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(AffidavitItemLines, KeepTheirColumnsAndGrowOnlyForLongValues) {
    struct Case {
        std::string line;
        std::string expected;
    };
    // Index 3 has a 12-character market value in a field of 11, so its line is one character
    // longer; index 6 does the same with a 10-character amount in a field of 9.
    const Case cases[] = {
        {assetLine(" House ", "Joint", "150000.00", "90000.00"),
         "House                           J    150000.00    90000.00"},
        {assetLine("Car", "With 3rd Party", "Unknown", ""),
         "Car                             T      Unknown            "},
        // An ownership that is none of the five keeps the value columns in place.
        {assetLine("Boat", "Cousin", "1.00", "2.00"), "Boat" + std::string(38, ' ') + "1.00        2.00"},
        {assetLine("Land", "Wife", "123456789012", "1"),
         "Land                            W  123456789012           1"},
        {expenseLine("House Payment or Rent", "0.00"), "House Payment or Rent              0.00"},
        {expenseLine("Phone", ""), "Phone                                  "},
        {expenseLine("Tuition", "1234567.00"), "Tuition                       1234567.00"},
        {debtLine("Visa", "45.00", "1200.00"), "Visa" + std::string(33, ' ') + "45.00     1200.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, c.expected);
    EXPECT_EQ(cases[0].expected.size(), 58u);
    EXPECT_EQ(cases[2].expected.size(), 58u);
    EXPECT_EQ(cases[4].expected.size(), 39u);
    EXPECT_EQ(cases[7].expected.size(), 54u);
}

TEST(AffidavitListSection, WritesCountsThenTheLinesOfTheListsThatHaveItems) {
    AffidavitLists lists;
    lists.store(2, {"car", "van"});
    lists.store(14, {"tuition"});
    std::vector<std::string> out{"begin stream"};
    ASSERT_TRUE(lists.saveafflists(out));
    // Asset counts come first: list 1 has none, list 2 has two, and seven zeros finish lists 3 to
    // 9. After the two lines come zeros for lists 10 to 13, a 1 for list 14, seven zeros for 15 to
    // 21, the tuition line and the debt count.
    std::vector<std::string> expected{"begin stream", " 0 ", " 2 "};
    expected.insert(expected.end(), 7, " 0 ");
    expected.insert(expected.end(), {"car", "van", " 0 ", " 0 ", " 0 ", " 0 ", " 1 "});
    expected.insert(expected.end(), 7, " 0 ");
    expected.insert(expected.end(), {"tuition", " 0 "});
    EXPECT_EQ(out, expected);

    // Cleared lists are written empty although their lines are still held.
    lists.clearafflists();
    out.clear();
    ASSERT_TRUE(lists.saveafflists(out));
    // 22 counts and no lines: clearing is enough to keep the held lines out of the file.
    EXPECT_EQ(out, std::vector<std::string>(22, " 0 "));
    EXPECT_EQ(lists.held(2).size(), 2u);
}

TEST(AffidavitListSection, AListThatCannotBeWrittenWholeGivesItsReasonAndNoLines) {
    AffidavitLists lists;
    lists.store(1, {"house"});
    // List 22 is the last one checked and list 1 is valid, so an empty result shows that no list
    // is written before all have been checked.
    lists.store(22, {"visa\r\n 9 "});
    std::vector<std::string> out;
    const Status s = lists.saveafflists(out);
    EXPECT_FALSE(s);
    EXPECT_NE(s.reason().find("Installments and Other Debts"), std::string::npos) << s.reason();
    EXPECT_TRUE(out.empty());

    AffidavitLists counted;
    // The count is set without storing lines, so list 5 counts 3 items and holds none.
    counted.setCount(5, 3);
    EXPECT_FALSE(counted.saveafflists(out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace velt
