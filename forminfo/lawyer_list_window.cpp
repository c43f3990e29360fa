/*
 * Runs the window that keeps the list of lawyers and hands the chosen one to the case. The first
 * activation places the window and fills List1 from the file; from then on List1 is the working
 * copy, and add() and remove() change it first and then have save() write the whole of it back. A
 * double click copies the selected entry's name and PIN into the case record and shows the main
 * window. Losing the activation unloads the window, so code that shows another window must expect
 * this one to be unloaded by the time the call returns.
 */
#include "forminfo/lawyer_list_window.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "documents/document_window.h"
#include "forminfo/forms_information_window.h"
#include "forminfo/lawyer_list.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace velt {
namespace {

// The number the list's write failure is reported with: the file could not be written.
constexpr int kFileAccessError = 75;

// The limit of 40 named here and the 20 in the next prompt are plain text; they have to be changed
// together with kLawyerNameColumns and kLawyerPinColumns.
constexpr const char* kAddPrompt =
    "You will be first asked to enter the lawyer's name and then PIN or identification number. The "
    "information will be stored for you to select from at another time. If you make a mistake, delete the "
    "name and re-enter the information again.\r\rEnter the name of the lawyer as you would like it to appear "
    "up to a maximum of 40 characters.";
constexpr const char* kPinPrompt =
    "Enter the PIN or identification number for this lawyer (20 characters max).";
constexpr const char* kHelp =
    "This feature allows you to enter in the names and PIN's of different lawyers who might be using the "
    "program.  This is helpful in large firms where many different people are using this program.\r\r"
    "To select a lawyer, DOUBLE-CLICK on the name and the lawyer's name and PIN will automatically be "
    "inserted into the program. This lawyer will then appear on any forms produced by the program.\r\r"
    "Note: This program can 'remember' the name of the last lawyer to use it so that when the program is "
    "restarted, the lawyer's name may need to be changed.\r\r"
    "To delete a name, simply highlight the name and click DELETE\r"
    "To add a name, simply click ADD and enter the lawyers name and afterwards enter the PIN.";

}  // namespace

Form10::Form10(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form10"), windows_(windows) {
    setCaption("List of Lawyers");
    setBorderStyle(1);
    setButtons(false, false, false);
    move(0, 0, 8280, 3045);

    Label3.setCaption("    List of Lawyers   ");
    Label3.setBorderStyle(1);
    Label3.setAlignment(ui::Alignment::Center);
    Label3.move(3570, 105, 1380, 255);
    Label1.setCaption("Lawyer Name");
    Label1.move(105, 525, 1500, 210);
    // Sorting by the list box also sets the order of the file, because save() writes the items as
    // they stand here.
    List1.setSorted(true);
    // The entries are padded with spaces into columns, which line up only in a fixed-pitch font.
    List1.setFontName("Courier New");
    List1.move(105, 735, 7995, 1410);
    List1.setTabIndex(0);
    Label2.setCaption(" To select a lawyer, double-click on the lawyer name ");
    Label2.setBorderStyle(1);
    Label2.move(2310, 2205, 3900, 255);
    // Tab numbers 1 to 4 follow the order of this table, which runs from left to right on the
    // window; that is why Command4 comes before Command3.
    int tab = 1;
    for (auto [button, caption, left] :
         {std::tuple{&Command1, "Add", 1155}, std::tuple{&Command2, "Delete", 3045},
          std::tuple{&Command4, "Help!", 4725}, std::tuple{&Command3, "RETURN", 6300}}) {
        button->setCaption(caption);
        button->move(left, 2625, 1215, 330);
        button->setTabIndex(tab++);
    }
    Command3.setFontBold(true);

    Command1.onClick = [this] { add(); };
    Command2.onClick = [this] { remove(); };
    Command4.onClick = [this] { help(); };
    for (ui::Label* label : {&Label1, &Label2, &Label3})
        label->onClick = [this] { Command4.press(); };
    Command3.onClick = [this] { unload(); };
    List1.onDblClick = [this] { choose(); };
    onActivate = [this] { open(); };
    // Any other window taking the activation closes the list; its own questions do not.
    onDeactivate = [this] {
        // Unloading can itself take the activation away, so a window already unloaded is not
        // unloaded a second time.
        if (!unloaded()) unload();
    };
}

void Form10::open() {
    // The activation can come back after one of the window's own messages. Without this flag the
    // file would then be read again and its entries added twice.
    if (opened_) return;
    opened_ = true;
    Form4& information = windows_.form4();
    setLeft(information.left() + 1000);
    setTop(information.top() + 500);
    for (const std::string& entry : readLawyerList(windows_.folder()))
        List1.addItem(entry);
    if (List1.listCount() > 0) List1.setListIndex(0);
}

void Form10::add() {
    // A cancelled box counts as an empty text. For the name that ends the Add; for the PIN it does
    // not, and the lawyer is entered with an empty PIN.
    const std::optional<std::string> typed = dialogs().inputBox(kAddPrompt);
    const Shortened name = shortenTo(typed.value_or(""), kLawyerNameColumns);
    if (name.cut) dialogs().msgBox("Name has been shortened to 40 characters!");
    if (name.text.empty()) return;
    const Shortened pin = shortenTo(dialogs().inputBox(kPinPrompt).value_or(""), kLawyerPinColumns);
    if (pin.cut) dialogs().msgBox("PIN has been shortened to 20 characters!");
    const std::string entry = lawyerEntry(name.text, pin.text);
    // An entry with an empty PIN is the name padded to 40 columns plus 20 blanks. Cutting off
    // those 20 leaves the padded name: "Zed Young" is shown with 31 spaces after it.
    std::string shownName = lawyerEntry(name.text, "");
    shownName.resize(shownName.size() - static_cast<size_t>(kLawyerPinColumns));
    if (dialogs().msgBox("You have entered: \r\rLawyer: " + shownName + "\rPIN:          " + pin.text +
                             "\r\rIs this correct?",
                         ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    List1.addItem(entry);
    // The entry stays in the list shown when the file cannot be written.
    if (!save())
        dialogs().msgBox("An error occurred in area: " + std::to_string(kFileAccessError) +
                         "-0\r\rIf this error continues, you may need to manually delete a file called " +
                         kLawyerFile + ".");
}

void Form10::remove() {
    if (List1.listIndex() < 0) {
        dialogs().msgBox("Select someone to remove by clicking the name once");
        return;
    }
    if (dialogs().msgBox("This will remove " + entryName(List1.text()) + " from the list.\r\rProceed?",
                         ui::Buttons::OKCancel) == ui::Answer::OK)
        List1.removeItem(List1.listIndex());
    // A file that cannot be written is not brought up to date; the list shows the deletion.
    (void)save();
    // Selecting the first row gives the next Delete an entry to work on. An empty list keeps index
    // -1, which leads to the hint at the top.
    if (List1.listCount() > 0) List1.setListIndex(0);
}

// Success is reduced to a bool, so the callers learn that the write failed but not why.
bool Form10::save() {
    return static_cast<bool>(writeLawyerList(windows_.folder(), List1.items(), writer));
}

void Form10::choose() {
    if (List1.listIndex() < 0) return;
    // The record is filled before the main window is shown, because show() can unload this window
    // through onDeactivate. The check at the end covers the case where it did not.
    CaseRecord& record = windows_.record();
    record.lawyername = entryName(List1.text());
    record.lawyerpin = entryPin(List1.text());
    windows_.mainWindow().show();
    if (!unloaded()) unload();
}

void Form10::help() {
    dialogs().msgBox(kHelp);
}

}  // namespace velt
