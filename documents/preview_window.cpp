/*
 * Shows a finished document in a zoomable viewer and passes it on to a word processor, the
 * clipboard, a printer or a PDF file. The window's caption carries the document's file name, which
 * documentFile cuts back out for the hand-off, the reload and the PDF name. The window's place and
 * the viewing font with its zoom are kept in two settings; numbers that cannot be read there give
 * way to defaults. The window also holds the twenty-percent flags, and twentyToggle uses them to
 * fill or empty the override boxes, rerun the calculation and refresh Form #2.
 */
#include "documents/preview_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/overrides_window.h"
#include "documents/document_window.h"
#include "documents/printer_window.h"
#include "shared/case_record.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/settings.h"
#include "shared/strings.h"
#include "shared/xdg.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/rich_text.h"
#include "ui/screen.h"

namespace velt {

namespace {

constexpr int kDesignWidth = 9750, kDesignHeight = 6450;
constexpr int kMinZoom = 10, kMaxZoom = 400;

// A setting's line as a whole number: nothing unless the line is one number (blanks around it).
std::optional<long long> wholeNumber(const std::string& line) {
    // Only outer blanks are dropped, so " 9750 " gives 9750 while "97 50" is refused by the digit
    // test below.
    size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    size_t end = line.find_last_not_of(' ') + 1;
    std::string digits = line.substr(at, end - at);
    size_t start = digits[0] == '-' ? 1 : 0;
    // A lone minus sign is no number, and the limit of 12 characters keeps std::stoll from
    // throwing on a value out of range.
    if (start == digits.size() || digits.size() > 12) return std::nullopt;
    for (size_t i = start; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
    return std::stoll(digits);
}

// The blanks around the number are the ones wholeNumber strips when the setting is read back.
std::string blanked(long long number) {
    return " " + std::to_string(number) + " ";
}

}  // namespace

// The two tests run one after the other on the changed value: 90 becomes 100, while 100 becomes
// 110 and then 130. From there steps of 20 lead to 390, where zooming in stops.
int zoomedIn(int zoom) {
    if (zoom >= 390) return zoom;
    if (zoom <= 100) zoom += 10;
    if (zoom > 100) zoom += 20;
    return zoom;
}

// Below 100 the steps are 10 and above it 20, so 110 becomes 90 and 30 becomes 20. At 20 or less
// the value comes back unchanged, which zoom takes as nothing to do.
int zoomedOut(int zoom) {
    if (zoom <= 20) return zoom;
    if (zoom <= 100) zoom -= 10;
    if (zoom > 100) zoom -= 20;
    return zoom;
}

Form8::Form8(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form8"), windows_(windows) {
    setCaption("PREVIEW");
    move(0, 0, kDesignWidth, kDesignHeight);
    keyPreview = true;
    TXTextControl1.move(30, 30, kDesignWidth - 200, kDesignHeight - 1200);
    print.setCaption("PRINT and Edit in Word Processor");
    Zoomin.setCaption("     Zoom In     ");
    Zoomout.setCaption("     Zoom Out     ");
    options.setCaption("     Options     ");
    menuprint.setCaption("Print");
    menuselectprinter.setCaption("Select Printer");
    menufontforviewing.setCaption("Font For Viewing");
    menudefaultfont.setCaption("Default Font");
    copytoclipboard.setCaption("Copy to Clipboard");
    Exit.setCaption("               RETURN               ");
    deb.setCaption(".");
    testing.setCaption("Items In Testing or Evaluation - Do Not Use");
    twenty.setCaption("20%");
    twenty.setChecked(true);
    d.setCaption("Altered Financial Affidavit");

    onLoad = [this] { placeFromSettings(); };
    onActivate = [this] {
        if (closed_) {
            // Shown again after its close box: as freshly loaded, with a new viewer.
            closed_ = false;
            TXTextControl1.setViewFont("");
            TXTextControl1.setZoom(100);
            placeFromSettings();
        }
        // loadedForm13 is asked instead of form13 because there may be no printer chooser to
        // unload.
        if (Form13* chooser = windows_.loadedForm13()) chooser->unload();
        applyViewFont();
        keepOnScreen();
    };
    onResize = [this] {
        // The viewer gets the window's size less the same margins as at the start, 200 and 1200; a
        // window no larger than these would leave it no positive size.
        if (windowState() == ui::WindowState::Minimized || width() <= 200 || height() <= 1200) return;
        TXTextControl1.setWidth(width() - 200);
        TXTextControl1.setHeight(height() - 1200);
    };
    onQueryUnload = [this](int& cancel, int mode) {
        // Written before the mode is looked at, so the place is stored however the window is
        // closed, and placeFromSettings finds it when the window is shown again.
        writeSetting(kViewSizeFile, {blanked(left()), blanked(top()), blanked(width()), blanked(height())});
        if (mode != ui::unloadmode::FormControlMenu) return;
        // The close box closes the window, but the twenty-percent flags it carries keep their values
        // (the calculation reads them): it is hidden and counts as loaded afresh when shown again.
        cancel = 1;
        closed_ = true;
        hide();
    };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) windows_.mainWindow().show();
    };
    Exit.onClick = [this] { windows_.mainWindow().show(); };
    print.onClick = [this] { handOff(); };
    Zoomin.onClick = [this] { zoom(true); };
    Zoomout.onClick = [this] { zoom(false); };
    menuprint.onClick = [this] { printDraft(); };
    menuselectprinter.onClick = [this] { windows_.form13().show(); };
    menufontforviewing.onClick = [this] { fontForViewing(); };
    menudefaultfont.onClick = [this] { defaultFont(); };
    copytoclipboard.onClick = [this] { copyToClipboard(); };
    twenty.onClick = [this] { twentyToggle(); };
    d.onClick = [this] { windows_.deb(); };
}

namespace {

// The last word of a name, with the characters a file name cannot hold left out.
std::string familyName(const std::string& name) {
    const std::string trimmed = trimBlanks(name);
    const size_t blank = trimmed.find_last_of(' ');
    std::string word = blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
    // The cast matters where char is signed: without it the bytes of accented letters would be
    // negative, count as below 32 and be dropped from the name.
    std::erase_if(word, [](char c) {
        return static_cast<unsigned char>(c) < 32 ||
               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
    return word;
}

}  // namespace

// Builds the file name suggested for a PDF: a title found by the start of the document's name,
// then the parents' family names. "~form2.rtf" with parents ending in Roe and Doe gives "Worksheet
// Form 2 - Roe and Doe.pdf". A family name both share appears once, a missing one is left out, and
// with neither the title stands alone.
std::string printFileName(const std::string& documentFile, const std::string& noncustodial,
                          const std::string& custodial) {
    static const std::pair<const char*, const char*> kTitles[] = {
        {"~form1", "Worksheet Form 1"}, {"~form2", "Worksheet Form 2"},
        {"~Cover_Page", "Cover Page"},  {"~Financial_Affidavit", "Financial Affidavit"},
        {"~analysis", "Analysis"},
    };
    std::string stem = trimBlanks(documentFile);
    if (stem.ends_with(".rtf")) stem.resize(stem.size() - 4);
    std::string title;
    for (const auto& [file, name] : kTitles)
        if (stem.starts_with(file)) title = name;
    if (title.empty()) {
        // Another document: its file name without the mark of a temporary file.
        title = stem.starts_with("~") ? stem.substr(1) : stem;
        std::replace(title.begin(), title.end(), '_', ' ');
        std::erase_if(title, [](char c) { return c == '/' || c == '\\'; });
        if (title.empty()) title = "Document";
    }
    const std::string first = familyName(noncustodial), second = familyName(custodial);
    std::string parties = first;
    if (parties.empty())
        parties = second;
    else if (!second.empty() && second != first)
        parties += " and " + second;
    return parties.empty() ? title + ".pdf" : title + " - " + parties + ".pdf";
}

// The first 10 characters of the caption are the prefix, the rest is the file name. The starting
// caption "PREVIEW" is shorter than that and gives an empty name.
std::string Form8::documentFile() const {
    return caption().size() > 10 ? caption().substr(10) : std::string();
}

void Form8::placeFromSettings() {
    // Four whole numbers, a width and height that make a window; anything else is the default.
    const std::vector<std::string> lines = readSetting(kViewSizeFile);
    std::vector<long long> values;
    // A line that is no whole number is skipped, which leaves fewer than four values and so leads
    // to the default place.
    for (size_t i = 0; i < lines.size() && i < 4; ++i)
        if (std::optional<long long> number = wholeNumber(lines[i])) values.push_back(*number);
    const long long limit = 1'000'000;
    // The limits also keep the casts to int below within range; left and top may be negative,
    // width and height may not.
    bool usable = values.size() == 4 && values[2] > 0 && values[3] > 0 && values[2] < limit &&
                  values[3] < limit && std::llabs(values[0]) < limit && std::llabs(values[1]) < limit;
    if (usable) {
        move(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
             static_cast<int>(values[3]));
        return;
    }
    const int screenHeight = screen().height();
    move(0, 0, 12000, screenHeight > 1000 ? screenHeight - 500 : kDesignHeight);
}

// The first line of the setting is the font, the second the zoom. An empty setting leaves the
// viewer as it is, which defaultFont relies on.
void Form8::applyViewFont() {
    const std::vector<std::string> lines = readSetting(windows_.folder() + kViewFontFile);
    if (lines.empty()) return;
    TXTextControl1.setViewFont(lines[0]);
    // A zoom the view cannot show (a damaged file) is the normal size.
    std::optional<long long> zoom = lines.size() > 1 ? wholeNumber(lines[1]) : std::nullopt;
    TXTextControl1.setZoom(zoom && *zoom >= kMinZoom && *zoom <= kMaxZoom ? static_cast<int>(*zoom) : 100);
}

// Only the upper left corner is tested, against a screen that may have changed since the place was
// stored. A screen size of zero is not compared.
void Form8::keepOnScreen() {
    if (left() < 0) setLeft(0);
    if (top() < 0) setTop(0);
    if (screen().width() > 0 && left() > screen().width()) setLeft(0);
    if (screen().height() > 0 && top() > screen().height()) setTop(0);
}

void Form8::writeViewFont() {
    writeSetting(windows_.folder() + kViewFontFile,
                 {TXTextControl1.viewFont(), blanked(TXTextControl1.zoom())});
}

// Starts vlt-wp from the program's folder with the document's full path; if it cannot be started,
// the main window is shown instead.
void Form8::handOff() {
    const std::string file = documentFile();
    ui::StartRequest request{windows_.folder() + "vlt-wp", {windows_.folder() + file}, {}};
    if (!desktop().start(request)) windows_.mainWindow().show();
}

void Form8::zoom(bool in) {
    const int now = TXTextControl1.zoom();
    const int next = in ? zoomedIn(now) : zoomedOut(now);
    // At either end of the range the zoom stays the same, and the setting is not written again.
    if (next == now) return;
    TXTextControl1.setZoom(next);
    writeViewFont();
}

void Form8::fontForViewing() {
    ui::RichTextPages* pages = desktop().richTextPages();
    if (!pages) return;
    // The whole text is selected while the font is chosen, and the selection is taken back below.
    TXTextControl1.setSelection(0, static_cast<int>(pages->plainText(TXTextControl1).size()));
    std::optional<std::string> font;
    {
        // The inner block ends the dialog scope before the chosen font is applied. If no font is
        // chosen, the current one stays and is written again with the zoom.
        ui::Screen::DialogScope scope(screen());
        font = pages->chooseFont(TXTextControl1.viewFont());
    }
    if (font) TXTextControl1.setViewFont(*font);
    TXTextControl1.setSelection(0, 0);
    writeViewFont();
}

void Form8::defaultFont() {
    // Emptied so that applyViewFont does not bring the chosen font back at the next activation.
    writeSetting(windows_.folder() + kViewFontFile, {});
    const std::string file = trimBlanks(documentFile());
    TXTextControl1.setRtf("");
    // Loaded by path alone, the document shows in its own fonts.
    TXTextControl1.setViewFont("");
    TXTextControl1.loadFile(windows_.folder() + file);
    setCaption(kCaptionPrefix + file);
    setWindowState(ui::WindowState::Normal);
}

void Form8::copyToClipboard() {
    ui::RichTextPages* pages = desktop().richTextPages();
    if (!pages || TXTextControl1.rtf().empty()) return;
    const std::string plain = pages->plainText(TXTextControl1);
    TXTextControl1.setSelection(0, static_cast<int>(plain.size()));
    // Both forms are handed over, the rich text and its plain text.
    desktop().setClipboardRtf(TXTextControl1.rtf(), plain);
    TXTextControl1.setSelection(0, 0);
    dialogs().msgBox(
        "This document has been copied to the 'clipboard'.  You can paste this document into another "
        "application.");
}

void Form8::printDraft() {
    if (dialogs().msgBox(
            "This will print a draft copy to your printer.\r\n\r\nPrinting through your word "
            "processor may produce higher quality documents and is recommended.\r\n\r\nContinue?",
            ui::Buttons::YesNo, ui::Icon::None, 0, "Draft Printing") != ui::Answer::Yes)
        return;
    ui::RichTextPages* pages = desktop().richTextPages();
    int error = 482;  // printer error
    // error is captured by reference, so the message shows 482 until startJob puts another number
    // there.
    auto fail = [&] { dialogs().msgBox(std::to_string(error) + " 0"); };
    if (!pages) return fail();
    const std::string printer = desktop().currentPrinter();
    std::string pdfFile;
    if (printer == ui::kPdfPrinter) {
        const MainInputs main = windows_.caseInputs().Form1;
        const std::string documents = xdg::documentsFolder();
        // The name is asked for before the layout and the job, so a dismissed dialog ends here
        // with nothing started.
        std::optional<std::string> chosen =
            dialogs().saveFile({ui::kPdfPrinter,
                                {{"PDF Files (*.pdf)", "*.pdf"}},
                                documents.empty() ? currentFolder() : documents,
                                printFileName(documentFile(), main.Text1, main.Text2)});
        if (!chosen) return;
        pdfFile = *chosen;
    }
    // A layout or a job the user stops ends here without a message; the job let go is thrown away.
    const int count = pages->pageCount(TXTextControl1);
    if (count < 0) return;
    std::unique_ptr<ui::PrintJob> job = pages->startJob(TXTextControl1, printer, pdfFile, error);
    if (!job) return fail();
    for (int page = 1; page <= count; ++page) {
        // newPage comes before each page but the first: three pages take two calls.
        if ((page > 1 && !job->newPage()) || !job->printPage(page)) {
            if (!job->cancelled()) fail();
            return;
        }
    }
    if (!job->end()) fail();
}

// Switches the 20% preset on or off, depending on twentypercent. Switching on fills the boxes of
// the chosen parents, recalculates and reports the support before and after; switching off empties
// the boxes and recalculates without them.
void Form8::twentyToggle() {
    Form11& overrides = windows_.form11();
    CaseRecord& record = windows_.record();
    const std::string title = "20% of Gross Calculation";
    // Each question overwrites override boxes: No is the default.
    auto ask = [&](const std::string& question) {
        return dialogs().msgBox(question, ui::Buttons::YesNo, ui::Icon::None, 1, title) == ui::Answer::Yes;
    };
    // Each parent's preset: a third of 20 percent of the federal gross income of the last run.
    auto preset = [](double grossIncome) { return numberText(0.2 * grossIncome / 3); };
    auto emptyOverrides = [&] {
        for (ui::TextBox* box : {&overrides.Text31, &overrides.Text40, &overrides.Text32, &overrides.Text41,
                                 &overrides.Text37, &overrides.Text42})
            box->setText("");
    };
    for (;;) {
        if (twentypercent.num() == 1) {
            emptyOverrides();
            twentypercent = 0;
            twentypercentnc = 0;
            twentypercentc = 0;
            windows_.calc();
            windows_.split();
            windows_.setPresetStatus(false);
            windows_.form5().doform2();
            dialogs().msgBox("20 percent removed - click again to reactivate 20%");
            break;
        }
        if (!ask("This will set the overrides to 20% of gross income evenly divided over federal, state and "
                 "FICA.\r\rContinue?"))
            break;  // the override boxes stay as they were
        // Emptied before the questions, so a parent answered with No is left with empty boxes and
        // not with older overrides.
        emptyOverrides();
        // Must be read before calc runs: record is a reference to the live case, and the same
        // field supplies the new amount afterwards.
        const double before = record.msa.num();
        // Set before the questions because the next round of the loop depends on it: when neither
        // parent is chosen, it leads into the branch that clears the flags.
        twentypercent = 1;
        bool chosen = false;
        if (ask("Do you want to set NONCUSTODIAL income to 20% of gross?")) {
            twentypercentnc = 1;
            for (ui::TextBox* box : {&overrides.Text31, &overrides.Text32, &overrides.Text37})
                box->setText(preset(record.fyr1.num()));
            chosen = true;
        }
        if (ask("Do you want to set CUSTODIAL income to 20% of gross?")) {
            twentypercentc = 1;
            for (ui::TextBox* box : {&overrides.Text40, &overrides.Text41, &overrides.Text42})
                box->setText(preset(record.fyr2.num()));
            chosen = true;
        }
        // Neither parent: round again, which switches the preset off.
        if (!chosen) continue;
        windows_.setPresetStatus(true);
        // The boxes and flags have to be filled by now, since calc works from them; doform2 comes
        // last so that Form #2 shows the new result.
        windows_.calc();
        windows_.split();
        const double after = record.msa.num();
        windows_.form5().doform2();
        dialogs().msgBox(
            "Form #2 now displayed. Overrides set to 20% of gross evenly divided over federal, state and "
            "FICA.\r\rMonthly child support changed from " +
            formatNumber(before, "$##,##0.00") + " to " + formatNumber(after, "$##,##0.00") +
            "\r\n\r\nIF YOU MAKE ANY FURTHER CHANGES YOU MUST REDO THIS 20% CALCULATION (see overrides).");
        break;
    }
    TXTextControl1.setFocus();
}

}  // namespace velt
