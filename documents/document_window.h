#pragma once
// The document window Form5. It holds the case record: the case's fields are its public variables.
//
// | kind | name | caption | twips (left, top, width, height) | container | tab |
// |---|---|---|---|---|---|
// | window | Form5 | "VIEWING AND PRINTING" | | | |
// | check | Check1 | "Form 1 - Show uncovered medical percentage" | | | |
// | check | Check2 | "Form 1 - Show weekly child support amount" | | | |

#include "shared/case_record.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class Form5 : public ui::Form, public CaseRecord {
  public:
    Form5(ui::Screen& screen, Windows& windows);

    ui::CheckBox Check1{*this, "Check1"};
    ui::CheckBox Check2{*this, "Check2"};

    // The two worksheet options from their settings files (vlt-weekly.txt, vlt-medpercent.txt), and
    // the forms menu's rows that show them: at load, and again when Start Over makes a new case.
    void readWorksheetOptions();

    // The support calculation of the case (see calculation/calc_run.h).
    void calc();

  private:
    Windows& windows_;
};

}  // namespace velt
