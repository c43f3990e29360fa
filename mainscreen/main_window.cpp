#include "mainscreen/main_window.h"

#include <string>

namespace velt {
namespace {

void fillCounts(ui::ComboBox& box, int from) {
    box.setStyle(ui::ComboBox::DropDownList);
    for (int n = from; n <= 15; ++n)
        box.addItem(std::to_string(n));
}

void fillItems(ui::ComboBox& box, std::initializer_list<const char*> items) {
    box.setStyle(ui::ComboBox::DropDownList);
    for (const char* item : items)
        box.addItem(item);
}

}  // namespace

Form1::Form1(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form1"), windows_(windows) {
    // The update check finds the running main program by the beginning of this caption.
    setCaption("VELTRANE 2007 - MAIN SCREEN - TORVIK & MAYHEW PUBLISHING");
    move(0, 0, 9780, 7230);

    Text1.setMaxLength(30);
    Text2.setMaxLength(30);
    for (ui::TextBox* amount : amountFields()) {
        amount->setMaxLength(10);
        amount->setAlignment(ui::Alignment::Right);
    }
    for (ui::ComboBox* count : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo15, &Combo17})
        fillCounts(*count, 0);
    fillCounts(Combo13, 1);
    for (ui::ComboBox* answer : {&Combo7, &Combo8, &Combo9, &Combo10})
        fillItems(*answer, {"No", "Yes"});
    for (ui::ComboBox* status : {&Combo11, &Combo12})
        fillItems(*status, {"Single", "Head of House", "Married-Separated"});
    Combo14.setStyle(ui::ComboBox::DropDownList);
    // The EIC children lists and boxes are kept with the case but never used.
    for (ui::Control* unused :
         std::initializer_list<ui::Control*>{&Combo3, &Combo6, &Check4, &Check8, &Check12, &Check16})
        unused->setEnabled(false);
    Combo3.setVisible(false);
    Combo6.setVisible(false);
    List2.setVisible(false);
    List3.setVisible(false);
    for (const char* period : {"Yearly", "Monthly", "Biweekly", "Weekly"})
        List3.addItem(period);
    Label94.setCaption("Monthly Support Amount");
    Label40.setVisible(false);
    Label8.setVisible(false);
    resetInputs();
}

std::vector<ui::TextBox*> Form1::amountFields() {
    return {&Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11, &Text12,
            &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22,
            &Text23, &Text24, &Text25, &Text26, &Text28, &Text30, &Text34, &Text36};
}

void Form1::resetInputs() {
    for (ui::TextBox* box : {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,
                             &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
                             &Text19, &Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27,
                             &Text28, &Text29, &Text30, &Text33, &Text34, &Text35, &Text36})
        box->setText("");
    for (ui::CheckBox* counts : {&Check1, &Check2, &Check3, &Check5, &Check6, &Check7, &Check9, &Check10,
                                 &Check11, &Check13, &Check14, &Check15})
        counts->setValue(1);
    for (ui::CheckBox* eic : {&Check4, &Check8, &Check12, &Check16})
        eic->setValue(0);
    for (ui::ComboBox* zero : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo6, &Combo15, &Combo17})
        zero->setText("0");
    Combo5.setText("1");
    for (ui::ComboBox* no : {&Combo7, &Combo8, &Combo9, &Combo10})
        no->setText("No");
    Combo11.setText("Single");
    Combo12.setText("Head of House");
    Combo13.setText("1");
    Combo14.setText("0 to 127");
    List2.clear();
}

}  // namespace velt
