#pragma once
// The front end of one screen: a FormView for every form from its load to its end, the focus and
// the active window mirrored, and the modal runner (a nested event loop that ends when the form is
// hidden).

#include <map>

#include "qt/form_view.h"
#include "ui/screen.h"

namespace qtview {

class ScreenView {
  public:
    // Views every form already loaded and every form loaded later. The screen must outlive this.
    explicit ScreenView(ui::Screen& screen);
    ~ScreenView();
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    // The view of a form, nullptr when it has none (not loaded yet, or gone).
    FormView* view(const ui::Form& form) const;

  private:
    void add(ui::Form& form);
    void remove(ui::Form& form);
    void runModal(ui::Form& form);

    ui::Screen& screen_;
    std::map<const ui::Form*, FormView*> views_;
    int formsWatch_ = 0;
    int screenWatch_ = 0;
};

}  // namespace qtview
