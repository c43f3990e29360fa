/*
 * Holds the topic list and the panel layouts of the forms-information window as plain data and
 * builds no controls itself. A row of topics() names a Panel, and panelLayout() returns that
 * panel's labels, boxes, combos, checks and buttons from a map that is filled once, on first use,
 * by the builder functions below. Index numbers tie the pieces together: boxField() and
 * checkField() turn a control's index back into the case field it stores. Rows of one group share
 * a panel, which sameGroup() tells. Numbers and row positions are therefore as binding as the
 * field names.
 */
#include "forminfo/topic_panels.h"

#include <map>

namespace velt::forminfo {
namespace {

// Labels end at 3100 + 1800 = 4900, which is 100 twips before the left column. A box there ends at
// 5000 + 2000 = 7000, leaving 200 before the right column.
constexpr int kLabelLeft = 3100, kLabelWidth = 1800;
constexpr int kLeftColumn = 5000, kRightColumn = 7200;
constexpr int kBoxWidth = 2000, kStateWidth = 450, kZipWidth = 1000;

// The alignment is left at PanelLabel's default, Right, so the captions end next to their boxes
// whatever their length. A caller that passes another left and width should keep their sum at
// 4900.
PanelLabel rowLabel(int index, const char* caption, int top, int left = kLabelLeft, int width = kLabelWidth) {
    return {index, caption, left, top, width, kLabelHeight};
}

// Word wrap is off because a heading may span two columns in a single caption, held apart by
// spaces; a wrapped line would destroy that spacing.
PanelLabel heading(int index, const char* caption, int left, int top, int width, Align align = Align::Left) {
    PanelLabel label{index, caption, left, top, width, kLabelHeight, align};
    label.foreColor = kLightBlue;
    label.wordWrap = false;
    return label;
}

// An explanation panel: one label of several lines.
PanelLayout explanation(const char* text) {
    // Lines break only at the \r in the text, since word wrap is off; a long sentence needs its
    // own \r to stay within the 5800 twips.
    PanelLayout p;
    PanelLabel label{1, text, 3500, 800, 5800, 5000, Align::Left};
    label.fontSize = 10;
    label.wordWrap = false;
    p.labels.push_back(label);
    return p;
}

// Rows of a parent-pair panel: a label and the two parents' boxes.
struct PairRow {
    const char* caption;
    // The boxes take their top from this value too, so moving a row means changing one number.
    int labelTop;
    const char* noncustodial;
    const char* custodial;
    int width;
    // 0 where the row sets no limit of its own.
    int maxLength;
};

// Numbers the labels from firstLabel but the boxes from 1, two to a row: the noncustodial parent
// gets the odd number and the custodial parent the even one. In the fifth row, with firstLabel 2,
// the label is 6 and the boxes are 9 and 10. A second call for the same panel would give out the
// same box numbers again.
void addPairRows(PanelLayout& p, std::initializer_list<PairRow> rows, int firstLabel) {
    int label = firstLabel, box = 1;
    for (const PairRow& r : rows) {
        p.labels.push_back(rowLabel(label++, r.caption, r.labelTop));
        // A box is taller than a label, 285 against 225, so it starts 50 twips higher to bring the
        // two texts roughly level.
        const int top = r.labelTop - 50;
        p.boxes.push_back({box++, r.noncustodial, kLeftColumn, top, r.width, r.maxLength, false});
        p.boxes.push_back({box++, r.custodial, kRightColumn, top, r.width, r.maxLength, true});
    }
}

// Labels 2 and 3 have no caption here because their text depends on the case; the window puts it
// in.
PanelLayout petitioner() {
    PanelLayout p;
    for (auto [index, caption, top] :
         {std::tuple{1, "You represent the ", 700}, std::tuple{2, "", 1200}, std::tuple{3, "", 1700}})
        p.labels.push_back({index, caption, 3500, top, 2000, kLabelHeight});
    // The combos begin at 5500, exactly where the labels end (3500 + 2000). The order of the two
    // items fixes their list positions: Petitioner is 0 and Respondent is 1.
    for (auto [index, top] : {std::pair{1, 600}, std::pair{2, 1100}, std::pair{3, 1600}})
        p.combos.push_back({index, 5500, top, 2000, {"Petitioner", "Respondent"}});
    return p;
}

// The heading takes label 1, so the sixteen rows use labels 2 to 17 and boxes 1 to 32. A row put
// in the middle renumbers the boxes after it, which matters to code that addresses a box by its
// number.
PanelLayout parents() {
    PanelLayout p;
    p.labels.push_back(heading(1, kColumnHeading, kLeftColumn, 200, 4300));
    // State boxes take 2 characters, zip codes 5 and dates 8, just enough for mm/dd/yy. The wider
    // steps, such as 1850 to 2300, set the mailing address and the phones apart from the rows
    // above them.
    addPairRows(p,
                {{"Name", 450, "pname", "rname", kBoxWidth, 0},
                 {"Street", 800, "pstreet", "rstreet", kBoxWidth, 0},
                 {"City", 1150, "pcity", "rcity", kBoxWidth, 0},
                 {"State", 1500, "pstate", "rstate", kStateWidth, 2},
                 {"Zip Code", 1850, "pzip", "rzip", kZipWidth, 5},
                 {"(Mailing) Street", 2300, "pstreetm", "rstreetm", kBoxWidth, 0},
                 {"(Mailing) City", 2650, "pcitym", "rcitym", kBoxWidth, 0},
                 {"(Mailing) State", 3000, "pstatem", "rstatem", kStateWidth, 2},
                 {"(Mailing) Zip Code", 3350, "pzipm", "rzipm", kZipWidth, 5},
                 {"Home Phone", 3800, "phomephone", "rhomephone", kBoxWidth, 0},
                 {"Work Phone", 4150, "pworkphone", "rworkphone", kBoxWidth, 0},
                 {"Social Security Number", 4500, "pssn", "rssn", kBoxWidth, 0},
                 {"County of Residence", 4850, "pcountyrez", "rcountyrez", kBoxWidth, 0},
                 {"Birth Date (mm/dd/yy)", 5200, "pdob", "rdob", kBoxWidth, 8},
                 {"Marriage Date (mm/dd/yy)", 5550, "pmdate", "rmdate", kBoxWidth, 8},
                 {"Driver's License Number", 5900, "pdln", "rdln", kBoxWidth, 0}},
                2);
    // This caption needs more room than the usual 1800 twips. The label grows to the left only:
    // 2700 + 2200 is again 4900. It is found by its caption, so the text here must match the one
    // in the table.
    for (PanelLabel& label : p.labels)
        if (label.caption == "Marriage Date (mm/dd/yy)") {
            label.left = 2700;
            label.width = 2200;
        }
    return p;
}

// Fourteen rows use labels 2 to 15 and boxes 1 to 28. The captions repeat for the second employer,
// so only the index and the field name tell those rows apart.
PanelLayout employers() {
    PanelLayout p;
    p.labels.push_back(heading(1, kColumnHeading, kLeftColumn, 200, 4300));
    addPairRows(p,
                {{"EMPLOYER #1 NAME", 450, "pemp1name", "remp1name", kBoxWidth, 0},
                 {"Street", 800, "pemp1street", "remp1street", kBoxWidth, 0},
                 {"City", 1150, "pemp1city", "remp1city", kBoxWidth, 0},
                 {"State", 1500, "pemp1state", "remp1state", kStateWidth, 2},
                 {"Zip Code", 1850, "pemp1zip", "remp1zip", kZipWidth, 5},
                 {"Phone", 2200, "pemp1phone", "remp1phone", kBoxWidth, 0},
                 {"Gross Yearly Income", 2550, "pemp1gyi", "remp1gyi", kBoxWidth, 0},
                 {"EMPLOYER #2 NAME", 3100, "pemp2name", "remp2name", kBoxWidth, 0},
                 {"Street", 3450, "pemp2street", "remp2street", kBoxWidth, 0},
                 {"City", 3800, "pemp2city", "remp2city", kBoxWidth, 0},
                 {"State", 4150, "pemp2state", "remp2state", kStateWidth, 2},
                 {"Zip Code", 4500, "pemp2zip", "remp2zip", kZipWidth, 5},
                 {"Phone", 4850, "pemp2phone", "remp2phone", kBoxWidth, 0},
                 {"Gross Yearly Income", 5200, "pemp2gyi", "remp2gyi", kBoxWidth, 0}},
                2);
    // Both employer headings match by how they begin. They are widened to the left for the bold
    // text and still end at 3000 + 1900 = 4900.
    for (PanelLabel& label : p.labels)
        if (label.caption.starts_with("EMPLOYER")) {
            label.left = 3000;
            label.width = 1900;
            label.bold = true;
        }
    // The parents' names over their columns.
    for (auto [index, left] : {std::pair{16, 5000}, std::pair{17, 7300}}) {
        // Numbers 16 and 17 follow directly on the last row's label, 15; another employer row
        // would collide with them. The captions stay empty until the window puts the names in.
        PanelLabel name{index, "", left, 1, 2000, kLabelHeight, Align::Left};
        name.wordWrap = false;
        p.labels.push_back(name);
    }
    return p;
}

PanelLayout lawyer() {
    PanelLayout p;
    p.labels = {rowLabel(1, "Lawyer Name", 450), rowLabel(2, "Lawyer PIN", 800)};
    // Boxes 1 and 2 carry the two fields that choosing from the list of lawyers also fills, so the
    // panel shows that choice when it is next built.
    p.boxes = {{1, "lawyername", kLeftColumn, 400, kBoxWidth}, {2, "lawyerpin", kLeftColumn, 750, kBoxWidth}};
    // A button's index says what it does, not where it stands, which is why the numbers jump from
    // 4 to 6.
    p.buttons = {{4, "Remember This Information", kLeftColumn, 1200, 3000},
                 {6, "List of Lawyers", kLeftColumn, 1600, 3000}};
    return p;
}

// One index serves both the label and the box of a row, so box 5 is the zip code next to label 5.
PanelLayout lawFirm() {
    PanelLayout p;
    const struct {
        const char* caption;
        int top;
        const char* field;
        int width;
    } rows[] = {{"Firm Name", 450, "firmname", kBoxWidth}, {"Street", 800, "firmstreet", kBoxWidth},
                {"City", 1150, "firmcity", kBoxWidth},     {"State", 1500, "firmstate", kStateWidth},
                {"Zip Code", 1850, "firmzip", kZipWidth},  {"Phone", 2200, "firmphone", kBoxWidth},
                {"Fax", 2550, "firmfax", kBoxWidth}};
    int index = 1;
    for (const auto& r : rows) {
        p.labels.push_back(rowLabel(index, r.caption, r.top));
        p.boxes.push_back({index, r.field, kLeftColumn, r.top - 50, r.width});
        ++index;
    }
    // The first label and the first box belong to the firm name only because that row leads the
    // table; another row placed before it would become bold and locked instead.
    p.labels.front().bold = true;
    // The firm name box shows the preparing firm, locked.
    p.boxes.front().locked = true;
    p.buttons = {{4, "Remember This", kLeftColumn, 3000, 3500}};
    return p;
}

// Label 4 has no box 4: the case notes stand in the separate notes rectangle, so boxField() gives
// an empty name for index 4.
PanelLayout countyCase() {
    PanelLayout p;
    p.labels = {rowLabel(1, "County Where Filing", 450), rowLabel(2, "Exhibit #", 800),
                rowLabel(3, "Docket #", 1150), rowLabel(4, "Case Notes", 1500)};
    p.boxes = {{1, "county", kLeftColumn, 400, kBoxWidth},
               {2, "exhibit", kLeftColumn, 750, kBoxWidth},
               {3, "docket", kLeftColumn, 1100, kBoxWidth}};
    // The notes end at 1450 + 3000 = 4450, just above the explanation that starts at 4500.
    p.notes = Rect{kLeftColumn, 1450, 4000, 3000};
    p.labels.push_back(
        {5,
         "Case Notes do not appear anywhere.  They do not appear on any forms or documents.  This "
         "is an area for you to enter 'in-house' notes for future reference about the case as "
         "needed.",
         kLeftColumn, 4500, 3000, 1200, Align::Left});
    return p;
}

// Label and box numbers part ways here, because the first two rows have a box for either parent.
// "Deviations" is label 3 but box 5.
PanelLayout form1() {
    PanelLayout p;
    // The last caption is longer, so its label starts at 2900 and is 2000 wide, which keeps the
    // right edge at 4900.
    p.labels = {rowLabel(1, "Imputed Income", 450), rowLabel(2, "Estimated Income", 800),
                rowLabel(3, "Deviations", 1150), rowLabel(4, "Requested Child Support", 1500, 2900, 2000)};
    p.labels.push_back(heading(5, kColumnHeading, kLeftColumn, 150, 4300));
    p.boxes = {{1, "incimpp", kLeftColumn, 400, kBoxWidth},
               {2, "incimpr", kRightColumn, 400, kBoxWidth, 0, true},
               {3, "estincp", kLeftColumn, 750, kBoxWidth},
               {4, "estincr", kRightColumn, 750, kBoxWidth, 0, true},
               {5, "deviations", kLeftColumn, 1100, kBoxWidth},
               {6, "requestedsupportamt", kLeftColumn, 1450, kBoxWidth}};
    return p;
}

// The first two boxes name the same case fields as boxes 5 and 6 of form1(), so a value entered on
// one panel belongs to the other as well.
PanelLayout form2() {
    PanelLayout p;
    p.labels = {rowLabel(1, "Deviations", 450), rowLabel(2, "Requested Child Support", 800, 2900, 2000),
                rowLabel(3, "Date On Worksheet", 1150), rowLabel(4, "Dependents", 1500)};
    p.boxes = {{1, "deviations", kLeftColumn, 400, kBoxWidth},
               {2, "requestedsupportamt", kLeftColumn, 750, kBoxWidth},
               {3, "form2date", kLeftColumn, 1100, kBoxWidth},
               {4, "form2dependents", kLeftColumn, 1450, kBoxWidth}};
    const int wide = 2800;
    p.labels.push_back(rowLabel(5, "INCOME SOURCES", 2000, kLabelLeft, wide));
    p.labels.push_back(rowLabel(6, "(Method Used To Determine Income)", 2250, kLabelLeft, wide));
    p.labels.push_back(rowLabel(7, "Parent Financial Statement", 2600, kLabelLeft, wide));
    p.labels.push_back(rowLabel(8, "Other Sources", 2950, kLabelLeft, wide));
    // Stands on the same line as label 6, and its two words serve as the headings of the check box
    // columns at 6700 and 7700.
    p.labels.push_back(heading(9, "Noncustodial    Custodial", 5300, 2250, wide, Align::Right));
    p.labels.push_back(rowLabel(10, "CSRU Median Income", 3320, kLabelLeft, wide));
    // Odd numbers are the noncustodial parent's checks on the left, even numbers the custodial
    // parent's on the right. The tops are set by hand 20 to 50 twips above labels 7, 8 and 10.
    p.checks = {{1, "pincsource1check", 6700, 2560}, {2, "rincsource1check", 7700, 2560},
                {3, "pincsource2check", 6700, 2900}, {4, "rincsource2check", 7700, 2900},
                {5, "pincsource3check", 6700, 3300}, {6, "rincsource3check", 7700, 3300}};
    return p;
}

// An entry form for one child with a list of the children below it. Its boxes and combos name no
// case field, so they are not stored through boxField() as those of other panels are.
PanelLayout children() {
    PanelLayout p;
    p.labels.push_back(
        {1,
         "QUALIFIED ADDITONAL DEPENDENT CHILDREN INFORMATION\rThis information appears only on "
         "Form 2.",
         3100, 450, 6600, 500, Align::Center});
    const int width = 3000;
    p.labels.push_back(rowLabel(2, "Name", 1200, kLabelLeft, width));
    p.labels.push_back(rowLabel(3, "Date of Birth (mm/dd/yy)", 1550, kLabelLeft, width));
    p.labels.push_back(rowLabel(4, "Court or Administrative Order?", 1900, kLabelLeft, width));
    p.labels.push_back(rowLabel(5, "In Court Statement and Consent?", 2250, kLabelLeft, width));
    p.labels.push_back(rowLabel(6, "Paternity Affidavit?", 2600, kLabelLeft, width));
    p.labels.push_back(rowLabel(7, "Was this child born during the marriage?", 2950, kLabelLeft, width));
    // The empty field names make boxField() return the same "" as for a box that does not exist.
    // The date takes 8 characters, as on the parents' panel.
    p.boxes = {{1, "", 6250, 1100, 2000, 23}, {2, "", 6250, 1450, 2000, 8}};
    // The combos answer the questions of labels 4 to 7 in that order, so combo 1 belongs to label
    // 4. "No" is item 0 and "Yes" is item 1.
    for (auto [index, top] : {std::pair{1, 1850}, std::pair{2, 2200}, std::pair{3, 2550}, std::pair{4, 2900}})
        p.combos.push_back({index, 6250, top, 800, {"No", "Yes"}});
    // "Remove" sits apart from the other two, at 6000, directly under the list that ends at 5000 +
    // 1000.
    p.buttons = {
        {2, "Add Child", 6250, 3300, 1200}, {5, "Clear", 6250, 3650, 1200}, {3, "Remove", 3500, 6000, 1000}};
    p.list = Rect{3500, 5000, 5000, 1000};
    return p;
}

// The explanation is label 1, so the rows are one number ahead of their boxes: label 2 stands
// beside box 1.
PanelLayout copyTo() {
    PanelLayout p;
    p.labels.push_back(
        {1, "If you 'carbon copy' or 'cc' other parties, you can enter two of these people or offices here.",
         3900, 450, 4800, 600, Align::Left});
    p.labels.push_back(rowLabel(2, "Copy to #1", 1250));
    p.labels.push_back(rowLabel(3, "Copy to #2", 1600));
    p.boxes = {{1, "copyto1", 5100, 1200, kBoxWidth}, {2, "copyto2", 5100, 1550, kBoxWidth}};
    return p;
}

}  // namespace

// The position of a row is its identity: the constants in namespace row point into this table, for
// example Lawyer = 5 and Form1 = 14. A row added or taken out, even a blank one, shifts those
// after it, and the constants must follow.
const std::vector<Topic>& topics() {
    static const std::vector<Topic> rows = {
        {"COMMON INFORMATION", Panel::Start, 0},
        {"", Panel::None, 0},
        {"  Petitioner / Respondent", Panel::Petitioner, 0},
        {"  Parent Information", Panel::Parents, 0},
        {"  Employer Information", Panel::Employers, 0},
        {"  Lawyer Name & PIN", Panel::Lawyer, 0},
        {"  Law Firm Information", Panel::LawFirm, 0},
        {"  County Where Filing", Panel::CountyCase, 'A'},
        {"  Exhibit #", Panel::CountyCase, 'A'},
        {"  Docket #", Panel::CountyCase, 'A'},
        {"  Case Notes", Panel::CountyCase, 'A'},
        {"", Panel::None, 0},
        {"WORKSHEET FORM #1", Panel::Form1Text, 0},
        {"", Panel::None, 0},
        {"  Imputed Income", Panel::Form1, 'B'},
        {"  Estimated Income", Panel::Form1, 'B'},
        {"  Deviations", Panel::Form1, 'B'},
        {"  Requested Child Support", Panel::Form1, 'B'},
        {"", Panel::None, 0},
        {"WORKSHEET FORM #2", Panel::Form2Text, 0},
        {"", Panel::None, 0},
        {"  Deviations", Panel::Form2, 'C'},
        {"  Requested Child Support", Panel::Form2, 'C'},
        {"  Date on Worksheet", Panel::Form2, 'C'},
        {"  Dependents", Panel::Form2, 'C'},
        {"  Income Sources", Panel::Form2, 'C'},
        {"  Qualified Additional Dependents", Panel::Children, 0},
        {"", Panel::None, 0},
        {"COVER PAGE", Panel::CoverText, 0},
        {"", Panel::None, 0},
        {"  Copy to #1", Panel::CopyTo, 'D'},
        {"  Copy to #2", Panel::CopyTo, 'D'},
    };
    return rows;
}

// Rows 7 and 10 are both in group A and give true. A row of group 0 gives false even when compared
// with itself, so this does not answer whether two rows are the same.
bool sameGroup(int row, int other) {
    const std::vector<Topic>& t = topics();
    // A row outside the table, such as -1 for no selection, counts as group 0 and therefore
    // matches nothing.
    auto group = [&](int r) {
        return r >= 0 && r < static_cast<int>(t.size()) ? t[static_cast<size_t>(r)].group : 0;
    };
    return group(row) != 0 && group(row) == group(other);
}

// The layouts are built together on the first call and kept until the program ends, so the
// returned reference stays valid. A new Panel value needs an entry here, since at() throws
// std::out_of_range for a missing one; Panel::None has an empty layout for that reason.
const PanelLayout& panelLayout(Panel panel) {
    static const std::map<Panel, PanelLayout> layouts = {
        {Panel::None, PanelLayout{}},
        {Panel::Start,
         explanation("INFORMATION FOR FORMS AND DOCUMENTS\r\rCOMMON INFORMATION\r\rThis information "
                     "appears on many different forms and documents.\r\rYou should enter all of this "
                     "common information.")},
        {Panel::Petitioner, petitioner()},
        {Panel::Parents, parents()},
        {Panel::Employers, employers()},
        {Panel::Lawyer, lawyer()},
        {Panel::LawFirm, lawFirm()},
        {Panel::CountyCase, countyCase()},
        {Panel::Form1Text,
         explanation(
             "INFORMATION FOR FORMS AND DOCUMENTS\r\rWORKSHEET FORM 1\r\rThis information is specific for a "
             "Worksheet Form 1 and\rshould be included, if applicable, before submission.\r\rForm 1 is more "
             "commonly used than Form 2.")},
        {Panel::Form1, form1()},
        {Panel::Form2Text,
         explanation(
             "INFORMATION FOR FORMS AND DOCUMENTS\r\rWORKSHEET FORM 2\r\rThis information is specific for a "
             "Worksheet Form 2 and\rshould be included, if applicable, before submission.\r\rForm 2 is "
             "required by the Recovery Units and is less\rcommonly used than Form 1.")},
        {Panel::Form2, form2()},
        {Panel::Children, children()},
        {Panel::CoverText,
         explanation("INFORMATION FOR FORMS AND DOCUMENTS\r\rCOVER PAGE\r\rProvide 'copy to' "
                     "information if you are providing\rthis document to others.")},
        {Panel::CopyTo, copyTo()},
    };
    return layouts.at(panel);
}

// Looks the index up among the panel's boxes; for the parents' panel 31 gives "pdln" and 32 gives
// "rdln". An unknown index is no error and gives "", so a caller has to test for the empty name
// before it stores anything.
std::string boxField(Panel panel, int index) {
    for (const PanelBox& box : panelLayout(panel).boxes)
        if (box.index == index) return box.field;
    return {};
}

// Works as boxField() does, on the check boxes: index 4 of Form2 gives "rincsource2check". Form2
// is the only panel with checks, so any other panel gives "". Boxes and checks are numbered
// separately, so an index means nothing without its kind.
std::string checkField(Panel panel, int index) {
    for (const PanelCheck& check : panelLayout(panel).checks)
        if (check.index == index) return check.field;
    return {};
}

}  // namespace velt::forminfo
