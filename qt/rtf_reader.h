#pragma once
// Our reader for the RTF the court documents are written in, into a QTextDocument whose units are
// twips (laid out on a 1440-dpi page device, see page_layout.h), or a few twips for a very long one.
// It reads the RTF as LibreOffice Writer reads it, so that our pages show the lines Writer shows.
//
// Read: groups, the font table (other header groups and \* destinations are skipped), \pard, \par,
// \page (with \sbknone as a section break), \line, \tab, \txN with \tqr and \tqc before it, \qc,
// \ql, \qr, \qj, \sbN, \saN, \slN with \slmultN, \liN, \riN, \fiN, \plain, \b, \b0, \i, \i0, \ul,
// \ulnone, \fsN, \fN, \'hh (Windows-1252), \uN with \ucN, \binN, the quote, dash and bullet
// symbols, the escaped \\ \{ \}, and the page line's \paperw \paperh \margl \margr \margt \margb.
// A control word ends at its delimiter blank, which is dropped. Unknown control words and groups are
// skipped (tables come out as their text); nothing in a file is fatal, and reading stays linear in
// the file's size.

#include <QString>
#include <functional>
#include <string_view>

class QTextDocument;

namespace qtview {

// The page the document asks for, in twips.
struct RtfPage {
    int paperWidth = 12240;  // Letter
    int paperHeight = 15840;
    int marginLeft = 1800;  // the RTF defaults when the document names none
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
};

// The family a document's font name stands for here: the metric-compatible Liberation faces for
// Times New Roman, Arial and Courier New.
QString familyFor(const QString& rtfFontName);

// Told now and then how far reading has come (`read` of `size` bytes); answers false to stop it.
using ReadProgress = std::function<bool(size_t read, size_t size)>;

// Fills `document` (emptied first) with the RTF. A non-empty `viewFont` replaces every font family.
// The document is laid out on a device of 1440 / `twipsPerUnit` dots an inch. Stopped by
// `progress`, the document holds what was read until then.
RtfPage readRtf(std::string_view rtf, QTextDocument& document, const QString& viewFont = {},
                int twipsPerUnit = 1, const ReadProgress& progress = {});

}  // namespace qtview
