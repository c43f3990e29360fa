/*
 * Sets up the overrides window and ties its controls to the shared Windows object. The constructor
 * places the controls, attaches the handlers and only then writes the start-up values. After that,
 * leaving a box, clicking a check box or pressing Clear ends in calc() followed by split(), the
 * same order each time. Done and losing activation share one way out, which brings the main window
 * back, while help depends on the row selected in the main window's navigation list.
 */
#include "calculation/overrides_window.h"

#include "calculation/input_controls.h"
#include "shared/help_file.h"
#include "ui/controls.h"
#include "ui/custodial_colour.h"
#include "ui/dialogs.h"
#include "ui/numeric_entry.h"

namespace velt {
namespace {

constexpr const char* kExplanation =
    "This allows you to decide whether or not spousal support payments are automatically deducted when "
    "determining state and federal taxes.\r\r"
    "The program, by default, automatically lowers the taxable income by the amount of spousal support "
    "entered into the 'Other Deductions' category.\r\r"
    "If you check this box, any spousal support enterd into 'Other Deductions' will not be removed from "
    "taxable income.\r\r"
    "Note that this pertains only to those who pay spousal support and not to those who receive spousal "
    "support income.";

// Position, counted from 0, of this window's own row in the navigation list; help() compares the
// selected row with it, so it has to follow a change in the list's order.
constexpr int kOverridesRow = 8;

}  // namespace

Form11::Form11(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form11"), windows_(windows) {
    setCaption("Veltrane 2007");
    setButtons(false, false, false, false);
    setBackColor(0xA0C4E2);  // &H00A0C4E2&
    move(0, 0, 5370, 6705);
    keyPreview = true;
    applyControlLayout(*this, kForm11Layout);
    Label7.setFontBold(true);
    Label46.setForeColor(0xC00000);  // &H00C00000&
    Label6.setBorderStyle(1);
    Label6.setBackColor(0xB1D0FE);  // &H00B1D0FE&
    Label6.zOrder(1);
    Label9.setBackColor(0x404080);  // &H00404080&
    Label9.zOrder(1);
    Command4.setFontSize(7);
    seeThroughLabels(*this, {&Label9});
    // These captions lie inside the area of Label6 (top 2400 to 4440 in the frame), so their
    // stacking order relative to it decides whether they can be read.
    for (ui::Control* row :
         std::initializer_list<ui::Control*>{&Label5, &Label42, &Label43, &Label44, &Label45})
        row->zOrder(0);
    for (ui::TextBox* box : {&Text31, &Text32, &Text37, &Text38, &Text39, &Text40, &Text41, &Text42, &Text43,
                             &Text44, &Text73, &Text74}) {
        box->setMaxLength(10);
        box->setAlignment(ui::Alignment::Right);
    }
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
        box->setAlignment(ui::Alignment::Right);
    // Text73 and Text74 occupy the same strip as the top of the child care panel. They are hidden
    // but still get handlers below, and Clear empties them too.
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&Text73, &Text74, &Label92})
        hidden->setVisible(false);

    // Enter moves on to the next box; the hidden earned-income boxes lead back into the rows.
    const std::vector<ui::TextBox*> order = boxes();
    // Captures the order by value, and each key handler below holds its own copy of this function,
    // because the constructor's locals are gone by the time a key is pressed.
    auto nextOf = [this, order](ui::TextBox* box) -> ui::TextBox* {
        if (box == &Text73) return &Text40;
        if (box == &Text74) return &Text1;
        // The list runs down the left column, then the right one, and wraps: Text8 has index 17 of
        // 18, and (17 + 1) % 18 = 0 leads back to Text31.
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] == box) return order[(k + 1) % order.size()];
        return &Text31;
    };
    for (ui::TextBox* box :
         {&Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text40, &Text41, &Text42, &Text43,
          &Text44, &Text74, &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8}) {
        box->onKeyPress = [box, nextOf](int& ascii) {
            if (ascii == ui::key::Enter) {
                // Zero swallows the key, and the return keeps Enter away from the numeric filter.
                ascii = 0;
                nextOf(box)->setFocus();
                return;
            }
            filterNumeric(box->text(), ascii, NumericFilter::Plain);
        };
        box->onLostFocus = [this, box] {
            // Empty text has to stay empty, since that is what marks a box as no override; the
            // recalculation still runs, so emptying a box takes effect.
            if (!box->text().empty()) box->setText(amountFormat(box->text()));
            windows_.calc();
            windows_.split();
        };
    }
    // The spousal-support switch changes the taxes as much as a box does: the support shown follows it.
    for (ui::CheckBox* check : {&Check1, &Check2, &Check3}) {
        check->onClick = [this] {
            // While a client file is being read, a changed check box must not start a calculation
            // on half-loaded inputs.
            if (windows_.readingClientFile()) return;
            windows_.calc();
            windows_.split();
        };
    }
    // Clear takes every override away, so the support is calculated without them at once.
    Command3.onClick = [this] {
        // One calculation follows the whole loop, not one for each box. The hidden boxes are
        // listed here because boxes() leaves them out; the check boxes keep their values.
        for (ui::TextBox* box :
             {&Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text1,  &Text2,  &Text3,  &Text4,
              &Text5,  &Text6,  &Text7,  &Text8,  &Text40, &Text41, &Text42, &Text43, &Text44, &Text74})
            box->setText("");
        windows_.calc();
        windows_.split();
    };
    Command4.onClick = [this] {
        dialogs().msgBox(kExplanation);
        Text31.setFocus();
    };
    Command1.onClick = [this] { help(); };
    for (ui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label40,
                             &Label42, &Label43, &Label44, &Label45, &Label92})
        label->onClick = [this] { help(); };
    Label46.onClick = [this] { windows_.ident(); };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F1) {
            keyCode = 0;
            help();
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            hide();
        }
    };
    auto leave = [this] {
        windows_.mainWindow().show();
        hide();
    };
    Command2.onClick = leave;
    onDeactivate = leave;
    // Colour and position are renewed at each activation, so changes made meanwhile are picked up:
    // a main window at left 400 puts this one at 3000.
    onActivate = [this] {
        ccolors();
        const ui::Form& main = windows_.mainWindow();
        move(main.left() + 2600, main.top(), width(), height());
    };
    // Comes after the layout and the handlers, so a handler that one of these writes triggers is
    // already in place.
    calculation::putToStartup(*this, form11Inputs());
}

std::vector<ui::TextBox*> Form11::boxes() {
    return {&Text31, &Text32, &Text37, &Text38, &Text39, &Text40, &Text41, &Text42, &Text43,
            &Text44, &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8};
}

void Form11::ccolors() {
    const std::optional<int> colour = custodialColour();
    // Without a custodial colour the boxes keep the background they have.
    if (!colour) return;
    for (ui::TextBox* box :
         {&Text40, &Text41, &Text42, &Text43, &Text44, &Text74, &Text5, &Text6, &Text7, &Text8})
        box->setBackColor(*colour);
}

void Form11::help() {
    const int row = windows_.navigationList().listIndex();
    const HelpLookup found = findhelp(windows_.folder(), kHelpFile, row);
    if (found.status == HelpLookup::Unavailable) return;
    if (found.status == HelpLookup::NotFound) {
        dialogs().msgBox("No help is available for this subject", ui::Buttons::OK, ui::Icon::None, 0,
                         "Sorry");
        return;
    }
    dialogs().msgBox(found.body, ui::Buttons::OK, ui::Icon::None, 0, "Help - " + found.title);
    // Losing activation hides this window through the handler set in the constructor, so it is
    // shown again after the message, but only if its own row is still selected.
    if (windows_.navigationList().listIndex() == kOverridesRow) show();
}

}  // namespace velt
