/*
 * Shows one panel of case fields at a time, chosen from the topic list, and writes edits back to
 * the case record. Choosing a row removes the old panel, creates the new elements from the
 * catalogue's layout and then fills them from the record and the main window's inputs. Event
 * handlers put the element's index in `i`, and the store methods compare `v`, the row whose panel
 * was built, with their own topic before writing. While building_ is set, the handlers that would
 * react to values being filled in hold still.
 */
#include "forminfo/forms_information_window.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "documents/document_window.h"
#include "forminfo/child_entry.h"
#include "forminfo/date_mask.h"
#include "forminfo/lawyer_list_window.h"
#include "shared/settings.h"
#include "shared/stored_colour.h"
#include "shared/strings.h"
#include "ui/custodial_colour.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

using forminfo::Panel;

constexpr int kBackColor = 0xE0E0E0;
constexpr int kTopicListColor = 0xE9E2CD;  // stored &H00E9E2CD: red CD, green E2, blue E9
// 0xFFFFFF; `cc` holds this when the colour file yields no line.
constexpr int kWhite = 16777215;
// Upper bound of the removal loop in unloadcontrols: an element with a higher index would stay
// loaded when the panel changes.
constexpr int kLastElement = 50;

// Converts by number alone, so both enumerations must give the same alignment the same value.
ui::Alignment alignment(forminfo::Align align) {
    return static_cast<ui::Alignment>(static_cast<int>(align));
}

}  // namespace

// Sets up only the topic list, the hidden templates and the handlers; no panel exists until a row
// is selected. The form keeps a reference to `windows`, which must outlive it.
Form4::Form4(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form4"), windows_(windows) {
    setCaption(kForm4Caption);
    setBorderStyle(1);
    setButtons(true, false, true);
    setBackColor(kBackColor);
    // Lets onKeyDown below see Escape whichever control has the focus.
    keyPreview = true;
    move(0, 0, 9780, 7230);

    List1.move(75, 150, 2865, 6300);
    List1.setBackColor(kTopicListColor);
    List1.setForeColor(ui::color::Black);
    List1.setTabIndex(0);
    for (const forminfo::Topic& topic : forminfo::topics())
        List1.addItem(topic.text);

    // The templates the panels' elements are made from.
    ui::Label& label = Label1.load(0);
    label.setBackStyle(0);
    Combo1.load(0).setStyle(ui::ComboBox::DropDownList);
    Text1.load(0).setBackColor(ui::color::White);
    ui::TextBox& notes = Text2.load(0);
    notes.setBackColor(ui::color::White);
    notes.setMultiLine(true);
    notes.setScrollBars(2);
    Check1.load(0);
    ui::ListBox& children = List2.load(0);
    children.setFontName("Courier New");
    children.setFontSize(8.25);
    Command1.load(0);
    // The templates stay hidden; place() in buildElements makes each element taken from them
    // visible.
    for (ui::Control* model : std::initializer_list<ui::Control*>{
             &Label1(0), &Combo1(0), &Text1(0), &Text2(0), &Check1(0), &List2(0), &Command1(0)})
        model->setVisible(false);

    List1.onClick = [this] { selectTopic(); };
    Text1.onKeyPress = [this](int index, int& ascii) { keyPress(index, ascii); };
    Text1.onChange = [this](int index) { echoName(index); };
    Text1.onLostFocus = [this](int index) { storeText(index); };
    // `i` is not set here, so the store also rewrites the box that `i` last named, with the text
    // it shows now.
    Text2.onLostFocus = [this](int) { storetext1v7countynote(); };
    Check1.onClick = [this](int index) {
        // fillPanel sets the check boxes itself, and that must not be stored as if the user had
        // clicked.
        if (building_) return;
        i = index;
        storetext1v21form2();
    };
    // A code of 0 drops the key, so typing cannot alter the choice.
    Combo1.onKeyPress = [](int, int& ascii) { ascii = 0; };
    // Moving the focus to the topic list makes the combo lose it, so a role is stored by
    // onLostFocus as soon as it is picked, not when the user next moves on.
    Combo1.onClick = [this](int) {
        if (!building_) List1.setFocus();
    };
    Combo1.onLostFocus = [this](int index) {
        i = index;
        if (topicIs(forminfo::row::Petitioner, forminfo::row::Petitioner)) storepetitioner();
    };
    Command1.onClick = [this](int index) { pressButton(index); };

    onActivate = [this] {
        // Coming back from the list of lawyers changes nothing.
        if (activated_) return;
        activated_ = true;
        // Index 1 lies outside the range of buttons that unloadcontrols removes, so Return is
        // loaded once and serves every panel.
        if (!Command1.exists(1)) {
            ui::CommandButton& back = Command1.load(1);
            back.setCaption("Return");
            back.move(8325, 6210, 990, forminfo::kButtonHeight);
            back.setFontBold(true);
            back.setTabIndex(1000);
            back.setVisible(true);
        }
        // With no row chosen yet, takes the Start row; its panel is built by selectTopic through
        // List1.onClick.
        if (List1.listIndex() < 0) List1.setListIndex(forminfo::row::Start);
        const ui::Form& main = windows_.mainWindow();
        move(main.left(), main.top(), main.width(), main.height());
        // Panels built after this take their custodial colour from `cc`.
        ccolors();
    };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Escape) return;
        keyCode = 0;
        showMainWindow();
    };
    // The close box closes the window and goes back to the main window, whose activation finishes
    // closing this one.
    onQueryUnload = [this](int&, int mode) {
        // Only the close box sets the flag. An unload from code, such as the one in
        // showMainWindow, leaves it false, so the main window is not shown a second time.
        if (mode == ui::unloadmode::FormControlMenu) returnOnUnload_ = true;
    };
    onUnload = [this](int&) {
        if (!returnOnUnload_) return;
        // Cleared before show(): the main window's activation closes this window and could reach
        // this handler again while the flag is still set.
        returnOnUnload_ = false;
        windows_.mainWindow().show();
    };
}

// ----- topics and panels ------------------------------------------------------------------------

void Form4::selectTopic() {
    // `v` is the row whose panel was built, not always the row highlighted. Moving within a group
    // returns early and leaves `v` at the row first chosen, which is why several store methods
    // accept a range of rows.
    const int row = List1.listIndex();
    if (!v.isEmpty()) {
        const int shown = static_cast<int>(v.num());
        // The panel shown already holds every field of its group.
        if (row == shown || forminfo::sameGroup(row, shown)) return;
    }
    buildPanel(row);
}

void Form4::buildPanel(int row) {
    unloadcontrols();
    const std::vector<forminfo::Topic>& rows = forminfo::topics();
    // Set after the old elements are gone, so a lost-focus event during their removal would still
    // be stored under the old topic. Set before the range check, so a row of -1 also counts as
    // shown, with an empty panel.
    v = row;
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    switch (rows[static_cast<size_t>(row)].panel) {
        case Panel::Start:
            loadstart();
            break;
        case Panel::Petitioner:
            loadpetitioner();
            break;
        case Panel::Parents:
            loadparentinfo();
            break;
        case Panel::Employers:
            loademployerinfo();
            break;
        case Panel::Lawyer:
            loadlawyerinfo();
            break;
        case Panel::LawFirm:
            loadlawfirminfo();
            break;
        case Panel::CountyCase:
            loadcountycaseinfo();
            break;
        case Panel::Form1:
            loadform1();
            break;
        case Panel::Form2:
            loadform2();
            break;
        case Panel::Children:
            loadqadcinfo();
            break;
        case Panel::CopyTo:
            loadcopyto();
            break;
        case Panel::Form1Text:
        case Panel::Form2Text:
        case Panel::CoverText:
            build(rows[static_cast<size_t>(row)].panel);
            break;
        case Panel::None:
            break;
    }
}

// The load methods only build. buildPanel removes the old panel and sets `v` first; called on
// their own they leave `v` as it was, and the store methods would still follow the earlier topic.
void Form4::loadstart() {
    build(Panel::Start);
}
void Form4::loadpetitioner() {
    build(Panel::Petitioner);
}
void Form4::loadparentinfo() {
    build(Panel::Parents);
}
void Form4::loademployerinfo() {
    build(Panel::Employers);
}
void Form4::loadlawyerinfo() {
    build(Panel::Lawyer);
}
void Form4::loadlawfirminfo() {
    build(Panel::LawFirm);
}
void Form4::loadcountycaseinfo() {
    build(Panel::CountyCase);
}
void Form4::loadform1() {
    build(Panel::Form1);
}
void Form4::loadform2() {
    build(Panel::Form2);
}
void Form4::loadqadcinfo() {
    build(Panel::Children);
}
void Form4::loadcopyto() {
    build(Panel::CopyTo);
}

// Elements are created before they are filled, because fillPanel addresses them by index.
// building_ covers both steps, so values put in by the program are not taken for the user's.
void Form4::build(Panel panel) {
    building_ = true;
    try {
        try {
            buildElements(panel);
        } catch (const std::logic_error&) {
            // An element of the panel was there already: start from an empty panel area.
            unloadcontrols();
            // Tried once more only: a second failure goes to the outer handler and the panel is
            // not filled.
            buildElements(panel);
        }
        fillPanel(panel);
    } catch (const std::exception&) {
        // The selection ends; what was built stays.
    }
    // Also reached after a failure, since the handler above ends the exception. Left true, it
    // would keep check boxes and name boxes from passing on what the user enters.
    building_ = false;
}

void Form4::buildElements(Panel panel) {
    const forminfo::PanelLayout& layout = forminfo::panelLayout(panel);
    // The tab order is the order of the calls to place(): labels, combos, boxes, notes, checks,
    // list, buttons. nextTab_ runs on from one panel to the next.
    auto place = [this](ui::Control& c, int left, int top, int width, int height) {
        c.move(left, top, width, height);
        c.setTabIndex(nextTab_++);
        c.setVisible(true);
    };
    for (const forminfo::PanelLabel& l : layout.labels) {
        // A std::logic_error from loading an index that is already present is what build() answers
        // by clearing the area and starting again.
        ui::Label& label = Label1.load(l.index);
        label.setCaption(l.caption);
        label.setAlignment(alignment(l.align));
        label.setFontBold(l.bold);
        label.setForeColor(l.foreColor);
        label.setFontSize(l.fontSize);
        label.setWordWrap(l.wordWrap);
        place(label, l.left, l.top, l.width, l.height);
    }
    for (const forminfo::PanelCombo& c : layout.combos) {
        ui::ComboBox& combo = Combo1.load(c.index);
        for (const std::string& item : c.items)
            combo.addItem(item);
        place(combo, c.left, c.top, c.width, forminfo::kComboHeight);
    }
    const int custodial = custodialColour();
    for (const forminfo::PanelBox& b : layout.boxes) {
        ui::TextBox& box = Text1.load(b.index);
        // The index is copied into the handler, which runs long after the loop. Every box gets the
        // handler; pasteIntoDate returns at once for those that hold no date.
        box.onPaste = [this, index = b.index](std::string& pasted) { pasteIntoDate(index, pasted); };
        box.setMaxLength(b.maxLength);
        box.setLocked(b.locked);
        box.setBackColor(b.custodial ? custodial : ui::color::White);
        place(box, b.left, b.top, b.width, forminfo::kBoxHeight);
    }
    if (layout.notes) {
        ui::TextBox& notes = Text2.load(1);
        place(notes, layout.notes->left, layout.notes->top, layout.notes->width, layout.notes->height);
    }
    for (const forminfo::PanelCheck& c : layout.checks) {
        ui::CheckBox& check = Check1.load(c.index);
        place(check, c.left, c.top, forminfo::kCheckSize, forminfo::kCheckSize);
    }
    if (layout.list) {
        ui::ListBox& list = List2.load(1);
        place(list, layout.list->left, layout.list->top, layout.list->width, layout.list->height);
    }
    for (const forminfo::PanelButton& b : layout.buttons) {
        ui::CommandButton& button = Command1.load(b.index);
        button.setCaption(b.caption);
        place(button, b.left, b.top, b.width, forminfo::kButtonHeight);
    }
}

void Form4::fillPanel(Panel panel) {
    CaseRecord& record = windows_.record();
    // A local copy: `main` refers into it, so it has to live until the end of the method.
    const CaseInputs inputs = windows_.caseInputs();
    const MainInputs& main = inputs.Form1;
    const forminfo::PanelLayout& layout = forminfo::panelLayout(panel);
    // Only an empty name is filled from the main window; one already in the record is kept.
    if (panel == Panel::Parents) {
        if (record.pname.str().empty()) record.pname = main.Text1;
        if (record.rname.str().empty()) record.rname = main.Text2;
    }
    // A box with an empty field name has no case field and is skipped. Any other name must exist
    // in the record, because the pointer is used unchecked.
    for (const forminfo::PanelBox& b : layout.boxes)
        if (*b.field != '\0') Text1(b.index).setText(record.field(b.field)->str());
    if (layout.notes) Text2(1).setText(record.notes.str());
    // Ticked only for a stored 1; an empty field or another number shows as not ticked.
    for (const forminfo::PanelCheck& c : layout.checks)
        Check1(c.index).setValue(record.field(c.field)->num() == 1 && !record.field(c.field)->isEmpty() ? 1
                                                                                                        : 0);
    switch (panel) {
        case Panel::Petitioner: {
            const std::string& nc = main.Text1;
            const std::string& c = main.Text2;
            Label1(2).setCaption(nc.empty() ? "Noncustodial Parent is the " : nc + " is the ");
            Label1(3).setCaption(c.empty() ? "Custodial Parent is the " : c + " is the ");
            Combo1(1).setText(record.represent.str().empty() ? "Petitioner" : record.represent.str());
            // Everything but "NC" makes the custodial parent the petitioner. With an empty field,
            // Combo1(2) shows "Respondent" and Combo1(3) "Petitioner".
            const bool noncustodial = record.petitioner.str() == "NC";
            Combo1(2).setText(noncustodial ? "Petitioner" : "Respondent");
            Combo1(3).setText(noncustodial ? "Respondent" : "Petitioner");
            break;
        }
        // Runs after the general loop, so these names replace what it put in boxes 1 and 2.
        case Panel::Parents:
            // The name boxes show and edit the main window's names.
            Text1(1).setText(main.Text1);
            Text1(2).setText(main.Text2);
            break;
        case Panel::Employers:
            Label1(16).setCaption(main.Text1);
            Label1(17).setCaption(main.Text2);
            break;
        case Panel::LawFirm:
            // The preparing firm, locked: a setting of the program, changed in the configuration window.
            Text1(1).setText(inputs.firmname);
            Text1(1).setToolTipText(
                "The preparing firm is a setting of the program. Change it in the Program Configuration "
                "window: press Alt+F2 in the main window, or choose Program Configuration under CLICK HERE "
                "for...");
            break;
        case Panel::Children:
            // Has to come before the next line: it sets all four answers to "No", and a fresh
            // panel then starts as No, No, No, Yes.
            clearChild();
            Combo1(4).setText("Yes");
            for (const std::string& line : main.List2)
                List2(1).addItem(line);
            break;
        default:
            break;
    }
}

void Form4::unloadcontrols() {
    auto removeAll = [](auto& family) {
        // Stops at the first index not loaded, so a panel must number each kind of element from 1
        // without gaps. With 1, 2 and 4 loaded, 4 would stay. Starting at 1 spares the template.
        for (int n = 1; n <= kLastElement && family.exists(n); ++n)
            family.unload(n);
    };
    removeAll(Label1);
    removeAll(Combo1);
    removeAll(Text1);
    removeAll(Text2);
    removeAll(Check1);
    removeAll(List2);
    // Starts at 2 to keep the template and Return. There is no exists() test, so unload is also
    // called for buttons the panel does not have.
    for (int n = 2; n <= 6; ++n)
        Command1.unload(n);
}

// `cc` keeps the line as read and is parsed here for each panel; text that is no stored colour
// gives white.
int Form4::custodialColour() const {
    const std::optional<long long> stored = parseStoredColour(cc.str());
    return stored ? ui::colorFromStored(*stored) : ui::color::White;
}

void Form4::ccolors() {
    cc = kWhite;
    const std::vector<std::string> lines = readSetting(kCustodialColourFile);
    if (!lines.empty()) cc = lines.front();
}

// ----- storing ----------------------------------------------------------------------------------

bool Form4::topicIs(int first, int last) const {
    // An empty `v` matches no range, even one starting at row 0. Both ends of a range belong to
    // it.
    if (v.isEmpty()) return false;
    const double row = v.num();
    return row >= first && row <= last;
}

void Form4::storeText(int index) {
    // Must precede the calls, since the store methods take no index. They can all be called
    // without a test here because each checks `v` itself.
    i = index;
    storetext1v3parentinfo();
    storetext1v4employerinfo();
    storetext1v5lawyerinfo();
    storetext1v6firminfo();
    storetext1v7countynote();
    storetext1v14form1();
    storetext1v21form2();
    storetext1v30copyto();
    storepetitioner();
}

void Form4::storeTextField(Panel panel, int index) {
    // An empty name means the box has no case field. The exists() test covers an `i` left over
    // from another panel. The text is stored as typed, blanks included.
    const std::string field = forminfo::boxField(panel, index);
    if (field.empty() || !Text1.exists(index)) return;
    *windows_.record().field(field) = Text1(index).text();
}

void Form4::storetext1v3parentinfo() {
    if (topicIs(forminfo::row::Parents, forminfo::row::Parents))
        storeTextField(Panel::Parents, static_cast<int>(i.num()));
}

void Form4::storetext1v4employerinfo() {
    if (topicIs(forminfo::row::Employers, forminfo::row::Employers))
        storeTextField(Panel::Employers, static_cast<int>(i.num()));
}

void Form4::storetext1v5lawyerinfo() {
    if (topicIs(forminfo::row::Lawyer, forminfo::row::Lawyer))
        storeTextField(Panel::Lawyer, static_cast<int>(i.num()));
}

void Form4::storetext1v6firminfo() {
    if (topicIs(forminfo::row::LawFirm, forminfo::row::LawFirm))
        storeTextField(Panel::LawFirm, static_cast<int>(i.num()));
}

void Form4::storetext1v7countynote() {
    // The panel serves four rows, and `v` may be any of them, depending on which was chosen first.
    if (!topicIs(forminfo::row::County, forminfo::row::County + 3)) return;
    storeTextField(Panel::CountyCase, static_cast<int>(i.num()));
    if (Text2.exists(1)) windows_.record().notes = Text2(1).text();
}

void Form4::storetext1v14form1() {
    if (topicIs(forminfo::row::Form1, forminfo::row::Form1 + 3))
        storeTextField(Panel::Form1, static_cast<int>(i.num()));
}

void Form4::storetext1v21form2() {
    if (!topicIs(forminfo::row::Form2, forminfo::row::Form2 + 4)) return;
    // Boxes and check boxes both arrive here with their own index, so a box and a check box
    // sharing a number are stored together; the one not touched just gets its present value again.
    const int index = static_cast<int>(i.num());
    storeTextField(Panel::Form2, index);
    const std::string field = forminfo::checkField(Panel::Form2, index);
    if (!field.empty() && Check1.exists(index))
        *windows_.record().field(field) = Check1(index).value() == 1 ? 1.0 : 0.0;
}

void Form4::storetext1v30copyto() {
    if (topicIs(forminfo::row::CopyTo, forminfo::row::CopyTo + 1))
        storeTextField(Panel::CopyTo, static_cast<int>(i.num()));
}

void Form4::storepetitioner() {
    if (!topicIs(forminfo::row::Petitioner, forminfo::row::Petitioner)) return;
    if (!Combo1.exists(1) || !Combo1.exists(2) || !Combo1.exists(3)) return;
    CaseRecord& record = windows_.record();
    // Stored whichever of the three combos was left; for Combo1(1) nothing more follows.
    record.represent = Combo1(1).text();
    const int index = static_cast<int>(i.num());
    if (index != 2 && index != 3) return;
    ui::ComboBox& own = Combo1(index);
    ui::ComboBox& other = Combo1(index == 2 ? 3 : 2);
    // The two roles always oppose each other, so one combo settles both. "Petitioner" in Combo1(2)
    // or "Respondent" in Combo1(3) gives "NC"; "Respondent" in Combo1(2) or "Petitioner" in
    // Combo1(3) gives "C". Any other text leaves the role in the record alone.
    const bool petitions = own.text() == "Petitioner";
    if (!petitions && own.text() != "Respondent") return;
    other.setText(petitions ? "Respondent" : "Petitioner");
    // Combo1(2) is the noncustodial parent's role.
    record.petitioner = (petitions == (index == 2)) ? "NC" : "C";
}

// ----- keys -------------------------------------------------------------------------------------

bool Form4::dateBox(int index) const {
    // Indices are reused between panels, so the topic must be tested too: Text1(2) is a date for
    // the children but a name for the parents.
    return (topicIs(forminfo::row::Parents, forminfo::row::Parents) && index >= 27 && index <= 30) ||
           (topicIs(forminfo::row::Children, forminfo::row::Children) && index == 2);
}

void Form4::keyPress(int index, int& ascii) {
    if (!dateBox(index) || ascii == ui::key::Back) return;
    ui::TextBox& box = Text1(index);
    // A typed character replaces the selection: the mask reads the text as it will be without it.
    std::string text = box.text();
    const bool selection = box.selLength() > 0;
    // With "01/02/2007" in the box and the last four characters selected, the mask is given
    // "01/02/".
    if (selection) {
        const size_t from = static_cast<size_t>(box.selStart());
        text.erase(from, static_cast<size_t>(box.selLength()));
    }
    const DateKey key = dateMask(text, ascii);
    // No key and no text means refusal: the box keeps its text, and its selection is not erased.
    if (key.ascii == 0 && !key.text) {
        ascii = 0;
        // A month, day or year the date cannot take is told, never dropped without a word.
        if (key.note) dialogs().msgBox(key.note, ui::Buttons::OK, ui::Icon::Exclamation);
        return;
    }
    // The mask's own text wins. Otherwise the shortened text is put in the box, so the accepted
    // key does not join the characters it was meant to replace.
    if (key.text)
        box.setText(*key.text);
    else if (selection)
        box.setText(text);
    ascii = key.ascii;
}

void Form4::pasteIntoDate(int index, std::string& pasted) {
    if (!dateBox(index)) return;
    ui::TextBox& box = Text1(index);
    std::string text = box.text();
    // Keeps the position within the text, as replace() throws for one past the end; it limits the
    // length itself.
    const size_t from = std::min(static_cast<size_t>(box.selStart()), text.size());
    text.replace(from, static_cast<size_t>(box.selLength()), pasted);
    // Emptied so that the control inserts nothing: the box is set below or left alone. The date is
    // judged on the combined text, so pasting "31/2007" after "12/" is read as "12/31/2007".
    pasted.clear();
    const PastedDate date = pasteDate(text);
    if (date.text)
        box.setText(*date.text);
    else if (!date.note.empty())
        dialogs().msgBox(date.note, ui::Buttons::OK, ui::Icon::Exclamation);
}

void Form4::echoName(int index) {
    // Without the building_ test, filling the name boxes would send the names straight back to the
    // main window.
    if (building_ || !topicIs(forminfo::row::Parents, forminfo::row::Parents)) return;
    if (index != 1 && index != 2) return;
    // Sent on every change, not just when the box is left. Only the copy is trimmed; the box keeps
    // a blank typed between two names.
    windows_.enterMainInput(index == 1 ? "Text1" : "Text2", trimBlanks(Text1(index).text()));
}

// ----- buttons ----------------------------------------------------------------------------------

void Form4::pressButton(int index) {
    switch (index) {
        case 1:
            showMainWindow();
            break;
        case 2:
            addChild();
            break;
        case 3:
            removeChild();
            break;
        case 4:
            windows_.remember();
            break;
        case 5:
            clearChild();
            break;
        case 6:
            windows_.form10().show();
            break;
        default:
            break;
    }
}

void Form4::showMainWindow() {
    // The main window's activation closes this window.
    windows_.mainWindow().show();
    // show() may already have unloaded this window through the main window's activation, so a
    // second unload is avoided.
    if (!unloaded()) unload();
}

void Form4::addChild() {
    if (!Text1.exists(1) || !Text1.exists(2) || !List2.exists(1)) return;
    std::array<bool, 4> answers{};
    // A combo that is not loaded counts as "No".
    for (int k = 1; k <= 4; ++k)
        answers[static_cast<size_t>(k - 1)] = Combo1.exists(k) && Combo1(k).text() == "Yes";
    const ChildEntry entry = enterChild(Text1(1).text(), Text1(2).text(), answers);
    if (!entry.refusal.empty()) {
        dialogs().msgBox(entry.refusal);
        return;
    }
    // Unlike a refusal, a notice only informs; the child is still added unless the list already
    // holds it.
    if (!entry.notice.empty()) dialogs().msgBox(entry.notice);
    ui::ListBox& list = List2(1);
    if (holdsChild(list.items(), entry.line)) {
        dialogs().msgBox("This information already exists");
        return;
    }
    list.addItem(entry.line);
    // The main window gets the new list before the entry fields are cleared.
    copyChildrenBack();
    // Clears through button 5, the same path as a click on Clear.
    Command1(5).press();
}

void Form4::removeChild() {
    if (!List2.exists(1)) return;
    ui::ListBox& list = List2(1);
    // The empty list is tested first, so the user is not told to highlight a line where there is
    // none.
    if (list.listCount() == 0) {
        dialogs().msgBox("There is nothing to delete");
        return;
    }
    if (list.listIndex() < 0) {
        dialogs().msgBox("Highlight a line to delete");
        return;
    }
    // Any answer but Yes keeps the line.
    if (dialogs().msgBox("Remove " + list.text() + "?", ui::Buttons::YesNo, ui::Icon::None, 1, "Remove") !=
        ui::Answer::Yes)
        return;
    list.removeItem(list.listIndex());
    copyChildrenBack();
}

// Resets only the entry fields; the list and the main window's copy stay. The exists() tests let
// it run when the panel is only partly built.
void Form4::clearChild() {
    if (Text1.exists(1)) Text1(1).setText("");
    if (Text1.exists(2)) Text1(2).setText("");
    for (int k = 1; k <= 4; ++k)
        if (Combo1.exists(k)) Combo1(k).setText("No");
}

// Hands over the whole list, so it must follow each change to List2(1): fillPanel reloads the
// children from the main window, and a change not copied would be lost with the panel.
void Form4::copyChildrenBack() {
    windows_.setChildrenLines(List2(1).items());
}

}  // namespace velt
