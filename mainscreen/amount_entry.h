#pragma once
// Entry of amounts (ui/numeric_entry.h).

#include "ui/numeric_entry.h"
