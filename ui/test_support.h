/*
 * Builds a ready-made window and its surroundings for tests, and turns handler calls into text
 * that can be compared. A test makes a Bench first, then a SampleForm on its screen, and calls
 * record() last, so that the set-up itself leaves nothing in the log. The log is held by reference
 * in every handler and must outlive the last event of the form.
 */
#pragma once
// Shared by the tests of ui/: a sample window with a control of most kinds and a log of the handlers
// that ran.

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace ui::test {

using Log = std::vector<std::string>;

// Records every event of the form and its controls as "Name.Event" (keys with their code).
inline void record(Form& form, Log& log) {
    // The name is copied into each handler, so an entry keeps the name the form had when record()
    // was called.
    const std::string f = form.name();
    form.onLoad = [&log, f] { log.push_back(f + ".Load"); };
    form.onActivate = [&log, f] { log.push_back(f + ".Activate"); };
    form.onDeactivate = [&log, f] { log.push_back(f + ".Deactivate"); };
    // The first argument is left as it came, so recording does not influence whether the form
    // unloads.
    form.onQueryUnload = [&log, f](int&, int mode) {
        log.push_back(f + ".QueryUnload " + std::to_string(mode));
    };
    form.onUnload = [&log, f](int&) { log.push_back(f + ".Unload"); };
    form.onKeyDown = [&log, f](int& k, int) { log.push_back(f + ".KeyDown " + std::to_string(k)); };
    form.onKeyPress = [&log, f](int& a) { log.push_back(f + ".KeyPress " + std::to_string(a)); };
    form.onClick = [&log, f] { log.push_back(f + ".Click"); };
    // Assigning replaces any handler set before. A test that wants its own handler sets it after
    // record() and loses the log entries of that one event.
    for (Control* c : form.controls()) {
        const std::string n = c->name();
        c->onClick = [&log, n] { log.push_back(n + ".Click"); };
        c->onDblClick = [&log, n] { log.push_back(n + ".DblClick"); };
        c->onChange = [&log, n] { log.push_back(n + ".Change"); };
        c->onGotFocus = [&log, n] { log.push_back(n + ".GotFocus"); };
        c->onLostFocus = [&log, n] { log.push_back(n + ".LostFocus"); };
        c->onKeyDown = [&log, n](int& k, int) { log.push_back(n + ".KeyDown " + std::to_string(k)); };
        c->onKeyPress = [&log, n](int& a) { log.push_back(n + ".KeyPress " + std::to_string(a)); };
        c->onMouseDown = [&log, n](int, int, int, int) { log.push_back(n + ".MouseDown"); };
        c->onMouseUp = [&log, n](int, int, int, int) { log.push_back(n + ".MouseUp"); };
    }
}

class SampleForm : public Form {
  public:
    // The controls are members, so they exist by the time this body runs, though not yet while the
    // Form base is constructed.
    explicit SampleForm(Screen& screen, std::string name = "Sample") : Form(screen, std::move(name)) {
        move(0, 0, 6000, 5000);
        Text1.move(100, 100, 1200, 285);
        Text2.move(100, 500, 1200, 285);
        Combo1.setStyle(ComboBox::DropDownList);
        for (const char* item : {"No", "Yes"})
            Combo1.addItem(item);
        for (const char* item : {"Single", "Head of House", "Married-Separated"})
            Combo2.addItem(item);
        List1.move(100, 1500, 1500, 870);
        for (const char* item : {"Yearly", "Monthly", "Biweekly", "Weekly"})
            List1.addItem(item);
        Check1.setCaption("Federal Tax");
        // Option1 and Option2 move into the frame while Option3 stays outside it, so the sample
        // has option buttons in two containers. The value is set afterwards, when Option1 is
        // already in its frame.
        Option1.setContainer(&Frame1);
        Option2.setContainer(&Frame1);
        Option1.setValue(true);
        Command1.setCaption("EXIT");
    }

    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
    CheckBox Check1{*this, "Check1"};
    Frame Frame1{*this, "Frame1"};
    OptionButton Option1{*this, "Option1"};
    OptionButton Option2{*this, "Option2"};
    OptionButton Option3{*this, "Option3"};
    ComboBox Combo1{*this, "Combo1"};
    ComboBox Combo2{*this, "Combo2"};
    ListBox List1{*this, "List1"};
};

// A screen with scripted dialogs and a recording desktop.
struct Bench {
    // The order of these members matters: the screen is built from the other two, and being last
    // it is destroyed first. The dialogs go last of all, so their check for unused answers comes
    // after everything the screen may still ask while closing.
    testing::ScriptedDialogs dialogs;
    testing::RecordingDesktop desktop;
    Screen screen{dialogs, desktop};
};

}  // namespace ui::test
