// Text boxes: a line edit, or a plain-text edit when multi-line.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "qt/binder.h"

namespace qtview {
namespace {

using ui::Property;

// Adds no fields of its own: what differs from box to box (the widget, and which kind it is) stays
// in the Item, so one instance can serve them all. After create, the methods tell the two kinds
// apart by qobject_cast on item.widget.
class TextBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        auto& box = static_cast<ui::TextBox&>(*item.control);
        QWidget* parent = host.parentFor(box);
        // Remembers the kind built here, for needsRebuild to compare with the model later.
        item.multiLine = box.multiLine();
        if (item.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setUndoRedoEnabled(false);
            item.widget = edit;
            // Qt delivers a scroll area's mouse events to its viewport, a child widget, so the
            // viewport is registered for the box as well.
            host.registerWidget(edit->viewport(), box, Role::Viewport);
        } else {
            auto* edit = new QLineEdit(parent);
            // Leaves the context menu event to the parent widget instead of opening Qt's own edit
            // menu.
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            item.widget = edit;
        }
    }

    void connect(Item& item, ViewHost& host) const override {
        ui::Control* c = item.control;
        // Holds the control and the host, not the Item; both must outlive the connections. Nothing
        // is reported while the host is quiet.
        auto report = [&host, c] {
            if (!host.quiet()) host.reportSelection(*c);
        };
        if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
            // Both signals are needed: a caret moved without a selection changes only the cursor
            // position.
            QObject::connect(edit, &QLineEdit::selectionChanged, host.context(), report);
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, host.context(), report);
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(item.widget)) {
            QObject::connect(edit, &QPlainTextEdit::selectionChanged, host.context(), report);
            QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, host.context(), report);
        }
    }

    // A widget cannot turn from single-line to multi-line, so a changed flag calls for a new one.
    bool needsRebuild(const Item& item) const override {
        return static_cast<const ui::TextBox&>(*item.control).multiLine() != item.multiLine;
    }

    bool apply(Item& item, Property property, ViewHost&) const override {
        auto& box = static_cast<ui::TextBox&>(*item.control);
        auto* line = qobject_cast<QLineEdit*>(item.widget);
        auto* plain = qobject_cast<QPlainTextEdit*>(item.widget);
        // A property that the present kind of widget lacks, such as alignment on a multi-line
        // edit, still counts as handled and returns true.
        switch (property) {
            case Property::Text:
            case Property::Selection:
                applyText(item);
                return true;
            case Property::Alignment:
                if (line) line->setAlignment(alignmentOf(box.alignment()) | Qt::AlignVCenter);
                return true;
            case Property::ScrollBars:
                if (plain) {
                    // Bit 1 is the horizontal bar, bit 2 the vertical one. A value of 2 shows only
                    // the vertical bar and wraps lines at the widget's width; 3 shows both and
                    // leaves long lines unwrapped.
                    const int bars = box.scrollBars();
                    plain->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
                    plain->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
                    plain->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                }
                return true;
            case Property::Locked:
                if (line) line->setReadOnly(box.locked());
                if (plain) plain->setReadOnly(box.locked());
                return true;
            case Property::PasswordChar:
                if (line)
                    line->setEchoMode(box.passwordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
                return true;
            case Property::BorderStyle:
                if (line) line->setFrame(box.borderStyle() != 0);
                return true;
            default:
                return false;
        }
    }

    void applyText(Item& item) const override {
        const std::string& text = static_cast<ui::TextBox&>(*item.control).text();
        // Setting the text moves the caret; unblocked, that would be reported as a selection made
        // by the user.
        QSignalBlocker block(item.widget);
        if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
            if (edit->text() != q(text)) edit->setText(q(text));
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(item.widget)) {
            // Compared in the same form as it is set. Equal text is not set again, because
            // setPlainText would reset the caret and the scroll position.
            QString shown = shownText(text);
            if (edit->toPlainText() != shown) edit->setPlainText(shown);
        }
        // Runs even when the text was equal, since apply sends Selection changes through here too.
        applySelection(item);
    }

    void applySelection(Item& item) const override {
        auto& box = static_cast<ui::TextBox&>(*item.control);
        if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
            QSignalBlocker block(edit);
            if (box.selLength() > 0)
                edit->setSelection(box.selStart(), box.selLength());
            else
                edit->setCursorPosition(box.selStart());
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(item.widget)) {
            QSignalBlocker block(edit);
            QString model = q(box.text());
            QTextCursor cursor = edit->textCursor();
            // Both ends are converted from model to shown positions separately: with selStart 4
            // and selLength 3, positions 4 and 7. The first call moves anchor and caret together,
            // the second only the caret, so a length of 0 leaves no selection.
            cursor.setPosition(shownPosition(model, box.selStart()));
            cursor.setPosition(shownPosition(model, box.selStart() + box.selLength()),
                               QTextCursor::KeepAnchor);
            // textCursor() gave a copy; the edit changes only when it is set back.
            edit->setTextCursor(cursor);
        }
    }
};

}  // namespace

const Binder& textBinder() {
    static const TextBinder binder;
    return binder;
}

}  // namespace qtview
