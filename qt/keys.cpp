/*
 * Translates Qt key numbers and modifier flags into the codes of the window model. keyCode tries
 * the number pad first, then the runs of keys that lie side by side and need no table, then a
 * switch in which two characters of one physical key share a code. shiftState folds the modifiers
 * into a bit mask. Both are pure functions without state, so they can be called in any order.
 */
#include "qt/keys.h"

#include "ui/control.h"

namespace qtview {

// The pad's tests must come first: with keypad true Key_Asterisk gives 106, while the switch below
// gives '8' for the same Qt key. A pad key not listed, such as Enter, falls through and gets its
// main keyboard code.
int keyCode(int qtKey, bool keypad) {
    if (keypad) {
        // Qt's digit keys are consecutive, so pad 7 gives 96 + 7 = 103, where the main row's 7
        // gives 55.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
        if (qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma) return ui::key::Decimal;
        if (qtKey == Qt::Key_Asterisk) return 106;
        if (qtKey == Qt::Key_Plus) return 107;
        if (qtKey == Qt::Key_Minus) return 109;
        if (qtKey == Qt::Key_Slash) return 111;
    }
    // Qt numbers digits and letters by their ASCII capitals, so Key_A is 65 and passes through
    // unchanged.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return ui::key::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return ui::key::Back;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab; the direction is left to the shift state.
        case Qt::Key_Backtab:
            return ui::key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::key::Enter;
        case Qt::Key_Shift:
            return ui::key::Shift;
        case Qt::Key_Control:
            return ui::key::Control;
        case Qt::Key_Alt:
            return ui::key::Menu;
        case Qt::Key_Escape:
            return ui::key::Escape;
        case Qt::Key_Space:
            return ui::key::Space;
        case Qt::Key_PageUp:
            return ui::key::PageUp;
        case Qt::Key_PageDown:
            return ui::key::PageDown;
        case Qt::Key_End:
            return ui::key::End;
        case Qt::Key_Home:
            return ui::key::Home;
        case Qt::Key_Left:
            return ui::key::Left;
        case Qt::Key_Up:
            return ui::key::Up;
        case Qt::Key_Right:
            return ui::key::Right;
        case Qt::Key_Down:
            return ui::key::Down;
        case Qt::Key_Insert:
            return ui::key::Insert;
        case Qt::Key_Delete:
            return ui::key::Delete;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return ui::key::Period;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Equal:
        // Reached for the main keyboard's plus; the pad's has returned 107 above.
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        // The shifted digits of the usual keyboard keep the digit's code.
        case Qt::Key_Exclam:
            return '1';
        case Qt::Key_At:
            return '2';
        case Qt::Key_NumberSign:
            return '3';
        case Qt::Key_Dollar:
            return '4';
        case Qt::Key_Percent:
            return '5';
        case Qt::Key_AsciiCircum:
            return '6';
        case Qt::Key_Ampersand:
            return '7';
        case Qt::Key_Asterisk:
            return '8';
        case Qt::Key_ParenLeft:
            return '9';
        case Qt::Key_ParenRight:
            return '0';
        default:
            return 0;
    }
}

// Flags combine, so Ctrl+Shift sets two bits. Other modifiers, such as Meta or the keypad flag,
// are dropped.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int state = ui::shift::None;
    if (modifiers & Qt::ShiftModifier) state |= ui::shift::Shift;
    if (modifiers & Qt::ControlModifier) state |= ui::shift::Ctrl;
    if (modifiers & Qt::AltModifier) state |= ui::shift::Alt;
    return state;
}

}  // namespace qtview
