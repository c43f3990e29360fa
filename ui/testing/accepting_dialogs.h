#pragma once
// Dialogs for the picture tools: every question is answered as a user accepting it (OK or Yes, the
// offered text of an input box, no file), and each message is printed to the error stream.

#include <cstdio>
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace ui::testing {

class AcceptingDialogs : public Dialogs {
  public:
    Answer message(const Message& message) override {
        std::fprintf(stderr, "message: %s\n", message.text.c_str());
        return message.buttons == Buttons::OK ? Answer::OK : Answer::Yes;
    }
    std::optional<std::string> input(const InputRequest& request) override { return request.defaultText; }
    std::optional<std::string> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileRequest&) override { return std::nullopt; }
};

}  // namespace ui::testing
