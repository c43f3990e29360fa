// The affidavit window driven as a user drives it: its sections and ways out, the typing rules and
// keys, the three item editors, the tips, help, Reverse and clear, and the affidavit documents it
// produces with View-Print and the preview's testing menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "affidavit/affidavit_documents.h"
#include "affidavit/affidavit_help.h"
#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "mainscreen/main_window.h"
#include "shared/numbers.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

// Each test starts with the affidavit window opened from the main window over a freshly seeded
// folder. Tests act through ui::user and then compare boxes, lists, record and preview.
class AffidavitEntry : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override {
        folder.seedFromData();
        main.show();
        ASSERT_TRUE(user::click(main.Command14));
        ASSERT_TRUE(form.visible());
    }
    // An expected message that never appeared is caught here, after the test body, so expectations
    // are queued before the action that raises them.
    void TearDown() override { dialogs.checkDone(); }

    // A failed ASSERT in a helper leaves only the helper; the test itself runs on, so later
    // failures may just follow from the first one.
    void section(int row) { ASSERT_TRUE(user::selectRow(form.List1, row)); }
    // Text typed into a filled box ends up replacing what was there: "8000" over "8400.00" is
    // stored as 8000.00.
    void typeInto(ui::TextBox& box, const std::string& text) {
        ASSERT_TRUE(user::focus(box));
        ASSERT_TRUE(user::type(box, text));
    }
    // The owner is a single key that the combo box expands, such as "h" to Husband. The row picks
    // the list: 5 goes to list 1 and 6 to list 2.
    void asset(int row, const std::string& description, const char* owner, const std::string& market,
               const std::string& encumbrance) {
        section(row);
        typeInto(form.Text3, description);
        ASSERT_TRUE(user::focus(form.Combo1));
        ASSERT_TRUE(user::type(form.Combo1, owner));
        typeInto(form.Text4, market);
        typeInto(form.Text5, encumbrance);
        ASSERT_TRUE(user::click(form.Command1));
    }
    // Rows 19 to 30 share this editor, and the list number is the row less 9: row 24 fills list 15
    // and row 30 fills list 21.
    void expense(int row, const std::string& description, const std::string& amount) {
        section(row);
        typeInto(form.Text12, description);
        typeInto(form.Text13, amount);
        ASSERT_TRUE(user::click(form.Command11));
    }
    void debt(const std::string& description, const std::string& payment, const std::string& balance) {
        section(31);
        typeInto(form.Text14, description);
        typeInto(form.Text15, payment);
        typeInto(form.Text16, balance);
        ASSERT_TRUE(user::click(form.Command13));
    }

    // The case of the affidavit's worked example.
    void enterTheCase() {
        asset(5, "Family home", "j", "185000", "92500.50");
        asset(6, "2004 Ford Taurus", "h", "6500", "2250.75");
        // The "u" becomes Unknown. The affidavit then counts no encumbrance, so this car adds its
        // full 3,200.00 to the assets.
        asset(6, "1999 Camry", "w", "3200", "u");
        asset(9, "Checking", "j", "1234.56", "");
        asset(12, "IPERS", "h", "20000", "");
        section(14);
        typeInto(form.Text6, "1500");
        typeInto(form.Text7, "750.5");
        asset(13, "Credit card", "j", "", "5000");
        asset(13, "Medical bill", "j", "800", "");
        expense(19, "House Payment or Rent", "850");
        section(19);
        // The same description in lower case finds the 850.00 row and switches the editor to
        // replacing. The 875 therefore takes the place of 850 in the expense total and is not
        // added to it.
        typeInto(form.Text12, "house payment or rent");
        EXPECT_EQ(form.Command11.caption(), "Replace Item");
        EXPECT_EQ(form.Text13.text(), "850.00");
        typeInto(form.Text13, "875");
        ASSERT_TRUE(user::click(form.Command11));
        expense(19, "Electricity, Oil, Gas", "142.35");
        expense(22, "Dental and Orthodontia", "60");
        expense(25, "Day Care", "433.33");
        expense(30, "Storage unit", "45.50");
        debt("Car loan", "325", "8400");
        debt("Furniture store", "50", "612.40");
        section(16);
        typeInto(form.Text8, "25");
        typeInto(form.Text21, "Loan");
        typeInto(form.Text22, "40");
        section(3);
        // The main window's boxes are set directly, without typing; View-Print runs the
        // calculation, which brings them into the record.
        main.Text1.setText("John Doe");
        main.Text2.setText("Jane Doe");
        main.Text3.setText("60000");
        main.Text4.setText("36000");
        main.Text33.setText("Bonus");
        main.Text34.setText("1200");
        program.record().county = "Polk";
    }

    std::string previewRtf() { return program.form8().TXTextControl1.rtf(); }

    // These references bind to windows and lists reached through program, which a base class
    // provides and which therefore exists before these members are initialized.
    Form1& main = program.form1();
    Form2& form = program.form2();
    AffidavitLists& lists = program.affidavitLists();
};

TEST_F(AffidavitEntry, EachSectionShowsItsPanelAndEveryWayOutReturnsToTheMainWindow) {
    EXPECT_EQ(form.List1.listIndex(), 2);
    EXPECT_TRUE(form.Label18.visible());
    EXPECT_TRUE(form.Label18.caption().starts_with("This program allows you"));
    struct Case {
        int row;
        ui::Control* shown;
    };
    // A null panel means that none of the nine may be visible, as for row 1. Label18 serves the
    // opening row 2 as well as row 18.
    const Case cases[] = {{1, nullptr},       {3, &form.Frame1},  {5, &form.Frame2},  {13, &form.Frame2},
                          {14, &form.Frame3}, {16, &form.Frame4}, {17, &form.Frame5}, {19, &form.Frame6},
                          {30, &form.Frame6}, {31, &form.Frame7}, {32, &form.Frame8}, {18, &form.Label18}};
    for (const Case& c : cases) {
        section(c.row);
        for (ui::Control* panel : std::initializer_list<ui::Control*>{
                 &form.Frame1, &form.Frame2, &form.Frame3, &form.Frame4, &form.Frame5, &form.Frame6,
                 &form.Frame7, &form.Frame8, &form.Label18})
            EXPECT_EQ(panel->visible(), panel == c.shown) << "row " << c.row << " " << panel->name();
        // Rows 5 to 13 and 31 are the ones whose editors show a list of items next to the boxes,
        // and there List1 shrinks from 2955 to 2000.
        const bool narrow = (c.row >= 5 && c.row <= 13) || c.row == 31;
        EXPECT_EQ(form.List1.width(), narrow ? 2000 : 2955) << c.row;
        EXPECT_EQ(form.Command18.visible(), narrow) << c.row;
        EXPECT_EQ(form.Command19.visible(), c.row >= 19 && c.row <= 30) << c.row;
    }
    section(13);
    EXPECT_EQ(form.Label3.caption(), "LESS OTHER DEBTS");
    section(30);
    EXPECT_EQ(form.Label15.caption(), "Miscellaneous (Any Other Expenses)");
    // The caption is set before row 32 is chosen because choosing the row is what copies the
    // amount into Label32.
    main.Label95.setCaption("$412.00");
    section(32);
    EXPECT_EQ(form.Label32.caption(), "Current Child Support Calculation is $412.00");

    // RETURN, Esc, row 0 and the close box leave; the boxes keep what was typed.
    section(14);
    typeInto(form.Text6, "1500");
    // Checks the state after one way out, then reopens the window so that the next way out starts
    // from an open form. The Text6 value has to survive all four rounds, since it is typed just
    // once.
    auto comesBack = [&](const char* how) {
        EXPECT_FALSE(form.visible()) << how;
        EXPECT_TRUE(main.visible()) << how;
        EXPECT_EQ(main.List1.listIndex(), 0) << how;
        EXPECT_TRUE(program.form2Window().loaded()) << how;
        EXPECT_EQ(form.Text6.text(), "1500") << how;
        ASSERT_TRUE(user::click(main.Command14));
    };
    ASSERT_TRUE(user::click(form.Command9));
    comesBack("RETURN");
    user::key(form, ui::key::Escape);
    comesBack("Esc");
    section(0);
    comesBack("row 0");
    user::close(form);
    comesBack("close box");
    // Up with no current row leaves the navigation row alone.
    main.List1.setListIndex(5);
    form.List1.setListIndex(-1);
    ASSERT_TRUE(user::focus(form.List1));
    user::key(form, ui::key::Up);
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(main.List1.listIndex(), 5);
}

TEST_F(AffidavitEntry, TheBoxesTakeWhatTheirRulesAllow) {
    section(5);
    // The letter and the second point are dropped while typing, which leaves 12.34.
    typeInto(form.Text4, "12a.3.4");
    EXPECT_EQ(form.Text4.text(), "12.34");
    ASSERT_TRUE(user::focus(form.Text5));
    EXPECT_EQ(form.Text4.text(), "12.34") << "reformatted only when left";
    ASSERT_TRUE(user::focus(form.Text4));
    EXPECT_EQ(form.Text4.text(), "12.34");
    ASSERT_TRUE(user::focus(form.Text3));
    // A U anywhere in the entry discards the digits: "1U" becomes Unknown, and leaving the box
    // does not try to format that word as a number.
    typeInto(form.Text4, "1U");
    EXPECT_EQ(form.Text4.text(), "Unknown");
    ASSERT_TRUE(user::focus(form.Text3));
    EXPECT_EQ(form.Text4.text(), "Unknown");
    // Upper and lower case both work. The x comes right after J, so Joint is still expected when a
    // key stands for no owner.
    for (auto [key, owner] :
         {std::pair{"h", "Husband"}, std::pair{"W", "Wife"}, std::pair{"c", "With Child"},
          std::pair{"3", "With 3rd Party"}, std::pair{"J", "Joint"}, std::pair{"x", "Joint"}}) {
        ASSERT_TRUE(user::focus(form.Combo1));
        user::type(form.Combo1, key);
        EXPECT_EQ(form.Combo1.text(), owner) << key;
    }
    section(14);
    typeInto(form.Text6, ".5");
    typeInto(form.Text7, "5");
    EXPECT_EQ(form.Text6.text(), ".5") << "the retainer fees stay as typed";
    section(16);
    typeInto(form.Text8, ".5");
    // Typing nothing into Text9 serves to move the focus away from Text8, and leaving Text8 is
    // what turns .5 into 0.50.
    typeInto(form.Text9, "");
    EXPECT_EQ(form.Text8.text(), "0.50");
    section(3);
    // The blanked date boxes hold spaces, not empty strings, and the widths differ by box: 10, 4
    // and 5 here, and 9 for Combo7.
    ASSERT_TRUE(user::click(form.Command20));
    EXPECT_EQ(form.Combo4.text(), std::string(10, ' '));
    EXPECT_EQ(form.Combo5.text(), std::string(4, ' '));
    EXPECT_EQ(form.Combo6.text(), std::string(5, ' '));
    ASSERT_TRUE(user::click(form.Command21));
    EXPECT_EQ(form.Combo7.text(), std::string(9, ' '));
    section(17);
    ASSERT_TRUE(user::focus(form.Combo2));
    user::type(form.Combo2, "Y");
    EXPECT_EQ(form.Combo2.text(), "No") << "chosen from the list only";
}

TEST_F(AffidavitEntry, TheAssetEditorAddsReplacesDeletesAndClears) {
    asset(6, "2004 Ford Taurus", "h", "6500", "2250.75");
    asset(6, "1999 Camry", "w", "3200", "u");
    // The line is a fixed layout: 30 characters of description, 5 for the owner letter with its
    // blanks, 11 for the market value, 1 blank and 11 for the encumbrance, together 58. The Camry
    // was added second but is expected first.
    const std::string camry =
        "1999 Camry" + std::string(20, ' ') + "  W  " + "    3200.00" + " " + "    Unknown";
    EXPECT_EQ(lists.items(2), (std::vector<std::string>{
                                  camry, assetLine("2004 Ford Taurus", "Husband", "6500.00", "2250.75")}));
    EXPECT_EQ(camry.size(), 58u);
    // Retyping the description in lower case edits that row.
    typeInto(form.Text3, "1999 camry");
    EXPECT_EQ(form.Command1.caption(), "Replace");
    EXPECT_TRUE(form.Command2.visible());
    EXPECT_EQ(form.Text4.text(), "3200.00");
    EXPECT_EQ(form.Text5.text(), "Unknown");
    typeInto(form.Text4, "3000");
    ASSERT_TRUE(user::click(form.Command1));
    // The row keeps its stored spelling "1999 Camry" although "1999 camry" was typed, and the
    // count stays at 2, so this was an edit in place.
    EXPECT_EQ(lists.items(2)[0],
              "1999 Camry" + std::string(20, ' ') + "  W  " + "    3000.00" + " " + "    Unknown");
    EXPECT_EQ(lists.count(2), 2);
    EXPECT_EQ(form.Command1.caption(), "Add");
    // A row click shows the row; Delete removes it.
    ASSERT_TRUE(user::selectRow(form.List2, 1));
    EXPECT_EQ(form.Text3.text(), "2004 Ford Taurus");
    EXPECT_EQ(form.Combo1.text(), "Husband");
    EXPECT_EQ(form.Text5.text(), "2250.75");
    ASSERT_TRUE(user::click(form.Command2));
    EXPECT_EQ(lists.count(2), 1);
    EXPECT_EQ(form.Text3.text(), "");
    // Clear empties the boxes; an empty description is refused.
    typeInto(form.Text3, "Boat");
    ASSERT_TRUE(user::click(form.Command17));
    EXPECT_EQ(form.Text3.text(), "");
    EXPECT_FALSE(form.Command2.visible());
    dialogs.expectMessage().withText("Please enter an asset description in the above boxes.");
    ASSERT_TRUE(user::click(form.Command1));
    EXPECT_EQ(lists.count(2), 1);
}

TEST_F(AffidavitEntry, AValueLongerThanItsColumnIsRefusedAndNothingIsStored) {
    section(5);
    typeInto(form.Text3, "Farm");
    // The asset columns are 11 characters wide, so the length that matters is the one after
    // formatting, not the 11 digits typed.
    typeInto(form.Text4, "12345678901");  // 14 characters once "###0.00" has put its decimals on
    dialogs.expectMessage().withTextContaining("Market Value");
    ASSERT_TRUE(user::click(form.Command1));
    EXPECT_EQ(lists.count(1), 0);
    // A refusal leaves the entry in the boxes, so the user can correct it without starting again.
    EXPECT_EQ(form.Text3.text(), "Farm");
    section(30);
    typeInto(form.Text12, "Boat slip");
    // The expense amount has 9 characters, one fewer than a debt amount, so 1234567 is refused
    // here but accepted as a balance below.
    typeInto(form.Text13, "1234567");  // "1234567.00": 10 characters
    dialogs.expectMessage().withTextContaining("Monthly Amount");
    ASSERT_TRUE(user::click(form.Command11));
    EXPECT_EQ(lists.count(21), 0);
    section(31);
    typeInto(form.Text14, "Mortgage");
    typeInto(form.Text16, "12345678");  // "12345678.00": 11 characters
    dialogs.expectMessage().withTextContaining("Balance Due");
    ASSERT_TRUE(user::click(form.Command13));
    EXPECT_EQ(lists.count(22), 0);
    // "1234567.00" fills the 10 characters of the balance exactly. The stored line is 30 + 2 + 10
    // + 2 + 10 = 54 characters, with the payment left blank.
    typeInto(form.Text16, "1234567");
    ASSERT_TRUE(user::click(form.Command13));
    ASSERT_EQ(lists.count(22), 1);
    EXPECT_EQ(lists.items(22)[0].size(), 54u);
}

TEST_F(AffidavitEntry, TheExpenseAndDebtEditorsKeepTheirColumns) {
    expense(30, "Storage unit", "45.5");
    // An empty amount is stored as 9 blanks and not as 0.00, and the row still keeps the full
    // width of 39.
    expense(30, "Parking", "");
    EXPECT_EQ(lists.items(21),
              (std::vector<std::string>{"Parking" + std::string(23 + 9, ' '),
                                        "Storage unit" + std::string(18, ' ') + "    45.50"}));
    section(30);
    ASSERT_TRUE(user::selectRow(form.List3, 0));
    EXPECT_TRUE(form.Command16.visible());
    // Dropping the selection while Delete is still visible reaches the case of a delete without a
    // row, which asks for one and removes nothing.
    form.List3.setListIndex(-1);
    dialogs.expectMessage().withText("Please select an item to delete by clicking on that item");
    ASSERT_TRUE(user::click(form.Command16));
    // Row 0 is Parking, so the row left over is the storage unit. Clear then empties the box and
    // the selection but leaves that row in the list.
    ASSERT_TRUE(user::selectRow(form.List3, 0));
    ASSERT_TRUE(user::click(form.Command16));
    EXPECT_EQ(lists.count(21), 1);
    ASSERT_TRUE(user::selectRow(form.List3, 0));
    ASSERT_TRUE(user::click(form.Command8));
    EXPECT_EQ(form.Text12.text(), "");
    EXPECT_EQ(form.List3.listIndex(), -1);

    debt("Car loan", "325", "8400");
    EXPECT_EQ(lists.items(22), (std::vector<std::string>{"Car loan" + std::string(22, ' ') + "  " +
                                                         "    325.00" + "  " + "   8400.00"}));
    // Upper case finds the stored "Car loan", loads its balance and turns Add into Replace, so the
    // count remains 1 after the change.
    typeInto(form.Text14, "CAR LOAN");
    EXPECT_EQ(form.Command13.caption(), "Replace");
    EXPECT_EQ(form.Text16.text(), "8400.00");
    typeInto(form.Text16, "8000");
    ASSERT_TRUE(user::click(form.Command13));
    EXPECT_EQ(lists.count(22), 1);
    EXPECT_TRUE(lists.items(22)[0].ends_with("   8000.00"));
    ASSERT_TRUE(user::selectRow(form.List4, 0));
    ASSERT_TRUE(user::click(form.Command14));
    EXPECT_EQ(lists.count(22), 0);
    EXPECT_FALSE(form.Command12.visible());
    typeInto(form.Text14, "Loan");
    typeInto(form.Text15, "20");
    ASSERT_TRUE(user::click(form.Command12));
    EXPECT_EQ(form.Text14.text() + form.Text15.text(), "");
    EXPECT_FALSE(form.Command12.visible());
}

TEST_F(AffidavitEntry, TheDebtEditorsClearAndDeleteComeWithADescriptionFromTheFirstOpeningOn) {
    // Opened, before and after an add, the editor is idle alike: only Add, no Clear or Delete.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        section(31);
        EXPECT_TRUE(form.Frame7.visible());
        EXPECT_TRUE(form.Command13.visible());
        EXPECT_FALSE(form.Command12.visible()) << "Clear without a description";
        EXPECT_FALSE(form.Command14.visible()) << "Delete without a row";
        typeInto(form.Text14, "Car loan");
        EXPECT_TRUE(form.Command12.visible());
        typeInto(form.Text15, "325");
        ASSERT_TRUE(user::click(form.Command13));
        EXPECT_FALSE(form.Command12.visible());
        EXPECT_FALSE(form.Command14.visible());
        // A row clicked is edited: Clear and Delete are there for it.
        ASSERT_TRUE(user::selectRow(form.List4, 0));
        EXPECT_TRUE(form.Command12.visible());
        EXPECT_TRUE(form.Command14.visible());
        EXPECT_EQ(form.Command13.caption(), "Replace");
        // The window is left while a row is being edited; the next opening must still start with
        // Clear and Delete hidden.
        section(0);
        ASSERT_TRUE(user::click(main.Command14));
    }
}

TEST_F(AffidavitEntry, TipsAreOfferedUntilTheFirstAddThenStoredAndTheSwitchTurnsThemOff) {
    section(24);
    EXPECT_EQ(form.List3.items(), (std::vector<std::string>{expenseLine("Disability Insurance", "0.00"),
                                                            expenseLine("Life Insurance", "0.00")}));
    EXPECT_EQ(form.List3.list(0).size(), 39u);
    EXPECT_EQ(lists.count(15), 0) << "only shown";
    // Going away and back must show the two offered rows again, not four: rows that are merely
    // offered are not kept in the list.
    section(23);
    section(24);
    EXPECT_EQ(form.List3.listCount(), 2);
    // The amount goes to the offered Life Insurance row. This first add stores both rows,
    // including the untouched one, and sets old6 to "-1". The flag number is the row less 18, so
    // row 24 uses old6 and row 19 uses old1.
    expense(24, "Life Insurance", "55");
    EXPECT_EQ(form.old6.str(), "-1");
    EXPECT_EQ(lists.count(15), 2);
    section(24);
    EXPECT_EQ(form.List3.listCount(), 2) << "not offered a second time";
    // "Tips" empties every flag (offered again, here twice) and "No Tips" switches them off.
    ASSERT_TRUE(user::click(form.Command19));
    EXPECT_EQ(form.Command19.caption(), "No Tips");
    // Four rows are the two stored ones and the same two offered again; switching the tips off
    // brings the list back to the stored two.
    EXPECT_EQ(form.List3.listCount(), 4);
    ASSERT_TRUE(user::click(form.Command19));
    EXPECT_EQ(form.Command19.caption(), "Tips");
    EXPECT_EQ(form.List3.listCount(), 2);
    section(20);
    EXPECT_EQ(form.List3.listCount(), 0);
    // The flags are compared as text with "-1".
    form.old1 = "-1.0";
    section(19);
    EXPECT_EQ(form.List3.listCount(), 10);
}

TEST_F(AffidavitEntry, FOneShowsTheRecordOfTheSection) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the first F1 reads it. A record is a line with the row number, a title, one separator line
    // and the body up to "@".
    std::ofstream(std::filesystem::path(program.folder()) / "affhelp.txt")
        << "   5 Real estate\r\nReal Estate\r\n-\r\nHomes and land.\r\n6 acres is a body line\r\n@\r\n"
           "6\r\nVehicles\r\n@\r\n@\r\n31\r\nDebts\r\n-\r\n";
    // The number is found despite the blanks before it. The title comes from the next line, not
    // from the words after the 5, and each body line ends in a bare CR.
    section(5);
    dialogs.expectMessage()
        .withTitle("Help - Real Estate")
        .withText("Homes and land.\r6 acres is a body line\r");
    user::key(form, ui::key::F1);
    section(6);
    // The first line that begins with 6 wins, here a body line of the record before.
    dialogs.expectMessage().withTitle("Help - @").withText("Vehicles\r");
    user::key(form, ui::key::F1);
    section(32);
    dialogs.expectMessage().withText("No help is available for this subject");
    user::key(form, ui::key::F1);
    section(31);
    dialogs.expectMessage().withText("-");  // the file ends inside the record
    user::key(form, ui::key::F1);
    section(0);
    ASSERT_TRUE(user::click(main.Command14));
    // The row is set in code, without a user's choice, because choosing row 0 by hand would close
    // the window.
    form.List1.setListIndex(0);
    user::key(form, ui::key::F1);  // nothing for the first row
}

TEST_F(AffidavitEntry, SuppliedHelpServesEverySectionRowWithItsOwnRecord) {
    const std::filesystem::path supplied = testing::dataFolder() / "affhelp.txt";
    // SetUp has already seeded the folder, and without overwrite_existing the copy would throw if
    // a help file were there.
    std::filesystem::copy_file(supplied, std::filesystem::path(program.folder()) / "affhelp.txt",
                               std::filesystem::copy_options::overwrite_existing);
    for (int row = 2; row <= 32; ++row) {
        const AffidavitHelp help = findAffidavitHelp(program.folder(), row);
        ASSERT_EQ(help.status, AffidavitHelp::Found) << row;
        EXPECT_FALSE(help.body.empty()) << row;
    }
    std::ifstream in(supplied);
    std::string line;
    int topics = 0;
    while (std::getline(in, line))
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') ++topics;
    // Rows 2 to 32 make 31 topics. A body line that began with a digit could be taken for a topic,
    // as the previous test shows, and would raise this count.
    EXPECT_EQ(topics, 31) << "only topic lines begin with a number";
}

TEST_F(AffidavitEntry, ReverseSwapsTheSixPairsAndClearResetsTheWindow) {
    // The two arrays are matched by position: Text6 with Text7, Text8 with Text20, Text1 with
    // Text21, and so on. Distinct values per box reveal a swap with the wrong partner.
    ui::TextBox* nc[] = {&form.Text6, &form.Text8, &form.Text1, &form.Text9, &form.Text2, &form.Text10};
    ui::TextBox* c[] = {&form.Text7, &form.Text20, &form.Text21, &form.Text22, &form.Text23, &form.Text24};
    for (int i = 0; i < 6; ++i) {
        nc[i]->setText("nc" + std::to_string(i));
        c[i]->setText("c" + std::to_string(i));
    }
    form.Text17.setText("300");
    reverseAffidavit(form);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(nc[i]->text(), "c" + std::to_string(i));
        EXPECT_EQ(c[i]->text(), "nc" + std::to_string(i));
    }
    // Text17 belongs to no pair and has to keep its value.
    EXPECT_EQ(form.Text17.text(), "300");
    // This add stores a row and marks section 30 in old12, so that the checks after clearCase have
    // something to see removed.
    expense(30, "Storage unit", "45.50");
    program.clearCase();
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(form.Text6.text(), "");
    EXPECT_EQ(form.Combo4.text(), "January");
    EXPECT_EQ(form.Combo5.text(), "1st");
    EXPECT_EQ(lists.count(21), 0);
    EXPECT_TRUE(form.old12.isEmpty());
}

TEST_F(AffidavitEntry, ViewPrintShowsTheAffidavitOfTheCaseTyped) {
    enterTheCase();
    ASSERT_TRUE(user::click(form.Command5));
    Form8& preview = program.form8();
    ASSERT_TRUE(preview.visible());
    EXPECT_EQ(preview.caption(), "PREVIEW - ~Financial_Affidavit.rtf");
    const std::string rtf = previewRtf();
    const CaseRecord& r = program.record();
    // Assets are 92,499.50 + 4,249.25 + 3,200.00 + 1,234.56 + 20,000.00 + 2,250.50 = 123,433.81;
    // less the 5,800.00 of other debts, that leaves 117,633.81. Expenses are 875.00 + 142.35 +
    // 60.00 + 433.33 + 45.50 = 1,556.18. The gross figures are monthly: 60,000 / 12 = 5,000 and
    // (36,000 + 1,200) / 12 = 3,100.
    for (const std::string& expected :
         {std::string("TOTAL ASSETS:\\tab $123,433.81"), std::string("TOTAL OTHER DEBTS:\\tab $5,800.00"),
          std::string("NET WORTH:\\tab $117,633.81"), std::string("TOTAL MONTHLY EXPENSES:\\tab $1,556.18"),
          std::string("PAYMENTS AND OTHER DEBTS:\\tab $9,012.40"), std::string("Gross:\\tab $3,100.00"),
          std::string("Gross:\\tab $5,000.00"),
          "Net:\\tab " + formatNumber(r.nmi2.num() - 40, "$##,##0.00") + "\\tab per month",
          "Net:\\tab " + formatNumber(r.nmi1.num() - 25, "$##,##0.00") + "\\tab per month",
          std::string("1999 Camry\\tab W\\tab 3,200.00\\tab      Unknown\\tab 3,200.00")})
        EXPECT_NE(rtf.find(expected), std::string::npos) << expected;
    EXPECT_EQ(r.v.num(), 5);
    // The two totals are kept differently: totalassets is compared as a number, while totalex
    // holds the formatted text with its dollar sign.
    EXPECT_DOUBLE_EQ(r.totalassets.num(), 123433.81);
    EXPECT_EQ(r.totalex.str(), "$1,556.18");
    EXPECT_EQ(r.fhh.str(), rtf.substr(0, rtf.size() - 2)) << "the file is the document and CR LF";
}

TEST_F(AffidavitEntry, AFileThatCannotBeWrittenGivesATimeStampedOne) {
    // A fixed clock makes the fallback name predictable: 15:07:09 becomes 3-07-09PM. It also gives
    // both later attempts the same name, so blocking that one name below makes them both fail.
    program.setTimeOfDay([] { return 15 * 3600 + 7 * 60 + 9; });
    // A directory with the document's name stands in the way of the file on any platform, without
    // depending on permissions or locks.
    std::filesystem::create_directory(std::filesystem::path(program.folder()) / "~Financial_Affidavit.rtf");
    ASSERT_TRUE(user::click(form.Command5));
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Financial_Affidavit_at_3-07-09PM.rtf");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(program.folder()) /
                                                 "~Financial_Affidavit_at_3-07-09PM.rtf"));
    // When every name fails: helpviewing.
    std::filesystem::create_directory(std::filesystem::path(program.folder()) /
                                      "~Financial_Affidavit_at_3-07-09PM.rtf.tmp");
    program.form8().hide();
    // The first run left a regular file under this name, and a directory cannot be created until
    // it is gone.
    std::filesystem::remove(std::filesystem::path(program.folder()) /
                            "~Financial_Affidavit_at_3-07-09PM.rtf");
    std::filesystem::create_directory(std::filesystem::path(program.folder()) /
                                      "~Financial_Affidavit_at_3-07-09PM.rtf");
    dialogs.expectMessage(ui::Answer::No).withTitle(kHelpViewingTitle);
    ASSERT_TRUE(user::click(form.Command5));
    EXPECT_FALSE(program.form8().visible());
}

TEST_F(AffidavitEntry, TheAlteredAffidavitNeverPassesOnAnEarlierFile) {
    const std::filesystem::path file = std::filesystem::path(program.folder()) / "~Financial_Affidavit.rtf";
    // Written and shown.
    program.deb();
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Financial_Affidavit.rtf");
    EXPECT_EQ(program.record().totalassets.num(), 0);
    EXPECT_EQ(previewRtf().find("DIVISION"), std::string::npos);
    program.form8().hide();
    // Written, not shown: the launcher gets the new file, as one argument.
    deb(program, [](const std::string&) { return false; });
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, program.folder() + "vlt-wp");
    EXPECT_EQ(desktop.started[0].arguments, (std::vector<std::string>{file.string()}));
    // Not written: helpviewing, and nothing is started.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    dialogs.expectMessage(ui::Answer::No).withTitle(kHelpViewingTitle);
    program.deb();
    // The count is still the 1 from the earlier start, so the failed write started nothing.
    EXPECT_EQ(desktop.started.size(), 1u);
    EXPECT_FALSE(program.form8().visible());
    // A launcher that cannot start is a document error of its group.
    std::filesystem::remove(file);
    desktop.startResult = false;
    dialogs.expectMessage().withText(
        "An error occured generating the Financial Affidavit.  Error code: 53, 557");
    deb(program, [](const std::string&) { return false; });
}

TEST_F(AffidavitEntry, TheDocumentListAndTheFormsMenuProduceTheAffidavit) {
    section(0);
    Form5& documents = program.form5();
    documents.show();
    ASSERT_TRUE(user::selectRow(documents.List4, 3));
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Financial_Affidavit.rtf");
    // Emptying the preview keeps the text of the first run from satisfying the last check, which
    // must find what the forms menu produced.
    program.form8().TXTextControl1.setRtf("");
    program.form8().hide();
    documents.hide();
    main.show();
    main.List4.setVisible(true);
    ASSERT_TRUE(user::selectRow(main.List4, 3));
    EXPECT_NE(previewRtf().find("AFFIDAVIT OF FINANCIAL STATUS"), std::string::npos);
}

}  // namespace
}  // namespace velt
