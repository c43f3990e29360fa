#pragma once
// The screen of one program: its windows, the active window, the focused control, the modal runner
// and the open-dialog state. Every Form is built with a reference to it.
//
// Focus rules. A focus move runs LostFocus of the old control, then GotFocus of the new. A move asked
// for while a focus move runs (inside LostFocus, GotFocus, Activate or Deactivate, or anything they
// call) is queued and runs after the running move; asking again for a move already queued is the
// same move. At most focusMoveCap moves run per outermost request, so no cycle loops forever.
// Switching the active window runs LostFocus of the old window's control, Deactivate of the old
// window, Activate of the new one and GotFocus of its control; only real changes of the active window
// run Activate and Deactivate. Dialogs never move the focus or the active window. While a window
// holds its input on a control (Form::inputHold), every move to another of its controls lands there.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class Form;
class Control;
class Dialogs;
class Desktop;

enum class ScreenChange {
    ActiveForm,  // activeForm() changed
    Focus,       // focusedControl() changed
    DialogOpen,  // dialogOpen() changed
};

class Screen {
  public:
    using Watcher = std::function<void(ScreenChange)>;
    using FormWatcher = std::function<void(Form&, bool added)>;
    using ModalRunner = std::function<void(Form&)>;

    // The dialogs and the desktop of the program; both must outlive the screen.
    Screen(Dialogs& dialogs, Desktop& desktop);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // The program's dialogs: every call through them holds dialogOpen() true while it runs.
    Dialogs& dialogs();
    Desktop& desktop() { return desktop_; }

    // Every form alive, in creation order.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* activeForm() const { return active_; }
    Control* focusedControl() const;

    // True while one of our dialogs (message box, input box, open/save dialog) is open: the front
    // end ignores the platform's focus and activation noise meanwhile.
    bool dialogOpen() const { return dialogDepth_ > 0; }

    // The size of the desktop's work area in twips, as the front end reports it; 0 while unknown.
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Held by anything that opens a dialog outside Dialogs (a front end's own font dialog).
    class DialogScope {
      public:
        explicit DialogScope(Screen& screen);
        ~DialogScope();
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

      private:
        Screen& screen_;
    };

    // Plays a modal window until it is hidden: in tests the script of the user, in the front end a
    // nested event loop.
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    bool hasModalRunner() const { return static_cast<bool>(modalRunner_); }
    // The modal windows open, innermost last.
    const std::vector<Form*>& modalStack() const { return modalStack_; }

    int watch(Watcher watcher);
    void unwatch(int id);
    int watchForms(FormWatcher watcher);
    void unwatchForms(int id);

    // One outermost action (a user's action, a timer tick, the program's start): when the outermost
    // one ends, retired windows and controls are freed. Nested actions are part of the outer one.
    class Action {
      public:
        explicit Action(Screen& screen);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

      private:
        Screen& screen_;
    };
    bool inAction() const { return actionDepth_ > 0; }
    // Run once each outermost action has ended (the program's own rules over all its windows).
    std::function<void()> afterAction;
    // Keeps a finished window until the next safe point (the end of the outermost action, or now
    // when none runs).
    void retire(std::unique_ptr<Form> form);

    // Focus requests. A code request (Control::setFocus) only goes to the active window; a user's
    // move (byUser) to a control of another visible window activates that window first. False when
    // the control cannot take the focus; then nothing happens.
    bool requestFocus(Control& target, bool byUser);
    // Moves the focus off `control` (hidden, disabled or removed): to the next control of the tab
    // order, or to none.
    void focusAway(Control& control);
    // Makes `form` the active window (it must be visible); nothing when it is active already.
    void activate(Form& form);
    // The window that was active before `form` and is still visible, nullptr for none.
    Form* previousActive(const Form& form) const;

    // The control Tab (or Shift+Tab) goes to from `from` on its window; nullptr for none.
    Control* nextInTabOrder(Form& form, Control& from, bool backwards) const;

    // The box whose character that cannot be stored the user was told about while it has held the
    // focus; every focus move forgets it, so each box tells it once per stay of the focus.
    const Control* characterNoted() const { return characterNoted_; }
    void setCharacterNoted(const Control* box) { characterNoted_ = box; }

    int focusMoveCap = 64;
    // True while a focus move or window switch runs its handlers.
    bool inFocusMove() const { return focusDepth_ > 0; }

  private:
    friend class Form;
    friend class Control;

    struct Move {
        Control* target = nullptr;  // the control to focus
        Form* form = nullptr;       // or: the window to activate
        Control* away = nullptr;    // or: move the focus off this control
    };
    void addForm(Form& form);
    void announceForm(Form& form);
    void dropMovesTo(Control& control);
    void removeForm(Form& form);
    void forgetControl(Control& control);
    void formHidden(Form& form);
    void runModal(Form& form);
    void notify(ScreenChange change);
    void enqueue(Move move);
    void drain();
    void run(const Move& move);
    void switchTo(Form* form, Control* landing);
    void focusWithin(Form& form, Control* target);
    Control* landingFor(Form& form, Control* target) const;
    Control* landingOf(Form& form);
    void releaseRetired();

    Dialogs& rawDialogs_;
    Desktop& desktop_;
    std::unique_ptr<Dialogs> guardedDialogs_;
    std::vector<Form*> forms_;
    std::vector<Form*> history_;  // activation order, most recent last
    std::vector<Form*> modalStack_;
    Form* active_ = nullptr;
    ModalRunner modalRunner_;
    int dialogDepth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int actionDepth_ = 0;
    int focusDepth_ = 0;
    bool draining_ = false;
    std::deque<Move> queue_;
    bool inAfterAction_ = false;
    std::vector<std::unique_ptr<Form>> retired_;
    std::vector<std::pair<int, Watcher>> watchers_;
    std::vector<std::pair<int, FormWatcher>> formWatchers_;
    int nextWatch_ = 1;
    const Control* characterNoted_ = nullptr;
};

}  // namespace ui
