#pragma once
// Qt's keys and modifiers as the key codes and shift states the window model's handlers test.

#include <Qt>

namespace qtview {

// The key code for a Qt key (Qt::Key_...), 0 for a key that has none. `keypad` marks keys of the
// number pad, whose digits and point have codes of their own.
int keyCode(int qtKey, bool keypad = false);

// The shift state (ui::shift) of Qt's modifiers.
int shiftState(Qt::KeyboardModifiers modifiers);

}  // namespace qtview
