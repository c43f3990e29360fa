// The program runs headless: its windows are built on first use and built afresh after an unload.
#include "app/program.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

struct ProgramTest : ::testing::Test {
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    testing::TempFolder folder;
    testing::TempFolder machine;
    Program program{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};
    std::vector<ui::Form*> loaded;
    std::vector<std::string> loadedNames;
    void SetUp() override {
        program.screen().watchForms([this](ui::Form& f, bool added) {
            if (!added) return;
            loaded.push_back(&f);
            loadedNames.push_back(f.name());
        });
    }
};

TEST_F(ProgramTest, BuildsTheMainWindowOnFirstUseAndLoadsItOnce) {
    EXPECT_FALSE(program.form1Window().loaded());
    EXPECT_EQ(program.folder(), folder.folder());
    Form1& main = program.form1();
    EXPECT_TRUE(main.loaded());
    EXPECT_FALSE(main.visible());
    EXPECT_EQ(&program.form1(), &main);
    // The main window first; its start-up loads the document window, hidden.
    EXPECT_EQ(loadedNames, (std::vector<std::string>{"Form1", "Form5"}));
    EXPECT_EQ(loaded.front(), &main);
    EXPECT_EQ(main.caption().rfind("VELTRANE", 0), 0u);
    EXPECT_EQ(main.width(), 9780);
    EXPECT_EQ(main.height(), 7230);
}

TEST_F(ProgramTest, AfterAnUnloadTheNextUseGivesAFreshInstanceWithItsStartingValues) {
    Form1& first = program.form1();
    first.show();
    first.setCaption("changed");
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("You are about to exit the program");
    ASSERT_TRUE(ui::user::close(first));
    EXPECT_TRUE(program.ended());
    Form1& second = program.form1();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.caption(), "VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING");
    EXPECT_TRUE(second.loaded());
    // Two main windows were loaded (showing the first one also loads the document window).
    EXPECT_EQ(std::count(loadedNames.begin(), loadedNames.end(), "Form1"), 2);
}

TEST_F(ProgramTest, AWindowUnloadedInsideItsOwnHandlerOutlivesTheHandler) {
    Form1& first = program.form1();
    first.show();
    std::string captionAfter;
    Form1* fresh = nullptr;
    dialogs.expectMessage(ui::Answer::Yes).withTextContaining("You are about to exit the program");
    first.onClick = [&] {
        first.unload();
        fresh = &program.form1();
        captionAfter = first.caption();  // the old instance is still there until the click ends
    };
    ui::user::click(first);
    EXPECT_EQ(captionAfter, "VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&program.form1(), fresh);
    EXPECT_FALSE(fresh->unloaded());
}

}  // namespace
}  // namespace velt
