#pragma once
// The kinds of controls and control arrays.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

namespace detail {
struct Access;  // the user's actions reach past the code writes
}

// Text alignment of text boxes and labels.
enum class Alignment { Left = 0, Right = 1, Center = 2 };

class TextBox : public Control {
  public:
    TextBox(Form& form, std::string name);

    const std::string& text() const { return text_; }
    // A change runs Change; the caret goes to the end of the new text.
    void setText(const std::string& text);
    // Characters, 0 for no limit. Only typing is limited; code may write longer texts.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int scrollBars);
    // A locked box takes the focus but refuses typing.
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    // Empty for none, else the one character shown for every character of the text.
    const std::string& passwordChar() const { return passwordChar_; }
    void setPasswordChar(const std::string& character);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Caret and selection, in characters.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    std::string selText() const;
    // Replaces the selection by `text` as code does (no length limit), Change when it changed.
    void setSelText(const std::string& text);
    // Whether the caret stands at the start of the selection (a selection the user made leftward).
    bool caretAtStart() const { return caretAtStart_ && selLength_ > 0; }
    // Whether the user's last edit can be undone.
    bool canUndo() const { return undo_.has_value(); }

    // The user's paste, before its characters go through the typing rules: the handler may rewrite
    // the pasted text or take the paste itself; "" leaves nothing more to paste.
    std::function<void(std::string& text)> onPaste;

  public:
    void copyFrom(const Control& other) override;

  private:
    friend struct detail::Access;
    struct Snapshot {
        std::string text;
        int start = 0;
        int length = 0;
    };
    // Replaces the selection, Change when the text changed; true then.
    bool replaceSelection(const std::string& text);
    std::string text_;
    int maxLength_ = 0;
    Alignment alignment_ = Alignment::Left;
    bool multiLine_ = false;
    int scrollBars_ = 0;
    bool locked_ = false;
    std::string passwordChar_;
    int borderStyle_ = 1;
    int selStart_ = 0;
    int selLength_ = 0;
    bool caretAtStart_ = false;
    // The text before the user's last edit; typing on at the caret adds to the same edit.
    std::optional<Snapshot> undo_;
    int typedTo_ = -1;
};

class Label : public Control {
  public:
    Label(Form& form, std::string name);

    const std::string& caption() const { return caption_; }
    // A change runs Change.
    void setCaption(const std::string& caption);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // 0 transparent, 1 opaque.
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

  public:
    void copyFrom(const Control& other) override;

  private:
    std::string caption_;
    int borderStyle_ = 0;
    Alignment alignment_ = Alignment::Left;
    int backStyle_ = 1;
    bool wordWrap_ = true;
};

class CommandButton : public Control {
  public:
    CommandButton(Form& form, std::string name);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // Code's press: runs Click as a user's click would (no focus move), also when the button is
    // disabled or hidden.
    void press();

  public:
    void copyFrom(const Control& other) override;

  private:
    std::string caption_;
};

class CheckBox : public Control {
  public:
    static constexpr int Unchecked = 0, Checked = 1, Grayed = 2;
    CheckBox(Form& form, std::string name);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    int value() const { return value_; }
    // A change of value runs Click.
    void setValue(int value);

  public:
    void copyFrom(const Control& other) override;

  private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
  public:
    OptionButton(Form& form, std::string name);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool value() const { return value_; }
    // Set true: clears the other option buttons of the same container, then runs Click. Set false:
    // no event. A write of the value held does nothing.
    void setValue(bool value);

  public:
    void copyFrom(const Control& other) override;

  private:
    std::string caption_;
    bool value_ = false;
};

// Items of combo boxes and list boxes.
class ItemList : public Control {
  public:
    int listCount() const { return static_cast<int>(items_.size()); }
    // Item i, "" for an index outside the list.
    std::string list(int index) const;
    void setList(int index, const std::string& text);
    const std::vector<std::string>& items() const { return items_; }
    // Adds an item at `index` (at the end when -1; at its sorted place when the list is sorted).
    void addItem(const std::string& text, int index = -1);
    void removeItem(int index);
    // Empties the list; ListIndex becomes -1 without an event.
    void clear();
    bool sorted() const { return sorted_; }
    void setSorted(bool sorted);
    // The index of the last item added.
    int newIndex() const { return newIndex_; }

    int listIndex() const { return listIndex_; }
    // Code's selection: runs Click, also when `index` is the row already selected (-1 for none).
    void setListIndex(int index);

  protected:
    ItemList(Form& form, std::string name, Kind kind);

  public:
    void copyFrom(const Control& other) override;

  protected:
    // Sets the selection without any event; tells the watchers.
    void selectSilently(int index);
    virtual void selectionChanged() {}
    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool sorted_ = false;
    int newIndex_ = -1;
};

class ComboBox : public ItemList {
  public:
    // 0 drop-down combo (editable), 1 simple combo, 2 drop-down list (no typing).
    enum Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
    ComboBox(Form& form, std::string name);

    int style() const { return style_; }
    void setStyle(int style);
    bool editable() const { return style_ != DropDownList; }

    const std::string& text() const { return text_; }
    // Code's write: no event at all. The text is kept even when it is no item; ListIndex follows the
    // first item equal to it (or -1), silently.
    void setText(const std::string& text);

    // Caret and selection of the text of an editable combo, in characters.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);

  public:
    void copyFrom(const Control& other) override;

  protected:
    void selectionChanged() override;

  private:
    friend struct detail::Access;
    bool replaceSelection(const std::string& text);
    int style_ = DropDownCombo;
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

class ListBox : public ItemList {
  public:
    ListBox(Form& form, std::string name);

    // The selected item's text, "" when none.
    std::string text() const { return list(listIndex_); }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int index);
    // Height of one row in twips.
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int twips);
    // The row shown at height y (twips within the list), -1 when no item is there.
    int rowAt(int y) const;
    // The point (twips within the list) at the middle of the row's left part; for mouse events.
    int rowY(int row) const;
    // A row wider than the list goes on over as many lines as it needs instead of being cut (the
    // front end's drawing only; rows stay one item each).
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

  protected:
    ListBox(Form& form, std::string name, Kind kind);

  public:
    void copyFrom(const Control& other) override;

  private:
    int topIndex_ = 0;
    int rowHeight_ = 195;
    bool wordWrap_ = false;
};

class Frame : public Control {
  public:
    Frame(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

  public:
    void copyFrom(const Control& other) override;

  private:
    std::string caption_;
    int borderStyle_ = 1;
};

class PictureBox : public Control {
  public:
    PictureBox(Form& form, std::string name);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

  private:
    int borderStyle_ = 1;
};

class Shape : public Control {
  public:
    enum Shapes { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    Shape(Form& form, std::string name);
    int shape() const { return shape_; }
    void setShape(int shape);
    int borderColor() const { return borderColor_; }
    void setBorderColor(int color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // 0 transparent, 1 opaque (filled with BackColor).
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    int fillColor() const { return fillColor_; }
    void setFillColor(int color);
    // 0 solid, 1 transparent.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);

  private:
    int shape_ = Rectangle;
    int borderColor_ = color::Black;
    int borderWidth_ = 1;
    int backStyle_ = 0;
    int fillColor_ = color::Black;
    int fillStyle_ = 1;
};

class Timer : public Control {
  public:
    Timer(Form& form, std::string name);
    // Milliseconds; 0 stops the timer.
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    // The Enabled property of a timer turns it on and off (Property::Enabled).

    std::function<void()> onTimer;
    // One tick of the timer: runs Timer when the timer is enabled and its interval is above 0. The
    // front end calls this from its clock, tests directly.
    void fire();

  private:
    int interval_ = 0;
};

// A menu item: a top-level menu has no container, a sub-item has its parent Menu as container.
class Menu : public Control {
  public:
    Menu(Form& form, std::string name, Menu* parent = nullptr);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    Menu* parent() const;
    // The sub-items in creation order.
    std::vector<Menu*> children() const;

  private:
    std::string caption_;
    bool checked_ = false;
};

// Lists filled from the file system. Folders are held with "/" separators and no trailing one
// (except the root "/").
class DriveListBox : public ItemList {
  public:
    DriveListBox(Form& form, std::string name);
    const std::string& drive() const { return drive_; }
    // A change of drive runs Change.
    void setDrive(const std::string& drive);
    // Re-reads the drives.
    void refresh();

  protected:
    void selectionChanged() override;

  private:
    std::string drive_;
};

class DirListBox : public ItemList {
  public:
    DirListBox(Form& form, std::string name);
    // The folder shown; the items are its sub-folders, sorted (ListIndex 0 and up; -1 is the folder
    // itself, when no sub-folder is selected).
    const std::string& path() const { return path_; }
    // A change of folder re-reads the list and runs Change. A folder that does not exist is refused
    // (false, nothing changes).
    bool setPath(const std::string& folder);
    void refresh();
    // The list's upper rows, shown above the sub-folders: the folders from the root down to the
    // folder shown, one a level, the folder itself last. Choosing one goes up to it
    // (ui::user::selectLevel).
    std::vector<std::string> levels() const;
    // The text of every row as shown, the levels first, then the sub-folders: each folder by its
    // name, indented by its depth below the root.
    std::vector<std::string> rowTexts() const;

  private:
    std::string path_;
};

class FileListBox : public ListBox {
  public:
    FileListBox(Form& form, std::string name);
    const std::string& path() const { return path_; }
    // A change re-reads the list (nothing selected) and runs PathChange.
    bool setPath(const std::string& folder);
    // Patterns separated by ";" ("*.dat;*.vlt"); a change re-reads the list and runs PatternChange.
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    // The file name of the selected row, "" when none.
    std::string fileName() const { return text(); }
    void refresh();

    std::function<void()> onPathChange;
    std::function<void()> onPatternChange;

  private:
    std::string path_;
    std::string pattern_ = "*.*";
};

// Placeholder of the preview's rich-text view: holds the RTF text; the front end lays it out.
// A rich-text viewer: it shows an RTF document with its page layout (the front end lays it out).
class RichTextView : public Control {
  public:
    RichTextView(Form& form, std::string name);
    // The document's RTF bytes; "" shows nothing.
    const std::string& rtf() const { return rtf_; }
    void setRtf(const std::string& rtf);
    // Loads an RTF file; false (and the view unchanged) when it cannot be read. Every load counts,
    // also of the same bytes: a document loaded is shown from its start.
    bool loadFile(const std::string& path);
    int loads() const { return loads_; }
    // The viewing font that replaces the document's own fonts; "" for the document's fonts.
    const std::string& viewFont() const { return viewFont_; }
    void setViewFont(const std::string& name);
    // The zoom in percent.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);

  private:
    std::string rtf_;
    std::string viewFont_;
    int zoom_ = 100;
    int loads_ = 0;
    int selStart_ = 0, selLength_ = 0;
};

// The drives a DriveListBox offers; the front end or a test may replace them.
std::vector<std::string> systemDrives();
void setSystemDrives(std::vector<std::string> drives);

// A control array: elements addressed by index (`Text1(31)`), loaded and unloaded at run time. The
// handlers set on the array receive the element's index; every element forwards its events there.
// A loaded element copies the properties of the array's lowest element (its template) and starts
// hidden, as its own container's element.
template <class T>
class ControlArray {
  public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ~ControlArray();

    // The element; std::out_of_range when it is not loaded.
    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ") is not loaded");
        return *it->second;
    }
    bool exists(int index) const { return elements_.count(index) != 0; }
    // Creates the element; std::logic_error when it exists already.
    T& load(int index);
    // Removes the element (its focus moves on first); the element is destroyed at the next safe
    // point, never while one of its own handlers runs. Unloading an element that does not exist does
    // nothing.
    void unload(int index);
    int count() const { return static_cast<int>(elements_.size()); }
    int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    std::vector<int> indices() const;
    const std::string& name() const { return name_; }

    std::function<void(int index)> onClick;
    std::function<void(int index)> onDblClick;
    std::function<void(int index)> onChange;
    std::function<void(int index)> onGotFocus;
    std::function<void(int index)> onLostFocus;
    std::function<void(int index, int& ascii)> onKeyPress;
    std::function<void(int index, int& keyCode, int shift)> onKeyDown;
    std::function<void(int index, int& keyCode, int shift)> onKeyUp;
    std::function<void(int index, int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int index, int button, int shift, int x, int y)> onMouseMove;
    std::function<void(int index, int button, int shift, int x, int y)> onMouseUp;

  private:
    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace ui

#include "ui/control_array_impl.h"
