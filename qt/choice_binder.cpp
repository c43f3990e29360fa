// Drop-down lists and combos, and the drive list: a pick is the user's pick.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "qt/binder.h"
#include "ui/user.h"

namespace qtview {
namespace {

using ui::Kind;
using ui::Property;

class ChoiceBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        ui::Control& c = *item.control;
        auto* combo = new QComboBox(host.parentFor(c));
        // Otherwise Enter in an editable combo would add the typed text as a row, and the row
        // numbers passed on in connect would no longer match the control's list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        item.widget = combo;
        // Only a ComboBox has a style to read; any other list counts as a plain drop-down list, so
        // editable gives it no line edit.
        item.style =
            c.kind() == Kind::ComboBox ? static_cast<ui::ComboBox&>(c).style() : ui::ComboBox::DropDownList;
        editable(item, host);
    }

    void connect(Item& item, ViewHost& host) const override {
        ui::Control* c = item.control;
        // Qt sends activated only when the user chooses a row, even the current one again, and not
        // for setCurrentIndex, so applyValue causes no pick.
        QObject::connect(static_cast<QComboBox*>(item.widget), &QComboBox::activated, host.context(),
                         [&host, c](int index) {
                             if (host.quiet()) return;
                             if (c->kind() == Kind::ComboBox)
                                 ui::user::pick(static_cast<ui::ComboBox&>(*c), index);
                             else
                                 ui::user::selectItem(static_cast<ui::ItemList&>(*c), index);
                             host.afterUserAction(*c);
                         });
    }

    bool apply(Item& item, Property property, ViewHost& host) const override {
        switch (property) {
            case Property::Text:
            case Property::Selection:
                applyText(item);
                return true;
            case Property::Style:
                if (item.control->kind() != Kind::ComboBox) return true;
                item.style = static_cast<ui::ComboBox&>(*item.control).style();
                // The order counts: switching editable creates or deletes the line edit, and
                // applyItems then puts the rows, the current row and the text into the combo as it
                // now is.
                editable(item, host);
                applyItems(item);
                return true;
            case Property::Items:
            case Property::Sorted:
                applyItems(item);
                return true;
            case Property::Value:
            case Property::ListIndex:
                applyValue(item);
                return true;
            default:
                return false;
        }
    }

    void applyItems(Item& item) const override {
        auto* combo = static_cast<QComboBox*>(item.widget);
        {
            // Adding rows to an empty combo can make the first one current, so the signals are
            // held back until the rows are in; applyValue then sets the control's own row.
            QSignalBlocker block(combo);
            combo->clear();
            combo->addItems(itemTexts(*item.control));
        }
        // The row goes before the text, because setCurrentIndex also writes into the line edit.
        // With listIndex -1 and the text "Ohio", the first call empties the edit and the second
        // puts "Ohio" back.
        applyValue(item);
        applyText(item);
    }

    void applyValue(Item& item) const override {
        QSignalBlocker block(item.widget);
        static_cast<QComboBox*>(item.widget)
            ->setCurrentIndex(static_cast<ui::ItemList&>(*item.control).listIndex());
    }

    void applyText(Item& item) const override {
        if (item.control->kind() != Kind::ComboBox) return;
        auto& box = static_cast<ui::ComboBox&>(*item.control);
        auto* combo = static_cast<QComboBox*>(item.widget);
        QSignalBlocker block(combo);
        // A drop-down list shows its current row's text, so there is nothing to write.
        if (!combo->isEditable()) return;
        // Equal text is not set again, since that would clear the line edit's undo history and
        // selection.
        if (combo->currentText() != q(box.text())) combo->setEditText(q(box.text()));
        applySelection(item);
    }

    void applySelection(Item& item) const override {
        if (item.control->kind() != Kind::ComboBox) return;
        auto& box = static_cast<ui::ComboBox&>(*item.control);
        if (auto* edit = static_cast<QComboBox*>(item.widget)->lineEdit()) {
            // The line edit sends signals of its own, which a blocker on the combo does not stop.
            QSignalBlocker block(edit);
            if (!box.hasFocus())
                edit->setCursorPosition(0);  // a box without the focus shows the start of its text
            else if (box.selLength() > 0)
                edit->setSelection(box.selStart(), box.selLength());
            else
                edit->setCursorPosition(box.selStart());
        }
    }

    // The style's own drop-downs shade their colour; the windows' colours (the custodial column's
    // among them) are shown exactly, with a plain frame that turns to the highlight with the focus.
    void applyColors(Item& item) const override {
        Binder::applyColors(item);
        // name() gives the colour as #rrggbb, a form that style sheets accept.
        const QString back = colorOf(item.control->backColor()).name();
        const QString fore = colorOf(item.control->foreColor()).name();
        const QString frame = colorOf(ui::systemColor(16)).name();
        const QString focus = colorOf(ui::systemColor(13)).name();
        const QString grey = colorOf(ui::systemColor(17)).name();
        item.widget->setStyleSheet(
            QString("QComboBox { background-color: %1; color: %2; border: 1px solid %3;"
                    " padding: 0px 2px; }"
                    " QComboBox:focus { border: 1px solid %4; }"
                    " QComboBox:disabled { color: %5; }")
                .arg(back, fore, frame, focus, grey));
    }

  private:
    // Typing is allowed unless the style is a drop-down list; the line edit's events go to the control.
    static void editable(Item& item, ViewHost& host) {
        // Runs at creation and after each style change. The line edit exists only while the combo
        // is editable, so a new one needs its menu policy, font and registration again; between
        // two editable styles Qt keeps the same one.
        auto* combo = static_cast<QComboBox*>(item.widget);
        combo->setEditable(item.style != ui::ComboBox::DropDownList);
        if (combo->lineEdit()) {
            combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
            combo->lineEdit()->setFont(combo->font());
            host.registerWidget(combo->lineEdit(), *item.control, Role::Edit);
        }
    }
};

}  // namespace

const Binder& choiceBinder() {
    static const ChoiceBinder binder;
    return binder;
}

}  // namespace qtview
