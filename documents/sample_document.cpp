/*
 * Appends one finished paragraph after another to the chosen header and ends with the closing.
 * Each paragraph starts with \pard and \plain, so no tab stop or font setting carries over from
 * the one before. Only the name and the character line go through rtf::text; the other strings are
 * added as they stand.
 */
#include "documents/sample_document.h"

#include "documents/document_framework.h"

namespace velt {

std::string sampleDocument(rtf::Header header) {
    const std::string crlf = "\r\n";
    std::string d = rtf::header(header);
    // Page 1: a centred heading, the typed name, the sizes, a table of amounts.
    d += "\\pard \\qc\\plain\\f0\\fs28\\b SAMPLE DOCUMENT - NOT A COURT FILING\\b0\\par " + crlf;
    d += "\\pard \\qc\\plain\\f0\\fs20\\i IN THE IOWA DISTRICT COURT FOR SAMPLE COUNTY\\i0\\par " + crlf;
    d += "\\pard \\plain\\f0\\fs20 \\par " + crlf;
    d += "\\pard \\plain\\f0\\fs20 Petitioner: " + rtf::text(kSampleName) + "\\par " + crlf;
    d += "\\pard \\plain\\f0\\fs20 Characters: " +
         rtf::text("\u20ac 5 \u2013 \u201cquoted\u201d \u00a9 \u00e9\u00e8") + "\\par " + crlf;
    // \fs counts half points, so the printed size is half of it: 12 gives 6 points, 40 gives 20.
    for (int size : {12, 16, 20, 24, 32, 40})
        d += "\\pard \\plain\\f0\\fs" + std::to_string(size) + " Size " + std::to_string(size / 2) +
             " points\\par " + crlf;
    d += "\\pard \\tx360\\tqr\\tx7450\\plain\\f0\\fs20 \\tab Gross income\\tab " +
         std::string(kSampleAmount) + "\\par " + crlf;
    d += "\\pard \\tx360\\tqr\\tx7450\\plain\\f0\\fs20 \\tab \\b Net income\\b0\\tab $987.65\\par " + crlf;
    d += "\\pard \\ql\\plain\\f0\\fs20 Left aligned again.\\par " + crlf;
    d += "\\page " + crlf;
    // Page 2: a long table.
    for (int row = 1; row <= 30; ++row)
        d += "\\pard \\tx360\\tx4000\\tqr\\tx7450\\plain\\f0\\fs20 \\tab Line " + std::to_string(row) +
             "\\tab sample\\tab $" + std::to_string(row * 100) + ".00\\par " + crlf;
    d += "\\page " + crlf;
    // Page 3: the end of the sample.
    d += "\\pard \\qc\\plain\\f0\\fs20\\b\\i End of the sample document.\\i0\\b0\\par " + crlf;
    // The header's first brace is still open here; outside variant A, a single brace closes it.
    d += header == rtf::Header::A ? documentInfo(Document::Form1).closing : "}";
    return d;
}

}  // namespace velt
