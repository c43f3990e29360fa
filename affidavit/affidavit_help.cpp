/*
 * Looks up the help text of one affidavit section by reading the whole text file and scanning its
 * lines in order. One lambda hands out the trimmed lines, so the search and the record parse share
 * a single position in the file.
 */
#include "affidavit/affidavit_help.h"

#include <cmath>
#include <optional>
#include <vector>

#include "shared/numbers.h"
#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt {

AffidavitHelp findAffidavitHelp(const std::string& folder, int row) {
    AffidavitHelp help;
    const std::optional<std::vector<std::string>> lines =
        readLines(folder + kAffidavitHelpFile, kSettingsFileLimit);
    if (!lines) {
        help.status = AffidavitHelp::Failed;
        return help;
    }
    size_t at = 0;
    auto next = [&](std::string& line) {
        if (at >= lines->size()) return false;
        line = trimBlanks((*lines)[at++]);
        // Noted before the line is parsed, so a file that ends inside a record leaves its last
        // line here for the Failed result.
        help.lastLine = line;
        return true;
    };
    std::string line;
    bool matched = false;
    while (next(line)) {
        if (val(line) == row) {
            matched = true;
            break;
        }
    }
    if (!matched) return help;
    help.status = AffidavitHelp::Failed;
    if (!next(help.title)) return help;
    std::string skipped;
    if (!next(skipped)) return help;
    if (skipped != "@") {
        while (true) {
            if (!next(line)) return help;
            if (line.starts_with("@")) break;
            help.body += line + "\r";
        }
    }
    help.status = AffidavitHelp::Found;
    help.lastLine.clear();
    return help;
}

}  // namespace velt
