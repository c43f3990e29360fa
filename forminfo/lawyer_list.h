#pragma once
// The firm's list of lawyers, "vltlawy.txt" in the program folder: one entry a line, in the list's
// (alphabetical) order. An entry is 60 characters: the name left-aligned in columns 1 to 40, the
// PIN or identification number right-aligned in columns 41 to 60.

#include <string>
#include <string_view>
#include <vector>

#include "shared/status.h"
#include "shared/text_file.h"

namespace velt {

inline constexpr const char* kLawyerFile = "vltlawy.txt";
inline constexpr int kLawyerNameColumns = 40;
inline constexpr int kLawyerPinColumns = 20;

// The entries of the file: every line that is not empty, unchanged. Empty when the file is missing
// or unreadable.
std::vector<std::string> readLawyerList(const std::string& folder);

// Rewrites the file with the entries, replacing it atomically: on failure the old list stays whole
// and the reason is returned. `writer` writes the bytes (tests put in a failing one).
Status writeLawyerList(const std::string& folder, const std::vector<std::string>& entries,
                       const ByteWriter& writer = writeAll);

// A typed text without leading and trailing blanks, cut to `characters` characters.
struct Shortened {
    std::string text;
    bool cut = false;
};
Shortened shortenTo(std::string_view typed, int characters);

// The entry of a name and PIN of at most 40 and 20 characters: the name filled on the right, the
// PIN on the left.
std::string lawyerEntry(std::string_view name, std::string_view pin);
// An entry's name: its first 40 characters without leading and trailing blanks.
std::string entryName(std::string_view entry);
// An entry's PIN: its last 20 characters without leading and trailing blanks.
std::string entryPin(std::string_view entry);

}  // namespace velt
