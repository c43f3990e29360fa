/*
 * Chooses the binder for a control kind and converts model text, colours, rows and caret positions
 * into what Qt widgets take. shownText, shownPosition and modelPosition belong together: the model
 * counts CR LF as two characters and the widget as one, so a position must be translated whenever
 * it crosses. Captions are only shown, so they have no way back.
 */
#include "qt/binder.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPalette>
#include <QStringList>

namespace qtview {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Red sits in the low byte: 0xFF8000 gives red 0, green 128, blue 255.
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

bool isList(ui::Kind kind) {
    return kind == ui::Kind::ListBox || kind == ui::Kind::FileListBox || kind == ui::Kind::DirListBox;
}

// The casts are unchecked, so only a control whose kind has rows may come in.
QStringList itemTexts(const ui::Control& list) {
    // A folder list shows the folders from the root down to its own above the sub-folders.
    const std::vector<std::string> rows = list.kind() == ui::Kind::DirListBox
                                              ? static_cast<const ui::DirListBox&>(list).rowTexts()
                                              : static_cast<const ui::ItemList&>(list).items();
    QStringList texts;
    for (const std::string& text : rows)
        texts << q(text);
    return texts;
}

QString captionText(const std::string& text) {
    QString s = q(text);
    // CR LF goes first; otherwise the next step would make two breaks out of one.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// Fills each line until the next word no longer fits. With room for 50 pixels, blanks of 4 and
// words of 30, 20 and 20, the first stands alone (54 is too wide) and the other two share a line
// (44). A single word wider than the room stays whole.
QString wrappedCaption(const QAbstractButton& button, const QString& caption, int indicator) {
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
        // Runs for an empty paragraph too, so blank lines in the caption survive.
        lines << line;
    }
    return lines.join('\n');
}

QString shownText(const std::string& text) {
    QString s = q(text);
    s.replace("\r\n", "\n");
    return s;
}

// Takes off one for each CR LF that ends at or before the position. In "a\r\nb" position 3 becomes
// 2; position 2, between CR and LF, also gives 2, just after the break.
int shownPosition(const QString& modelText, int position) {
    int shown = position;
    for (int i = 0; i + 1 < modelText.size() && i < position; ++i)
        if (modelText[i] == '\r' && modelText[i + 1] == '\n' && i + 1 < position) --shown;
    return shown;
}

// Steps over CR LF as one, so the result never falls inside a pair: in "a\r\nb" shown 2 gives 3. A
// position past the end stops at the text's length.
int modelPosition(const QString& modelText, int shown) {
    int model = 0;
    for (int seen = 0; seen < shown && model < modelText.size(); ++seen) {
        if (modelText[model] == '\r' && model + 1 < modelText.size() && modelText[model + 1] == '\n') ++model;
        ++model;
    }
    return model;
}

// Sets both the active and inactive groups, so the colours stay when the window loses focus; the
// disabled group keeps what the widget had. Items without a widget are passed over.
void Binder::applyColors(Item& item) const {
    if (!item.widget) return;
    const ui::Control& c = *item.control;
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

// A kind without a case of its own is handled as decoration, so a new interactive kind needs its
// case here.
const Binder& binderFor(ui::Kind kind) {
    using ui::Kind;
    switch (kind) {
        case Kind::TextBox:
            return textBinder();
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::OptionButton:
            return buttonBinder();
        case Kind::ComboBox:
        case Kind::DriveListBox:
            return choiceBinder();
        case Kind::ListBox:
        case Kind::FileListBox:
        case Kind::DirListBox:
            return listBinder();
        case Kind::Menu:
            return menuBinder();
        case Kind::Timer:
            return timerBinder();
        case Kind::RichTextView:
            return richTextBinder();
        default:
            return decorBinder();
    }
}

}  // namespace qtview
