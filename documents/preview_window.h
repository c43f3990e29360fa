#pragma once
// The preview window Form8: for now its public values that the calculation reads.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form8 | "PREVIEW" | | | |

#include "shared/value.h"
#include "ui/form.h"

namespace velt {

class Form8 : public ui::Form {
  public:
    explicit Form8(ui::Screen& screen);

    // The twenty-percent preset: on (above 0) and which parents it applies to (1 = yes).
    Value twentypercent, twentypercentnc, twentypercentc;
};

}  // namespace velt
