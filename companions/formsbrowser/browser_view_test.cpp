// The forms browser through the real Qt view (offscreen): the page in a QTextBrowser, Start Over
// clicked with the mouse, links followed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "companions/download/download.h"
#include "companions/download/testing/test_server.h"
#include "companions/formsbrowser/browser_view.h"
#include "companions/formsbrowser/links.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

constexpr const char* kPagePath = "/2007lexfold/freeform.htm";

struct BrowserWindow : ::testing::Test {
    testing::TempFolder folder;
    testing::TestServer server;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    std::unique_ptr<FormsBrowserForm> form;
    std::unique_ptr<qtview::ScreenView> view;
    std::unique_ptr<qtview::BrowserView> browser;

    void SetUp() override {
        ASSERT_TRUE(writeLines(folder / "vlt-website.txt", {server.address()}));
        // An image the page names, on this machine: the view must not read it.
        server.set(kPagePath, 200,
                   "<html><body><p>Sample forms page</p><img src=\"file:///etc/hostname\">"
                   "<a href=\"https://www.iowacourts.example/\">Courts</a></body></html>");
        FormsBrowserParts parts;
        parts.programFolder = folder.folder();
        parts.download = [](const std::string& address, const std::string& path, size_t maxBytes) {
            return std::make_unique<BackgroundDownload>(address, path, maxBytes);
        };
        form = std::make_unique<FormsBrowserForm>(screen, parts);
        view = std::make_unique<qtview::ScreenView>(screen);
        form->load();
        browser = std::make_unique<qtview::BrowserView>(*view, *form);
        form->show();
        waitForPage();
    }
    // The page comes on a thread of its own; the window's timer notices it (a bounded wait).
    void waitForPage() {
        for (int i = 0; i < 500 && form->loading(); ++i) {
            QTest::qWait(10);
        }
        ASSERT_FALSE(form->loading());
        QApplication::processEvents();
    }
    void TearDown() override {
        browser.reset();
        view.reset();
        form.reset();
    }
    QWidget* window() const { return view->view(*form)->window(); }
};

TEST_F(BrowserWindow, ShowsThePageAndStartOverClickedReloadsItWithTheFocusInThePage) {
    ASSERT_NE(browser->page(), nullptr);
    EXPECT_TRUE(browser->page()->toPlainText().contains("Sample forms page"));
    EXPECT_TRUE(
        browser->page()->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isNull());
    EXPECT_EQ(window()->windowTitle(), "Free Legal Forms - 2007 Veltrane");
    EXPECT_EQ(server.count(kPagePath), 1);

    auto* startOver = qobject_cast<QPushButton*>(view->view(*form)->widget(form->Command1));
    ASSERT_NE(startOver, nullptr);
    EXPECT_EQ(startOver->text(), "Start Over");
    // The caption fits its button.
    EXPECT_LE(startOver->fontMetrics().horizontalAdvance(startOver->text()), startOver->width());
    QTest::mouseClick(startOver, Qt::LeftButton);
    waitForPage();
    EXPECT_EQ(server.count(kPagePath), 2);
    EXPECT_EQ(QApplication::focusWidget(), browser->page());
    EXPECT_EQ(screen.focusedControl(), &form->WebBrowser1);
}

TEST_F(BrowserWindow, ALinkClickedGoesToTheModelAndTheWindowResizesItsControls) {
    emit browser->page()->anchorClicked(QUrl("https://www.iowacourts.example/"));
    EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://www.iowacourts.example/"});
    // A mail link of the page reaches the desktop's mail program.
    emit browser->page()->anchorClicked(QUrl("mailto:forms@veltrane.example"));
    EXPECT_EQ(desktop.openedUrls,
              (std::vector<std::string>{"https://www.iowacourts.example/", "mailto:forms@veltrane.example"}));

    // The window made wider: the page widens with its control, Start Over keeps to the middle.
    ui::user::resize(*form, 12000, 7500);
    QApplication::processEvents();
    auto* startOver = view->view(*form)->widget(form->Command1);
    EXPECT_EQ(startOver->x(), qtview::toPixels(6000, view->view(*form)->dpiX()));
    EXPECT_EQ(browser->page()->width(), qtview::toPixels(11900, view->view(*form)->dpiX()));
    EXPECT_EQ(browser->page()->height(), qtview::toPixels(6700, view->view(*form)->dpiY()));
}

// While a slow server keeps the page from coming, the window shows that it is loading and stays the
// user's: Stop, clicked with the mouse, ends the wait and leaves the page shown as it was.
TEST_F(BrowserWindow, WhileThePageLoadsTheWindowSaysSoAndStopEndsTheWait) {
    testing::TestServer::Response silent;
    silent.mode = testing::TestServer::Mode::Silent;
    server.set(kPagePath, silent);
    downloadLimits().transfer = std::chrono::milliseconds(8000);
    auto* startOver = qobject_cast<QPushButton*>(view->view(*form)->widget(form->Command1));
    auto* stop = qobject_cast<QPushButton*>(view->view(*form)->widget(form->Command3));
    auto* loading = qobject_cast<QLabel*>(view->view(*form)->widget(form->Label2));
    ASSERT_NE(stop, nullptr);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(loading->isVisible());
    QTest::mouseClick(startOver, Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_TRUE(form->loading());
    EXPECT_TRUE(stop->isVisible());
    EXPECT_EQ(stop->text(), "Stop");
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->text(), "Loading the page...");
    QTest::mouseClick(stop, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(form->loading());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(browser->page()->toPlainText().contains("Sample forms page"));
    downloadLimits() = DownloadLimits{};
}

// The most a page may hold within the bounds (tables nested as deep as allowed with as many cells
// as allowed, blocks nested as deep as allowed, the most elements) lays out in the page view in well
// under a second; one step beyond any of them is not shown.
TEST_F(BrowserWindow, TheLargestPageWithinTheBoundsLaysOutInAMoment) {
    auto repeat = [](const std::string& piece, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    // The innermost table's cells count 8 each, nested in three tables.
    std::string tables = repeat("<table border=1><tr><td>", kTableNestingLimit - 1);
    tables += "<table border=1>" +
              repeat("<tr>" + repeat("<td>cell text</td>", 10) + "</tr>", kTableCellLimit / 80 - 1) +
              "</table>";
    tables += repeat("</td></tr></table>", kTableNestingLimit - 1);
    const std::string blocks = repeat("<blockquote><div>", kBlockNestingLimit / 2) + "deep" +
                               repeat("</div></blockquote>", kBlockNestingLimit / 2);
    const std::string elements = repeat("<p>a <b>b</b> <a href=x.htm>c</a></p>", kElementLimit / 3 - 10);
    const std::string text = repeat("plain words of a long page ", (kShownPageLimit - 100) / 27);
    for (const std::string& body : {tables, blocks, elements, text}) {
        const std::string page = "<html><body>" + body + "</body></html>";
        ASSERT_FALSE(pageBeyondBounds(page)) << *pageBeyondBounds(page);
        QElapsedTimer clock;
        clock.start();
        form->WebBrowser1.showPage(page, form->WebBrowser1.address());
        browser->page()->document()->setTextWidth(browser->page()->viewport()->width());
        (void)browser->page()->document()->size();
        QApplication::processEvents();
        EXPECT_LT(clock.elapsed(), 800) << page.size() << " bytes";
    }
    EXPECT_TRUE(pageBeyondBounds(repeat("<table><tr><td>", kTableNestingLimit + 1)));
    EXPECT_TRUE(pageBeyondBounds(repeat("<div>", kBlockNestingLimit + 1)));
    EXPECT_TRUE(pageBeyondBounds(repeat("<td>", kTableCellLimit + 1)));
    EXPECT_TRUE(pageBeyondBounds("<table><tr><td><table>" + repeat("<td>", kTableCellLimit / 2 + 1)));
    EXPECT_TRUE(pageBeyondBounds(repeat("<br>", kElementLimit + 1)));
    EXPECT_TRUE(pageBeyondBounds(repeat(" ", kShownPageLimit + 1)));
}

}  // namespace
}  // namespace velt
