/*
 * Turns a header choice into fixed RTF text and typed UTF-8 into escaped single-byte text. A
 * header opens the document's outer brace and leaves it open, so whoever builds the document must
 * close it. Escaping runs after the Windows-1252 conversion and so sees one byte per character.
 */
#include "documents/rtf_writer.h"

#include "shared/text_file.h"

namespace velt::rtf {

namespace {
constexpr const char* kCrLf = "\r\n";
constexpr const char* kOpening = "{\\rtf1\\ansi \\deflang1033\\deff0";
}  // namespace

std::string header(Header which) {
    const std::string opening = kOpening;
    const std::string pageLine = kPageLine;
    switch (which) {
        case Header::A:
            return opening + kCrLf + "{\\fonttbl" + kCrLf +
                   "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}" + kCrLf + "}" + kCrLf + pageLine +
                   kCrLf + "\\fs20 " + kCrLf;
        case Header::B:
            return opening + "{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}" + pageLine +
                   "\\fs18";
        case Header::C:
        case Header::D:
            return opening + kCrLf + "{\\fonttbl" + kCrLf +
                   "{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}" + kCrLf + "}" + kCrLf + pageLine +
                   kCrLf + (which == Header::C ? " \\fs20 " : " \\fs20\\pard ") + kCrLf;
        case Header::E:
            return opening + "{\\fonttbl{\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}" + pageLine +
                   "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}";
    }
    // Reached only with a value outside the enum; the result is then an empty string.
    return {};
}

std::string text(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string bytes = toWindows1252(utf8);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (char ch : bytes) {
        // Plain char may be signed; unsigned keeps 0x80 to 0xFF above 0x7F and each kHex index
        // within 0 to 15. Byte 0xFC gives 'f' from its high half and 'c' from its low half,
        // written as \'fc.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
        } else if (byte > 0x7F) {
            out += "\\'";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace velt::rtf
