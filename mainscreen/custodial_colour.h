#pragma once
// The custodial colour of the windows (ui/custodial_colour.h).

#include "ui/custodial_colour.h"
