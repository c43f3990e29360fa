/*
 * Pins the exact bytes of the five headers and of escaped text, so a changed blank or line break
 * in the writer fails here. The header test compares whole strings; the text test runs a table of
 * typed and written pairs.
 */
#include "documents/rtf_writer.h"

#include <gtest/gtest.h>

namespace velt::rtf {
namespace {

// A std::string, not a pointer, so that + joins it with the literals on both sides.
const std::string kPage = kPageLine;

TEST(RtfHeader, EachVariantAsWritten) {
    EXPECT_EQ(header(Header::A),
              "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
              "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n" +
                  kPage + "\r\n\\fs20 \r\n");
    EXPECT_EQ(header(Header::B),
              "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 "
              "Times New Roman;}}" +
                  kPage + "\\fs18");
    EXPECT_EQ(header(Header::C),
              "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
              "{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n" +
                  kPage + "\r\n \\fs20 \r\n");
    EXPECT_EQ(header(Header::D),
              "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
              "{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n" +
                  kPage + "\r\n \\fs20\\pard \r\n");
    EXPECT_EQ(header(Header::E),
              "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\fswiss \\fcharset0 \\fprq2 Times "
              "New Roman;}}" +
                  kPage + "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}");
    // The checks above take the page line from the constant itself and would follow a change in
    // it; this one fixes its text.
    EXPECT_EQ(kPage,
              "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
              "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere");
}

TEST(RtfText, TypedValuesCannotBreakTheDocument) {
    struct Case {
        std::string typed, written;
    };
    // Each control character becomes a blank of its own, so \r\n gives two. \x01 ends its literal
    // because a hex escape takes in the hex digits after it.
    const Case cases[] = {
        {"Smith {Jr.} \\ Co. M\u00fcller", "Smith \\{Jr.\\} \\\\ Co. M\\'fcller"},
        {"Polk", "Polk"},
        {"}{\\par\\page", "\\}\\{\\\\par\\\\page"},
        {"\u20ac 5 \u2013 \u201cquoted\u201d", "\\'80 5 \\'96 \\'93quoted\\'94"},
        {"line\r\nbreak\ttab\x01", "line  break tab "},
        {"\u4e2d", "?"},  // no Windows-1252 form
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.typed), c.written) << c.typed;
}

}  // namespace
}  // namespace velt::rtf
