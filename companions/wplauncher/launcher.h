#pragma once
// vlt-wp, the word-processor launcher: opens one document in the word processor the user chose (line
// 1 of the choice file), else in the program the desktop associates with rich-text, Word or
// WordPerfect documents, else asks the user to choose one with the chooser vltwpselect. Programs are
// started with an argument vector, never through a shell.

#include <functional>
#include <string>
#include <vector>

namespace ui {
class Dialogs;
}

namespace velt {

inline constexpr const char* kChoiceFile = "vltwpcheck.txt";
inline constexpr const char* kDefaultDocument = "vltprint.rtf";
inline constexpr const char* kLauncherTitle = "vlt-wp";

// The result of asking the desktop which program opens a file, in the codes of the association
// lookup: 31 no program for the type, 2 no such file, 3 no such folder, 11 the program is not a
// usable one, 32 found.
struct Association {
    int code = 31;
    std::vector<std::string> command;  // when found: the program and its arguments, the file among them
};
inline constexpr int kNoAssociation = 31, kFileNotFound = 2, kPathNotFound = 3, kBadFormat = 11, kFound = 32;

// The program the desktop opens `file` with (relative names in `folder`), by the freedesktop rules:
// the file's MIME type from the globs, its default application from the mimeapps lists and the
// desktop entries, the entry's Exec= with the document as its file.
Association findExecutable(const std::string& file, const std::string& folder, const std::string& document);

struct Launcher {
    // Everything on the command line after the launcher's own name, as one document path.
    std::string argumentText;
    // The current folder (choice file, default and probe documents), with a trailing separator.
    std::string currentFolder;
    // The launcher's own folder (the chooser lies there), with a trailing separator.
    std::string programFolder;
    ui::Dialogs* dialogs = nullptr;
    // Starts a program with its arguments without waiting; false when it could not start.
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)> start;
};

// The launcher's whole run: procedure `wordperfect`. Every path ends the launcher.
void wordperfect(const Launcher& launcher);

}  // namespace velt
