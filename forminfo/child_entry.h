#pragma once
// "Add Child" of the qualified additional dependent children: the checks of the typed name and
// birth date, in order, and the child's line (shared/child_line.h).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

inline constexpr const char* kVeryOldChild = "That is a very old child!";

struct ChildEntry {
    std::string refusal;  // the message that ends the action; empty when the line was made
    std::string notice;   // a message shown on the way (the action goes on); empty for none
    std::string line;     // the child's line when there is no refusal
};

// The child typed as `name` and `birthDate` with the four answers (true for "Yes").
ChildEntry enterChild(std::string_view name, std::string_view birthDate, const std::array<bool, 4>& answers);

// Whether the list holds the line already, both compared without leading and trailing blanks.
bool holdsChild(const std::vector<std::string>& lines, std::string_view line);

}  // namespace velt
