// Yes to the offer closes a running velt07 through its key socket, then starts the installer: velt07
// closes through its exit steps (asking to save a changed case first), and nothing closes when the
// installer is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/key_listener.h"
#include "app/testing/program_parts.h"
#include "clientfiles/client_files.h"
#include "companions/updatecheck/update_check.h"
#include "mainscreen/exit_steps.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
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

// A running velt07 listening on its key socket, and the update check of the same program folder
// with a list that names a file the folder lacks.
struct UpdateWithVelt07 : ::testing::Test {
    testing::TempFolder runtime;
    testing::ProgramParts velt07;
    std::optional<KeyListener> listener;
    testing::TempFolder top;
    ui::testing::ScriptedDialogs dialogs;
    InstallerDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    std::optional<UpdateCheckForm> check;

    void SetUp() override {
        velt07.program.form1().show();
        listener.emplace(runtime / "veltrane" / "velt07.socket");
        ASSERT_TRUE(listener->listening());
        ASSERT_TRUE(writeLines(top / "vltupdateflag.txt", {"0"}));
        desktop.velt07Ended = [this] { return velt07.program.ended(); };
        UpdateCheckParts parts;
        parts.programFolder = velt07.folder.folder();
        parts.flagFile = (top / "vltupdateflag.txt").string();
        parts.download = [](const std::string&, const std::string& path) {
            return static_cast<bool>(writeLines(path, {"velt07--1"}));
        };
        parts.sendKeys = [this](const KeyRequest& request, std::chrono::milliseconds wait) {
            return sendKeyRequest(request, wait, listener->path());
        };
        check.emplace(screen, parts);
    }
    void installer() {
        const fs::path path = velt07.folder / kInstallerName;
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, fs::perms::owner_all);
    }
    // The user types a name on the main window: the case has changed.
    void changeTheCase() {
        Form1& main = velt07.program.form1();
        main.List1.setListIndex(1);
        ASSERT_TRUE(ui::user::type(main.Text1, "Jensen"));
        ASSERT_TRUE(caseChanged(velt07.program));
    }
    // Yes to the offer (answered first) while velt07's event loop waits for a request; true when one
    // came.
    bool acceptTheOffer() {
        bool served = false;
        std::thread loop([&] {
            served =
                listener->serveOne([&](const KeyRequest& r) { return velt07.program.keyRequest(r); }, 3000ms);
        });
        check->show();
        check->Timer1.fire();
        loop.join();
        EXPECT_TRUE(check->ended());
        return served;
    }
    std::string installerPath() const { return velt07.folder.folder() + kInstallerName; }
};

TEST_F(UpdateWithVelt07, WithoutTheInstallerVelt07KeepsRunningWithItsCaseAndOneMessageIsShown) {
    changeTheCase();
    dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    dialogs.expectMessage(ui::Answer::OK).withTextContaining("you will find it at www.veltrane.example.");
    EXPECT_FALSE(acceptTheOffer()) << "velt07 is not asked to close";
    EXPECT_FALSE(velt07.program.ended());
    EXPECT_EQ(velt07.program.form1().Text1.text(), "Jensen");
    EXPECT_TRUE(caseChanged(velt07.program));
    EXPECT_TRUE(velt07.dialogs.records().empty()) << "velt07 asked nothing";
    EXPECT_TRUE(desktop.started.empty());
}

// The user works in the affidavit window, the main window hidden: the changed case is still offered
// for saving before velt07 closes.
TEST_F(UpdateWithVelt07, TheQuestionComesAlsoWhileAnotherWindowOfVelt07IsInFront) {
    installer();
    changeTheCase();
    ASSERT_TRUE(ui::user::click(velt07.program.form1().Command14));
    ASSERT_FALSE(velt07.program.form1().visible());
    velt07.dialogs.expectMessage(ui::Answer::No).withText(kSaveBeforeUpdate);
    dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    EXPECT_TRUE(acceptTheOffer());
    velt07.dialogs.checkDone();
    EXPECT_TRUE(velt07.program.ended());
    EXPECT_EQ(desktop.endedAtStart, std::vector<bool>{true});
}

TEST_F(UpdateWithVelt07, AnUnchangedCaseClosesWithoutAQuestionThenTheInstallerStarts) {
    installer();
    dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    EXPECT_TRUE(acceptTheOffer());
    EXPECT_TRUE(velt07.program.ended());
    EXPECT_TRUE(velt07.dialogs.records().empty()) << "velt07 asked nothing";
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, installerPath());
    EXPECT_TRUE(desktop.started[0].arguments.empty());
    EXPECT_EQ(desktop.endedAtStart, std::vector<bool>{true});
    EXPECT_EQ(dialogs.records().size(), 1u) << "no notice";
}

TEST_F(UpdateWithVelt07, AChangedCaseIsOfferedForSavingAndCancelKeepsVelt07Running) {
    installer();
    changeTheCase();
    velt07.dialogs.expectMessage(ui::Answer::Cancel)
        .withText(kSaveBeforeUpdate)
        .withTitle(kSaveBeforeUpdateTitle)
        .withButtons(ui::Buttons::YesNoCancel)
        .withDefaultButton(2);
    dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    EXPECT_TRUE(acceptTheOffer());
    velt07.dialogs.checkDone();
    EXPECT_FALSE(velt07.program.ended());
    EXPECT_EQ(velt07.program.form1().Text1.text(), "Jensen");
    EXPECT_TRUE(desktop.started.empty()) << "no installer";
    EXPECT_EQ(dialogs.records().size(), 1u) << "no notice";
}

TEST_F(UpdateWithVelt07, YesSavesTheCaseThroughSaveAFileBeforeVelt07Closes) {
    installer();
    changeTheCase();
    const std::string file = (top / "jensen.vlt").string();
    velt07.dialogs.expectMessage(ui::Answer::Yes).withText(kSaveBeforeUpdate);
    velt07.dialogs.expectSaveFile(file);
    velt07.dialogs.expectMessage().withTitle("File Saved Successfully");
    dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    EXPECT_TRUE(acceptTheOffer());
    velt07.dialogs.checkDone();
    EXPECT_TRUE(velt07.program.ended());
    const auto saved = readLines(file);
    ASSERT_TRUE(saved);
    EXPECT_NE(std::find(saved->begin(), saved->end(), "Jensen"), saved->end());
    EXPECT_EQ(desktop.endedAtStart, std::vector<bool>{true});
}

TEST_F(UpdateWithVelt07, NoClosesWithoutSavingAndASaveThatDoesNotHappenKeepsVelt07Running) {
    {
        installer();
        changeTheCase();
        // The save dialog cancelled: nothing saved, so nothing closes.
        velt07.dialogs.expectMessage(ui::Answer::Yes).withText(kSaveBeforeUpdate);
        velt07.dialogs.expectSaveFile(std::nullopt);
        dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
        EXPECT_TRUE(acceptTheOffer());
        velt07.dialogs.checkDone();
        EXPECT_FALSE(velt07.program.ended());
        EXPECT_TRUE(desktop.started.empty());
    }
    // No: velt07 closes unsaved, then the installer starts.
    velt07.dialogs.expectMessage(ui::Answer::No).withText(kSaveBeforeUpdate);
    ASSERT_TRUE(velt07.program.keyRequest({"VELTRANE", kUpdateEndKeys}) == KeyHandled::Done);
    EXPECT_TRUE(velt07.program.ended());
}

}  // namespace
}  // namespace velt
