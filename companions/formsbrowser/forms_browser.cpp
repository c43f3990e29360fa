#include "companions/formsbrowser/forms_browser.h"

#include <filesystem>

#include "companions/download/download.h"
#include "companions/formsbrowser/links.h"
#include "shared/strings.h"
#include "shared/text_file.h"
#include "shared/web_address.h"
#include "ui/desktop.h"

namespace velt {

WebBrowser::WebBrowser(ui::Form& form, std::string name) : ui::PictureBox(form, std::move(name)) {}

void WebBrowser::showPage(std::string html, std::string address, std::string anchor) {
    html_ = std::move(html);
    address_ = std::move(address);
    anchor_ = std::move(anchor);
    if (onPage) onPage();
}

FormsBrowserForm::FormsBrowserForm(ui::Screen& screen, FormsBrowserParts parts)
    : ui::Form(screen, "Form1"), parts_(std::move(parts)) {
    setCaption("Free Legal Forms - 2007 Veltrane");
    setBorderStyle(2);
    setButtons(true, true, true);
    move(165, 585, 9615, 5160);

    Label1.setBorderStyle(1);
    Label1.setBackColor(ui::rgb(192, 0, 0));
    Label1.move(0, 0, 9555, 375);
    Command1.setCaption("Start Over");
    Command1.move(45, 45, 1095, 240);
    WebBrowser1.move(0, 495, 2400, 1725);
    WebBrowser1.setBorderStyle(0);
    Command2.setVisible(false);
    Label2.setCaption(kLoadingCaption);
    Label2.setBackColor(ui::rgb(192, 0, 0));
    Label2.setForeColor(ui::rgb(255, 255, 255));
    Label2.move(1200, 60, 3000, 240);
    Label2.setVisible(false);
    Command3.setCaption("Stop");
    Command3.move(45 + 1095 + 60, 45, 735, 240);
    Command3.setVisible(false);
    Command1.setTabIndex(0);
    Command3.setTabIndex(1);
    WebBrowser1.setTabIndex(2);

    // The window is shown, laid out, then activated: its first activation loads the page.
    onActivate = [this] {
        if (activated_) return;
        activated_ = true;
        layout();
        Command2.press();
    };
    onResize = [this] { layout(); };
    Command2.onClick = [this] { loadformspage(); };
    Command3.onClick = [this] { stopLoading(); };
    Timer1.onTimer = [this] { checkDownloads(); };
    Command1.onClick = [this] {
        Command2.press();
        WebBrowser1.setFocus();
    };
}

std::string FormsBrowserForm::formsPageAddress() const {
    return webAddresses(parts_.programFolder).site + "/2007lexfold/freeform.htm";
}

void FormsBrowserForm::layout() {
    // In this order; the first size below zero (a minimised or very small window) ends the placing.
    WebBrowser1.setTop(300);
    WebBrowser1.setLeft(0);
    if (height() - 800 < 0) return;
    WebBrowser1.setHeight(height() - 800);
    if (width() - 100 < 0) return;
    WebBrowser1.setWidth(width() - 100);
    Command1.setTop(50);
    Command1.setLeft(width() / 2);
    Label1.setTop(0);
    Label1.setLeft(0);
    Label1.setWidth(width());
    Command3.setLeft(Command1.left() + Command1.width() + 60);
    Command3.setTop(50);
}

void FormsBrowserForm::showLoading(bool on) {
    Label2.setVisible(on);
    // Above the bar it is written on (labels lie beneath their container's other controls).
    if (on) Label2.zOrder(0);
    Command3.setVisible(on);
    Timer1.setInterval(on || !stopping_.empty() ? kDownloadCheckInterval : 0);
    Timer1.setEnabled(on || !stopping_.empty());
}

void FormsBrowserForm::fetch(const std::string& address, const std::string& path,
                             std::function<void(bool)> then) {
    // One download at a time: a new request ends the one under way.
    if (pending_) {
        pending_->download->stop();
        stopping_.push_back(std::move(pending_->download));
        pending_.reset();
    }
    std::unique_ptr<BackgroundDownload> download =
        parts_.download ? parts_.download(address, path, kFormsPageLimit) : nullptr;
    if (!download) {
        showLoading(false);
        then(false);
        return;
    }
    pending_ = std::make_unique<Pending>(Pending{std::move(download), std::move(then)});
    showLoading(true);
}

void FormsBrowserForm::checkDownloads() {
    std::erase_if(stopping_,
                  [](const std::unique_ptr<BackgroundDownload>& d) { return d->result().has_value(); });
    if (pending_) {
        const std::optional<bool> fetched = pending_->download->result();
        if (fetched) {
            std::unique_ptr<Pending> done = std::move(pending_);
            showLoading(false);
            done->then(*fetched);
            return;
        }
    }
    showLoading(pending_ != nullptr);
}

void FormsBrowserForm::stopLoading() {
    if (!pending_) return;
    std::unique_ptr<Pending> stopped = std::move(pending_);
    stopped->download->stop();
    stopping_.push_back(std::move(stopped->download));
    showLoading(false);
    stopped->then(false);
}

void FormsBrowserForm::loadformspage() {
    // A failed download is not reported: the copy of an earlier load is shown instead.
    fetch(formsPageAddress(), parts_.programFolder + kFormsPageName, [this](bool) { showLocalCopy(); });
}

void FormsBrowserForm::showPage(const std::string& path, const std::string& address,
                                const std::string& anchor, bool discard) {
    // Only a page within the bounds reaches the browser control; a kept page beyond them is removed.
    const BoundedRead read = readRegularFile(path, kFormsPageLimit);
    std::optional<std::string> beyond;
    if (read.outcome == BoundedRead::Outcome::Read)
        beyond = pageBeyondBounds(read.bytes);
    else if (read.outcome == BoundedRead::Outcome::Refused)
        beyond = read.reason;
    if (discard || beyond) {
        std::error_code ignored;
        if (ownFilePlace(path)) std::filesystem::remove(path, ignored);
    }
    if (read.outcome == BoundedRead::Outcome::Missing)
        WebBrowser1.showPage(noticePage(kNoFormsPage), address);
    else if (beyond)
        WebBrowser1.showPage(noticePage(kPageTooLarge + *beyond + "."), address);
    else
        WebBrowser1.showPage(pageText(read.bytes), address, anchor);
}

void FormsBrowserForm::showLocalCopy() {
    showPage(parts_.programFolder + kFormsPageName, formsPageAddress(), {}, false);
}

void FormsBrowserForm::followLink(const std::string& link) {
    // A place on this page (resolved here: libcurl's resolver drops the page's own name for these).
    if (!link.empty() && link.front() == '#') {
        WebBrowser1.showPage(WebBrowser1.html(), WebBrowser1.address(), link.substr(1));
        return;
    }
    // A mail address is no address of a page: it goes to the desktop's mail program as it stands.
    if (lowerCase(link.substr(0, 7)) == "mailto:") {
        desktop().openUrl(link);
        return;
    }
    const std::optional<std::string> target = resolveLink(WebBrowser1.address(), link);
    if (!target) return;
    switch (classifyLink(*target, WebBrowser1.address(), webAddresses(parts_.programFolder).site)) {
        case LinkAction::ShowHere: {
            // The page goes to a temporary file of the program folder, is read and is removed again.
            const std::string temporary = parts_.programFolder + "~lexfold-page.htm";
            const std::string address = *target;
            fetch(address, temporary, [this, temporary, address](bool fetched) {
                if (!fetched) return;
                const size_t hash = address.find('#');
                showPage(temporary, address.substr(0, hash),
                         hash == std::string::npos ? "" : address.substr(hash + 1), true);
            });
            return;
        }
        case LinkAction::SamePage: {
            const size_t hash = target->find('#');
            WebBrowser1.showPage(WebBrowser1.html(), WebBrowser1.address(), target->substr(hash + 1));
            return;
        }
        case LinkAction::OpenOutside:
            desktop().openUrl(*target);
            return;
        case LinkAction::Ignore:
            return;
    }
}

}  // namespace velt
