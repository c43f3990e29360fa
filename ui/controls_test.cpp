// The rules of code writes: which handlers each write runs, and which it must not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/test_support.h"

namespace ui {
namespace {

using test::Log;

// Writes to a form's controls from code and checks what comes of it: the handlers that run, the
// state left behind and the notices that watchers hear. The code writes are table-driven: each row
// gives an optional setup, one write, the exact handler log expected and an optional check of the
// state afterwards. Separate tests build their own bench and form for sorted lists, row geometry,
// folder rows, watchers, stored colours and control arrays. In each of them the bench is declared
// before the form, so the screen outlives the form that refers to it.
struct WriteCase {
    const char* what;
    std::function<void(test::SampleForm&)> before;  // not logged
    std::function<void(test::SampleForm&)> write;
    Log handlers;
    std::function<void(test::SampleForm&)> check;
};

class CodeWrites : public ::testing::TestWithParam<WriteCase> {};

// Recording starts only after the setup step, so events raised by showing the form or by `before`
// stay out of the log.
TEST_P(CodeWrites, RunTheHandlersTheRulesName) {
    const WriteCase& c = GetParam();
    test::Bench bench;
    test::SampleForm form(bench.screen);
    form.show();
    Log log;
    // A row may leave this null, and calling an empty std::function would throw.
    if (c.before) c.before(form);
    test::record(form, log);
    c.write(form);
    // The whole log is compared, so an extra handler or a different order fails as much as a
    // missing one.
    EXPECT_EQ(log, c.handlers);
    if (c.check) c.check(form);
}

// An empty handler list is an expectation too: the write must run nothing.
const WriteCase kWrites[] = {
    {"check value changed", nullptr, [](auto& f) { f.Check1.setValue(1); }, {"Check1.Click"}, nullptr},
    {"check value written as held", nullptr, [](auto& f) { f.Check1.setValue(0); }, {}, nullptr},
    {"check grayed",
     [](auto& f) { f.Check1.setValue(1); },
     [](auto& f) { f.Check1.setValue(2); },
     {"Check1.Click"},
     nullptr},
    {"list text written as an item",
     nullptr,
     [](auto& f) { f.Combo1.setText("Yes"); },
     {},
     [](auto& f) { EXPECT_EQ(f.Combo1.listIndex(), 1); }},
    {"list text written that is no item",
     [](auto& f) { f.Combo1.setListIndex(1); },
     [](auto& f) { f.Combo1.setText("0"); },
     {},
     [](auto& f) {
         EXPECT_EQ(f.Combo1.text(), "0");
         // Row 1 was selected by the setup; a text matching no item drops the selection without a
         // Click.
         EXPECT_EQ(f.Combo1.listIndex(), -1);
     }},
    {"editable combo text written", nullptr, [](auto& f) { f.Combo2.setText("Single"); }, {}, nullptr},
    {"list index set",
     nullptr,
     [](auto& f) { f.Combo1.setListIndex(1); },
     {"Combo1.Click"},
     [](auto& f) { EXPECT_EQ(f.Combo1.text(), "Yes"); }},
    {"list index set to the row already selected",
     [](auto& f) { f.Combo1.setListIndex(1); },
     [](auto& f) { f.Combo1.setListIndex(1); },
     {"Combo1.Click"},
     nullptr},
    {"list box index set",
     nullptr,
     [](auto& f) { f.List1.setListIndex(2); },
     {"List1.Click"},
     [](auto& f) { EXPECT_EQ(f.List1.text(), "Biweekly"); }},
    {"list box index set to none",
     [](auto& f) { f.List1.setListIndex(2); },
     [](auto& f) { f.List1.setListIndex(-1); },
     {"List1.Click"},
     [](auto& f) { EXPECT_EQ(f.List1.text(), ""); }},
    {"items added and removed",
     [](auto& f) { f.List1.setListIndex(2); },
     [](auto& f) {
         // The selected item starts at row 2, moves to 3 when "Daily" goes in at 0, and returns to
         // 2 when row 1 is removed. The selection stays on the same item, with no Click.
         f.List1.addItem("Daily", 0);
         f.List1.removeItem(1);
     },
     {},
     [](auto& f) { EXPECT_EQ(f.List1.listIndex(), 2); }},
    {"label caption changed",
     nullptr,
     [](auto& f) { f.Label1.setCaption("$50.00"); },
     {"Label1.Change"},
     nullptr},
    {"label caption written as held",
     [](auto& f) { f.Label1.setCaption("$50.00"); },
     [](auto& f) { f.Label1.setCaption("$50.00"); },
     {},
     nullptr},
    {"text changed", nullptr, [](auto& f) { f.Text1.setText("1234.50"); }, {"Text1.Change"}, nullptr},
    {"text written as held",
     [](auto& f) { f.Text1.setText("1234.50"); },
     [](auto& f) { f.Text1.setText("1234.50"); },
     {},
     nullptr},
    {"text longer than MaxLength written by code",
     [](auto& f) { f.Text1.setMaxLength(3); },
     [](auto& f) { f.Text1.setText("12345"); },
     {"Text1.Change"},
     [](auto& f) { EXPECT_EQ(f.Text1.text(), "12345"); }},
    {"press", nullptr, [](auto& f) { f.Command1.press(); }, {"Command1.Click"}, nullptr},
    {"press on a disabled hidden button",
     [](auto& f) {
         f.Command1.setEnabled(false);
         f.Command1.setVisible(false);
     },
     [](auto& f) { f.Command1.press(); },
     {"Command1.Click"},
     nullptr},
    {"option set clears its siblings in the same frame only",
     [](auto& f) { f.Option3.setValue(true); },
     [](auto& f) { f.Option2.setValue(true); },
     {"Option2.Click"},
     [](auto& f) {
         // Option1 starts out set and shares a container with Option2, so it is cleared, and
         // without a Click of its own. Option3 belongs to another group and keeps its value.
         EXPECT_FALSE(f.Option1.value());
         EXPECT_TRUE(f.Option3.value());
     }},
    {"option cleared", nullptr, [](auto& f) { f.Option1.setValue(false); }, {}, nullptr},
    {"option set as held", nullptr, [](auto& f) { f.Option1.setValue(true); }, {}, nullptr},
    {"focus to another field",
     nullptr,
     [](auto& f) { EXPECT_TRUE(f.Text2.setFocus()); },
     {"Text1.LostFocus", "Text2.GotFocus"},
     nullptr},
    {"focus to the field that has it",
     nullptr,
     [](auto& f) { EXPECT_TRUE(f.Text1.setFocus()); },
     {},
     nullptr},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// two descriptions must not differ in punctuation alone. "check value changed" becomes
// "check_value_changed".
INSTANTIATE_TEST_SUITE_P(Rules, CodeWrites, ::testing::ValuesIn(kWrites), [](const auto& info) {
    std::string n = info.param.what;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(ComboBox, SortedListsPlaceItemsBlindToCase) {
    test::Bench bench;
    test::SampleForm f(bench.screen);
    ComboBox& box = f.Combo2;
    box.clear();
    box.setSorted(true);
    for (const char* item : {"beta", "Alpha", "gamma", "Beta2"})
        box.addItem(item);
    // A plain byte comparison would put "Beta2" ahead of "beta", as capitals sort before small
    // letters.
    EXPECT_EQ(box.items(), (std::vector<std::string>{"Alpha", "beta", "Beta2", "gamma"}));
    // "Beta2" came last and went in at 2, between "beta" at 1 and "gamma", which moved to 3.
    EXPECT_EQ(box.newIndex(), 2);
}

TEST(ListBox, RowUnderAPointFollowsTopIndex) {
    test::Bench bench;
    test::SampleForm f(bench.screen);
    ListBox& list = f.List1;  // rows 195 twips high
    EXPECT_EQ(list.rowAt(0), 0);
    EXPECT_EQ(list.rowAt(194), 0);
    // 595 / 195 gives row 3, the last of four; 780 is the first height below it.
    EXPECT_EQ(list.rowAt(195 * 3 + 10), 3);
    EXPECT_EQ(list.rowAt(195 * 4), -1);
    // Integer division would round -1 / 195 to 0, so a negative height must be told apart from row
    // 0.
    EXPECT_EQ(list.rowAt(-1), -1);
    list.setTopIndex(2);
    // Heights count from the first row shown: 10 lies in the first visible row, which is now row
    // 2.
    EXPECT_EQ(list.rowAt(10), 2);
    EXPECT_EQ(list.rowAt(list.rowY(3)), 3);
}

TEST(DirListBox, ShowsOneRowALevelFromTheRootThenTheSubFolders) {
    test::Bench bench;
    Form form(bench.screen, "Sample");
    DirListBox folders(form, "Dir1");
    ASSERT_TRUE(folders.setPath("/"));
    EXPECT_EQ(folders.levels(), std::vector<std::string>{"/"});
    const std::vector<std::string> rows = folders.rowTexts();
    ASSERT_EQ(rows.size(), 1 + static_cast<size_t>(folders.listCount()));
    EXPECT_EQ(rows.front(), "/");
    // Items are full paths, so "/usr" loses its slash and gets two spaces for its one level below
    // the root.
    for (int k = 0; k < folders.listCount(); ++k)
        EXPECT_EQ(rows[static_cast<size_t>(k) + 1], "  " + folders.list(k).substr(1)) << k;

    // Needs a file system that has this folder; the trailing slash is dropped from the path held.
    ASSERT_TRUE(folders.setPath("/usr/share/"));
    EXPECT_EQ(folders.path(), "/usr/share");
    EXPECT_EQ(folders.levels(), (std::vector<std::string>{"/", "/usr", "/usr/share"}));
    // Index 2 is the third level, two below the root, hence four spaces.
    EXPECT_EQ(folders.rowTexts()[2], "    share");
    EXPECT_EQ(folders.listIndex(), -1) << "the folder itself, nothing below it selected";
}

TEST(Watchers, HearEachChangeOnceAndNothingForAWriteOfTheValueHeld) {
    test::Bench bench;
    test::SampleForm f(bench.screen);
    std::vector<Property> heard;
    f.Label1.watch([&](Property p) { heard.push_back(p); });
    f.Label1.setCaption("a");
    f.Label1.setCaption("a");
    f.Label1.setBackColor(rgb(255, 255, 224));
    // Only the height differs from what the label holds, so a single notice comes from the four
    // values.
    f.Label1.move(0, 0, 0, 100);
    EXPECT_EQ(heard, (std::vector<Property>{Property::Caption, Property::BackColor, Property::Height}));
}

TEST(Colors, StoredSystemColoursMapToTheSchemeAndRgbStaysAsIs) {
    // The high bit marks a system colour and the low byte is its index, here 5.
    EXPECT_EQ(colorFromStored(0x80000005LL), systemColor(5));
    // 14745599 is 0xE0FFFF. Red sits in the lowest byte, so it reads as red 255, green 255, blue
    // 224.
    EXPECT_EQ(colorFromStored(14745599), rgb(255, 255, 224));
    EXPECT_EQ(colorFromStored(0x00FFF0F8), rgb(248, 240, 255));
}

// A window with control arrays like the forms-information panels.
class PanelForm : public Form {
  public:
    // The members declared below are already built when this body runs, so the frame can be used
    // here.
    explicit PanelForm(Screen& s) : Form(s, "Panel") {
        // Element 0 is the lowest, which makes it the template for the elements loaded later.
        Text1.load(0).setVisible(false);
        Text1(0).setMaxLength(30);
        Text1(0).setBackColor(color::White);
        Text1(0).setContainer(&Frame1);
    }
    // Declared before the array so that it is destroyed after the elements that name it as their
    // container.
    Frame Frame1{*this, "Frame1"};
    ControlArray<TextBox> Text1{*this, "Text1"};
};

TEST(ControlArray, ElementsTakeAfterTheTemplateAndReportTheirIndex) {
    test::Bench bench;
    std::vector<std::pair<std::string, bool>> notices;
    PanelForm f(bench.screen);
    // Watching starts after construction, so the loading of element 0 is not among the notices.
    f.watchControls([&](Control& c, bool added) { notices.emplace_back(c.name(), added); });
    f.show();
    TextBox& box = f.Text1.load(31);
    EXPECT_EQ(box.name(), "Text1(31)");
    EXPECT_EQ(box.baseName(), "Text1");
    EXPECT_EQ(box.index(), 31);
    EXPECT_EQ(box.maxLength(), 30);
    EXPECT_EQ(box.backColor(), color::White);
    EXPECT_EQ(box.container(), &f.Frame1);
    EXPECT_FALSE(box.visible());
    // The lookup ignores case.
    EXPECT_EQ(f.find("text1(31)"), &box);
    EXPECT_THROW(f.Text1.load(31), std::logic_error);

    Log log;
    // Set after element 31 was loaded and still reached, so handlers may be assigned at any time
    // before the event.
    f.Text1.onChange = [&](int i) { log.push_back("Change " + std::to_string(i)); };
    f.Text1.onLostFocus = [&](int i) { log.push_back("LostFocus " + std::to_string(i)); };
    box.setText("x");
    box.setVisible(true);
    EXPECT_TRUE(box.setFocus());
    // The element has the focus, so its LostFocus runs before it leaves the array. `box` must not
    // be used after this.
    f.Text1.unload(31);
    EXPECT_EQ(log, (Log{"Change 31", "LostFocus 31"}));
    EXPECT_FALSE(f.Text1.exists(31));
    EXPECT_THROW(f.Text1(31), std::out_of_range);
    EXPECT_EQ(f.find("Text1(31)"), nullptr);
    EXPECT_EQ(notices,
              (std::vector<std::pair<std::string, bool>>{{"Text1(31)", true}, {"Text1(31)", false}}));
}

TEST(ControlArray, AnElementUnloadedInItsOwnHandlerLivesUntilTheHandlerReturns) {
    test::Bench bench;
    PanelForm f(bench.screen);
    f.show();
    f.Text1.load(1);
    std::string seen;
    f.Text1.onChange = [&](int i) {
        // Taken before the unload, since looking the element up afterwards would throw.
        TextBox& self = f.Text1(i);
        f.Text1.unload(i);
        seen = self.text();  // still alive: freed at the end of the action
    };
    f.Text1(1).setText("kept");
    EXPECT_EQ(seen, "kept");
    EXPECT_FALSE(f.Text1.exists(1));
}

}  // namespace
}  // namespace ui
