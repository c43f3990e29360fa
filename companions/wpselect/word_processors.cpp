/*
 * Finds the programs that can be offered for the three document types, and reads and writes the
 * file that keeps the user's choice. The list is built in steps, from probe names to MIME types,
 * to desktop ids, to entries, to programs, and an entry is dropped at the first step that fails. A
 * program browsed to becomes the same kind of record without an id or icon. Reading and writing
 * share one line order, so the two must change together. Nothing is kept between calls.
 */
#include "companions/wpselect/word_processors.h"

#include <algorithm>
#include <filesystem>

#include "shared/folders.h"
#include "shared/text_file.h"
#include "shared/xdg.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

// The entry's program when the launcher's way of starting it (the program, then the document) is
// the desktop's way too.
std::optional<fs::path> startableProgram(const xdg::DesktopEntry& entry) {
    // The probe stands in for a document, so that after expansion the argument that came from the
    // entry's file field can be told from fixed words.
    const std::string probe = "/veltrane-probe/document.rtf";
    const std::optional<std::vector<std::string>> command = xdg::execArguments(entry, {probe});
    if (!command || command->empty()) return std::nullopt;
    // Options are let through though the launcher will not pass them on. Any other word refuses
    // the entry: in "writer run other.Writer %f" the word "run" would be lost and the wrong thing
    // started.
    for (size_t i = 1; i < command->size(); ++i) {
        const std::string& argument = (*command)[i];
        if (argument != probe && !argument.starts_with("-")) return std::nullopt;
    }
    return xdg::findProgram(command->front());
}

}  // namespace

std::vector<WordProcessor> wordProcessors() {
    std::vector<WordProcessor> out;
    std::vector<std::string> types;
    // The order of the probes sets the order of the rows. Two names that map to one type count
    // once, and a name without a type is skipped.
    for (const char* probe : {"vltprint.rtf", "vltprint.doc", "vltprint.wpd"}) {
        const std::string type = xdg::mimeTypeForName(probe);
        if (!type.empty() && std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
    for (const std::string& type : types) {
        for (const std::string& id : xdg::applicationsForType(type)) {
            // An application registered for several types keeps the place of its first type.
            if (std::find_if(out.begin(), out.end(),
                             [&](const WordProcessor& w) { return w.desktopId == id; }) != out.end())
                continue;
            const std::optional<fs::path> file = xdg::findDesktopFile(id);
            const std::optional<xdg::DesktopEntry> entry = file ? xdg::readDesktopEntry(*file) : std::nullopt;
            // An entry that cannot be read and one kept out of the menus are both passed over
            // without a message.
            if (!entry || entry->get("NoDisplay") == "true") continue;
            const std::optional<fs::path> program = startableProgram(*entry);
            if (!program) continue;
            const std::string name = entry->get("Name");
            // An entry without a name shows its id, so the row is not blank.
            out.push_back({name.empty() ? id : name, entry->get("Icon"), program->string(), id});
        }
    }
    return out;
}

std::optional<WordProcessor> browsedProgram(const std::string& path) {
    // A bare name is refused before findProgram(), which could otherwise find it along the PATH.
    if (path.empty() || path.front() != '/') return std::nullopt;
    const std::optional<fs::path> program = xdg::findProgram(path);
    if (!program) return std::nullopt;
    return WordProcessor{program->filename().string(), "", program->string(), ""};
}

std::optional<Choice> readChoice(const std::string& folder) {
    const std::optional<std::vector<std::string>> lines =
        readLines(withSeparator(folder) + kWordProcessorChoiceFile);
    if (!lines || lines->empty()) return std::nullopt;
    return Choice{(*lines)[0], lines->size() > 1 ? (*lines)[1] : ""};
}

Status writeChoice(const std::string& folder, const WordProcessor* choice) {
    // The default also gets three lines, so the file has the same shape for every choice.
    std::vector<std::string> lines{"", "", ""};
    if (choice) {
        // The launcher reads the path back through the code page: one it cannot hold would name
        // another file.
        if (const std::optional<std::string> bad = firstUnconvertible(choice->program))
            return Status::failure("The program's path holds the character " + *bad +
                                   ", which the choice file cannot hold.");
        if (choice->program.find_first_of("\r\n") != std::string::npos)
            return Status::failure(
                "The program's path holds a line break, which the choice file cannot hold.");
        lines = {choice->program, choice->desktopId, choice->name};
    }
    return writeLines(withSeparator(folder) + kWordProcessorChoiceFile, lines);
}

}  // namespace velt
