/*
 * Answers dialogs from a queue and reports every mismatch as a test failure. The expect... methods
 * append an Expectation and return a reference for adding checks. Each override of Dialogs first
 * records the question and then calls next(), which takes the front of the queue, runs the checks
 * and hands the entry back, so that the override can pick its answer from it. Failures are
 * non-fatal: the program under test always gets an answer and carries on.
 */
#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace ui::testing {

namespace {

const char* typeName(ScriptedDialogs::Type type) {
    switch (type) {
        case ScriptedDialogs::Type::Message:
            return "message box";
        case ScriptedDialogs::Type::Input:
            return "input box";
        case ScriptedDialogs::Type::OpenFile:
            return "open dialog";
        case ScriptedDialogs::Type::SaveFile:
            return "save dialog";
    }
    // Reached only for a value outside the enumeration, as the switch covers each named type.
    return "dialog";
}

// The answer to a question nobody expected: the way out that changes nothing.
Answer refusal(Buttons buttons) {
    switch (buttons) {
        case Buttons::OK:
            return Answer::OK;
        case Buttons::YesNo:
            return Answer::No;
        // Every remaining set of buttons is refused with Cancel.
        default:
            return Answer::Cancel;
    }
}

}  // namespace

// Returns the same queued entry, so checks can be chained. An exact text and a partial one may
// both be set, and then both are checked.
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::withText(std::string t) {
    exactText = std::move(t);
    return *this;
}
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::withTextContaining(std::string part) {
    partText = std::move(part);
    return *this;
}
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::withTitle(std::string t) {
    title = std::move(t);
    return *this;
}
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::withButtons(Buttons b) {
    buttons = b;
    return *this;
}
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::withDefaultButton(int index) {
    defaultButton = index;
    return *this;
}
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::then(std::function<void()> d) {
    during = std::move(d);
    return *this;
}

// The object must be destroyed while its test is still running, or the failures for unused answers
// cannot be credited to that test.
ScriptedDialogs::~ScriptedDialogs() {
    checkDone();
}

void ScriptedDialogs::checkDone() {
    for (const Expectation& e : queue_) {
        std::string what = typeName(e.type);
        // Only an exact text is quoted; an entry with just a partial text or a title is reported
        // by its type alone.
        if (e.exactText) what += " \"" + *e.exactText + "\"";
        ADD_FAILURE() << "an expected " << what << " was never shown";
    }
    // Emptying the queue keeps the destructor from reporting the same entries again after an
    // explicit checkDone().
    queue_.clear();
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectMessage(Answer answer) {
    Expectation e;
    e.type = Type::Message;
    e.answer = answer;
    queue_.push_back(std::move(e));
    // The reference stays valid while further answers are queued, because push_back on a deque
    // does not move its elements. It ends when the entry is taken or the queue is cleared.
    return queue_.back();
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectInput(std::optional<std::string> answer) {
    Expectation e;
    e.type = Type::Input;
    e.text = std::move(answer);
    queue_.push_back(std::move(e));
    return queue_.back();
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectOpenFile(std::optional<std::string> path) {
    Expectation e;
    e.type = Type::OpenFile;
    e.text = std::move(path);
    queue_.push_back(std::move(e));
    return queue_.back();
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectSaveFile(std::optional<std::string> path) {
    Expectation e;
    e.type = Type::SaveFile;
    e.text = std::move(path);
    queue_.push_back(std::move(e));
    return queue_.back();
}

std::vector<std::string> ScriptedDialogs::messageTexts() const {
    std::vector<std::string> texts;
    // Records are made before the queue is consulted, so the texts of unexpected message boxes are
    // included.
    for (const Record& r : records_)
        if (r.type == Type::Message) texts.push_back(r.message.text);
    return texts;
}

std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::next(Type type, const std::string& text,
                                                                  const std::string& title,
                                                                  const Message* message) {
    // The caller must already have pushed the record of this question, since the last record is
    // the one marked unexpected. The waiting entry stays in the queue: a message box that arrives
    // while an input box is expected fails the test, but the input box that follows still gets its
    // answer.
    if (queue_.empty() || queue_.front().type != type) {
        ADD_FAILURE() << "unexpected " << typeName(type) << " \"" << text << "\" (title \"" << title << "\")"
                      << (queue_.empty()
                              ? std::string()
                              : std::string(" while a ") + typeName(queue_.front().type) + " was expected");
        records_.back().expected = false;
        return std::nullopt;
    }
    Expectation e = std::move(queue_.front());
    // Taken off the queue before the callback below runs, so a question asked from within that
    // callback meets the next entry and not this one again.
    queue_.pop_front();
    if (e.exactText) {
        EXPECT_EQ(text, *e.exactText) << "text of the " << typeName(type);
    }
    if (e.partText) {
        EXPECT_NE(text.find(*e.partText), std::string::npos)
            << "the " << typeName(type) << " \"" << text << "\" lacks \"" << *e.partText << "\"";
    }
    if (e.title) {
        EXPECT_EQ(title, *e.title) << "title of the " << typeName(type) << " \"" << text << "\"";
    }
    // Input and file dialogs pass a null message, so button checks set on their entries are
    // skipped.
    if (message && e.buttons) {
        EXPECT_EQ(message->buttons, *e.buttons) << "buttons of \"" << text << "\"";
    }
    if (message && e.defaultButton) {
        EXPECT_EQ(message->defaultButton, *e.defaultButton) << "default button of \"" << text << "\"";
    }
    // Runs after the checks and before the answer is returned. It may ask further questions, as
    // nothing after it relies on this one still being the last record.
    if (e.during) e.during();
    return e;
}

Answer ScriptedDialogs::message(const Message& message) {
    Record r;
    r.type = Type::Message;
    r.message = message;
    records_.push_back(r);
    auto e = next(Type::Message, message.text, message.title, &message);
    return e ? e->answer : refusal(message.buttons);
}

std::optional<std::string> ScriptedDialogs::input(const InputRequest& request) {
    Record r;
    r.type = Type::Input;
    r.input = request;
    records_.push_back(r);
    auto e = next(Type::Input, request.prompt, request.title, nullptr);
    // A cancelled input and an unexpected one both give nullopt; the expected flag of the record
    // tells them apart.
    return e ? e->text : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileRequest& request) {
    Record r;
    r.type = Type::OpenFile;
    r.file = request;
    records_.push_back(r);
    // A file dialog has no prompt, so its title serves as the text as well, and withText() and
    // withTitle() both compare against it.
    auto e = next(Type::OpenFile, request.title, request.title, nullptr);
    return e ? e->text : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileRequest& request) {
    Record r;
    r.type = Type::SaveFile;
    r.file = request;
    records_.push_back(r);
    auto e = next(Type::SaveFile, request.title, request.title, nullptr);
    return e ? e->text : std::nullopt;
}

}  // namespace ui::testing
