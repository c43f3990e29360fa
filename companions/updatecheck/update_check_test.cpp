// The update check against a local server: what it fetches, what it compares, what it records in
// the flag file and what it offers.
#include "companions/updatecheck/update_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "companions/download/download.h"
#include "companions/download/testing/test_server.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TestServer;

// The tests count requests for this same path, so a form that asked for another address would show
// up as a count of 0.
constexpr const char* kListPath = "/2007autoupdate/filelist.htm";

// One run of the check: a program folder whose site setting names the local server, the flag file
// as velt07 leaves it at start-up ("0"), and velt07's key socket answering as set.
struct Rig {
    TempFolder top;
    std::string folder = (top / "program").string() + "/";
    fs::path flag = top / "vltupdateflag.txt";
    TestServer server;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    // Read at the moment the form sends its keys, so a test may set it after the Rig is built but
    // before run().
    KeySendResult keys = KeySendResult::NoProgram;
    std::vector<KeyRequest> keyRequests;
    // Declared last and so destroyed first, while the screen, dialogs and desktop it works with
    // still exist.
    std::unique_ptr<UpdateCheckForm> form;

    Rig() {
        // These limits are shared by the whole process. One second each keeps a stalled request
        // from holding up the tests, and the destructor puts the defaults back for whatever runs
        // next.
        downloadLimits().connect = std::chrono::milliseconds(1000);
        downloadLimits().transfer = std::chrono::milliseconds(1000);
        fs::create_directory(top / "program");
        // The first line is the site the list is fetched from, which is how the form reaches the
        // local server instead of a public one.
        EXPECT_TRUE(
            writeLines(folder + "vlt-website.txt", {server.address(), "https://secure.veltrane.example"}));
        // writeLines ends the line with CR LF, so a flag nobody has touched reads back as "0\r\n".
        EXPECT_TRUE(writeLines(flag, {"0"}));
        UpdateCheckParts parts;
        parts.programFolder = folder;
        parts.flagFile = flag.string();
        // The real download, capped at kUpdateListLimit; the row with the overlong list depends on
        // this cap.
        parts.download = [](const std::string& address, const std::string& path) {
            return downloadfile(address, path, kUpdateListLimit);
        };
        // Captures this, so a Rig has to stay where it was built. The wait is ignored: the answer
        // comes at once, even for TimedOut.
        parts.sendKeys = [this](const KeyRequest& request, std::chrono::milliseconds) {
            keyRequests.push_back(request);
            return keys;
        };
        form = std::make_unique<UpdateCheckForm>(screen, parts);
    }
    ~Rig() { downloadLimits() = DownloadLimits{}; }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // form measures the file.
    void file(const std::string& name, const std::string& bytes) { std::ofstream(folder + name) << bytes; }
    // The installer in the program folder, a program the user can start.
    void installer() {
        file(kInstallerName, "#!/bin/sh\n");
        fs::permissions(folder + kInstallerName, fs::perms::owner_all);
    }
    void serve(const std::string& list) { server.set(kListPath, 200, list); }
    // Shown, then the timer's first tick.
    void run() {
        // Firing by hand spares the real one-second wait. The check and its messages are over when
        // this returns, so expected messages must be queued before the call.
        form->show();
        form->Timer1.fire();
    }
    // The substitute text keeps a missing file apart from an empty one.
    std::string flagText() const { return readBytes(flag).value_or("(missing)"); }
    std::string stored() { return readBytes(folder + kUpdateListName).value_or("(missing)"); }
    // Compares the whole text and adds each match as 0 or 1, so notices and failure messages are
    // not counted as offers.
    int offers() const {
        int n = 0;
        for (const auto& r : dialogs.records())
            n += r.message.text == kUpdateOffer;
        return n;
    }
};

TEST(UpdateCheck, ComparesTheListAndRecordsThatTheServerWasReached) {
    struct Row {
        const char* what;
        int status;
        std::string list;
        std::map<std::string, std::string> files;
        bool offer;
        const char* flag;
        const char* stored;  // the list file afterwards; nullptr: as served
    };
    // Each file is as many bytes long as its place in the row: "c" holds "333" and so matches the
    // entry "c--3".
    const std::map<std::string, std::string> installed = {
        {"a", "1"}, {"b", "22"}, {"c", "333"}, {"d", "4444"}};
    // The flag shows how far the comparison got. "a-1" has no double hyphen and fails before the
    // flag is written, leaving 0; "a--one" has one, so the flag becomes 1 before the size is found
    // unreadable. Neither brings an offer, since a failed comparison ends silently.
    const Row rows[] = {
        {"a CR LF list, every size equal", 200, "a--1\r\nb--2\r\nc--3\r\n", installed, false, "1\r\n",
         nullptr},
        {"an LF list, every size equal", 200, "a--1\nb--2\nc--3\n", installed, false, "1\r\n",
         "a--1\r\nb--2\r\nc--3\r\n"},
        {"the second entry differs; the later lines are not read", 200, "a--1\r\nb--5\r\nnot an entry\r\n",
         installed, true, "1\r\n", nullptr},
        {"a listed file is missing", 200, "a--1\r\nnew--7\r\n", installed, true, "1\r\n", nullptr},
        {"the list is not on the server", 404, "<html>gone</html>", installed, false, "0\r\n", "(missing)"},
        {"a name outside the program folder, that file of another size", 200, "../outside--1\r\na--1\r\n",
         installed, false, "1\r\n", nullptr},
        {"mixed line ends, the third entry differs", 200, "a--1\nb--2\r\nc--9\nd--4\n", installed, true,
         "1\r\n", "a--1\r\nb--2\r\nc--9\r\nd--4\r\n"},
        {"a line without its two hyphens first", 200, "a-1\r\nb--9\r\n", installed, false, "0\r\n", nullptr},
        {"a size that is no number", 200, "a--one\r\n", installed, false, "1\r\n", nullptr},
        {"a list longer than any update list", 200, "b--5\r\n" + std::string(kUpdateListLimit, 'x'),
         installed, false, "0\r\n", "(missing)"},
    };
    // A new Rig for each row, so no file, flag or request count carries over.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Rig rig;
        for (const auto& [name, bytes] : row.files)
            rig.file(name, bytes);
        // Lies beside the program folder and holds 21 bytes. If "../outside--1" were followed, 21
        // against 1 would bring an offer; the row expects none because the name is refused.
        std::ofstream(rig.top / "outside") << "a file of other bytes";
        rig.server.set(kListPath, row.status, row.list);
        if (row.offer) rig.dialogs.expectMessage(ui::Answer::No).withTitle("Veltrane 2007");
        rig.run();
        EXPECT_TRUE(rig.form->ended());
        EXPECT_EQ(rig.offers(), row.offer ? 1 : 0);
        EXPECT_EQ(rig.dialogs.records().size(), row.offer ? 1u : 0u) << "no other message";
        EXPECT_EQ(rig.flagText(), row.flag);
        // An overlong list leaves no file at all. It is 6 bytes over the limit, and had its
        // beginning been kept, "b--5" against the 2 bytes of b would have brought an offer.
        EXPECT_EQ(rig.stored(), row.stored ? std::string(row.stored) : row.list);
        // One request even after a 404 or an overlong list: the form does not try again by itself.
        EXPECT_EQ(rig.server.count(kListPath), 1);
        EXPECT_TRUE(rig.keyRequests.empty());
        EXPECT_TRUE(rig.desktop.started.empty());
        EXPECT_EQ(rig.form->mousePointer(), 0);
    }
}

TEST(UpdateCheck, WaitsOneSecondWithTheBusyPointerAndCancelEndsBeforeAnyRequest) {
    Rig rig;
    rig.serve("a--1\r\n");
    rig.form->show();
    EXPECT_EQ(rig.form->caption(), "");
    EXPECT_EQ(rig.form->Timer1.interval(), 1000);
    EXPECT_EQ(rig.form->mousePointer(), 11);
    EXPECT_EQ(rig.form->Label2.caption(), "Checking for updates to the 2007 Veltrane");
    ASSERT_TRUE(ui::user::click(rig.form->Command1));
    EXPECT_TRUE(rig.form->ended());
    // A tick that arrives after Cancel must not start the download; the request count of 0 below
    // depends on it.
    rig.form->Timer1.fire();
    EXPECT_EQ(rig.server.requests().size(), 0u);
    EXPECT_EQ(rig.flagText(), "0\r\n");
}

TEST(UpdateCheck, EscInTheFolderListAndTheExitCaptionEndItTooAndTryAgainChecks) {
    {
        Rig rig;
        rig.form->show();
        // With the focus in Dir1 the key arrives while a control is active, so Escape has to work
        // from there as well.
        ASSERT_TRUE(rig.form->Dir1.setFocus());
        ui::user::key(*rig.form, ui::key::Escape);
        EXPECT_TRUE(rig.form->ended());
    }
    {
        Rig rig;
        rig.form->show();
        // Label6 and Label7 lie outside the visible window, so their handlers are called directly
        // rather than through a user's click.
        rig.form->Label6.onClick();
        EXPECT_TRUE(rig.form->ended());
        EXPECT_EQ(rig.server.requests().size(), 0u);
    }
    {
        Rig rig;
        rig.file("a", "1");
        rig.serve("a--1\r\n");
        rig.form->show();
        // No tick is fired here: the click alone runs the check, as the single request and the
        // changed flag show.
        rig.form->Label7.onClick();
        EXPECT_EQ(rig.server.count(kListPath), 1);
        EXPECT_EQ(rig.flagText(), "1\r\n");
    }
}

TEST(UpdateCheck, TheOfferStaysOnTopAndATickMeanwhileStartsNothing) {
    Rig rig;
    rig.serve("missing--1\r\n");
    rig.dialogs.expectMessage(ui::Answer::No)
        .withText(kUpdateOffer)
        .withTitle("Veltrane 2007")
        .withButtons(ui::Buttons::YesNo)
        .withDefaultButton(1)
        .then([&] {
            // Runs while the offer is still open. Without a guard against re-entry, the tick or
            // the button would fetch the list again and stack a second offer on the first; one
            // record and one request rule that out.
            rig.form->Timer1.fire();
            rig.form->Command2.press();
        });
    rig.run();
    ASSERT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_TRUE(rig.dialogs.records()[0].message.aboveAll);
    EXPECT_EQ(rig.server.count(kListPath), 1);
    // No: nothing is started, the flag says the server was reached.
    EXPECT_TRUE(rig.desktop.started.empty());
    EXPECT_TRUE(rig.keyRequests.empty());
    EXPECT_EQ(rig.flagText(), "1\r\n");
}

TEST(UpdateCheck, WithoutVelt07TheNoticeComesFirstAndOnlyOkStartsTheInstaller) {
    for (ui::Answer answer : {ui::Answer::OK, ui::Answer::Cancel}) {
        SCOPED_TRACE(answer == ui::Answer::OK ? "OK" : "Cancel");
        Rig rig;
        rig.serve("missing--1\r\n");
        rig.installer();
        rig.keys = KeySendResult::NoProgram;
        rig.dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
        // Messages are met in the order they are queued, so the notice has to follow the offer.
        // The pointer is examined from inside the notice, because it must be back to normal while
        // the user is reading, not just afterwards.
        rig.dialogs.expectMessage(answer)
            .withText(kCloseFirstNotice)
            .withTitle("Update")
            .withButtons(ui::Buttons::OKCancel)
            .then([&] { EXPECT_EQ(rig.form->mousePointer(), 0); });
        rig.run();
        ASSERT_EQ(rig.keyRequests.size(), 1u);
        EXPECT_EQ(rig.keyRequests[0].caption, "VELTRANE");
        // Written out instead of using kUpdateEndKeys, so a change of that constant fails here.
        EXPECT_EQ(rig.keyRequests[0].keys, "%{F9}");
        if (answer == ui::Answer::OK) {
            ASSERT_EQ(rig.desktop.started.size(), 1u);
            EXPECT_EQ(rig.desktop.started[0].program, rig.folder + "Veltrane-Internet-Update");
            EXPECT_TRUE(rig.desktop.started[0].arguments.empty());
        } else {
            EXPECT_TRUE(rig.desktop.started.empty());
        }
        EXPECT_TRUE(rig.form->ended());
        // The flag records that the server was reached, whatever the user then answers.
        EXPECT_EQ(rig.flagText(), "1\r\n");
    }
}

TEST(UpdateCheck, Velt07ThatDoesNotEndBringsTheNoticeAndAnInstallerThatCannotStartOneMessage) {
    Rig rig;
    rig.serve("missing--1\r\n");
    rig.installer();
    rig.keys = KeySendResult::TimedOut;
    // The recording desktop still notes the attempt when it reports failure, which is why one
    // start is counted below although nothing ran.
    rig.desktop.startResult = false;
    rig.dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    rig.dialogs.expectMessage(ui::Answer::OK).withText(kCloseFirstNotice);
    rig.dialogs.expectMessage(ui::Answer::OK).withText(kInstallerFailed).withTitle("Update");
    rig.run();
    EXPECT_EQ(rig.desktop.started.size(), 1u);
    EXPECT_TRUE(rig.form->ended());
}

// The installer is looked for before velt07 is asked to close: without it nothing ends.
TEST(UpdateCheck, WithoutTheInstallerOneMessageNamesTheSiteAndVelt07IsNotAsked) {
    Rig rig;
    rig.serve("missing--1\r\n");
    // Done would let the installer start, so a form that asked velt07 anyway would fail the checks
    // on both the requests and the starts.
    rig.keys = KeySendResult::Done;
    fs::create_directory(rig.folder + kInstallerName);  // a folder of that name is no program
    const std::string site = rig.server.address().substr(rig.server.address().find("://") + 3);
    rig.dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer);
    rig.dialogs.expectMessage(ui::Answer::OK)
        .withTitle("Veltrane 2007 - Update")
        .withTextContaining("Veltrane-Internet-Update is not in the program folder")
        .withTextContaining("you will find it at " + site + ".")
        .withTextContaining("nothing has been closed and nothing is lost")
        .then([&] { EXPECT_EQ(rig.form->mousePointer(), 0); });
    rig.run();
    EXPECT_TRUE(rig.keyRequests.empty()) << "velt07 is not asked to close";
    EXPECT_TRUE(rig.desktop.started.empty());
    EXPECT_TRUE(rig.form->ended());
    EXPECT_EQ(rig.flagText(), "1\r\n");
}

// velt07 closes through its exit steps, asking to save a changed case: Done starts the installer,
// Kept (the user cancelled there) starts nothing and shows nothing more.
TEST(UpdateCheck, TheInstallerStartsOnlyWhenVelt07HasClosed) {
    for (KeySendResult keys : {KeySendResult::Done, KeySendResult::Kept}) {
        SCOPED_TRACE(keys == KeySendResult::Done ? "closed" : "kept running");
        Rig rig;
        rig.serve("missing--1\r\n");
        rig.installer();
        // Both answers mean velt07 was reached, so the notice about closing it first must not
        // appear for either.
        rig.keys = keys;
        rig.dialogs.expectMessage(ui::Answer::Yes).withText(kUpdateOffer).withTextContaining("save");
        rig.run();
        ASSERT_EQ(rig.keyRequests.size(), 1u);
        EXPECT_EQ(rig.keyRequests[0].keys, "%{F9}");
        EXPECT_EQ(rig.dialogs.records().size(), 1u) << "no notice";
        EXPECT_EQ(rig.desktop.started.size(), keys == KeySendResult::Done ? 1u : 0u);
        EXPECT_TRUE(rig.form->ended());
    }
}

TEST(UpdateCheck, TheFlagFileIsTheBareNameInTheCurrentFolder) {
    Rig rig;
    rig.file("a", "1");
    rig.serve("a--1\r\n");
    TempFolder current;
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. It is put back before the checks, so a
    // failing one cannot leave later tests in a folder that is about to be removed.
    fs::current_path(current.path());
    UpdateCheckParts parts;
    parts.programFolder = rig.folder;
    parts.download = [](const std::string& address, const std::string& path) {
        return downloadfile(address, path, kUpdateListLimit);
    };
    // flagFile is left unset above, so this is the default, and a bare name resolves against the
    // current folder.
    EXPECT_EQ(parts.flagFile, "vltupdateflag.txt");
    UpdateCheckForm form(rig.screen, parts);
    form.show();
    form.Timer1.fire();
    fs::current_path(before);
    EXPECT_EQ(readBytes(current / "vltupdateflag.txt").value_or("(missing)"), "1\r\n");
    EXPECT_FALSE(fs::exists(rig.folder + "vltupdateflag.txt"));
}

}  // namespace
}  // namespace velt
