#pragma once
// How the view shows one family of control kinds. A binder makes the widget of a control, mirrors the
// properties that belong to its family, and connects the widget's signals to the model's user actions.
// The form view (qt/form_view.h) builds, mirrors what every control has (visibility, geometry,
// colours, fonts, container), moves Qt's focus after the model's and routes keys and mouse events.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "ui/controls.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace qtview {

// The view's state for one control.
struct Item {
    ui::Control* control = nullptr;
    QWidget* widget = nullptr;
    QMenu* menu = nullptr;
    QAction* action = nullptr;
    QTimer* timer = nullptr;
    int watchId = 0;
    bool multiLine = false;
    int style = 0;
};

// Where a widget that belongs to a control gets its events from: the control's own widget, the line
// edit of an editable drop-down, or the viewport of a list or multi-line box.
enum class Role { Main, Edit, Viewport };

// What a binder asks of the view it works for.
class ViewHost {
  public:
    virtual ~ViewHost() = default;
    // The widget a control's widget goes into (its frame or picture box, else the window's client).
    virtual QWidget* parentFor(const ui::Control& control) = 0;
    // Routes the object's events to the control; widgets never take Qt's focus themselves.
    virtual void registerWidget(QObject* object, ui::Control& control, Role role) = 0;
    // True while the view writes into widgets, or after the form is gone: widgets' signals then reach
    // nothing.
    virtual bool quiet() const = 0;
    // A user action went to the model: show the value, text and selection it left.
    virtual void afterUserAction(const ui::Control& control) = 0;
    // The user moved the caret or selection of a text box.
    virtual void reportSelection(ui::Control& control) = 0;
    // The view's state of another control, built when it is not yet (nullptr if it cannot be).
    virtual Item* itemOf(ui::Control& control) = 0;
    // Whether the view still shows the control.
    virtual bool shows(const ui::Control& control) const = 0;
    // The window's menu bar, made on first use.
    virtual QMenuBar* menuBar() = 0;
    // Moves Qt's focus to the model's focused control.
    virtual void syncFocus() = 0;
    // The object the binders' connections live as long as.
    virtual QObject* context() = 0;
};

class Binder {
  public:
    virtual ~Binder() = default;
    // Makes the widget, action or timer of a new control.
    virtual void create(Item& item, ViewHost& host) const = 0;
    // Connects the widget's signals to user actions.
    virtual void connect(Item&, ViewHost&) const {}
    // Mirrors a property of this family; false when the property is not one of its own.
    virtual bool apply(Item&, ui::Property, ViewHost&) const { return false; }
    // Whether the control now needs another widget (a text box turned multi-line).
    virtual bool needsRebuild(const Item&) const { return false; }
    // The parts every user action may change.
    virtual void applyValue(Item&) const {}
    virtual void applyItems(Item&) const {}
    virtual void applyText(Item&) const {}
    virtual void applySelection(Item&) const {}
    // The colours; by default the widget's palette.
    virtual void applyColors(Item& item) const;
    // The control goes: stop what runs.
    virtual void release(Item&) const {}
};

// The binder of a kind.
const Binder& binderFor(ui::Kind kind);

// Shared by the binders.
QString q(const std::string& text);
QColor colorOf(int rgb);
Qt::Alignment alignmentOf(ui::Alignment alignment);
bool isList(ui::Kind kind);
// The rows of a list, a combo or a drive, folder or file list, as Qt shows them.
QStringList itemTexts(const ui::Control& list);
// A caption's line breaks (CR LF, CR or LF) as Qt shows them.
QString captionText(const std::string& text);
// A button's caption broken at blanks so that every line fits the button, as the platform wraps it.
QString wrappedCaption(const QAbstractButton& button, const QString& caption, int indicator = 0);
// A multi-line box shows "\r\n" as one line break; positions are translated between the two.
QString shownText(const std::string& text);
int shownPosition(const QString& modelText, int position);
int modelPosition(const QString& modelText, int shown);

// The binders of the families, one each.
const Binder& textBinder();      // TextBox
const Binder& buttonBinder();    // CommandButton, CheckBox, OptionButton
const Binder& decorBinder();     // Label, Frame, PictureBox, Shape
const Binder& choiceBinder();    // ComboBox, DriveListBox
const Binder& listBinder();      // ListBox, FileListBox, DirListBox
const Binder& menuBinder();      // Menu
const Binder& timerBinder();     // Timer
const Binder& richTextBinder();  // RichTextView

}  // namespace qtview
