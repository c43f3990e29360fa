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

// Deletes the five temporary documents of an earlier run from the program folder. False when one
// could not be deleted: the user was told, and the program must end.
bool removeoldforms(Windows& windows);

}  // namespace velt
