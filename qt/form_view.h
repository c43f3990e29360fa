#pragma once
// The Qt window of one form model. Every control gets the widget of its kind's binder (qt/binder.h)
// at its twip rectangle inside its container's widget; every property change of the model is mirrored with
// the widget's signals blocked, and the user's keys, clicks, picks and focus moves become ui::user actions,
// one each. Qt's focus is only ever a mirror of the model's: focus events of the platform (popups, dialogs,
// other windows) are never reported.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "qt/binder.h"
#include "ui/controls.h"
#include "ui/form.h"

class QMenu;
class QMenuBar;
class QAction;
class QTimer;
class QMouseEvent;
class QKeyEvent;
class QInputMethodEvent;

namespace qtview {

// Twips and pixels at a logical DPI: pixels = twips × dpi / 1440 (15 twips a pixel at 96 dpi).
int toPixels(int twips, double dpi);
int toTwips(int pixels, double dpi);

// The windows' dialog face ("MS Sans Serif") was a narrow bitmap face: Liberation Sans at this share
// of its size takes the room it took, so every caption fits the rectangle it was given.
inline constexpr double kDialogFaceScale = 7.0 / 8.25;

class FormView : public QObject, private ViewHost {
  public:
    explicit FormView(ui::Form& form);
    ~FormView() override;

    // nullptr once the form is gone.
    ui::Form* form() const { return form_; }
    QWidget* window() const { return window_; }
    // The widget showing the control (nullptr for timers and menu items).
    QWidget* widget(const ui::Control& control) const;
    QAction* action(const ui::Control& menuItem) const;
    double dpiX() const;
    double dpiY() const;

    // The form is being destroyed: let go of it and of its controls.
    void formGone();
    // The screen's focus or active window changed.
    void screenChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build(ui::Control& control);
    void createWidget(Item& item);
    void destroy(ui::Control& control);
    void release(Item& item);

    // What the binders ask of the view.
    QWidget* parentFor(const ui::Control& control) override;
    void registerWidget(QObject* object, ui::Control& control, Role role) override;
    bool quiet() const override { return mirroring_ > 0 || !form_; }
    void afterUserAction(const ui::Control& control) override;
    void reportSelection(ui::Control& control) override;
    Item* itemOf(ui::Control& control) override;
    bool shows(const ui::Control& control) const override;
    QMenuBar* menuBar() override;
    void syncFocus() override;
    void showStartOfLeftBox();
    QObject* context() override { return this; }

    void apply(ui::Control& control, ui::Property property);
    void applyAll(ui::Control& control);
    void applyGeometry(Item& item);
    void applyFont(Item& item);
    void applyForm(ui::Property property);
    void applyFormGeometry();
    void applyFrame();

    // The editing commands of a text box: the keys and the context menu every desktop has.
    enum class EditCommand { Undo, Cut, Copy, Paste, PasteSelection, Delete, SelectAll };
    static std::optional<EditCommand> editCommandOf(const QKeyEvent* event);
    void edit(ui::TextBox& box, EditCommand command);
    void showEditMenu(ui::TextBox& box, const QPoint& globalPosition);

    bool handleKey(ui::Control* control, QKeyEvent* event);
    // The text an input method commits into a box: typed into the model; nothing goes to the widget.
    bool handleComposed(ui::Control& control, QInputMethodEvent* event);
    bool handleMouse(ui::Control& control, Role role, QWidget* source, QEvent* event);
    bool handleWindowMouse(QEvent* event);
    void activateByInput();

    ui::Form* form_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<const ui::Control*, Item> items_;
    std::map<const QObject*, std::pair<ui::Control*, Role>> owners_;
    int formWatch_ = 0;
    int controlsWatch_ = 0;
    // Set while the view writes into widgets, so nothing the widgets do then reaches the model.
    int mirroring_ = 0;
    // The control a mouse button went down on (for the click of labels, frames and pictures).
    ui::Control* pressed_ = nullptr;
    bool backgroundPressed_ = false;
    // The control the view last saw holding the focus (only compared, never used once it is gone).
    const ui::Control* focusShown_ = nullptr;
};

}  // namespace qtview
