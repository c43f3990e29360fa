// The user's actions: which handlers each runs, in order, and what it leaves in the controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ui/test_support.h"
#include "ui/user.h"

namespace ui {
namespace {

using test::Log;

// One row of the table below: `before` prepares the form, `act` plays the user, and `handlers` is
// the exact log that must result. `before` and `check` may be null and are then skipped; `act` is
// called without a test, so each row must supply it.
struct UserCase {
    const char* what;
    std::function<void(test::SampleForm&)> before;  // not logged; Text1 has the focus before it
    std::function<void(test::SampleForm&)> act;
    // Compared whole and in order, so a missing, extra or swapped call fails the row. An empty
    // list demands that nothing was logged.
    Log handlers;
    std::function<void(test::SampleForm&)> check;
};

class UserActions : public ::testing::TestWithParam<UserCase> {};

TEST_P(UserActions, RunTheirHandlersInOrder) {
    const UserCase& c = GetParam();
    test::Bench bench;
    test::SampleForm form(bench.screen);
    // Shown before the recorders go in, so the events of showing never reach the log.
    form.show();
    Log log;
    // Comes before `before`, so that a case can take a recorder out by assigning its own handler
    // or nullptr. That event then no longer shows in the log, although the control still goes
    // through the step.
    test::record(form, log);
    if (c.before) c.before(form);
    // Setup such as setText or setFocus may run recorded handlers itself; clearing here leaves
    // only what `act` caused.
    log.clear();
    c.act(form);
    EXPECT_EQ(log, c.handlers);
    if (c.check) c.check(form);
}

// Keeps digits and "." only, as the amount fields' filter does.
void digitsOnly(test::SampleForm& f, Log& log) {
    // Replaces whatever KeyPress handler the box had. It logs the character before filtering it,
    // so refused characters show up in the log too.
    f.Text2.onKeyPress = [&log](int& a) {
        log.push_back("Text2.KeyPress " + std::to_string(a));
        // Setting the character to 0 drops it. 8 is let through because Backspace also arrives as
        // a KeyPress and would stop deleting otherwise.
        if (a != 8 && a != '.' && (a < '0' || a > '9')) a = 0;
    };
}

// Generic lambdas keep the rows short; each becomes a std::function over test::SampleForm when the
// row is built. KeyDown entries carry key codes and KeyPress entries carry characters, so "."
// appears as 190 and then as 46.
const UserCase kActions[] = {
    {"type into a field that gets the focus",
     nullptr,
     [](auto& f) { user::type(f.Text2, "1."); },
     {"Text1.LostFocus", "Text2.GotFocus", "Text2.KeyDown 49", "Text2.KeyPress 49", "Text2.Change",
      "Text2.KeyDown 190", "Text2.KeyPress 46", "Text2.Change"},
     [](auto& f) { EXPECT_EQ(f.Text2.text(), "1."); }},
    {"type with key preview: the window first",
     [](auto& f) { f.keyPreview = true; },
     [](auto& f) { user::type(f.Text1, "A"); },
     {"Sample.KeyDown 65", "Text1.KeyDown 65", "Sample.KeyPress 65", "Text1.KeyPress 65", "Text1.Change"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), "A"); }},
    {"the window drops a character before the field sees it",
     [](auto& f) {
         f.keyPreview = true;
         // Takes the place of the window's recorder, hence no Sample.KeyPress in the expected log.
         // For "x" KeyDown reports 88; the character 120 becomes 0 here, so Text1.KeyPress never
         // runs and no Change follows.
         f.onKeyPress = [](int& a) { a = a == 'x' ? 0 : a; };
     },
     [](auto& f) { user::type(f.Text1, "x"); },
     {"Sample.KeyDown 88", "Text1.KeyDown 88"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), ""); }},
    {"KeyPress replaces a character",
     [](auto& f) { f.Text1.onKeyPress = [](int& a) { a = a >= 'a' && a <= 'z' ? a - 32 : a; }; },
     [](auto& f) { user::type(f.Text1, "ab"); },
     {"Text1.KeyDown 65", "Text1.Change", "Text1.KeyDown 66", "Text1.Change"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), "AB"); }},
    {"typing replaces the selection a tab into the field made",
     [](auto& f) {
         // Set while Text1 still has the focus, so that typing has to enter Text2 and thereby
         // selects all of "1234.50". The "7" then replaces the whole text instead of being added
         // to it.
         f.Text2.setText("1234.50");
         // With these handlers off the expected log is empty, and the case rests on the final text
         // alone.
         f.Text2.onKeyDown = nullptr;
         f.Text2.onKeyPress = nullptr;
         f.Text2.onChange = nullptr;
         f.Text1.onLostFocus = nullptr;
         f.Text2.onGotFocus = nullptr;
     },
     [](auto& f) { user::type(f.Text2, "7"); },
     {},
     [](auto& f) { EXPECT_EQ(f.Text2.text(), "7"); }},
    {"MaxLength refuses a character beyond it",
     [](auto& f) {
         // Of "123" the first two characters fit and give one Change each; the third is refused
         // without a Change.
         f.Text1.setMaxLength(2);
         f.Text1.onKeyDown = nullptr;
         f.Text1.onKeyPress = nullptr;
     },
     [](auto& f) { user::type(f.Text1, "123"); },
     {"Text1.Change", "Text1.Change"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), "12"); }},
    {"a locked box takes keys but no text",
     [](auto& f) {
         // The lock acts at the insertion, after the key handlers, which is why KeyPress 49 is
         // still expected while the text stays empty.
         f.Text1.setLocked(true);
         f.Text1.onKeyDown = nullptr;
     },
     [](auto& f) { user::type(f.Text1, "1"); },
     {"Text1.KeyPress 49"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), ""); }},
    {"backspace deletes the character before the caret",
     [](auto& f) {
         // The two Backspaces must remove "5" and then ".", leaving "12", so the case also relies
         // on the caret standing at the end of this text.
         f.Text1.setText("12.5");
         f.Text1.onKeyDown = nullptr;
         f.Text1.onKeyPress = nullptr;
     },
     [](auto& f) { user::type(f.Text1, "\b\b"); },
     {"Text1.Change", "Text1.Change"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), "12"); }},
    {"click on a check box",
     nullptr,
     [](auto& f) { user::click(f.Check1); },
     {"Text1.LostFocus", "Check1.GotFocus", "Check1.MouseDown", "Check1.MouseUp", "Check1.Click"},
     [](auto& f) { EXPECT_EQ(f.Check1.value(), 1); }},
    {"click on a label takes no focus",
     nullptr,
     [](auto& f) { user::click(f.Label1); },
     {"Label1.MouseDown", "Label1.MouseUp", "Label1.Click"},
     nullptr},
    {"click on a disabled button does nothing",
     [](auto& f) { f.Command1.setEnabled(false); },
     [](auto& f) { EXPECT_FALSE(user::click(f.Command1)); },
     {},
     nullptr},
    {"click on an option clears its siblings",
     nullptr,
     [](auto& f) { user::click(f.Option2); },
     {"Text1.LostFocus", "Option2.GotFocus", "Option2.MouseDown", "Option2.MouseUp", "Option2.Click"},
     [](auto& f) { EXPECT_FALSE(f.Option1.value()); }},
    {"pick from a drop-down list: Click once and no LostFocus",
     nullptr,
     [](auto& f) { user::pick(f.Combo1, "Yes"); },
     {"Text1.LostFocus", "Combo1.GotFocus", "Combo1.Click"},
     [](auto& f) {
         EXPECT_EQ(f.Combo1.text(), "Yes");
         EXPECT_TRUE(f.Combo1.hasFocus());
     }},
    {"pick of an item that is not there",
     nullptr,
     [](auto& f) { EXPECT_FALSE(user::pick(f.Combo1, "Maybe")); },
     {},
     nullptr},
    {"typing into a drop-down list selects by the first letter",
     [](auto& f) { f.Combo1.onKeyDown = nullptr; },
     [](auto& f) { user::type(f.Combo1, "y"); },
     {"Text1.LostFocus", "Combo1.GotFocus", "Combo1.KeyPress 121", "Combo1.Click"},
     [](auto& f) { EXPECT_EQ(f.Combo1.text(), "Yes"); }},
    {"select a row",
     nullptr,
     [](auto& f) { user::selectRow(f.List1, 2); },
     {"Text1.LostFocus", "List1.GotFocus", "List1.MouseDown", "List1.Click", "List1.MouseUp"},
     [](auto& f) { EXPECT_EQ(f.List1.listIndex(), 2); }},
    {"Down in a list moves the selection",
     [](auto& f) { f.List1.setFocus(); },
     [](auto& f) { user::key(f, key::Down); },
     {"List1.KeyDown 40", "List1.Click"},
     [](auto& f) { EXPECT_EQ(f.List1.listIndex(), 0); }},
    {"a KeyDown handler suppresses the list's own handling",
     [](auto& f) {
         f.List1.setFocus();
         // Zeroing the key code stops the list from moving its selection, so listIndex stays at
         // -1, where the same key in the case above takes it to 0.
         f.List1.onKeyDown = [](int& k, int) { k = 0; };
     },
     [](auto& f) { user::key(f, key::Down); },
     {},
     [](auto& f) { EXPECT_EQ(f.List1.listIndex(), -1); }},
    {"the window's preview sees F1 first and may keep it",
     [](auto& f) {
         f.keyPreview = true;
         // Only a plain F1 is kept; with a modifier held it would pass on to the control. F2 with
         // Alt passes, and its code 113 is the single entry expected from Text1.
         f.onKeyDown = [](int& k, int s) { k = (k == key::F1 && s == shift::None) ? 0 : k; };
     },
     [](auto& f) {
         user::key(f, key::F1);
         user::key(f, key::F2, shift::Alt);
     },
     {"Text1.KeyDown 113"},
     nullptr},
    {"Enter types no character into a single-line box",
     [](auto& f) { f.Text1.onKeyDown = nullptr; },
     [](auto& f) { user::key(f, key::Enter); },
     {"Text1.KeyPress 13"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), ""); }},
    {"close asks with the user's mode",
     nullptr,
     [](auto& f) { user::close(f); },
     {"Sample.QueryUnload 0", "Sample.Unload", "Text1.LostFocus", "Sample.Deactivate"},
     [](auto& f) { EXPECT_TRUE(f.unloaded()); }},
};

INSTANTIATE_TEST_SUITE_P(Rules, UserActions, ::testing::ValuesIn(kActions), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so every other character becomes
    // "_". Names must also be unique: two descriptions that differ only in punctuation or spaces
    // would collide.
    std::string n = info.param.what;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(UserTyping, AFilterDropsWhatItRefusesAndTheRestArrivesWithChange) {
    test::Bench bench;
    test::SampleForm f(bench.screen);
    f.show();
    Log log;
    digitsOnly(f, log);
    // Logs the text as it stands at each Change, which shows that the handler runs after the
    // insertion. The refused "a" leaves a KeyPress 97 with no Change behind it, and type still
    // returns true.
    f.Text2.onChange = [&] { log.push_back("Change " + f.Text2.text()); };
    ASSERT_TRUE(user::type(f.Text2, "1a2"));
    EXPECT_EQ(log,
              (Log{"Text2.KeyPress 49", "Change 1", "Text2.KeyPress 97", "Text2.KeyPress 50", "Change 12"}));
}

TEST(UserTyping, StopsWhenTheFieldLosesTheFocusOnTheWay) {
    test::Bench bench;
    test::SampleForm f(bench.screen);
    f.show();
    f.keyPreview = true;
    // The preview runs before the box gets the key, so the focus leaves Text1 in the middle of the
    // "\r". Typing must stop there and return false: "1" is already in, and "2" never reaches the
    // box.
    f.onKeyDown = [&](int& k, int) {
        if (k == key::Enter) f.List1.setFocus();
    };
    EXPECT_FALSE(user::type(f.Text1, "1\r2"));
    EXPECT_EQ(f.Text1.text(), "1");
    EXPECT_TRUE(f.List1.hasFocus());
}

// The three lists are not wired to one another here; the test itself carries the path from the
// folder list to the file list.
class FolderForm : public Form {
  public:
    explicit FolderForm(Screen& s) : Form(s, "Folders") {}
    DriveListBox Drive1{*this, "Drive1"};
    DirListBox Dir1{*this, "Dir1"};
    FileListBox File1{*this, "File1"};
};

TEST(FolderLists, FollowTheFileSystemAndTheUsersChoices) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("velt_ui_folders_" + std::to_string(::getpid()));
    fs::create_directories(root / "cases");
    // The names cover a match in another letter case, a plain match and a file that the pattern
    // must leave out. They are created out of alphabetical order, so the expected list also checks
    // the sorting.
    for (const char* name : {"b.VLT", "a.dat", "notes.txt"})
        std::ofstream(root / "cases" / name) << "x";
    test::Bench bench;
    FolderForm f(bench.screen);
    f.show();
    Log log;
    f.Dir1.onChange = [&] { log.push_back("Dir1.Change " + f.Dir1.path()); };
    f.File1.onPathChange = [&] { log.push_back("File1.PathChange"); };
    // The trailing slash must be gone from the stored path: the log expects the root without it.
    ASSERT_TRUE(f.Dir1.setPath(root.string() + "/"));
    EXPECT_EQ(f.Dir1.items(), (std::vector<std::string>{(root / "cases").string()}));
    // A folder that does not exist is refused and leaves no entry in the log, so the items loaded
    // above are still there for the selection that follows.
    EXPECT_FALSE(f.Dir1.setPath((root / "missing").string()));
    // Selecting the row only marks it; the double click then opens the folder. The log holds a
    // single Dir1.Change for the two steps together.
    ASSERT_TRUE(user::selectItem(f.Dir1, 0));
    ASSERT_TRUE(user::dblClick(f.Dir1));
    EXPECT_EQ(f.Dir1.path(), (root / "cases").string());
    // Patterns are separated by semicolons and ignore letter case, so "*.vlt" takes in "b.VLT".
    // Setting the pattern adds no PathChange; the one in the log comes from setPath.
    f.File1.setPattern("*.dat;*.vlt");
    f.File1.setPath(f.Dir1.path());
    EXPECT_EQ(f.File1.items(), (std::vector<std::string>{"a.dat", "b.VLT"}));
    EXPECT_EQ(log, (Log{"Dir1.Change " + root.string(), "Dir1.Change " + (root / "cases").string(),
                        "File1.PathChange"}));
    fs::remove_all(root);
}

}  // namespace
}  // namespace ui
