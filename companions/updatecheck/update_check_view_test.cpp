// Tried as a user would, through the real Qt front end (offscreen): velt07 runs, the server's list
// differs, the offer comes on top of every window, and Yes closes velt07 before the installer starts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/key_listener.h"
#include "app/testing/program_parts.h"
#include "companions/download/download.h"
#include "companions/download/testing/test_server.h"
#include "companions/updatecheck/update_check.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"
#include "qt/screen_view.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/user.h"

namespace velt {
namespace {

using namespace std::chrono_literals;

TEST(UpdateCheckOnScreen, TheOfferIsOnTopAndYesClosesVelt07) {
    testing::TempFolder runtime;
    testing::ProgramParts velt07;
    velt07.program.form1().show();
    KeyListener listener(runtime / "veltrane" / "velt07.socket");
    ASSERT_TRUE(listener.listening());

    testing::TempFolder top;
    testing::TestServer server;
    ASSERT_TRUE(writeLines(top / "vlt-website.txt", {server.address()}));
    // A few bytes against the 999999 in the served list, so the sizes differ and the offer must
    // come.
    ASSERT_TRUE(writeLines(top / "velt07", {"an older velt07"}));
    // The installer: a script that records how often it ran and with how many arguments.
    const std::filesystem::path record = top / "installer-ran.txt";
    // "$#" is the number of arguments, and ">>" appends, so a second start would add a second line
    // instead of hiding behind the first.
    ASSERT_TRUE(replaceFile(top / "Veltrane-Internet-Update",
                            "#!/bin/sh\nprintf '%s\\n' \"$#\" >> '" + record.string() + "'\n"));
    // The script is really started here, which needs its execute permission.
    std::filesystem::permissions(top / "Veltrane-Internet-Update", std::filesystem::perms::owner_all);
    server.set("/2007autoupdate/filelist.htm", 200, "velt07--999999\n");

    qtview::QtDialogs dialogs;
    // The real desktop, not the recording one: Yes starts an actual process.
    qtview::QtDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    UpdateCheckParts parts;
    parts.programFolder = top.folder();
    parts.flagFile = (top / "vltupdateflag.txt").string();
    parts.download = [](const std::string& address, const std::string& path) {
        return downloadfile(address, path, kUpdateListLimit);
    };
    parts.sendKeys = [&](const KeyRequest& request, std::chrono::milliseconds wait) {
        return sendKeyRequest(request, wait, listener.path());
    };
    UpdateCheckForm check(screen, parts);
    qtview::ScreenView view(screen);
    check.load();
    check.show();
    // Lets Qt handle its pending events before the cursor and the geometry are read.
    QApplication::processEvents();
    ASSERT_TRUE(view.view(check));
    EXPECT_EQ(view.view(check)->window()->cursor().shape(), Qt::WaitCursor);
    // Every caption in sight fits its control; the rest lie outside the window.
    for (ui::Control* control :
         {static_cast<ui::Control*>(&check.Label2), static_cast<ui::Control*>(&check.Command1)}) {
        QWidget* widget = view.view(check)->widget(*control);
        ASSERT_TRUE(widget);
        const QString caption = widget->property("text").toString();
        // Four pixels to spare beyond the width of the text in the widget's own font.
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(caption) + 4, widget->width())
            << caption.toStdString();
        EXPECT_TRUE(view.view(check)->window()->rect().contains(widget->geometry())) << caption.toStdString();
    }
    for (ui::Control* control :
         {static_cast<ui::Control*>(&check.Command2), static_cast<ui::Control*>(&check.Label7),
          static_cast<ui::Control*>(&check.Label6), static_cast<ui::Control*>(&check.Dir1)})
        EXPECT_FALSE(
            view.view(check)->window()->rect().intersects(view.view(check)->widget(*control)->geometry()));

    // The user reads the offer and clicks Yes.
    bool onTop = false;
    QString text, title;
    QTimer answer;
    // The message box holds the form's call until it is answered, so the click has to come from a
    // timer that runs inside the box's own event loop. It looks every 20 ms until a box is there.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before the click, so a later box would not be answered by accident.
        answer.stop();
        // Everything is read before the click, because the box may be gone after it.
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        text = box->text();
        title = box->windowTitle();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    answer.start(20);
    // velt07's event loop meanwhile, on a thread of its own.
    std::thread loop([&] {
        // The form waits for the reply on the main thread, so the request has to be served on
        // another. The limit of 10 seconds lets the thread end, and the join below return, even
        // when no request comes.
        listener.serveOne([&](const KeyRequest& r) { return velt07.program.keyRequest(r); }, 10000ms);
    });
    // The timer's tick, as the front end's clock gives it.
    QTimer::singleShot(0, [&] { check.Timer1.fire(); });
    // Gives up after about 5 seconds, so a form that never ends fails the test instead of hanging
    // it.
    for (int i = 0; i < 500 && !check.ended(); ++i)
        QTest::qWait(10);
    // Joined before the checks: velt07 is closed on that thread, and its state may be read here
    // only once the thread is done.
    loop.join();

    EXPECT_TRUE(check.ended());
    EXPECT_TRUE(onTop);
    EXPECT_EQ(title, "Veltrane 2007");
    EXPECT_TRUE(text.startsWith("An update to the Veltrane 2007 is available.")) << text.toStdString();
    EXPECT_TRUE(velt07.program.ended());
    // The installer is a separate process and may still be starting when the form has ended, hence
    // up to 2 seconds for its record to appear.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
        QTest::qWait(10);
    // The shell creates the record before printf writes to it, so the file can exist while still
    // empty. The pause also gives a second, unwanted start time to show.
    QTest::qWait(100);
    EXPECT_EQ(readBytes(record).value_or("(the installer did not run)"), "0\n") << "once, without arguments";
    EXPECT_EQ(readBytes(top / "vltupdateflag.txt").value_or(""), "1\r\n");
    // Served with a bare LF and stored with CR LF: the list's line ends are repaired on disk.
    EXPECT_EQ(readBytes(top / "filelist.htm").value_or(""), "velt07--999999\r\n");
}

// Through the real message boxes: Yes to the offer brings velt07's own question about its changed
// case, with Cancel as the default; Cancel keeps velt07 running with its case and starts nothing.
TEST(UpdateCheckOnScreen, Velt07AsksToSaveItsChangedCaseAndCancelKeepsItRunning) {
    testing::TempFolder program, machine;
    qtview::QtDialogs velt07Dialogs;
    ui::testing::RecordingDesktop velt07Desktop;
    // Built by hand on QtDialogs, so that velt07's own question appears as a real message box too.
    Program velt07(velt07Dialogs, velt07Desktop, program.folder(), machine.folder(), testing::midYear2007);
    qtview::ScreenView velt07View(velt07.screen());
    Form1& main = velt07.form1();
    main.show();
    // Selecting an entry and typing a name changes the case; an unchanged one would close without
    // the question this test is about.
    main.List1.setListIndex(1);
    ASSERT_TRUE(ui::user::type(main.Text1, "Jensen"));
    const std::filesystem::path installer = program / "Veltrane-Internet-Update";
    ASSERT_TRUE(replaceFile(installer, "#!/bin/sh\n"));
    std::filesystem::permissions(installer, std::filesystem::perms::owner_all);

    qtview::QtDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    UpdateCheckParts parts;
    parts.programFolder = program.folder();
    parts.flagFile = (program / "vltupdateflag.txt").string();
    // The list names velt07, which the program folder lacks, so the check ends in an offer without
    // any server.
    parts.download = [](const std::string&, const std::string& path) {
        return static_cast<bool>(writeLines(path, {"velt07--1"}));
    };
    // velt07's end of the key socket, on this thread (the socket itself is tried elsewhere).
    parts.sendKeys = [&](const KeyRequest& request, std::chrono::milliseconds) {
        // Done and Kept must stay apart: Done lets the installer start, while Kept ends the check
        // with nothing started.
        switch (velt07.keyRequest(request)) {
            case KeyHandled::Done:
                return KeySendResult::Done;
            case KeyHandled::Kept:
                return KeySendResult::Kept;
            default:
                return KeySendResult::NoWindow;
        }
    };
    UpdateCheckForm check(screen, parts);
    qtview::ScreenView view(screen);
    check.load();
    check.show();

    std::vector<QString> texts;
    QString defaultButton;
    bool threeButtons = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer can find the same box twice, so a box counts as new only when its text differs
        // from the last one noted.
        if (!box || (!texts.empty() && texts.back() == box->text())) return;
        texts.push_back(box->text());
        // The first box is the offer. Yes leads on to velt07's question, so the timer keeps
        // running for that one.
        if (texts.size() == 1) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        answer.stop();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        threeButtons =
            box->button(QMessageBox::Yes) && box->button(QMessageBox::No) && box->button(QMessageBox::Cancel);
        // Saves a picture of the question only when the environment variable names a folder; the
        // checks do not depend on it.
        if (const char* shots = std::getenv("VELT_SHOTS_DIR"))
            box->grab().save(QString::fromStdString(std::string(shots) + "/save-before-update.png"));
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    answer.start(20);
    QTimer::singleShot(0, [&] { check.Timer1.fire(); });
    for (int i = 0; i < 500 && !check.ended(); ++i)
        QTest::qWait(10);

    EXPECT_TRUE(check.ended());
    // Must hold before the two texts are read by index.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].contains("it asks whether to save it")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith("The Veltrane 2007 will now close for the update."))
        << texts[1].toStdString();
    EXPECT_TRUE(threeButtons);
    // Qt marks a button's shortcut letter with "&", which is no part of the visible caption.
    EXPECT_EQ(defaultButton.remove('&'), "Cancel");
    EXPECT_FALSE(velt07.ended());
    EXPECT_EQ(main.Text1.text(), "Jensen");
    EXPECT_TRUE(desktop.started.empty()) << "no installer";
}

}  // namespace
}  // namespace velt
