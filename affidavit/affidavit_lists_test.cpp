// The affidavit lists: their fixed-column lines, their list section of the client file and the
// operations that move a list between the affidavit window's boxes and the lists.
#include "affidavit/affidavit_lists.h"

#include <gtest/gtest.h>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/testing/program_parts.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

TEST(AffidavitItemLines, KeepTheirColumnsAndGrowOnlyForLongValues) {
    struct Case {
        std::string line;
        std::string expected;
    };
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
    EXPECT_EQ(out, std::vector<std::string>(22, " 0 "));
    EXPECT_EQ(lists.held(2).size(), 2u);
}

TEST(AffidavitListSection, AListThatCannotBeWrittenWholeGivesItsReasonAndNoLines) {
    AffidavitLists lists;
    lists.store(1, {"house"});
    lists.store(22, {"visa\r\n 9 "});
    std::vector<std::string> out;
    const Status s = lists.saveafflists(out);
    EXPECT_FALSE(s);
    EXPECT_NE(s.reason().find("Installments and Other Debts"), std::string::npos) << s.reason();
    EXPECT_TRUE(out.empty());

    AffidavitLists counted;
    counted.setCount(5, 3);
    EXPECT_FALSE(counted.saveafflists(out));
    EXPECT_TRUE(out.empty());
}

class AffidavitWindowLists : public ::testing::Test, protected testing::ProgramParts {
  protected:
    Form2& form = program.form2();
    AffidavitLists& lists = program.affidavitLists();
};

TEST_F(AffidavitWindowLists, LoadsWithItsSectionsAndDefaults) {
    ASSERT_EQ(form.List1.listCount(), 33);
    EXPECT_EQ(form.List1.list(0), "Exit Affidavit");
    EXPECT_EQ(form.List1.list(12), "  - Pension's, Keogh's, IRA's");
    EXPECT_EQ(form.List1.list(32), "-Affiant Requests");
    EXPECT_EQ(form.Combo1.text(), "Joint");
    EXPECT_EQ(form.Combo3.text(), "Family Dwelling");
    EXPECT_EQ(form.Combo4.text(), "");
    EXPECT_EQ(form.Combo6.text(), "2007");
    EXPECT_EQ(form.Combo8.list(21), "22nd");
    EXPECT_FALSE(form.visible());
}

TEST_F(AffidavitWindowLists, StoresEachBoxIntoTheListItsCaptionNames) {
    struct Case {
        ui::ListBox& box;
        ui::Label& caption;
        std::string text;
        int list;  // 0: names none
        void (*store)(Form2&, AffidavitLists&);
    };
    const Case cases[] = {
        {form.List2, form.Label3, "REAL ESTATE", 1, storeassetlist},
        {form.List2, form.Label3, "LESS OTHER DEBTS", 9, storeassetlist},
        {form.List2, form.Label3, "Real Estate", 0, storeassetlist},
        {form.List2, form.Label3, "", 0, storeassetlist},
        {form.List3, form.Label15, "Household Expenses", 10, storeexpenselist},
        {form.List3, form.Label15, "Child Care", 16, storeexpenselist},
        {form.List3, form.Label15, "Child and Spouse Support", 17, storeexpenselist},
        {form.List3, form.Label15, "Miscellaneous (Any Other Expenses)", 21, storeexpenselist},
        {form.List3, form.Label15, "Child", 0, storeexpenselist},
        {form.List4, form.Label16, "Installments", 22, storeinstallments},
        {form.List4, form.Label16, "Debts", 0, storeinstallments},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AffidavitLists before = lists;
        c.box.clear();
        c.box.addItem("b item");
        c.box.addItem("A item");
        c.caption.setCaption(c.text);
        c.store(form, lists);
        for (int list = 1; list <= kAffidavitListCount; ++list) {
            if (list == c.list)
                EXPECT_EQ(lists.items(list), (std::vector<std::string>{"A item", "b item"}));
            else
                EXPECT_EQ(lists.items(list), before.items(list)) << "list " << list;
        }
    }
    // An emptied box stores a count of 0.
    form.List4.clear();
    form.Label16.setCaption("Installments and Other Debts");
    storeinstallments(form, lists);
    EXPECT_EQ(lists.count(22), 0);
}

TEST_F(AffidavitWindowLists, LoadingSortsTheBoxAndEndsAListAtAnEmptyLine) {
    lists.store(2, {"van", "Car"});
    lists.store(12, {"gas", "", "tolls"});
    form.Label3.setCaption("VEHICLES");
    loadassetlist(form, lists);
    EXPECT_EQ(form.List2.items(), (std::vector<std::string>{"Car", "van"}));
    form.Label15.setCaption("Transportation Expenses");
    loadexpenselist(form, lists);
    EXPECT_EQ(form.List3.items(), (std::vector<std::string>{"gas"}));
    EXPECT_EQ(lists.count(12), 2);
    lists.clearafflists();
    form.List2.clear();
    loadassetlist(form, lists);
    EXPECT_EQ(form.List2.listCount(), 0);
}

}  // namespace
}  // namespace velt
