/*
 * Decides what becomes of a clicked link, measures whether a page is light enough to lay out, and
 * turns bytes or a line of text into something the window can show. The functions keep no state
 * between calls. The measuring is one pass over the tags with a stack of open blocks. It ends at
 * the first bound passed, so a page that breaks several bounds reports just one.
 */
#include "companions/formsbrowser/links.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "companions/download/download.h"
#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// Without a '#', find gives npos and substr returns the whole address.
std::string withoutFragment(const std::string& address) {
    return address.substr(0, address.find('#'));
}

// A lead byte tells how many continuation bytes must follow. 0xC0 and 0xC1 could only begin
// overlong forms and bytes above 0xF4 lie past the last Unicode character, so these are refused,
// as is a continuation byte with no lead.
bool validUtf8(std::string_view bytes) {
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t more = 0;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        // i + more is the place of the sequence's last byte. In "cut \xe2\x80" the lead is at 4
        // and needs 2 more, but the size is 6, so the sequence is cut off.
        if (i + more >= n) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
        i += more + 1;
    }
    return true;
}

}  // namespace

LinkAction classifyLink(const std::string& link, const std::string& page, const std::string& server) {
    // Tested before the address is split, so a mail link goes out whatever addressParts makes of
    // it.
    if (lowerCase(link).starts_with("mailto:")) return LinkAction::OpenOutside;
    const auto target = addressParts(link);
    if (!target) return LinkAction::Ignore;
    if (target->scheme != "http" && target->scheme != "https") return LinkAction::Ignore;
    // The '#' is required: a plain link to the page shown now falls through to the tests below and
    // can be fetched again. This test comes before them because such a link would otherwise count
    // as ShowHere.
    if (link.find('#') != std::string::npos && withoutFragment(link) == withoutFragment(page))
        return LinkAction::SamePage;
    const auto home = addressParts(server);
    const std::string path = lowerCase(target->path);
    // Judged by the end of the path, in any letter case. Scheme, host and port must all match as
    // well, so an http link to an https server goes outside. When the server setting cannot be
    // split, nothing is shown here.
    const bool html = path.ends_with(".htm") || path.ends_with(".html") || path.ends_with("/");
    if (home && html && target->scheme == home->scheme && target->host == home->host &&
        target->port == home->port)
        return LinkAction::ShowHere;
    return LinkAction::OpenOutside;
}

std::optional<std::string> pageBeyondBounds(std::string_view html) {
    if (html.size() > kShownPageLimit)
        return "it is " + std::to_string(html.size()) + " bytes long, more than " +
               std::to_string(kShownPageLimit);
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    static const char* const blocks[] = {"table", "ul", "ol", "dl", "blockquote", "div", "center", "pre"};
    std::vector<std::string> open;  // the blocks open now, innermost last
    int tables = 0;
    size_t elements = 0, cells = 0;
    size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        if (html.substr(i, 4) == "<!--") {
            const size_t end = html.find("-->", i + 4);
            // A comment that never ends swallows the rest of the page, so no more tags are
            // counted.
            if (end == std::string_view::npos) break;
            i = end + 3;
            continue;
        }
        size_t at = i + 1;
        const bool closing = at < html.size() && html[at] == '/';
        if (closing) ++at;
        const size_t nameStart = at;
        while (at < html.size() && isNameChar(html[at]))
            ++at;
        // No name follows, as in "1 < 2" or a doctype, so one character is stepped over and the
        // search goes on.
        if (at == nameStart) {
            ++i;
            continue;
        }
        const std::string name = lowerCase(html.substr(nameStart, at - nameStart));
        // The end of the tag, past quoted attribute values.
        char quote = 0;
        // A '>' inside quotes does not end the tag, and a quote is closed only by the same kind of
        // quote. A tag left open runs to the end of the page.
        while (at < html.size() && (quote || html[at] != '>')) {
            if (quote && html[at] == quote)
                quote = 0;
            else if (!quote && (html[at] == '"' || html[at] == '\''))
                quote = html[at];
            ++at;
        }
        i = at;
        const bool block = std::find(std::begin(blocks), std::end(blocks), name) != std::end(blocks);
        if (closing) {
            if (!block) continue;
            // Closes the innermost block of its name and every block opened inside it.
            const auto it = std::find(open.rbegin(), open.rend(), name);
            // A closing tag with no open block of its name changes nothing.
            if (it == open.rend()) continue;
            // Number of blocks outside the one being closed. With div, table, ul open, "</table>"
            // finds its match second from the inside, rend() - it is 2 and keep is 1: div stays,
            // and tables drops by one.
            const size_t keep = static_cast<size_t>(open.rend() - it) - 1;
            for (size_t k = keep; k < open.size(); ++k)
                tables -= open[k] == "table";
            open.resize(keep);
            continue;
        }
        // Closing tags never get here, so an element counts once, by its opening tag.
        if (++elements > kElementLimit)
            return "it has more than " + std::to_string(kElementLimit) + " elements";
        // A cell weighs 1 in an outermost table, 2 one level in and 8 at the fourth level. The max
        // covers a cell outside any table. The nesting check below returns before tables can grow
        // past its limit, which keeps the shift small.
        if ((name == "td" || name == "th") &&
            (cells += size_t{1} << std::max(0, tables - 1)) > kTableCellLimit)
            return "its tables have more cells than " + std::to_string(kTableCellLimit);
        if (!block) continue;
        open.push_back(name);
        if (name == "table" && ++tables > kTableNestingLimit)
            return "its tables nest more than " + std::to_string(kTableNestingLimit) + " deep";
        if (open.size() > static_cast<size_t>(kBlockNestingLimit))
            return "its blocks nest more than " + std::to_string(kBlockNestingLimit) + " deep";
    }
    return std::nullopt;
}

// One invalid sequence anywhere makes the whole page read as Windows-1252; the two are never
// mixed.
std::string pageText(std::string_view bytes) {
    return validUtf8(bytes) ? std::string(bytes) : fromWindows1252(bytes);
}

std::string noticePage(const std::string& line) {
    std::string escaped;
    // Each source character is escaped once, so the '&' of an inserted "&lt;" is not escaped
    // again.
    for (char c : line) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped.push_back(c);
    }
    return "<html><body><p>" + escaped + "</p></body></html>";
}

}  // namespace velt
