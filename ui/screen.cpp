/*
 * Turns requests for focus and window changes into moves on one queue, which the outermost request
 * drains one at a time. Each move ends in focusWithin (same window) or switchTo (another window);
 * both update the state first, then notify watchers, then run handlers. Handlers may ask for more
 * moves, hide windows or remove controls, so conditions are tested again when a move runs and
 * after handlers return. Action scopes count nested work, so that retired windows and controls are
 * freed only when the outermost scope ends.
 */
#include "ui/screen.h"

#include <algorithm>

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ui {

namespace {

// Holds the screen's dialog-open state while a dialog of the program is open.
class GuardedDialogs : public Dialogs {
  public:
    GuardedDialogs(Screen& screen, Dialogs& inner) : screen_(screen), inner_(inner) {}
    Answer message(const Message& message) override {
        Screen::DialogScope scope(screen_);
        return inner_.message(message);
    }
    std::optional<std::string> input(const InputRequest& request) override {
        Screen::DialogScope scope(screen_);
        return inner_.input(request);
    }
    std::optional<std::string> openFile(const FileRequest& request) override {
        Screen::DialogScope scope(screen_);
        return inner_.openFile(request);
    }
    std::optional<std::string> saveFile(const FileRequest& request) override {
        Screen::DialogScope scope(screen_);
        return inner_.saveFile(request);
    }

  private:
    Screen& screen_;
    Dialogs& inner_;
};

// Raises a counter for the length of a scope; the destructor lowers it on early returns and
// exceptions too.
struct Depth {
    explicit Depth(int& d) : d_(d) { ++d_; }
    ~Depth() { --d_; }
    int& d_;
};

}  // namespace

Screen::Screen(Dialogs& dialogs, Desktop& desktop)
    : rawDialogs_(dialogs),
      desktop_(desktop),
      guardedDialogs_(std::make_unique<GuardedDialogs>(*this, dialogs)) {}

Screen::~Screen() {
    // Done here while all members are alive: the watcher lists are declared after retired_ and
    // would otherwise be destroyed before it.
    retired_.clear();
}

Dialogs& Screen::dialogs() {
    return *guardedDialogs_;
}

Control* Screen::focusedControl() const {
    return active_ ? active_->activeControl_ : nullptr;
}

Screen::DialogScope::DialogScope(Screen& screen) : screen_(screen) {
    // Only the step from 0 to 1, and back to 0 in the destructor, is announced; a dialog opened
    // from within another changes nothing for watchers.
    if (screen_.dialogDepth_++ == 0) screen_.notify(ScreenChange::DialogOpen);
}
Screen::DialogScope::~DialogScope() {
    if (--screen_.dialogDepth_ == 0) screen_.notify(ScreenChange::DialogOpen);
}

Screen::Action::Action(Screen& screen) : screen_(screen) {
    ++screen_.actionDepth_;
}
Screen::Action::~Action() {
    if (--screen_.actionDepth_ != 0) return;
    screen_.releaseRetired();
    // The Action around the rule brings the depth back to 0 when it ends and so re-enters this
    // destructor. inAfterAction_ stops it from starting the rule again, while whatever the rule
    // retired is still released.
    if (screen_.afterAction && !screen_.inAfterAction_) {
        screen_.inAfterAction_ = true;
        {
            Action rule(screen_);
            screen_.afterAction();
        }
        screen_.inAfterAction_ = false;
    }
}

void Screen::releaseRetired() {
    ++actionDepth_;  // destructors run no handlers, but keep anything they retire for the next round
    // Moved out first, so that a retire() called by a destructor appends to retired_ and not to
    // the list being destroyed.
    auto forms = std::move(retired_);
    retired_.clear();
    forms.clear();
    auto live = forms_;
    for (Form* f : live)
        f->releaseRetired();
    --actionDepth_;
}

void Screen::retire(std::unique_ptr<Form> form) {
    if (!form) return;
    if (actionDepth_ == 0) return;  // destroyed here
    retired_.push_back(std::move(form));
}

int Screen::watch(Watcher watcher) {
    int id = nextWatch_++;
    watchers_.emplace_back(id, std::move(watcher));
    return id;
}
void Screen::unwatch(int id) {
    std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
}
int Screen::watchForms(FormWatcher watcher) {
    int id = nextWatch_++;
    formWatchers_.emplace_back(id, std::move(watcher));
    return id;
}
void Screen::unwatchForms(int id) {
    std::erase_if(formWatchers_, [id](const auto& w) { return w.first == id; });
}

void Screen::notify(ScreenChange change) {
    // Comes before the empty check, so the note is forgotten even when nobody watches.
    if (change == ScreenChange::Focus) characterNoted_ = nullptr;
    if (watchers_.empty()) return;
    // A watcher may add or remove watchers while it runs; the copy keeps the loop valid, and one
    // removed during the round is still called in it.
    auto copy = watchers_;
    for (auto& [id, watcher] : copy)
        watcher(change);
}

void Screen::addForm(Form& form) {
    forms_.push_back(&form);
}

void Screen::announceForm(Form& form) {
    auto copy = formWatchers_;
    for (auto& [id, watcher] : copy)
        watcher(form, true);
}

// Takes the window out of every list before watchers hear of it. If it was active, no LostFocus or
// Deactivate runs and no successor is chosen here.
void Screen::removeForm(Form& form) {
    std::erase(forms_, &form);
    std::erase(history_, &form);
    std::erase(modalStack_, &form);
    // This reads the form of queued controls, so moves naming a destroyed control must already
    // have been dropped through forgetControl.
    std::erase_if(queue_, [&form](const Move& m) {
        return m.form == &form || (m.target && &m.target->form() == &form) ||
               (m.away && &m.away->form() == &form);
    });
    if (active_ == &form) {
        active_ = nullptr;
        notify(ScreenChange::ActiveForm);
        notify(ScreenChange::Focus);
    }
    if (form.announced_) {
        auto copy = formWatchers_;
        for (auto& [id, watcher] : copy)
            watcher(form, false);
    }
}

void Screen::dropMovesTo(Control& control) {
    std::erase_if(queue_, [&control](const Move& m) { return m.target == &control; });
}

void Screen::forgetControl(Control& control) {
    std::erase_if(queue_, [&control](const Move& m) { return m.target == &control || m.away == &control; });
}

// Compares only with waiting moves; the running one has already left the queue and can be asked
// for again.
void Screen::enqueue(Move move) {
    for (const Move& m : queue_)
        if (m.target == move.target && m.form == move.form && m.away == move.away) return;  // the same move
    queue_.push_back(move);
}

// True means the move was accepted, not that it has happened: inside a focus handler it waits for
// the running drain, and a hold may send it to another control.
bool Screen::requestFocus(Control& target, bool byUser) {
    if (!target.focusable() || !target.shown() || !target.usable()) return false;
    Form& form = target.form();
    if (!form.visible() || !form.enabled() || form.unloaded()) return false;
    if (!modalStack_.empty() && modalStack_.back() != &form) return false;
    if (active_ != &form && !byUser) return false;
    // With moves still waiting, even the focused control must be queued, since an earlier move may
    // take the focus elsewhere.
    if (active_ == &form && focusedControl() == &target && queue_.empty()) return true;
    Action action(*this);
    if (active_ != &form)
        enqueue({&target, &form, nullptr});
    else
        enqueue({&target, nullptr, nullptr});
    if (focusDepth_ == 0) drain();
    return true;
}

void Screen::focusAway(Control& control) {
    Action action(*this);
    enqueue({nullptr, nullptr, &control});
    if (focusDepth_ == 0) drain();
}

void Screen::activate(Form& form) {
    if (!form.visible() || form.unloaded()) return;
    if (active_ == &form && queue_.empty()) return;
    Action action(*this);
    enqueue({nullptr, &form, nullptr});
    if (focusDepth_ == 0) drain();
}

void Screen::formHidden(Form& form) {
    if (active_ != &form) {
        // A hidden window's remembered control keeps no focus of its own to lose.
        return;
    }
    Action action(*this);
    Form* previous = previousActive(form);
    enqueue({nullptr, previous, nullptr});
    // An empty move (no target, no window, nothing to leave) deactivates without a successor.
    if (focusDepth_ == 0) drain();
}

// With history A, B, C, hiding C gives B, or A when B is hidden.
Form* Screen::previousActive(const Form& form) const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (*it != &form && (*it)->visible() && !(*it)->unloaded()) return *it;
    return nullptr;
}

void Screen::drain() {
    if (draining_) return;
    draining_ = true;
    int moves = 0;
    try {
        while (!queue_.empty()) {
            // At a cap of 64, 64 moves run and whatever is still queued then is dropped.
            if (moves++ >= focusMoveCap) {
                queue_.clear();
                break;
            }
            Move m = queue_.front();
            queue_.pop_front();
            run(m);
        }
    } catch (...) {
        // A handler threw. Leaving draining_ set would make every later drain() return at once,
        // and the focus would never move again.
        queue_.clear();
        draining_ = false;
        throw;
    }
    draining_ = false;
}

// `from` itself is left out and may be hidden or disabled. From index 3 among 1, 3, 5, forwards
// gives 5 and backwards 1; from 5 forwards wraps to 1. Equal indexes keep creation order.
Control* Screen::nextInTabOrder(Form& form, Control& from, bool backwards) const {
    std::vector<Control*> order;
    for (Control* c : form.controls_)
        if (c != &from && c->tabStop() && c->canTakeFocus()) order.push_back(c);
    if (order.empty()) return nullptr;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    if (!backwards) {
        for (Control* c : order)
            if (c->tabIndex() > from.tabIndex()) return c;
        return order.front();
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->tabIndex() < from.tabIndex()) return *it;
    return order.back();
}

void Screen::run(const Move& move) {
    if (move.away) {
        Control& away = *move.away;
        Form& form = away.form();
        // The focus may have left the control, or the control may have become usable again, since
        // the move was queued; then nothing is left to do.
        if (form.activeControl_ != &away) return;
        bool removed = std::find(form.controls_.begin(), form.controls_.end(), &away) == form.controls_.end();
        if (!removed && away.canTakeFocus()) return;
        // An inactive window only remembers its control, so it is forgotten without a LostFocus.
        if (active_ != &form) {
            form.activeControl_ = nullptr;
            return;
        }
        focusWithin(form, nextInTabOrder(form, away, false));
        return;
    }
    if (move.form || !move.target) {
        if (move.form && (!move.form->visible() || move.form->unloaded())) return;
        // Also true when both are null; the target is then null as well, so active_ is not
        // dereferenced.
        if (move.form == active_) {
            if (move.target && move.target->canTakeFocus()) focusWithin(*active_, move.target);
            return;
        }
        switchTo(move.form, move.target);
        return;
    }
    Control& target = *move.target;
    if (!target.canTakeFocus() || focusedControl() == &target) return;
    focusWithin(target.form(), &target);
}

// Where a move to `target` lands: on the control the window holds its input on, when there is one.
Control* Screen::landingFor(Form& form, Control* target) const {
    // A null target stays null: a hold diverts moves to a control, not the loss of all focus.
    Control* held = form.heldOn();
    return target && held && held != target && held->canTakeFocus() ? held : target;
}

void Screen::focusWithin(Form& form, Control* target) {
    target = landingFor(form, target);
    Control* old = form.activeControl_;
    if (old == target) return;
    Depth depth(focusDepth_);
    form.activeControl_ = target;
    notify(ScreenChange::Focus);
    if (old) old->fire(old->onLostFocus);
    // LostFocus may have changed the window's control; a control that no longer holds the focus
    // gets no GotFocus.
    if (!target || form.activeControl_ != target) return;
    // The control left may have put a hold on the window (an amount left opens its period list).
    if (Control* held = landingFor(form, target); held != target) {
        target = held;
        form.activeControl_ = target;
        notify(ScreenChange::Focus);
    }
    // LostFocus may have hidden or disabled the target, so a move away from it is queued in place
    // of its GotFocus.
    if (!target->canTakeFocus()) {
        enqueue({nullptr, nullptr, target});
        return;
    }
    target->fire(target->onGotFocus);
}

// Picks the first usable of: a setFocus queued for this window, the control it remembers, the
// first in tab order, any control that can take the focus. The queued move is removed, or it would
// run a second time.
Control* Screen::landingOf(Form& form) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->target && !it->form && !it->away && &it->target->form() == &form) {
            Control* c = it->target;
            queue_.erase(it);
            if (c->canTakeFocus()) return c;
            break;
        }
    }
    if (form.activeControl_ && form.activeControl_->canTakeFocus()) return form.activeControl_;
    std::vector<Control*> order = form.tabOrder();
    if (!order.empty()) return order.front();
    for (Control* c : form.controls_)
        if (c->canTakeFocus()) return c;
    return nullptr;
}

void Screen::switchTo(Form* form, Control* landing) {
    Form* old = active_;
    if (old == form) return;
    Depth depth(focusDepth_);
    active_ = form;
    if (form) {
        std::erase(history_, form);
        history_.push_back(form);
    }
    notify(ScreenChange::ActiveForm);
    notify(ScreenChange::Focus);
    if (old) {
        old->changed(Property::Active);
        // activeControl_ is kept, so the window can return to the same control when it becomes
        // active again.
        if (Control* c = old->activeControl_) c->fire(c->onLostFocus);
        old->fire(old->onDeactivate);
    }
    // Compares the pointer before using it: a handler of the old window may have had `form`
    // removed, which resets active_.
    if (!form || active_ != form) return;
    form->changed(Property::Active);
    form->fire(form->onActivate);
    if (active_ != form || !form->visible()) return;
    // A usable landing wins over landingOf; a setFocus made in Activate then stays queued and runs
    // after this switch.
    Control* land = landingFor(*form, landing && landing->canTakeFocus() ? landing : landingOf(*form));
    if (land) {
        form->activeControl_ = land;
        notify(ScreenChange::Focus);
        land->fire(land->onGotFocus);
    } else if (form->activeControl_) {
        form->activeControl_ = nullptr;
        notify(ScreenChange::Focus);
    }
}

void Screen::runModal(Form& form) {
    // The copy keeps the callable alive if the runner is replaced while it runs.
    auto runner = modalRunner_;
    runner(form);
}

}  // namespace ui
