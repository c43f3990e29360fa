#include "qt/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include "qt/binder.h"
#include "ui/control.h"

namespace qtview {
namespace {

// Fusion, with the rows of lists as close to their edges as the windows' own lists had them: the
// rows were laid out for list boxes that leave a pixel beside the text, not three.
class ProgramStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin && qobject_cast<const QAbstractItemView*>(widget)) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void useProgramLook(QApplication& application) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) application.setStyle(new ProgramStyle(fusion));
    auto system = [](int index) { return colorOf(ui::systemColor(index)); };
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, system(15));
        palette.setColor(group, QPalette::Button, system(15));
        palette.setColor(group, QPalette::Base, system(5));
        palette.setColor(group, QPalette::AlternateBase, system(15));
        palette.setColor(group, QPalette::WindowText, system(8));
        palette.setColor(group, QPalette::Text, system(8));
        palette.setColor(group, QPalette::ButtonText, system(18));
        palette.setColor(group, QPalette::Highlight, system(13));
        palette.setColor(group, QPalette::HighlightedText, system(14));
        palette.setColor(group, QPalette::ToolTipBase, system(24));
        palette.setColor(group, QPalette::ToolTipText, system(8));
        palette.setColor(group, QPalette::Light, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(group, QPalette::Mid, system(16));
        palette.setColor(group, QPalette::Dark, system(16));
        palette.setColor(group, QPalette::Shadow, system(17));
        palette.setColor(group, QPalette::PlaceholderText, system(17));
        palette.setColor(group, QPalette::Link, QColor(0, 0, 238));
    }
    // What is disabled is greyed, and its boxes take the window's colour: an enabled box stays white.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, system(17));
    palette.setColor(QPalette::Disabled, QPalette::Text, system(17));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, system(17));
    palette.setColor(QPalette::Disabled, QPalette::Base, system(15));
    application.setPalette(palette);
}

}  // namespace qtview
