/*
 * Moves a case between the program's windows and a client file, and keeps track of whether the
 * case has changed since it was last saved or opened. Saving gathers the values through the line
 * table, adds a password verifier if asked, builds the whole file in memory and only then writes
 * it. Opening reads and checks the whole file, its list choices and its password before the
 * current case is cleared; then the values and lists go into the windows and the calculation runs.
 * A snapshot of the values as text, one part for each window, the case record, the lists and the
 * children, is held by Windows and compared to detect changes.
 */
#include "clientfiles/client_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "affidavit/affidavit_lists.h"
#include "affidavit/affidavit_window.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "clientfiles/password.h"
#include "documents/document_window.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/strings.h"
#include "shared/windows.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace velt {
namespace {

using clientfile::Layout;
using clientfile::LineField;
using clientfile::Owner;
using clientfile::Rule;
using clientfile::Style;

const std::vector<ui::FileFilter> kFilters = {{"Veltrane Files (*.vlt)", "*.vlt"},
                                              {"All Files (*.*)", "*.*"}};
constexpr const char* kMask = "*";

// The qualified additional dependent children's lines of the main window.
const std::vector<std::string>& childrenLines(Windows& windows) {
    // The cast gives null both when List2 is missing and when it is another kind of control;
    // either is an error in the program, not in a file, hence the exception.
    const auto* list = dynamic_cast<const ui::ListBox*>(windows.mainWindow().find("List2"));
    if (!list) throw std::logic_error("the main window has no list of the children");
    return list->items();
}

// Gives the window that holds a line's control. Lines of the case record have none and end in the
// exception, so callers must deal with Owner::Record first.
ui::Form& formOf(Windows& windows, Owner owner) {
    switch (owner) {
        case Owner::Main:
            return windows.mainWindow();
        case Owner::Affidavit:
            return windows.form2();
        case Owner::Document:
            return windows.form5();
        case Owner::Credits:
            return windows.form7();
        case Owner::Overrides:
            return windows.form11();
        default:
            throw std::logic_error("no window holds this line");
    }
}

// Returns a reference into the case record, so that applyLine changes the case by assigning to it.
// A field of another owner and an unknown name end in the same exception.
Value& valueOf(Windows& windows, const LineField& field) {
    if (field.owner == Owner::Record)
        if (Value* v = windows.record().field(field.name)) return *v;
    throw std::logic_error("client file: no value named " + field.name);
}

ui::Control& controlOf(Windows& windows, const LineField& field) {
    ui::Control* control = formOf(windows, field.owner).find(field.name);
    if (!control) throw std::logic_error("client file: no control named " + field.name);
    return *control;
}

// Turns the present value behind a table entry into its line, the reverse of applyLine. An empty
// number gives an empty line instead of a zero, so that it opens as empty again. Texts go through
// toLine, because a line break left in a value would make buildClientFile refuse the case.
std::string lineOf(Windows& windows, const LineField& field) {
    if (field.owner == Owner::Record) {
        const Value& v = valueOf(windows, field);
        if (field.style == Style::Number) return v.isEmpty() ? std::string() : numberStyle(v.num());
        return clientfile::toLine(v.str());
    }
    ui::Control& control = controlOf(windows, field);
    if (auto* box = dynamic_cast<ui::TextBox*>(&control)) return clientfile::toLine(box->text());
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) return clientfile::toLine(combo->text());
    if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) return numberStyle(check->value());
    throw std::logic_error("client file: " + field.name + " holds no value");
}

bool isPetitioner(const std::string& line, Layout layout, const char* role) {
    if (layout == Layout::Year1999) return lowerCase(line) == "petitioner";
    return line == role || line == "Petitioner";
}

// The text a combo box gets from its line, after the reading notes of the older layouts.
std::string comboText(const LineField& field, const std::string& line) {
    // unknownChoice and applyLine both use this, so the text checked is the text set. With
    // PlainDigits a line " 5 " gives "5", without the number style's blanks; with VisitationBand
    // an empty line or one of two characters gives "0 to 127".
    if (field.rule == Rule::PlainDigits) return numberText(val(line));
    if (field.rule == Rule::VisitationBand && characterCount(line) < 3) return "0 to 127";
    return clientfile::fromLine(line);
}

const char* windowOf(Owner owner) {
    switch (owner) {
        case Owner::Main:
            return "main window";
        case Owner::Affidavit:
            return "affidavit window";
        case Owner::Credits:
            return "additional tax credits window";
        case Owner::Overrides:
            return "program overrides window";
        // This case stands for the document window; unknownChoice, the one caller, has already
        // skipped the lines of the case record.
        default:
            return "document window";
    }
}

// A list that takes no typing opens only with one of its own items: any other value would stand
// on the screen as a choice the user can never make, and the calculation would run on it.
std::string unknownChoice(Windows& windows, const clientfile::ClientFile& file) {
    for (const LineField& field : clientfile::lineTable()) {
        const std::optional<std::string>& line = file.head[field.line];
        // Lines that applyLine will not put into a control need no check: those a 1999 file does
        // not carry, those ignored on reading and those of the case record.
        if (!line || field.rule == Rule::Drop || field.owner == Owner::Record) continue;
        const auto* combo = dynamic_cast<const ui::ComboBox*>(&controlOf(windows, field));
        // An editable combo box may hold any text, so just the fixed lists are compared with their
        // items.
        if (!combo || combo->editable()) continue;
        std::string text = comboText(field, *line);
        // Repeats the replacement that applyLine makes after comboText; without it a file holding
        // "Joint" would be judged by its old wording and not by the value that ends up in the
        // list.
        if (field.rule == Rule::FilingStatus && (text == "Separated" || text == "Joint"))
            text = "Married-Separated";
        const std::vector<std::string>& items = combo->items();
        if (std::find(items.begin(), items.end(), text) != items.end()) continue;
        // Shows the line as it stands in the file, not the converted text, so that the user can
        // find it there; a long value is cut to keep the message readable.
        std::string shown = *line;
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        return "The file is damaged: line " + std::to_string(field.line) + " gives the list " + field.name +
               " of the " + windowOf(field.owner) + " the value \"" + shown +
               "\", which is none of its choices.";
    }
    return {};
}

// A file saved in split custody holds the two counts of children; a count that is no whole number
// from 1 to 15 would compute support for children who are not there.
std::string damagedSplitCount(const clientfile::ClientFile& file) {
    // Finds a record field's line by its name. The result is empty both for a name the table does
    // not hold and for a line that the file's layout does not carry.
    auto lineOf = [&file](const char* name) -> std::optional<std::string> {
        for (const LineField& field : clientfile::lineTable())
            if (field.owner == Owner::Record && field.name == name) return file.head[field.line];
        return std::nullopt;
    };
    const std::optional<std::string> mode = lineOf("split");
    // A missing line counts as 0, which is no split custody, and then the two counts are not
    // looked at. They are checked for the values 1 and 2 alone.
    const double split = mode ? val(*mode) : 0;
    if (split != 1 && split != 2) return {};
    for (const char* name : {"splitx", "splity"}) {
        const std::string count = trimBlanks(clientfile::fromLine(lineOf(name).value_or("")));
        // Requires one or two digits, so "1.5", "-3" and "007" already fail here; "0" and "16"
        // pass this test and fail the range check that follows. A missing or empty line gives an
        // empty text and is refused too.
        const bool whole =
            !count.empty() && count.size() <= 2 && count.find_first_not_of("0123456789") == std::string::npos;
        if (whole && val(count) >= 1 && val(count) <= 15) continue;
        // Searches the table again, this time for the line number to show in the message.
        for (const LineField& field : clientfile::lineTable())
            if (field.owner == Owner::Record && field.name == name)
                return "The file is damaged: line " + std::to_string(field.line) +
                       " gives the split-custody count " + name + " the value \"" + count.substr(0, 40) +
                       "\", which is no whole number of children from 1 to 15.";
    }
    return {};
}

// Writes one line of the file into its place, the reverse of lineOf. The rules handled in the
// switch go to the case record's petitioner or represent or nowhere and return early; the others
// continue to a record field or a control. It relies on the checks made before the case was
// cleared and reports nothing itself.
void applyLine(Windows& windows, const LineField& field, const std::string& line, Layout layout) {
    switch (field.rule) {
        case Rule::Drop:
            return;
        case Rule::PetitionerNC:
            // A line that does not match changes nothing, so the petitioner stays as clearing the
            // case or the other line set it. Lines are applied in table order: if 94 and 95 both
            // match, 95 comes later and "C" stands.
            if (isPetitioner(line, layout, "NC")) windows.record().petitioner = "NC";
            return;
        case Rule::PetitionerC:
            if (isPetitioner(line, layout, "C")) windows.record().petitioner = "C";
            return;
        case Rule::Represent:
            // The current layout keeps the line's text unchanged. In a 1999 file the two known
            // words are matched in any case and stored in one spelling; other text leaves the
            // value as it was.
            if (layout == Layout::Current) {
                windows.record().represent = line;
            } else {
                const std::string role = lowerCase(line);
                if (role == "petitioner") windows.record().represent = "Petitioner";
                if (role == "respondent") windows.record().represent = "Respondent";
            }
            return;
        default:
            break;
    }
    if (field.owner == Owner::Record) {
        Value& v = valueOf(windows, field);
        // An empty number line counts as 0 and stays empty, so that it is written back as it was.
        if (field.style == Style::Number)
            v = trimBlanks(line).empty() ? Value() : Value(val(line));
        else
            v = clientfile::fromLine(line);
        return;
    }
    ui::Control& control = controlOf(windows, field);
    if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
        box->setText(clientfile::fromLine(line));
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) {
        const std::string text = comboText(field, line);
        combo->setText(text);
        // The file's older wordings open as the one choice that stands for them, and the second
        // setText makes that the final value.
        if (field.rule == Rule::FilingStatus && (text == "Separated" || text == "Joint"))
            combo->setText("Married-Separated");
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) {
        // The cast cannot meet an odd number here: readClientFile has refused any check-box line
        // other than 0, 1 or 2.
        check->setValue(static_cast<int>(val(line)));
    }
}

void restoreLists(Windows& windows, const clientfile::ClientFile& file) {
    // Puts the lists back through the affidavit window's own store functions: each list is loaded
    // into a list box, named by a caption and stored from there. Lists 1 up to kFirstExpenseList
    // use List2 and Label3, the later ones List3 and Label15, and the debt list List4 and Label16.
    Form2& affidavit = windows.form2();
    AffidavitLists& lists = windows.affidavitLists();
    const auto& read = file.lists;
    // Clears the box before filling it, so that no item of the list handled before is stored with
    // this one.
    auto fill = [](ui::ListBox& box, const std::vector<std::string>& lines) {
        box.clear();
        for (const std::string& line : lines)
            box.addItem(line);
    };
    affidavit.List3.clear();
    std::vector<Value*> tips = affidavit.tipsFlags();
    // Sets each flag to -1 except the last, so five flags would have the first four set. Writing k
    // + 1 < size() instead of k < size() - 1 keeps an empty vector from wrapping round to a huge
    // limit.
    for (size_t k = 0; k + 1 < tips.size(); ++k)
        *tips[k] = -1;
    for (int list = 1; list < kFirstExpenseList; ++list) {
        // An empty list is skipped, not stored as empty, so it keeps what it held before. That is
        // why the case must have been cleared first.
        if (read[list - 1].empty()) continue;
        fill(affidavit.List2, read[list - 1]);
        // storeassetlist is not given a list number, so the caption has to be set before the call;
        // list - 1 is the index in the file's array, where index 0 is list 1.
        affidavit.Label3.setCaption(std::string(affidavitListCaption(list)));
        storeassetlist(affidavit, lists);
        affidavit.List2.clear();
    }
    affidavit.List2.clear();
    affidavit.Label3.setCaption("");
    affidavit.List3.clear();
    // Every count from the first expense list through the debt list is set before any of their
    // items are stored, also to 0 for an empty list. The cast to int is harmless, as a file of at
    // most 4 MB cannot hold too many lines.
    for (int list = kFirstExpenseList; list <= kDebtList; ++list)
        lists.setCount(list, static_cast<int>(read[list - 1].size()));
    // Stops before the debt list, which goes through List4 with a fixed caption of its own below.
    for (int list = kFirstExpenseList; list < kDebtList; ++list) {
        if (read[list - 1].empty()) continue;
        fill(affidavit.List3, read[list - 1]);
        affidavit.Label15.setCaption(std::string(affidavitListCaption(list)));
        storeexpenselist(affidavit, lists);
        affidavit.List3.clear();
    }
    affidavit.List3.clear();
    if (!read[kDebtList - 1].empty()) {
        fill(affidavit.List4, read[kDebtList - 1]);
        affidavit.Label16.setCaption("Installments");
        storeinstallments(affidavit, lists);
    }
    affidavit.List4.clear();

    windows.setChildrenLines(file.children);
}

std::string diagnostic(Windows& windows, const std::string& path, const std::string& problem) {
    return withSeparator(windows.folder()) + "--" + path + "\r\r" + problem;
}

ui::FileRequest request(const char* title, const ClientFilesPanel& panel) {
    ui::FileRequest r;
    r.title = title;
    r.filters = kFilters;
    r.startFolder = panel.folder.empty() ? currentFolder() : withSeparator(panel.folder);
    // The name is joined straight onto the folder, so the folder text has to end with a separator.
    if (!panel.highlighted.empty()) r.fileName = r.startFolder + panel.highlighted;
    return r;
}

// The password of a new file: asked twice until both answers agree. Nothing when the user gives
// an empty answer or cancels: the file is then not saved.
std::optional<std::string> askNewPassword(ui::Dialogs& dialogs) {
    // The loop repeats just after two different answers; an empty or cancelled prompt ends it and
    // tells the user that nothing was saved. Typed text is wiped on each way out except success,
    // where the first answer goes to the caller.
    for (;;) {
        std::optional<std::string> first =
            dialogs.inputBox("Enter a password for this file or press CANCEL to skip the password",
                             ui::kDefaultTitle, "", kMask);
        if (!first || first->empty()) {
            dialogs.msgBox("The file has not been saved");
            return std::nullopt;
        }
        std::optional<std::string> second =
            dialogs.inputBox("Enter the password again...", ui::kDefaultTitle, "", kMask);
        if (!second || second->empty()) {
            clientfile::wipe(*first);
            dialogs.msgBox("The file has not been saved");
            return std::nullopt;
        }
        // The comparison has to come before the second answer is wiped, hence the separate
        // variable.
        const bool same = *first == *second;
        clientfile::wipe(*second);
        if (same) return first;
        clientfile::wipe(*first);
        dialogs.msgBox("You typed two different passwords. Please try again.");
    }
}

// Opens a file for both the dialog and the command line and returns true once the case is in the
// windows. Everything that can refuse the file, including the password, stands before clearCase,
// so a refusal leaves the case that was open in place.
bool openPath(Windows& windows, const std::string& path, bool chosenInDialog) {
    ui::Dialogs& dialogs = windows.screen().dialogs();
    // The size limit applies to the reading itself, so an oversized file is refused here and never
    // reaches the line splitting.
    const BoundedRead read = readRegularFile(path, clientfile::kMaxFileBytes);
    if (read.outcome == BoundedRead::Outcome::Missing) {
        dialogs.msgBox(path + "  -  NOT FOUND");
        return false;
    }
    if (read.outcome == BoundedRead::Outcome::Refused) {
        dialogs.msgBox(diagnostic(windows, path, read.reason));
        return false;
    }
    const std::vector<std::string> lines = splitLines(fromWindows1252(read.bytes));
    // The line count recognises the old DOS files, but just for a file picked in the dialog; from
    // the command line such a file goes on to readClientFile and gets its message.
    if (chosenInDialog && lines.size() == 235) {
        dialogs.msgBox(
            "This file was produced by the Veltrane DOS program and is no longer supported.\r\rYou can, "
            "however, "
            "open this file and save it in 2001 or previous year versions of the Veltrane.");
        return false;
    }
    const clientfile::ReadOutcome outcome = clientfile::readClientFile(lines);
    if (!outcome.file) {
        dialogs.msgBox(diagnostic(windows, path, outcome.problem));
        return false;
    }
    const clientfile::ClientFile& file = *outcome.file;
    // The condition runs the second check only when the first found nothing, and stores its answer
    // in the same variable, so the message shows whichever problem came first.
    if (std::string problem = unknownChoice(windows, file);
        !problem.empty() || !(problem = damagedSplitCount(file)).empty()) {
        dialogs.msgBox(diagnostic(windows, path, problem));
        return false;
    }
    if (file.layout == Layout::Year1999) dialogs.msgBox("This is a 1999 Veltrane file");
    if (clientfile::hasPassword(file.passwordLine())) {
        std::optional<std::string> typed =
            dialogs.inputBox("This file is password protected. \r\rPlease enter the password...",
                             ui::kDefaultTitle, "", kMask);
        std::string none;
        // Cancelling the prompt is treated as typing an empty password, so it goes through the
        // same check and message as a wrong one.
        if (!clientfile::passwordMatches(typed ? *typed : none, file.passwordLine())) {
            dialogs.msgBox("The password you entered was not correct!");
            return false;
        }
    }

    // Clearing must come first because applying the file does not touch everything: lines missing
    // from a 1999 file, an unmatched petitioner line and empty affidavit lists keep what is there.
    // Without it, parts of the previous case would remain in the new one.
    windows.clearCase();
    windows.setLastOpenedFile(path);
    applyClientFile(windows, file);
    // Ends the guard that applyClientFile switched on. This has to happen before calc, which is
    // the one calculation for all the values just written.
    windows.setReadingClientFile(false);
    windows.setOpenFileStatus("Open file: " + path);
    windows.calc();
    // Taken after the calculation, so that whatever it changed in the windows belongs to the saved
    // state and the freshly opened case does not count as changed.
    markCaseSaved(windows);
    return true;
}

}  // namespace

clientfile::HeadSection captureCase(Windows& windows) {
    clientfile::HeadSection head;
    head[1] = clientfile::kHeader;
    for (int n = 2; n < clientfile::kPasswordLine; ++n) {
        const LineField* field = clientfile::lineField(n);
        head[n] = field ? lineOf(windows, *field) : std::string();
    }
    head[clientfile::kPasswordLine] = std::string();
    return head;
}

namespace {

// Whether the window of this name is loaded now; nothing is built to find out.
bool windowLoaded(Windows& windows, const std::string& name) {
    // A form in the screen's list may have been unloaded again, so both states are checked.
    for (const ui::Form* form : windows.screen().forms())
        if (form->name() == name && form->loaded() && !form->unloaded()) return true;
    return false;
}

// The parts of the snapshot that `wanted` names.
template <class Wanted>
CaseSnapshot snapshotParts(Windows& windows, const Wanted& wanted) {
    // A window that is not loaded holds its start-up values: it is left out rather than built here.
    auto loaded = [&](const char* name) { return windowLoaded(windows, name); };
    // These names are the keys of the snapshot and also the form names that windowLoaded looks
    // for, so the two must stay the same. "record" is a key without a window.
    auto windowName = [](Owner owner) -> const char* {
        switch (owner) {
            case Owner::Affidavit:
                return "Form2";
            case Owner::Credits:
                return "Form7";
            case Owner::Overrides:
                return "Form11";
            case Owner::Document:
                return "Form5";
            case Owner::Record:
                return "record";
            default:
                return "Form1";
        }
    };
    CaseSnapshot snapshot;
    // Remembers for each window whether its part is taken, so the question is settled at its first
    // line and not asked again for the other lines of the table.
    std::map<std::string, bool> taken;
    for (const LineField& field : clientfile::lineTable()) {
        // Lines that are ignored on reading, such as the results block, are no part of the
        // comparison, so a new calculation alone does not make the case look changed.
        if (field.rule == Rule::Drop) continue;
        const char* name = windowName(field.owner);
        auto [it, first] = taken.try_emplace(name, false);
        // The case record is the program's, always there.
        if (first) it->second = wanted(std::string(name)) && (field.owner == Owner::Record || loaded(name));
        if (!it->second) continue;
        // Blanks around a value are no change a user makes (the district lists trim theirs).
        snapshot[name] += std::to_string(field.line) + " " + trimBlanks(lineOf(windows, field)) + '\n';
    }
    if (wanted(std::string("lists"))) {
        // Creates the entry even when there are no items, so that empty lists can be told from
        // lists not yet taken. The list number before each item makes moving an item to another
        // list count as a change.
        std::string& text = snapshot["lists"];
        const AffidavitLists& lists = windows.affidavitLists();
        for (int list = 1; list <= kAffidavitListCount; ++list)
            for (const std::string& item : lists.items(list))
                text += std::to_string(list) + " " + item + '\n';
    }
    if (wanted(std::string("children"))) {
        std::string& text = snapshot["children"];
        for (const std::string& child : childrenLines(windows))
            text += child + '\n';
    }
    return snapshot;
}

}  // namespace

CaseSnapshot caseSnapshot(Windows& windows) {
    return snapshotParts(windows, [](const std::string&) { return true; });
}

void markCaseSaved(Windows& windows) {
    // Replaces the whole saved snapshot. A window not loaded at this moment has no part in it
    // until noteLoadedWindows adds one.
    windows.savedCase() = caseSnapshot(windows);
}

// Adds a part for a window that was loaded after the last save or opening. Its values at that
// moment become the ones to compare with, so it should run before the user can edit the window;
// later edits then count as changes.
void noteLoadedWindows(Windows& windows) {
    CaseSnapshot& saved = windows.savedCase();
    // Only the parts not taken yet, and nothing at all when no such window was loaded: this runs
    // after every action.
    bool missing = !saved.contains("lists") || !saved.contains("children") || !saved.contains("record");
    for (const char* name : {"Form1", "Form2", "Form7", "Form11"})
        missing = missing || (!saved.contains(name) && windowLoaded(windows, name));
    if (!missing) return;
    for (auto& [part, text] :
         snapshotParts(windows, [&](const std::string& part) { return !saved.contains(part); }))
        saved.try_emplace(part, std::move(text));
}

// Compares the present case with the saved snapshot. The lists and children must be in both or
// count as changed, so with an empty saved snapshot the answer is true.
bool caseChanged(Windows& windows) {
    const CaseSnapshot& saved = windows.savedCase();
    const CaseSnapshot now = caseSnapshot(windows);
    for (const char* part : {"lists", "children"}) {
        const auto a = saved.find(part);
        const auto b = now.find(part);
        if ((a == saved.end()) != (b == now.end()) || (a != saved.end() && a->second != b->second))
            return true;
    }
    // A window loaded since the last look holds its start-up values; one no longer loaded is gone.
    for (const auto& [part, text] : now) {
        const auto was = saved.find(part);
        // A window without a saved part has nothing to be compared with and is passed over here.
        if (was != saved.end() && was->second != text) return true;
    }
    return false;
}

// Writes a checked file into the windows. The case has to be cleared before the call, and the
// caller has to switch the reading guard off again afterwards, as openPath does; here it stays on
// so that restoring the lists is covered too.
void applyClientFile(Windows& windows, const clientfile::ClientFile& file) {
    // No calculation runs while the file's values are written: the guards make the check boxes'
    // and the credits and overrides windows' handlers skip theirs.
    windows.setReadingClientFile(true);
    for (const LineField& field : clientfile::lineTable())
        if (const std::optional<std::string>& line = file.head[field.line])
            applyLine(windows, field, *line, file.layout);
    restoreLists(windows, file);
}

// Asks for a name, builds the file and writes it; returns true only after the file has been
// written. Each earlier exit leaves the saved snapshot alone, so unsaved changes still count as
// changes.
bool saveAFile(Windows& windows, const ClientFilesPanel& panel, const ByteWriter& writer) {
    ui::Dialogs& dialogs = windows.screen().dialogs();
    const std::optional<std::string> chosen = dialogs.saveFile(request("Save File", panel));
    if (!chosen) return false;
    std::string path = trimBlanks(*chosen);
    if (path.empty()) return false;
    const std::string renamed =
        "The file name will be saved with the extension VLT.\r\rYour data file has been renamed to ";
    // "case.dat" becomes "case.vlt", while another ending stays in the name: "case.txt" becomes
    // "case.txt.vlt". After the first replacement the second test finds ".vlt", so the user sees
    // one message at most.
    if (path.ends_with(".dat")) {
        path.replace(path.size() - 4, 4, ".vlt");
        dialogs.msgBox(renamed + path);
    }
    if (!path.ends_with(".vlt")) {
        path += ".vlt";
        dialogs.msgBox(renamed + path);
    }
    std::error_code ec;
    // Asked after the renaming, so the question concerns the file that will really be replaced.
    // With the error code the test answers false on an error instead of throwing, and the write
    // further down reports its own failure.
    if (std::filesystem::exists(path, ec)) {
        const ui::Answer answer = dialogs.msgBox(
            "The file " + path + " aready exists.\r\rAre you absolutely sure you want to overwrite it?",
            ui::Buttons::YesNo, ui::Icon::None, 1, "Overwrite file?");
        if (answer != ui::Answer::Yes) return false;
    }

    clientfile::HeadSection head = captureCase(windows);
    if (panel.protect) {
        std::optional<std::string> password = askNewPassword(dialogs);
        if (!password) return false;
        // The file receives the verifier and not the password. If none can be made, the save stops
        // here; going on would write the case without the protection the user asked for.
        std::optional<std::string> verifier = clientfile::passwordVerifier(*password);
        if (!verifier) {
            dialogs.msgBox(
                diagnostic(windows, path,
                           "The password could not be set (out of memory); the file has not been saved."));
            return false;
        }
        head[clientfile::kPasswordLine] = std::move(*verifier);
    }
    std::vector<std::string> lines;
    Status status =
        clientfile::buildClientFile(head, windows.affidavitLists(), childrenLines(windows), lines);
    // Nothing is written unless the whole file could be built, so a refused case leaves an
    // existing file as it was. buildClientFile has also refused characters outside Windows-1252,
    // so the conversion loses nothing.
    if (status) status = replaceUserFile(path, toWindows1252(joinLines(lines)), writer);
    if (!status) {
        dialogs.msgBox(diagnostic(windows, path, status.reason() + "\r\rThe file has not been saved."));
        return false;
    }
    // Comes after the successful write; any earlier, a failed save would make the changes look
    // saved.
    markCaseSaved(windows);
    dialogs.msgBox("The file  " + path + "  has been saved", ui::Buttons::OK, ui::Icon::None, 0,
                   "File Saved Successfully");
    return true;
}

bool openAFile(Windows& windows, const ClientFilesPanel& panel) {
    const std::optional<std::string> chosen =
        windows.screen().dialogs().openFile(request("Open Client File", panel));
    if (!chosen) return false;
    const std::string path = trimBlanks(*chosen);
    if (path.empty()) return false;
    // The true marks a file picked by the user, which switches on the check for old DOS files.
    return openPath(windows, path, true);
}

// Takes the text as one path just as it is given, without the trimming that openAFile does.
bool openCommandLineFile(Windows& windows, const std::string& commandLine) {
    return openPath(windows, commandLine, false);
}

}  // namespace velt
