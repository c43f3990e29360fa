#pragma once
// A long document for the tests and pictures of long work: `pages` pages of plain paragraphs, each
// page but the last ended by a hard page break.

#include <string>

namespace qtview::testing {

inline std::string longDocument(int pages) {
    std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
        "\\margl1440\\margr1440\\margt1440\\margb900\\sectd \\sbknone\\fs20 ";
    for (int page = 0; page < pages; ++page) {
        for (int line = 0; line < 50; ++line)
            rtf += "\\pard\\plain\\f0\\fs20 Paragraph " + std::to_string(line + 1) + " of page " +
                   std::to_string(page + 1) + "\\par ";
        if (page + 1 < pages) rtf += "\\page ";
    }
    return rtf + "}";
}

}  // namespace qtview::testing
