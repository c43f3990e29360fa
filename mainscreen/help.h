#pragma once
// Help records of the help files (shared/help_file.h).

#include "shared/help_file.h"
