/*
 * Finds applications for files and addresses from environment variables, desktop entries,
 * mimeapps.list files and MIME globs, and writes text in the same formats. Lookups start at
 * dataDirs() and configDirs(), which put the user's folder before the system's, so a user's file
 * wins over a system one. Opening an address runs through the whole chain: openerCommand gets a
 * type from mimeTypeForName or the scheme, defaultApplication gives an id, findDesktopFile its
 * file, readDesktopEntry its keys and execArguments the argument vector. Nothing is kept between
 * calls: the environment and the files are read again every time. The writers undo what the
 * readers do, so a line built by execLine reads back through readGroups and execArguments.
 */
#include "shared/xdg.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <system_error>

#include "shared/folders.h"
#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt::xdg {
namespace fs = std::filesystem;
namespace {

// An unset variable and one set to nothing both come back as "", so callers test for empty and use
// their default in either case.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string home() {
    return environment("HOME");
}

// Splits at ":" and skips empty parts, so "/a::/b" gives /a and /b. The fallback replaces an empty
// value as a whole; it is not added to a value that is set.
std::vector<fs::path> folderList(const std::string& value, const std::string& fallback) {
    std::vector<fs::path> out;
    const std::string list = value.empty() ? fallback : value;
    size_t start = 0;
    while (start <= list.size()) {
        // When no ":" is left, find gives npos and min turns it into the list's length; start then
        // becomes length + 1, which ends the loop.
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) out.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Splits at ";" with blanks trimmed and empty items dropped, so the usual closing ";" adds
// nothing: "a; b;" gives "a" and "b".
std::vector<std::string> splitList(const std::string& value) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < value.size()) {
        const size_t end = std::min(value.find(';', start), value.size());
        std::string item = trimBlanks(value.substr(start, end - start));
        if (!item.empty()) out.push_back(std::move(item));
        start = end + 1;
    }
    return out;
}

// Follows links, so a link to a regular file counts. The error code keeps a missing or unreadable
// path from throwing; it is simply not a file.
bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Undoes the escapes in a single pass from left to right, so a character made by one escape never
// starts another: two backslashes and an "n" become one backslash and an "n", not a line break. A
// lone backslash at the end stays.
std::string unescapeValue(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out.push_back(value[i]);
            continue;
        }
        switch (value[++i]) {
            case 's':
                out.push_back(' ');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case '\\':
                out.push_back('\\');
                break;
            default:
                // An unknown escape keeps its backslash, so text with a meaning at a later level,
                // such as \" or \$ in an Exec value, reaches execArguments whole.
                out.push_back('\\');
                out.push_back(value[i]);
        }
    }
    return out;
}

// The groups of an ini-style file: group name -> key -> value (unescaped; localised keys left out).
using Groups = std::map<std::string, std::map<std::string, std::string>>;
// Nothing when the file can't be read; a readable file without groups gives an empty map. A group
// that appears twice is merged into one.
std::optional<Groups> readGroups(const fs::path& file) {
    const std::optional<std::string> bytes = readBytes(file, kSettingsFileLimit);
    if (!bytes) return std::nullopt;
    Groups groups;
    std::map<std::string, std::string>* current = nullptr;
    for (const std::string& raw : splitLines(*bytes)) {
        const std::string line = trimBlanks(raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // Map elements stay where they are when others are added, so this pointer holds while
            // later groups go in. The line has at least its two brackets, so size() - 2 can't
            // wrap.
            current = &groups[line.substr(1, line.size() - 2)];
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == std::string::npos) continue;
        const std::string key = trimBlanks(line.substr(0, equals));
        // A localised key such as "Name[de]" is left out here, by its bracket.
        if (key.find('[') != std::string::npos) continue;
        // emplace leaves an existing key alone, so the first line of a repeated key counts. Blanks
        // are trimmed before the escapes are undone; the other way round, a leading \s would be
        // lost.
        current->emplace(key, unescapeValue(trimBlanks(line.substr(equals + 1))));
    }
    return groups;
}

// The desktop names of XDG_CURRENT_DESKTOP in lower case, in order.
std::vector<std::string> currentDesktops() {
    std::vector<std::string> out;
    for (const fs::path& name : folderList(environment("XDG_CURRENT_DESKTOP"), "")) {
        out.push_back(lowerCase(name.string()));
    }
    return out;
}

// The mimeapps.list files in the order they are asked.
std::vector<fs::path> mimeappsLists() {
    std::vector<fs::path> out;
    auto add = [&](const fs::path& folder) {
        for (const std::string& desktop : currentDesktops())
            out.push_back(folder / (desktop + "-mimeapps.list"));
        out.push_back(folder / "mimeapps.list");
    };
    for (const fs::path& folder : configDirs())
        add(folder);
    for (const fs::path& folder : dataDirs())
        add(folder / "applications");
    return out;
}

// Every desktop file under the applications folders, by id, the first found for each id.
std::vector<std::pair<std::string, fs::path>> allDesktopFiles() {
    std::vector<std::pair<std::string, fs::path>> out;
    std::set<std::string> seen;
    for (const fs::path& data : dataDirs()) {
        const fs::path folder = data / "applications";
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        std::vector<std::pair<std::string, fs::path>> here;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != ".desktop" || !isFile(it->path())) continue;
            // The id is the path below applications/ with "/" turned into "-": kde4/kcalc.desktop
            // becomes kde4-kcalc.desktop. findDesktopFile goes the other way.
            std::string id = it->path().lexically_relative(folder).string();
            std::replace(id.begin(), id.end(), '/', '-');
            here.emplace_back(std::move(id), it->path());
        }
        // A directory walk has no fixed order, so the entries are sorted by id within a folder to
        // give the same result each time. The folders themselves stay in search order.
        std::sort(here.begin(), here.end());
        for (auto& entry : here)
            if (seen.insert(entry.first).second) out.push_back(std::move(entry));
    }
    return out;
}

// Compares whole items exactly, so "text/x-c" is not found in "text/x-csrc;". An entry without
// MimeType= lists nothing.
bool listsType(const DesktopEntry& entry, const std::string& mimeType) {
    const std::vector<std::string> types = splitList(entry.get("MimeType"));
    return std::find(types.begin(), types.end(), mimeType) != types.end();
}

}  // namespace

fs::path dataHome() {
    const std::string configured = environment("XDG_DATA_HOME");
    return configured.empty() ? fs::path(home()) / ".local/share" : fs::path(configured);
}

// dataHome() must stay first: findDesktopFile, allDesktopFiles and mimeTypeForName all let the
// earlier folder win.
std::vector<fs::path> dataDirs() {
    std::vector<fs::path> out{dataHome()};
    for (fs::path& folder : folderList(environment("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
        out.push_back(std::move(folder));
    return out;
}

fs::path configHome() {
    const std::string configured = environment("XDG_CONFIG_HOME");
    return configured.empty() ? fs::path(home()) / ".config" : fs::path(configured);
}

std::vector<fs::path> configDirs() {
    std::vector<fs::path> out{configHome()};
    for (fs::path& folder : folderList(environment("XDG_CONFIG_DIRS"), "/etc/xdg"))
        out.push_back(std::move(folder));
    return out;
}

namespace {
// A folder named in user-dirs.dirs ("XDG_DESKTOP_DIR"), "$HOME" put in; "" when it names none.
std::string userDirectory(const std::string& name, const std::string& user) {
    std::string configured;
    if (const std::optional<std::string> bytes =
            readBytes(configHome() / "user-dirs.dirs", kSettingsFileLimit)) {
        for (const std::string& line : splitLines(*bytes)) {
            const std::string key = name + "=";
            if (line.rfind(key, 0) != 0) continue;
            std::string value = line.substr(key.size());
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // Takes the five characters of "$HOME" off and puts the home folder in front:
            // "$HOME/Desk" with home /home/u becomes /home/u/Desk.
            if (value.rfind("$HOME", 0) == 0) value = user + value.substr(5);
            configured = value;
        }
    }
    return configured;
}
}  // namespace

std::string desktopFolder() {
    const std::string user = home();
    if (user.empty()) return {};
    const std::string configured = userDirectory("XDG_DESKTOP_DIR", user);
    // A desktop folder set to the home folder itself means there is no desktop folder of its own.
    if (!configured.empty() && withSeparator(configured) == withSeparator(user)) return {};
    return withSeparator(configured.empty() ? user + "/Desktop" : configured);
}

// A configured folder is taken without asking whether it exists; only ~/Documents is checked.
// Unlike in desktopFolder, the home folder itself is an accepted answer here.
std::string documentsFolder() {
    const std::string user = home();
    if (user.empty()) return {};
    const std::string configured = userDirectory("XDG_DOCUMENTS_DIR", user);
    if (!configured.empty()) return withSeparator(configured);
    std::error_code ec;
    if (fs::is_directory(user + "/Documents", ec)) return withSeparator(user + "/Documents");
    return withSeparator(user);
}

// A missing key reads as "", the same as an empty one, so a test such as get("Hidden") == "true"
// needs no check that the key is there.
std::string DesktopEntry::get(const std::string& key) const {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string() : found->second;
}

// Nothing when the file can't be read or has no [Desktop Entry] group. Hidden entries are returned
// like others; callers test for that key themselves.
std::optional<DesktopEntry> readDesktopEntry(const fs::path& file) {
    std::optional<Groups> groups = readGroups(file);
    if (!groups) return std::nullopt;
    const auto group = groups->find("Desktop Entry");
    if (group == groups->end()) return std::nullopt;
    return DesktopEntry{file, std::move(group->second)};
}

// A data folder is searched in full, sub-folders included, before the next one, so a nested file
// of the user beats a flat one of the system. An id with a "/" is refused, as ids are names and
// not paths.
std::optional<fs::path> findDesktopFile(const std::string& id) {
    if (id.empty() || id.find('/') != std::string::npos || id == "." || id == "..") return std::nullopt;
    for (const fs::path& data : dataDirs()) {
        const fs::path folder = data / "applications";
        if (isFile(folder / id)) return folder / id;
        // "a-b-c.desktop" may be a/b-c.desktop or a/b/c.desktop.
        std::string rest = id;
        fs::path sub = folder;
        // Each round moves one leading part from rest to sub. For "a-b-c.desktop", sub is a and
        // rest b-c.desktop, then sub is a/b and rest c.desktop, then no dash is left.
        for (size_t dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-')) {
            sub /= rest.substr(0, dash);
            rest = rest.substr(dash + 1);
            if (isFile(sub / rest)) return sub / rest;
        }
    }
    return std::nullopt;
}

// Works in two passes: the first splits Exec into words and undoes quotes, the second fills in
// field codes. Files go in after the splitting and are not scanned again, so a file name with
// blanks or a "%" stays one unchanged argument. An Exec without a file code gets no file.
std::optional<std::vector<std::string>> execArguments(const DesktopEntry& entry,
                                                      const std::vector<std::string>& files) {
    const std::string exec = entry.get("Exec");
    if (exec.empty()) return std::nullopt;
    // The second pass needs to know about quotes after they are gone: a quoted word is kept even
    // when empty, and is not taken for a lone field code.
    struct Word {
        std::string text;
        bool quoted = false;
    };
    std::vector<Word> words;
    bool inWord = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            inWord = false;
            continue;
        }
        // A word starts at the first character that is not a blank and goes on through quotes, so
        // a"b c"d is the single word "ab cd".
        if (!inWord) words.emplace_back();
        inWord = true;
        if (c != '"') {
            words.back().text.push_back(c);
            continue;
        }
        words.back().quoted = true;
        for (++i;; ++i) {
            if (i >= exec.size()) return std::nullopt;  // an unclosed quote
            if (exec[i] == '"') break;
            // The rules allow no field code inside a quoted argument: such an Exec is unusable, so a
            // file name is never spliced into a quoted string (which a shell would read as code).
            if (exec[i] == '%' && i + 1 < exec.size()) {
                if (std::isalpha(static_cast<unsigned char>(exec[i + 1]))) return std::nullopt;
                if (exec[i + 1] == '%') {
                    // Both signs are kept because the second pass turns "%%" into "%". With one
                    // sign here, "50%%f" would become "50%f" and the f would be read as a field
                    // code.
                    words.back().text += "%%";
                    ++i;
                    continue;
                }
            }
            // Inside quotes a backslash is dropped only before a double quote, a backquote, "$" or
            // another backslash; before anything else it is kept as text.
            if (exec[i] == '\\' && i + 1 < exec.size() &&
                std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos)
                ++i;
            words.back().text.push_back(exec[i]);
        }
    }
    std::vector<std::string> out;
    for (const Word& word : words) {
        if (!word.quoted &&
            (word.text == "%f" || word.text == "%F" || word.text == "%u" || word.text == "%U")) {
            const bool many = word.text == "%F" || word.text == "%U";
            // %F and %U give one argument per file, %f and %u just the first. With no files the
            // loop doesn't run and the word disappears.
            for (size_t i = 0; i < files.size() && (many || i == 0); ++i)
                out.push_back(files[i]);
            continue;
        }
        std::string text;
        for (size_t i = 0; i < word.text.size(); ++i) {
            if (word.text[i] != '%' || i + 1 == word.text.size()) {
                text.push_back(word.text[i]);
                continue;
            }
            const char code = word.text[++i];
            if (code == '%')
                text.push_back('%');
            else if (code == 'f' || code == 'u' || code == 'F' || code == 'U')
                text += files.empty() ? "" : files.front();
        }
        // An unquoted word left empty, such as a lone %i, is dropped, so that the program gets no
        // stray empty argument; a quoted "" was meant and stays.
        if (!text.empty() || word.quoted) out.push_back(std::move(text));
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// Only the file's name is used, never its contents. Weights are compared within one folder: a
// light match in the user's folder beats a heavy one in a system folder.
std::string mimeTypeForName(const std::string& fileName) {
    std::string best;
    int bestWeight = -1;
    size_t bestLength = 0;
    for (const fs::path& data : dataDirs()) {
        const std::optional<std::string> bytes = readBytes(data / "mime/globs2", kTextFileLimit);
        if (!bytes) continue;
        for (const std::string& line : splitLines(*bytes)) {
            if (line.empty() || line.front() == '#') continue;
            const size_t first = line.find(':');
            const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
            if (second == std::string::npos) continue;
            // A line reads weight:type:glob with optional flags after another ":".
            // "50:text/x-c++src:*.C:cs" gives 50, text/x-c++src and "*.C", and the cs flag makes
            // the match case-sensitive, so "a.c" does not match.
            const int weight = std::atoi(line.substr(0, first).c_str());
            const std::string type = line.substr(first + 1, second - first - 1);
            std::string glob = line.substr(second + 1);
            bool caseSensitive = false;
            if (const size_t flags = glob.find(':'); flags != std::string::npos) {
                caseSensitive = glob.find("cs", flags) != std::string::npos;
                glob.resize(flags);
            }
            if (fnmatch(glob.c_str(), fileName.c_str(), caseSensitive ? 0 : FNM_CASEFOLD) != 0) continue;
            // With equal weights the longer glob wins: for "a.tar.gz", "*.tar.gz" (8) beats "*.gz"
            // (4). On a full tie the earlier line stays.
            if (weight > bestWeight || (weight == bestWeight && glob.size() > bestLength)) {
                best = type;
                bestWeight = weight;
                bestLength = glob.size();
            }
        }
        if (!best.empty()) break;  // the first folder that knows the name decides
    }
    return best;
}

// Asks in three stages, each used only when the one before gives nothing: defaults, added
// associations, then a scan that reads the desktop files one by one. A default returns at once,
// while additions wait until every list has been read.
std::string defaultApplication(const std::string& mimeType) {
    if (mimeType.empty()) return {};
    std::set<std::string> removed;
    std::vector<std::string> added;
    for (const fs::path& list : mimeappsLists()) {
        const std::optional<Groups> groups = readGroups(list);
        if (!groups) continue;
        auto ids = [&](const char* group) {
            const auto found = groups->find(group);
            if (found == groups->end()) return std::vector<std::string>{};
            const auto type = found->second.find(mimeType);
            return type == found->second.end() ? std::vector<std::string>{} : splitList(type->second);
        };
        // The defaults are tried before this list's own removals are noted, so a removal acts on
        // the defaults of later lists. An id whose file is not installed is passed over for the
        // next one.
        for (const std::string& id : ids("Default Applications"))
            if (!removed.count(id) && findDesktopFile(id)) return id;
        for (std::string& id : ids("Added Associations"))
            added.push_back(std::move(id));
        for (std::string& id : ids("Removed Associations"))
            removed.insert(std::move(id));
    }
    for (const std::string& id : added)
        if (!removed.count(id) && findDesktopFile(id)) return id;
    for (const auto& [id, file] : allDesktopFiles()) {
        if (removed.count(id)) continue;
        const std::optional<DesktopEntry> entry = readDesktopEntry(file);
        if (entry && entry->get("Hidden") != "true" && listsType(*entry, mimeType)) return id;
    }
    return {};
}

// Gathers additions and removals from all lists first, then offers candidates to take() in order
// of preference; the order of the calls below is the order of the result.
std::vector<std::string> applicationsForType(const std::string& mimeType) {
    std::vector<std::string> out;
    if (mimeType.empty()) return out;
    std::set<std::string> removed, seen;
    std::vector<std::string> added;
    for (const fs::path& list : mimeappsLists()) {
        const std::optional<Groups> groups = readGroups(list);
        if (!groups) continue;
        for (const char* name : {"Added Associations", "Removed Associations"}) {
            const auto group = groups->find(name);
            if (group == groups->end()) continue;
            const auto type = group->second.find(mimeType);
            if (type == group->second.end()) continue;
            for (std::string& id : splitList(type->second)) {
                if (std::string_view(name) == "Removed Associations")
                    removed.insert(std::move(id));
                else if (!removed.count(id))
                    added.push_back(std::move(id));
            }
        }
    }
    // The one gate into the result: it refuses removed ids, repeats, ids without a readable entry
    // and hidden entries. The empty id that defaultApplication returns for "no default" stops here
    // as well.
    auto take = [&](const std::string& id) {
        if (id.empty() || removed.count(id) || seen.count(id)) return;
        const std::optional<fs::path> file = findDesktopFile(id);
        const std::optional<DesktopEntry> entry = file ? readDesktopEntry(*file) : std::nullopt;
        if (!entry || entry->get("Hidden") == "true") return;
        seen.insert(id);
        out.push_back(id);
    };
    take(defaultApplication(mimeType));
    for (const std::string& id : added)
        take(id);
    for (const auto& [id, file] : allDesktopFiles()) {
        // take() would refuse these too; asking first saves reading their files.
        if (seen.count(id) || removed.count(id)) continue;
        const std::optional<DesktopEntry> entry = readDesktopEntry(file);
        if (entry && listsType(*entry, mimeType)) take(id);
    }
    return out;
}

// Gives files, not ids. Category names are compared whole and with case, so "Game" does not match
// "GameTool".
std::vector<fs::path> entriesInCategory(const std::string& category) {
    std::vector<fs::path> out;
    for (const auto& [id, file] : allDesktopFiles()) {
        const std::optional<DesktopEntry> entry = readDesktopEntry(file);
        if (!entry || entry->get("Hidden") == "true") continue;
        const std::vector<std::string> categories = splitList(entry->get("Categories"));
        if (std::find(categories.begin(), categories.end(), category) != categories.end())
            out.push_back(file);
    }
    return out;
}

std::optional<fs::path> findProgram(const std::string& program) {
    // The regular-file test is needed besides access(), because folders usually carry the execute
    // permission too.
    auto executable = [](const fs::path& path) { return isFile(path) && ::access(path.c_str(), X_OK) == 0; };
    if (program.empty()) return std::nullopt;
    // A name with a "/" never goes along PATH; a relative one is taken from the current folder.
    if (program.find('/') != std::string::npos) {
        if (executable(program)) return fs::path(program);
        return std::nullopt;
    }
    for (const fs::path& folder : folderList(environment("PATH"), "/usr/local/bin:/usr/bin:/bin"))
        if (executable(folder / program)) return folder / program;
    return std::nullopt;
}

// Written to be read back by execArguments. "%" is doubled whether or not quotes follow, since
// "%%" is read as "%" in both cases: "50% off" becomes "50%% off" in quotes, and "100%" becomes
// 100%% without them.
std::string quoteExecArgument(std::string_view argument) {
    std::string doubled;
    for (const char c : argument) {
        doubled.push_back(c);
        if (c == '%') doubled.push_back('%');
    }
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    // An empty argument has no reserved character but must still be quoted, or it would vanish
    // from the line.
    if (!doubled.empty() && doubled.find_first_of(reserved) == std::string::npos) return doubled;
    std::string out = "\"";
    for (const char c : doubled) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

// The counterpart of unescapeValue. Backslashes are doubled so that a value such as C:\new does
// not come back with a line break in it.
std::string escapeValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// Quoting comes first and value escaping second, the reverse of reading. The argument a$b is
// quoted as "a\$b" and written as "a\\$b"; readGroups takes off one level and execArguments the
// other.
std::string execLine(const std::vector<std::string>& argv, const std::vector<std::string>& fieldCodes) {
    std::string line;
    for (const std::string& argument : argv) {
        if (!line.empty()) line.push_back(' ');
        line += quoteExecArgument(argument);
    }
    line = escapeValue(line);
    // Field codes are added after the quoting, which would double their "%" and turn %f into the
    // plain text "%f".
    for (const std::string& code : fieldCodes)
        line += " " + code;
    return line;
}

// The keys come as a list of pairs because a map would sort them. A raw line break in a value
// would start a new line of the file, so values must already be escaped.
std::string desktopEntryText(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = "[Desktop Entry]\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + value + "\n";
    return text;
}

// Edits the lines in place so that other groups, comments and their order survive. groupEnd
// remembers where a new line would go in case the type has none yet.
std::string withDefaultApplication(std::string_view mimeappsText, const std::string& mimeType,
                                   const std::string& desktopId) {
    const std::string wanted = mimeType + "=" + desktopId;
    std::vector<std::string> lines = splitLines(mimeappsText);
    bool inDefaults = false, placed = false;
    size_t groupEnd = std::string::npos;  // after the last line of [Default Applications]
    for (size_t i = 0; i < lines.size();) {
        const std::string line = trimBlanks(lines[i]);
        if (!line.empty() && line.front() == '[') {
            inDefaults = line == "[Default Applications]";
            if (inDefaults) groupEnd = i + 1;
            ++i;
            continue;
        }
        if (inDefaults) {
            const size_t equals = line.find('=');
            if (equals != std::string::npos && trimBlanks(line.substr(0, equals)) == mimeType) {
                // The first line of the type says the new default; a second one would only confuse.
                if (placed) {
                    // The next line moves into position i, so i must not advance after the erase.
                    lines.erase(lines.begin() + static_cast<long>(i));
                    continue;
                }
                lines[i] = wanted;
                placed = true;
            }
            // Blank lines and comments don't move the mark, so a new line goes right below the
            // last entry and not after the blank line that parts this group from the next.
            if (!line.empty() && line.front() != '#') groupEnd = i + 1;
        }
        ++i;
    }
    if (!placed) {
        if (groupEnd != std::string::npos) {
            lines.insert(lines.begin() + static_cast<long>(groupEnd), wanted);
        } else {
            // A blank line sets the new group apart, unless the text is empty or already ends with
            // one.
            if (!lines.empty() && !trimBlanks(lines.back()).empty()) lines.emplace_back();
            lines.emplace_back("[Default Applications]");
            lines.push_back(wanted);
        }
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Works on bytes: a two-byte UTF-8 character with the bytes C3 A9 becomes %C3%A9. "%" itself is
// written as %25, so the decoding in openerCommand gives the same path back.
std::string fileAddress(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char ch : path) {
        // Bytes above 127 are negative where char is signed, which isalnum does not allow and
        // which would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address.push_back(ch);
        } else {
            address.push_back('%');
            address.push_back(kHex[c >> 4]);
            address.push_back(kHex[c & 15]);
        }
    }
    return address;
}

// Builds the command without starting it. Nothing comes back at the first step that fails: a
// malformed address, an unknown type, no application, or an entry that can't be used.
std::optional<std::vector<std::string>> openerCommand(const std::string& address) {
    const size_t colon = address.find(':');
    if (colon == 0 || colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(address[0])))
        return std::nullopt;
    std::string scheme = address.substr(0, colon);
    for (char& c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return std::nullopt;
        // Schemes don't depend on case, and x-scheme-handler types are looked up exactly, so
        // "HTTPS:" must become "https". The address itself is passed on as it was given.
        c = static_cast<char>(std::tolower(u));
    }
    std::string type, argument = address;
    if (scheme == "file") {
        std::string rest = address.substr(colon + 1);
        if (!rest.starts_with("//")) return std::nullopt;
        rest.erase(0, 2);
        // Takes off the nine letters of "localhost" and leaves the slash: "localhost/tmp/a"
        // becomes "/tmp/a".
        if (rest.starts_with("localhost/")) rest.erase(0, 9);
        if (!rest.starts_with("/")) return std::nullopt;  // a file of another computer
        std::string path;
        for (size_t i = 0; i < rest.size(); ++i) {
            // Two hex digits must follow; otherwise the "%" is kept as plain text, as in a name
            // that ends in "%2".
            if (rest[i] == '%' && i + 2 < rest.size() &&
                std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
                path.push_back(static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                path.push_back(rest[i]);
            }
        }
        // A "%00" decodes to a zero byte, which no path can hold and at which system calls would
        // cut the name short.
        if (path.find('\0') != std::string::npos) return std::nullopt;
        type = mimeTypeForName(fs::path(path).filename().string());
        argument = path;
    } else {
        type = "x-scheme-handler/" + scheme;
    }
    if (type.empty()) return std::nullopt;
    const std::string id = defaultApplication(type);
    if (id.empty()) return std::nullopt;
    // An id from the MimeType= scan comes from a folder walk and has not been through
    // findDesktopFile yet, so this lookup can still fail.
    const std::optional<fs::path> file = findDesktopFile(id);
    if (!file) return std::nullopt;
    const std::optional<DesktopEntry> entry = readDesktopEntry(*file);
    // A program that needs a terminal would run unseen, started from here.
    if (!entry || entry->get("Terminal") == "true") return std::nullopt;
    std::optional<std::vector<std::string>> command = execArguments(*entry, {argument});
    if (!command || command->empty()) return std::nullopt;
    return command;
}

}  // namespace velt::xdg
