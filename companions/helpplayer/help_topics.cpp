/*
 * Searches by plain substring: the search is split into words, and both sides are folded to lower
 * case before comparing. A word therefore also matches inside a longer one, as "parent" does in
 * "noncustodial parents".
 */
#include "companions/helpplayer/help_topics.h"

namespace velt {
namespace {

// Folds only A to Z; other bytes, including those of UTF-8 letters, stay as they are.
std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it, so npos is brought down to the text's size.
        const size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        out.push_back(folded(text.substr(start, end - start)));
        at = end;
    }
    return out;
}

}  // namespace

std::vector<size_t> searchTopics(const std::vector<HelpTopic>& topics, std::string_view search) {
    const std::vector<std::string> wanted = words(search);
    std::vector<size_t> found;
    for (size_t i = 0; i < topics.size(); ++i) {
        // The line break keeps a word from matching across the end of the title and the start of
        // the text.
        const std::string text = folded(topics[i].title + "\n" + topicText(topics[i]));
        // Stays true when no word is wanted, which keeps every topic.
        bool all = true;
        for (const std::string& word : wanted)
            all = all && text.find(word) != std::string::npos;
        if (all) found.push_back(i);
    }
    return found;
}

std::string topicText(const HelpTopic& topic) {
    std::string text;
    for (const std::string& line : topic.lines)
        text += line + "\r\n";
    return text;
}

}  // namespace velt
