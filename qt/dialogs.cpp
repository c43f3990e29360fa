/*
 * Shows the program's messages, text questions and file choices as modal Qt dialogs and turns
 * their outcome into the ui types. Each call builds its dialog on the stack under the active
 * window, runs it with exec() and returns once it is closed, so no dialog outlives its call. A
 * message always yields an answer, while a cancelled input or file choice yields an empty
 * optional. Choosing a file also changes the current folder, which outlasts the call.
 */
#include "qt/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

#include "shared/folders.h"

namespace qtview {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The order matters, because a message's defaultButton is an index into this list: 2 with
// YesNoCancel means Cancel.
std::vector<QMessageBox::StandardButton> buttonsOf(ui::Buttons buttons) {
    switch (buttons) {
        case ui::Buttons::OK:
            return {QMessageBox::Ok};
        case ui::Buttons::OKCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case ui::Buttons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case ui::Buttons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

QMessageBox::Icon iconOf(ui::Icon icon) {
    switch (icon) {
        case ui::Icon::None:
            return QMessageBox::NoIcon;
        case ui::Icon::Information:
            return QMessageBox::Information;
        case ui::Icon::Question:
            return QMessageBox::Question;
        case ui::Icon::Exclamation:
            return QMessageBox::Warning;
        case ui::Icon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Empty for a button without a ui counterpart, including NoButton; message then falls back on an
// answer that suits its set of buttons.
std::optional<ui::Answer> answerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return ui::Answer::OK;
        case QMessageBox::Cancel:
            return ui::Answer::Cancel;
        case QMessageBox::Yes:
            return ui::Answer::Yes;
        case QMessageBox::No:
            return ui::Answer::No;
        default:
            return std::nullopt;
    }
}

std::optional<std::string> runFileDialog(const ui::FileRequest& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), q(request.title), q(request.startFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile accepts one file that is there, while AnyFile also takes a name that does not
    // exist yet.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters = nameFilters(request.filters);
    // With no filters given, the dialog keeps Qt's own default.
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.fileName.empty()) dialog.selectFile(q(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().first();
    // Reached only after a file was accepted; a cancelled dialog returns before the folder is
    // changed.
    velt::setCurrentFolder(QFileInfo(path).absolutePath().toStdString());
    return path.toStdString();
}

// The program's texts line up their columns with tabs that stop every eight average character widths
// of the Arial-metric face. A selectable label lays its text out as a document, whose tab stops can be
// set; Qt's plain label stops every 80 pixels whatever the font.
void setTabStops(QMessageBox& box) {
    // This is the object name Qt gives the label inside a message box. It is not part of the
    // public interface, so a missing label simply leaves the box as it is.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    QFont font = label->font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    label->setFont(font);
    // Text without tabs needs only the font. The check reads the label, so the box must have its
    // text before this function is called.
    if (!label->text().contains('\t')) return;
    // The flag comes before the search below, because the label has no document to find until its
    // text is selectable.
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
    if (auto* document = label->findChild<QTextDocument*>()) {
        QTextOption option = document->defaultTextOption();
        option.setTabStopDistance(tabStopDistance(font));
        document->setDefaultTextOption(option);
    }
}

}  // namespace

qreal tabStopDistance(const QFont& font) {
    // An average width of 6.5 pixels puts the stops 52 pixels apart.
    return 8 * QFontMetricsF(font).averageCharWidth();
}

// Splits the text by the message type's own lines() and joins the parts with line feeds, so
// prompts and messages break their lines alike.
QString messageText(const std::string& text) {
    ui::Message message;
    message.text = text;
    QStringList lines;
    for (const std::string& line : message.lines())
        lines << q(line);
    return lines.join('\n');
}

// Builds one Qt filter from each description and its semicolon-separated patterns: "Data (*.dat)"
// with "*.dat;*.*" becomes "Data (*.dat *)".
QStringList nameFilters(const std::vector<ui::FileFilter>& filters) {
    QStringList result;
    for (const ui::FileFilter& filter : filters) {
        QStringList patterns;
        for (const QString& pattern : q(filter.patterns).split(';', Qt::SkipEmptyParts)) {
            QString p = pattern.trimmed();
            // Qt matches "*.*" literally, which would hide files without a dot in their name.
            patterns << (p == "*.*" ? QStringLiteral("*") : p);
        }
        // The description's own "(*.vlt)" gives way to the patterns that really apply.
        QString description = q(filter.description).trimmed();
        if (description.endsWith(')')) {
            // Only the last bracket goes, so "Forms (old) (*.rtf)" keeps "Forms (old)". A closing
            // bracket without an opening one leaves the description whole.
            qsizetype open = description.lastIndexOf('(');
            if (open >= 0) description = description.left(open).trimmed();
        }
        result << description + " (" + patterns.join(' ') + ")";
    }
    return result;
}

ui::Answer QtDialogs::message(const ui::Message& message) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(q(message.title));
    // Without this Qt may take a text with tags in it for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(message.text));
    setTabStops(box);
    box.setIcon(iconOf(message.icon));
    std::vector<QMessageBox::StandardButton> buttons = buttonsOf(message.buttons);
    for (QMessageBox::StandardButton b : buttons)
        box.addButton(b);
    // An index outside the list falls back on the first button: with YesNo, both -1 and 2 give
    // Yes.
    int index = message.defaultButton >= 0 && message.defaultButton < static_cast<int>(buttons.size())
                    ? message.defaultButton
                    : 0;
    box.setDefaultButton(buttons[index]);
    if (message.aboveAll) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Without a clicked button the answer stays empty and the switch below decides from the set of
    // buttons shown.
    std::optional<ui::Answer> answer =
        clicked ? answerOf(box.standardButton(clicked)) : std::optional<ui::Answer>{};
    if (answer) return *answer;
    // Closed without a button: the way out the box offers.
    switch (message.buttons) {
        case ui::Buttons::OK:
            return ui::Answer::OK;
        case ui::Buttons::YesNo:
            return ui::Answer::No;
        default:
            return ui::Answer::Cancel;
    }
}

std::optional<std::string> QtDialogs::input(const ui::InputRequest& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(q(request.title));
    dialog.setLabelText(messageText(request.prompt));
    dialog.setTextValue(q(request.defaultText));
    // Any mask character turns on Qt's password display; the character itself is not passed on.
    dialog.setTextEchoMode(request.maskChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
    // Cancelling gives an empty optional, whereas accepting an empty field gives an empty string,
    // so callers can tell the two apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::openFile(const ui::FileRequest& request) {
    return runFileDialog(request, false);
}

std::optional<std::string> QtDialogs::saveFile(const ui::FileRequest& request) {
    return runFileDialog(request, true);
}

}  // namespace qtview
