/*
 * Splits message text into lines and packs plain arguments into request structs for the virtual
 * message() and input(), so an implementation of those two serves the shorthands as well.
 */
#include "ui/dialogs.h"

namespace ui {

std::vector<std::string> Message::lines() const {
    // One empty line to start with, so empty text gives one line and a closing break an empty last
    // one: "a\r\nb\r" gives "a", "b" and "".
    std::vector<std::string> result(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            result.emplace_back();
        } else if (c == '\n') {
            result.emplace_back();
        } else {
            result.back() += c;
        }
    }
    return result;
}

Answer Dialogs::msgBox(const std::string& text, Buttons buttons, Icon icon, int defaultButton,
                       const std::string& title) {
    Message m;
    m.text = text;
    m.buttons = buttons;
    m.icon = icon;
    m.defaultButton = defaultButton;
    m.title = title;
    return message(m);
}

std::optional<std::string> Dialogs::inputBox(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText, const std::string& maskChar) {
    InputRequest r;
    r.prompt = prompt;
    r.title = title;
    r.defaultText = defaultText;
    r.maskChar = maskChar;
    return input(r);
}

}  // namespace ui
