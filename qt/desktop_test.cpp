#include "qt/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "shared/testing/temp_folder.h"

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(QtDesktopTest, StartsAProgramWithItsArgumentsInItsFolderWithoutAShell) {
    velt::testing::TempFolder folder;
    qtview::QtDesktop desktop;
    // One argument with a blank and shell characters: a shell would split or expand it.
    ui::StartRequest request{"/usr/bin/touch", {"made by $USER; ls"}, folder.path().string()};
    ASSERT_TRUE(desktop.start(request));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(folder / "made by $USER; ls"); }, 5000));
    EXPECT_FALSE(desktop.start({folder.folder() + "no-such-program", {}, ""}));
}

TEST(QtDesktopTest, OpensWebAddressesThroughTheDesktop) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("veltest", &catcher, "open");
    qtview::QtDesktop desktop;
    EXPECT_TRUE(desktop.openUrl("veltest://example.com/2007autoupdate/filelist.htm"));
    QDesktopServices::unsetUrlHandler("veltest");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].path(), "/2007autoupdate/filelist.htm");
}

TEST(QtDesktopTest, ClipboardHoldsTextAndRichText) {
    qtview::QtDesktop desktop;
    desktop.setClipboardText("Monthly Support Amount");
    EXPECT_EQ(desktop.clipboardText(), "Monthly Support Amount");
    desktop.setClipboardRtf("{\\rtf1 \\b bold\\b0}", "bold");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("text/rtf"), QByteArray("{\\rtf1 \\b bold\\b0}"));
    EXPECT_EQ(desktop.clipboardText(), "bold");
}

TEST(QtDesktopTest, TheCurrentPrinterIsTheChosenOneElseTheDefault) {
    qtview::QtDesktop desktop;
    std::vector<std::string> printers = desktop.printers();
    std::string current = desktop.currentPrinter();
    if (!current.empty()) {
        EXPECT_NE(std::find(printers.begin(), printers.end(), current), printers.end());
    }
    desktop.setCurrentPrinter("PDF");
    EXPECT_EQ(desktop.currentPrinter(), "PDF");
}

}  // namespace

#include "desktop_test.moc"
