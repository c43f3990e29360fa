/*
 * Puts the icons on the chooser's rows, once when it is built and again whenever the form reports
 * that its rows have changed.
 */
#include "companions/wpselect/chooser_view.h"

#include <QIcon>

namespace qtview {

ChooserView::ChooserView(ScreenView& view, velt::ChooserForm& form) : form_(form) {
    FormView* shown = view.view(form);
    list_ = shown ? qobject_cast<QListWidget*>(shown->widget(form.List1)) : nullptr;
    if (!list_) return;
    list_->setIconSize(QSize(16, 16));
    form.onRows = [this] { showIcons(); };
    showIcons();
}

void ChooserView::showIcons() {
    if (!list_) return;
    const auto& programs = form_.programs();
    for (int row = 0; row < list_->count(); ++row) {
        QIcon icon;
        // Row r belongs to programs[r - 1]. The first row and the browse row have no program and
        // get an empty icon.
        if (row >= 1 && static_cast<size_t>(row) <= programs.size()) {
            const QString name = QString::fromStdString(programs[static_cast<size_t>(row - 1)].icon);
            icon = name.startsWith('/') ? QIcon(name) : QIcon::fromTheme(name);
        }
        list_->item(row)->setIcon(icon);
    }
}

}  // namespace qtview
