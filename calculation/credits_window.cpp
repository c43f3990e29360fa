#include "calculation/credits_window.h"

#include "calculation/input_controls.h"

#include <string>

namespace velt {

Form7::Form7(ui::Screen& screen) : ui::Form(screen, "Form7") {
    setCaption("ADDITIONAL TAX CREDITS & SURCHARGES");
    move(0, 0, 5250, 6150);
    for (ui::TextBox* description : {&Text1, &Text3, &Text5, &Text7})
        description->setMaxLength(25);
    for (ui::TextBox* amount : {&Text2, &Text4, &Text6, &Text8}) {
        amount->setMaxLength(10);
        amount->setAlignment(ui::Alignment::Right);
    }
    for (ui::ComboBox* dependents : {&Combo1, &Combo2}) {
        dependents->setStyle(ui::ComboBox::DropDownList);
        for (int n = 0; n <= 15; ++n)
            dependents->addItem(std::to_string(n));
    }
    // The district lists get their items from the surtax list at start-up or activation.
    for (ui::ComboBox* district : {&Combo3, &Combo4}) {
        district->setStyle(ui::ComboBox::DropDownCombo);
        district->setSorted(true);
    }
    Check1.setCaption("Check this box to prevent automatic updating --->");
    calculation::putToStartup(*this, calculation::form7Inputs());
}

}  // namespace velt
