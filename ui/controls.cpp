/*
 * Implements the concrete controls. A typical setter returns when nothing changes, and otherwise
 * stores the value, tells the watchers through changed() and, for some properties, runs a handler
 * through fire(), so the handler already finds the new state. The list kinds share ItemList:
 * selectSilently() stores the row, then selectionChanged() lets a combo box bring its text, or a
 * drive list its drive, in line. Drive, folder and file lists fill their rows in refresh() instead
 * of through addItem().
 */
#include "ui/controls.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>

#include "shared/strings.h"
#include "shared/text_file.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace ui {

namespace fs = std::filesystem;

namespace {

// Being local to the function, the list is built on first use and so is ready for a control
// constructed during static initialisation. A drive list copies it in refresh(), so a later
// setSystemDrives() shows only after the next refresh().
std::vector<std::string>& drives() {
    static std::vector<std::string> list = {"/"};
    return list;
}

// The order of sorted lists: blind to the case of letters.
bool sortsBefore(const std::string& a, const std::string& b) {
    return velt::lowerCase(a) < velt::lowerCase(b);
}

// Drops trailing slashes but keeps a lone one: "/home/" becomes "/home" and "//" becomes "/". With
// this single spelling moveList() can tell by plain comparison whether the folder is another one.
std::string plainFolder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/')
        f.pop_back();
    return f;
}

}  // namespace

std::vector<std::string> systemDrives() {
    return drives();
}
void setSystemDrives(std::vector<std::string> list) {
    drives() = std::move(list);
}

// ---- TextBox

TextBox::TextBox(Form& form, std::string name) : Control(form, std::move(name), Kind::TextBox, true) {}

void TextBox::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    // The caret goes behind the last character, with nothing selected. Undo state and typedTo_ are
    // reset here, whereas replaceSelection() leaves them alone.
    selStart_ = velt::characterCount(text_);
    selLength_ = 0;
    caretAtStart_ = false;
    undo_.reset();
    typedTo_ = -1;
    changed(Property::Text);
    changed(Property::Selection);
    // The handler runs last and may call setText() again; such a chain ends as soon as it writes
    // the text already held.
    fire(onChange);
}

void TextBox::setMaxLength(int characters) {
    if (maxLength_ == characters) return;
    maxLength_ = characters;
    changed(Property::MaxLength);
}
void TextBox::setAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    changed(Property::Alignment);
}
void TextBox::setMultiLine(bool multiLine) {
    if (multiLine_ == multiLine) return;
    multiLine_ = multiLine;
    changed(Property::MultiLine);
}
void TextBox::setScrollBars(int scrollBars) {
    if (scrollBars_ == scrollBars) return;
    scrollBars_ = scrollBars;
    changed(Property::ScrollBars);
}
void TextBox::setLocked(bool locked) {
    if (locked_ == locked) return;
    locked_ = locked;
    changed(Property::Locked);
}
void TextBox::setPasswordChar(const std::string& character) {
    if (passwordChar_ == character) return;
    passwordChar_ = character;
    changed(Property::PasswordChar);
}
void TextBox::setBorderStyle(int style) {
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::BorderStyle);
}

// Moving the start also drops the selected length, so code that selects a range sets the start
// first and the length second. With "hello", a start of 9 becomes 5, and a setSelLength(3) after
// it is cut to 0.
void TextBox::setSelStart(int start) {
    start = std::clamp(start, 0, velt::characterCount(text_));
    if (selStart_ == start && selLength_ == 0) return;
    selStart_ = start;
    selLength_ = 0;
    caretAtStart_ = false;
    changed(Property::Selection);
}

void TextBox::setSelLength(int length) {
    length = std::clamp(length, 0, velt::characterCount(text_) - selStart_);
    if (selLength_ == length) return;
    selLength_ = length;
    caretAtStart_ = false;
    changed(Property::Selection);
}

// Selection positions count characters while substr() counts bytes, so both ends are converted
// first.
std::string TextBox::selText() const {
    size_t from = velt::characterOffset(text_, selStart_);
    size_t to = velt::characterOffset(text_, selStart_ + selLength_);
    return text_.substr(from, to - from);
}

void TextBox::setSelText(const std::string& text) {
    replaceSelection(text);
}

// Puts `text` in place of the selection, or at the caret when nothing is selected, and leaves the
// caret behind it: "abcd" with start 1, length 2 and "X" becomes "aXd" with the caret at 2.
// Replacing a selection by the same characters still collapses it and reports Selection, but runs
// no onChange and returns false. MaxLength and Locked are not consulted here.
bool TextBox::replaceSelection(const std::string& text) {
    size_t from = velt::characterOffset(text_, selStart_);
    size_t to = velt::characterOffset(text_, selStart_ + selLength_);
    std::string updated = text_.substr(0, from) + text + text_.substr(to);
    int caret = selStart_ + velt::characterCount(text);
    bool textChanged = updated != text_;
    text_ = std::move(updated);
    selStart_ = caret;
    selLength_ = 0;
    if (textChanged) changed(Property::Text);
    changed(Property::Selection);
    if (textChanged) fire(onChange);
    return textChanged;
}

// `other` must be a TextBox, as the cast relies on it. The text and selection are left out, and
// none of the setters called here runs a handler.
void TextBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    const auto& o = static_cast<const TextBox&>(other);
    setMaxLength(o.maxLength_);
    setAlignment(o.alignment_);
    setMultiLine(o.multiLine_);
    setScrollBars(o.scrollBars_);
    setLocked(o.locked_);
    setPasswordChar(o.passwordChar_);
    setBorderStyle(o.borderStyle_);
}

// ---- Label

Label::Label(Form& form, std::string name) : Control(form, std::move(name), Kind::Label, false) {}

// A label runs onChange when its caption changes; the captions of the other kinds only tell the
// watchers.
void Label::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
    fire(onChange);
}
void Label::setBorderStyle(int style) {
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::BorderStyle);
}
void Label::setAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    changed(Property::Alignment);
}
void Label::setBackStyle(int style) {
    if (backStyle_ == style) return;
    backStyle_ = style;
    changed(Property::BackStyle);
}
void Label::setWordWrap(bool wrap) {
    if (wordWrap_ == wrap) return;
    wordWrap_ = wrap;
    // Word wrap has no Property of its own, so on an Alignment notice from a label a watcher must
    // read both again.
    changed(Property::Alignment);
}
void Label::copyFrom(const Control& other) {
    Control::copyFrom(other);
    const auto& o = static_cast<const Label&>(other);
    setBorderStyle(o.borderStyle_);
    setAlignment(o.alignment_);
    setBackStyle(o.backStyle_);
    setWordWrap(o.wordWrap_);
}

// ---- CommandButton

CommandButton::CommandButton(Form& form, std::string name)
    : Control(form, std::move(name), Kind::CommandButton, true) {}

void CommandButton::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}
void CommandButton::press() {
    fire(onClick);
}
void CommandButton::copyFrom(const Control& other) {
    Control::copyFrom(other);
}

// ---- CheckBox

CheckBox::CheckBox(Form& form, std::string name) : Control(form, std::move(name), Kind::CheckBox, true) {}

void CheckBox::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}
// A change made by code runs onClick too; writing the value already held does nothing.
void CheckBox::setValue(int value) {
    if (value_ == value) return;
    value_ = value;
    changed(Property::Value);
    fire(onClick);
}
// Caption and value stay the element's own, so taking after a ticked box does not tick the new one
// or run its onClick.
void CheckBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
}

// ---- OptionButton

OptionButton::OptionButton(Form& form, std::string name)
    : Control(form, std::move(name), Kind::OptionButton, true) {}

void OptionButton::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}
// Switching a button on switches off the others with the same container; buttons placed on the
// form itself share nullptr and so form one group. value_ is set before the loop, so a watcher
// told of a sibling going off already sees the new button on. Only the button switched on runs
// onClick, after the whole group is settled. Switching one off by code may leave the group with
// none on.
void OptionButton::setValue(bool value) {
    if (value_ == value) return;
    value_ = value;
    if (value) {
        for (Control* c : form().controls()) {
            if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
            auto* sibling = static_cast<OptionButton*>(c);
            if (sibling->value_) {
                sibling->value_ = false;
                sibling->changed(Property::Value);
            }
        }
    }
    changed(Property::Value);
    if (value) fire(onClick);
}
void OptionButton::copyFrom(const Control& other) {
    Control::copyFrom(other);
}

// ---- ItemList

ItemList::ItemList(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind, true) {}

// An index outside the list, including the -1 of no selection, reads as "", while removeItem() and
// setListIndex() throw for a bad row.
std::string ItemList::list(int index) const {
    if (index < 0 || index >= listCount()) return "";
    return items_[index];
}

void ItemList::setList(int index, const std::string& text) {
    if (index < 0 || index >= listCount() || items_[index] == text) return;
    items_[index] = text;
    changed(Property::Items);
    if (index == listIndex_) selectionChanged();
}

void ItemList::addItem(const std::string& text, int index) {
    int at;
    // A sorted list ignores `index` and places the item behind its equals, compared without case:
    // "b" added to "a", "B", "c" lands at 2. In an unsorted list an index outside 0 to listCount()
    // appends.
    if (sorted_)
        at = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), text, sortsBefore) -
                              items_.begin());
    else if (index < 0 || index > listCount())
        at = listCount();
    else
        at = index;
    items_.insert(items_.begin() + at, text);
    newIndex_ = at;
    // Keeps the same item selected: with row 2 selected, an insert at 1 or 2 makes it row 3. With
    // no selection the index is -1, which is below every `at`, so it stays.
    if (listIndex_ >= at) ++listIndex_;
    changed(Property::Items);
}

void ItemList::removeItem(int index) {
    if (index < 0 || index >= listCount())
        throw std::out_of_range(name() + ": no item " + std::to_string(index));
    items_.erase(items_.begin() + index);
    changed(Property::Items);
    // Removing the selected row clears the selection without running onClick. Removing a row above
    // it shifts the index so that the same item stays selected: 3 becomes 2 when row 1 goes.
    if (index == listIndex_) {
        selectSilently(-1);
    } else if (index < listIndex_) {
        --listIndex_;
        changed(Property::ListIndex);
    }
}

void ItemList::clear() {
    if (items_.empty() && listIndex_ == -1) return;
    items_.clear();
    changed(Property::Items);
    selectSilently(-1);
}

// Rows already present are not reordered, yet the binary search in addItem() needs them in order,
// so switch sorting on while the list is empty or already ordered.
void ItemList::setSorted(bool sorted) {
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    changed(Property::Sorted);
}

// Runs onClick even when the row was already selected, and also for -1, which clears the
// selection. Use selectSilently() where onClick must not run.
void ItemList::setListIndex(int index) {
    if (index < -1 || index >= listCount())
        throw std::out_of_range(name() + ": ListIndex " + std::to_string(index) + " is no row");
    selectSilently(index);
    fire(onClick);
}

// selectionChanged() is called even when the index stayed, because the text that depends on it may
// still be out of line. Only onClick is spared: a drive list can run onChange from there.
void ItemList::selectSilently(int index) {
    bool moved = listIndex_ != index;
    listIndex_ = index;
    if (moved) changed(Property::ListIndex);
    selectionChanged();
}

void ItemList::copyFrom(const Control& other) {
    Control::copyFrom(other);
    setSorted(static_cast<const ItemList&>(other).sorted_);
}

// ---- ComboBox

ComboBox::ComboBox(Form& form, std::string name) : ItemList(form, std::move(name), Kind::ComboBox) {}

void ComboBox::setStyle(int style) {
    if (style_ == style) return;
    style_ = style;
    changed(Property::Style);
}

void ComboBox::setText(const std::string& text) {
    if (text_ != text) {
        text_ = text;
        selStart_ = velt::characterCount(text_);
        selLength_ = 0;
        changed(Property::Text);
    }
    // The row follows the text: the first item equal to it, case included, or -1. The index is
    // written directly because selectSilently() would call selectionChanged(), which empties the
    // text of a box that is not editable when no row matches. Code's write runs no onChange.
    auto it = std::find(items_.begin(), items_.end(), text_);
    int index = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    if (index != listIndex_) {
        listIndex_ = index;
        changed(Property::ListIndex);
    }
}

void ComboBox::setSelStart(int start) {
    start = std::clamp(start, 0, velt::characterCount(text_));
    if (selStart_ == start && selLength_ == 0) return;
    selStart_ = start;
    selLength_ = 0;
    changed(Property::Selection);
}

void ComboBox::setSelLength(int length) {
    length = std::clamp(length, 0, velt::characterCount(text_) - selStart_);
    if (selLength_ == length) return;
    selLength_ = length;
    changed(Property::Selection);
}

bool ComboBox::replaceSelection(const std::string& text) {
    size_t from = velt::characterOffset(text_, selStart_);
    size_t to = velt::characterOffset(text_, selStart_ + selLength_);
    std::string updated = text_.substr(0, from) + text + text_.substr(to);
    int caret = selStart_ + velt::characterCount(text);
    // An edit that leaves the text as it was stops here with the selection untouched, unlike in
    // TextBox, where it collapses.
    if (updated == text_) return false;
    text_ = std::move(updated);
    selStart_ = caret;
    selLength_ = 0;
    // The row is matched again after each edit, so completing an item's text selects its row and
    // one more letter sets the index back to -1, in both cases before onChange runs.
    auto it = std::find(items_.begin(), items_.end(), text_);
    int index = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    if (index != listIndex_) {
        listIndex_ = index;
        changed(Property::ListIndex);
    }
    changed(Property::Text);
    changed(Property::Selection);
    fire(onChange);
    return true;
}

void ComboBox::selectionChanged() {
    // With no row selected, an editable box keeps the text it has, while one that only offers its
    // rows becomes empty.
    std::string t = listIndex_ >= 0 ? items_[listIndex_] : (editable() ? text_ : std::string());
    if (t == text_) return;
    text_ = t;
    selStart_ = velt::characterCount(text_);
    selLength_ = 0;
    changed(Property::Text);
}

void ComboBox::copyFrom(const Control& other) {
    ItemList::copyFrom(other);
    setStyle(static_cast<const ComboBox&>(other).style_);
}

// ---- ListBox

ListBox::ListBox(Form& form, std::string name) : ItemList(form, std::move(name), Kind::ListBox) {}
ListBox::ListBox(Form& form, std::string name, Kind kind) : ItemList(form, std::move(name), kind) {}

void ListBox::setTopIndex(int index) {
    // The inner max() matters for an empty list: without it the upper bound would be -1, below the
    // lower one, which std::clamp() does not allow.
    index = std::clamp(index, 0, std::max(0, listCount() - 1));
    if (topIndex_ == index) return;
    topIndex_ = index;
    changed(Property::TopIndex);
}

void ListBox::setRowHeight(int twips) {
    // rowAt() divides by the row height, so zero and negative heights are ignored.
    if (twips <= 0 || rowHeight_ == twips) return;
    rowHeight_ = twips;
    changed(Property::Items);
}

// With top row 4 and a row height of 200, y = 450 gives 4 + 2 = 6, or -1 if the list has no row 6.
// Negative positions are refused first, since integer division rounds towards zero and would count
// -50 as the top row.
int ListBox::rowAt(int y) const {
    if (y < 0) return -1;
    int row = topIndex_ + y / rowHeight_;
    return row < listCount() ? row : -1;
}

// Gives the middle of the row, so that rowAt() leads back to it: with top row 4 and height 200,
// row 6 lies at 500. A row scrolled off above gives a negative position.
int ListBox::rowY(int row) const {
    return (row - topIndex_) * rowHeight_ + rowHeight_ / 2;
}

void ListBox::copyFrom(const Control& other) {
    ItemList::copyFrom(other);
    setRowHeight(static_cast<const ListBox&>(other).rowHeight_);
    setWordWrap(static_cast<const ListBox&>(other).wordWrap_);
}
void ListBox::setWordWrap(bool wrap) {
    if (wordWrap_ == wrap) return;
    wordWrap_ = wrap;
    changed(Property::MultiLine);
}

// ---- Frame, PictureBox, Shape

Frame::Frame(Form& form, std::string name) : Control(form, std::move(name), Kind::Frame, false) {}
void Frame::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}
void Frame::setBorderStyle(int style) {
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::BorderStyle);
}
void Frame::copyFrom(const Control& other) {
    Control::copyFrom(other);
    setBorderStyle(static_cast<const Frame&>(other).borderStyle_);
}

PictureBox::PictureBox(Form& form, std::string name)
    : Control(form, std::move(name), Kind::PictureBox, true) {}
void PictureBox::setBorderStyle(int style) {
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::BorderStyle);
}

Shape::Shape(Form& form, std::string name) : Control(form, std::move(name), Kind::Shape, false) {}
void Shape::setShape(int shape) {
    if (shape_ == shape) return;
    shape_ = shape;
    changed(Property::Shape);
}
// Shape, border and fill changes share one notice, so a watcher has to read them all again; only
// the back style has its own.
void Shape::setBorderColor(int color) {
    if (borderColor_ == color) return;
    borderColor_ = color;
    changed(Property::Shape);
}
void Shape::setBorderWidth(int pixels) {
    if (borderWidth_ == pixels) return;
    borderWidth_ = pixels;
    changed(Property::Shape);
}
void Shape::setBackStyle(int style) {
    if (backStyle_ == style) return;
    backStyle_ = style;
    changed(Property::BackStyle);
}
void Shape::setFillColor(int color) {
    if (fillColor_ == color) return;
    fillColor_ = color;
    changed(Property::Shape);
}
void Shape::setFillStyle(int style) {
    if (fillStyle_ == style) return;
    fillStyle_ = style;
    changed(Property::Shape);
}

// ---- Timer

Timer::Timer(Form& form, std::string name) : Control(form, std::move(name), Kind::Timer, false) {}
void Timer::setInterval(int milliseconds) {
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    changed(Property::Interval);
}
// Hides Control::fire(), which is why the call below is qualified. A tick that comes while the
// timer is disabled, has no positive interval or belongs to an unloaded form is dropped before it
// reaches the handler.
void Timer::fire() {
    if (!enabled() || interval_ <= 0 || form().unloaded()) return;
    Control::fire(onTimer);
}

// ---- Menu

Menu::Menu(Form& form, std::string name, Menu* parent) : Control(form, std::move(name), Kind::Menu, false) {
    // The container link is all that records the menu tree; parent() and children() both work from
    // it.
    if (parent) setContainer(parent);
}
void Menu::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}
void Menu::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed(Property::Checked);
}
Menu* Menu::parent() const {
    return container() && container()->kind() == Kind::Menu ? static_cast<Menu*>(container()) : nullptr;
}
// Scans the form's controls on each call, so there is no list of children to keep in step, and the
// result has the form's order.
std::vector<Menu*> Menu::children() const {
    std::vector<Menu*> result;
    for (Control* c : form().controls())
        if (c->kind() == Kind::Menu && c->container() == this) result.push_back(static_cast<Menu*>(c));
    return result;
}

// ---- Drive, folder and file lists

DriveListBox::DriveListBox(Form& form, std::string name)
    : ItemList(form, std::move(name), Kind::DriveListBox) {
    refresh();
    // The first drive is taken by writing the fields, so construction runs no onChange.
    if (!items_.empty()) {
        drive_ = items_[0];
        listIndex_ = 0;
    }
}

void DriveListBox::refresh() {
    items_ = systemDrives();
    changed(Property::Items);
    // The current drive may have moved in the new list, so its row is looked up again. If it is
    // gone the index becomes -1 while drive_ keeps its name, and no onChange runs.
    auto it = std::find(items_.begin(), items_.end(), drive_);
    listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    changed(Property::ListIndex);
}

void DriveListBox::setDrive(const std::string& drive) {
    // The row is set first, then the drive, and onChange comes last, so the handler finds a listed
    // drive and its row in step.
    auto it = std::find(items_.begin(), items_.end(), drive);
    if (it != items_.end() && listIndex_ != it - items_.begin()) {
        listIndex_ = static_cast<int>(it - items_.begin());
        changed(Property::ListIndex);
    }
    if (drive_ == drive) return;
    drive_ = drive;
    changed(Property::Path);
    fire(onChange);
}

// This is how picking a row changes the drive: onChange runs here, before the onClick of
// setListIndex(). A row of the current drive runs no onChange, and -1 leaves the drive as it is.
void DriveListBox::selectionChanged() {
    if (listIndex_ >= 0 && items_[listIndex_] != drive_) {
        drive_ = items_[listIndex_];
        changed(Property::Path);
        fire(onChange);
    }
}

namespace {

// Moves a folder or file list to `folder`: false when it is no folder. The list is read again, and
// `moved` runs when it came to another folder.
template <class Refresh, class Moved>
bool moveList(std::string& path, const std::string& folder, Refresh refresh, Moved moved) {
    // `f` is a copy, so `folder` may refer to `path` itself. Nothing is touched until the folder
    // is known to exist, so a failed call keeps the old path and rows. The rows are read before
    // `moved` runs, so its handler sees those of the new folder.
    const std::string f = plainFolder(folder);
    std::error_code ec;
    if (f.empty() || !fs::is_directory(f, ec)) return false;
    const bool other = f != path;
    path = f;
    refresh();
    if (other) moved();
    return true;
}

}  // namespace

DirListBox::DirListBox(Form& form, std::string name) : ItemList(form, std::move(name), Kind::DirListBox) {
    std::error_code ec;
    // With an error code, current_path() returns an empty path on failure instead of throwing, and
    // the root is used in its place.
    path_ = plainFolder(fs::current_path(ec).string());
    if (ec) path_ = "/";
    refresh();
}

bool DirListBox::setPath(const std::string& folder) {
    return moveList(
        path_, folder, [this] { refresh(); },
        [this] {
            changed(Property::Path);
            fire(onChange);
        });
}

void DirListBox::refresh() {
    std::vector<std::string> folders;
    std::error_code ec;
    // Both opening and stepping report through `ec`, so an unreadable folder ends the loop with
    // the rows found so far instead of an exception.
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code dirError;
        // Links to folders count as folders, as is_directory() follows them; names that begin with
        // a dot are left out. The rows hold whole paths, which rowTexts() shortens for display.
        if (it->is_directory(dirError) && it->path().filename().string().front() != '.')
            folders.push_back(it->path().string());
    }
    std::sort(folders.begin(), folders.end(), sortsBefore);
    items_ = std::move(folders);
    listIndex_ = -1;
    changed(Property::Items);
    changed(Property::ListIndex);
}

// Builds the chain from the root down to the current folder: "/home/docs" gives "/", "/home" and
// "/home/docs".
std::vector<std::string> DirListBox::levels() const {
    std::vector<std::string> out;
    fs::path soFar;
    for (const fs::path& part : fs::path(path_)) {
        if (part.empty()) continue;
        soFar /= part;
        out.push_back(soFar.string());
    }
    if (out.empty()) out.push_back(path_);
    return out;
}

std::vector<std::string> DirListBox::rowTexts() const {
    std::vector<std::string> rows;
    const std::vector<std::string> upper = levels();
    // Each level is indented by two spaces: for "/home" with a subfolder "docs" the rows are "/",
    // "  home" and "    docs". The root has no file name and is shown as its path. The upper
    // levels come first, so item 0 is row 2 here, and a row number must be reduced by
    // levels().size() to index the items.
    auto row = [&rows](size_t depth, const std::string& folder) {
        const std::string name = fs::path(folder).filename().string();
        rows.push_back(std::string(2 * depth, ' ') + (name.empty() ? folder : name));
    };
    for (size_t k = 0; k < upper.size(); ++k)
        row(k, upper[k]);
    for (const std::string& folder : items_)
        row(upper.size(), folder);
    return rows;
}

FileListBox::FileListBox(Form& form, std::string name) : ListBox(form, std::move(name), Kind::FileListBox) {
    std::error_code ec;
    path_ = plainFolder(fs::current_path(ec).string());
    if (ec) path_ = "/";
    refresh();
}

bool FileListBox::setPath(const std::string& folder) {
    return moveList(
        path_, folder, [this] { refresh(); },
        [this] {
            changed(Property::Path);
            fire(onPathChange);
        });
}

// The files are read again before the notice and onPatternChange, so both find the rows of the new
// pattern.
void FileListBox::setPattern(const std::string& pattern) {
    if (pattern_ == pattern) return;
    pattern_ = pattern;
    refresh();
    changed(Property::Pattern);
    fire(onPatternChange);
}

void FileListBox::refresh() {
    std::vector<std::string> patterns;
    size_t start = 0;
    // Splits at semicolons and trims spaces, so "*.txt; *.rtf" gives two patterns. The `<=` lets
    // an empty last piece through, which is then dropped; `start` ends one past the size. An empty
    // pattern thus matches no file.
    while (start <= pattern_.size()) {
        size_t end = pattern_.find(';', start);
        if (end == std::string::npos) end = pattern_.size();
        std::string p = pattern_.substr(start, end - start);
        while (!p.empty() && p.front() == ' ')
            p.erase(p.begin());
        while (!p.empty() && p.back() == ' ')
            p.pop_back();
        // To fnmatch() "*.*" demands a dot in the name; turned into "*", it also lists files
        // without an extension.
        if (p == "*.*") p = "*";
        if (!p.empty()) patterns.push_back(p);
        start = end + 1;
    }
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        std::string name = it->path().filename().string();
        if (!it->is_regular_file(fileError) || name.front() == '.') continue;
        for (const std::string& p : patterns) {
            if (fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
                // Stores the bare name, where DirListBox stores whole paths. The break keeps a
                // file that fits several patterns from being listed twice.
                files.push_back(name);
                break;
            }
        }
    }
    std::sort(files.begin(), files.end(), sortsBefore);
    items_ = std::move(files);
    listIndex_ = -1;
    setTopIndex(0);
    changed(Property::Items);
    changed(Property::ListIndex);
}

// ---- RichTextView

RichTextView::RichTextView(Form& form, std::string name)
    : Control(form, std::move(name), Kind::RichTextView, true) {}
void RichTextView::setRtf(const std::string& rtf) {
    if (rtf_ == rtf) return;
    rtf_ = rtf;
    changed(Property::RichText);
}
bool RichTextView::loadFile(const std::string& path) {
    std::optional<std::string> bytes = velt::readBytes(path, velt::kDocumentFileLimit);
    // A failed read leaves the document shown so far and the load count as they were.
    if (!bytes) return false;
    ++loads_;
    // setRtf() says nothing when the content is the same, so the notice is given here: loading an
    // unchanged file again still reaches the watchers.
    if (rtf_ == *bytes)
        changed(Property::RichText);
    else
        setRtf(*bytes);
    return true;
}
void RichTextView::setViewFont(const std::string& name) {
    if (viewFont_ == name) return;
    viewFont_ = name;
    // The view font and the zoom have no Property of their own and are told as RichText, so that
    // notice does not mean the document itself changed.
    changed(Property::RichText);
}
void RichTextView::setZoom(int percent) {
    if (zoom_ == percent) return;
    zoom_ = percent;
    changed(Property::RichText);
}
// Stores the range as given, without clamping it to the document or telling the watchers, unlike
// the selection setters of TextBox.
void RichTextView::setSelection(int start, int length) {
    selStart_ = start;
    selLength_ = length;
}

}  // namespace ui
