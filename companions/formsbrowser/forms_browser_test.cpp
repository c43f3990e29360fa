// The forms browser against a local server, driven as a user would.
#include "companions/formsbrowser/forms_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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
        parts.download = [](const std::string& address, const std::string& path) {
            return downloadfile(address, path);
        };
        form = std::make_unique<FormsBrowserForm>(screen, parts);
    }
    void TearDown() override { downloadLimits() = DownloadLimits{}; }
    std::string copy() const { return readBytes(folder / "freeform.htm").value_or("(none)"); }
};

TEST_F(FormsBrowser, TheFirstShowingFetchesAndShowsThePageAndAFailedReloadKeepsIt) {
    server.set(kPagePath, 200, kPage);
    form->show();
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
    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_EQ(server.count(kPagePath), 2);
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
    EXPECT_EQ(copy(), kPage);
    EXPECT_EQ(screen.focusedControl(), &form->WebBrowser1);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(FormsBrowser, OfflineOnTheFirstRunItSaysSoInOneLine) {
    server.set(kPagePath, 404, "<html>gone</html>");
    form->show();
    EXPECT_EQ(form->WebBrowser1.html(), noticePage(kNoFormsPage));
    EXPECT_EQ(copy(), "(none)");
    server.set(kPagePath, 200, kPage);
    ASSERT_TRUE(ui::user::click(form->Command1));
    EXPECT_EQ(form->WebBrowser1.html(), kPage);
}

TEST_F(FormsBrowser, ResizingPlacesTheControlsInFiveStepsAndASizeBelowZeroEndsThem) {
    server.set(kPagePath, 200, kPage);
    form->show();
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
    form->show();
    form->followLink("custody.htm");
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
    EXPECT_EQ(form->WebBrowser1.html(), shown);
    form->followLink("#top");
    EXPECT_EQ(form->WebBrowser1.anchor(), "top");
    EXPECT_EQ(form->WebBrowser1.html(), shown);
}

}  // namespace
}  // namespace velt
