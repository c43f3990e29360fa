#pragma once
// The forms-information window Form4, "Veltrane 2007  -  Information For Forms and Documents": the
// party half of the case record. The topic list on the left chooses one panel at a time; a panel is
// built from the catalogue (forminfo/topic_panels.h) when its topic is chosen and removed when
// another is chosen. Every input element of a panel shows its case field and stores its value back
// when it loses the focus (a check box when it is clicked).
//
// | kind | name | caption | twips (left, top, width, height) | tab |
// |---|---|---|---|---|
// | window | Form4 | "Veltrane 2007  -  Information For Forms and Documents" | the main window's place | |
// | list | List1 | the 32 topic rows | 75, 150, 2865, 6300 | 0 |
// | label array | Label1 | panel labels 1 to 17 | by panel | |
// | text array | Text1 | panel boxes 1 to 32 | by panel | 1 on, as built |
// | text array | Text2 | 1: the case notes, several lines | by panel | as built |
// | combo array | Combo1 | 1 to 4, no typing | by panel | as built |
// | check array | Check1 | 1 to 6 | by panel | as built |
// | list array | List2 | 1: the children's lines, Courier New 8.25 pt | by panel | as built |
// | button array | Command1 | 1 "Return" (8325, 6210, 990, bold), 2 "Add Child", 3 "Remove", 4 "Remember
// This...", 5 "Clear", 6 "List of Lawyers" | by panel | as built, Return last |
//
// Element 0 of every array is the hidden template the panels' elements are made from.

#include <array>
#include <string>

#include "forminfo/topic_panels.h"
#include "shared/value.h"
#include "shared/windows.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

inline constexpr const char* kForm4Caption = "Veltrane 2007  -  Information For Forms and Documents";

class Form4 : public ui::Form {
  public:
    Form4(ui::Screen& screen, Windows& windows);

    ui::ListBox List1{*this, "List1"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::ComboBox> Combo1{*this, "Combo1"};
    ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
    ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
    ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
    ui::ControlArray<ui::ListBox> List2{*this, "List2"};
    ui::ControlArray<ui::CommandButton> Command1{*this, "Command1"};

    // The topic row whose panel is shown (empty before the first), the element being stored, the
    // custodial colour as read from its file.
    Value v, i, cc;

    // Build the panel of their topic.
    void loadstart();
    void loadpetitioner();
    void loadparentinfo();
    void loademployerinfo();
    void loadlawyerinfo();
    void loadlawfirminfo();
    void loadcountycaseinfo();
    void loadform1();
    void loadform2();
    void loadqadcinfo();
    void loadcopyto();
    // Removes the panel's elements; the Return button stays.
    void unloadcontrols();

    // Each stores the element `i` into its case field when `v` is its topic, and does nothing
    // otherwise.
    void storepetitioner();
    void storetext1v3parentinfo();
    void storetext1v4employerinfo();
    void storetext1v5lawyerinfo();
    void storetext1v6firminfo();
    void storetext1v7countynote();
    void storetext1v14form1();
    void storetext1v21form2();
    void storetext1v30copyto();

    // Reads the custodial colour into `cc`: white, then line 1 of the colour file when it can be read.
    void ccolors();

  private:
    void selectTopic();
    void buildPanel(int row);
    void build(forminfo::Panel panel);
    void buildElements(forminfo::Panel panel);
    void fillPanel(forminfo::Panel panel);
    void storeText(int index);
    void storeTextField(forminfo::Panel panel, int index);
    void keyPress(int index, int& ascii);
    // Whether Text1(index) is a date box of the topic shown.
    bool dateBox(int index) const;
    // A paste into a date box: taken whole as a date, or refused with a note.
    void pasteIntoDate(int index, std::string& pasted);
    void echoName(int index);
    void pressButton(int index);
    void showMainWindow();
    void addChild();
    void removeChild();
    void clearChild();
    void copyChildrenBack();
    int custodialColour() const;
    bool topicIs(int first, int last) const;

    Windows& windows_;
    bool activated_ = false;
    bool building_ = false;
    // Set when the user closes the window: closing it shows the main window.
    bool returnOnUnload_ = false;
    int nextTab_ = 1;
};

}  // namespace velt
