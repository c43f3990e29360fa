#pragma once
// Clearing a case (`clear`) and Start Over.
//
// clearCase empties the open case in place: the main screen's inputs back to their defaults, the
// party, firm and worksheet fields of the case record emptied (the remembered lawyer, firm and court
// lines read again), the credits, overrides and affidavit windows' boxes emptied, the affidavit
// lists and the children emptied, split custody and the twenty-percent preset off, `petitioner` "C";
// then it recalculates. The client-file readers run it before they put a file's case on the windows.
//
// startOver is the Start Over button: after the user confirms, it clears the case and replaces the
// case record and the credits window's boxes by their start-up state (`petitioner` "NC").

namespace velt {

class Windows;

void clearCase(Windows& windows);

// False when it did nothing (a pay period is pending, or the user said No).
bool startOver(Windows& windows);

}  // namespace velt
