// Yes to the offer ends a running velt07 through its key socket, then starts the installer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/key_listener.h"
#include "app/testing/program_parts.h"
#include "companions/updatecheck/update_check.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

using namespace std::chrono_literals;

// Records whether velt07 had ended when the installer was started.
struct InstallerDesktop : ui::testing::RecordingDesktop {
    std::function<bool()> velt07Ended;
    std::vector<bool> endedAtStart;
    bool start(const ui::StartRequest& request) override {
        endedAtStart.push_back(velt07Ended());
        return RecordingDesktop::start(request);
    }
};

TEST(UpdateCheckWithVelt07, YesEndsVelt07ByAltF9ThenStartsTheInstallerOnce) {
    testing::TempFolder runtime;
    testing::ProgramParts velt07;
    Form1& main = velt07.program.form1();
    main.show();
    KeyListener listener(runtime / "veltrane" / "velt07.socket");
    ASSERT_TRUE(listener.listening());

    testing::TempFolder top;
    const std::string folder = top.folder();
    ASSERT_TRUE(writeLines(top / "vltupdateflag.txt", {"0"}));
    ui::testing::ScriptedDialogs dialogs;
    InstallerDesktop desktop;
    desktop.velt07Ended = [&] { return velt07.program.ended(); };
    ui::Screen screen(dialogs, desktop);
    UpdateCheckParts parts;
    parts.programFolder = folder;
    parts.flagFile = (top / "vltupdateflag.txt").string();
    // The list names a file the folder lacks.
    parts.download = [](const std::string&, const std::string& path) {
        return static_cast<bool>(writeLines(path, {"velt07--1"}));
    };
    parts.sendKeys = [&](const KeyRequest& request, std::chrono::milliseconds wait) {
        return sendKeyRequest(request, wait, listener.path());
    };
    UpdateCheckForm check(screen, parts);
    dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);

    // velt07's event loop, waiting for the request.
    bool served = false;
    std::thread loop([&] {
        served = listener.serveOne([&](const KeyRequest& r) { return pressKeys(velt07.program.screen(), r); },
                                   10000ms);
    });
    check.show();
    check.Timer1.fire();
    loop.join();

    EXPECT_TRUE(served);
    EXPECT_TRUE(velt07.program.ended());
    EXPECT_TRUE(velt07.dialogs.records().empty()) << "velt07 asked nothing";
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, folder + "Veltrane-Internet-Update");
    EXPECT_TRUE(desktop.started[0].arguments.empty());
    EXPECT_EQ(desktop.endedAtStart, std::vector<bool>{true});
    EXPECT_EQ(dialogs.records().size(), 1u) << "no notice";
    EXPECT_TRUE(check.ended());
}

}  // namespace
}  // namespace velt
