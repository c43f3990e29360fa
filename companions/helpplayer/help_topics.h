#pragma once
// The help player's books and its search: the program's own help files, each a list of topics.

#include <string>
#include <string_view>
#include <vector>

#include "shared/help_file.h"

namespace velt {

struct HelpBook {
    const char* title;  // as the player offers it
    const char* file;   // in the program folder
};
inline constexpr HelpBook kHelpBooks[] = {
    {"The main window and the overrides", "vlthelp.txt"},
    {"The financial affidavit", "affhelp.txt"},
};

// The topics of `topics` that hold every word of `search` in their title or text, whatever the case
// of the letters, by their place in `topics`; every topic when the search holds no word.
std::vector<size_t> searchTopics(const std::vector<HelpTopic>& topics, std::string_view search);

// A topic's text as the player shows it: its lines, each ended by a line break.
std::string topicText(const HelpTopic& topic);

}  // namespace velt
