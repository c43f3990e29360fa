#pragma once
// A window of the program. Every window is a class derived from Form whose controls are public
// members, declared in the window's layout order:
//
//   class Form9 : public ui::Form {
//     public:
//       explicit Form9(ui::Screen& screen);
//       ui::Frame Frame1{*this, "Frame1"};
//       ui::TextBox Text1{*this, "Text1"};
//       ui::ControlArray<ui::Label> Label1{*this, "Label1"};
//   };
//
// and whose constructor sets the layout (captions, twip rectangles, containers, tab order) and the
// handlers. Load runs on the first load() or show(), once per instance; after unload the owner builds
// a fresh instance.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

class Dialogs;
class Desktop;

// Why a window is asked to close (QueryUnload's mode).
namespace unloadmode {
inline constexpr int FormControlMenu = 0;  // the user closes the window
inline constexpr int FormCode = 1;         // code unloads it
inline constexpr int AppWindows = 2;       // the session ends
inline constexpr int AppTaskManager = 3;
inline constexpr int FormOwner = 5;
}  // namespace unloadmode

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form {
  public:
    using Watcher = std::function<void(Property)>;
    // A control was added (true) or removed (false): control array elements at run time.
    using ControlWatcher = std::function<void(Control&, bool added)>;

    Form(Screen& screen, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const { return name_; }
    Screen& screen() const { return screen_; }
    // The program's dialogs and desktop, through the screen.
    Dialogs& dialogs() const;
    Desktop& desktop() const;

    // Every control in creation order, array elements included (removed ones leave the list).
    const std::vector<Control*>& controls() const { return controls_; }
    // The control of that name ("Text3", "text3", "Text1(31)"), compared without regard to case;
    // nullptr when there is none.
    Control* find(std::string_view name) const;
    // The focusable controls the Tab key visits, in tab order.
    std::vector<Control*> tabOrder() const;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool visible() const { return visible_; }
    // Outer geometry of the window in twips, on the screen.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    // A change of size runs Resize.
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top, int width, int height);
    int backColor() const { return backColor_; }
    void setBackColor(int color);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    // 0 default, 11 wait.
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool minButton() const { return minButton_; }
    bool maxButton() const { return maxButton_; }
    bool showInTaskbar() const { return showInTaskbar_; }
    bool controlBox() const { return controlBox_; }
    void setButtons(bool minButton, bool maxButton, bool showInTaskbar, bool controlBox = true);

    // The window sees every key before its focused control.
    bool keyPreview = false;

    // Lifecycle.
    bool loaded() const { return loaded_; }
    // True after a completed unload: this instance is finished, its owner builds a fresh one.
    bool unloaded() const { return unloaded_; }
    // Runs Load the first time; later calls do nothing.
    void load();
    // Loads if needed, makes the window visible and active.
    void show();
    // Loads, shows and makes the window active, and hands it to the screen's modal runner, which
    // returns once the window is hidden (a window the runner leaves visible is hidden then).
    void showModal();
    bool modal() const { return modal_; }
    // Hides the window; when it was the active window, the window active before it becomes active
    // again (when still visible).
    void hide();
    // QueryUnload (code mode) and Unload, either of which may cancel; then hidden and finished.
    // False when cancelled.
    bool unload();
    bool isActive() const;
    // The control that has (or, while the window is inactive, will get back) the focus.
    Control* activeControl() const { return activeControl_; }

    // While it names a control, the window holds the user's input on it (the main window while an
    // amount waits for its pay period): every focus move to another control of the window (Tab, a
    // click, code's setFocus) lands on that control instead, and a user's action on another control
    // that would change its value or run its Click (typing, a pick, a row chosen, a click, a key)
    // only sends the focus there. Mouse presses and releases still reach the control they are on.
    std::function<Control*()> inputHold;
    // The control the window's input is held on now: nullptr for none, and for one that cannot take
    // the focus (hidden, disabled).
    Control* heldOn() const;

    // Event handler slots.
    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(int& cancel, int mode)> onQueryUnload;
    std::function<void(int& cancel)> onUnload;
    std::function<void()> onResize;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int& ascii)> onKeyPress;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;
    std::function<void(int button, int shift, int x, int y)> onMouseUp;

    // Watchers: the form's own properties (Caption, Visible, geometry, WindowState, Active, ...).
    int watch(Watcher watcher);
    void unwatch(int id);
    int watchControls(ControlWatcher watcher);
    void unwatchControls(int id);

    // Runs one of the form's handler slots as an event (inside an action of the screen).
    void fire(const std::function<void()>& handler);

    // The user's close request (QueryUnload with the user's mode); used by ui::user::close.
    bool closeByUser();

  private:
    friend class Control;
    friend class Screen;
    template <class T>
    friend class ControlArray;

    void changed(Property property);
    void addControl(Control& control);
    void holdControlNotices(bool hold) { holdNotices_ = hold; }
    void announceControl(Control& control);
    void removeControl(Control& control);
    void forgetControl(Control& control);
    void firstShow();
    void retire(std::unique_ptr<Control> control);
    void releaseRetired();
    bool unloadWith(int mode);
    void setSize(int width, int height);

    Screen& screen_;
    std::string name_;
    std::string caption_;
    bool visible_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int backColor_;
    bool enabled_ = true;
    WindowState windowState_ = WindowState::Normal;
    int mousePointer_ = 0;
    int borderStyle_ = 2;
    bool minButton_ = true, maxButton_ = true, showInTaskbar_ = true, controlBox_ = true;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
    bool modal_ = false;
    bool holdNotices_ = false;
    bool shownOnce_ = false;
    bool showAfterLoad_ = false;
    bool announced_ = false;
    Control* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<std::unique_ptr<Control>> retired_;
    std::vector<std::pair<int, Watcher>> watchers_;
    std::vector<std::pair<int, ControlWatcher>> controlWatchers_;
    int nextWatch_ = 1;
};

}  // namespace ui
