// The preview window and printer selection, driven through the headless program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/testing/program_parts.h"
#include "calculation/overrides_window.h"
#include "clientfiles/client_files.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "documents/printer_window.h"
#include "mainscreen/main_window.h"
#include "shared/case_record.h"
#include "shared/folders.h"
#include "shared/numbers.h"
#include "shared/sample_tables.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

using ui::Answer;

// The preview reads and writes its placement in the current folder: each test works in its own.
class Preview : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // The current folder belongs to the whole process, so the old one is kept for TearDown before
    // the switch. A failed switch is fatal here and skips the test body, which would otherwise
    // read and write settings in the wrong folder.
    void SetUp() override {
        previous_ = currentFolder();
        ASSERT_TRUE(setCurrentFolder(folder.folder()));
        // The placement cases rely on this size: 30000 counts as beyond the right edge and 90000
        // as below the bottom.
        program.screen().setSize(20000, 15000);
    }
    // Runs even after a fatal failure in the test, so the next test does not start in this test's
    // folder.
    void TearDown() override { setCurrentFolder(previous_); }

    // Shows a three-page document in the preview.
    Form8& showDocument() {
        // Two \page breaks between three paragraphs give the three pages that the printing tests
        // count. The document kind matters too: it gives the file name ~Cover_Page.rtf that the
        // caption, the hand-off and the suggested PDF name are checked against.
        program.form5().generate(Document::CoverPage, [](DocumentBuilder& b) {
            b << rtf::header(rtf::Header::C) << "\\pard one\\par \\page two\\par \\page three\\par }";
        });
        return program.form8();
    }

  private:
    std::string previous_;
};

// The two directions are not inverses. From 100, Zoom In gives 130, Zoom Out then gives 110 and
// 90, and Zoom In returns to 100.
TEST(PreviewZoom, StepsOfZoomInAndZoomOut) {
    // Below 100 a step is 10, while 370 and 380 move by 20. From 390 a further 20 would pass 400,
    // so the zoom stays where it is instead of being cut to 400.
    const std::pair<int, int> in[] = {{100, 130}, {90, 100},  {370, 390}, {380, 400},
                                      {390, 390}, {400, 400}, {10, 20}};
    for (auto [from, to] : in)
        EXPECT_EQ(zoomedIn(from), to) << from;
    // Above 100 a step down is 20, so 110 goes to 90 and skips 100. At 90 and below it is 10, and
    // 20 is the floor.
    const std::pair<int, int> out[] = {{130, 110}, {110, 90}, {90, 80}, {30, 20}, {20, 20}, {400, 380}};
    for (auto [from, to] : out)
        EXPECT_EQ(zoomedOut(from), to) << from;
}

TEST_F(Preview, ZoomAndFontAreKeptInTheFontFile) {
    Form8& preview = showDocument();
    ui::user::click(preview.Zoomin);
    EXPECT_EQ(preview.TXTextControl1.zoom(), 130);
    // One click already writes the file. Its lines are positional, font first and zoom second, so
    // with no font chosen an empty first line keeps the zoom in its place.
    EXPECT_EQ(readLines(folder / "vlttxfont.txt"), (std::vector<std::string>{"", " 130 "}));

    desktop.pages.fontAnswer = "Liberation Sans";
    ui::user::click(preview.menufontforviewing);
    EXPECT_EQ(desktop.pages.fontDialogs, 1);
    EXPECT_EQ(preview.TXTextControl1.viewFont(), "Liberation Sans");
    // Choosing a font must not leave the text selected in the viewer.
    EXPECT_EQ(preview.TXTextControl1.selLength(), 0);
    EXPECT_EQ(readLines(folder / "vlttxfont.txt"), (std::vector<std::string>{"Liberation Sans", " 130 "}));

    // Read back at every activation.
    preview.TXTextControl1.setZoom(100);
    // The viewer is made to differ from the file, so the values checked below can only come from
    // reading the file again. The main window has to take the activation first, or activating the
    // preview would be no change.
    preview.TXTextControl1.setViewFont("");
    program.form1().show();
    ASSERT_TRUE(ui::user::activate(preview));
    ASSERT_TRUE(preview.isActive());
    EXPECT_EQ(preview.TXTextControl1.zoom(), 130);
    EXPECT_EQ(preview.TXTextControl1.viewFont(), "Liberation Sans");

    // Default Font empties the file and shows the document in its own fonts; the zoom stays.
    ui::user::click(preview.menudefaultfont);
    // The whole file is emptied, zoom line included, so the 130 checked below survives only in the
    // viewer and not on disk.
    EXPECT_EQ(readBytes(folder / "vlttxfont.txt"), std::string());
    EXPECT_EQ(preview.TXTextControl1.viewFont(), "");
    EXPECT_EQ(preview.TXTextControl1.zoom(), 130);
    EXPECT_EQ(preview.caption(), "PREVIEW - ~Cover_Page.rtf");
    program.form1().show();
    // Activation reads the settings again; an empty file must not bring the earlier font back.
    ui::user::activate(preview);
    EXPECT_EQ(preview.TXTextControl1.viewFont(), "");
}

TEST_F(Preview, DamagedSettingsLeaveAUsablePreview) {
    struct Case {
        std::vector<std::string> font;
        int zoom;
    };
    // A zoom that is unreadable, missing or out of range falls back to 100 and is not pulled to
    // the nearest limit: 5 gives 100, not 20, and 100000 gives 100, not 400. A value in range such
    // as 250 is taken although the zoom steps may not land on it.
    const Case fonts[] = {{{"Arial", "abc"}, 100},
                          {{"Arial", " 100000 "}, 100},
                          {{"Arial", " 5 "}, 100},
                          {{"Arial", " 250 "}, 250},
                          {{"Arial"}, 100}};
    for (const Case& c : fonts) {
        ASSERT_TRUE(writeLines(folder / "vlttxfont.txt", c.font));
        Form8& preview = showDocument();
        EXPECT_EQ(preview.TXTextControl1.zoom(), c.zoom) << c.font.back();
        // Closing ends this showing, so the next round starts with a fresh viewer that takes its
        // zoom from the next file.
        ui::user::close(preview);
    }

    struct Placement {
        std::vector<std::string> lines;
        int left, top, width, height;
    };
    // Two kinds of damage are told apart. When a value is missing, unreadable or gives no usable
    // size, all four are dropped for the default 0, 0, 12000, 14500, even if left and top were
    // good. When only the position is off the screen, the size is kept and the window moves to 0,
    // 0.
    const Placement placements[] = {
        {{" 100 ", " 200 ", " 9000 "}, 0, 0, 12000, 14500},              // three values
        {{" -4000 ", " -60 ", " 9000 ", " 7000 "}, 0, 0, 9000, 7000},    // negative: moved on screen
        {{" 30000 ", " 90000 ", " 9000 ", " 7000 "}, 0, 0, 9000, 7000},  // beyond the screen
        {{" 100 ", " 200 ", " -9000 ", " 7000 "}, 0, 0, 12000, 14500},   // no window
        {{" 100 ", " 200 ", " x ", " 7000 "}, 0, 0, 12000, 14500},       // not a number
        {{" 100 ", " 200 ", " 9000 ", " 7000 "}, 100, 200, 9000, 7000},
    };
    for (const Placement& p : placements) {
        ASSERT_TRUE(writeLines(folder / "vlt-viewsize.txt", p.lines));
        Form8& preview = showDocument();
        EXPECT_EQ(preview.left(), p.left) << p.lines[0];
        EXPECT_EQ(preview.top(), p.top) << p.lines[0];
        EXPECT_EQ(preview.width(), p.width) << p.lines[0];
        EXPECT_EQ(preview.height(), p.height) << p.lines[0];
        // These values differ from every case above, so the file read back below must have been
        // written by the close and cannot be the one the test prepared. Numbers are written one to
        // a line with a space on each side.
        preview.move(50, 60, 8000, 6000);
        ui::user::close(preview);
        EXPECT_EQ(readLines(folder / "vlt-viewsize.txt"),
                  (std::vector<std::string>{" 50 ", " 60 ", " 8000 ", " 6000 "}));
    }
}

// Closing only hides the form. The flags live in the form object and survive, while placement and
// viewer are set up anew at the next showing.
TEST_F(Preview, TheCloseBoxKeepsTheTwentyPercentFlags) {
    Form8& preview = showDocument();
    preview.twentypercent = 1;
    preview.twentypercentnc = 1;
    // Set on the viewer directly and not through the menu, so the font file never receives 250 and
    // the reopened viewer is back at 100.
    preview.TXTextControl1.setZoom(250);
    ui::user::close(preview);
    EXPECT_FALSE(preview.visible());
    EXPECT_EQ(program.form8().twentypercent.num(), 1);
    EXPECT_EQ(program.form8().twentypercentnc.num(), 1);
    // Shown again it is placed from its file, with a new viewer.
    ASSERT_TRUE(writeLines(folder / "vlt-viewsize.txt", {" 10 ", " 20 ", " 9000 ", " 7000 "}));
    Form8& again = showDocument();
    // The program keeps a single preview object, which is why a reference taken before the close
    // still works here.
    EXPECT_EQ(&again, &preview);
    EXPECT_EQ(again.left(), 10);
    EXPECT_EQ(again.width(), 9000);
    EXPECT_EQ(again.TXTextControl1.zoom(), 100);
}

TEST_F(Preview, PrintsEveryPageInOneJobAfterTheDraftQuestion) {
    Form8& preview = showDocument();
    // Dialog answers are queued before the click that raises them, since the click returns only
    // once its dialogs have been answered.
    dialogs.expectMessage(Answer::No)
        .withTitle("Draft Printing")
        .withButtons(ui::Buttons::YesNo)
        .withText(
            "This will print a draft copy to your printer.\r\n\r\nPrinting through your word processor may "
            "produce higher quality documents and is recommended.\r\n\r\nContinue?");
    ui::user::click(preview.menuprint);
    EXPECT_TRUE(desktop.pages.jobs.empty());

    dialogs.expectMessage(Answer::Yes).withTitle("Draft Printing");
    ui::user::click(preview.menuprint);
    dialogs.checkDone();
    // Exactly one job shows both that the refused attempt started none and that three pages do not
    // become three jobs.
    ASSERT_EQ(desktop.pages.jobs.size(), 1u);
    EXPECT_EQ(desktop.pages.jobs[0].printer, "Test Printer");
    // A page break is sent between pages only: three pages need two, and the job closes with a
    // single end.
    EXPECT_EQ(desktop.pages.jobs[0].steps,
              (std::vector<std::string>{"page 1", "new page", "page 2", "new page", "page 3", "end"}));

    // The PDF entry asks where to save; a printer that fails says its number.
    desktop.current = ui::kPdfPrinter;
    dialogs.expectMessage(Answer::Yes).withTitle("Draft Printing");
    // The path given in this dialog must reach the job as its PDF file. The ordinary printer above
    // raised no such dialog.
    dialogs.expectSaveFile(folder.folder() + "draft.pdf");
    ui::user::click(preview.menuprint);
    ASSERT_EQ(desktop.pages.jobs.size(), 2u);
    EXPECT_EQ(desktop.pages.jobs[1].pdfFile, folder.folder() + "draft.pdf");
    desktop.current = "Test Printer";
    // The simulated printer now refuses to start. The draft question still comes first, and the
    // error number appears in the message after it.
    desktop.pages.startError = 482;
    dialogs.expectMessage(Answer::Yes).withTitle("Draft Printing");
    dialogs.expectMessage().withText("482 0");
    ui::user::click(preview.menuprint);
    dialogs.checkDone();
}

TEST_F(Preview, PrintingTheUserStopsEndsWithoutAMessage) {
    Form8& preview = showDocument();
    // Stopped at page 2: what was printed is thrown away, and no failure number is shown.
    desktop.pages.stopAtPage = 2;
    dialogs.expectMessage(Answer::Yes).withTitle("Draft Printing");
    ui::user::click(preview.menuprint);
    dialogs.checkDone();
    ASSERT_EQ(desktop.pages.jobs.size(), 1u);
    // The stop takes effect after the break and before page 2 is printed, so the job ends with
    // "thrown away" in place of "end". The job itself is still recorded.
    EXPECT_EQ(desktop.pages.jobs[0].steps, (std::vector<std::string>{"page 1", "new page", "thrown away"}));

    // A layout stopped before it finished starts no job at all.
    desktop.pages.stopAtPage = 0;
    desktop.pages.layoutStopped = true;
    dialogs.expectMessage(Answer::Yes).withTitle("Draft Printing");
    ui::user::click(preview.menuprint);
    dialogs.checkDone();
    // The single job is the one stopped above; the unfinished layout added nothing.
    EXPECT_EQ(desktop.pages.jobs.size(), 1u);
}

// A plain TEST without the fixture is enough, because the name is worked out from the three
// strings alone.
TEST(PreviewPrintFile, TheSuggestedNameIsTheDocumentAndTheParents) {
    struct Case {
        const char* file;
        const char* noncustodial;
        const char* custodial;
        const char* name;
    };
    // The family name is the last word of a parent's name. Two equal names appear once, different
    // ones are joined with "and", and an empty parent is left out. A slash cannot stand in a file
    // name, so "O/Neil" becomes "ONeil". A document with no title of its own uses its file name
    // without the tilde and with spaces for underscores: "~missing_info.rtf" gives "missing info".
    const Case cases[] = {
        {"~form1.rtf", "Robert Jensen", "Maria Jensen", "Worksheet Form 1 - Jensen.pdf"},
        {"~form2.rtf", "Robert Jensen", "Maria Lindqvist", "Worksheet Form 2 - Jensen and Lindqvist.pdf"},
        {"~Cover_Page.rtf", "", "  Maria Jensen ", "Cover Page - Jensen.pdf"},
        {"~Financial_Affidavit.rtf", "Pat O/Neil", "", "Financial Affidavit - ONeil.pdf"},
        {"~analysis.rtf", "", "", "Analysis.pdf"},
        {"~missing_info.rtf", "Robert Jensen", "", "missing info - Jensen.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printFileName(c.file, c.noncustodial, c.custodial), c.name) << c.file;
}

TEST_F(Preview, PrintingToAFileSuggestsTheDocumentsFolder) {
    // A home of this test's own, with a documents folder.
    const std::string home = folder.folder() + "home";
    std::filesystem::create_directories(home + "/Documents");
    struct Environment {
        std::string name, before;
        bool was;
    };
    // Whether a variable was set is kept apart from its value, because an unset variable and an
    // empty one are different and each must be put back as it was.
    std::vector<Environment> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? value : "", value != nullptr});
    }
    setenv("HOME", home.c_str(), 1);
    // Redirected along with HOME, so that the desktop settings of whoever runs the test cannot
    // name another documents folder.
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    program.form1().Text1.setText("Robert Jensen");
    program.form1().Text2.setText("Maria Jensen");
    Form8& preview = showDocument();
    desktop.current = ui::kPdfPrinter;
    dialogs.expectMessage(Answer::Yes).withTitle("Draft Printing");
    // No file is chosen, which cancels the dialog. The request is recorded all the same, and the
    // request is what this test checks.
    dialogs.expectSaveFile(std::nullopt);
    ui::user::click(preview.menuprint);
    dialogs.checkDone();
    // The environment is shared by the whole process, so it is restored before the results are
    // examined.
    for (const Environment& e : saved)
        e.was ? setenv(e.name.c_str(), e.before.c_str(), 1) : unsetenv(e.name.c_str());
    // The save dialog came after the draft question, so it is the last record.
    const ui::FileRequest& request = dialogs.records().back().file;
    EXPECT_EQ(request.fileName, "Cover Page - Jensen.pdf");
    EXPECT_EQ(request.startFolder, home + "/Documents/");
}

TEST_F(Preview, CopyReturnAndHandOff) {
    Form8& preview = showDocument();
    dialogs.expectMessage().withText(
        "This document has been copied to the 'clipboard'.  You can paste this document into another "
        "application.");
    ui::user::click(preview.copytoclipboard);
    // The clipboard receives the viewer's RTF, so formatting is kept when the text is pasted.
    EXPECT_EQ(desktop.clipboardRtf, preview.TXTextControl1.rtf());

    ui::user::click(preview.Exit);
    EXPECT_TRUE(program.form1().isActive());
    // RETURN passes the activation to the main window but leaves the preview open, and Escape
    // below does the same.
    EXPECT_TRUE(preview.visible());
    ui::user::activate(preview);
    ui::user::key(preview, ui::key::Escape);
    EXPECT_TRUE(program.form1().isActive());

    ui::user::click(preview.print);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, folder.folder() + "vlt-wp");
    // The document goes over as one argument with its full path, so it does not depend on the word
    // processor's current folder.
    EXPECT_EQ(desktop.started[0].arguments, std::vector<std::string>{folder.folder() + "~Cover_Page.rtf"});
}

TEST_F(Preview, PrinterSelection) {
    Form8& preview = showDocument();
    ui::user::click(preview.menuselectprinter);
    Form13& chooser = program.form13();
    // Nothing has been remembered yet, so the label stays blank.
    EXPECT_EQ(chooser.Label1.caption(), "");
    ASSERT_EQ(chooser.List1.listCount(), 2);
    EXPECT_EQ(chooser.List1.list(1), "PDF");
    // Picking a row is the whole operation: it sets the current printer, writes the file and
    // closes the window, with no OK button.
    ui::user::selectRow(chooser.List1, 1);
    EXPECT_TRUE(chooser.unloaded());
    EXPECT_EQ(desktop.current, "PDF");
    EXPECT_EQ(readLines(folder / "vltpr.txt"), std::vector<std::string>{"PDF"});

    // Shown again, it names the remembered printer; losing the focus closes it without a change.
    ui::user::click(preview.menuselectprinter);
    EXPECT_EQ(program.form13().Label1.caption(), "Printer:  PDF");
    ui::user::activate(preview);
    // This accessor returns null when no chooser is loaded, so the test can ask whether it has
    // closed.
    EXPECT_EQ(program.loadedForm13(), nullptr);
    EXPECT_EQ(desktop.current, "PDF");
    // The main window's activation closes it too.
    ui::user::click(preview.menuselectprinter);
    ASSERT_NE(program.loadedForm13(), nullptr);
    program.form1().show();
    EXPECT_EQ(program.loadedForm13(), nullptr);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The "20%" item: three overrides per chosen parent of a third of 20 percent of the gross income.
TEST_F(Preview, TheTwentyPercentItemSetsAndRemovesThePreset) {
    folder.seedFromData();
    ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
    Form1& main = program.form1();
    main.Text3.setText("50000");
    main.Text4.setText("30000");
    program.calc();
    // Support without the preset, kept for the change message and for checking that switching off
    // restores it.
    const double before = program.record().msa.num();
    Form8& preview = showDocument();
    Form11& overrides = program.form11();

    // The questions come in a fixed order: a general confirmation, then one per parent. Yes and No
    // differ here so that a mix-up between the parents would show in the override boxes.
    dialogs.expectMessage(Answer::Yes).withTitle("20% of Gross Calculation").withTextContaining("Continue?");
    dialogs.expectMessage(Answer::Yes).withText("Do you want to set NONCUSTODIAL income to 20% of gross?");
    dialogs.expectMessage(Answer::No).withText("Do you want to set CUSTODIAL income to 20% of gross?");
    dialogs.expectMessage().withTextContaining("Monthly child support changed from " +
                                               formatNumber(before, "$##,##0.00") + " to ");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 1);
    EXPECT_EQ(preview.twentypercentnc.num(), 1);
    // 20 percent of 50000 is 10000, and a third of that is 3333.33333333333 in each of the three
    // boxes.
    for (ui::TextBox* box : {&overrides.Text31, &overrides.Text32, &overrides.Text37})
        EXPECT_EQ(box->text(), "3333.33333333333");
    for (ui::TextBox* box : {&overrides.Text40, &overrides.Text41, &overrides.Text42})
        EXPECT_EQ(box->text(), "");
    EXPECT_NEAR(program.record().ftl1.num(), 50000 * 0.2 / 3, 1e-9);
    // With 10000 taken off, at most 40000 a year is left. The monthly net times 12 is compared
    // with that, plus 1 for rounding.
    EXPECT_LT(program.record().nmi1.num() * 12, 50000 * 0.8 + 1);

    // Pressed while on it asks nothing and removes the preset.
    dialogs.expectMessage().withText("20 percent removed - click again to reactivate 20%");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 0);
    EXPECT_EQ(overrides.Text31.text(), "");
    // Compared as equal doubles: once the overrides are gone, the calculation must give the same
    // result as before and not merely a close one.
    EXPECT_DOUBLE_EQ(program.record().msa.num(), before);

    // No to both parents switches it off again.
    dialogs.expectMessage(Answer::Yes).withTextContaining("Continue?");
    // Confirming first and then refusing both parents ends in the off state with the removal
    // message, so the preset is never on for nobody.
    dialogs.expectMessage(Answer::No);
    dialogs.expectMessage(Answer::No);
    dialogs.expectMessage().withText("20 percent removed - click again to reactivate 20%");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 0);

    // No to "Continue?" changes nothing: overrides the user typed stay.
    overrides.Text31.setText("1200");
    overrides.Text41.setText("800");
    dialogs.expectMessage(Answer::No).withTextContaining("Continue?");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 0);
    EXPECT_EQ(overrides.Text31.text(), "1200");
    EXPECT_EQ(overrides.Text41.text(), "800");
}

// The preset belongs to the case it was switched on for: opening a client file or Start Over ends it,
// and while it is on the main window's status line says so.
TEST_F(Preview, TheTwentyPercentPresetEndsWithItsCaseAndTheStatusLineSaysItIsOn) {
    folder.seedFromData();
    ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
    Form1& main = program.form1();
    main.show();
    // The supplied tables are the samples, so the status line ends with their notice.
    auto status = [](const std::string& text) {
        return text + (text.empty() ? "" : "   ") + kSampleTablesNotice;
    };
    // Used again after Start Over, to show that the same input then gives the same support.
    auto enterCase = [&] {
        main.Text3.setText("50000");
        main.Text4.setText("30000");
        main.Combo13.setText("2");
        program.calc();
    };
    enterCase();
    // The support shown without the preset; every later state with the preset off is compared with
    // it.
    const std::string saved = main.Label95.caption();
    const std::string file = folder.folder() + "jensen.vlt";
    dialogs.expectSaveFile(file);
    dialogs.expectMessage().withTitle("File Saved Successfully");
    // Saved while the preset is off, so reopening this file should bring back the support noted
    // above.
    ASSERT_TRUE(saveAFile(program));
    dialogs.checkDone();
    EXPECT_EQ(main.Label13.caption(), status(""));

    Form8& preview = showDocument();
    // An ASSERT inside a lambda leaves only the lambda, so the test itself would carry on after a
    // failure here.
    auto switchOn = [&] {
        dialogs.expectMessage(Answer::Yes).withTextContaining("Continue?");
        dialogs.expectMessage(Answer::Yes)
            .withText("Do you want to set NONCUSTODIAL income to 20% of gross?");
        dialogs.expectMessage(Answer::No).withText("Do you want to set CUSTODIAL income to 20% of gross?");
        dialogs.expectMessage().withTextContaining("Monthly child support changed from ");
        ASSERT_TRUE(ui::user::click(preview.twenty));
        dialogs.checkDone();
        ASSERT_EQ(preview.twentypercent.num(), 1);
    };
    const std::string note = "20% of gross preset is on (see overrides)";
    switchOn();
    EXPECT_NE(main.Label95.caption(), saved);
    EXPECT_TRUE(main.Label13.caption().starts_with(note)) << main.Label13.caption();
    // Switched off from the preview: the note goes.
    dialogs.expectMessage().withText("20 percent removed - click again to reactivate 20%");
    ASSERT_TRUE(ui::user::click(preview.twenty));
    EXPECT_EQ(main.Label13.caption(), status(""));
    switchOn();

    // Another case opened: it shows its own support, with no preset and no note.
    preview.hide();
    dialogs.expectOpenFile(file);
    dialogs.expectMessage().withTextContaining("Noncustodial Parent: ");
    // Opening takes two clicks, and the answers for both dialogs are queued before the first.
    ASSERT_TRUE(ui::user::click(main.Command4));
    ASSERT_TRUE(ui::user::click(main.Command10));
    dialogs.checkDone();
    // The flags must be cleared along with the override boxes; a flag left on would carry the
    // preset over to the newly opened case.
    EXPECT_EQ(preview.twentypercent.num(), 0);
    EXPECT_EQ(preview.twentypercentnc.num(), 0);
    EXPECT_EQ(preview.twentypercentc.num(), 0);
    EXPECT_EQ(main.Label95.caption(), saved);
    EXPECT_EQ(main.Label13.caption(), status("Open file: " + file));
    for (ui::TextBox* box : {&program.form11().Text31, &program.form11().Text32, &program.form11().Text37})
        EXPECT_EQ(box->text(), "");
    // Typing goes on without it: a later edit is calculated with the real taxes.
    main.Text4.setText("30001");
    program.calc();
    EXPECT_EQ(program.form11().Text31.text(), "");

    // Start Over ends it too.
    main.Text4.setText("30000");
    program.calc();
    showDocument();
    switchOn();
    // With a file open, the note comes first and the file name follows after five spaces.
    EXPECT_TRUE(main.Label13.caption().starts_with(note + "     Open file: ")) << main.Label13.caption();
    preview.hide();
    dialogs.expectMessage(Answer::Yes).withTitle("CLEARING ALL INFORMATION!");
    ASSERT_TRUE(ui::user::click(main.Command3));
    dialogs.checkDone();
    EXPECT_EQ(preview.twentypercent.num(), 0);
    EXPECT_EQ(preview.twentypercentnc.num(), 0);
    EXPECT_EQ(main.Label13.caption(), status(""));
    // The same figures entered again must give the first support, which shows that nothing of the
    // preset outlived Start Over.
    enterCase();
    EXPECT_EQ(main.Label95.caption(), saved);
    EXPECT_EQ(program.form11().Text31.text(), "");
}

}  // namespace
}  // namespace velt
