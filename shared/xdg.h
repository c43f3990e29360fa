#pragma once
// The desktop's shared conventions, as every freedesktop desktop keeps them: the base folders, desktop
// entries (read, and the lines to write one), the MIME globs and the default application of a type.
// Programs are found and started from here with an argument vector, never through a shell.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velt::xdg {

// The base folders, each without a trailing separator, in search order.
std::filesystem::path dataHome();  // $XDG_DATA_HOME or ~/.local/share
std::vector<std::filesystem::path>
dataDirs();                          // dataHome(), then $XDG_DATA_DIRS (/usr/local/share:/usr/share)
std::filesystem::path configHome();  // $XDG_CONFIG_HOME or ~/.config
std::vector<std::filesystem::path> configDirs();  // configHome(), then $XDG_CONFIG_DIRS (/etc/xdg)
// The user's desktop folder with a trailing separator: XDG_DESKTOP_DIR of user-dirs.dirs, else
// ~/Desktop; "" when there is none (no home, or the desktop set to the home folder itself).
std::string desktopFolder();
// The user's documents folder with a trailing separator: XDG_DOCUMENTS_DIR of user-dirs.dirs, else
// ~/Documents when it exists, else the home folder; "" when there is no home.
std::string documentsFolder();

// One desktop entry: the keys of its [Desktop Entry] group (localised keys left out), values with the
// string escapes (\s \n \t \r \\) already undone.
struct DesktopEntry {
    std::filesystem::path file;
    std::map<std::string, std::string> keys;
    std::string get(const std::string& key) const;
};
std::optional<DesktopEntry> readDesktopEntry(const std::filesystem::path& file);
// The file of a desktop id ("org.gnome.Calculator.desktop") under <dataDirs>/applications; an id's
// dashes may stand for sub-folders ("kde4-kcalc.desktop" is kde4/kcalc.desktop).
std::optional<std::filesystem::path> findDesktopFile(const std::string& id);
// Exec= as an argument vector by the desktop-entry rules (quotes and their escapes): %f %F %u %U as a
// whole argument become `files` (one argument each, none when empty), inside an argument the first
// file; %% is a "%"; every other field code is dropped. Nothing when Exec is missing or malformed,
// and when a quoted argument holds a field code (the rules do not allow one there).
std::optional<std::vector<std::string>> execArguments(const DesktopEntry& entry,
                                                      const std::vector<std::string>& files = {});
// The MIME type of a file name by the shared-mime-info globs (<dataDirs>/mime/globs2): the heaviest,
// then the longest matching glob; "" when none matches.
std::string mimeTypeForName(const std::string& fileName);
// The desktop id of the application that opens a MIME type: the first existing entry listed under
// [Default Applications] of the mimeapps.list files (config folders, then data folders' applications/,
// the current desktop's own lists first in each), else of [Added Associations], else the first entry
// whose MimeType= names the type; entries under [Removed Associations] do not count. "" when none.
std::string defaultApplication(const std::string& mimeType);
// Every application that opens a MIME type, as desktop ids: the default application first, then
// those of [Added Associations], then every other entry whose MimeType= names the type, each once;
// hidden entries and those under [Removed Associations] left out.
std::vector<std::string> applicationsForType(const std::string& mimeType);
// The desktop files whose Categories= holds `category`, in search order (an id found again further
// down the search is the first one's, and hidden entries are left out).
std::vector<std::filesystem::path> entriesInCategory(const std::string& category);

// A program as an Exec= line or a choice names it: a name with a "/" is that file, a bare name is
// looked for along PATH; found only when it is an executable regular file.
std::optional<std::filesystem::path> findProgram(const std::string& program);
// Opening an address with the desktop's application for it.
// A local file's path as a file:// address, every byte but the unreserved ones and "/" percent-encoded
// ("/opt/Velt #1/vltsrtx.txt" → "file:///opt/Velt%20%231/vltsrtx.txt").
std::string fileAddress(const std::string& path);
// The command that opens `address`: a file:// address by the type of its file's name (the entry gets
// the file's path), any other by its scheme, x-scheme-handler/<scheme> ("mailto:", "https:"; the
// entry gets the address). Nothing when the desktop has no application for it: the caller says so.
std::optional<std::vector<std::string>> openerCommand(const std::string& address);

// Writing. One argument quoted for Exec= (left bare when it holds no reserved character; "%" doubled).
std::string quoteExecArgument(std::string_view argument);
// A value escaped for a desktop-entry line (\\, \n, \t, \r).
std::string escapeValue(std::string_view value);
// The Exec= value for a program and its arguments: each quoted as needed, then escaped as a value;
// field codes ("%f") follow bare.
std::string execLine(const std::vector<std::string>& argv, const std::vector<std::string>& fieldCodes = {});
// "[Desktop Entry]" and one "Key=Value" line per key in the given order, UTF-8, LF line ends; values
// go in as given (escape them with escapeValue, build Exec with execLine).
std::string desktopEntryText(const std::vector<std::pair<std::string, std::string>>& keys);
// A mimeapps.list text with `desktopId` as the default application of `mimeType`: the type's line of
// [Default Applications] replaced (the group added when missing), every other line kept as it was;
// LF line ends. Text that says so already comes back unchanged.
std::string withDefaultApplication(std::string_view mimeappsText, const std::string& mimeType,
                                   const std::string& desktopId);

}  // namespace velt::xdg
