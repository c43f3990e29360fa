#include "qt/form_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

#include "qt/keys.h"
#include "ui/screen.h"
#include "ui/user.h"

namespace qtview {

int toPixels(int twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}
int toTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

namespace {

using ui::Kind;
using ui::Property;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QColor colorOf(int rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Qt::Alignment alignmentOf(ui::Alignment alignment) {
    switch (alignment) {
        case ui::Alignment::Right:
            return Qt::AlignRight;
        case ui::Alignment::Center:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

int buttonsOf(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= ui::button::Left;
    if (buttons & Qt::RightButton) mask |= ui::button::Right;
    if (buttons & Qt::MiddleButton) mask |= ui::button::Middle;
    return mask;
}

bool isList(Kind kind) {
    return kind == Kind::ListBox || kind == Kind::FileListBox || kind == Kind::DirListBox;
}

// A multi-line box shows "\r\n" as one line break; positions are translated between the two.
QString shownText(const std::string& text) {
    QString s = q(text);
    s.replace("\r\n", "\n");
    return s;
}
int shownPosition(const QString& modelText, int position) {
    int shown = position;
    for (int i = 0; i + 1 < modelText.size() && i < position; ++i)
        if (modelText[i] == '\r' && modelText[i + 1] == '\n' && i + 1 < position) --shown;
    return shown;
}
int modelPosition(const QString& modelText, int shown) {
    int model = 0;
    for (int seen = 0; seen < shown && model < modelText.size(); ++seen) {
        if (modelText[model] == '\r' && model + 1 < modelText.size() && modelText[model + 1] == '\n') ++model;
        ++model;
    }
    return model;
}

// A caption's line breaks (CR LF, CR or LF) as Qt shows them.
QString captionText(const std::string& text) {
    QString s = q(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// A button's caption broken at blanks so that every line fits the button, as the platform wraps it.
QString wrappedCaption(const QAbstractButton& button, const QString& caption, int indicator = 0) {
    const QFontMetrics metrics(button.font());
    const int room = std::max(1, button.width() - 8 - indicator);
    QStringList lines;
    for (const QString& paragraph : caption.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

// Shapes paint themselves from the properties last copied in.
class ShapeWidget : public QWidget {
  public:
    using QWidget::QWidget;
    int shape = 0, borderColor = 0, borderWidth = 1, backStyle = 0, backColor = 0, fillColor = 0,
        fillStyle = 1;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        int inset = std::max(1, borderWidth) / 2;
        QRectF r = QRectF(rect()).adjusted(inset, inset, -inset - 1, -inset - 1);
        if (shape == ui::Shape::Square || shape == ui::Shape::Circle || shape == ui::Shape::RoundedSquare) {
            double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        QPen pen(colorOf(borderColor));
        pen.setWidth(std::max(1, borderWidth));
        painter.setPen(borderWidth > 0 ? pen : QPen(Qt::NoPen));
        auto draw = [&](const QBrush& brush) {
            painter.setBrush(brush);
            if (shape == ui::Shape::Oval || shape == ui::Shape::Circle)
                painter.drawEllipse(r);
            else if (shape == ui::Shape::RoundedRectangle || shape == ui::Shape::RoundedSquare)
                painter.drawRoundedRect(r, r.width() / 8, r.height() / 8);
            else
                painter.drawRect(r);
        };
        if (backStyle == 1) {
            QPen keep = painter.pen();
            painter.setPen(Qt::NoPen);
            draw(colorOf(backColor));
            painter.setPen(keep);
        }
        draw(fillStyle == 0 ? QBrush(colorOf(fillColor)) : QBrush(Qt::NoBrush));
    }
};

}  // namespace

FormView::FormView(ui::Form& form) : form_(&form) {
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setObjectName(q(form.name()));
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->installEventFilter(this);
    client_ = new QWidget(window_);
    client_->setObjectName("client");
    client_->setMouseTracking(true);
    client_->setAutoFillBackground(true);
    client_->installEventFilter(this);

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

FormView::~FormView() {
    formGone();
    delete window_;
}

void FormView::formGone() {
    if (!form_) return;
    for (auto& [control, item] : items_) {
        const_cast<ui::Control*>(control)->unwatch(item.watchId);
        if (item.timer) item.timer->stop();
    }
    items_.clear();
    owners_.clear();
    form_->unwatch(formWatch_);
    form_->unwatchControls(controlsWatch_);
    form_ = nullptr;
    if (window_) window_->hide();
}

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
    ui::Control* container = control.container();
    if (container && container->kind() != Kind::Menu) {
        if (!items_.count(container)) build(*container);
        if (QWidget* w = widget(*container)) return w;
    }
    return client_;
}

void FormView::build(ui::Control& control) {
    if (items_.count(&control)) return;
    Item& item = items_[&control];
    item.control = &control;
    createWidget(item);
    item.watchId = control.watch([this, c = &control](Property p) { apply(*c, p); });
    applyAll(control);
}

void FormView::registerWidget(QObject* object, ui::Control& control, Role role) {
    owners_[object] = {&control, role};
    object->installEventFilter(this);
    if (auto* w = qobject_cast<QWidget*>(object)) {
        w->setFocusPolicy(Qt::NoFocus);
        w->setMouseTracking(true);
    }
}

void FormView::createWidget(Item& item) {
    ui::Control& c = *item.control;
    QWidget* parent = nullptr;
    if (c.kind() != Kind::Menu && c.kind() != Kind::Timer) parent = parentFor(c);
    QWidget* w = nullptr;
    switch (c.kind()) {
        case Kind::TextBox: {
            auto& box = static_cast<ui::TextBox&>(c);
            item.multiLine = box.multiLine();
            if (item.multiLine) {
                auto* edit = new QPlainTextEdit(parent);
                edit->setUndoRedoEnabled(false);
                w = edit;
                registerWidget(edit->viewport(), c, Role::Viewport);
            } else {
                auto* edit = new QLineEdit(parent);
                edit->setContextMenuPolicy(Qt::NoContextMenu);
                w = edit;
            }
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            w = label;
            break;
        }
        case Kind::CommandButton:
            w = new QPushButton(parent);
            break;
        case Kind::CheckBox: {
            auto* box = new QCheckBox(parent);
            box->setTristate(true);
            box->setAutoFillBackground(true);
            w = box;
            break;
        }
        case Kind::OptionButton: {
            auto* option = new QRadioButton(parent);
            option->setAutoExclusive(false);
            option->setAutoFillBackground(true);
            w = option;
            break;
        }
        case Kind::ComboBox:
        case Kind::DriveListBox: {
            auto* combo = new QComboBox(parent);
            combo->setInsertPolicy(QComboBox::NoInsert);
            item.style = c.kind() == Kind::ComboBox ? static_cast<ui::ComboBox&>(c).style()
                                                    : ui::ComboBox::DropDownList;
            combo->setEditable(item.style != ui::ComboBox::DropDownList);
            if (combo->lineEdit()) {
                combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
                registerWidget(combo->lineEdit(), c, Role::Edit);
            }
            w = combo;
            break;
        }
        case Kind::ListBox:
        case Kind::FileListBox:
        case Kind::DirListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setUniformItemSizes(true);
            registerWidget(list->viewport(), c, Role::Viewport);
            w = list;
            break;
        }
        case Kind::Frame: {
            auto* frame = new QGroupBox(parent);
            frame->setAutoFillBackground(true);
            w = frame;
            break;
        }
        case Kind::PictureBox: {
            auto* picture = new QFrame(parent);
            picture->setAutoFillBackground(true);
            w = picture;
            break;
        }
        case Kind::Shape:
            w = new ShapeWidget(parent);
            break;
        case Kind::RichTextView: {
            auto* view = new QTextEdit(parent);
            view->setReadOnly(true);
            registerWidget(view->viewport(), c, Role::Viewport);
            w = view;
            break;
        }
        case Kind::Timer:
            item.timer = new QTimer(this);
            break;
        case Kind::Menu: {
            auto& menu = static_cast<ui::Menu&>(c);
            ui::Menu* parentMenu = menu.parent();
            QMenu* holder = nullptr;
            if (parentMenu) {
                if (!items_.count(parentMenu)) build(*parentMenu);
                holder = items_[parentMenu].menu;
            }
            if (!parentMenu || !menu.children().empty()) {
                if (!parentMenu && !menuBar_) {
                    menuBar_ = new QMenuBar(window_);
                    menuBar_->setNativeMenuBar(false);
                    menuBar_->show();
                }
                item.menu = holder ? holder->addMenu(QString()) : menuBar_->addMenu(QString());
                item.action = item.menu->menuAction();
                // A closed menu leaves the focus nowhere: give it back to the model's control.
                QObject::connect(item.menu, &QMenu::aboutToHide, this,
                                 [this] { QTimer::singleShot(0, this, [this] { syncFocus(); }); });
            } else if (holder) {
                item.action = holder->addAction(QString());
            }
            break;
        }
    }
    item.widget = w;
    if (w) {
        w->setObjectName(q(c.name()));
        registerWidget(w, c, Role::Main);
        // Labels and shapes are drawn beneath the other controls of their container.
        if (c.kind() == Kind::Label || c.kind() == Kind::Shape) w->lower();
    }
    connectSignals(item);
}

void FormView::connectSignals(Item& item) {
    ui::Control* c = item.control;
    auto guarded = [this](auto f) {
        return [this, f](auto&&...) {
            if (!mirroring_ && form_) f();
        };
    };
    auto afterAction = [this](const ui::Control* control) {
        auto it = items_.find(control);
        if (it == items_.end()) return;
        ++mirroring_;
        applyValue(it->second);
        applyText(it->second);
        applySelection(it->second);
        --mirroring_;
    };
    if (auto* button = qobject_cast<QAbstractButton*>(item.widget)) {
        QObject::connect(button, &QAbstractButton::clicked, this, guarded([c, afterAction] {
                             ui::user::click(*c);
                             afterAction(c);
                         }));
    }
    if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
        QObject::connect(combo, &QComboBox::activated, this, [this, c, afterAction](int index) {
            if (mirroring_ || !form_) return;
            if (c->kind() == Kind::ComboBox) {
                ui::user::pick(static_cast<ui::ComboBox&>(*c), index);
            } else {
                ui::user::selectItem(static_cast<ui::ItemList&>(*c), index);
            }
            afterAction(c);
        });
    }
    if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
        auto report = guarded([this, c] { reportSelection(*c); });
        QObject::connect(edit, &QLineEdit::selectionChanged, this, report);
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, report);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(item.widget)) {
        auto report = guarded([this, c] { reportSelection(*c); });
        QObject::connect(edit, &QPlainTextEdit::selectionChanged, this, report);
        QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, this, report);
    }
    if (item.action && !item.menu) {
        QObject::connect(item.action, &QAction::triggered, this, guarded([c] { ui::user::click(*c); }));
    }
    if (item.timer) {
        QObject::connect(item.timer, &QTimer::timeout, this, [this, c] {
            if (form_ && items_.count(c)) static_cast<ui::Timer&>(*c).fire();
        });
    }
}

void FormView::release(Item& item) {
    for (auto it = owners_.begin(); it != owners_.end();)
        it = it->second.first == item.control ? owners_.erase(it) : std::next(it);
    if (item.timer) {
        item.timer->stop();
        item.timer->deleteLater();
    }
    if (item.widget) {
        // Child controls' widgets are released by their own removal; keep them from going with it.
        for (auto& [control, other] : items_)
            if (other.widget && other.widget != item.widget && other.widget->parentWidget() == item.widget)
                other.widget->setParent(client_);
        item.widget->hide();
        item.widget->deleteLater();
    }
    if (item.action && !item.menu) item.action->deleteLater();
    if (item.menu) item.menu->deleteLater();
    if (pressed_ == item.control) pressed_ = nullptr;
    item.widget = nullptr;
    item.timer = nullptr;
    item.action = nullptr;
    item.menu = nullptr;
}

void FormView::destroy(ui::Control& control) {
    auto it = items_.find(&control);
    if (it == items_.end()) return;
    control.unwatch(it->second.watchId);
    release(it->second);
    items_.erase(it);
}

// ----- mirroring the model ----------------------------------------------------------------------

void FormView::applyAll(ui::Control& control) {
    for (Property p :
         {Property::Caption, Property::Items, Property::Value, Property::Text, Property::Alignment,
          Property::Locked, Property::PasswordChar, Property::BorderStyle, Property::BackStyle,
          Property::ScrollBars, Property::Checked, Property::Interval, Property::Shape, Property::BackColor,
          Property::FontBold, Property::Left, Property::Enabled, Property::Visible})
        apply(control, p);
    // Wrapped captions are fitted to the width and font just applied.
    if (control.kind() == Kind::CommandButton || control.kind() == Kind::CheckBox)
        apply(control, Property::Caption);
}

void FormView::apply(ui::Control& control, Property property) {
    auto it = items_.find(&control);
    if (it == items_.end()) return;
    Item& item = it->second;
    ++mirroring_;
    QSignalBlocker block(item.widget);
    QSignalBlocker blockAction(item.action);
    QWidget* w = item.widget;
    switch (property) {
        case Property::Visible:
            if (w) w->setVisible(control.visible());
            if (item.action) item.action->setVisible(control.visible());
            applyTimer(item);
            break;
        case Property::Enabled:
            if (w) w->setEnabled(control.enabled());
            if (item.action) item.action->setEnabled(control.enabled());
            applyTimer(item);
            break;
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height:
            applyGeometry(item);
            break;
        case Property::BackColor:
        case Property::ForeColor:
            applyColors(item);
            break;
        case Property::FontBold:
        case Property::FontSize:
        case Property::FontName:
            applyFont(item);
            break;
        case Property::Container:
            if (w) {
                w->setParent(parentFor(control));
                applyGeometry(item);
                w->setVisible(control.visible());
                if (control.kind() == Kind::Label || control.kind() == Kind::Shape) w->lower();
            }
            break;
        case Property::Text:
        case Property::Selection:
            applyText(item);
            break;
        case Property::Caption: {
            switch (control.kind()) {
                case Kind::Label: {
                    auto* label = static_cast<QLabel*>(w);
                    label->setWordWrap(static_cast<ui::Label&>(control).wordWrap());
                    label->setText(captionText(static_cast<ui::Label&>(control).caption()));
                    break;
                }
                case Kind::CommandButton: {
                    auto* button = static_cast<QPushButton*>(w);
                    button->setText(wrappedCaption(
                        *button, captionText(static_cast<ui::CommandButton&>(control).caption())));
                    break;
                }
                case Kind::CheckBox: {
                    // A caption longer than the box goes on in lines under its first.
                    auto* box = static_cast<QCheckBox*>(w);
                    const int indicator =
                        box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                        box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
                    box->setText(
                        wrappedCaption(*box, q(static_cast<ui::CheckBox&>(control).caption()), indicator));
                    break;
                }
                case Kind::OptionButton:
                    static_cast<QAbstractButton*>(w)->setText(
                        q(static_cast<ui::OptionButton&>(control).caption()));
                    break;
                case Kind::Frame:
                    static_cast<QGroupBox*>(w)->setTitle(q(static_cast<ui::Frame&>(control).caption()));
                    break;
                case Kind::Menu: {
                    const std::string& text = static_cast<ui::Menu&>(control).caption();
                    if (item.action) {
                        item.action->setSeparator(text == "-");
                        item.action->setText(q(text));
                    }
                    break;
                }
                default:
                    break;
            }
            break;
        }
        case Property::Alignment:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setAlignment(alignmentOf(static_cast<ui::TextBox&>(control).alignment()) |
                                   Qt::AlignVCenter);
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setAlignment(alignmentOf(static_cast<ui::Label&>(control).alignment()) | Qt::AlignTop);
            break;
        case Property::MultiLine:
            if (control.kind() == Kind::TextBox &&
                static_cast<ui::TextBox&>(control).multiLine() != item.multiLine) {
                block.unblock();
                release(item);
                createWidget(item);
                --mirroring_;
                applyAll(control);
                return;
            }
            break;
        case Property::Style:
            if (control.kind() == Kind::ComboBox) {
                auto* combo = static_cast<QComboBox*>(w);
                item.style = static_cast<ui::ComboBox&>(control).style();
                combo->setEditable(item.style != ui::ComboBox::DropDownList);
                if (combo->lineEdit()) registerWidget(combo->lineEdit(), control, Role::Edit);
                applyItems(item);
            }
            break;
        case Property::ScrollBars:
            if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
                int bars = static_cast<ui::TextBox&>(control).scrollBars();
                edit->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                edit->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                edit->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            }
            break;
        case Property::Locked:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setReadOnly(static_cast<ui::TextBox&>(control).locked());
            if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
                edit->setReadOnly(static_cast<ui::TextBox&>(control).locked());
            break;
        case Property::PasswordChar:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setEchoMode(static_cast<ui::TextBox&>(control).passwordChar().empty()
                                      ? QLineEdit::Normal
                                      : QLineEdit::Password);
            break;
        case Property::BorderStyle:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setFrame(static_cast<ui::TextBox&>(control).borderStyle() != 0);
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setFrameStyle(static_cast<ui::Label&>(control).borderStyle() != 0
                                         ? QFrame::Panel | QFrame::Sunken
                                         : QFrame::NoFrame);
            if (auto* frame = qobject_cast<QGroupBox*>(w))
                frame->setFlat(static_cast<ui::Frame&>(control).borderStyle() == 0);
            if (control.kind() == Kind::PictureBox)
                static_cast<QFrame*>(w)->setFrameStyle(
                    static_cast<ui::PictureBox&>(control).borderStyle() != 0 ? QFrame::Panel | QFrame::Sunken
                                                                             : QFrame::NoFrame);
            break;
        case Property::BackStyle:
        case Property::Shape:
            if (control.kind() == Kind::Label)
                w->setAutoFillBackground(static_cast<ui::Label&>(control).backStyle() != 0);
            if (control.kind() == Kind::Shape) applyColors(item);
            break;
        case Property::Value:
            applyValue(item);
            break;
        case Property::Items:
        case Property::Sorted:
            applyItems(item);
            break;
        case Property::ListIndex:
            applyValue(item);
            break;
        case Property::TopIndex:
            if (auto* list = qobject_cast<QListWidget*>(w);
                list && (control.kind() == Kind::ListBox || control.kind() == Kind::FileListBox)) {
                int top = static_cast<ui::ListBox&>(control).topIndex();
                if (top >= 0 && top < list->count())
                    list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
            }
            break;
        case Property::Interval:
            applyTimer(item);
            break;
        case Property::Checked:
            if (item.action && !item.menu) {
                bool checked = static_cast<ui::Menu&>(control).checked();
                item.action->setCheckable(checked || item.action->isCheckable());
                item.action->setChecked(checked);
            }
            break;
        case Property::Path:
        case Property::Pattern:
            break;  // the list's items follow
        default:
            break;
    }
    --mirroring_;
}

void FormView::applyGeometry(Item& item) {
    if (!item.widget) return;
    const ui::Control& c = *item.control;
    double dx = dpiX(), dy = dpiY();
    item.widget->setGeometry(toPixels(c.left(), dx), toPixels(c.top(), dy),
                             std::max(0, toPixels(c.width(), dx)), std::max(0, toPixels(c.height(), dy)));
    if (c.kind() == Kind::CommandButton) apply(*item.control, Property::Caption);
}

void FormView::applyColors(Item& item) {
    if (!item.widget) return;
    const ui::Control& c = *item.control;
    if (c.kind() == Kind::Shape) {
        auto* shape = static_cast<ShapeWidget*>(item.widget);
        const auto& s = static_cast<const ui::Shape&>(c);
        shape->shape = s.shape();
        shape->borderColor = s.borderColor();
        shape->borderWidth = s.borderWidth();
        shape->backStyle = s.backStyle();
        shape->backColor = s.backColor();
        shape->fillColor = s.fillColor();
        shape->fillStyle = s.fillStyle();
        shape->update();
        return;
    }
    QPalette palette = item.widget->palette();
    QColor back = colorOf(c.backColor()), fore = colorOf(c.foreColor());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::WindowText, fore);
        palette.setColor(group, QPalette::Text, fore);
        palette.setColor(group, QPalette::ButtonText, fore);
    }
    item.widget->setPalette(palette);
}

void FormView::applyFont(Item& item) {
    const ui::Control& c = *item.control;
    QFont font = item.widget ? item.widget->font() : QFont();
    font.setFamilies({q(c.fontName()), "Liberation Sans", "DejaVu Sans"});
    if (c.fontSize() > 0) font.setPointSizeF(c.fontSize());
    font.setBold(c.fontBold());
    if (item.widget) item.widget->setFont(font);
    if (item.action) item.action->setFont(font);
    if (c.kind() == Kind::CommandButton) apply(*item.control, Property::Caption);
}

void FormView::applyItems(Item& item) {
    Kind kind = item.control->kind();
    if (kind != Kind::ComboBox && kind != Kind::DriveListBox && !isList(kind)) return;
    const auto& list = static_cast<const ui::ItemList&>(*item.control);
    QStringList texts;
    for (const std::string& text : list.items())
        texts << q(text);
    if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
        QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(texts);
    } else if (auto* widget = qobject_cast<QListWidget*>(item.widget)) {
        QSignalBlocker block(widget);
        widget->clear();
        widget->addItems(texts);
    }
    applyValue(item);
    applyText(item);
}

void FormView::applyValue(Item& item) {
    ui::Control& c = *item.control;
    QSignalBlocker block(item.widget);
    switch (c.kind()) {
        case Kind::CheckBox: {
            int value = static_cast<ui::CheckBox&>(c).value();
            static_cast<QCheckBox*>(item.widget)
                ->setCheckState(value == 1   ? Qt::Checked
                                : value == 2 ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
            break;
        }
        case Kind::OptionButton:
            static_cast<QRadioButton*>(item.widget)->setChecked(static_cast<ui::OptionButton&>(c).value());
            break;
        case Kind::ComboBox:
        case Kind::DriveListBox: {
            auto* combo = static_cast<QComboBox*>(item.widget);
            combo->setCurrentIndex(static_cast<ui::ItemList&>(c).listIndex());
            break;
        }
        case Kind::ListBox:
        case Kind::FileListBox:
        case Kind::DirListBox: {
            auto* list = static_cast<QListWidget*>(item.widget);
            int index = static_cast<ui::ItemList&>(c).listIndex();
            if (index < 0) {
                list->clearSelection();
                list->setCurrentRow(-1);
            } else {
                list->setCurrentRow(index);
            }
            break;
        }
        default:
            break;
    }
}

void FormView::applyText(Item& item) {
    ui::Control& c = *item.control;
    QSignalBlocker block(item.widget);
    if (c.kind() == Kind::TextBox) {
        const std::string& text = static_cast<ui::TextBox&>(c).text();
        if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
            if (edit->text() != q(text)) edit->setText(q(text));
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(item.widget)) {
            QString shown = shownText(text);
            if (edit->toPlainText() != shown) edit->setPlainText(shown);
        }
        applySelection(item);
    } else if (c.kind() == Kind::ComboBox) {
        auto& box = static_cast<ui::ComboBox&>(c);
        auto* combo = static_cast<QComboBox*>(item.widget);
        if (combo->isEditable()) {
            if (combo->currentText() != q(box.text())) combo->setEditText(q(box.text()));
            applySelection(item);
        }
    }
}

void FormView::applySelection(Item& item) {
    ui::Control& c = *item.control;
    ++mirroring_;
    if (c.kind() == Kind::TextBox) {
        auto& box = static_cast<ui::TextBox&>(c);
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
            cursor.setPosition(shownPosition(model, box.selStart()));
            cursor.setPosition(shownPosition(model, box.selStart() + box.selLength()),
                               QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
        }
    } else if (c.kind() == Kind::ComboBox) {
        auto& box = static_cast<ui::ComboBox&>(c);
        if (auto* edit = static_cast<QComboBox*>(item.widget)->lineEdit()) {
            QSignalBlocker block(edit);
            if (box.selLength() > 0)
                edit->setSelection(box.selStart(), box.selLength());
            else
                edit->setCursorPosition(box.selStart());
        }
    }
    --mirroring_;
}

void FormView::applyTimer(Item& item) {
    if (!item.timer) return;
    const auto& timer = static_cast<const ui::Timer&>(*item.control);
    if (timer.enabled() && timer.interval() > 0) {
        if (!item.timer->isActive() || item.timer->interval() != timer.interval())
            item.timer->start(timer.interval());
    } else {
        item.timer->stop();
    }
}

void FormView::applyFormGeometry() {
    if (!form_) return;
    ++mirroring_;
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
    if (window_->windowFlags() != flags) window_->setWindowFlags(flags);
    if (shown && !window_->isVisible()) window_->show();
}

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
    syncFocus();
}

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
        QWidget* holder = target->focusProxy() ? target->focusProxy() : target;
        if (QApplication::focusWidget() != holder) target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* now = QApplication::focusWidget(); now && now->window() == window_) {
        window_->setFocus(Qt::OtherFocusReason);
    }
    --mirroring_;
}

// ----- the user's input -------------------------------------------------------------------------

void FormView::activateByInput() {
    if (form_ && !form_->isActive() && !form_->screen().dialogOpen()) ui::user::activate(*form_);
}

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
            start = edit->cursorPosition();
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = edit->textCursor();
        QString model = q(box.text());
        start = modelPosition(model, cursor.selectionStart());
        length = modelPosition(model, cursor.selectionEnd()) - start;
    } else {
        return;
    }
    if (start != box.selStart() || length != box.selLength()) ui::user::select(box, start, length);
}

bool FormView::handleKey(ui::Control*, QKeyEvent* event) {
    if (!form_ || !form_->visible()) return true;
    activateByInput();
    if (!form_) return true;
    Qt::KeyboardModifiers modifiers = event->modifiers();
    int code = keyCode(event->key(), modifiers & Qt::KeypadModifier);
    int shift = shiftState(modifiers);
    QString text = event->text();
    bool printable =
        !text.isEmpty() && text.at(0).isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    ui::Control* focused = form_->activeControl();
    if (printable && focused && focused->kind() == Kind::TextBox) {
        ui::user::type(static_cast<ui::TextBox&>(*focused), text.toStdString());
    } else if (printable && focused && focused->kind() == Kind::ComboBox) {
        ui::user::type(static_cast<ui::ComboBox&>(*focused), text.toStdString());
    } else if (code != 0) {
        ui::user::key(*form_, code, shift);
    }
    return true;
}

bool FormView::handleMouse(ui::Control& control, Role role, QWidget* source, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* main = widget(control);
    if (!main) return false;
    QPoint at = mouse->position().toPoint();
    if (source && source != main) at = source->mapTo(main, at);
    int x = toTwips(at.x(), dpiX()), y = toTwips(at.y(), dpiY());
    int shift = shiftState(mouse->modifiers());
    Kind kind = control.kind();
    bool left = mouse->button() == Qt::LeftButton;
    const ui::Control* key = &control;

    switch (event->type()) {
        case QEvent::MouseMove:
            ui::user::mouseMove(control, x, y, buttonsOf(mouse->buttons()), shift);
            return false;
        case QEvent::MouseButtonPress:
            if (!left) {
                activateByInput();
                if (items_.count(key)) ui::user::mouseDown(control, x, y, buttonsOf(mouse->button()), shift);
                return true;
            }
            if (kind == Kind::TextBox || kind == Kind::ComboBox || kind == Kind::DriveListBox) {
                if (!control.hasFocus()) ui::user::focus(control);
                return !items_.count(key);
            }
            if (isList(kind)) {
                auto* list = static_cast<QListWidget*>(main);
                int row = role == Role::Viewport ? list->indexAt(mouse->position().toPoint()).row() : -1;
                if (row >= 0 && kind != Kind::DirListBox) {
                    ui::user::selectRow(static_cast<ui::ListBox&>(control), row);
                } else if (row >= 0) {
                    ui::user::selectItem(static_cast<ui::ItemList&>(control), row);
                } else if (!control.hasFocus()) {
                    ui::user::focus(control);
                }
                if (items_.count(key)) {
                    ++mirroring_;
                    applyValue(items_[key]);
                    --mirroring_;
                }
                return role == Role::Viewport;
            }
            if (kind == Kind::CommandButton || kind == Kind::CheckBox || kind == Kind::OptionButton)
                return false;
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
            if (backgroundPressed_ && form_) {
                backgroundPressed_ = false;
                if (client_->rect().contains(at)) ui::user::click(*form_, x, y);
            }
            return true;
        default:
            return false;
    }
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (!form_) return false;
    QEvent::Type type = event->type();
    bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                 type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (watched == window_) {
        // The platform restores a focus of its own when the window becomes active: put back the model's.
        if (type == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { syncFocus(); });
        if (type == QEvent::Close) {
            event->ignore();
            if (!mirroring_ && form_->visible()) ui::user::close(*form_);
            return true;
        }
        if (type == QEvent::Resize && event->spontaneous() && !mirroring_ && form_->visible()) {
            QSize size = client_->size();
            int menu = menuBar_ ? menuBar_->height() : 0;
            QSize now = window_->size() - QSize(0, menu);
            client_->setGeometry(0, menu, now.width(), now.height());
            if (menuBar_) menuBar_->setGeometry(0, 0, now.width(), menu);
            if (now != size && (now.width() != toPixels(form_->width(), dpiX()) ||
                                now.height() != toPixels(form_->height(), dpiY())))
                ui::user::resize(*form_, toTwips(now.width(), dpiX()), toTwips(now.height(), dpiY()));
            return false;
        }
        if (type == QEvent::KeyPress) {
            QWidget* focus = QApplication::focusWidget();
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
    auto [control, role] = it->second;
    if (type == QEvent::KeyPress) return handleKey(control, static_cast<QKeyEvent*>(event));
    if (type == QEvent::KeyRelease) return true;
    // The wheel over a closed drop-down would change its choice behind the model's back.
    if (type == QEvent::Wheel && qobject_cast<QComboBox*>(widget(*control))) return true;
    if (mouse) return handleMouse(*control, role, qobject_cast<QWidget*>(watched), event);
    return false;
}

}  // namespace qtview
