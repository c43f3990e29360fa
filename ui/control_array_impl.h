/*
 * Creates and destroys the elements of a control array, each a full control that also belongs to
 * the form. An element's handlers only pass its events on to the array's own slots with the index
 * added, so one handler serves the whole array. Loading finishes an element before announcing it
 * to the form; unloading takes it out of the array first and then out of the form.
 */
#pragma once
// Member definitions of ControlArray (included by ui/controls.h).

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

template <class T>
ControlArray<T>::~ControlArray() = default;

template <class T>
T& ControlArray<T>::load(int index) {
    if (exists(index)) throw std::logic_error(name_ + "(" + std::to_string(index) + ") is already loaded");
    const T* model = elements_.empty() ? nullptr : elements_.begin()->second.get();
    // The constructor runs with notices held, since the control still lacks its index, base name,
    // copied properties and handlers; announceControl() follows once these are in place.
    form_.holdControlNotices(true);
    auto element = std::make_unique<T>(form_, name_ + "(" + std::to_string(index) + ")");
    form_.holdControlNotices(false);
    T& e = *element;
    Control& c = e;
    c.baseName_ = name_;
    c.index_ = index;
    if (model) {
        e.copyFrom(*model);
        c.visible_ = false;
    }
    // Each forwarder looks at the array's slot when the event comes, so a slot may be set after
    // loading. They capture `this`, so the array must keep its address while its elements live.
    c.onClick = [this, index] {
        if (onClick) onClick(index);
    };
    c.onDblClick = [this, index] {
        if (onDblClick) onDblClick(index);
    };
    c.onChange = [this, index] {
        if (onChange) onChange(index);
    };
    c.onGotFocus = [this, index] {
        if (onGotFocus) onGotFocus(index);
    };
    c.onLostFocus = [this, index] {
        if (onLostFocus) onLostFocus(index);
    };
    c.onKeyPress = [this, index](int& ascii) {
        if (onKeyPress) onKeyPress(index, ascii);
    };
    c.onKeyDown = [this, index](int& code, int s) {
        if (onKeyDown) onKeyDown(index, code, s);
    };
    c.onKeyUp = [this, index](int& code, int s) {
        if (onKeyUp) onKeyUp(index, code, s);
    };
    c.onMouseDown = [this, index](int b, int s, int x, int y) {
        if (onMouseDown) onMouseDown(index, b, s, x, y);
    };
    c.onMouseMove = [this, index](int b, int s, int x, int y) {
        if (onMouseMove) onMouseMove(index, b, s, x, y);
    };
    c.onMouseUp = [this, index](int b, int s, int x, int y) {
        if (onMouseUp) onMouseUp(index, b, s, x, y);
    };
    elements_.emplace(index, std::move(element));
    form_.announceControl(c);
    return e;
}

template <class T>
void ControlArray<T>::unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) return;
    // Ownership leaves the map before the erase, so removeControl() still gets a living control.
    // Destroying it here would pull a running handler from under an element that unloads itself.
    std::unique_ptr<T> element = std::move(it->second);
    elements_.erase(it);
    form_.removeControl(*element);
    form_.retire(std::move(element));
}

template <class T>
std::vector<int> ControlArray<T>::indices() const {
    std::vector<int> result;
    for (const auto& [index, element] : elements_)
        result.push_back(index);
    return result;
}

}  // namespace ui
