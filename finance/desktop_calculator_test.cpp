// The desktop calculator from the main window's menu and the finance calculator's button: a running
// calculator is raised, else the desktop's calculator entry starts, from temporary XDG folders.
#include "finance/desktop_calculator.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/program.h"
#include "app/testing/program_parts.h"
#include "finance/finance_window.h"
#include "shared/testing/temp_folder.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

// XDG_DATA_HOME and XDG_DATA_DIRS point into a fresh folder for the test; put back afterwards.
class XdgFolders {
  public:
    // The old values are copied into saved_ before setenv changes them, as the pointer from getenv
    // may not outlive that change. A variable that was not set is kept as nullopt, which is
    // different from one set to an empty text.
    XdgFolders() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            const char* value = getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // The folders have to exist before entry() writes into them, since an ofstream creates a
        // file but no folder.
        std::filesystem::create_directories(home() / "applications");
        std::filesystem::create_directories(system() / "applications");
        setenv("XDG_DATA_HOME", home().c_str(), 1);
        setenv("XDG_DATA_DIRS", system().c_str(), 1);
    }
    // The body of a destructor runs before its members go, so the variables stop pointing into
    // root_ before root_ itself is destroyed.
    ~XdgFolders() {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    std::filesystem::path home() const { return root_ / "home"; }
    std::filesystem::path system() const { return root_ / "system"; }
    // The body follows the group header and the Type line, so it consists of further keys, each
    // with its own line end.
    void entry(const std::filesystem::path& data, const std::string& id, const std::string& body) const {
        std::ofstream(data / "applications" / id) << "[Desktop Entry]\nType=Application\n" << body;
    }

  private:
    testing::TempFolder root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An entry that could be started is present in every case, so an empty started list shows that the
// window took precedence and not that there was nothing to start.
TEST(DesktopCalculator, RaisesARunningCalculatorAndStartsNothing) {
    XdgFolders xdg;
    xdg.entry(xdg.system(), "calc.desktop", "Name=Calc\nExec=calc-program\nCategories=Utility;Calculator;\n");
    const struct {
        std::vector<std::string> windows;
        std::string raised;
    } cases[] = {
        {{"Inbox - Mail", "Calculator"}, "Calculator"},
        {{"CALCULATOR - scientific", "notes"}, "CALCULATOR - scientific"},
        {{"Calculator", "calc"}, "calc"},  // an exact title first
    };
    // A new desktop for each case keeps the windows activated by one case out of the comparison of
    // the next.
    for (const auto& c : cases) {
        ui::testing::RecordingDesktop desktop;
        desktop.windows = c.windows;
        EXPECT_EQ(finance::showDesktopCalculator(desktop), finance::CalculatorShown::Raised);
        EXPECT_EQ(desktop.activatedWindows, std::vector<std::string>{c.raised});
        EXPECT_TRUE(desktop.started.empty());
    }
}

TEST(DesktopCalculator, StartsTheDesktopEntryOfTheCalculatorCategory) {
    XdgFolders xdg;
    xdg.entry(xdg.system(), "editor.desktop",
              "Name=Editor\nExec=editor %F\nCategories=Utility;TextEditor;\n");
    // The quotes keep the path with its blank as one argument, and %U, which stands for files or
    // addresses to open, leaves no argument behind: two arguments remain after the program.
    xdg.entry(xdg.system(), "org.example.Calc.desktop",
              "Name=Calc\nExec=\"/opt/my calc/bin/calc\" --mode basic %U\nCategories=Utility;Calculator;\n");
    ui::testing::RecordingDesktop desktop;
    desktop.windows = {"Inbox - Mail", "My calc"};  // "My calc" does not begin with "calc"
    EXPECT_EQ(finance::showDesktopCalculator(desktop), finance::CalculatorShown::Started);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, "/opt/my calc/bin/calc");
    EXPECT_EQ(desktop.started[0].arguments, (std::vector<std::string>{"--mode", "basic"}));
    EXPECT_TRUE(desktop.activatedWindows.empty());

    // One that cannot start: there is nothing else.
    desktop.started.clear();
    // The recording desktop notes the attempt even when it answers false. One attempt and not two
    // shows that the editor, which lacks the category, was not tried in place of the calculator.
    desktop.startResult = false;
    EXPECT_EQ(finance::showDesktopCalculator(desktop), finance::CalculatorShown::None);
    EXPECT_EQ(desktop.started.size(), 1u);
}

// The base class is built before the members, so program exists when main is bound to its form.
// The data is seeded in the constructor body and the form shown in SetUp, after that.
class CalculatorPress : public ::testing::Test, protected testing::ProgramParts {
  protected:
    CalculatorPress() { folder.seedFromData(); }
    void SetUp() override { main.show(); }
    // The pointer moves over Command7 before a row of List5 is chosen, as a user would do it. Row
    // 0 leads to the desktop's calculator, row 1 to the finance calculator.
    void menuRow(int row) {
        user::mouseMove(main.Command7, 100, 100);
        ASSERT_TRUE(user::selectRow(main.List5, row));
    }
    XdgFolders xdg;
    Form1& main = program.form1();
};

// Three presses on one running program: with a window, with neither window nor entry, and with an
// entry alone. The order matters, because the started list has to be still empty when the last
// press adds its one program.
TEST_F(CalculatorPress, TheMenuRowRaisesOrStartsAndSaysWhenThereIsNone) {
    desktop.windows = {"Calculator"};
    menuRow(0);
    EXPECT_EQ(desktop.activatedWindows, std::vector<std::string>{"Calculator"});
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_FALSE(main.List5.visible());
    EXPECT_FALSE(program.financeWindow().loaded());

    desktop.windows.clear();
    // No entry either: said so.
    dialogs.expectMessage(ui::Answer::OK).withText("No calculator program was found on this computer.");
    menuRow(0);
    dialogs.checkDone();
    EXPECT_TRUE(desktop.started.empty());

    // The entry is written while the program runs, so this press succeeds only if the folders are
    // read again at the press and the earlier failure is not remembered.
    xdg.entry(xdg.home(), "calc.desktop", "Name=Calc\nExec=calc-program\nCategories=Calculator;\n");
    menuRow(0);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, "calc-program");
    EXPECT_TRUE(desktop.started[0].arguments.empty());
    dialogs.checkDone();
}

// Exactly one message is expected for the first press. Whether the calculator is missing or
// raised, the focus ends on Command5 and the finance window stays loaded.
TEST_F(CalculatorPress, TheButtonSaysOnceWhenThereIsNone) {
    menuRow(1);
    Finance& finance = program.finance();
    dialogs.expectMessage(ui::Answer::OK).withText("No calculator program was found on this computer.");
    ASSERT_TRUE(user::click(finance.Command2));
    dialogs.checkDone();
    EXPECT_TRUE(finance.Command5.hasFocus());
    EXPECT_TRUE(finance.visible()) << "the calculator stays open";

    desktop.windows = {"calculator"};
    ASSERT_TRUE(user::click(finance.Command2));
    EXPECT_EQ(desktop.activatedWindows, std::vector<std::string>{"calculator"});
    EXPECT_TRUE(finance.Command5.hasFocus());
    EXPECT_TRUE(program.financeWindow().loaded());
}

}  // namespace
}  // namespace velt
