/*
 * Runs the life of a window on a Screen: loaded once, shown and hidden at will, unloaded for good.
 * load() runs onLoad, show() loads first and then activates, and unloading can be cancelled by two
 * handlers. Setters store a value and tell the watchers when it differs. Handlers run inside a
 * Screen::Action, and a control retired during one is kept until releaseRetired(). The form points
 * to its controls without owning them, except the retired ones.
 */
#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "shared/strings.h"
#include "ui/screen.h"

namespace ui {

Form::Form(Screen& screen, std::string name)
    : screen_(screen), name_(std::move(name)), caption_(name_), backColor_(systemColor(15)) {
    screen_.addForm(*this);
}

Form::~Form() {
    retired_.clear();
    screen_.removeForm(*this);
}

Dialogs& Form::dialogs() const {
    return screen_.dialogs();
}
Desktop& Form::desktop() const {
    return screen_.desktop();
}

namespace {

// Control names are plain ASCII: compared letter by letter without case, with nothing allocated (the
// calculation looks up every input control by name on each run).
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) return velt::lowerCase(a) == velt::lowerCase(b);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

}  // namespace

Control* Form::find(std::string_view name) const {
    // Code names its controls as they are spelt: that is looked for first.
    for (Control* c : controls_)
        if (c->name() == name) return c;
    // A match in case anywhere in the list beats an earlier one that differs: with "text1" added
    // before "Text1", find("Text1") returns the second.
    for (Control* c : controls_)
        if (sameName(c->name(), name)) return c;
    return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->tabStop() && c->canTakeFocus()) order.push_back(c);
    // Stable, so controls with equal tab indexes keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

void Form::changed(Property property) {
    if (watchers_.empty()) return;
    // A watcher may add or remove watchers while it runs, so the loop goes over a copy; one
    // removed midway is still called this time.
    auto copy = watchers_;
    for (auto& [id, watcher] : copy)
        watcher(property);
}

void Form::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

void Form::setLeft(int twips) {
    if (left_ == twips) return;
    left_ = twips;
    changed(Property::Left);
}
void Form::setTop(int twips) {
    if (top_ == twips) return;
    top_ = twips;
    changed(Property::Top);
}
void Form::setWidth(int twips) {
    setSize(twips, height_);
}
void Form::setHeight(int twips) {
    setSize(width_, twips);
}
void Form::move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    setSize(width, height);
}

void Form::setSize(int width, int height) {
    bool w = width != width_, h = height != height_;
    if (!w && !h) return;
    // Both sizes are stored before the first notice, so a watcher told of Width already reads the
    // new height. A change of both gives two notices but one onResize, and no onResize comes
    // before the first show.
    width_ = width;
    height_ = height;
    if (w) changed(Property::Width);
    if (h) changed(Property::Height);
    if (loaded_ && shownOnce_) fire(onResize);
}

void Form::setBackColor(int color) {
    if (backColor_ == color) return;
    backColor_ = color;
    changed(Property::BackColor);
}
void Form::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed(Property::Enabled);
}
void Form::setWindowState(WindowState state) {
    if (windowState_ == state) return;
    windowState_ = state;
    changed(Property::WindowState);
    if (loaded_ && shownOnce_) fire(onResize);
}
void Form::setMousePointer(int pointer) {
    if (mousePointer_ == pointer) return;
    mousePointer_ = pointer;
    changed(Property::MousePointer);
}
void Form::setBorderStyle(int style) {
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::BorderStyle);
}
void Form::setButtons(bool minButton, bool maxButton, bool showInTaskbar, bool controlBox) {
    if (minButton_ == minButton && maxButton_ == maxButton && showInTaskbar_ == showInTaskbar &&
        controlBox_ == controlBox)
        return;
    minButton_ = minButton;
    maxButton_ = maxButton;
    showInTaskbar_ = showInTaskbar;
    controlBox_ = controlBox;
    changed(Property::Buttons);
}

void Form::load() {
    if (unloaded_) throw std::logic_error(name_ + " was unloaded; its owner builds a fresh instance");
    if (loaded_) return;
    Screen::Action action(screen_);
    // Set before onLoad runs, so a load() or show() from that handler does not start it again.
    loaded_ = true;
    if (!announced_) {
        announced_ = true;
        screen_.announceForm(*this);
    }
    loading_ = true;
    try {
        fire(onLoad);
    } catch (...) {
        // Left set, loading_ would make later show() calls put themselves off with no load to
        // finish them.
        loading_ = false;
        throw;
    }
    loading_ = false;
    if (showAfterLoad_) {
        showAfterLoad_ = false;
        // A show() inside onLoad set visible_ but left the resize and the activation to this
        // point; they are dropped if the handler hid or unloaded the form since.
        if (visible_ && !unloaded_) {
            firstShow();
            screen_.activate(*this);
        }
    }
}

void Form::firstShow() {
    if (shownOnce_) return;
    shownOnce_ = true;
    fire(onResize);
}

void Form::show() {
    if (unloaded_) throw std::logic_error(name_ + " was unloaded; its owner builds a fresh instance");
    Screen::Action action(screen_);
    load();
    // onLoad may have unloaded the form.
    if (unloaded_) return;
    if (!visible_) {
        visible_ = true;
        changed(Property::Visible);
    }
    if (loading_) {
        showAfterLoad_ = true;
        return;
    }
    firstShow();
    screen_.activate(*this);
}

void Form::showModal() {
    if (!screen_.hasModalRunner()) throw std::logic_error(name_ + ": no modal runner is installed");
    Screen::Action action(screen_);
    modal_ = true;
    // Pushed before show(), so the form is already marked modal when onLoad runs and when it is
    // activated.
    screen_.modalStack_.push_back(this);
    show();
    screen_.drain();
    screen_.runModal(*this);
    std::erase(screen_.modalStack_, this);
    modal_ = false;
    if (visible_) hide();
}

void Form::hide() {
    if (!visible_) return;
    Screen::Action action(screen_);
    visible_ = false;
    changed(Property::Visible);
    screen_.formHidden(*this);
}

bool Form::unload() {
    return unloadWith(unloadmode::FormCode);
}
bool Form::closeByUser() {
    return unloadWith(unloadmode::FormControlMenu);
}

// Closing asks twice: onQueryUnload gets the mode and onUnload follows, and a non-zero cancel from
// either leaves the form loaded and gives false. A form not loaded or already unloaded gives true
// with no handler run.
bool Form::unloadWith(int mode) {
    if (!loaded_ || unloaded_) return true;
    Screen::Action action(screen_);
    int cancel = 0;
    if (onQueryUnload) {
        auto run = onQueryUnload;
        run(cancel, mode);
    }
    if (cancel != 0) return false;
    if (onUnload) {
        auto run = onUnload;
        run(cancel);
    }
    if (cancel != 0) return false;
    hide();
    loaded_ = false;
    unloaded_ = true;
    // Sent even when hide() already told of Visible, so watchers hear of the unload after
    // unloaded_ is set.
    changed(Property::Visible);
    return true;
}

Control* Form::heldOn() const {
    Control* held = inputHold ? inputHold() : nullptr;
    // A hold counts while its control could take the focus on this form; otherwise the user would
    // be locked out with nowhere to type.
    if (!held || &held->form() != this || !held->focusable() || !held->shown() || !held->usable())
        return nullptr;
    return held;
}

bool Form::isActive() const {
    return screen_.activeForm() == this;
}

int Form::watch(Watcher watcher) {
    int id = nextWatch_++;
    watchers_.emplace_back(id, std::move(watcher));
    return id;
}
void Form::unwatch(int id) {
    std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
}
int Form::watchControls(ControlWatcher watcher) {
    int id = nextWatch_++;
    controlWatchers_.emplace_back(id, std::move(watcher));
    return id;
}
void Form::unwatchControls(int id) {
    std::erase_if(controlWatchers_, [id](const auto& w) { return w.first == id; });
}

void Form::fire(const std::function<void()>& handler) {
    if (!handler) return;
    Screen::Action action(screen_);
    // Runs a copy, because the handler may assign a new function to the very member it came from.
    auto run = handler;
    run();
}

void Form::addControl(Control& control) {
    controls_.push_back(&control);
    if (!holdNotices_) announceControl(control);
}

void Form::announceControl(Control& control) {
    if (controlWatchers_.empty()) return;
    auto copy = controlWatchers_;
    for (auto& [id, watcher] : copy)
        watcher(control, true);
}

void Form::removeControl(Control& control) {
    if (std::find(controls_.begin(), controls_.end(), &control) == controls_.end()) return;
    // Out of the list first, so tabOrder() no longer offers the control when the focus is sent
    // elsewhere.
    std::erase(controls_, &control);
    screen_.dropMovesTo(control);
    if (activeControl_ == &control) screen_.focusAway(control);
    auto copy = controlWatchers_;
    for (auto& [id, watcher] : copy)
        watcher(control, false);
}

// Unlike removeControl(), drops the focus without looking for a successor. After removeControl()
// the control is no longer listed, so the watchers are not told twice.
void Form::forgetControl(Control& control) {
    if (activeControl_ == &control) {
        activeControl_ = nullptr;
        if (isActive()) screen_.notify(ScreenChange::Focus);
    }
    screen_.forgetControl(control);
    if (std::find(controls_.begin(), controls_.end(), &control) == controls_.end()) return;
    std::erase(controls_, &control);
    auto copy = controlWatchers_;
    for (auto& [id, watcher] : copy)
        watcher(control, false);
}

void Form::retire(std::unique_ptr<Control> control) {
    if (!screen_.inAction()) return;  // destroyed here, no handler of it can be running
    // A handler of this control may still be running, so it lives on until releaseRetired() or the
    // form's end.
    retired_.push_back(std::move(control));
}

void Form::releaseRetired() {
    // Must not run while such a handler is on the stack, since the controls are destroyed here.
    retired_.clear();
}

}  // namespace ui
