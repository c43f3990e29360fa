/*
 * Plays the part of the user: each public function performs one gesture on a control or window and
 * fires the handlers in the order a real gesture would. A gesture first asks whether its target
 * can be reached, then moves the focus if needed, runs the handlers, and last applies the
 * control's own behaviour. Handlers may hide, disable or unload things or move the focus, so
 * reachability, focus and the window's input hold are asked again between steps. Text edits go
 * through Access, which also keeps the undo step of a text box.
 */
#include "ui/user.h"

#include <algorithm>
#include <limits>

#include "shared/strings.h"
#include "shared/text_file.h"
#include "ui/dialogs.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace ui {

namespace detail {

// The user's edits work on the internals of the boxes here. Only text boxes have an undo step; the
// overload for combo boxes just replaces the selection.
struct Access {
    // The user's edit of a text box: one step to undo, unless it goes on typing where the last typed
    // character left the caret.
    static bool replace(TextBox& box, const std::string& s, bool typing = false) {
        // Typing "abc" into an empty box with no undo step yet saves the empty text at "a" and
        // leaves typedTo_ at 1. "b" and "c" each find the caret where the last one left it and
        // keep that step, so one undo removes all three.
        const bool goesOn = typing && box.undo_ && box.typedTo_ == box.selStart_ && box.selLength_ == 0;
        TextBox::Snapshot before{box.text_, box.selStart_, box.selLength_};
        const bool changed = box.replaceSelection(s);
        if (changed && !goesOn) box.undo_ = std::move(before);
        // An edit that was not typed, or that changed nothing, sets -1, so the next typed
        // character begins a new undo step.
        box.typedTo_ = changed && typing ? box.selStart_ : -1;
        return changed;
    }
    static bool replace(ComboBox& box, const std::string& s) { return box.replaceSelection(s); }
    static void caretAtStart(TextBox& box, bool atStart) {
        if (box.caretAtStart_ == atStart) return;
        box.caretAtStart_ = atStart;
        box.changed(Property::Selection);
    }
    // Back to the text before the last edit; a second undo gives the edit back.
    static bool undo(TextBox& box) {
        if (!box.undo_) return false;
        // The present state is saved before it is overwritten and becomes the new undo step, which
        // is what lets a second undo restore the edit.
        TextBox::Snapshot now{box.text_, box.selStart_, box.selLength_};
        TextBox::Snapshot back = std::move(*box.undo_);
        box.text_ = back.text;
        box.selStart_ = back.start;
        box.selLength_ = back.length;
        box.undo_ = std::move(now);
        box.typedTo_ = -1;
        // Notices and the Change handler come after all fields are set, so a handler sees text,
        // selection and undo step in agreement.
        box.changed(Property::Text);
        box.changed(Property::Selection);
        box.fire(box.onChange);
        return true;
    }
};

}  // namespace detail

namespace user {

namespace {

using detail::Access;

// Whether the user can reach the control at all: shown and usable on a visible window that no modal
// window covers.
bool reachable(const Control& c) {
    const Form& f = c.form();
    if (!c.shown() || !c.usable() || !f.visible() || !f.enabled() || f.unloaded()) return false;
    // Only the topmost modal window takes input; a modal window beneath another one is blocked
    // like any other.
    const auto& modals = f.screen().modalStack();
    return modals.empty() || modals.back() == &f;
}

bool reachable(const Form& f) {
    if (!f.visible() || !f.enabled() || f.unloaded()) return false;
    const auto& modals = f.screen().modalStack();
    return modals.empty() || modals.back() == &f;
}

// Whether the control's window holds the user's input on another control (Form::inputHold): the
// focus is sent there then, and the action goes no further.
bool heldElsewhere(Control& c) {
    // Asking has a side effect, as it moves the focus to the held control. Call it only when an
    // action is about to happen, and stop if it returns true.
    Control* held = c.form().heldOn();
    if (!held || held == &c) return false;
    c.screen().requestFocus(*held, true);
    return true;
}

void selectAll(Control& c) {
    if (c.kind() == Kind::TextBox) {
        auto& box = static_cast<TextBox&>(c);
        box.setSelStart(0);
        // Selections count characters and not bytes, so the length of the UTF-8 string would be
        // too large for accented text.
        box.setSelLength(velt::characterCount(box.text()));
    } else if (c.kind() == Kind::ComboBox) {
        auto& box = static_cast<ComboBox&>(c);
        box.setSelStart(0);
        box.setSelLength(velt::characterCount(box.text()));
    }
}

// The key a character is typed with, and its shift state; 0 for characters with no key of their own.
std::pair<int, int> keyOfCharacter(int ch) {
    // Letter keys carry the code of the capital: "q" gives the code of "Q" without Shift, and "Q"
    // gives the same code with it.
    if (ch >= 'a' && ch <= 'z') return {ch - 'a' + 'A', shift::None};
    if (ch >= 'A' && ch <= 'Z') return {ch, shift::Shift};
    if (ch >= '0' && ch <= '9') return {ch, shift::None};
    switch (ch) {
        case '.':
            return {key::Period, shift::None};
        case ' ':
            return {key::Space, shift::None};
        case key::Back:
        case key::Enter:
        case key::Escape:
            return {ch, shift::None};
        case ',':
            return {188, shift::None};
        case '-':
            return {189, shift::None};
        case '/':
            return {191, shift::None};
        default:
            // With code 0 a keystroke has no KeyDown or KeyUp, just the KeyPress of its character.
            return {0, shift::None};
    }
}

// The item after `from` (wrapping) whose text begins with the character, -1 for none.
int itemStartingWith(const ItemList& list, int ch, int from) {
    if (ch < 32 || ch > 126) return -1;
    char wanted = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    int n = list.listCount();
    for (int step = 1; step <= n; ++step) {
        // With 4 items and from 3, the first step gives (3 + 1) % 4 = 0. The last step comes back
        // to the starting row, so a sole match is found again and callers compare the result with
        // the current row. With nothing selected the search starts at row 0.
        int i = ((from < 0 ? -1 : from) + step) % n;
        const std::string& item = list.items()[i];
        if (!item.empty() && velt::lowerCase(item.substr(0, 1))[0] == wanted) return i;
    }
    return -1;
}

// The user's selection of a row of a list: the row set and Click.
void userSelect(ItemList& list, int row) {
    list.setListIndex(row);
}

void moveSelection(ItemList& list, int delta) {
    // An empty list must leave here, because the upper bound below would be -1 and clamp needs a
    // range that is not reversed.
    if (list.listCount() == 0) return;
    int row = std::clamp(list.listIndex() + delta, 0, list.listCount() - 1);
    // With no row selected, moving down takes the first row and moving up takes the last.
    if (list.listIndex() == -1) row = delta > 0 ? 0 : list.listCount() - 1;
    // At either end of the list the row stays the same, and no second selection is made.
    if (row == list.listIndex()) return;
    userSelect(list, row);
    if (list.kind() == Kind::ListBox || list.kind() == Kind::FileListBox) {
        auto& box = static_cast<ListBox&>(list);
        // A list lower than one row still counts as showing one, which keeps the scroll arithmetic
        // valid. With 4 rows showing from row 0, going to row 4 makes row 1 the top.
        int rows = std::max(1, box.height() / box.rowHeight());
        if (row < box.topIndex()) box.setTopIndex(row);
        if (row >= box.topIndex() + rows) box.setTopIndex(row - rows + 1);
    }
}

// The control's own handling of a key that its KeyDown handlers left alone.
void ownKeyDown(Control& c, int keyCode, int shiftState) {
    switch (c.kind()) {
        case Kind::ListBox:
        case Kind::FileListBox:
        case Kind::DirListBox:
        case Kind::DriveListBox:
        case Kind::ComboBox: {
            // In an editable combo the other keys belong to the text, so only Up and Down move
            // through its list.
            if (c.kind() == Kind::ComboBox && static_cast<ComboBox&>(c).editable() && keyCode != key::Up &&
                keyCode != key::Down)
                break;
            auto& list = static_cast<ItemList&>(c);
            if (keyCode == key::Up || keyCode == key::Left) moveSelection(list, -1);
            if (keyCode == key::Down || keyCode == key::Right) moveSelection(list, 1);
            if (keyCode == key::Home && list.listCount() > 0 && list.listIndex() != 0) userSelect(list, 0);
            if (keyCode == key::End && list.listCount() > 0 && list.listIndex() != list.listCount() - 1)
                userSelect(list, list.listCount() - 1);
            break;
        }
        case Kind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            int len = velt::characterCount(box.text());
            const bool moves =
                keyCode == key::Left || keyCode == key::Right || keyCode == key::Home || keyCode == key::End;
            if (moves && (shiftState & shift::Shift)) {
                // The selection grows or shrinks from the end where the caret stands.
                const int start = box.selStart(), end = start + box.selLength();
                // The caret is the end that moves and the anchor the one that stays. With the
                // caret at 3 and no selection, Shift+Left selects 2 to 3 with the caret at its
                // start; a second one selects 1 to 3, and Shift+Right then shrinks it to 2 to 3.
                const int caret = box.caretAtStart() ? start : end;
                const int anchor = caret == start ? end : start;
                int to = keyCode == key::Left    ? caret - 1
                         : keyCode == key::Right ? caret + 1
                         : keyCode == key::Home  ? 0
                                                 : len;
                to = std::clamp(to, 0, len);
                box.setSelStart(std::min(anchor, to));
                box.setSelLength(std::abs(to - anchor));
                Access::caretAtStart(box, to < anchor);
                break;
            }
            if (keyCode == key::Left) box.setSelStart(std::max(0, box.selStart() - 1));
            if (keyCode == key::Right) box.setSelStart(std::min(len, box.selStart() + box.selLength() + 1));
            if (keyCode == key::Home) box.setSelStart(0);
            if (keyCode == key::End) box.setSelStart(len);
            if (keyCode == key::Delete && !box.locked()) {
                // With nothing selected, one character is selected first, so both cases end in the
                // same replacement.
                if (box.selLength() == 0) box.setSelLength(1);
                Access::replace(box, "");
            }
            break;
        }
        default:
            break;
    }
}

// Declared ahead because ownCharacter() needs it for the space bar.
bool clickValue(Control& c);

// Backspace in a text box or an editable combo: removes the selection, or the character before the
// caret.
template <class Box>
void backspace(Box& box) {
    // At the very start of the text there is nothing to remove. Otherwise the character before the
    // caret is selected first, and the removal forms an undo step of its own in a text box.
    if (box.selLength() == 0) {
        if (box.selStart() == 0) return;
        box.setSelStart(box.selStart() - 1);
        box.setSelLength(1);
    }
    Access::replace(box, "");
}

// What the case's files can hold: their text is Windows-1252, so a character outside it is refused.
bool storable(int ch) {
    return velt::inWindows1252(static_cast<char32_t>(ch));
}

// A character the case's files cannot hold is left out with a word: once per box while it keeps
// the focus, so a long paste or a held key gives one note.
void noteUnstorable(Control& box, int ch) {
    Screen& screen = box.screen();
    if (screen.characterNoted() == &box) return;
    // Marked before the message opens, so a further character refused while it is showing does not
    // open another.
    screen.setCharacterNoted(&box);
    box.form().dialogs().msgBox(
        "The character \"" + text::encode(ch) + "\" cannot be stored in a client file, so it is left out.",
        Buttons::OK, Icon::Exclamation);
}

// The control's own handling of a character that its KeyPress handlers let through.
void ownCharacter(Control& c, int ch) {
    switch (c.kind()) {
        case Kind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            if (box.locked()) return;
            if (ch == key::Back) {
                backspace(box);
                return;
            }
            std::string insert;
            if (ch == key::Enter) {
                // Enter adds a line only in a multi-line box. The break is two characters long and
                // counts as two against the maximum length.
                if (!box.multiLine()) return;
                insert = "\r\n";
            } else if (ch < 32) {
                return;
            } else if (!storable(ch)) {
                noteUnstorable(box, ch);
                return;
            } else {
                insert = text::encode(ch);
            }
            // The selection is about to be replaced, so it does not count: 5 characters with 2
            // selected and 1 inserted make 4. A maximum of 0 means no limit.
            int after = velt::characterCount(box.text()) - box.selLength() + velt::characterCount(insert);
            if (box.maxLength() > 0 && after > box.maxLength()) return;
            Access::replace(box, insert, true);
            return;
        }
        case Kind::ComboBox: {
            auto& box = static_cast<ComboBox&>(c);
            if (!box.editable()) {
                // Typing a letter again moves on to the next item that begins with it. If there is
                // no other, the row stays and no selection is made.
                int i = itemStartingWith(box, ch, box.listIndex());
                if (i >= 0 && i != box.listIndex()) userSelect(box, i);
                return;
            }
            if (ch == key::Back) {
                backspace(box);
                return;
            }
            if (ch < 32) return;
            if (!storable(ch)) {
                noteUnstorable(box, ch);
                return;
            }
            Access::replace(box, text::encode(ch));
            return;
        }
        case Kind::ListBox:
        case Kind::FileListBox: {
            auto& list = static_cast<ItemList&>(c);
            int i = itemStartingWith(list, ch, list.listIndex());
            if (i >= 0 && i != list.listIndex()) userSelect(list, i);
            return;
        }
        case Kind::CommandButton:
            if (ch == key::Space || ch == key::Enter) c.fire(c.onClick);
            return;
        case Kind::CheckBox:
        case Kind::OptionButton:
            if (ch == key::Space) clickValue(c);
            return;
        default:
            return;
    }
}

Control* focusedOn(Form& form) {
    // On a window that is not active no control receives keys. A stroke whose handler brings up
    // another window therefore goes no further into this one.
    return form.isActive() ? form.activeControl() : nullptr;
}

// One key stroke on the window: KeyDown, KeyPress for the character it makes, KeyUp; each to the
// window first when it previews keys, then to the control holding the focus at that moment.
void keystroke(Form& form, int keyCode, int shiftState, int ch) {
    if (keyCode != 0) {
        int code = keyCode;
        if (form.keyPreview && form.onKeyDown) {
            // The handler is copied before it runs, so it may replace or clear itself on the form
            // without destroying the function being executed.
            auto run = form.onKeyDown;
            run(code, shiftState);
        }
        // The control is looked up anew after each handler, because any of them can move the
        // focus; the rest of the stroke goes to the new holder.
        Control* c = focusedOn(form);
        // When input is held on another control the whole stroke ends here, without KeyPress or
        // KeyUp.
        if (code != 0 && c && heldElsewhere(*c)) return;
        if (code != 0 && c) c->fireKeyDown(code, shiftState);
        c = focusedOn(form);
        if (code != 0 && c) ownKeyDown(*c, code, shiftState);
    }
    // The character is independent of the key code: a KeyDown handler that sets the code to 0
    // stops the key's own action but not the KeyPress.
    if (ch != 0 && !form.unloaded()) {
        // Handlers get the character by reference. What the window makes of it goes on to the
        // control, and the result is what gets inserted; 0 drops it.
        int ascii = ch;
        if (form.keyPreview && form.onKeyPress) {
            auto run = form.onKeyPress;
            run(ascii);
        }
        Control* c = focusedOn(form);
        if (ascii != 0 && c && heldElsewhere(*c)) return;
        if (ascii != 0 && c) c->fireKeyPress(ascii);
        c = focusedOn(form);
        if (ascii != 0 && c) ownCharacter(*c, ascii);
    }
    if (keyCode != 0 && !form.unloaded()) {
        // KeyUp starts from the original code and goes to the control that has the focus now,
        // which may not be the one that got KeyDown.
        int code = keyCode;
        if (form.keyPreview && form.onKeyUp) {
            auto run = form.onKeyUp;
            run(code, shiftState);
        }
        Control* c = focusedOn(form);
        if (code != 0 && c) c->fireKeyUp(code, shiftState);
    }
}

void mouse(Control& c, const std::function<void(int, int, int, int)>& handler, int x, int y, int b, int s) {
    // Coordinates come first in this file's functions, but the handlers take button and shift
    // first, so the order is swapped here.
    c.fireMouse(handler, b, s, x, y);
}

// A check box or option button changes its value as a click does, and Click runs.
bool clickValue(Control& c) {
    if (c.kind() == Kind::CheckBox) {
        auto& box = static_cast<CheckBox&>(c);
        // Any state other than Checked becomes Checked, so a third state needs two clicks to reach
        // Unchecked.
        box.setValue(box.value() == CheckBox::Checked ? CheckBox::Unchecked : CheckBox::Checked);
        return true;
    }
    if (c.kind() == Kind::OptionButton) {
        auto& option = static_cast<OptionButton&>(c);
        // An option that is already on has no value to change, so its Click is fired directly.
        if (option.value())
            option.fire(option.onClick);
        else
            option.setValue(true);
        return true;
    }
    c.fire(c.onClick);
    return true;
}

// A double click on a folder list opens the folder of its selected row.
void openFolder(Control& c) {
    // Asked again because the DblClick handler that ran before may have hidden the list or started
    // a hold.
    if (c.kind() != Kind::DirListBox || !reachable(c) || heldElsewhere(c)) return;
    auto& folders = static_cast<DirListBox&>(c);
    if (folders.listIndex() >= 0) folders.setPath(folders.list(folders.listIndex()));
}

template <class Box>
bool typeInto(Box& box, const std::string& s) {
    Screen::Action action(box.screen());
    // Gaining the focus selects the whole text, so typing into a box without the focus replaces
    // its content, while typing into one that has it continues at the caret.
    if (!box.hasFocus() && !focus(box)) return false;
    if (heldElsewhere(box)) return false;
    size_t pos = 0;
    for (int ch = text::next(s, pos); ch >= 0; ch = text::next(s, pos)) {
        // If a handler moved the focus away, the rest of the text is not typed. The characters
        // entered so far stay in the box.
        if (!box.hasFocus()) return false;
        auto [code, shiftState] = keyOfCharacter(ch);
        keystroke(box.form(), code, shiftState, ch);
    }
    return true;
}

}  // namespace

bool focus(Control& control) {
    if (!reachable(control)) return false;
    Screen::Action action(control.screen());
    // The text is selected only when the focus was gained by this call, so a caret placed earlier
    // survives. A handler may also have passed the focus on at once, and then nothing is selected.
    bool had = control.hasFocus();
    if (!control.screen().requestFocus(control, true)) return false;
    if (!had && control.hasFocus()) selectAll(control);
    return true;
}

bool type(TextBox& box, const std::string& s) {
    return typeInto(box, s);
}
bool type(ComboBox& box, const std::string& s) {
    return typeInto(box, s);
}

bool paste(TextBox& box, const std::string& pasted) {
    if (!reachable(box)) return false;
    Screen::Action action(box.screen());
    if (!box.hasFocus() && !focus(box)) return false;
    if (box.locked()) return false;
    std::string s = pasted;
    if (box.onPaste) {
        // The handler works on a copy of the pasted text and may change it; leaving it empty
        // cancels the paste.
        auto run = box.onPaste;
        run(s);
        if (s.empty() || !box.hasFocus()) return false;
    }
    Form& form = box.form();
    std::string accepted;
    int refused = 0;  // the first character that cannot be stored
    // Room is what the limit leaves once the selection is gone: a maximum of 10 with 8 characters,
    // 3 of them selected, leaves 5.
    int room = box.maxLength() > 0 ? box.maxLength() - (velt::characterCount(box.text()) - box.selLength())
                                   : std::numeric_limits<int>::max();
    size_t pos = 0;
    for (int ch = text::next(s, pos); ch >= 0 && room > 0; ch = text::next(s, pos)) {
        if (ch == '\r' || ch == '\n') {
            // A single-line box takes the text up to the first line break.
            if (!box.multiLine()) break;
            // The carriage return has already written the full pair, so the line feed after it
            // must not add a second break.
            if (ch == '\n') continue;
            accepted += "\r\n";
            room -= 2;
            continue;
        }
        // Every pasted character passes the KeyPress handlers as a typed one does, so their
        // filters and changes apply here too. There is no KeyDown or KeyUp.
        int ascii = ch;
        if (form.keyPreview && form.onKeyPress) {
            auto run = form.onKeyPress;
            run(ascii);
        }
        if (ascii != 0 && box.hasFocus()) box.fireKeyPress(ascii);
        // Nothing has been inserted yet, so losing the focus midway leaves the text as it was.
        if (!box.hasFocus()) return false;
        if (ascii < 32) continue;
        // Tested after the handlers, which may have turned the character into one that can be
        // stored.
        if (!storable(ascii)) {
            if (!refused) refused = ascii;
            continue;
        }
        accepted += text::encode(ascii);
        --room;
    }
    // Everything goes in with one replacement, so one undo removes the whole paste. The note about
    // a refused character follows, when the box already shows the result.
    const bool taken = !accepted.empty() && Access::replace(box, accepted);
    if (refused) noteUnstorable(box, refused);
    return taken;
}

std::string cut(TextBox& box) {
    // An empty result means nothing was cut. The text is only returned; putting it on a clipboard
    // is left to the caller.
    if (!reachable(box) || box.locked() || box.selLength() == 0) return {};
    Screen::Action action(box.screen());
    std::string taken = box.selText();
    Access::replace(box, "");
    return taken;
}

bool undo(TextBox& box) {
    if (!reachable(box) || box.locked()) return false;
    Screen::Action action(box.screen());
    return Access::undo(box);
}

void select(TextBox& box, int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
}

bool click(Control& c) {
    if (!reachable(c)) return false;
    Screen::Action action(c.screen());
    if (c.kind() == Kind::Menu) {
        // A menu gets neither the focus nor mouse events, only its Click.
        if (!heldElsewhere(c)) c.fire(c.onClick);
        return true;
    }
    if (c.kind() == Kind::ListBox || c.kind() == Kind::FileListBox) {
        auto& list = static_cast<ListBox&>(c);
        // The click lands at half height. If a row is there it is selected as by selectRow();
        // below the last row the general path follows.
        int row = list.rowAt(list.height() / 2);
        if (row >= 0) return selectRow(list, row);
    }
    if (c.focusable() && !c.hasFocus()) focus(c);
    // Focus handlers may have hidden or disabled the control. The click was still made, so the
    // result is true although no Click runs.
    if (!reachable(c)) return true;
    int x = c.width() / 2, y = c.height() / 2;
    mouse(c, c.onMouseDown, x, y, button::Left, shift::None);
    mouse(c, c.onMouseUp, x, y, button::Left, shift::None);
    if (!reachable(c)) return true;
    // A command free of the hold runs while the focus stays where the input is held.
    if (heldElsewhere(c) && !(c.kind() == Kind::CommandButton && c.runsWhileHeld)) return true;
    switch (c.kind()) {
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::Label:
        case Kind::Frame:
        case Kind::PictureBox:
        case Kind::TextBox:
        case Kind::FileListBox:
        case Kind::ListBox:
        case Kind::DirListBox:
            return clickValue(c);
        default:
            return true;
    }
}

bool click(Form& form, int x, int y) {
    if (!reachable(form)) return false;
    Screen::Action action(form.screen());
    if (!form.isActive()) form.screen().activate(form);
    for (auto* h : {&form.onMouseDown, &form.onMouseUp}) {
        if (*h) {
            // Copied for the same reason as the key handlers: it may reassign itself while
            // running.
            auto run = *h;
            run(button::Left, shift::None, x, y);
        }
    }
    form.fire(form.onClick);
    return true;
}

bool doubleClick(Control& c) {
    Screen::Action action(c.screen());
    if (!click(c)) return false;
    // The click has sent one press and release, and DblClick follows without a second pair. Its
    // handlers may have changed the control, hence the new test.
    if (reachable(c) && !heldElsewhere(c)) c.fire(c.onDblClick);
    openFolder(c);
    return true;
}

bool doubleClickRow(ListBox& list, int row) {
    Screen::Action action(list.screen());
    if (!selectRow(list, row)) return false;
    if (reachable(list) && !heldElsewhere(list)) list.fire(list.onDblClick);
    return true;
}

bool dblClick(Control& c, int x, int y) {
    if (!reachable(c)) return false;
    Screen::Action action(c.screen());
    // A negative coordinate stands for the middle of the control.
    if (x < 0) x = c.width() / 2;
    if (y < 0) y = c.height() / 2;
    // Sends just the press, DblClick and release, with no Click and no change of focus.
    mouse(c, c.onMouseDown, x, y, button::Left, shift::None);
    if (reachable(c) && !heldElsewhere(c)) c.fire(c.onDblClick);
    openFolder(c);
    mouse(c, c.onMouseUp, x, y, button::Left, shift::None);
    return true;
}

// The user goes to a row of a list: the list takes the focus first. False when the row or the list
// cannot be reached, before or after the focus move (whose handlers may change the list).
namespace {
bool reachRow(ItemList& list, int row) {
    if (!reachable(list) || row < 0 || row >= list.listCount()) return false;
    if (!list.hasFocus() && !focus(list)) return false;
    return reachable(list) && row < list.listCount();
}
}  // namespace

bool pick(ComboBox& box, int index) {
    Screen::Action action(box.screen());
    // The hold is asked after the focus has moved, so a hold that a focus handler started is
    // respected.
    if (!reachRow(box, index) || heldElsewhere(box)) return false;
    userSelect(box, index);
    return true;
}

bool pick(ComboBox& box, const std::string& itemText) {
    const auto& items = box.items();
    // The first item with exactly this text wins when there are duplicates; capitals count.
    auto it = std::find(items.begin(), items.end(), itemText);
    if (it == items.end()) return false;
    return pick(box, static_cast<int>(it - items.begin()));
}

bool selectRow(ListBox& list, int row) {
    Screen::Action action(list.screen());
    if (!reachRow(list, row)) return false;
    // The row is scrolled into view before the press: with 4 rows showing from row 0, row 6 makes
    // row 3 the top. The position of the row is asked only after that.
    int rows = std::max(1, list.height() / list.rowHeight());
    if (row < list.topIndex()) list.setTopIndex(row);
    if (row >= list.topIndex() + rows) list.setTopIndex(row - rows + 1);
    int x = std::min(list.width() / 2, 120), y = list.rowY(row);
    mouse(list, list.onMouseDown, x, y, button::Left, shift::None);
    // A press may end a hold (the main window's navigation list chooses a pending pay period).
    if (reachable(list) && row < list.listCount() && !heldElsewhere(list)) userSelect(list, row);
    mouse(list, list.onMouseUp, x, y, button::Left, shift::None);
    return true;
}

bool selectItem(ItemList& list, int row) {
    Screen::Action action(list.screen());
    if (!reachRow(list, row) || heldElsewhere(list)) return false;
    // Selects without mouse events or scrolling, unlike selectRow().
    userSelect(list, row);
    return true;
}

bool selectLevel(DirListBox& list, int level) {
    Screen::Action action(list.screen());
    // Copied before the focus moves, so the level still names the same folder if a focus handler
    // changes the path.
    const std::vector<std::string> levels = list.levels();
    if (!reachable(list) || level < 0 || level >= static_cast<int>(levels.size())) return false;
    if (!list.hasFocus() && !focus(list)) return false;
    if (!reachable(list) || heldElsewhere(list)) return false;
    list.setPath(levels[static_cast<size_t>(level)]);
    return true;
}

int characterOf(int keyCode, int shiftState) {
    if (shiftState & (shift::Ctrl | shift::Alt)) return 0;
    bool shifted = shiftState & shift::Shift;
    if (keyCode >= 'A' && keyCode <= 'Z') return shifted ? keyCode : keyCode - 'A' + 'a';
    // The digit is the index into the string of shifted characters, in the US layout: Shift+2
    // gives "@" and Shift+0 gives ")".
    if (keyCode >= '0' && keyCode <= '9') return shifted ? std::string(")!@#$%^&*(")[keyCode - '0'] : keyCode;
    // These are the number pad digits, which ignore Shift: code 99 gives "3".
    if (keyCode >= 96 && keyCode <= 105) return '0' + keyCode - 96;
    switch (keyCode) {
        case key::Back:
        case key::Enter:
        case key::Escape:
        case key::Space:
            return keyCode;
        case key::Decimal:
            return '.';
        case key::Period:
            return shifted ? '>' : '.';
        case 188:
            return shifted ? '<' : ',';
        case 189:
            return shifted ? '_' : '-';
        case 191:
            return shifted ? '?' : '/';
        case 106:
            return '*';
        case 107:
            return '+';
        case 109:
            return '-';
        case 111:
            return '/';
        default:
            return 0;
    }
}

void key(Form& form, int keyCode, int shiftState) {
    if (!reachable(form)) return;
    Screen::Action action(form.screen());
    if (!form.isActive()) form.screen().activate(form);
    // Tab only moves the focus and never reaches the key handlers. With Ctrl or Alt it is an
    // ordinary stroke.
    if (keyCode == key::Tab && !(shiftState & (shift::Ctrl | shift::Alt))) {
        bool backwards = shiftState & shift::Shift;
        Control* from = focusedOn(form);
        Control* to = nullptr;
        if (from) {
            to = form.screen().nextInTabOrder(form, *from, backwards);
        } else {
            // With no control focused, Tab enters at the first control of the order and Shift+Tab
            // at the last.
            auto order = form.tabOrder();
            if (!order.empty()) to = backwards ? order.back() : order.front();
        }
        if (to) focus(*to);
        return;
    }
    keystroke(form, keyCode, shiftState, characterOf(keyCode, shiftState));
}

void mouseMove(Control& c, int x, int y, int b, int s) {
    if (!reachable(c)) return;
    mouse(c, c.onMouseMove, x, y, b, s);
}

void mouseDown(Control& c, int x, int y, int b, int s) {
    if (!reachable(c)) return;
    Screen::Action action(c.screen());
    if (c.focusable() && !c.hasFocus()) focus(c);
    // Taking the focus can run handlers that make the control unreachable, so the press is sent
    // only if it still can be.
    if (reachable(c)) mouse(c, c.onMouseDown, x, y, b, s);
}

void mouseUp(Control& c, int x, int y, int b, int s) {
    if (!reachable(c)) return;
    // A release alone fires no Click; click() is the function for the full gesture.
    mouse(c, c.onMouseUp, x, y, b, s);
}

void mouseMove(Form& form, int x, int y, int b, int s) {
    if (!reachable(form) || !form.onMouseMove) return;
    Screen::Action action(form.screen());
    auto run = form.onMouseMove;
    run(b, s, x, y);
}

bool close(Form& form) {
    // Unlike the other gestures this asks only whether the form is loaded, so a form behind a
    // modal window is passed on to closeByUser() as well.
    if (!form.loaded()) return false;
    Screen::Action action(form.screen());
    return form.closeByUser();
}

bool activate(Form& form) {
    if (!reachable(form)) return false;
    Screen::Action action(form.screen());
    form.screen().activate(form);
    return true;
}

void resize(Form& form, int width, int height) {
    Screen::Action action(form.screen());
    // The upper left corner stays where it is, and only the size changes.
    form.move(form.left(), form.top(), width, height);
}

}  // namespace user
}  // namespace ui
