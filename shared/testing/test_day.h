#pragma once
// The day the tests' programs believe it is: a day of the tax year the program computes, before the
// out-of-date reminder of its last weeks.

#include "shared/date.h"

namespace velt::testing {

inline Date midYear2007() {
    return {15, 6, 2007};
}

}  // namespace velt::testing
