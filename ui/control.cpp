/*
 * Holds the state common to the controls of a form, such as place, colours, font and focus rules,
 * and tells watchers when it changes. A setter stores the new value first and then calls
 * changed(), so a watcher reads the control as it now stands. Events run the other way: the fire
 * functions run the handler hung on the control inside a Screen::Action. Decisions about focus are
 * left to the screen, which is reached through the form. A control enters itself with its form
 * when built and leaves it when destroyed, so the form must outlive it. The table of system
 * colours is one for the whole program.
 */
#include "ui/control.h"

#include <map>

#include "ui/form.h"
#include "ui/screen.h"

namespace ui {

namespace {

// Built on first use, so it is ready even for a caller that runs during static initialisation. The
// reference is to the table itself, which setSystemColor changes.
std::map<int, int>& systemColors() {
    static std::map<int, int> colors = {
        {0, rgb(200, 200, 200)},   // scroll bars
        {1, rgb(0, 78, 152)},      // desktop
        {2, rgb(153, 180, 209)},   // active caption
        {4, rgb(240, 240, 240)},   // menu
        {5, color::White},         // window background
        {6, color::Black},         // window frame
        {7, color::Black},         // menu text
        {8, color::Black},         // window text
        {9, color::Black},         // caption text
        {13, rgb(0, 120, 215)},    // highlight
        {14, color::White},        // highlight text
        {15, rgb(240, 240, 240)},  // button face
        {16, rgb(160, 160, 160)},  // button shadow
        {17, rgb(109, 109, 109)},  // grey text
        {18, color::Black},        // button text
        {24, rgb(255, 255, 225)},  // tool tip background
    };
    return colors;
}

bool windowLike(Kind kind) {
    switch (kind) {
        case Kind::TextBox:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::DriveListBox:
        case Kind::DirListBox:
        case Kind::FileListBox:
        case Kind::RichTextView:
            return true;
        default:
            return false;
    }
}

}  // namespace

// An index missing from the table, such as 3, gives black; find() keeps the lookup from adding an
// entry.
int systemColor(int index) {
    auto& colors = systemColors();
    auto it = colors.find(index);
    return it == colors.end() ? color::Black : it->second;
}

// Controls already built keep the colours they copied in their constructor; only later lookups see
// the new one.
void setSystemColor(int index, int rgbColor) {
    systemColors()[index] = rgbColor;
}

// With bit 31 set the low byte is an index into the system colours: 0x80000005 gives entry 5,
// white unless changed. Otherwise the low 24 bits are the colour itself, so 0x00FFF0F8 gives
// 0xFFF0F8.
int colorFromStored(long long stored) {
    if (stored & 0x80000000LL) return systemColor(static_cast<int>(stored & 0xFF));
    return static_cast<int>(stored & 0xFFFFFF);
}

Control::Control(Form& form, std::string name, Kind kind, bool focusable)
    : form_(form),
      name_(name),
      baseName_(std::move(name)),
      kind_(kind),
      focusable_(focusable),
      backColor_(systemColor(windowLike(kind) ? 5 : 15)),
      foreColor_(systemColor(8)) {
    // Counted before addControl, so a control built when the form holds three gets tab index 3.
    tabIndex_ = static_cast<int>(form.controls().size());
    form.addControl(*this);
}

Control::~Control() {
    form_.forgetControl(*this);
}

Screen& Control::screen() const {
    return form_.screen();
}

// Runs over a copy, since a watcher may call watch or unwatch. One removed meanwhile is still
// called this round; one added waits for the next change.
void Control::changed(Property property) {
    if (watchers_.empty()) return;
    auto copy = watchers_;
    for (auto& [id, watcher] : copy)
        watcher(property);
}

template <class C>
void Control::setProp(C& field, const C& value, Property p) {
    // An equal value ends here without notice, which also stops a watcher that writes the same
    // value back from looping.
    if (field == value) return;
    field = value;
    changed(p);
}

void Control::setContainer(Control* container) {
    if (container_ == container) return;
    container_ = container;
    changed(Property::Container);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed(Property::Visible);
    if (!visible) {
        // The focus may be on a control inside this one, so the form's active control is tested
        // through its whole chain of containers.
        if (Control* focused = form_.activeControl(); focused && !focused->canTakeFocus())
            screen().focusAway(*focused);
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed(Property::Enabled);
    if (!enabled) {
        if (Control* focused = form_.activeControl(); focused && !focused->canTakeFocus())
            screen().focusAway(*focused);
    }
}

void Control::setLeft(int twips) {
    setProp(left_, twips, Property::Left);
}
void Control::setTop(int twips) {
    setProp(top_, twips, Property::Top);
}
void Control::setWidth(int twips) {
    setProp(width_, twips, Property::Width);
}
void Control::setHeight(int twips) {
    setProp(height_, twips, Property::Height);
}
// Any position but 0 is kept as 1. Notice goes out even for a repeated value, since another
// control may have been moved to the front in between.
void Control::zOrder(int position) {
    zPosition_ = position == 0 ? 0 : 1;
    changed(Property::ZOrder);
}

// Up to four separate notices go out, so watchers can see a half-moved rectangle.
void Control::move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}
void Control::setBackColor(int color) {
    setProp(backColor_, color, Property::BackColor);
}
void Control::setForeColor(int color) {
    setProp(foreColor_, color, Property::ForeColor);
}
void Control::setFontBold(bool bold) {
    setProp(fontBold_, bold, Property::FontBold);
}
void Control::setFontSize(double points) {
    setProp(fontSize_, points, Property::FontSize);
}
void Control::setFontName(const std::string& name) {
    setProp(fontName_, name, Property::FontName);
}
void Control::setTabIndex(int index) {
    setProp(tabIndex_, index, Property::TabIndex);
}
void Control::setTabStop(bool stop) {
    setProp(tabStop_, stop, Property::TabStop);
}
void Control::setTag(const std::string& tag) {
    setProp(tag_, tag, Property::Tag);
}
void Control::setToolTipText(const std::string& text) {
    setProp(toolTipText_, text, Property::ToolTipText);
}

bool Control::shown() const {
    return visible_ && (!container_ || container_->shown());
}
bool Control::usable() const {
    return enabled_ && (!container_ || container_->usable());
}
bool Control::focusable() const {
    return focusable_;
}

bool Control::canTakeFocus() const {
    return focusable_ && shown() && usable() && form_.visible() && form_.enabled() && form_.isActive();
}

bool Control::hasFocus() const {
    return screen().focusedControl() == this;
}

bool Control::setFocus() {
    return screen().requestFocus(*this, false);
}

int Control::watch(Watcher watcher) {
    int id = nextWatch_++;
    watchers_.emplace_back(id, std::move(watcher));
    return id;
}

void Control::unwatch(int id) {
    std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
}

// The handler is copied because it may replace itself on the control while running. The Action
// lasts until the handler returns; with no handler none is opened.
void Control::fire(const std::function<void()>& handler) {
    if (!handler) return;
    Screen::Action action(screen());
    auto run = handler;
    run();
}

// The code is passed by reference, so the caller sees a key the handler has changed.
void Control::fireKeyPress(int& ascii) {
    if (!onKeyPress) return;
    Screen::Action action(screen());
    auto run = onKeyPress;
    run(ascii);
}

void Control::fireKeyDown(int& keyCode, int shift) {
    if (!onKeyDown) return;
    Screen::Action action(screen());
    auto run = onKeyDown;
    run(keyCode, shift);
}

void Control::fireKeyUp(int& keyCode, int shift) {
    if (!onKeyUp) return;
    Screen::Action action(screen());
    auto run = onKeyUp;
    run(keyCode, shift);
}

void Control::fireMouse(const std::function<void(int, int, int, int)>& handler, int button, int shiftState,
                        int x, int y) {
    if (!handler) return;
    Screen::Action action(screen());
    auto run = handler;
    run(button, shiftState, x, y);
}

// Name, visibility, tab index, z-order, watchers and handlers stay this control's own. Going
// through the setters notifies watchers of each difference, and disabling can move the focus.
void Control::copyFrom(const Control& other) {
    setContainer(other.container_);
    move(other.left_, other.top_, other.width_, other.height_);
    setEnabled(other.enabled_);
    setBackColor(other.backColor_);
    setForeColor(other.foreColor_);
    setFontBold(other.fontBold_);
    setFontSize(other.fontSize_);
    setFontName(other.fontName_);
    setTabStop(other.tabStop_);
    setTag(other.tag_);
    setToolTipText(other.toolTipText_);
}

}  // namespace ui
