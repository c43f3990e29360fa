// The rich-text view: a read-only text view.
#include <QTextEdit>

#include "qt/binder.h"

namespace qtview {
namespace {

class RichTextBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        auto* view = new QTextEdit(host.parentFor(*item.control));
        view->setReadOnly(true);
        host.registerWidget(view->viewport(), *item.control, Role::Viewport);
        item.widget = view;
    }
};

}  // namespace

const Binder& richTextBinder() {
    static const RichTextBinder binder;
    return binder;
}

}  // namespace qtview
