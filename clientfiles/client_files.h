#pragma once
// SAVE A FILE and OPEN A FILE: the case on the windows to a client file and back.
//
// Saving builds the whole file in memory and replaces the old one atomically, so a failure
// anywhere leaves the old file as it was and says why. Opening reads and checks the whole file,
// and asks for its password, before anything of the case on the windows changes: a file that
// cannot be opened leaves the case as it was and says why in one message.

#include <map>
#include <string>

#include "clientfiles/client_file_format.h"
#include "shared/text_file.h"

namespace velt {

class Windows;

// The case in parts (see caseSnapshot); the main window keeps the saved one.
using CaseSnapshot = std::map<std::string, std::string>;

// What the client-files panel gives its buttons.
struct ClientFilesPanel {
    // The client-file folder, where the dialogs start; empty for the current folder.
    std::string folder;
    // The file highlighted in the panel's file list ("" when none): the dialogs start with it.
    std::string highlighted;
    // Check21: every save asks for a password.
    bool protect = false;
};

// SAVE A FILE. True when the file was saved (the panel then re-reads its file list). `writer`
// writes the bytes (tests put in a failing one).
bool saveAFile(Windows& windows, const ClientFilesPanel& panel = {}, const ByteWriter& writer = writeAll);

// OPEN A FILE through the open dialog. True when a file was opened (the panel is then hidden).
bool openAFile(Windows& windows, const ClientFilesPanel& panel = {});

// Opens the file named on the command line at start-up: the whole command line is the path,
// unchanged.
bool openCommandLineFile(Windows& windows, const std::string& commandLine);

// The values of lines 1 to 783 as the windows hold them now (line 783 empty: no password).
clientfile::HeadSection captureCase(Windows& windows);

// The case as its client file would give it back, in parts: the values a file restores when it is
// opened (not the results, which follow from them) of each loaded window ("Form1", "Form2", "Form5",
// "Form7", "Form11"), the affidavit lists ("lists") and the children ("children"). A window that is
// not loaded holds its start-up values and has no part; nothing is built to take the snapshot.
CaseSnapshot caseSnapshot(Windows& windows);
// The case as it stands now counts as saved: after a save, an opening, start-up and Start Over.
void markCaseSaved(Windows& windows);
// A window loaded since the case was marked saved is taken as it is now (after every action: it was
// loaded with its start-up values).
void noteLoadedWindows(Windows& windows);
// Whether the case changed since it was last saved or opened (or started afresh).
bool caseChanged(Windows& windows);

// Puts a file that was read whole onto the windows: the fields of its head section, the affidavit
// lists through the affidavit window's list boxes, the children. The case must have been cleared.
void applyClientFile(Windows& windows, const clientfile::ClientFile& file);

}  // namespace velt
