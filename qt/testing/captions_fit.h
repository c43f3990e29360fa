#pragma once
// For the picture programs: the problems of one window as it is shown now, each printed to the error
// stream (after "<where>: " when a place is named): a caption of a label or button that does not fit
// it, a wrapped caption that would break inside a word, a control outside the window.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <cstdio>
#include <string>

namespace qtview::testing {

inline int captionProblems(QWidget* window, const std::string& where = {}) {
    int problems = 0;
    const QRect area = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !w->inherits("QLineEdit") &&
            !w->inherits("QComboBox") && !w->inherits("QListWidget") && !w->inherits("QPlainTextEdit") &&
            !w->inherits("QTextEdit"))
            continue;
        if (w->parentWidget() &&
            (w->parentWidget()->inherits("QComboBox") || w->parentWidget()->inherits("QAbstractScrollArea")))
            continue;
        const QString name =
            w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
        auto report = [&](const char* what, const QString& text) {
            if (!where.empty()) std::fprintf(stderr, "%s: ", where.c_str());
            std::fprintf(stderr, "%s %s: \"%s\" in %dx%d\n", qPrintable(name), what, qPrintable(text),
                         w->width(), w->height());
            ++problems;
        };
        if (!area.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            report("lies outside the window", "");
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty()) continue;
            const int flags =
                static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = metrics.boundingRect(QRect(0, 0, label->width(), 100000), flags, text);
            if (need.height() > label->height() || (!label->wordWrap() && need.width() > label->width()))
                report("caption is cut", text);
            // A wrapped caption must not break inside a word.
            if (label->wordWrap())
                for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                    if (metrics.horizontalAdvance(word) > label->width()) report("word does not fit", word);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (metrics.horizontalAdvance(button->text()) + 8 > button->width() ||
                metrics.height() + 4 > button->height())
                report("caption is cut", button->text());
        }
    }
    return problems;
}

}  // namespace qtview::testing
