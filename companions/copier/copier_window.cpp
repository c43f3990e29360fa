/*
 * Connects the copier's window to the functions that find and copy client files. Loading the form
 * or choosing a folder runs look(), which fills the list and remembers the names in found_; Copy
 * then hands those names to the copy function and shows the outcome in the same list and label.
 * Copy is enabled only while found_ holds names, and a finished copy turns it off until the next
 * look.
 */
#include "companions/copier/copier_window.h"

#include <filesystem>
#include <system_error>

#include "shared/folders.h"

namespace velt {

CopierForm::CopierForm(ui::Screen& screen, std::string target, std::string start)
    : ui::Form(screen, "Form1"), target_(withSeparator(target)), start_(std::move(start)) {
    setCaption("Copy Previous Year Files - Veltrane 2007");
    setBorderStyle(3);
    setButtons(false, false, true);
    move(1200, 1200, 9210, 5190);
    applyControlLayout(*this, kCopierLayout);
    Dir1.setBackColor(ui::rgb(255, 192, 128));
    Label5.setForeColor(ui::rgb(0, 0, 255));
    Label4.setWordWrap(true);

    onLoad = [this] {
        Label5.setCaption(target_);
        // A start folder that cannot be opened is replaced by the root, so the user can still
        // browse from there.
        if (!Dir1.setPath(start_)) Dir1.setPath("/");
        // Called directly, so the list is filled whether or not setting the path raises onChange.
        look();
    };
    Dir1.onChange = [this] { look(); };
    Command1.onClick = [this] { copy(); };
    Command2.onClick = [this] {
        if (!unloaded()) unload();
    };
    // Set on unloading, so ended() turns true however the form is closed.
    onUnload = [this](int&) { ended_ = true; };
}

void CopierForm::look() {
    List1.clear();
    std::error_code ec;
    if (std::filesystem::equivalent(Dir1.path(), target_, ec)) {
        // The old names must go too, since the last line of this method enables Copy by them.
        found_.clear();
        Label4.setCaption("This is the client-files folder itself: choose the folder of last year's files.");
    } else {
        found_ = clientFilesIn(Dir1.path());
        for (const std::string& name : found_)
            List1.addItem(name);
        Label4.setCaption(found_.empty()
                              ? "No client files in this folder."
                              : std::to_string(found_.size()) +
                                    (found_.size() == 1 ? " client file found." : " client files found."));
    }
    Command1.setEnabled(!found_.empty());
}

void CopierForm::copy() {
    // found_ belongs to the folder of the last look, which onChange keeps in step with Dir1. The
    // files are read again here, so one that has changed since shows up as not copied.
    const CopyReport report = copyClientFiles(Dir1.path(), target_, found_);
    List1.clear();
    for (const CopiedFile& file : report.files) {
        switch (file.result) {
            case CopiedFile::Copied:
                List1.addItem(file.name + "  -  copied");
                break;
            case CopiedFile::Skipped:
                List1.addItem(file.name + "  -  skipped, already there");
                break;
            case CopiedFile::Failed:
                List1.addItem(file.name + "  -  not copied: " + file.reason);
                break;
        }
    }
    // After a refusal the report has no entries, so the list stays empty and this label alone
    // gives the reason.
    Label4.setCaption(copySummary(report));
    // Copied once; another folder can be chosen next.
    Command1.setEnabled(false);
}

}  // namespace velt
