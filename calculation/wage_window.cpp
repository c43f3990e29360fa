/*
 * Multiplies the hours and wages typed for two parents into yearly amounts and hands one of them
 * to the main window. A Column bundles one parent's boxes and labels, so both parents share the
 * same handlers. Each change in a box runs showYearly; a "Use This" click runs useThis, which
 * enters the amount before it recalculates. Leaving the window only hides it.
 */
#include "calculation/wage_window.h"

#include "shared/numbers.h"
#include "ui/custodial_colour.h"
#include "ui/numeric_entry.h"

namespace velt {
namespace {

constexpr const char* kMoney = "$##,##0.00";
constexpr double kWeeksPerYear = 52;

}  // namespace

Form9::Form9(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form9"), windows_(windows) {
    setCaption("");
    setButtons(false, false, false, false);
    setBorderStyle(3);  // fixed dialog
    move(0, 0, 4740, 4635);
    keyPreview = true;
    applyControlLayout(*this, kForm9Layout);
    Label1.setBorderStyle(1);
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    Label9.setForeColor(0xC00000);  // &H00C00000&
    Command3.setFontBold(true);
    seeThroughLabels(*this);

    const Column noncustodial{&Text1, &Text2, &Text3, &Text4, &Label10, &Label7};
    const Column custodial{&Text5, &Text9, &Text7, &Text8, &Label11, &Label8};
    // The handlers capture the column by value, since both columns are locals that end with the
    // constructor.
    for (const Column& column : {noncustodial, custodial}) {
        for (ui::TextBox* box : {column.hours, column.wage, column.overtime, column.overtimeWage}) {
            box->setAlignment(ui::Alignment::Right);
            box->onKeyPress = [box](int& ascii) { filterNumeric(box->text(), ascii, NumericFilter::Capped); };
            box->onChange = [this, column] { showYearly(column); };
        }
        // Replaces the handler the loop above gave the wage box, hence the showYearly call here. A
        // wage of 10 also shows $15.00.
        column.wage->onChange = [this, column] {
            showYearly(column);
            column.timeAndAHalf->setCaption(formatNumber(val(column.wage->text()) * 1.5, kMoney));
        };
    }
    Command1.onClick = [this, noncustodial] { useThis(noncustodial, true); };
    Command2.onClick = [this, custodial] { useThis(custodial, false); };
    Command3.onClick = [this] { hide(); };
    Label9.onClick = [this] { windows_.ident(); };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Escape) return;
        keyCode = 0;
        hide();
    };
    // Cancels the close and hides instead, so the form and its entries stay for the next showing.
    onQueryUnload = [this](int& cancel, int) {
        cancel = 1;
        hide();
    };
    onDeactivate = [this] { hide(); };
    onActivate = [this] {
        const ui::Form& main = windows_.mainWindow();
        move(main.left() + 2900, main.top() + 500, width(), height());
        ccolors();
    };
}

// Hours 40 at 10 and overtime 5 at 15 give (400 + 75) * 52 = 24,700, shown as $24,700.00.
double Form9::showYearly(const Column& column) {
    const double yearly = (val(column.hours->text()) * val(column.wage->text()) +
                           val(column.overtime->text()) * val(column.overtimeWage->text())) *
                          kWeeksPerYear;
    column.yearly->setCaption(formatNumber(yearly, kMoney));
    return yearly;
}

void Form9::useThis(const Column& column, bool noncustodial) {
    const double yearly = showYearly(column);
    // Written as the amount boxes show every amount.
    windows_.enterMainInput(noncustodial ? "Text3" : "Text4", formatNumber(yearly, "###0.00"));
    windows_.calc();
    windows_.split();
}

// Without a custodial colour the boxes keep the background they have.
void Form9::ccolors() {
    const std::optional<int> colour = custodialColour();
    if (!colour) return;
    for (ui::TextBox* box : {&Text5, &Text9, &Text7, &Text8})
        box->setBackColor(*colour);
}

}  // namespace velt
