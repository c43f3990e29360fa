#pragma once
// What the forms browser does with the page's links and bytes.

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

// The page's bytes as UTF-8: UTF-8 when they are valid UTF-8, else read as Windows-1252.
std::string pageText(std::string_view bytes);

// A short HTML page of one line of text.
std::string noticePage(const std::string& line);

}  // namespace velt
