// The document window and the framework's closing step, driven through the headless program.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "mainscreen/exit_steps.h"
#include "mainscreen/main_window.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

using ui::Answer;

// gtest builds a new fixture for each test. Expected messages are queued on `dialogs` before the
// call that raises them, and checkDone then confirms that they came.
class DocumentWindow : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // A small cover page: header, one paragraph holding the typed text, closing.
    static Generator cover(const std::string& typed) {
        // `typed` is captured by value because the generator runs after cover has returned, when a
        // reference to a temporary argument would dangle.
        return [typed](DocumentBuilder& b) {
            b.group(1);
            b << rtf::header(rtf::Header::C) << "\\pard \\plain\\f0\\fs20 " << rtf::text(typed) << "\\par ";
            b.group(2);
            b << documentInfo(Document::CoverPage).closing;
        };
    }
};

TEST_F(DocumentWindow, ListsTheDocumentsAndLeavesLikeTheWindowSays) {
    Form5& window = program.form5();
    ASSERT_EQ(window.List4.listCount(), 6);
    const char* names[] = {"Worksheet Form #1",   "Worksheet Form #2",    "Cover Page",
                           "Financial Affidavit", "Client Questionnaire", "Analysis"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window.List4.list(i), names[i]);
    EXPECT_EQ(window.caption(), "VIEWING AND PRINTING");
    EXPECT_FALSE(window.Command8.visible());

    // The first row shows Worksheet Form #1.
    window.show();
    // Selecting the row runs the whole path: the list's click, the calculation, the worksheet
    // writer, the temporary file and the preview.
    ui::user::selectRow(window.List4, 0);
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~form1.rtf");
    program.form8().hide();
    window.show();

    // Esc keeps the document code; CLOSE WINDOW and the close box set it to 0.
    program.record().v = 6;
    // The code is set to 6 beforehand so that a kept value can be told from the 0 that the other
    // two ways out write.
    ui::user::key(window, ui::key::Escape);
    EXPECT_FALSE(window.visible());
    EXPECT_TRUE(program.form1().visible());
    EXPECT_EQ(program.record().v.num(), 6);
    window.show();
    ui::user::click(window.Command2);
    EXPECT_FALSE(window.visible());
    EXPECT_EQ(program.record().v.num(), 0);
    program.record().v = 3;
    window.show();
    // The close is refused because onQueryUnload sets `cancel` to 1, yet the window still hides.
    EXPECT_FALSE(ui::user::close(window));  // stays loaded: it holds the case
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(window.unloaded());
    EXPECT_EQ(program.record().v.num(), 0);
    EXPECT_TRUE(program.form1().visible());
}

TEST_F(DocumentWindow, AGeneratedDocumentIsWrittenAndShown) {
    Form5& window = program.form5();
    // The typed text holds the three characters RTF reserves, two braces and a backslash, and one
    // letter outside ASCII.
    window.generate(Document::CoverPage, cover("Smith {Jr.} \\ Co. M\u00fcller"));
    EXPECT_EQ(program.record().v.num(), 3);
    const std::optional<std::string> file = readBytes(folder / "~Cover_Page.rtf");
    ASSERT_TRUE(file);
    // The file is the record's text plus one line end, so comparing it with `fhh` alone would
    // fail.
    EXPECT_EQ(*file, program.record().fhh.str() + "\r\n");
    // Reserved characters get a backslash in front, and the accented letter becomes its
    // hexadecimal byte code, fc. The brace after the paragraph end is the closing that ends the
    // document.
    EXPECT_NE(file->find("Smith \\{Jr.\\} \\\\ Co. M\\'fcller\\par }"), std::string::npos);
    Form8& preview = program.form8();
    EXPECT_TRUE(preview.visible());
    EXPECT_EQ(preview.caption(), "PREVIEW - ~Cover_Page.rtf");
    EXPECT_EQ(preview.TXTextControl1.rtf(), *file);

    // A second document replaces the preview; the first file stays.
    window.generate(Document::Analysis, [](DocumentBuilder& b) { b << rtf::header(rtf::Header::E) << "}"; });
    EXPECT_EQ(preview.caption(), "PREVIEW - ~analysis.rtf");
    EXPECT_EQ(program.record().v.num(), 6);
    EXPECT_TRUE(std::filesystem::exists(folder / "~Cover_Page.rtf"));

    // The temporary documents go as the program starts and ends.
    EXPECT_TRUE(removeoldforms(program));
    EXPECT_FALSE(std::filesystem::exists(folder / "~Cover_Page.rtf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "~analysis.rtf"));
}

TEST_F(DocumentWindow, AFailureInTheBodyShowsDocumentErrorAndLeavesThePreview) {
    Form5& window = program.form5();
    // A document is shown first so that the failure has an earlier preview it could wrongly
    // replace.
    window.generate(Document::CoverPage, cover("first"));
    const std::string shown = program.form8().TXTextControl1.rtf();
    std::filesystem::remove(folder / "~Cover_Page.rtf");

    // The two numbers are the error thrown, a type mismatch, and the last group entered before it.
    dialogs.expectMessage().withText("An error occured generating Worksheet Form #1.  Error code: 13, 816");
    window.generate(Document::Form1, [](DocumentBuilder& b) {
        b << rtf::header(rtf::Header::A);
        b.group(816);
        throw DocumentFailure(error::TypeMismatch);
    });
    dialogs.checkDone();
    // Only the header had been written before the failure. It stays in `fhh` because generate is
    // called without `ownText`.
    EXPECT_EQ(program.record().fhh.str(), rtf::header(rtf::Header::A));
    EXPECT_FALSE(std::filesystem::exists(folder / "~form1.rtf"));
    EXPECT_EQ(program.form8().TXTextControl1.rtf(), shown);
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Cover_Page.rtf");
}

TEST_F(DocumentWindow, AnUnwritableTemporaryFileShowsHelpViewingAndKeepsTheEarlierPreview) {
    Form5& window = program.form5();
    window.generate(Document::CoverPage, cover("first"));
    const std::string shown = program.form8().TXTextControl1.rtf();
    // A folder under the file's name makes the write fail without touching permissions.
    std::filesystem::create_directory(folder / "~form2.rtf");  // stands where the file must go

    dialogs.expectMessage(Answer::No).withTitle("Unable to view document").withText(helpViewingText());
    window.generate(Document::Form2, [](DocumentBuilder& b) { b << rtf::header(rtf::Header::B) << "}"; });
    dialogs.checkDone();
    EXPECT_EQ(program.form8().TXTextControl1.rtf(), shown);
    EXPECT_EQ(program.form8().caption(), "PREVIEW - ~Cover_Page.rtf");
    EXPECT_TRUE(desktop.openedUrls.empty());

    // Yes opens the help page on reinstalling; a browser that cannot start is told.
    desktop.openUrlResult = false;
    // Two messages are expected in this order: the offer answered with Yes, then the one about the
    // browser, which appears because openUrl reports failure.
    dialogs.expectMessage(Answer::Yes).withTitle("Unable to view document");
    dialogs.expectMessage()
        .withTitle("Veltrane 2007 - Internet Support")
        .withText(
            "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
            "www.veltrane.example and clicking HELP");
    window.generate(Document::Form2, [](DocumentBuilder& b) { b << "{}"; });
    dialogs.checkDone();
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_EQ(desktop.openedUrls[0], "https://www.veltrane.example/help/reinstallhelp.htm");
}

}  // namespace
}  // namespace velt
