#pragma once
// Writing the court documents' RTF: the five document headers, the closings and the one escaping
// step every typed value goes through before it enters a document.

#include <string>
#include <string_view>

namespace velt::rtf {

// The page line of every header: one-inch margins left, right and top, 900 twips at the bottom.
inline constexpr const char* kPageLine =
    "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
    "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere";

// A: Worksheet Form #1; B: Worksheet Form #2; C: Cover Page; D: the financial affidavits; E: Analysis.
enum class Header { A, B, C, D, E };

// The header exactly as the document starts.
std::string header(Header header);

// UTF-8 text as it goes into a document: "\", "{" and "}" escaped, every character above 127 as
// \'hh in Windows-1252 (one the code page lacks becomes "?"), control characters (tabs and line
// breaks included) a blank. Every typed value passes through here.
std::string text(std::string_view utf8);

}  // namespace velt::rtf
