#pragma once
// The program's modal questions: message boxes, input boxes, open and save dialogs. The calling code
// waits for the answer. The front end shows them for real; tests script them (ui/testing).

#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { OK, Cancel, Yes, No };

inline constexpr const char* kDefaultTitle = "Veltrane 2007";

struct Message {
    // Lines are separated by a carriage return; a carriage return followed by a line feed is one
    // break.
    std::string text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    // 0 the first button, 1 the second, 2 the third.
    int defaultButton = 0;
    std::string title = kDefaultTitle;
    // System-modal: the box stays above every window of the desktop until it is answered.
    bool aboveAll = false;

    // The text split into its lines.
    std::vector<std::string> lines() const;
};

struct InputRequest {
    std::string prompt;
    std::string title = kDefaultTitle;
    std::string defaultText;
    // Empty for plain text; else the character shown for each typed character (password entry).
    std::string maskChar;
};

struct FileFilter {
    std::string description;  // "Client Files (*.vlt)"
    std::string patterns;     // "*.vlt;*.dat"
};

struct FileRequest {
    std::string title;
    std::vector<FileFilter> filters;
    std::string startFolder;
    std::string fileName;  // the name the dialog starts with
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer message(const Message& message) = 0;
    // The answer typed, or nullopt when the user cancelled (an empty answer is "").
    virtual std::optional<std::string> input(const InputRequest& request) = 0;
    // The chosen file's full path, or nullopt when the user cancelled.
    virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;

    // Shorthands.
    Answer msgBox(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
                  int defaultButton = 0, const std::string& title = kDefaultTitle);
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = kDefaultTitle,
                                        const std::string& defaultText = "",
                                        const std::string& maskChar = "");
};

}  // namespace ui
