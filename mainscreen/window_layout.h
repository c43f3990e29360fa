#pragma once
// The shell's small windows open with a layout table (ui/control_layout.h).

#include "mainscreen/main_window.h"
#include "ui/control_layout.h"
