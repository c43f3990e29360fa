#pragma once
// The program's modal questions shown for real: QMessageBox, QInputDialog and QFileDialog, owned by
// the active window.

#include <QFont>
#include <QString>
#include <QStringList>

#include "ui/dialogs.h"

namespace qtview {

class QtDialogs : public ui::Dialogs {
  public:
    ui::Answer message(const ui::Message& message) override;
    std::optional<std::string> input(const ui::InputRequest& request) override;
    // Both move the current folder to the chosen file's folder, as the system's dialogs do.
    std::optional<std::string> openFile(const ui::FileRequest& request) override;
    std::optional<std::string> saveFile(const ui::FileRequest& request) override;
};

// The distance between the tab stops of a message box's text in `font`: eight average character
// widths. Message boxes show their text in the Arial-metric face (Liberation Sans).
qreal tabStopDistance(const QFont& font);

// A text whose lines are split on carriage returns (CR LF one break) with "\n" between them.
QString messageText(const std::string& text);

// The filters of a file request as Qt name filters: "Client Files (*.vlt *.dat)". "*.*" is every
// file.
QStringList nameFilters(const std::vector<ui::FileFilter>& filters);

}  // namespace qtview
