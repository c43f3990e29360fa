#include "documents/preview_window.h"

namespace velt {

Form8::Form8(ui::Screen& screen) : ui::Form(screen, "Form8") {
    setCaption("PREVIEW");
}

}  // namespace velt
