#pragma once
// The base of every control of a window: its name, form, container, kind, the properties every kind
// has, the event handler slots and the watchers through which a front end mirrors it.
//
// Two ways into a control are kept apart. Code writes (setText(), setValue(), setListIndex(), press(),
// setFocus()) run the handlers that the system's rules name for them, and nothing else. The user's
// actions live in ui/user.h; the front end and the tests both go through them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;
class Screen;

enum class Kind {
    TextBox,
    Label,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    Frame,
    PictureBox,
    Shape,
    Timer,
    Menu,
    DriveListBox,
    DirListBox,
    FileListBox,
    RichTextView,
};

// What changed, as told to watchers. Form-level changes use the same names where they apply.
enum class Property {
    // every control
    Visible,
    Enabled,
    Left,
    Top,
    Width,
    Height,
    BackColor,
    ForeColor,
    FontBold,
    FontSize,
    FontName,
    TabIndex,
    TabStop,
    Tag,
    ToolTipText,
    Container,
    // kind-specific
    Text,          // TextBox, ComboBox text; ListBox/FileListBox selected text follows ListIndex
    Caption,       // Label, CommandButton, CheckBox, OptionButton, Frame, Menu; Form
    MaxLength,     // TextBox
    Alignment,     // TextBox, Label
    MultiLine,     // TextBox; ListBox word wrap
    ScrollBars,    // TextBox
    Locked,        // TextBox
    PasswordChar,  // TextBox
    Selection,     // TextBox SelStart/SelLength
    BorderStyle,   // Label, TextBox; Form
    BackStyle,     // Label, Shape
    Value,         // CheckBox, OptionButton
    Style,         // ComboBox
    Sorted,        // ComboBox, ListBox
    Items,         // ComboBox, ListBox, drive/folder/file lists: the list of items changed
    ListIndex,     // ComboBox, ListBox, drive/folder/file lists
    TopIndex,      // ListBox
    Interval,      // Timer
    Checked,       // Menu
    Path,          // DirListBox, FileListBox; DriveListBox drive
    Pattern,       // FileListBox
    RichText,      // RichTextView
    Shape,         // Shape: shape, border and fill
    ZOrder,        // drawn above (or below) the other controls of its container
    // forms only
    WindowState,
    MousePointer,
    Buttons,  // min/max buttons, task bar, control box
    Active,   // the form became or stopped being the active window
};

// Key codes as the system's handlers test them.
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;  // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90, as their characters.
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
inline constexpr int Decimal = 110;  // the point of the number pad
inline constexpr int Period = 190;   // the point of the main keyboard
}  // namespace key

// Shift state of key and mouse events.
namespace shift {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

// Mouse buttons of mouse events.
namespace button {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace button

// Colours are RGB numbers: red + 256 * green + 65536 * blue.
constexpr int rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
namespace color {
inline constexpr int Black = 0x000000;
inline constexpr int White = 0xFFFFFF;
}  // namespace color
// The RGB number of system colour `index` (5 window background, 8 window text, 15 button face, ...).
int systemColor(int index);
// The front end tells the model the system's colour scheme.
void setSystemColor(int index, int rgbColor);
// A colour in the stored form of the system: a value with the highest bit set is system colour
// (value & 0xFF), anything else is an RGB number as it is.
int colorFromStored(long long stored);

class Control {
  public:
    using Watcher = std::function<void(Property)>;

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind kind() const { return kind_; }
    // "Text3", or "Text1(31)" for an element of a control array.
    const std::string& name() const { return name_; }
    // "Text1" for every element of the array Text1; the name otherwise.
    const std::string& baseName() const { return baseName_; }
    // The element's index in its control array, -1 for a control that is no element.
    int index() const { return index_; }
    Form& form() const { return form_; }
    Screen& screen() const;
    // The Frame or PictureBox (or, for a menu item, the parent Menu) holding this control; nullptr
    // for one placed on the form itself.
    Control* container() const { return container_; }
    void setContainer(Control* container);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Geometry in twips, relative to the container.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top, int width, int height);
    // 0 brings the control above every other control of its container, 1 puts it beneath them.
    void zOrder(int position = 0);
    // How the last zOrder placed it: 0 on top, 1 beneath, -1 never placed.
    int zPosition() const { return zPosition_; }

    int backColor() const { return backColor_; }
    void setBackColor(int color);
    int foreColor() const { return foreColor_; }
    void setForeColor(int color);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool bold);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    const std::string& fontName() const { return fontName_; }
    void setFontName(const std::string& name);

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool stop);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    // The short help the front end shows while the pointer rests on the control; "" for none.
    const std::string& toolTipText() const { return toolTipText_; }
    void setToolTipText(const std::string& text);

    // Visible and enabled, and so is every container up to the form (the form itself only visible).
    bool shown() const;
    bool usable() const;
    // Whether this kind of control ever holds the focus (labels, frames, shapes, timers and menus
    // never do).
    bool focusable() const;
    // Whether the focus can go here now: a focusable kind, shown and usable, on the active window.
    bool canTakeFocus() const;
    bool hasFocus() const;
    // Code's focus request: false and nothing else when the focus cannot go here; otherwise the move
    // runs (after the running focus handler when asked for inside one) and the result is true.
    bool setFocus();

    // Event handler slots. A kind that never raises an event simply never calls its slot.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // Setting ascii to 0 drops the character; another value replaces it.
    std::function<void(int& ascii)> onKeyPress;
    // Setting keyCode to 0 suppresses the control's own handling of the key.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    // Mouse events: button and shift masks, position in twips within the control.
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;
    std::function<void(int button, int shift, int x, int y)> onMouseUp;

    // A command button whose Click runs even while its window holds the input on another control
    // (Form::inputHold); the focus stays there.
    bool runsWhileHeld = false;

    // Watchers hear every property change (after it is made). The id unwatches.
    int watch(Watcher watcher);
    void unwatch(int id);

    // Runs one handler slot as an event of this control (inside an action of the screen). Used by the
    // kinds and by ui::user.
    void fire(const std::function<void()>& handler);
    void fireKeyPress(int& ascii);
    void fireKeyDown(int& keyCode, int shift);
    void fireKeyUp(int& keyCode, int shift);
    void fireMouse(const std::function<void(int, int, int, int)>& handler, int button, int shiftState, int x,
                   int y);

  protected:
    // Controls are members of their form: `ui::TextBox Text3{*this, "Text3"};`
    Control(Form& form, std::string name, Kind kind, bool focusable);
    void changed(Property property);

  public:
    // Copies the properties (not the handlers, the visibility or the tab index) of a control of the
    // same kind: how a control array's new element takes after its template.
    virtual void copyFrom(const Control& other);

  private:
    template <class T>
    friend class ControlArray;
    friend class Form;

    Form& form_;
    std::string name_;
    std::string baseName_;
    int index_ = -1;
    Kind kind_;
    int zPosition_ = -1;
    bool focusable_;
    Control* container_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int backColor_;
    int foreColor_;
    bool fontBold_ = false;
    double fontSize_ = 8.25;
    std::string fontName_ = "MS Sans Serif";
    int tabIndex_ = 0;
    bool tabStop_ = true;
    std::string tag_;
    std::string toolTipText_;
    std::vector<std::pair<int, Watcher>> watchers_;
    int nextWatch_ = 1;

    template <class C>
    void setProp(C& field, const C& value, Property p);
};

}  // namespace ui
