/*
 * Builds RTF paragraph prefixes by string concatenation, each larger piece on a smaller one, so
 * the caller appends its own text straight after the result.
 */
#include "documents/rtf_rows.h"

#include "documents/rtf_writer.h"

namespace velt::rtf {

std::string tabStops(const Stops& stops) {
    std::string out;
    for (const Stop& stop : stops) {
        if (stop.right) out += "\\tqr";
        out += "\\tx" + std::to_string(stop.twips);
    }
    return out;
}

std::string pardStops(const Stops& stops) {
    return "\\pard " + tabStops(stops);
}

std::string pard(const Stops& stops, Align align, int size) {
    std::string out = pardStops(stops);
    if (align == Align::Centre) out += "\\qc";
    if (align == Align::Left) out += "\\ql";
    // \plain comes before font and size because it resets character formatting; the closing blank
    // ends \fsN, so a following digit isn't read as size.
    out += "\\plain\\f0\\fs" + std::to_string(size) + " ";
    return out;
}

std::string preparedBy(std::string_view firm, std::string_view creditLine) {
    return "Prepared by " + text(firm) + " with " + text(creditLine);
}

std::string pars(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += kPar;
    return out;
}

}  // namespace velt::rtf
