#pragma once
// The user's actions. The front end turns the user's keys, clicks, picks and real focus moves into
// exactly these calls, one each; tests call them to play the user. Each is one outermost action of
// the screen.
//
// Key order: the window's KeyDown/KeyPress first when its keyPreview is on (a key code or character
// set to 0 there goes no further), then the focused control's, then the control's own handling.
//
// While a window holds its input on one control (Form::inputHold), an action on another control of
// it (a focus move, typing, a pick, a row chosen, a click, a key) only sends the focus to the held
// control; only mouse presses and releases still reach the control they are on.

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui::user {

// A tab or click into the control: activates its window when needed and moves the focus. A text box
// entered this way has its whole text selected. False when the control cannot take the focus.
bool focus(Control& control);

// Types `text` into the box, focusing it first when needed. Per character: KeyDown and KeyPress
// (which may drop or replace it), then the insertion at the caret (replacing the selection), refused
// when the box is locked or full (MaxLength), and Change when the text changed. Character 8 is
// Backspace. Stops when the box loses the focus on the way; false then, or when it cannot be focused.
bool type(TextBox& box, const std::string& text);
// The same into a combo box: an editable one takes the characters; a drop-down list selects the next
// item beginning with each character that KeyPress lets through (ListIndex set, Click).
bool type(ComboBox& box, const std::string& text);
// The user moves the caret or selects part of the text (no event).
void select(TextBox& box, int start, int length);
// Pastes text into the box as typing does, with no keys: each character passes the window's and the
// box's KeyPress (which may drop or replace it) and what the box can hold (MaxLength, the characters
// the case's files hold; a single-line box takes the text up to its first line break). The accepted
// characters replace the selection at once, with one Change. False when nothing was taken.
bool paste(TextBox& box, const std::string& text);
// Cuts the selection: removes it (one Change) and gives it back; "" when nothing is selected or
// the box is locked.
std::string cut(TextBox& box);
// Undoes the user's last edit of the box, with Change; a second undo gives the edit back. False
// when there is none.
bool undo(TextBox& box);

// A click: buttons, check boxes and option buttons take the focus, then MouseDown and MouseUp at the
// middle, then their value changes (a check box 0 to 1, 1 and 2 to 0... see CheckBox) and Click runs.
// Labels, frames, pictures and shapes just get MouseDown, MouseUp and Click; a menu item runs Click.
// Nothing on a disabled or hidden control. False when nothing happened.
bool click(Control& control);
// A click on the window's background.
bool click(Form& form, int x = 0, int y = 0);
// A double click: the click, then DblClick.
bool doubleClick(Control& control);
// A double click on a row of a list: the row selected as by selectRow, then DblClick.
bool doubleClickRow(ListBox& list, int row);
// The second half of a double click whose first click was already reported (the front end sees a
// press, a release and then the double click): MouseDown, DblClick, MouseUp, and no second Click.
// x and y in twips within the control, -1 for its middle (a list's row is the one under y).
bool dblClick(Control& control, int x = -1, int y = -1);

// Picks an item from a combo box's drop-down: focus, ListIndex set and the text with it, Click once.
// Opening the drop-down moves no focus. False when there is no such item or the box cannot be used.
bool pick(ComboBox& box, const std::string& itemText);
bool pick(ComboBox& box, int index);

// A click on a row of a list: focus, MouseDown at the row, the row selected, Click, MouseUp.
bool selectRow(ListBox& list, int row);
// The user chooses a row of any list (drive list, folder list, combo, list box) without a mouse
// position: focus, ListIndex set (Click; a drive list changes its drive, with Change), no MouseDown.
// A double click on a row of a folder list (dblClick or doubleClick) opens that folder (Path, Change).
bool selectItem(ItemList& list, int row);
// A click on an upper row of a folder list (DirListBox::levels(), 0 the root): the list takes the
// focus and goes up to that folder (Path, Change); the last level, the folder shown, changes nothing.
bool selectLevel(DirListBox& list, int level);

// A key pressed while `form` is active (to its focused control, or to the form when none). Tab and
// Shift+Tab move the focus along the tab order; keys that make a character also run KeyPress and
// type it into a focused text box; Up and Down move a list's selection; Space and Enter press a
// focused button, Space toggles a check box.
void key(Form& form, int keyCode, int shiftState = shift::None);
// The character a key makes with that shift state, 0 for none.
int characterOf(int keyCode, int shiftState);

// Mouse over, press and release on a control or the window's background (twips within it).
void mouseMove(Control& control, int x, int y, int button = 0, int shiftState = shift::None);
void mouseDown(Control& control, int x, int y, int button = button::Left, int shiftState = shift::None);
void mouseUp(Control& control, int x, int y, int button = button::Left, int shiftState = shift::None);
void mouseMove(Form& form, int x, int y, int button = 0, int shiftState = shift::None);

// The user closes the window (its close button): QueryUnload with the user's mode, Unload, and the
// window is finished. False when cancelled.
bool close(Form& form);
// The user brings a visible window to the front.
bool activate(Form& form);
// The user resizes the window (outer size in twips): Resize.
void resize(Form& form, int width, int height);

}  // namespace ui::user
