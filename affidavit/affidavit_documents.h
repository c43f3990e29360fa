#pragma once
// The affidavit documents produced from the open case: the financial affidavit (View-Print, the
// document list, the forms menu) and the altered affidavit (the preview's testing menu). Each runs
// the support calculation, takes a snapshot of what it prints, builds the RTF, writes the temporary
// file and shows it in the preview.

#include <functional>
#include <string>

#include "affidavit/affidavit_document.h"
#include "shared/windows.h"

namespace velt {

// The snapshot of the case record, the main window's and the affidavit window's boxes and the lists.
AffidavitCase affidavitCase(Windows& windows);

// dofinancialaffidavit: "~Financial_Affidavit.rtf", or a time-stamped name when that cannot be
// written (at most three tries, then helpviewing). Leaves totalassets and totalex in the record.
void dofinancialaffidavit(Windows& windows);

// deb, the altered affidavit: "~Financial_Affidavit.rtf" only. A file that cannot be written gets
// helpviewing; one written but not shown goes to the word-processor launcher. totalassets becomes 0.
// `load` puts the written file into the preview (the preview's own load when empty).
void deb(Windows& windows, const std::function<bool(const std::string& path)>& load = {});

// The missing-information report of the case and the affidavit's dates, in one message box.
void missinginfo(Windows& windows);

}  // namespace velt
