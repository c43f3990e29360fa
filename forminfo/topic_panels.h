#pragma once
// The topics of the forms-information window and the catalogue of their panels: for every panel
// its labels, its text boxes with the case field each one shows and stores, its combo boxes,
// check boxes, buttons, notes box and list. Places and sizes in twips. The window (Form4) builds a
// panel from these tables; texts that depend on the case (the parents' names) are put in by the
// window.

#include <optional>
#include <string>
#include <vector>

namespace velt::forminfo {

// Which panel a topic row builds.
enum class Panel {
    None,        // a blank row: the panel area stays empty
    Start,       // "COMMON INFORMATION" explanation
    Petitioner,  // case roles
    Parents,     // parents
    Employers,   // employers
    Lawyer,      // lawyer name and PIN
    LawFirm,     // law firm
    CountyCase,  // county, exhibit, docket, case notes
    Form1Text,   // "WORKSHEET FORM #1" explanation
    Form1,       // Worksheet Form #1 entries
    Form2Text,   // "WORKSHEET FORM #2" explanation
    Form2,       // Worksheet Form #2 entries and income sources
    Children,    // qualified additional dependent children
    CoverText,   // "COVER PAGE" explanation
    CopyTo,      // copy-to lines
};

struct Topic {
    const char* text;
    Panel panel;
    char group;  // 'A' to 'D' for rows that share one panel, 0 for none
};

// The 32 rows of the topic list.
const std::vector<Topic>& topics();
// Whether two rows share one panel (both in the same group A, B, C or D).
bool sameGroup(int row, int other);

// Rows of the topics the key rules and stores refer to.
namespace row {
inline constexpr int Start = 0, Petitioner = 2, Parents = 3, Employers = 4, Lawyer = 5, LawFirm = 6;
inline constexpr int County = 7, Form1 = 14, Form2 = 21, Children = 26, CopyTo = 30;
}  // namespace row

enum class Align { Left = 0, Right = 1, Center = 2 };

inline constexpr int kLightBlue = 0xFF0000;  // colour 9 of the standard palette, as an RGB number

struct PanelLabel {
    int index;
    std::string caption;  // "" for a caption the window fills in
    int left, top, width, height;
    Align align = Align::Right;
    bool bold = false;
    int foreColor = 0;
    double fontSize = 8.25;
    bool wordWrap = true;
};

struct PanelBox {
    int index;
    const char* field;  // the case field it shows and stores ("" for an entry field of no field)
    int left, top, width;
    int maxLength = 0;
    bool custodial = false;  // takes the custodial colour
    bool locked = false;
};

struct PanelCombo {
    int index;
    int left, top, width;
    std::vector<std::string> items;
};

struct PanelCheck {
    int index;
    const char* field;
    int left, top;
};

struct PanelButton {
    int index;  // 2 "Add Child", 3 "Remove", 4 "Remember This...", 5 "Clear", 6 "List of Lawyers"
    const char* caption;
    int left, top, width;
};

struct Rect {
    int left, top, width, height;
};

struct PanelLayout {
    std::vector<PanelLabel> labels;
    std::vector<PanelCombo> combos;
    std::vector<PanelBox> boxes;
    std::optional<Rect> notes;  // Text2(1), the case notes
    std::vector<PanelCheck> checks;
    std::optional<Rect> list;  // List2(1), the children's lines
    std::vector<PanelButton> buttons;
};

inline constexpr int kBoxHeight = 285;
inline constexpr int kComboHeight = 315;
inline constexpr int kLabelHeight = 225;
inline constexpr int kCheckSize = 200;
inline constexpr int kButtonHeight = 330;

// The column heading over the parents' two columns.
inline constexpr const char* kColumnHeading = "NONCUSTODIAL PARENT        CUSTODIAL PARENT";

// The panel's elements in the order they are built.
const PanelLayout& panelLayout(Panel panel);

// The case field a panel's text box or check box stores, "" for none.
std::string boxField(Panel panel, int index);
std::string checkField(Panel panel, int index);

}  // namespace velt::forminfo
