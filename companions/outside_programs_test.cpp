// velt07's buttons start the companion programs of the program folder: the real binaries, started
// as the front end starts them (an argument vector, the current folder, no waiting). Each must still
// be running a moment later, showing its window, and is then ended by this test.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/program.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

extern char** environ;

namespace velt {
namespace {

namespace fs = std::filesystem;
using ui::user::click;

class SpawningDesktop : public ui::testing::RecordingDesktop {
  public:
    bool start(const ui::StartRequest& request) override {
        RecordingDesktop::start(request);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!request.workingFolder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, request.workingFolder.c_str());
        std::vector<std::string> words{request.program};
        words.insert(words.end(), request.arguments.begin(), request.arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int result =
            posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (result != 0) return false;
        running.push_back(pid);
        return true;
    }
    std::vector<pid_t> running;
};

class CompanionsFromVelt07 : public ::testing::Test {
  protected:
    CompanionsFromVelt07() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        folder.seedFromData();
        for (const char* name : {"lexreader", "vlt-help", "vltwpselect", "vltcopy"})
            fs::create_symlink(fs::path(VELT_PROGRAM_FOLDER) / name, folder / name);
        main.show();
    }
    ~CompanionsFromVelt07() override {
        for (const pid_t pid : desktop.running) {
            if (pid < 0) continue;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // The one program started since the last look: the program folder's `name`, without arguments,
    // still running a moment later; then it is ended.
    void expectRunning(const std::string& name) {
        ASSERT_EQ(desktop.started.size(), seen + 1) << name;
        const ui::StartRequest& request = desktop.started.back();
        ++seen;
        EXPECT_EQ(request.program, folder.folder() + name);
        EXPECT_TRUE(request.arguments.empty());
        ASSERT_EQ(desktop.running.size(), seen) << name << " could not be started";
        const pid_t pid = desktop.running.back();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << name << " ended at once, status " << status;
        ::kill(pid, SIGTERM);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << name << " status " << status;
        desktop.running.back() = -1;
    }

    testing::TempFolder folder, machine;
    ui::testing::ScriptedDialogs dialogs;
    SpawningDesktop desktop;
    Program program{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};
    Form1& main = program.form1();
    size_t seen = 0;
};

TEST_F(CompanionsFromVelt07, EachButtonStartsItsProgram) {
    ASSERT_TRUE(click(main.Command2));  // Guidelines
    expectRunning("lexreader");
    ASSERT_TRUE(click(main.Command6));  // HELP
    expectRunning("vlt-help");

    // The forms menu's row 12.
    ui::user::mouseMove(main.Command5, 10, 10);
    ASSERT_TRUE(main.List4.visible());
    ASSERT_EQ(main.List4.list(12), "  Select A Word Processor");
    ASSERT_TRUE(ui::user::selectRow(main.List4, 12));
    expectRunning("vltwpselect");

    // The configuration window's button and its label.
    ui::user::key(main, ui::key::F2, ui::shift::Alt);
    Form17& configuration = program.form17();
    ASSERT_TRUE(configuration.visible());
    ASSERT_TRUE(click(configuration.Command3));
    expectRunning("vltwpselect");
    ASSERT_TRUE(click(configuration.Label4));
    expectRunning("vltwpselect");
    ASSERT_TRUE(ui::user::activate(main));

    // The client-files panel's label.
    ASSERT_TRUE(click(main.Command4));
    ASSERT_TRUE(main.Frame13.visible());
    ASSERT_TRUE(click(main.Label2));
    expectRunning("vltcopy");
    EXPECT_TRUE(dialogs.records().empty());
}

}  // namespace
}  // namespace velt
