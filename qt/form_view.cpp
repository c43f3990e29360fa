/*
 * Mirrors one form of the model in a real window and feeds the user's input back to it. Model
 * changes arrive through watchers and are written to the widgets by apply and applyForm; Qt events
 * are caught in eventFilter, turned into ui::user calls, and the widget is then refreshed from the
 * model where needed. The model decides about focus, and `mirroring_` counts nested writes so that
 * their echoes are not taken for input. A ui::user call can run handlers that unload the form or
 * remove a control, so `form_` and `items_` are checked again after such calls.
 */
#include "qt/form_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "qt/keys.h"
#include "shared/strings.h"
#include "ui/screen.h"
#include "ui/user.h"

namespace qtview {

// A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and 1500 twips are 100 pixels. Halves
// round away from zero.
int toPixels(int twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}
// The way back is not exact: at 96 dpi 1507 twips become 100 pixels, and those become 1500 twips.
// Sizes are therefore compared in pixels before one is reported to the model.
int toTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

namespace {

using ui::Kind;
using ui::Property;

// Takes the buttons held during a move as well as the single button of a press, and leaves out
// buttons the model has no bit for.
int buttonsOf(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= ui::button::Left;
    if (buttons & Qt::RightButton) mask |= ui::button::Right;
    if (buttons & Qt::MiddleButton) mask |= ui::button::Middle;
    return mask;
}

}  // namespace

// Creates the window and its client area, builds the controls, then starts watching and applies
// the form's own properties. Visible stands last in that list so that caption and colour are set
// before the window shows. The geometry is applied at the end because building may have added a
// menu bar, whose height counts.
FormView::FormView(ui::Form& form) : form_(&form) {
    // A tool window keeps out of the taskbar; the title bar offers only the buttons the window has.
    Qt::WindowFlags flags = form.borderStyle() >= 4 || !form.showInTaskbar() ? Qt::Tool : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (form.controlBox()) flags |= Qt::WindowCloseButtonHint;
    if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    window_ = new QWidget(nullptr, flags);
    window_->setObjectName(q(form.name()));
    // Closing is a request to the model, so Qt must not delete the window; the destructor does.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->installEventFilter(this);
    // The focused control always shows its focus frame, as after a Tab.
    window_->setAttribute(Qt::WA_KeyboardFocusChange, true);
    client_ = new QWidget(window_);
    client_->setObjectName("client");
    // Without tracking, Qt reports moves only while a button is held, and the model would miss the
    // others.
    client_->setMouseTracking(true);
    // Needed for the form's back colour, which applyForm puts into the palette, to be painted.
    client_->setAutoFillBackground(true);
    client_->installEventFilter(this);

    // The order of the list does not matter for nesting: a container still to come is built by
    // parentFor, and build then returns at once when the loop reaches it.
    for (ui::Control* control : form.controls())
        build(*control);
    formWatch_ = form.watch([this](Property p) { applyForm(p); });
    controlsWatch_ = form.watchControls([this](ui::Control& control, bool added) {
        if (added)
            build(control);
        else
            destroy(control);
    });
    for (Property p : {Property::Caption, Property::BackColor, Property::Enabled, Property::MousePointer,
                       Property::Visible})
        applyForm(p);
    applyFrame();
    applyFormGeometry();
}

// Detaching from the model comes first, so that no watcher can call into a view whose widgets are
// being deleted. Deleting the window takes the child widgets with it.
FormView::~FormView() {
    formGone();
    delete window_;
}

// Ends the tie to the model, possibly well before the view itself is destroyed. Afterwards `form_`
// is null, which makes the event filter and the other entry points return early; a second call
// does nothing.
void FormView::formGone() {
    if (!form_) return;
    for (auto& [control, item] : items_) {
        const_cast<ui::Control*>(control)->unwatch(item.watchId);
        // A timer left running would tick for a control that is gone.
        if (item.timer) item.timer->stop();
    }
    items_.clear();
    owners_.clear();
    form_->unwatch(formWatch_);
    form_->unwatchControls(controlsWatch_);
    form_ = nullptr;
    if (window_) window_->hide();
}

// Null means either that the control has not been built or that it has no widget.
QWidget* FormView::widget(const ui::Control& control) const {
    auto it = items_.find(&control);
    return it == items_.end() ? nullptr : it->second.widget;
}

QAction* FormView::action(const ui::Control& menuItem) const {
    auto it = items_.find(&menuItem);
    return it == items_.end() ? nullptr : it->second.action;
}

double FormView::dpiX() const {
    return window_->logicalDpiX();
}
double FormView::dpiY() const {
    return window_->logicalDpiY();
}

// ----- building ---------------------------------------------------------------------------------

QWidget* FormView::parentFor(const ui::Control& control) {
    // A menu is no place for a widget, so its children fall back to the client area, as do
    // controls whose container has no widget. A container that is not built yet is built here,
    // which repeats upward for nested ones.
    ui::Control* container = control.container();
    if (container && container->kind() != Kind::Menu) {
        if (!items_.count(container)) build(*container);
        if (QWidget* w = widget(*container)) return w;
    }
    return client_;
}

// Builds on demand, so a caller does not depend on the order in which the controls are created.
Item* FormView::itemOf(ui::Control& control) {
    if (!items_.count(&control)) build(control);
    auto it = items_.find(&control);
    return it == items_.end() ? nullptr : &it->second;
}

bool FormView::shows(const ui::Control& control) const {
    return form_ && items_.count(&control);
}

QMenuBar* FormView::menuBar() {
    // Made at the first request; a form that does not ask for one has no bar, and
    // applyFormGeometry then adds no height.
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        // Keeps the bar inside the window, where applyFormGeometry makes room for it, even on
        // desktops with a menu bar of their own.
        menuBar_->setNativeMenuBar(false);
        menuBar_->show();
    }
    return menuBar_;
}

// The entry is made before the widget, so a nested call for the same control returns at once.
// Watching starts before applyAll, and the watcher looks the control up again instead of keeping
// the item.
void FormView::build(ui::Control& control) {
    if (items_.count(&control)) return;
    Item& item = items_[&control];
    item.control = &control;
    createWidget(item);
    item.watchId = control.watch([this, c = &control](Property p) { apply(*c, p); });
    applyAll(control);
}

// Makes a widget, or one of its parts, answerable to a control: eventFilter finds the control and
// the part's role through `owners_`.
void FormView::registerWidget(QObject* object, ui::Control& control, Role role) {
    owners_[object] = {&control, role};
    object->installEventFilter(this);
    if (auto* w = qobject_cast<QWidget*>(object)) {
        // Qt must not move the focus by click or Tab on its own; syncFocus sets it as the model
        // says.
        w->setFocusPolicy(Qt::NoFocus);
        w->setMouseTracking(true);
        // A mouse event the control's widget leaves unaccepted (a move over a button) was the
        // control's; passed on to the container it would reach the model a second time, as the
        // container's own.
        w->setAttribute(Qt::WA_NoMousePropagation);
    }
}

// Used for the first build and for a rebuild alike. The widget is registered before the binder
// connects it, so its owner is known when signals can begin to arrive.
void FormView::createWidget(Item& item) {
    const Binder& binder = binderFor(item.control->kind());
    binder.create(item, *this);
    if (QWidget* w = item.widget) {
        w->setObjectName(q(item.control->name()));
        registerWidget(w, *item.control, Role::Main);
        // Labels and shapes are drawn beneath the other controls of their container.
        if (item.control->kind() == Kind::Label || item.control->kind() == Kind::Shape) w->lower();
    }
    binder.connect(item, *this);
}

// Writes the model's state back over whatever Qt did to the widget, so input the model refused
// disappears again. The selection comes after the text because setting a text moves the caret.
void FormView::afterUserAction(const ui::Control& control) {
    auto it = items_.find(&control);
    if (it == items_.end()) return;
    const Binder& binder = binderFor(control.kind());
    ++mirroring_;
    binder.applyValue(it->second);
    binder.applyText(it->second);
    binder.applySelection(it->second);
    --mirroring_;
}

// Takes a widget out of use while the item stays, so that apply can create another for the same
// control. The owners are erased first; late events from the old widget then find no control.
void FormView::release(Item& item) {
    for (auto it = owners_.begin(); it != owners_.end();)
        it = it->second.first == item.control ? owners_.erase(it) : std::next(it);
    binderFor(item.control->kind()).release(item);
    if (item.widget) {
        // Child controls' widgets are released by their own removal; keep them from going with it.
        for (auto& [control, other] : items_)
            if (other.widget && other.widget != item.widget && other.widget->parentWidget() == item.widget)
                other.widget->setParent(client_);
        // Hidden at once because deletion waits for the event loop. It has to wait: this can run
        // inside an event handler of the same widget.
        item.widget->hide();
        item.widget->deleteLater();
    }
    // Otherwise the button's release could still be matched with a control that is gone.
    if (pressed_ == item.control) pressed_ = nullptr;
    item.widget = nullptr;
    item.timer = nullptr;
    item.action = nullptr;
    item.menu = nullptr;
}

// The item holds the watch's id, so it is erased last.
void FormView::destroy(ui::Control& control) {
    auto it = items_.find(&control);
    if (it == items_.end()) return;
    control.unwatch(it->second.watchId);
    release(it->second);
    items_.erase(it);
}

// ----- mirroring the model ----------------------------------------------------------------------

void FormView::applyAll(ui::Control& control) {
    // The order counts: the rows of a list must exist before a value or text can choose among
    // them, and Visible comes last so that nothing shows half set. One property stands for its
    // group: Left places all four edges, FontBold sets the whole font and BackColor both colours.
    for (Property p :
         {Property::Caption, Property::Items, Property::Value, Property::Text, Property::Alignment,
          Property::Locked, Property::PasswordChar, Property::BorderStyle, Property::BackStyle,
          Property::ScrollBars, Property::Checked, Property::Interval, Property::Shape, Property::BackColor,
          Property::FontBold, Property::Left, Property::Enabled, Property::ToolTipText, Property::Visible})
        apply(control, p);
    // A negative position means no order was asked for, and the stacking from createWidget stands.
    if (control.zPosition() >= 0) apply(control, Property::ZOrder);
    // Wrapped captions are fitted to the width and font just applied.
    if (control.kind() == Kind::CommandButton || control.kind() == Kind::CheckBox)
        apply(control, Property::Caption);
}

// Every change of a control's property comes through here. What is common to the kinds is done in
// the switch, and the rest goes to the binder of the control's kind.
void FormView::apply(ui::Control& control, Property property) {
    auto it = items_.find(&control);
    if (it == items_.end()) return;
    Item& item = it->second;
    const Binder& binder = binderFor(control.kind());
    // A text box may need another widget class when MultiLine changes. The item and its watch
    // stay; the widget is replaced and all properties are applied to it again.
    if (property == Property::MultiLine && binder.needsRebuild(item)) {
        release(item);
        createWidget(item);
        applyAll(control);
        return;
    }
    ++mirroring_;
    // Keeps the widget from signalling changes that come from the model. A control without a
    // widget or action is fine here, as a blocker accepts null.
    QSignalBlocker block(item.widget);
    QSignalBlocker blockAction(item.action);
    QWidget* w = item.widget;
    switch (property) {
        case Property::Visible:
            if (w) w->setVisible(control.visible());
            if (item.action) item.action->setVisible(control.visible());
            binder.apply(item, property, *this);
            break;
        case Property::Enabled:
            if (w) w->setEnabled(control.enabled());
            if (item.action) item.action->setEnabled(control.enabled());
            binder.apply(item, property, *this);
            break;
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height:
            applyGeometry(item);
            break;
        case Property::BackColor:
        case Property::ForeColor:
            binder.applyColors(item);
            break;
        case Property::FontBold:
        case Property::FontSize:
        case Property::FontName:
            applyFont(item);
            break;
        case Property::ToolTipText:
            if (w) w->setToolTip(q(control.toolTipText()));
            break;
        case Property::ZOrder:
            // Position 0 is the front and 1 the back; other values leave the stacking alone.
            if (w && control.zPosition() == 0) w->raise();
            if (w && control.zPosition() == 1) w->lower();
            break;
        case Property::Container:
            if (w) {
                // setParent hides a widget and its place counts from the new parent, so geometry,
                // visibility and the low stacking of labels and shapes are set again.
                w->setParent(parentFor(control));
                applyGeometry(item);
                w->setVisible(control.visible());
                if (control.kind() == Kind::Label || control.kind() == Kind::Shape) w->lower();
            }
            break;
        default:
            binder.apply(item, property, *this);
            break;
    }
    --mirroring_;
}

// Positions are relative to the parent widget, as they are to the container in the model. A
// negative width or height becomes zero.
void FormView::applyGeometry(Item& item) {
    if (!item.widget) return;
    const ui::Control& c = *item.control;
    double dx = dpiX(), dy = dpiY();
    item.widget->setGeometry(toPixels(c.left(), dx), toPixels(c.top(), dy),
                             std::max(0, toPixels(c.width(), dx)), std::max(0, toPixels(c.height(), dy)));
    // A button's caption is wrapped to its width, so a new width means fitting it again.
    if (c.kind() == Kind::CommandButton) apply(*item.control, Property::Caption);
    // Wrapped rows change their heights with the width: the current row stays in sight.
    if (auto* list = qobject_cast<QListWidget*>(item.widget); list && list->wordWrap() && list->currentItem())
        list->scrollToItem(list->currentItem());
}

void FormView::applyFont(Item& item) {
    const ui::Control& c = *item.control;
    // Starts from the widget's present font, so what the model does not set here stays as it is.
    QFont font = item.widget ? item.widget->font() : QFont();
    const bool dialogFace = c.fontName() == "MS Sans Serif";
    // Courier New stands for a fixed-pitch font whose columns line up (the child lines, the lawyers).
    if (velt::lowerCase(c.fontName()) == "courier new")
        font.setFamilies({q(c.fontName()), "Liberation Mono", "DejaVu Sans Mono"});
    else if (dialogFace)
        font.setFamilies({"Liberation Sans", "DejaVu Sans"});
    else
        font.setFamilies({q(c.fontName()), "Liberation Sans", "DejaVu Sans"});
    // A size of zero or less leaves the present size. The dialog face is scaled because another
    // face stands in for it.
    if (c.fontSize() > 0) font.setPointSizeF(dialogFace ? c.fontSize() * kDialogFaceScale : c.fontSize());
    font.setBold(c.fontBold());
    if (item.widget) item.widget->setFont(font);
    // An editable drop-down's own line shows its text in the same font.
    if (auto* combo = qobject_cast<QComboBox*>(item.widget); combo && combo->lineEdit())
        combo->lineEdit()->setFont(font);
    if (item.action) item.action->setFont(font);
    if (c.kind() == Kind::CommandButton) apply(*item.control, Property::Caption);
}

// The form's height is that of the client area, so the menu bar's is added to the window. At 96
// dpi, 3000 twips and a 22-pixel bar give a window 222 pixels high with the client area starting
// at 22.
void FormView::applyFormGeometry() {
    if (!form_) return;
    ++mirroring_;
    // The size hint is used because a new bar may not have been laid out yet.
    int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    int w = std::max(1, toPixels(form_->width(), dpiX()));
    int h = std::max(1, toPixels(form_->height(), dpiY()));
    window_->move(toPixels(form_->left(), dpiX()), toPixels(form_->top(), dpiY()));
    const int style = form_->borderStyle();
    if (style == 1 || style == 3 || style == 4)
        window_->setFixedSize(w, h + menu);
    else
        window_->resize(w, h + menu);
    if (menuBar_) menuBar_->setGeometry(0, 0, w, menu);
    client_->setGeometry(0, menu, w, h);
    --mirroring_;
}

// The window's frame as the model asks for it: its buttons, whether it shows in the task bar (a tool
// window does not) and whether the user can resize it (fixed single, fixed dialog, fixed tool window).
void FormView::applyFrame() {
    if (!form_) return;
    const int style = form_->borderStyle();
    Qt::WindowFlags flags = form_->showInTaskbar() && style != 4 && style != 5 ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_->controlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_->minButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (form_->maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    const bool shown = window_->isVisible();
    // setWindowFlags hides the window, so it is called only when the flags differ, and a window
    // that was visible is shown again below.
    if (window_->windowFlags() != flags) window_->setWindowFlags(flags);
    if (shown && !window_->isVisible()) window_->show();
}

// The form's counterpart of apply: geometry and frame have functions of their own because several
// properties share them.
void FormView::applyForm(Property property) {
    if (!form_) return;
    ++mirroring_;
    switch (property) {
        case Property::Caption:
            window_->setWindowTitle(q(form_->caption()));
            break;
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height:
            applyFormGeometry();
            break;
        case Property::BackColor: {
            QPalette palette = client_->palette();
            palette.setColor(QPalette::Window, colorOf(form_->backColor()));
            client_->setPalette(palette);
            break;
        }
        case Property::Enabled:
            window_->setEnabled(form_->enabled());
            break;
        case Property::Buttons:
        case Property::BorderStyle:
            applyFrame();
            applyFormGeometry();
            break;
        case Property::MousePointer:
            if (form_->mousePointer() == 11)
                window_->setCursor(Qt::WaitCursor);
            else
                window_->unsetCursor();
            break;
        case Property::WindowState:
            // The calls below would show a hidden window, so the state is not applied until it is
            // visible.
            if (window_->isVisible()) {
                if (form_->windowState() == ui::WindowState::Minimized)
                    window_->showMinimized();
                else if (form_->windowState() == ui::WindowState::Maximized)
                    window_->showMaximized();
                else
                    window_->showNormal();
            }
            break;
        case Property::Visible:
            if (form_->visible() && !form_->unloaded()) {
                if (!window_->isVisible()) {
                    // Qt takes up a new modality when a window is shown, so it is set while the
                    // window is still hidden. The geometry also goes first, so that the window
                    // opens in place.
                    window_->setWindowModality(form_->modal() ? Qt::ApplicationModal : Qt::NonModal);
                    applyFormGeometry();
                    window_->show();
                }
                syncFocus();
            } else {
                window_->hide();
                window_->setWindowModality(Qt::NonModal);
            }
            break;
        case Property::Active:
            syncFocus();
            break;
        default:
            break;
    }
    --mirroring_;
}

void FormView::screenChanged() {
    showStartOfLeftBox();
    syncFocus();
}

// An editable drop-down the focus has left shows the start of its text, as a box does that was never
// typed into (a long district name shows its county, not its rate).
void FormView::showStartOfLeftBox() {
    // An inactive form counts as having no focused control, so leaving for another window also
    // counts as leaving the box.
    ui::Control* now = form_ && form_->isActive() ? form_->activeControl() : nullptr;
    if (now == focusShown_) return;
    // The control remembered may be gone by now; its pointer serves as a key for the search and is
    // not followed.
    if (auto it = items_.find(focusShown_); focusShown_ && it != items_.end()) {
        if (auto* combo = qobject_cast<QComboBox*>(it->second.widget); combo && combo->lineEdit()) {
            ++mirroring_;
            // Moving the caret here must not be reported as a selection made by the user.
            QSignalBlocker block(combo->lineEdit());
            combo->lineEdit()->setCursorPosition(0);
            --mirroring_;
        }
    }
    focusShown_ = now;
}

// Carries the model's focus to Qt, and not the other way. It does nothing for a hidden or inactive
// form, so it cannot pull the focus away from another window.
void FormView::syncFocus() {
    if (!form_ || !form_->visible() || !window_->isVisible()) return;
    if (!form_->isActive()) return;
    ++mirroring_;
    if (!window_->isActiveWindow()) {
        window_->raise();
        window_->activateWindow();
    }
    QWidget* target = nullptr;
    if (ui::Control* focused = form_->activeControl()) target = widget(*focused);
    if (target) {
        window_->setAttribute(Qt::WA_KeyboardFocusChange, true);
        // With a focus proxy Qt reports the proxy as focused, so comparing with the target itself
        // would set the focus again on each call.
        QWidget* holder = target->focusProxy() ? target->focusProxy() : target;
        if (QApplication::focusWidget() != holder) target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* now = QApplication::focusWidget(); now && now->window() == window_) {
        // The model has no focused control with a widget: the window takes the focus, and key
        // presses then reach the model through its event filter.
        window_->setFocus(Qt::OtherFocusReason);
    }
    --mirroring_;
}

// ----- the user's input -------------------------------------------------------------------------

void FormView::activateByInput() {
    // While a dialog is open, input must not make this form the active one. Activation can run
    // handlers that end the form, so callers check `form_` afterwards.
    if (form_ && !form_->isActive() && !form_->screen().dialogOpen()) ui::user::activate(*form_);
}

// Tells the model about a caret or selection the user changed in the widget. Changes made while
// mirroring are left out, as is a box without the model's focus.
void FormView::reportSelection(ui::Control& control) {
    if (mirroring_ || !form_ || control.kind() != Kind::TextBox || !control.hasFocus()) return;
    auto& box = static_cast<ui::TextBox&>(control);
    QWidget* w = widget(control);
    int start = 0, length = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->hasSelectedText()) {
            start = edit->selectionStart();
            length = static_cast<int>(edit->selectedText().size());
        } else {
            // Without a selection, selectionStart would give -1, so the caret's place is the start
            // and the length stays zero.
            start = edit->cursorPosition();
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = edit->textCursor();
        QString model = q(box.text());
        // The editor counts a line break as one position, which need not match the model's text,
        // so both ends are converted and the length is taken from the results.
        start = modelPosition(model, cursor.selectionStart());
        length = modelPosition(model, cursor.selectionEnd()) - start;
    } else {
        return;
    }
    // Reporting only a real difference keeps view and model from answering each other without end.
    if (start != box.selStart() || length != box.selLength()) ui::user::select(box, start, length);
}

// Uses the desktop's own shortcuts; without a match the key goes on as an ordinary one.
std::optional<FormView::EditCommand> FormView::editCommandOf(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) return EditCommand::Undo;
    if (event->matches(QKeySequence::Cut)) return EditCommand::Cut;
    if (event->matches(QKeySequence::Copy)) return EditCommand::Copy;
    if (event->matches(QKeySequence::Paste)) return EditCommand::Paste;
    if (event->matches(QKeySequence::SelectAll)) return EditCommand::SelectAll;
    return std::nullopt;
}

// The shortcuts, the box's menu and the middle button all end here. The model makes the change,
// and the widget is refreshed from it at the end.
void FormView::edit(ui::TextBox& box, EditCommand command) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A password is never put on the clipboard.
    const bool secret = !box.passwordChar().empty();
    switch (command) {
        case EditCommand::Undo:
            ui::user::undo(box);
            break;
        case EditCommand::Cut:
            if (secret) break;
            // When nothing was cut, the clipboard keeps what it had.
            if (const std::string taken = ui::user::cut(box); !taken.empty()) clipboard->setText(q(taken));
            break;
        case EditCommand::Copy:
            if (!secret && box.selLength() > 0) clipboard->setText(q(box.selText()));
            break;
        case EditCommand::Paste:
            ui::user::paste(box, clipboard->text().toStdString());
            break;
        case EditCommand::PasteSelection:
            ui::user::paste(box, clipboard->text(QClipboard::Selection).toStdString());
            break;
        case EditCommand::Delete:
            // Without a selection the Delete key would remove the character after the caret, which
            // the menu's entry must not do.
            if (box.selLength() > 0) ui::user::key(*form_, ui::key::Delete);
            break;
        case EditCommand::SelectAll:
            // The length is counted on the QString and not in bytes: "é" counts as one, though its
            // UTF-8 form has two.
            ui::user::select(box, 0, static_cast<int>(q(box.text()).size()));
            break;
    }
    if (form_) afterUserAction(box);
}

void FormView::showEditMenu(ui::TextBox& box, const QPoint& globalPosition) {
    activateByInput();
    if (!form_) return;
    // The focus comes before the entries are worked out, since entering a box can change its
    // selection and so which entries are enabled.
    if (!box.hasFocus()) ui::user::focus(box);
    QMenu menu(window_);
    const bool writable = !box.locked() && box.enabled();
    const bool selected = box.selLength() > 0;
    const bool secret = !box.passwordChar().empty();
    const struct {
        const char* caption;
        EditCommand command;
        bool enabled;
    } entries[] = {
        {"&Undo", EditCommand::Undo, writable && box.canUndo()},
        {"Cu&t", EditCommand::Cut, writable && selected && !secret},
        {"&Copy", EditCommand::Copy, selected && !secret},
        {"&Paste", EditCommand::Paste, writable && !QGuiApplication::clipboard()->text().isEmpty()},
        {"&Delete", EditCommand::Delete, writable && selected},
        {"Select &All", EditCommand::SelectAll, !box.text().empty()},
    };
    // The choice is just noted while the menu is open and carried out after it has closed.
    std::optional<EditCommand> chosen;
    for (const auto& entry : entries) {
        if (entry.command == EditCommand::Cut || entry.command == EditCommand::SelectAll) menu.addSeparator();
        QAction* action = menu.addAction(QString::fromUtf8(entry.caption));
        action->setEnabled(entry.enabled);
        QObject::connect(action, &QAction::triggered, &menu,
                         [&chosen, command = entry.command] { chosen = command; });
    }
    menu.exec(globalPosition);
    // The menu ran an event loop of its own, so the form or the box may have gone meanwhile; both
    // are checked before the box is used.
    if (chosen && form_ && items_.count(&box)) edit(box, *chosen);
}

// A key goes to the model's focused control, whichever widget received it, so the parameter is not
// used. Editing shortcuts are tried first, then opening a drop-down, then typing, then plain key
// codes. The event is consumed in all cases, so Qt does not edit the text by itself.
bool FormView::handleKey(ui::Control*, QKeyEvent* event) {
    if (!form_ || !form_->visible()) return true;
    activateByInput();
    if (!form_) return true;
    Qt::KeyboardModifiers modifiers = event->modifiers();
    int code = keyCode(event->key(), modifiers & Qt::KeypadModifier);
    int shift = shiftState(modifiers);
    QString text = event->text();
    // With Ctrl or Alt held a character is a shortcut, not typing. Enter brings a text too, but
    // not a printable one, so it goes on as a key code.
    bool printable =
        !text.isEmpty() && text.at(0).isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    ui::Control* focused = form_->activeControl();
    if (focused && focused->kind() == Kind::TextBox) {
        if (const std::optional<EditCommand> command = editCommandOf(event)) {
            edit(static_cast<ui::TextBox&>(*focused), *command);
            return true;
        }
    }
    // F4 and Alt+Down open a drop-down, as on every desktop; the model sees no key.
    if (focused && (focused->kind() == Kind::ComboBox || focused->kind() == Kind::DriveListBox) &&
        (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (modifiers & Qt::AltModifier)))) {
        if (auto* combo = qobject_cast<QComboBox*>(widget(*focused))) combo->showPopup();
        return true;
    }
    if (printable && focused && focused->kind() == Kind::TextBox) {
        ui::user::type(static_cast<ui::TextBox&>(*focused), text.toStdString());
    } else if (printable && focused && focused->kind() == Kind::ComboBox) {
        ui::user::type(static_cast<ui::ComboBox&>(*focused), text.toStdString());
    } else if (code != 0) {
        // Printable keys come here as well when no text box or drop-down has the focus, such as a
        // space on a button. Code 0 stands for a key the model has no code for, and nothing is
        // sent.
        ui::user::key(*form_, code, shift);
    }
    return true;
}

bool FormView::handleComposed(ui::Control& control, QInputMethodEvent* event) {
    if (!form_ || !form_->visible()) return true;
    const std::string text = event->commitString().toStdString();
    // While a text is still being composed nothing is committed, and the model hears nothing of
    // it.
    if (text.empty()) return true;
    activateByInput();
    // Composed text belongs to the box that received it, so it is dropped if activating the form
    // took the focus elsewhere or removed the box.
    if (!form_ || !items_.count(&control) || !control.hasFocus()) return true;
    if (control.kind() == Kind::TextBox)
        ui::user::type(static_cast<ui::TextBox&>(control), text);
    else if (control.kind() == Kind::ComboBox)
        ui::user::type(static_cast<ui::ComboBox&>(control), text);
    if (form_ && items_.count(&control)) afterUserAction(control);
    return true;
}

// Returning true consumes the event; false lets the Qt widget act on it as well. Positions are
// reported to the model in twips from the control's own corner.
bool FormView::handleMouse(ui::Control& control, Role role, QWidget* source, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* main = widget(control);
    if (!main) return false;
    QPoint at = mouse->position().toPoint();
    // Events may come from an inner part such as a list's viewport, whose origin differs from that
    // of the control's widget.
    if (source && source != main) at = source->mapTo(main, at);
    int x = toTwips(at.x(), dpiX()), y = toTwips(at.y(), dpiY());
    int shift = shiftState(mouse->modifiers());
    Kind kind = control.kind();
    bool left = mouse->button() == Qt::LeftButton;
    // Handlers may remove the control, so it is looked up by address before it is used again.
    const ui::Control* key = &control;

    switch (event->type()) {
        case QEvent::MouseMove:
            ui::user::mouseMove(control, x, y, buttonsOf(mouse->buttons()), shift);
            return false;
        case QEvent::MouseButtonPress:
            if (!left) {
                activateByInput();
                if (items_.count(key)) ui::user::mouseDown(control, x, y, buttonsOf(mouse->button()), shift);
                // The middle button pastes the desktop's selection into a text box.
                if (items_.count(key) && kind == Kind::TextBox && mouse->button() == Qt::MiddleButton &&
                    QGuiApplication::clipboard()->supportsSelection())
                    edit(static_cast<ui::TextBox&>(control), EditCommand::PasteSelection);
                return true;
            }
            if (kind == Kind::TextBox) {
                // A click into a box entered from elsewhere selects its whole text, as a Tab does; a
                // click into the box that has the focus places the caret.
                if (control.hasFocus()) return false;
                ui::user::focus(control);
                afterUserAction(control);
                return true;
            }
            if (kind == Kind::ComboBox || kind == Kind::DriveListBox) {
                if (!control.hasFocus()) ui::user::focus(control);
                // Qt opens the drop-down itself, unless a focus handler has removed the control;
                // then the event ends here.
                return !items_.count(key);
            }
            if (isList(kind)) {
                auto* list = static_cast<QListWidget*>(main);
                // Rows are looked up for presses in the viewport; a press on the list's frame
                // gives -1 and at most moves the focus.
                int row = role == Role::Viewport ? list->indexAt(mouse->position().toPoint()).row() : -1;
                if (row >= 0 && kind != Kind::DirListBox) {
                    ui::user::selectRow(static_cast<ui::ListBox&>(control), row);
                } else if (row >= 0) {
                    // A folder list's upper rows go up; the rows below them are the sub-folders.
                    auto& folders = static_cast<ui::DirListBox&>(control);
                    const int levels = static_cast<int>(folders.levels().size());
                    // With three levels, row 1 goes up to level 1 and row 4 opens sub-folder 1.
                    if (row < levels)
                        ui::user::selectLevel(folders, row);
                    else
                        ui::user::selectItem(folders, row - levels);
                } else if (!control.hasFocus()) {
                    ui::user::focus(control);
                }
                if (items_.count(key)) afterUserAction(control);
                return role == Role::Viewport;
            }
            if (kind == Kind::CommandButton || kind == Kind::CheckBox || kind == Kind::OptionButton)
                return false;
            // For the remaining kinds, such as labels, the press is remembered and the click is
            // made when the button is released.
            pressed_ = &control;
            activateByInput();
            return true;
        case QEvent::MouseButtonRelease:
            if (!left) {
                if (items_.count(key)) ui::user::mouseUp(control, x, y, buttonsOf(mouse->button()), shift);
                return true;
            }
            if (isList(kind)) return role == Role::Viewport;
            if (pressed_ == &control) {
                // Cleared before the click, whose handlers may remove the control. A release
                // outside the widget makes no click.
                pressed_ = nullptr;
                if (main->rect().contains(at)) ui::user::click(control);
                return true;
            }
            return false;
        case QEvent::MouseButtonDblClick:
            if (!left) return true;
            if (kind == Kind::CommandButton || kind == Kind::CheckBox || kind == Kind::OptionButton)
                return false;
            ui::user::dblClick(control, x, y);
            if (isList(kind)) return role == Role::Viewport;
            return !(kind == Kind::TextBox || kind == Kind::ComboBox);
        default:
            return false;
    }
}

// The same for the form's own background, with positions counted from the client area, so the menu
// bar's height is not included.
bool FormView::handleWindowMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QPoint at = mouse->position().toPoint();
    int x = toTwips(at.x(), dpiX()), y = toTwips(at.y(), dpiY());
    switch (event->type()) {
        case QEvent::MouseMove:
            ui::user::mouseMove(*form_, x, y, buttonsOf(mouse->buttons()), shiftState(mouse->modifiers()));
            return true;
        case QEvent::MouseButtonPress:
            backgroundPressed_ = mouse->button() == Qt::LeftButton;
            activateByInput();
            return true;
        case QEvent::MouseButtonRelease:
            // A release counts if a left press began on the background, and as a click if it also
            // ends inside the client area.
            if (backgroundPressed_ && form_) {
                backgroundPressed_ = false;
                if (client_->rect().contains(at)) ui::user::click(*form_, x, y);
            }
            return true;
        default:
            return false;
    }
}

// All events of the window, the client area and the registered widgets pass through here before Qt
// handles them. True keeps an event from its widget.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (!form_) return false;
    QEvent::Type type = event->type();
    bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                 type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (watched == window_) {
        // The platform restores a focus of its own when the window becomes active: put back the model's.
        if (type == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { syncFocus(); });
        if (type == QEvent::Close) {
            // The window does not close by itself: the model is asked, and a change of its Visible
            // property then hides the window.
            event->ignore();
            if (!mirroring_ && form_->visible()) ui::user::close(*form_);
            return true;
        }
        // Spontaneous events come from the window system, so this is the user resizing and not
        // applyFormGeometry.
        if (type == QEvent::Resize && event->spontaneous() && !mirroring_ && form_->visible()) {
            QSize size = client_->size();
            int menu = menuBar_ ? menuBar_->height() : 0;
            QSize now = window_->size() - QSize(0, menu);
            client_->setGeometry(0, menu, now.width(), now.height());
            if (menuBar_) menuBar_->setGeometry(0, 0, now.width(), menu);
            // Compared in pixels because of rounding: a form of 1507 twips shown at 100 pixels
            // would otherwise be set to 1500 without the user having changed its width.
            if (now != size && (now.width() != toPixels(form_->width(), dpiX()) ||
                                now.height() != toPixels(form_->height(), dpiY())))
                ui::user::resize(*form_, toTwips(now.width(), dpiX()), toTwips(now.height(), dpiY()));
            return false;
        }
        if (type == QEvent::KeyPress) {
            QWidget* focus = QApplication::focusWidget();
            // A key press at the window is handled here when no control's widget has the focus;
            // otherwise it was that widget's own.
            if (!focus || focus == window_ || !owners_.count(focus))
                return handleKey(nullptr, static_cast<QKeyEvent*>(event));
        }
        return false;
    }
    if (watched == client_) {
        if (mouse) return handleWindowMouse(event);
        return false;
    }
    auto it = owners_.find(watched);
    if (it == owners_.end()) return false;
    // The pair is copied, so it stays valid if a handler releases the control and its entry in
    // `owners_` is erased.
    auto [control, role] = it->second;
    if (type == QEvent::KeyPress) return handleKey(control, static_cast<QKeyEvent*>(event));
    // What an input method composes reaches the box as typing, through the same rules as keys.
    if (type == QEvent::InputMethod) return handleComposed(*control, static_cast<QInputMethodEvent*>(event));
    if (type == QEvent::ContextMenu && control->kind() == Kind::TextBox) {
        showEditMenu(static_cast<ui::TextBox&>(*control),
                     static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // The model is told of key presses alone; the release is kept from the widget, as a button
    // might act on it.
    if (type == QEvent::KeyRelease) return true;
    // The wheel over a closed drop-down would change its choice behind the model's back.
    if (type == QEvent::Wheel && qobject_cast<QComboBox*>(widget(*control))) return true;
    if (mouse) return handleMouse(*control, role, qobject_cast<QWidget*>(watched), event);
    return false;
}

}  // namespace qtview
