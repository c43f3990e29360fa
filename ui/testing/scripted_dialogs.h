#pragma once
// Dialogs for tests: the answers are queued in the order the questions will come. Every question is
// recorded. A question nobody expected fails the running test with its text and is answered Cancel
// (No when there is no Cancel button; OK for a box with only OK); answers left unused when the object
// is destroyed (or at checkDone()) fail the test too.
//
//   ui::testing::ScriptedDialogs dialogs;
//   dialogs.expectMessage(ui::Answer::No).withText("Do you really want to exit?");
//   dialogs.expectInput("secret").withTitle("Password");

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace ui::testing {

class ScriptedDialogs : public Dialogs {
  public:
    enum class Type { Message, Input, OpenFile, SaveFile };

    // One queued answer; the with... calls add checks on the question it answers.
    class Expectation {
      public:
        Expectation& withText(std::string text);  // the whole text (message) or prompt (input)
        Expectation& withTextContaining(std::string part);
        Expectation& withTitle(std::string title);
        Expectation& withButtons(Buttons buttons);
        Expectation& withDefaultButton(int index);
        // Runs while the question is open, before it is answered (to look at the program meanwhile).
        Expectation& then(std::function<void()> during);

      private:
        friend class ScriptedDialogs;
        Type type = Type::Message;
        Answer answer = Answer::OK;
        std::optional<std::string> text;  // input, file path; nullopt: cancelled
        std::optional<std::string> exactText, partText, title;
        std::optional<Buttons> buttons;
        std::optional<int> defaultButton;
        std::function<void()> during;
    };

    // What was asked, in order.
    struct Record {
        Type type = Type::Message;
        Message message;       // Type::Message
        InputRequest input;    // Type::Input
        FileRequest file;      // Type::OpenFile, Type::SaveFile
        bool expected = true;  // false: nobody expected it
    };

    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;

    Expectation& expectMessage(Answer answer = Answer::OK);
    // nullopt: the user cancels.
    Expectation& expectInput(std::optional<std::string> answer);
    Expectation& expectOpenFile(std::optional<std::string> path);
    Expectation& expectSaveFile(std::optional<std::string> path);

    const std::vector<Record>& records() const { return records_; }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> messageTexts() const;
    // Number of answers still queued.
    int pending() const { return static_cast<int>(queue_.size()); }
    // Fails the test for every answer still queued and drops them.
    void checkDone();

    Answer message(const Message& message) override;
    std::optional<std::string> input(const InputRequest& request) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    std::optional<std::string> saveFile(const FileRequest& request) override;

  private:
    std::optional<Expectation> next(Type type, const std::string& text, const std::string& title,
                                    const Message* message);
    std::deque<Expectation> queue_;
    std::vector<Record> records_;
};

}  // namespace ui::testing
