// Menus: a top-level menu in the window's menu bar, sub-menus under their parents, items as actions.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "qt/binder.h"
#include "ui/user.h"

namespace qtview {
namespace {

using ui::Property;

// Turns each menu of the model into either a QMenu or a plain QAction and keeps its caption and
// check mark current. create() makes that choice and stores the result in the Item; connect(),
// apply() and release() then go by its two pointers. A click on a plain action reaches the model
// through ui::user::click.
class MenuBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        auto& menu = static_cast<ui::Menu&>(*item.control);
        ui::Menu* parentMenu = menu.parent();
        QMenu* holder = nullptr;
        if (parentMenu)
            if (Item* parent = host.itemOf(*parentMenu)) holder = parent->menu;
        // A top-level menu gets a QMenu even when empty; a childless menu under a holder becomes a
        // plain action. A childless sub-menu without a holder gets neither, hence the null checks
        // on item.action below.
        if (!parentMenu || !menu.children().empty()) {
            item.menu = holder ? holder->addMenu(QString()) : host.menuBar()->addMenu(QString());
            item.action = item.menu->menuAction();
            // A closed menu leaves the focus nowhere: give it back to the model's control.
            QObject::connect(item.menu, &QMenu::aboutToHide, host.context(), [&host] {
                // aboutToHide fires while the menu is still up, so the focus waits for the next
                // event loop turn.
                QTimer::singleShot(0, host.context(), [&host] { host.syncFocus(); });
            });
        } else if (holder) {
            item.action = holder->addAction(QString());
        }
    }

    void connect(Item& item, ViewHost& host) const override {
        if (!item.action || item.menu) return;
        ui::Control* c = item.control;
        QObject::connect(item.action, &QAction::triggered, host.context(), [&host, c] {
            if (!host.quiet()) ui::user::click(*c);
        });
    }

    bool apply(Item& item, Property property, ViewHost&) const override {
        auto& menu = static_cast<ui::Menu&>(*item.control);
        switch (property) {
            case Property::Caption:
                if (item.action) {
                    item.action->setSeparator(menu.caption() == "-");
                    item.action->setText(q(menu.caption()));
                }
                return true;
            case Property::Checked:
                if (item.action && !item.menu) {
                    // QAction ignores setChecked(true) until it is checkable, so this comes first.
                    // Once checkable it stays so, and unchecking only clears the mark.
                    item.action->setCheckable(menu.checked() || item.action->isCheckable());
                    item.action->setChecked(menu.checked());
                }
                return true;
            default:
                return false;
        }
    }

    void release(Item& item) const override {
        // A QMenu owns its menuAction, which goes with it; only a plain action is deleted by
        // itself.
        if (item.action && !item.menu) item.action->deleteLater();
        if (item.menu) item.menu->deleteLater();
    }
};

}  // namespace

const Binder& menuBinder() {
    static const MenuBinder binder;
    return binder;
}

}  // namespace qtview
