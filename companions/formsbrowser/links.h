#pragma once
// What the forms browser does with the page's links and bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

enum class LinkAction {
    ShowHere,     // an HTML page of the maker's server: fetched and shown in the window
    SamePage,     // a place on the page shown now
    OpenOutside,  // any other web or mail address: the desktop's web opener
    Ignore,       // anything else (a local file, a script): nothing is read or started
};

// `link` is an absolute address (already resolved against the page); `page` the address of the page
// shown now; `server` the maker's server address (the site setting).
LinkAction classifyLink(const std::string& link, const std::string& page, const std::string& server);

// Longest page fetched, in bytes (the forms page and the pages of the server it links to).
inline constexpr size_t kFormsPageLimit = size_t{4} << 20;

// What a page may hold to reach the browser control, so that any page lays out in a moment: its
// size, how deep tables nest in tables, how deep blocks (tables, lists, quotes, divisions) nest in
// blocks, and how many elements and table cells it has in all (a cell of a table nested in n tables
// counts 2 to the n: laying it out costs that much more).
inline constexpr size_t kShownPageLimit = size_t{128} << 10;
inline constexpr int kTableNestingLimit = 4;
inline constexpr int kBlockNestingLimit = 32;
inline constexpr size_t kElementLimit = 10000;
inline constexpr size_t kTableCellLimit = 1000;

// Why the page goes beyond those bounds, for the user; nothing when it keeps to
// them. Tags are counted as written: one that is never closed counts as open to the end.
std::optional<std::string> pageBeyondBounds(std::string_view html);

// The page's bytes as UTF-8: UTF-8 when they are valid UTF-8, else read as Windows-1252.
std::string pageText(std::string_view bytes);

// A short HTML page of one line of text.
std::string noticePage(const std::string& line);

}  // namespace velt
