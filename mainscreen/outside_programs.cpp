/*
 * Turns a program name into a path in the program folder and hands it to the desktop as a start
 * request.
 */
#include "mainscreen/outside_programs.h"

#include "shared/folders.h"
#include "shared/strings.h"
#include "shared/windows.h"
#include "ui/desktop.h"
#include "ui/screen.h"

namespace velt {

std::string outsideProgramPath(const std::string& programFolder, std::string_view name) {
    // The ending is matched in any case but the rest keeps its spelling: "Tool.EXE" gives "Tool".
    // A bare ".exe" is left whole.
    if (name.size() > 4 && lowerCase(name).ends_with(".exe")) name.remove_suffix(4);
    return withSeparator(programFolder) + std::string(name);
}

bool startOutsideProgram(Windows& windows, std::string_view name, std::vector<std::string> arguments) {
    ui::StartRequest request;
    request.program = outsideProgramPath(windows.folder(), name);
    request.arguments = std::move(arguments);
    request.workingFolder = currentFolder();
    return windows.screen().desktop().start(request);
}

}  // namespace velt
