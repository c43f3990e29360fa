#pragma once
// The Qt side of the forms browser's web-browser control: a QTextBrowser (no scripts, nothing loaded
// but the page it is given) filling the control's place in the window's view.

#include <QPointer>
#include <QTextBrowser>

#include "companions/formsbrowser/forms_browser.h"
#include "qt/screen_view.h"

namespace qtview {

// Draws only the page's text: images, style sheets and frames the page names are not fetched, so
// nothing local but the page's copy is ever read.
class WebPageView : public QTextBrowser {
  public:
    explicit WebPageView(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

class BrowserView {
  public:
    // `view` must show `form` already.
    BrowserView(ScreenView& view, velt::FormsBrowserForm& form);
    WebPageView* page() const { return page_; }

  private:
    void showPage();

    velt::FormsBrowserForm& form_;
    QPointer<WebPageView> page_;
};

}  // namespace qtview
