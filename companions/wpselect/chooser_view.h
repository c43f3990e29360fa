#pragma once
// The Qt side of the chooser: each word processor's row shows the icon of its desktop entry, taken
// from the icon theme or, when the entry names a file, from that file.

#include <QListWidget>
#include <QPointer>

#include "companions/wpselect/chooser_window.h"
#include "qt/screen_view.h"

namespace qtview {

class ChooserView {
  public:
    // `view` must show `form` already.
    ChooserView(ScreenView& view, velt::ChooserForm& form);
    QListWidget* list() const { return list_; }

  private:
    void showIcons();

    velt::ChooserForm& form_;
    QPointer<QListWidget> list_;
};

}  // namespace qtview
