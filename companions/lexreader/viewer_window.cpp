/*
 * Runs the viewer window: the constructor lays out the controls and wires the events, and showPage
 * fills the window for the row selected in List1. Loading sets the sample mark and selects the
 * first row, which brings up the first chart through the same click handler a user's choice goes
 * through. Each chart is read from its file again whenever its page is chosen.
 */
#include "companions/lexreader/viewer_window.h"

#include "shared/folders.h"
#include "shared/sample_tables.h"

namespace velt {

ViewerForm::ViewerForm(ui::Screen& screen, std::string programFolder)
    : ui::Form(screen, "Form1"), programFolder_(withSeparator(programFolder)) {
    setCaption("Child Support Guidelines - Veltrane 2007");
    setBorderStyle(3);
    setButtons(false, false, true);
    move(600, 600, 13050, 7515);
    applyControlLayout(*this, kViewerLayout);
    for (const char* page : kGuidelinePages)
        List1.addItem(page);
    Label1.setFontBold(true);
    Label1.setFontSize(10);
    Label6.setForeColor(ui::rgb(192, 0, 0));
    Label6.setFontBold(true);
    Label2.setWordWrap(true);
    Label2.setCaption(kChartExplained);
    Label3.setFontName("Courier New");
    List2.setFontName("Courier New");
    Label4.setForeColor(ui::rgb(192, 0, 0));
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.setLocked(true);

    onLoad = [this] {
        // The mark stays on every page while the tables are the samples.
        Label6.setCaption(sampleGuidelineTables(programFolder_) ? kSampleTablesNotice : "");
        List1.setListIndex(0);
    };
    List1.onClick = [this] { showPage(); };
    Command1.onClick = [this] {
        if (!unloaded()) unload();
    };
    onUnload = [this](int&) { ended_ = true; };
}

void ViewerForm::showPage() {
    const int page = List1.listIndex();
    // No row is selected, so there is no page to show.
    if (page < 0) return;
    const bool rules = page == kRulesPage;
    // The rules text box lies over the same area as the chart controls, so one group is hidden
    // whenever the other is shown.
    for (ui::Control* chart : std::initializer_list<ui::Control*>{&Label2, &Label3, &List2, &Label4})
        chart->setVisible(!rules);
    Text1.setVisible(rules);
    if (rules) {
        Label1.setCaption("The rules the calculation applies");
        Text1.setText(rulesText());
        Text1.setSelStart(0);
        return;
    }
    // Rows count from 0 and children from 1: row 4 asks for table 5, five or more children.
    const ChartPage chart = chartPage(programFolder_, page + 1);
    Label1.setCaption(chart.heading);
    Label3.setCaption(chart.columns);
    List2.clear();
    for (const std::string& row : chart.rows)
        List2.addItem(row);
    // Set on each chart page, even to "", so a message from the page before does not remain.
    Label4.setCaption(chart.problem);
}

}  // namespace velt
