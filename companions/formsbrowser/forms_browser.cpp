#include "companions/formsbrowser/forms_browser.h"

#include <filesystem>

#include "companions/download/download.h"
#include "companions/formsbrowser/links.h"
#include "shared/text_file.h"
#include "shared/web_address.h"
#include "ui/desktop.h"
#include "ui/text.h"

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
    Command1.setTabIndex(0);
    WebBrowser1.setTabIndex(1);

    // The window is shown, laid out, then activated: its first activation loads the page.
    onActivate = [this] {
        if (activated_) return;
        activated_ = true;
        layout();
        Command2.press();
    };
    onResize = [this] { layout(); };
    Command2.onClick = [this] { loadformspage(); };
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
}

void FormsBrowserForm::loadformspage() {
    // A failed download is not reported: the copy of an earlier load is shown instead.
    if (parts_.download) parts_.download(formsPageAddress(), parts_.programFolder + kFormsPageName);
    showLocalCopy();
}

void FormsBrowserForm::showLocalCopy() {
    const std::optional<std::string> copy = readBytes(parts_.programFolder + kFormsPageName);
    if (copy)
        WebBrowser1.showPage(pageText(*copy), formsPageAddress());
    else
        WebBrowser1.showPage(noticePage(kNoFormsPage), formsPageAddress());
}

void FormsBrowserForm::followLink(const std::string& link) {
    // A place on this page (resolved here: libcurl's resolver drops the page's own name for these).
    if (!link.empty() && link.front() == '#') {
        WebBrowser1.showPage(WebBrowser1.html(), WebBrowser1.address(), link.substr(1));
        return;
    }
    // A mail address is no address of a page: it goes to the desktop's mail program as it stands.
    if (ui::text::lower(link.substr(0, 7)) == "mailto:") {
        desktop().openUrl(link);
        return;
    }
    const std::optional<std::string> target = resolveLink(WebBrowser1.address(), link);
    if (!target) return;
    switch (classifyLink(*target, WebBrowser1.address(), webAddresses(parts_.programFolder).site)) {
        case LinkAction::ShowHere: {
            // The page goes to a temporary file of the program folder, is read and is removed again.
            const std::string temporary = parts_.programFolder + "~lexfold-page.htm";
            const bool fetched = parts_.download && parts_.download(*target, temporary);
            const std::optional<std::string> page = fetched ? readBytes(temporary) : std::nullopt;
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            if (!page) return;
            const size_t hash = target->find('#');
            WebBrowser1.showPage(pageText(*page), target->substr(0, hash),
                                 hash == std::string::npos ? "" : target->substr(hash + 1));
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
