/*
 * Gives each loaded form of the screen a FormView, held in views_ under the form's address and
 * owned here. The constructor sizes the screen, views the forms already loaded and then lets the
 * form watch call add() and remove(). The destructor takes back the modal runner and both watches
 * before it deletes the views, so that no callback reaches a view that is gone.
 */
#include "qt/screen_view.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace qtview {

ScreenView::ScreenView(ui::Screen& screen) : screen_(screen) {
    // The model places windows on the desktop's work area, in twips.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect area = primary->availableGeometry();
        screen.setSize(toTwips(area.width(), primary->logicalDotsPerInchX()),
                       toTwips(area.height(), primary->logicalDotsPerInchY()));
    }
    for (ui::Form* form : screen.forms())
        if (form->loaded()) add(*form);
    formsWatch_ = screen.watchForms([this](ui::Form& form, bool added) {
        if (added)
            add(form);
        else
            remove(form);
    });
    screenWatch_ = screen.watch([this](ui::ScreenChange) {
        for (auto& [form, view] : views_)
            view->screenChanged();
    });
    screen.setModalRunner([this](ui::Form& form) { runModal(form); });
}

ScreenView::~ScreenView() {
    screen_.setModalRunner({});
    screen_.unwatch(screenWatch_);
    screen_.unwatchForms(formsWatch_);
    for (auto& [form, view] : views_)
        delete view;
}

FormView* ScreenView::view(const ui::Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second;
}

void ScreenView::add(ui::Form& form) {
    if (!views_.count(&form)) views_[&form] = new FormView(form);
}

void ScreenView::remove(ui::Form& form) {
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    FormView* view = it->second;
    // Taken out of the map first, so that view() answers nullptr from here on and the destructor
    // does not delete the view a second time.
    views_.erase(it);
    view->formGone();
    // The form may end inside an event of its own window: the window goes once that event is over.
    view->deleteLater();
}

void ScreenView::runModal(ui::Form& form) {
    // The loop ends on a change to hidden, so a form that is hidden already would keep it waiting.
    if (!form.visible()) return;
    QEventLoop loop;
    int id = form.watch([&form, &loop](ui::Property p) {
        if (p == ui::Property::Visible && !form.visible()) loop.quit();
    });
    loop.exec();
    form.unwatch(id);
}

}  // namespace qtview
