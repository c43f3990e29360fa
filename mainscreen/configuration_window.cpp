/*
 * Shows the program's settings and writes each change to a small file as soon as it is made, so
 * there is no separate save step. loadSettings() fills the controls with loading_ set, which makes
 * the click handlers return without writing. The worksheet boxes and the firm name are also copied
 * to the live documents and main windows, and a failed write is reported through notSaved(). The
 * button, Esc and deactivation all end in close(), which stores the firm name and shows the main
 * window again.
 */
#include "mainscreen/configuration_window.h"

#include <optional>
#include <string>
#include <vector>

#include "documents/document_window.h"
#include "mainscreen/desktop_icon.h"
#include "mainscreen/outside_programs.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/settings.h"
#include "ui/control_layout.h"
#include "ui/custodial_colour.h"
#include "ui/dialogs.h"

namespace velt {
// Takes the first line as a whole number from 0 to `highest` and gives nothing otherwise. With
// `highest` 1, "1" gives 1, "2" is out of range and "0.5" fails because it differs from its cast,
// 0. The range is tested before the cast, since converting a double too large for int is
// undefined.
std::optional<int> storedChoice(const std::string& path, int highest) {
    const std::vector<std::string> lines = readSetting(path);
    if (lines.empty()) return std::nullopt;
    const std::optional<double> value = numberIn(lines.front());
    if (!value || *value < 0 || *value > highest || *value != static_cast<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

Form17::Form17(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form17"), windows_(windows) {
    setCaption("Veltrane 2007 - Program Configuration");
    move(0, 0, 6480, 6240);
    setBorderStyle(3);
    setButtons(false, false, false);
    keyPreview = true;
    applyControlLayout(*this, kForm17Layout);
    Text1.setLocked(true);
    // Set before the click handlers are attached, so autoUpdateClicked() cannot run and write its
    // file here.
    Check3.setValue(1);

    onLoad = [this] { loadSettings(); };
    const std::pair<ui::OptionButton*, const char*> colours[] = {
        {&Option1, "&H80000005"}, {&Option2, "&H00FFF0F8"}, {&Option3, "&H00F0F0FF"},
        {&Option4, "&H00EEFFF5"}, {&Option5, "14745599"},
    };
    for (auto [option, stored] : colours)
        option->onClick = [this, stored] { chooseColour(stored); };
    // The numbers cross over: Check1 here goes with Check2 of the documents window, and Check2
    // with its Check1. loadSettings() pairs them the same way, so change both together.
    Check1.onClick = [this] { worksheetOption(Check1, windows_.form5().Check2, "vlt-weekly.txt"); };
    Check2.onClick = [this] { worksheetOption(Check2, windows_.form5().Check1, "vlt-medpercent.txt"); };
    Check3.onClick = [this] { autoUpdateClicked(); };
    Command2.onClick = [this] { desktopIcon(); };
    Label3.onClick = [this] { desktopIcon(); };
    // Choosing the word processor is the outside program's own work; when it is missing nothing happens.
    Command3.onClick = [this] { startOutsideProgram(windows_, "vltwpselect.exe"); };
    Label4.onClick = [this] { startOutsideProgram(windows_, "vltwpselect.exe"); };
    Text2.onLostFocus = [this] { storeFirm(); };
    Command1.onClick = [this] { close(); };
    onDeactivate = [this] { close(); };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Escape) return;
        keyCode = 0;
        Command1.press();
    };
}

void Form17::loadSettings() {
    // Showing the stored values runs none of the boxes' click actions.
    loading_ = true;
    const Form1& main = windows_.form1();
    move(main.left() + 1000, main.top() + 1000, width(), height());
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3, &Option4, &Option5})
        option->setValue(false);
    // Ticked exactly when start-up runs the update check.
    Check3.setValue(readSettingNumber(windows_.folder() + kAutoUpdateFile, 0) != 0 ? 1 : 0);
    Text2.setText(main.firmname.str());
    Form5& documents = windows_.form5();
    if (const std::optional<int> weekly = storedChoice(windows_.folder() + "vlt-weekly.txt", 1)) {
        Check1.setValue(*weekly);
        documents.Check2.setValue(*weekly);
        if (const std::optional<int> medical = storedChoice(windows_.folder() + "vlt-medpercent.txt", 1)) {
            Check2.setValue(*medical);
            documents.Check1.setValue(*medical);
        }
    }
    loading_ = false;
}

void Form17::chooseColour(const char* stored) {
    if (loading_) return;
    cc = stored;
    cselect();
}

void Form17::cselect() {
    if (const std::optional<long long> colour = parseStoredColour(cc.str()))
        Text1.setBackColor(ui::colorFromStored(*colour));
    const Status saved = writeSetting(currentFolder() + kCustodialColourFile, {cc.str()});
    if (!saved) notSaved(saved.reason());
}

void Form17::worksheetOption(ui::CheckBox& box, ui::CheckBox& documentBox, const char* file) {
    if (loading_) return;
    // Any state but Unchecked is stored as 1. The documents window is changed before the write, so
    // the choice holds for this run even if saving fails.
    const int value = box.value() == ui::CheckBox::Unchecked ? 0 : 1;
    documentBox.setValue(value);
    const Status saved = writeSetting(windows_.folder() + file, {std::to_string(value)});
    if (!saved) notSaved(saved.reason());
}

void Form17::autoUpdateClicked() {
    if (loading_) return;
    const int value = Check3.value() == ui::CheckBox::Unchecked ? 0 : 1;
    const Status saved = writeSetting(windows_.folder() + kAutoUpdateFile, {std::to_string(value)});
    // Returns before the notice below, which is shown only once the 0 has been written.
    if (!saved) {
        notSaved(saved.reason());
        return;
    }
    if (value == 0)
        dialogs().msgBox(
            "The automatic update feature in this program has been turned off.  Not updating this program "
            "could result in inaccurate child support calculations.");
}

void Form17::desktopIcon() {
    if (!createDesktopIcon(windows_.folder())) {
        dialogs().msgBox("Unable to create the desktop icon");
        return;
    }
    // The registrar's own failure is not reported.
    startOutsideProgram(windows_, "2007-VLT-register.exe");
    dialogs().msgBox("A desktop icon has been created");
}

void Form17::storeFirm() {
    Form1& main = windows_.form1();
    // When leaving the box has already stored the name, the call from close() finds it equal and
    // returns, so one edit is not written or reported twice.
    if (Text2.text() == main.firmname.str()) return;
    main.firmname = Text2.text();
    const Status saved = writeSetting(windows_.folder() + kFirmNameFile, {Text2.text()});
    if (!saved) notSaved(saved.reason());
}

void Form17::notSaved(const std::string& reason) {
    dialogs().msgBox("The setting could not be saved.\r\r" + reason, ui::Buttons::OK, ui::Icon::Exclamation);
}

void Form17::close() {
    if (closing_ || unloaded()) return;
    // Set before the main window is shown, because that can deactivate this window and
    // onDeactivate calls close() again; the flag makes the second call return at once.
    closing_ = true;
    // Esc and a switch to another window close it without the box's own leave.
    storeFirm();
    windows_.form1().show();
    unload();
}

}  // namespace velt
