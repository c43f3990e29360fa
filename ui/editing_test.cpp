// Editing a text box as users of a desktop program do: paste, cut, undo, selecting with Shift, and
// the characters the case's files cannot hold.
#include <gtest/gtest.h>

#include "ui/test_support.h"
#include "ui/user.h"

namespace ui {
namespace {

using test::Log;

struct Editing : ::testing::Test {
    test::Bench bench;
    test::SampleForm f{bench.screen};
    Log log;
    Editing() {
        f.show();
        test::record(f, log);
        // The amount fields' filter: digits, the point and Backspace.
        f.Text2.onKeyPress = [this](int& a) {
            log.push_back("Text2.KeyPress " + std::to_string(a));
            if (a != 8 && a != '.' && (a < '0' || a > '9')) a = 0;
        };
        user::focus(f.Text2);
        log.clear();
    }
    int changes(const std::string& name) const {
        return static_cast<int>(std::count(log.begin(), log.end(), name + ".Change"));
    }
};

TEST_F(Editing, APasteIsTypingWithOneChange) {
    struct Case {
        std::string before;
        int selStart, selLength, maxLength;
        std::string pasted;
        std::string after;
        int caret;
    };
    const Case cases[] = {
        {"", 0, 0, 0, "1,234.56", "1234.56", 7},  // the filter drops the comma
        {"600.00", 0, 6, 0, "7200", "7200", 4},   // replaces the selection
        {"12", 1, 0, 0, "$34", "1342", 3},        // at the caret
        {"12", 2, 0, 5, "34567", "12345", 5},     // MaxLength
        {"", 0, 0, 0, "99\r\n88", "99", 2},       // a single-line box stops at the line break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        f.Text2.setText(c.before);
        f.Text2.setMaxLength(c.maxLength);
        user::select(f.Text2, c.selStart, c.selLength);
        log.clear();
        user::paste(f.Text2, c.pasted);
        EXPECT_EQ(f.Text2.text(), c.after);
        EXPECT_EQ(f.Text2.selStart(), c.caret);
        EXPECT_EQ(changes("Text2"), 1);
    }
    // Nothing the filter lets through: no Change.
    f.Text2.setText("5");
    log.clear();
    EXPECT_FALSE(user::paste(f.Text2, "abc"));
    EXPECT_EQ(changes("Text2"), 0);
}

TEST_F(Editing, CutRemovesTheSelectionAndUndoTogglesTheLastEdit) {
    user::type(f.Text2, "1234");
    user::select(f.Text2, 1, 2);
    log.clear();
    EXPECT_EQ(user::cut(f.Text2), "23");
    EXPECT_EQ(f.Text2.text(), "14");
    EXPECT_EQ(changes("Text2"), 1);
    EXPECT_TRUE(user::undo(f.Text2));
    EXPECT_EQ(f.Text2.text(), "1234");
    EXPECT_EQ(f.Text2.selText(), "23");
    EXPECT_TRUE(user::undo(f.Text2));  // the cut again
    EXPECT_EQ(f.Text2.text(), "14");
    EXPECT_EQ(changes("Text2"), 3);
    // Typing on at the caret is one edit; code's writes leave nothing to undo.
    f.Text1.setText("");
    user::type(f.Text1, "abc");
    user::undo(f.Text1);
    EXPECT_EQ(f.Text1.text(), "");
    f.Text1.setText("x");
    EXPECT_FALSE(user::undo(f.Text1));
    EXPECT_EQ(user::cut(f.Text1), "") << "nothing selected";
}

TEST_F(Editing, ShiftWithTheArrowsHomeAndEndSelectsFromTheCaret) {
    f.Text1.setText("abcdef");
    user::focus(f.Text1);
    user::select(f.Text1, 3, 0);
    user::key(f, key::Right, shift::Shift);
    user::key(f, key::Right, shift::Shift);
    EXPECT_EQ(f.Text1.selText(), "de");
    user::key(f, key::Left, shift::Shift);
    EXPECT_EQ(f.Text1.selText(), "d");
    user::key(f, key::Left, shift::Shift);
    EXPECT_EQ(f.Text1.selLength(), 0);
    user::key(f, key::Left, shift::Shift);
    EXPECT_EQ(f.Text1.selText(), "c");
    EXPECT_TRUE(f.Text1.caretAtStart());
    user::key(f, key::End, shift::Shift);
    EXPECT_EQ(f.Text1.selText(), "def");
    user::key(f, key::Home, shift::Shift);
    EXPECT_EQ(f.Text1.selText(), "abc");
    user::key(f, key::Right);
    EXPECT_EQ(f.Text1.selLength(), 0);
}

TEST_F(Editing, CharactersTheCaseFilesCannotHoldAreRefusedWithANoteOncePerBoxAndStay) {
    auto note = [](const std::string& character) {
        return "The character \"" + character + "\" cannot be stored in a client file, so it is left out.";
    };
    f.Text1.setText("");
    bench.dialogs.expectMessage().withText(note("\xE1\xBB\x85")).withButtons(Buttons::OK);
    user::type(f.Text1, "Nguy\xE1\xBB\x85n M\xC3\xBCller \xE2\x82\xAC");  // "Nguyễn Müller €"
    bench.dialogs.checkDone();
    EXPECT_EQ(f.Text1.text(), "Nguyn M\xC3\xBCller \xE2\x82\xAC");
    // The same stay of the focus: the user knows already.
    user::type(f.Text1, " \xC5\x81\xE4\xB8\xAD");  // " Ł中"
    EXPECT_EQ(f.Text1.text(), "Nguyn M\xC3\xBCller \xE2\x82\xAC ");
    // Another box, and the first one again: each tells once more.
    bench.dialogs.expectMessage().withText(note("\xE4\xB8\xAD"));
    user::type(f.Combo2, "\xE4\xB8\xAD");
    bench.dialogs.checkDone();
    EXPECT_EQ(f.Combo2.text(), "");
    f.Text1.setText("");
    bench.dialogs.expectMessage().withText(note("\xE1\xBB\x85"));
    user::paste(f.Text1,
                "\xE1\xBB\x85"
                "a\xE2\x80\x9C\xC5\x81");  // ễ a “ Ł: one note, naming the first
    bench.dialogs.checkDone();
    EXPECT_EQ(f.Text1.text(), "a\xE2\x80\x9C");
    // An editable drop-down refuses them the same way.
    bench.dialogs.expectMessage().withText(note("\xC5\x81"));
    user::type(f.Combo2,
               "\xC5\x81"
               "\xC3\xB3"
               "d\xC5\xBA");  // "Łódź": ó is kept, Ł and ź are not
    bench.dialogs.checkDone();
    EXPECT_EQ(f.Combo2.text(),
              "\xC3\xB3"
              "d");
}

TEST(ZOrder, PlacesAControlAboveOrBeneathTheOthers) {
    test::Bench bench;
    test::SampleForm f(bench.screen);
    std::vector<Property> seen;
    f.List1.watch([&seen](Property p) { seen.push_back(p); });
    EXPECT_EQ(f.List1.zPosition(), -1);
    f.List1.zOrder(0);
    EXPECT_EQ(f.List1.zPosition(), 0);
    f.List1.zOrder(1);
    EXPECT_EQ(f.List1.zPosition(), 1);
    EXPECT_EQ(seen, (std::vector<Property>{Property::ZOrder, Property::ZOrder}));
}

}  // namespace
}  // namespace ui
