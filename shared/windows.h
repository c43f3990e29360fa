#pragma once
// The program's windows as every window reaches them. Windows read and write each other's controls
// and call each other's public operations, and a window that was unloaded is built afresh at its
// next use; so no window keeps a reference to another one, it asks for it here each time.
// The program implements this; a window's first use builds and loads it (hidden).

#include <string>

#include "shared/date.h"

namespace ui {
class Screen;
}

namespace velt {

class AffidavitLists;
class CaseRecord;
class Form1;
class Form2;
class Form5;
class Form7;
class Form8;
class Form11;

class Windows {
  public:
    virtual ~Windows() = default;

    virtual ui::Screen& screen() = 0;
    // The program folder, with a trailing separator.
    virtual const std::string& folder() const = 0;
    // The machine-settings folder, with a trailing separator.
    virtual const std::string& machineFolder() const = 0;

    virtual Form1& form1() = 0;    // the main window
    virtual Form2& form2() = 0;    // the financial affidavit
    virtual Form5& form5() = 0;    // the document window, home of the case record
    virtual Form7& form7() = 0;    // additional tax credits and school surtax
    virtual Form8& form8() = 0;    // the preview
    virtual Form11& form11() = 0;  // program overrides

    // The case record (the document window's variables).
    virtual CaseRecord& record() = 0;
    // The support calculation of the case on the windows (the document window's `calc`).
    virtual void calc() = 0;
    // `clear`: empties the open case in place (see mainscreen/clear_case.h).
    virtual void clearCase() = 0;

    // The 22 affidavit lists, kept for the whole run apart from any window.
    virtual AffidavitLists& affidavitLists() = 0;

    // The client file named on the command line ("" for none), without quotes.
    virtual const std::string& commandLine() const = 0;
    // The computer's date.
    virtual Date today() const = 0;
    // Ends the program at once: no window runs its own close handling.
    virtual void endProgram() = 0;
    virtual bool ended() const = 0;
};

}  // namespace velt
