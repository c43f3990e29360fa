// The forms browser against a local server, driven as a user would.
#include "companions/formsbrowser/forms_browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "companions/download/download.h"
#include "companions/download/testing/test_server.h"
#include "companions/formsbrowser/links.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using testing::TestServer;

constexpr const char* kPagePath = "/2007lexfold/freeform.htm";
const std::string kPage =
    "<html><body><h1>Free forms (sample)</h1><a href=\"custody.htm\">Custody</a></body></html>";

struct FormsBrowser : ::testing::Test {
    testing::TempFolder folder;
    TestServer server;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    std::unique_ptr<FormsBrowserForm> form;

    void SetUp() override {
        downloadLimits().transfer = std::chrono::milliseconds(1000);
        ASSERT_TRUE(writeLines(folder / "vlt-website.txt", {server.address()}));
        FormsBrowserParts parts;
        parts.programFolder = folder.folder();
        parts.download = [](const std::string& address, const std::string& path, size_t maxBytes) {
            return std::make_unique<BackgroundDownload>(address, path, maxBytes);
        };
        form = std::make_unique<FormsBrowserForm>(screen, parts);
    }
    void TearDown() override { downloadLimits() = DownloadLimits{}; }
    // The window's timer, as the front end's clock would tick it, until the page has come (bounded).
    void settle() {
        for (int i = 0; i < 500 && form->loading(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            form->Timer1.fire();
        }
        ASSERT_FALSE(form->loading());
    }
    void showAndSettle() {
        form->show();
        settle();
    }
    bool clickAndSettle(ui::Control& control) {
        const bool clicked = ui::user::click(control);
        settle();
        return clicked;
    }
    std::string copy() const { return readBytes(folder / "freeform.htm").value_or("(none)"); }
};

TEST_F(FormsBrowser, TheFirstShowingFetchesAndShowsThePageAndAFailedReloadKeepsIt) {
    server.set(kPagePath, 200, kPage);
    showAndSettle();
    EXPECT_EQ(form->caption(), "Free Legal Forms - 2007 Veltrane");
    EXPECT_EQ(server.count(kPagePath), 1);
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
    EXPECT_EQ(form->WebBrowser1.address(), server.address(kPagePath));
    EXPECT_EQ(copy(), kPage);
    EXPECT_NE(server.requests()[0].head.find("Cache-Control: no-cache"), std::string::npos);

    // Activated again later: nothing is fetched.
    ui::Form other(screen, "Other");
    other.show();
    form->show();
    ASSERT_TRUE(form->isActive());
    EXPECT_EQ(server.count(kPagePath), 1);

    server.set(kPagePath, 404, "<html>gone</html>");
    ASSERT_TRUE(clickAndSettle(form->Command1));
    EXPECT_EQ(server.count(kPagePath), 2);
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
    EXPECT_EQ(copy(), kPage);
    EXPECT_EQ(screen.focusedControl(), &form->WebBrowser1);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(FormsBrowser, OfflineOnTheFirstRunItSaysSoInOneLine) {
    server.set(kPagePath, 404, "<html>gone</html>");
    showAndSettle();
    EXPECT_EQ(form->WebBrowser1.html(), noticePage(kNoFormsPage));
    EXPECT_EQ(copy(), "(none)");
    server.set(kPagePath, 200, kPage);
    ASSERT_TRUE(clickAndSettle(form->Command1));
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
}

TEST_F(FormsBrowser, ResizingPlacesTheControlsInFiveStepsAndASizeBelowZeroEndsThem) {
    server.set(kPagePath, 200, kPage);
    showAndSettle();
    ui::user::resize(*form, 12000, 6000);
    EXPECT_EQ(form->Command1.left(), 6000);
    EXPECT_EQ(form->Command1.top(), 50);
    EXPECT_EQ(form->WebBrowser1.top(), 300);
    EXPECT_EQ(form->WebBrowser1.left(), 0);
    EXPECT_EQ(form->WebBrowser1.height(), 5200);
    EXPECT_EQ(form->WebBrowser1.width(), 11900);
    EXPECT_EQ(form->Label1.width(), 12000);

    // Too low for the page: its height would be below zero, so nothing after the first two steps moves.
    ui::user::resize(*form, 9000, 700);
    EXPECT_EQ(form->WebBrowser1.height(), 5200);
    EXPECT_EQ(form->WebBrowser1.width(), 11900);
    EXPECT_EQ(form->Command1.left(), 6000);
    EXPECT_EQ(form->Label1.width(), 12000);
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_TRUE(form->visible());
}

TEST_F(FormsBrowser, LinksOfTheServerAreShownHereOthersGoToTheDesktopAndLocalFilesNowhere) {
    server.set(kPagePath, 200, kPage);
    server.set("/2007lexfold/custody.htm", 200, "<html><body>Custody forms (sample)</body></html>");
    showAndSettle();
    form->followLink("custody.htm");
    settle();
    EXPECT_EQ(server.count("/2007lexfold/custody.htm"), 1);
    EXPECT_EQ(form->WebBrowser1.html(), "<html><body>Custody forms (sample)</body></html>");
    EXPECT_EQ(form->WebBrowser1.address(), server.address("/2007lexfold/custody.htm"));
    EXPECT_EQ(copy(), kPage) << "the forms page's copy stays";
    EXPECT_FALSE(fs::exists(folder / "~lexfold-page.htm"));

    form->followLink("https://www.iowacourts.example/forms.htm");
    form->followLink("petition.pdf");
    EXPECT_EQ(desktop.openedUrls, (std::vector<std::string>{"https://www.iowacourts.example/forms.htm",
                                                            server.address("/2007lexfold/petition.pdf")}));
    const std::string shown = form->WebBrowser1.html();
    const size_t requests = server.requests().size();
    // A mail address goes to the desktop's mail program as it stands.
    form->followLink("mailto:forms@veltrane.example?subject=Custody%20forms");
    form->followLink("MAILTO:help@veltrane.example");
    EXPECT_EQ(desktop.openedUrls,
              (std::vector<std::string>{
                  "https://www.iowacourts.example/forms.htm", server.address("/2007lexfold/petition.pdf"),
                  "mailto:forms@veltrane.example?subject=Custody%20forms", "MAILTO:help@veltrane.example"}));
    form->followLink("file:///etc/hostname");
    form->followLink("file://" + (folder / "freeform.htm").string());
    form->followLink("javascript:alert(1)");
    EXPECT_EQ(form->WebBrowser1.html(), shown);
    EXPECT_EQ(desktop.openedUrls.size(), 4u);
    EXPECT_EQ(server.requests().size(), requests);

    // A page of the server that cannot be fetched leaves the page shown as it was.
    form->followLink("missing.htm");
    settle();
    EXPECT_EQ(form->WebBrowser1.html(), shown);
    form->followLink("#top");
    EXPECT_EQ(form->WebBrowser1.anchor(), "top");
    EXPECT_EQ(form->WebBrowser1.html(), shown);
}

// A server that keeps the window waiting: the window shows at once that the page is loading, stays
// the user's, and Stop ends the wait at once with the copy of the last load.
TEST_F(FormsBrowser, ASlowServerNeverHoldsTheWindowAndStopEndsTheWait) {
    server.set(kPagePath, 200, kPage);
    showAndSettle();
    ASSERT_EQ(copy(), kPage);
    EXPECT_FALSE(form->Label2.visible());
    EXPECT_FALSE(form->Command3.visible());

    downloadLimits().transfer = std::chrono::milliseconds(8000);
    TestServer::Response silent;
    silent.mode = TestServer::Mode::Silent;
    server.set(kPagePath, silent);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(form->loading());
    EXPECT_TRUE(form->Label2.visible());
    EXPECT_EQ(form->Label2.caption(), "Loading the page...");
    EXPECT_TRUE(form->Command3.visible());
    EXPECT_EQ(form->Command3.caption(), "Stop");
    EXPECT_TRUE(form->Timer1.enabled());
    EXPECT_EQ(form->Timer1.interval(), kDownloadCheckInterval);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    form->Timer1.fire();
    EXPECT_TRUE(form->loading()) << "the server is still silent";

    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(ui::user::click(form->Command3));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(100));
    EXPECT_FALSE(form->loading());
    EXPECT_FALSE(form->Label2.visible());
    EXPECT_FALSE(form->Command3.visible());
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
    EXPECT_EQ(copy(), kPage);
    // The stopped download's thread ends soon; the timer then stops too.
    for (int i = 0; i < 100 && form->Timer1.enabled(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        form->Timer1.fire();
    }
    EXPECT_FALSE(form->Timer1.enabled());
    EXPECT_TRUE(dialogs.records().empty());
}

// A page beyond the bounds of what the window lays out in a moment never reaches the browser
// control: the window says why, and the copy is discarded (a kept one too, at the next start).
TEST_F(FormsBrowser, APageBeyondItsBoundsIsNotShownAndNotKept) {
    std::string nested;
    for (int i = 0; i < 25; ++i)
        nested += "<table><tr><td>";
    nested += "x";
    for (int i = 0; i < 25; ++i)
        nested += "</td></tr></table>";
    server.set(kPagePath, 200, "<html><body>" + nested + "</body></html>");
    showAndSettle();
    EXPECT_NE(form->WebBrowser1.html().find("This page cannot be shown: its tables nest more than 4 deep."),
              std::string::npos)
        << form->WebBrowser1.html();
    EXPECT_EQ(copy(), "(none)");

    // A kept copy beyond the bounds, and the server offline.
    ASSERT_TRUE(replaceFile(folder / "freeform.htm", "<html><body>" + nested + "</body></html>"));
    server.set(kPagePath, 404, "<html>gone</html>");
    ASSERT_TRUE(clickAndSettle(form->Command1));
    EXPECT_NE(form->WebBrowser1.html().find("cannot be shown"), std::string::npos);
    EXPECT_EQ(copy(), "(none)");

    // A body beyond the download's bound is no page: the last good copy stays.
    server.set(kPagePath, 200, kPage);
    ASSERT_TRUE(clickAndSettle(form->Command1));
    TestServer::Response endless;
    endless.mode = TestServer::Mode::Endless;
    server.set(kPagePath, endless);
    downloadLimits().transfer = std::chrono::milliseconds(8000);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(clickAndSettle(form->Command1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
    EXPECT_EQ(copy(), kPage);
}

}  // namespace
}  // namespace velt
