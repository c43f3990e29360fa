/*
 * Draws the model's page in a Qt text browser placed inside the control's widget: each showPage on
 * the model calls back here to redraw, and each link clicked goes back to the form, which decides
 * what happens.
 */
#include "companions/formsbrowser/browser_view.h"

#include <QEvent>
#include <QPalette>
#include <QVBoxLayout>

#include "ui/screen.h"
#include "ui/user.h"

namespace qtview {

WebPageView::WebPageView(QWidget* parent) : QTextBrowser(parent) {
    // With this off, a click only emits anchorClicked and the browser does not navigate by itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setFrameStyle(QFrame::NoFrame);
    // A page is drawn on white, whatever the window's colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

QVariant WebPageView::loadResource(int, const QUrl&) {
    return {};
}

BrowserView::BrowserView(ScreenView& view, velt::FormsBrowserForm& form) : form_(form) {
    FormView* shown = view.view(form);
    QWidget* holder = shown ? shown->widget(form.WebBrowser1) : nullptr;
    // Without a widget for the control, page_ stays null and nothing is connected.
    if (!holder) return;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new WebPageView(holder);
    page_->setObjectName("WebBrowser1.page");
    layout->addWidget(page_);
    // The model's focus on the control is the page's focus.
    holder->setFocusProxy(page_);
    holder->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(page_, &QTextBrowser::anchorClicked, page_, [this](const QUrl& link) {
        ui::Screen::Action action(form_.screen());
        form_.followLink(link.toString().toStdString());
    });
    form.WebBrowser1.onPage = [this] { showPage(); };
    // Draws what the model already holds, since onPage reports only later changes.
    showPage();
}

void BrowserView::showPage() {
    // The QPointer turns null once the holder has deleted the page.
    if (!page_) return;
    page_->setHtml(QString::fromStdString(form_.WebBrowser1.html()));
    // Scrolling comes after setHtml, which replaces the document: "#top" sets the same HTML again,
    // then scrolls to "top".
    if (!form_.WebBrowser1.anchor().empty())
        page_->scrollToAnchor(QString::fromStdString(form_.WebBrowser1.anchor()));
}

}  // namespace qtview
