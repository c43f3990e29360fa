#pragma once
// A headless velt07 for tests: fresh program and machine folders, scripted dialogs, a recording
// desktop, and a clock in the middle of the tax year.

#include "app/program.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt::testing {

struct ProgramParts {
    TempFolder folder;
    TempFolder machine;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    Program program{dialogs, desktop, folder.folder(), machine.folder(), midYear2007};
};

}  // namespace velt::testing
