// List boxes and the folder and file lists. A click on a row reaches the model through the view's
// mouse routing, so that it is one user action.
#include <QListWidget>
#include <QSignalBlocker>

#include "qt/binder.h"

namespace qtview {
namespace {

using ui::Kind;
using ui::Property;

class ListBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        auto* list = new QListWidget(host.parentFor(*item.control));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        host.registerWidget(list->viewport(), *item.control, Role::Viewport);
        item.widget = list;
        applyWrap(item);
    }

    bool apply(Item& item, Property property, ViewHost&) const override {
        switch (property) {
            case Property::Items:
            case Property::Sorted:
                applyItems(item);
                return true;
            case Property::Value:
            case Property::ListIndex:
                applyValue(item);
                return true;
            case Property::TopIndex:
                if (item.control->kind() != Kind::DirListBox) {
                    auto* list = static_cast<QListWidget*>(item.widget);
                    const int top = static_cast<ui::ListBox&>(*item.control).topIndex();
                    if (top >= 0 && top < list->count())
                        list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
                }
                return true;
            case Property::MultiLine:
                applyWrap(item);
                return true;
            case Property::Path:
            case Property::Pattern:
                return true;  // the list's items follow
            default:
                return false;
        }
    }

    // Wrapped rows take the height their lines need; the others keep one height for all.
    static void applyWrap(Item& item) {
        if (item.control->kind() != Kind::ListBox) return;
        auto* list = static_cast<QListWidget*>(item.widget);
        const bool wrap = static_cast<const ui::ListBox&>(*item.control).wordWrap();
        list->setUniformItemSizes(!wrap);
        list->setWordWrap(wrap);
        list->setTextElideMode(wrap ? Qt::ElideNone : Qt::ElideRight);
        list->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        list->setResizeMode(wrap ? QListView::Adjust : QListView::Fixed);
    }

    void applyItems(Item& item) const override {
        auto* widget = static_cast<QListWidget*>(item.widget);
        {
            QSignalBlocker block(widget);
            widget->clear();
            widget->addItems(itemTexts(*item.control));
        }
        applyValue(item);
    }

    void applyValue(Item& item) const override {
        auto* list = static_cast<QListWidget*>(item.widget);
        QSignalBlocker block(list);
        int index = static_cast<ui::ItemList&>(*item.control).listIndex();
        // A folder list's rows begin with its levels; ListIndex -1 is the folder shown, the last level.
        if (item.control->kind() == Kind::DirListBox)
            index += static_cast<int>(static_cast<ui::DirListBox&>(*item.control).levels().size());
        if (index < 0) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else {
            list->setCurrentRow(index);
        }
    }
};

}  // namespace

const Binder& listBinder() {
    static const ListBinder binder;
    return binder;
}

}  // namespace qtview
