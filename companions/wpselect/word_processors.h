#pragma once
// The word processors the chooser vltwpselect offers, and the choice file it writes for the launcher
// vlt-wp. The launcher reads only line 1 of "vltwpcheck.txt" in the current folder: the full path of
// the program to start with the document, or an empty line for the program the desktop associates
// with the document's type. Line 2 holds the chosen application's desktop id ("" for a program
// browsed to, or for the desktop's default) and line 3 its name, so that the chooser shows the
// choice again the next time it opens.

#include <optional>
#include <string>
#include <vector>

#include "shared/status.h"

namespace velt {

inline constexpr const char* kWordProcessorChoiceFile = "vltwpcheck.txt";

struct WordProcessor {
    std::string name;       // as the desktop names it
    std::string icon;       // the entry's Icon= (a theme icon's name or a file); "" when none
    std::string program;    // the program's full path: line 1 of the choice file
    std::string desktopId;  // "" for a program the user browsed to
};

// The desktop's applications that open rich-text, Word or WordPerfect documents: the MIME types of
// the three probe documents the launcher asks the desktop about ("vltprint.rtf", "vltprint.doc",
// "vltprint.wpd"), each type's applications in the desktop's order, each application once. Only an
// application the launcher can start as the desktop would is offered: one whose Exec= is a program
// found on this machine, followed by its file and options alone (the launcher starts the program
// with the document and nothing else).
std::vector<WordProcessor> wordProcessors();

// A program the user browsed to: an executable file; nothing when it is none.
std::optional<WordProcessor> browsedProgram(const std::string& path);

// What the choice file in `folder` says; nothing when there is none (missing or no line at all).
struct Choice {
    std::string program;  // "" for the desktop's default
    std::string desktopId;
};
std::optional<Choice> readChoice(const std::string& folder);

// Writes the choice file in `folder` (nullptr: the desktop's default, an empty line 1), replacing it.
Status writeChoice(const std::string& folder, const WordProcessor* choice);

}  // namespace velt
