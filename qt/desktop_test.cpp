/*
 * Runs QtDesktop against the running system and checks what it leaves behind: files made by
 * started programs, the application's clipboard and the names of printers. Programs start
 * detached, so the tests wait up to five seconds for a trace instead of looking at once. Addresses
 * go to a recorder registered for the test, which writes down what it was asked to open.
 */
#include "qt/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "shared/testing/temp_folder.h"
#include "shared/testing/xdg_folders.h"
#include "shared/text_file.h"
#include "shared/xdg.h"

namespace {

TEST(QtDesktopTest, StartsAProgramWithItsArgumentsInItsFolderWithoutAShell) {
    velt::testing::TempFolder folder;
    qtview::QtDesktop desktop;
    // One argument with a blank and shell characters: a shell would split or expand it.
    ui::StartRequest request{"/usr/bin/touch", {"made by $USER; ls"}, folder.path().string()};
    ASSERT_TRUE(desktop.start(request));
    // touch gets a relative name, so finding the file here shows both that the argument arrived
    // whole and that the working folder was used.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(folder / "made by $USER; ls"); }, 5000));
    EXPECT_FALSE(desktop.start({folder.folder() + "no-such-program", {}, ""}));
}

// The desktop's application for the address starts with it; an address nothing opens is told.
TEST(QtDesktopTest, OpensAddressesWithTheDesktopsApplicationAndSaysWhenNoneOpensThem) {
    velt::testing::XdgDesktop xdg;
    // Only https and mailto get an application, which is why the http address further down has to
    // fail.
    xdg.recorder("x-scheme-handler/https;x-scheme-handler/mailto;");
    qtview::QtDesktop desktop;
    EXPECT_TRUE(desktop.openUrl("https://example.com/2007autoupdate/filelist.htm"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(xdg.opened()); }, 5000));
    EXPECT_TRUE(desktop.openUrl("mailto:forms@veltrane.example"));
    // The file already exists from the first address, so the second is awaited by counting lines.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return velt::readLines(xdg.opened()).value_or(std::vector<std::string>{}).size() == 2; },
        5000));
    EXPECT_EQ(velt::readLines(xdg.opened()),
              (std::vector<std::string>{"https://example.com/2007autoupdate/filelist.htm",
                                        "mailto:forms@veltrane.example"}));
    // No application for plain web pages or for this file: false, for the caller's message.
    EXPECT_FALSE(desktop.openUrl("http://example.com/"));
    EXPECT_FALSE(desktop.openUrl(velt::xdg::fileAddress("/tmp/no such type.vlt")));
}

TEST(QtDesktopTest, ClipboardHoldsTextAndRichText) {
    qtview::QtDesktop desktop;
    desktop.setClipboardText("Monthly Support Amount");
    EXPECT_EQ(desktop.clipboardText(), "Monthly Support Amount");
    desktop.setClipboardRtf("{\\rtf1 \\b bold\\b0}", "bold");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("text/rtf"), QByteArray("{\\rtf1 \\b bold\\b0}"));
    // The rich text replaced the earlier clipboard content, and its plain form is what
    // clipboardText reads.
    EXPECT_EQ(desktop.clipboardText(), "bold");
}

TEST(QtDesktopTest, TheCurrentPrinterIsTheChosenOneElseTheDefault) {
    qtview::QtDesktop desktop;
    std::vector<std::string> printers = desktop.printers();
    std::string current = desktop.currentPrinter();
    // Before a choice the name depends on the machine, so only its place in the list is checked.
    if (!current.empty()) {
        EXPECT_NE(std::find(printers.begin(), printers.end(), current), printers.end());
    }
    desktop.setCurrentPrinter("PDF");
    EXPECT_EQ(desktop.currentPrinter(), "PDF");
}

}  // namespace
