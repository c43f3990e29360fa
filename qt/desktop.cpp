#include "qt/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinterInfo>
#include <QProcess>

#include "qt/x11_windows.h"
#include "shared/xdg.h"

namespace qtview {

namespace {
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Only an X11 session lets one program see and raise another's windows.
bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
}  // namespace

bool QtDesktop::start(const ui::StartRequest& request) {
    QStringList arguments;
    for (const std::string& argument : request.arguments)
        arguments << q(argument);
    return QProcess::startDetached(q(request.program), arguments, q(request.workingFolder));
}

bool QtDesktop::openUrl(const std::string& url) {
    // The desktop's own application for the address, started here, so that an address nothing opens
    // is told to the caller rather than lost on the opener's error output.
    const std::optional<std::vector<std::string>> command = velt::xdg::openerCommand(url);
    if (!command) return false;
    QStringList arguments;
    for (size_t i = 1; i < command->size(); ++i)
        arguments << q((*command)[i]);
    return QProcess::startDetached(q(command->front()), arguments);
}

void QtDesktop::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(q(text));
}

void QtDesktop::setClipboardRtf(const std::string& rtf, const std::string& plainText) {
    auto* data = new QMimeData;
    data->setData("text/rtf", QByteArray::fromStdString(rtf));
    data->setData("application/rtf", QByteArray::fromStdString(rtf));
    data->setText(q(plainText));
    QApplication::clipboard()->setMimeData(data);  // the clipboard owns it
}

std::string QtDesktop::clipboardText() {
    return QApplication::clipboard()->text().toStdString();
}

std::vector<std::string> QtDesktop::printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    // Every desktop print dialog here offers printing into a PDF file as well.
    names.push_back(ui::kPdfPrinter);
    return names;
}

std::string QtDesktop::currentPrinter() {
    if (chosen_) return current_;
    const QString system = QPrinterInfo::defaultPrinterName();
    return system.isEmpty() ? std::string(ui::kPdfPrinter) : system.toStdString();
}

void QtDesktop::setCurrentPrinter(const std::string& name) {
    current_ = name;
    chosen_ = true;
}

std::vector<std::string> QtDesktop::windowTitles() {
    return onX11() ? x11::windowTitles() : std::vector<std::string>{};
}

bool QtDesktop::activateWindow(const std::string& title) {
    return onX11() && x11::activateWindow(title);
}

}  // namespace qtview
