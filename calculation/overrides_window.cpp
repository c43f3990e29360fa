#include "calculation/overrides_window.h"

namespace velt {

Form11::Form11(ui::Screen& screen) : ui::Form(screen, "Form11") {
    setCaption("Veltrane 2007");
    move(0, 0, 5370, 6705);
    for (ui::TextBox* box : {&Text31, &Text32, &Text37, &Text38, &Text39, &Text40, &Text41, &Text42, &Text43,
                             &Text44, &Text73, &Text74}) {
        box->setMaxLength(10);
        box->setAlignment(ui::Alignment::Right);
    }
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
        box->setAlignment(ui::Alignment::Right);
    Text73.setVisible(false);
    Text74.setVisible(false);
    Check1.setCaption(
        "When checked, prevents the program from removing spousal support from taxable income.");
}

}  // namespace velt
