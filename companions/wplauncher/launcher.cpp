/*
 * Opens one document by trying the first line of the choice file, then the desktop's association,
 * then the chooser program. The main procedure acts on the code of each association lookup; when
 * the document's type has no program, it looks again with a probe file of another type, while the
 * command still carries the user's document. Programs start only through the launcher's own
 * callback.
 */
#include "companions/wplauncher/launcher.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "shared/strings.h"
#include "shared/text_file.h"
#include "shared/xdg.h"
#include "ui/dialogs.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

// The file test comes first because access() also grants X_OK on a folder that may be searched.
// The error code keeps a failed lookup from throwing.
bool executable(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// A program named without a folder is looked for along PATH.
std::optional<fs::path> resolveProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        if (executable(program)) return fs::path(program);
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    // A PATH that is set but empty is kept as it is; the loop then tries the current folder once.
    const std::string list = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // The test is <= so that a trailing ":" still yields its empty part: "/bin:" has size 5, and
    // the second pass runs with start and end both 5. An empty part means the current folder.
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        const fs::path candidate = fs::path(end > start ? list.substr(start, end - start) : ".") / program;
        if (executable(candidate)) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The parts are joined as they are, so the folder must end with a separator.
std::string absolute(const std::string& file, const std::string& folder) {
    return !file.empty() && file.front() == '/' ? file : folder + file;
}

// The first line of the choice file; nothing when it is missing or holds no line at all.
std::optional<std::string> choiceLine(const std::string& folder) {
    const std::optional<std::string> bytes = readBytes(folder + kChoiceFile, kSettingsFileLimit);
    // An empty file gives nothing and leads to the chooser; a file that begins with a line end
    // gives an empty string and leads to the association.
    if (!bytes || bytes->empty()) return std::nullopt;
    // Without a line end this is npos, and substr takes the whole text.
    const size_t end = bytes->find_first_of("\r\n");
    return fromWindows1252(bytes->substr(0, end));
}

void message(const Launcher& launcher, const std::string& text, const std::string& title = kLauncherTitle) {
    if (!launcher.dialogs) return;
    ui::Message box;
    box.text = text;
    box.title = title;
    launcher.dialogs->message(box);
}

void chooserPath(const Launcher& launcher) {
    message(launcher,
            "The Veltrane was unable to find a suitable word processor.\r\n\r\nIn the next window you will "
            "next be "
            "asked to select which word processor to use.\r\n\r\nYou can change this preference at any time.",
            "Select a word processor to continue");
    if (!launcher.start(launcher.programFolder + "vltwpselect", {}))
        message(launcher, "The word processor chooser vltwpselect could not be started.");
}

}  // namespace

// Only the name of `file` decides the type, while `document` goes into the command, so a probe
// file can find the program for another file. The folder is tested before the file to tell the two
// failures apart.
Association findExecutable(const std::string& file, const std::string& folder, const std::string& document) {
    Association result;
    const fs::path path = absolute(file, folder);
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) return {kPathNotFound, {}};
    if (!fs::exists(path, ec)) return {kFileNotFound, {}};
    const std::string id = xdg::defaultApplication(xdg::mimeTypeForName(path.filename().string()));
    if (id.empty()) return result;
    const std::optional<fs::path> entryFile = xdg::findDesktopFile(id);
    const std::optional<xdg::DesktopEntry> entry =
        entryFile ? xdg::readDesktopEntry(*entryFile) : std::nullopt;
    if (!entry) return {kBadFormat, {}};
    // Expanding the entry with and without the document shows whether Exec= took it: "writer
    // --view %f" gives 3 words against 2, while a plain "writer" gives 1 both times.
    std::optional<std::vector<std::string>> command = xdg::execArguments(*entry, {document});
    const std::optional<std::vector<std::string>> bare = xdg::execArguments(*entry, {});
    if (!command || command->empty() || !bare) return {kBadFormat, {}};
    // An Exec= without a file code still gets the document.
    if (command->size() == bare->size()) command->push_back(document);
    const std::optional<fs::path> program = resolveProgram(command->front());
    if (!program) return {kBadFormat, {}};
    command->front() = program->string();
    return {kFound, *command};
}

void wordperfect(const Launcher& launcher) {
    const std::optional<std::string> line = choiceLine(launcher.currentFolder);
    if (!line) return chooserPath(launcher);
    // The word processor the user chose.
    if (!line->empty()) {
        std::vector<std::string> arguments;
        if (!launcher.argumentText.empty()) arguments.push_back(launcher.argumentText);
        // A line of blanks counts as an unusable choice and not as an empty one, so it leads to
        // the chooser.
        if (trimBlanks(*line).empty() || !launcher.start(*line, arguments)) chooserPath(launcher);
        return;
    }
    // The program the desktop associates with the document's type, else with Word or WordPerfect.
    const std::string document = launcher.argumentText.empty() ? kDefaultDocument : launcher.argumentText;
    std::string probe = document;
    message(launcher, document);
    const std::string documentPath = absolute(document, launcher.currentFolder);
    // At most three lookups: a name ending in rtf is followed by vltprint.doc, one ending in doc
    // by vltprint.wpd, and that name has neither ending, so the search gives up.
    for (;;) {
        const Association found = findExecutable(probe, launcher.currentFolder, documentPath);
        switch (found.code) {
            case kNoAssociation: {
                if (!lowerCase(probe).ends_with("rtf") && !lowerCase(probe).ends_with("doc")) {
                    message(launcher, "No compatible word processer found.  Giving up.");
                    return;
                }
                probe = lowerCase(probe).ends_with("rtf") ? "vltprint.doc" : "vltprint.wpd";
                // The probe file has to exist, or the next lookup would end with "File not found".
                if (!replaceFile(launcher.currentFolder + probe, "\r\n")) return chooserPath(launcher);
                continue;
            }
            case kFileNotFound:
                return message(launcher, "File not found");
            case kPathNotFound:
                return message(launcher, "Path not found");
            case kBadFormat:
                return message(launcher, "Bad format");
            default:
                break;
        }
        if (found.command.empty()) return chooserPath(launcher);
        const std::vector<std::string> arguments(found.command.begin() + 1, found.command.end());
        if (!launcher.start(found.command.front(), arguments)) chooserPath(launcher);
        return;
    }
}

}  // namespace velt
