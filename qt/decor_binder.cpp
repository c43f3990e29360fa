// Labels, frames, picture boxes and shapes: what the window shows around its inputs. Their clicks come
// through the view's mouse routing.
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "qt/binder.h"

namespace qtview {
namespace {

using ui::Kind;
using ui::Property;

// Shapes paint themselves from the properties last copied in.
class ShapeWidget : public QWidget {
  public:
    using QWidget::QWidget;
    // These are the control's raw numbers. paintEvent reads nothing but these copies, so a change
    // shows only after applyColors has copied it and called update().
    int shape = 0, borderColor = 0, borderWidth = 1, backStyle = 0, backColor = 0, fillColor = 0,
        fillStyle = 1;

  protected:
    // Paints in up to two passes over the same outline: first the background without a pen, if
    // backStyle is 1, then the fill together with the border.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen straddles its path, so the path moves in by half the border to keep the stroke
        // inside the widget. A border of 4 in a 100 by 40 widget gives an inset of 2 and a path of
        // 95 by 35; borders of 0 and 1 give an inset of 0.
        int inset = std::max(1, borderWidth) / 2;
        QRectF r = QRectF(rect()).adjusted(inset, inset, -inset - 1, -inset - 1);
        // These shapes take the shorter side and stay centred: a path of 95 by 35 becomes 35 by
        // 35.
        if (shape == ui::Shape::Square || shape == ui::Shape::Circle || shape == ui::Shape::RoundedSquare) {
            double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        QPen pen(colorOf(borderColor));
        pen.setWidth(std::max(1, borderWidth));
        // A border width of 0 means no outline at all, whereas a Qt pen of width 0 would still
        // draw a thin line.
        painter.setPen(borderWidth > 0 ? pen : QPen(Qt::NoPen));
        // Draws with whatever pen is set at the time of the call. A square needs no case of its
        // own, because r is already square and the last branch draws it.
        auto draw = [&](const QBrush& brush) {
            painter.setBrush(brush);
            if (shape == ui::Shape::Oval || shape == ui::Shape::Circle)
                painter.drawEllipse(r);
            else if (shape == ui::Shape::RoundedRectangle || shape == ui::Shape::RoundedSquare)
                painter.drawRoundedRect(r, r.width() / 8, r.height() / 8);
            else
                painter.drawRect(r);
        };
        // The pen is put aside for this pass so that the border is drawn once, on top of the
        // background.
        if (backStyle == 1) {
            QPen keep = painter.pen();
            painter.setPen(Qt::NoPen);
            draw(colorOf(backColor));
            painter.setPen(keep);
        }
        // Only fillStyle 0 fills; any other value draws the outline alone and leaves the
        // background pass visible.
        draw(fillStyle == 0 ? QBrush(colorOf(fillColor)) : QBrush(Qt::NoBrush));
    }
};

class DecorBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override {
        QWidget* parent = host.parentFor(*item.control);
        switch (item.control->kind()) {
            case Kind::Label: {
                auto* label = new QLabel(parent);
                // By default QLabel guesses whether a text is rich text, and a caption with tags
                // in it would lose them.
                label->setTextFormat(Qt::PlainText);
                item.widget = label;
                break;
            }
            case Kind::Frame: {
                auto* frame = new QGroupBox(parent);
                frame->setAutoFillBackground(true);
                item.widget = frame;
                break;
            }
            case Kind::PictureBox: {
                auto* picture = new QFrame(parent);
                picture->setAutoFillBackground(true);
                item.widget = picture;
                break;
            }
            default:
                // applyColors casts the widget of a Kind::Shape control to ShapeWidget, so that
                // kind has to end up here.
                item.widget = new ShapeWidget(parent);
        }
    }

    // A property listed here counts as handled even where the kind has no use for it: Caption on a
    // picture box changes nothing and still returns true.
    bool apply(Item& item, Property property, ViewHost&) const override {
        ui::Control& control = *item.control;
        QWidget* w = item.widget;
        switch (property) {
            case Property::Caption:
                if (control.kind() == Kind::Label) {
                    auto* label = static_cast<QLabel*>(w);
                    // Word wrap is read along with the caption, so it reaches the label when
                    // Caption is applied.
                    label->setWordWrap(static_cast<ui::Label&>(control).wordWrap());
                    label->setText(captionText(static_cast<ui::Label&>(control).caption()));
                } else if (control.kind() == Kind::Frame) {
                    static_cast<QGroupBox*>(w)->setTitle(q(static_cast<ui::Frame&>(control).caption()));
                }
                return true;
            case Property::Alignment:
                // The cast doubles as the test of the kind, being null for any widget but a label.
                // AlignTop replaces QLabel's vertical centring.
                if (auto* label = qobject_cast<QLabel*>(w))
                    label->setAlignment(alignmentOf(static_cast<ui::Label&>(control).alignment()) |
                                        Qt::AlignTop);
                return true;
            case Property::BorderStyle:
                if (auto* label = qobject_cast<QLabel*>(w))
                    label->setFrameStyle(static_cast<ui::Label&>(control).borderStyle() != 0
                                             ? QFrame::Panel | QFrame::Sunken
                                             : QFrame::NoFrame);
                if (auto* frame = qobject_cast<QGroupBox*>(w))
                    frame->setFlat(static_cast<ui::Frame&>(control).borderStyle() == 0);
                // The kind is asked here because QLabel derives from QFrame, and a cast to QFrame
                // would match labels too.
                if (control.kind() == Kind::PictureBox)
                    static_cast<QFrame*>(w)->setFrameStyle(
                        static_cast<ui::PictureBox&>(control).borderStyle() != 0
                            ? QFrame::Panel | QFrame::Sunken
                            : QFrame::NoFrame);
                return true;
            case Property::BackStyle:
            case Property::Shape:
                if (control.kind() == Kind::Label)
                    w->setAutoFillBackground(static_cast<ui::Label&>(control).backStyle() != 0);
                // A shape has no separate path for these properties; applyColors copies all of its
                // numbers and repaints.
                if (control.kind() == Kind::Shape) applyColors(item);
                return true;
            default:
                return false;
        }
    }

    void applyColors(Item& item) const override {
        // Shapes skip the shared colouring, since they paint their colours themselves.
        if (item.control->kind() != Kind::Shape) {
            Binder::applyColors(item);
            return;
        }
        auto* shape = static_cast<ShapeWidget*>(item.widget);
        const auto& s = static_cast<const ui::Shape&>(*item.control);
        shape->shape = s.shape();
        shape->borderColor = s.borderColor();
        shape->borderWidth = s.borderWidth();
        shape->backStyle = s.backStyle();
        shape->backColor = s.backColor();
        shape->fillColor = s.fillColor();
        shape->fillStyle = s.fillStyle();
        shape->update();
    }
};

}  // namespace

const Binder& decorBinder() {
    static const DecorBinder binder;
    return binder;
}

}  // namespace qtview
