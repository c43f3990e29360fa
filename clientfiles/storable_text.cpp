// Whether a case's values fit a client file, whose text is Windows-1252 on disk: a character the
// code page cannot hold would be written as "?", so the save names it instead.
#include <algorithm>
#include <string>
#include <utility>

#include "affidavit/affidavit_lists.h"
#include "clientfiles/client_file_format.h"
#include "shared/text_file.h"

namespace velt::clientfile {
namespace {

// A value as the user typed it, cut at a character to a length that fits a message.
std::string shown(std::string_view value) {
    // The limit counts bytes, not characters, so text with accented letters shows fewer than 40
    // characters.
    constexpr size_t kShown = 40;
    size_t end = value.size();
    if (end > kShown) {
        end = kShown;
        // In UTF-8 the bytes after a character's first one have the form 10xxxxxx. If a two-byte
        // character fills bytes 39 and 40, byte 40 is such a byte, so end steps back to 39 and the
        // whole character is left out instead of half of it.
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
            --end;
    }
    std::string out = fromLine(value.substr(0, end));
    // A CR LF pair becomes one blank: the CR turns into the blank and the LF is dropped, which
    // keeps the message on one line.
    std::replace(out.begin(), out.end(), '\r', ' ');
    std::erase(out, '\n');
    // The dots depend on the length of the original value, since out may have changed length on
    // the way.
    return "\"" + out + (end < value.size() ? "...\"" : "\"");
}

// Where a line's value is, for the user.
std::string whereIs(const LineField& field) {
    // These control names say nothing to a user, so the message adds what the box holds.
    // Main-window fields not in this table are given by name only.
    static const std::pair<const char*, const char*> kMainTexts[] = {
        {"Text1", "the noncustodial parent's name"}, {"Text2", "the custodial parent's name"},
        {"Text27", "a description of other income"}, {"Text29", "a description of other income"},
        {"Text33", "a description of other income"}, {"Text35", "a description of other income"}};
    switch (field.owner) {
        case Owner::Main:
            for (auto [name, meaning] : kMainTexts)
                if (field.name == name) return field.name + " on the main window (" + meaning + ")";
            return field.name + " on the main window";
        case Owner::Affidavit:
            return field.name + " on the financial affidavit";
        case Owner::Document:
            return field.name + " on the document window";
        case Owner::Credits:
            return field.name + " on the additional tax credits window";
        case Owner::Overrides:
            return field.name + " on the program overrides window";
        case Owner::Record:
            // Record fields have no window to point to, so the name alone decides between the two
            // wordings.
            if (field.name.starts_with("split") || field.name.ends_with("taxcredit"))
                return "The split-custody value " + field.name;
            return "The field " + field.name + " of the forms information";
    }
    return field.name;
}

// The character is named apart from the excerpt because it may lie beyond the cut: one at byte 60
// does not appear in the 40 bytes shown.
std::string unstorable(const std::string& where, std::string_view value, const std::string& character) {
    return where + " holds " + shown(value) + " with the character \"" + character +
           "\", which a client file cannot store (client files hold the characters of Windows-1252 "
           "only). Change that character and save again.";
}

}  // namespace

// Returns the message for the first value that does not fit, or an empty string when all of them
// do. The order is the head lines, then the affidavit lists, then the children, so a user with
// several such values meets them one save at a time.
std::string unstorableValue(const HeadSection& head, const AffidavitLists& lists,
                            const std::vector<std::string>& children) {
    for (const LineField& field : lineTable()) {
        const std::optional<std::string>& value = head[field.line];
        // A line without a value has nothing to convert; it differs from a line holding an empty
        // text.
        if (!value) continue;
        if (std::optional<std::string> c = firstUnconvertible(*value))
            return unstorable(whereIs(field), *value, *c);
    }
    // Affidavit lists are numbered from 1, so the loop includes kAffidavitListCount itself.
    for (int list = 1; list <= kAffidavitListCount; ++list) {
        for (const std::string& item : lists.items(list)) {
            if (std::optional<std::string> c = firstUnconvertible(item))
                return unstorable(
                    "An item of the affidavit list \"" + std::string(affidavitListCaption(list)) + "\"", item,
                    *c);
        }
    }
    for (const std::string& child : children) {
        if (std::optional<std::string> c = firstUnconvertible(child))
            return unstorable("The line of a qualified additional dependent child", child, *c);
    }
    return {};
}

}  // namespace velt::clientfile
