// The affidavit window's boxes and the lists: a box stored into the list its caption names, and back.
#include "affidavit/affidavit_window.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "app/testing/program_parts.h"

namespace velt {
namespace {

// Each test gets its own fixture, so its program, affidavit window and lists start fresh, and what
// one test types or stores does not reach the next. The tests work on the real window: they fill a
// box or a list, set the caption that selects the list, call the store or load function and then
// check both ends. Within a test the state carries over from step to step, and the later checks
// rely on that.
class AffidavitWindowLists : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // The references can bind here because the base ProgramParts, which provides the program, is
    // constructed before the members of this class.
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
    // The month loads empty although clearing the case puts "January" there; the loaded and the
    // cleared text of a box are separate columns.
    EXPECT_EQ(form.Combo4.text(), "");
    EXPECT_EQ(form.Combo6.text(), "2007");
    // Rows count from 0, so row 21 is the 22nd day.
    EXPECT_EQ(form.Combo8.list(21), "22nd");
    EXPECT_FALSE(form.visible());
}

// The input table is the window's case boxes: every combo box, then every text box, by number, each
// once; clearing the case leaves what its cleared column says.
TEST_F(AffidavitWindowLists, TheInputTableNamesEveryCaseBoxAndClearingPutsItsClearedTexts) {
    std::vector<const ui::Control*> tabled;
    for (const AffidavitInput& row : affidavitInputs())
        tabled.push_back(form.find(row.name));
    std::vector<const ui::Control*> boxes;
    for (ui::ComboBox* combo : form.combos())
        boxes.push_back(combo);
    for (ui::TextBox* box : form.boxes())
        boxes.push_back(box);
    // Comparing control pointers in sequence catches a row that is absent, repeated or out of
    // order, since each of these makes the two vectors differ.
    EXPECT_EQ(tabled, boxes);

    // Neither "March" nor "typed" is a cleared text, so a box that clearInputs skips cannot pass
    // by still holding its default.
    for (ui::ComboBox* combo : form.combos())
        combo->setText("March");
    for (ui::TextBox* box : form.boxes())
        box->setText("typed");
    form.clearInputs();
    const char* combos[] = {"Joint", "No",  "Family Dwelling", "January", "1st", "2007", "January",
                            "1st",   "2007"};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(form.combos()[i]->text(), combos[i]) << "Combo" << i + 1;
    for (ui::TextBox* box : form.boxes())
        EXPECT_EQ(box->text(), "") << box->name();
}

TEST_F(AffidavitWindowLists, StoresEachBoxIntoTheListItsCaptionNames) {
    struct Case {
        ui::ListBox& box;
        ui::Label& caption;
        std::string text;
        int list;  // 0: names none
        void (*store)(Form2&, AffidavitLists&);
    };
    // The caption must match in full and in case: "REAL ESTATE" selects list 1 while "Real Estate"
    // selects none, and the beginning "Child" does not stand for "Child Care".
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
        // The lists are not reset between cases, so the comparison is with the state just before
        // this store; list 1, filled by the first case, must survive the second, which writes list
        // 9.
        AffidavitLists before = lists;
        c.box.clear();
        c.box.addItem("b item");
        c.box.addItem("A item");
        c.caption.setCaption(c.text);
        c.store(form, lists);
        // The numbers start at 1, so a case with list 0 never takes the first branch and requires
        // that every list is unchanged.
        for (int list = 1; list <= kAffidavitListCount; ++list) {
            if (list == c.list)
                EXPECT_EQ(lists.items(list), (std::vector<std::string>{"A item", "b item"}));
            else
                EXPECT_EQ(lists.items(list), before.items(list)) << "list " << list;
        }
    }
    // An emptied box stores a count of 0.
    form.List4.clear();
    // List 22 still holds the two items of the "Installments" case, and this longer caption
    // selects it too, so a count of 0 shows that the empty box replaced them.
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
    // The list was stored with three lines; loading stopped at the empty second one and lowered
    // the count from 3 to 2.
    EXPECT_EQ(lists.count(12), 2);
    lists.clearafflists();
    // Loading only adds rows, so without this the earlier "Car" and "van" would still be counted.
    // The caption is still "VEHICLES", so the same list is read again, now empty.
    form.List2.clear();
    loadassetlist(form, lists);
    EXPECT_EQ(form.List2.listCount(), 0);
}

}  // namespace
}  // namespace velt
