#pragma once
// Closing the main window ends the program: the exit question, the update advice and the deletion
// of the temporary documents; and the clean-up of an earlier run's documents at start-up.

namespace velt {

class Windows;

enum class ExitOutcome {
    Cancelled,       // the user answered No: nothing changes
    MainWindowOnly,  // the document window is showing: only the main window closes
    EndProgram,      // every window closes
};

// The exit steps on a close request of the main window.
ExitOutcome exitSteps(Windows& windows);

enum class UpdateExit {
    Ended,  // the program ends: the update's installer may start
    Kept,   // the user kept the program running: no installer may start
};

inline constexpr const char* kSaveBeforeUpdate =
    "The Veltrane 2007 will now close for the update.\r\rThe open case has changed since it was last "
    "saved or opened.  Do you want to save it first?\r\rYes: save the case, then close for the update.\r"
    "No: close for the update without saving.\rCancel: keep working; the update does not start.";
inline constexpr const char* kSaveBeforeUpdateTitle = "Save Before Updating";

// The program ends for an update (the update check's request): when the case changed since it was
// last saved or opened, it first asks whether to save it. Yes saves through SAVE A FILE (a save that
// does not happen keeps the program running), No ends without saving, Cancel keeps it running.
// Then the temporary documents go, as at every exit, and the program ends.
UpdateExit exitForUpdate(Windows& windows);

// Deletes the five temporary documents of an earlier run from the program folder. False when one
// could not be deleted: the user was told, and the program must end.
bool removeoldforms(Windows& windows);

}  // namespace velt
