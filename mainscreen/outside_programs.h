#pragma once
// The outside programs the shell starts from the program folder. The names they have always been
// called by ("lexreader.exe") name the program folder's file without the ".exe"; each is started
// with an argument vector, never through a shell, in the current folder, without waiting.

#include <string>
#include <string_view>
#include <vector>

namespace velt {

class Windows;

// The program folder's file for a program name: "lexreader.exe" → "<folder>lexreader".
std::string outsideProgramPath(const std::string& programFolder, std::string_view name);

// Starts the outside program with these arguments; false when it could not be started.
bool startOutsideProgram(Windows& windows, std::string_view name, std::vector<std::string> arguments = {});

}  // namespace velt
