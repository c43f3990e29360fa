#include "mainscreen/outside_programs.h"

#include "shared/folders.h"
#include "shared/windows.h"
#include "ui/desktop.h"
#include "ui/screen.h"

namespace velt {

std::string outsideProgramPath(const std::string& programFolder, std::string_view name) {
    constexpr std::string_view exe = ".exe";
    if (name.size() > exe.size()) {
        std::string tail(name.substr(name.size() - exe.size()));
        for (char& c : tail)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (tail == exe) name.remove_suffix(exe.size());
    }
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
