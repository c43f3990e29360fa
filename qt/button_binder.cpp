// Command buttons, check boxes and option buttons: a click is the user's click.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include "qt/binder.h"
#include "ui/user.h"

namespace qtview {
namespace {

using ui::Kind;
using ui::Property;

// One binder serves command buttons, check boxes and option buttons, so the static casts in its
// methods hold only because create picks the widget from the same kind().
class ButtonBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        QWidget* parent = host.parentFor(*item.control);
        switch (item.control->kind()) {
            case Kind::CheckBox: {
                auto* box = new QCheckBox(parent);
                // The control's value 2 is shown as the partially checked state, so the box has to
                // have three states.
                box->setTristate(true);
                box->setAutoFillBackground(true);
                item.widget = box;
                break;
            }
            case Kind::OptionButton: {
                auto* option = new QRadioButton(parent);
                // Left on, Qt would uncheck sibling buttons by itself and refuse setChecked(false)
                // on the checked one, and applyValue could no longer show each control's own
                // value.
                option->setAutoExclusive(false);
                option->setAutoFillBackground(true);
                item.widget = option;
                break;
            }
            default:
                item.widget = new QPushButton(parent);
        }
    }

    void connect(Item& item, ViewHost& host) const override {
        ui::Control* c = item.control;
        // The clicked signal, unlike toggled, is not sent by setChecked or setCheckState, so
        // applyValue never comes back here as a user's click. The lambda keeps the host and the
        // control rather than the item, and both must live as long as the connection.
        QObject::connect(static_cast<QAbstractButton*>(item.widget), &QAbstractButton::clicked,
                         host.context(), [&host, c] {
                             // A quiet host drops the click before the control hears of it.
                             if (host.quiet()) return;
                             ui::user::click(*c);
                             host.afterUserAction(*c);
                         });
    }

    bool apply(Item& item, Property property, ViewHost&) const override {
        if (property == Property::Value) {
            applyValue(item);
            return true;
        }
        if (property != Property::Caption) return false;
        ui::Control& control = *item.control;
        switch (control.kind()) {
            case Kind::CommandButton: {
                auto* button = static_cast<QPushButton*>(item.widget);
                button->setText(
                    wrappedCaption(*button, captionText(static_cast<ui::CommandButton&>(control).caption())));
                break;
            }
            case Kind::CheckBox: {
                // A caption longer than the box goes on in lines under its first.
                auto* box = static_cast<QCheckBox*>(item.widget);
                // The check mark and its gap take this width from the caption's line: a style with
                // 16 and 6 pixels passes 22 to wrappedCaption.
                const int indicator =
                    box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                    box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
                box->setText(
                    wrappedCaption(*box, q(static_cast<ui::CheckBox&>(control).caption()), indicator));
                break;
            }
            default:
                static_cast<QAbstractButton*>(item.widget)
                    ->setText(q(static_cast<ui::OptionButton&>(control).caption()));
        }
        return true;
    }

    void applyValue(Item& item) const override {
        QSignalBlocker block(item.widget);
        // Value 1 is checked, 2 partially checked and any other number unchecked. A command button
        // passes both tests and stays as it is.
        if (item.control->kind() == Kind::CheckBox) {
            const int value = static_cast<ui::CheckBox&>(*item.control).value();
            static_cast<QCheckBox*>(item.widget)
                ->setCheckState(value == 1   ? Qt::Checked
                                : value == 2 ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
        } else if (item.control->kind() == Kind::OptionButton) {
            static_cast<QRadioButton*>(item.widget)
                ->setChecked(static_cast<ui::OptionButton&>(*item.control).value());
        }
    }
};

}  // namespace

const Binder& buttonBinder() {
    static const ButtonBinder binder;
    return binder;
}

}  // namespace qtview
