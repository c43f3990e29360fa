#pragma once
// The list of lawyers Form10: the firm's lawyers with their PINs, kept in vltlawy.txt
// (forminfo/lawyer_list.h). A double click puts a lawyer's name and PIN into the case and returns
// to the main window. The window closes when it loses the activation and is read afresh from the
// file at each opening.
//
// | kind | name | caption | twips (left, top, width, height) | tab |
// |---|---|---|---|---|
// | window | Form10 | "List of Lawyers" | 8280 x 3045 | |
// | label | Label3 | "    List of Lawyers   " (bordered, centred) | 3570, 105, 1380, 255 | |
// | label | Label1 | "Lawyer Name" | 105, 525, 1500, 210 | |
// | list | List1 | the entries, sorted, fixed-pitch | 105, 735, 7995, 1410 | 0 |
// | label | Label2 | " To select a lawyer, double-click on the lawyer name " (bordered) | 2310, 2205, 3900,
// 255 | | | button | Command1 | "Add" | 1155, 2625, 1215, 330 | 1 | | button | Command2 | "Delete" | 3045,
// 2625, 1215, 330 | 2 | | button | Command4 | "Help!" | 4725, 2625, 1215, 330 | 3 | | button | Command3 |
// "RETURN" (bold) | 6300, 2625, 1215, 330 | 4 |

#include "shared/text_file.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class Form10 : public ui::Form {
  public:
    Form10(ui::Screen& screen, Windows& windows);

    ui::Label Label3{*this, "Label3"};
    ui::Label Label1{*this, "Label1"};
    ui::ListBox List1{*this, "List1"};
    ui::Label Label2{*this, "Label2"};
    ui::CommandButton Command1{*this, "Command1"};  // Add
    ui::CommandButton Command2{*this, "Command2"};  // Delete
    ui::CommandButton Command4{*this, "Command4"};  // Help!
    ui::CommandButton Command3{*this, "Command3"};  // RETURN

    // Writes the bytes of vltlawy.txt (tests put in a failing one).
    ByteWriter writer = writeAll;

  private:
    void open();
    void add();
    void remove();
    void choose();
    void help();
    // Rewrites the file from the list; false when it could not be written (the old file stays whole).
    bool save();

    Windows& windows_;
    bool opened_ = false;
};

}  // namespace velt
