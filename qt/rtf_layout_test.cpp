// The page layout as LibreOffice Writer lays out the same RTF: runs of blanks, line heights, hard
// page breaks, undefined fonts, paragraph spacing and indents, the symbols and destinations the
// reader takes, and pages that paint only their own lines. The figures are the word processor's,
// measured once on its PDF output and written here by hand.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

#include "qt/page_layout.h"
#include "qt/rich_text_pages.h"
#include "qt/rtf_reader.h"
#include "qt/testing/page_measures.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace qtview {
namespace {

namespace fs = std::filesystem;
using testing::blockWith;
using testing::paperX;

// A document with Times New Roman as font 0 and Arial as font 1, one-inch margins.
std::string document(const std::string& body, const std::string& section = "") {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
           "\\margl1440\\margr1440\\margt1440\\margb900" +
           section + "\n" + body + "}";
}

// The top of the block's first line (Qt moves a line that does not fit to the next page, not its
// block).
double topOf(const PageLayout&, const QTextBlock& block) {
    return block.layout()->position().y() + block.layout()->lineAt(0).y();
}

// The page (from 0) of the block's first line.
int pageOf(const PageLayout& layout, const QTextBlock& block) {
    return static_cast<int>((topOf(layout, block) + 50) / layout.textHeight());
}

// Twips from the top of the block's page to its first line.
double topOnPage(const PageLayout& layout, const QTextBlock& block) {
    return topOf(layout, block) - pageOf(layout, block) * layout.textHeight();
}

TEST(RtfLayout, RunsOfBlanksAreAsWideAsTheWordProcessorMakesThem) {
    // Each blank of a run of two or more in one piece of text takes a sixth of the font size more
    // (10 points: a blank 50 twips, in such a run 83.3); blanks on either side of a control word are
    // two pieces, and a piece that starts with a single blank right after a blank loses it.
    struct Case {
        const char* line;
        double gap;  // twips from the end of "aa" to "b"
    };
    const Case cases[] = {
        {"aa b", 50},       {"aa  b", 166.7},    {"aa   b", 250},       {"aa\\'20\\'20b", 166.7},
        {"aa \\b0  b", 50}, {"aa {\\i } b", 50}, {"aa \\b   b", 216.7}, {"aa\\b  b", 50},
        {"aa\\tab  x", -1}};
    std::string body;
    for (const Case& c : cases)
        body += std::string("\\pard\\plain\\f0\\fs20 ") + c.line + "\\par\n";
    const PageLayout layout(document(body));
    QTextBlock block = layout.document().begin();
    for (const Case& c : cases) {
        ASSERT_TRUE(block.isValid());
        if (c.gap > 0) {
            const int b = static_cast<int>(block.text().lastIndexOf('b'));
            EXPECT_NEAR(paperX(layout, block, b) - paperX(layout, block, 2), c.gap, 2) << c.line;
        } else {
            // After a tab the one blank left after the control word's delimiter is a single blank.
            const int x = static_cast<int>(block.text().indexOf('x'));
            EXPECT_NEAR(paperX(layout, block, x) - paperX(layout, block, x - 1), 50, 1) << c.line;
        }
        block = block.next();
    }
}

TEST(RtfLayout, LinesAreAsHighAsTheWordProcessorsLines) {
    struct Case {
        int font, halfPoints;
        double pitch;  // twips from one line to the next
    };
    const Case cases[] = {{0, 12, 138}, {0, 16, 184}, {0, 18, 207}, {0, 20, 231}, {0, 22, 253},
                          {0, 24, 276}, {0, 28, 322}, {1, 20, 230}, {1, 24, 276}};
    for (const Case& c : cases) {
        const std::string font =
            "\\pard\\plain\\f" + std::to_string(c.font) + "\\fs" + std::to_string(c.halfPoints);
        const PageLayout layout(
            document(font + " first\\par" + font + " second\\par" + font + " third\\par"));
        const double pitch = topOf(layout, blockWith(layout.document(), "third")) -
                             topOf(layout, blockWith(layout.document(), "second"));
        EXPECT_NEAR(pitch, c.pitch, 0.5) << "font " << c.font << " at " << c.halfPoints / 2.0 << " points";
    }
    // A page of 10-point lines drifts no more than a few twips from the word processor's: the 58th
    // line starts 57 lines of 231 twips down.
    std::string body;
    for (int i = 1; i <= 60; ++i)
        body += "\\pard\\plain\\f0\\fs20 Row" + std::to_string(i) + "\\par\n";
    const PageLayout page(document(body));
    EXPECT_NEAR(topOf(page, blockWith(page.document(), "Row58")), 57 * 231, 3);
    EXPECT_EQ(pageOf(page, blockWith(page.document(), "Row58")), 0);
    EXPECT_EQ(pageOf(page, blockWith(page.document(), "Row59")), 1);
}

TEST(RtfLayout, HardPageBreaksStartPagesWhereTheWordProcessorStartsThem) {
    // The generators' documents run their section on (\sbknone): the first break ends the paragraph
    // and opens the next page with an empty line; a later break moves its own paragraph over.
    {
        const PageLayout layout(document(
            "\\pard\\plain\\f0\\fs20 A1\\par B1 \\page C1\\par D1 \\page E1\\par", "\\sectd \\sbknone"));
        const QTextDocument& d = layout.document();
        EXPECT_EQ(pageOf(layout, blockWith(d, "B1")), 0);
        EXPECT_EQ(pageOf(layout, blockWith(d, "C1")), 1);
        EXPECT_NEAR(topOnPage(layout, blockWith(d, "C1")), 231, 3);
        EXPECT_EQ(pageOf(layout, blockWith(d, "D1")), 2);
        EXPECT_NEAR(topOnPage(layout, blockWith(d, "D1")), 0, 3);
        EXPECT_NEAR(topOnPage(layout, blockWith(d, "E1")), 231, 3);
        EXPECT_EQ(layout.pageCount(), 3);
    }
    {
        // The first break splits its paragraph before the last character, which opens the page.
        const PageLayout layout(document("\\pard\\plain\\f0\\fs20 A1\\par XY\\page C1\\par", "\\sbknone"));
        const QTextDocument& d = layout.document();
        EXPECT_EQ(pageOf(layout, blockWith(d, "X")), 0);
        EXPECT_EQ(blockWith(d, "X").text(), "X");
        EXPECT_EQ(pageOf(layout, blockWith(d, "Y")), 1);
        EXPECT_NEAR(topOnPage(layout, blockWith(d, "Y")), 0, 3);
        EXPECT_NEAR(topOnPage(layout, blockWith(d, "C1")), 231, 3);
    }
    {
        // Two breaks in a row there leave a page with nothing on it.
        const PageLayout layout(document("\\pard\\plain\\f0\\fs20 A1\\par\\page\\page G1\\par", "\\sbknone"));
        EXPECT_EQ(pageOf(layout, blockWith(layout.document(), "G1")), 2);
        EXPECT_EQ(layout.pageCount(), 3);
    }
    {
        // Elsewhere the break ends the paragraph, the next starts the page, and breaks in a row
        // make one.
        const PageLayout layout(
            document("\\pard\\plain\\f0\\fs20 A1\\par B1 \\page C1\\par\\page\\page D1\\par"));
        const QTextDocument& d = layout.document();
        EXPECT_EQ(pageOf(layout, blockWith(d, "B1")), 0);
        EXPECT_EQ(pageOf(layout, blockWith(d, "C1")), 1);
        EXPECT_NEAR(topOnPage(layout, blockWith(d, "C1")), 0, 3);
        EXPECT_EQ(pageOf(layout, blockWith(d, "D1")), 2);
        EXPECT_EQ(layout.pageCount(), 3);
    }
}

TEST(RtfLayout, AFontTheTableDoesNotDefineShowsInTheSansSerifFace) {
    struct Case {
        std::string rtf;
        const char* family;
    };
    const Case cases[] = {
        {document("\\f0 defined\\par"), "Liberation Serif"},
        {document("\\f1 defined\\par"), "Liberation Sans"},
        {document("\\f2 undefined\\par"), "Sans Serif"},
        {document("\\f20 undefined\\par"), "Sans Serif"},
        {"{\\rtf1\\ansi\\deff0 no table at all\\par}", "Liberation Serif"},
    };
    for (const Case& c : cases) {
        QTextDocument d;
        readRtf(c.rtf, d);
        EXPECT_EQ(d.begin().begin().fragment().charFormat().fontFamilies().toStringList(),
                  QStringList{c.family})
            << c.rtf;
    }
}

TEST(RtfLayout, ParagraphSpacingIndentsAndLineSpacingAsTyped) {
    const PageLayout layout(
        document("\\pard\\sb240\\plain\\f0\\fs20 Before\\par"
                 "\\pard\\sa120\\plain\\f0\\fs20 After\\par"
                 "\\pard\\sb100\\plain\\f0\\fs20 Next\\par"
                 "\\pard\\li720\\ri360\\fi-360\\plain\\f0\\fs20 Hanging " +
                 std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w') +
                 " tail\\par"
                 "\\pard\\sl-480\\plain\\f0\\fs20 Exact1\\par\\pard\\sl-480\\plain\\f0\\fs20 Exact2\\par"
                 "\\pard\\sl480\\plain\\f0\\fs20 Least1\\par\\pard\\sl480\\plain\\f0\\fs20 Least2\\par"
                 "\\pard\\sl120\\plain\\f0\\fs20 Small1\\par\\pard\\sl120\\plain\\f0\\fs20 Small2\\par"
                 "\\pard\\sl360\\slmult1\\plain\\f0\\fs20 Half1\\par\\pard\\sl360\\slmult1\\plain\\f0\\fs20 "
                 "Half2\\par"));
    const QTextDocument& d = layout.document();
    // The space before stands above the first line, also at the top of the document; the space
    // after a paragraph and the space before the next add up.
    auto firstLine = [&](const char* text) { return topOf(layout, blockWith(d, text)); };
    EXPECT_NEAR(firstLine("Before"), 240, 3);
    EXPECT_NEAR(paperX(layout, blockWith(d, "Before"), 0), 1440, 1);
    EXPECT_NEAR(firstLine("After"), 240 + 231, 3);
    EXPECT_NEAR(firstLine("Next"), 240 + 231 + 231 + 120 + 100, 3);
    const QTextBlock hanging = blockWith(d, "Hanging");
    ASSERT_GE(hanging.layout()->lineCount(), 2);
    EXPECT_NEAR(paperX(layout, hanging, 0), 1440 + 720 - 360, 1);
    const int second = hanging.layout()->lineAt(1).textStart();
    EXPECT_NEAR(paperX(layout, hanging, second), 1440 + 720, 1);
    for (int i = 0; i < hanging.layout()->lineCount(); ++i) {
        const QTextLine line = hanging.layout()->lineAt(i);
        EXPECT_LE(1440 + 720 + line.x() + line.naturalTextWidth(), 12240 - 1440 - 360 + 1);
    }
    auto pitch = [&](const char* first, const char* next) {
        return topOf(layout, blockWith(d, next)) - topOf(layout, blockWith(d, first));
    };
    EXPECT_NEAR(pitch("Exact1", "Exact2"), 480, 1);
    EXPECT_NEAR(pitch("Least1", "Least2"), 480, 1);
    EXPECT_NEAR(pitch("Small1", "Small2"), 231, 1);
    EXPECT_NEAR(pitch("Half1", "Half2"), 346.5, 1);
}

TEST(RtfLayout, SymbolsDestinationsAndFallbacksReadAsTheWordProcessorReadsThem) {
    struct Case {
        std::string rtf;
        QString text;
    };
    const Case cases[] = {
        {"{\\rtf1 \\lquote q\\rquote\\ldblquote d\\rdblquote\\endash\\emdash\\bullet}",
         QString::fromUtf8("\u2018q\u2019\u201cd\u201d\u2013\u2014\u2022")},
        // A \u of its own is never the fallback of the one before; a group ends its fallback.
        {"{\\rtf1 \\uc1\\u8364\\u8220?z}", QString::fromUtf8("\u20ac\u201cz")},
        {"{\\rtf1 {\\uc3\\u8364 a}bcd}", QString::fromUtf8("\u20acbcd")},
        {"{\\rtf1 \\uc2\\u8364 ab c}", QString::fromUtf8("\u20ac c")},
        {"{\\rtf1 \\uc1\\u8364\\'80 k}", QString::fromUtf8("\u20ac k")},
        // Binary data is skipped whatever it holds, also braces and backslashes.
        {"{\\rtf1 x\\bin5 {}\\}x tail}", "x tail"},
        {"{\\rtf1 {\\*\\blob \\bin3 }}}}after}", "after"},
        // Nothing follows the document's closing brace, and its last paragraph mark ends it.
        {"{\\rtf1 a\\par} trailing text", "a"},
        {"{\\rtf1 a\\par\\par}", "a\n"},
        // A control word's letters are all its own, however many.
        {"{\\rtf1 a\\" + std::string(100000, 'x') + " b}", "ab"},
    };
    for (const Case& c : cases) {
        QTextDocument d;
        readRtf(c.rtf, d);
        EXPECT_EQ(d.toPlainText(), c.text) << c.rtf.substr(0, 60);
    }
}

TEST(RtfLayout, AFillInLineAfterALongLabelGoesToTheNextLine) {
    // The label reaches past the 3-inch tab stop: its first tab goes to the right stop at the
    // margin, the underlined one starts the next line and ends at the 3-inch stop.
    const PageLayout layout(document(
        "\\pard\\plain\\f0\\fs22\\tx4320\\tqr\\tx9360 The other parent's monthly rent or house payment:"
        "\\tab\\ul\\tab\\ulnone\\par"
        "\\pard\\plain\\f0\\fs22\\tx4320\\tqr\\tx9360 Your monthly rent:\\tab\\ul\\tab\\ulnone\\par"));
    const QTextBlock longer = blockWith(layout.document(), "other parent");
    ASSERT_EQ(longer.layout()->lineCount(), 2);
    const QTextLine next = longer.layout()->lineAt(1);
    EXPECT_NEAR(next.cursorToX(next.textStart() + next.textLength()), 4320, 2);
    const QTextBlock shorter = blockWith(layout.document(), "Your monthly");
    EXPECT_EQ(shorter.layout()->lineCount(), 1);
    EXPECT_NEAR(paperX(layout, shorter, shorter.text().size()), 1440 + 9360, 2);
}

class Viewer : public ui::Form {
  public:
    explicit Viewer(ui::Screen& screen) : ui::Form(screen, "Viewer") {}
    ui::RichTextView Rich{*this, "Rich"};
};

TEST(RtfLayout, APrintedPageHoldsItsOwnLinesOnly) {
    // 58 lines of 10 points fill a page; the 59th, the next page's first, is not painted on the
    // page before, not even clipped away, so a search of the PDF file finds it once.
    std::string body;
    for (int i = 1; i <= 70; ++i)
        body += "\\pard\\plain\\f0\\fs20 Row" + std::to_string(i) + " end\\par\n";
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    Viewer viewer(screen);
    viewer.Rich.setRtf(document(body, "\\sectd \\sbknone"));
    velt::testing::TempFolder out;
    const std::string pdf = (out / "rows.pdf").string();
    QtRichTextPages pages;
    ASSERT_EQ(pages.pageCount(viewer.Rich), 2);
    int error = 0;
    std::unique_ptr<ui::PrintJob> job = pages.startJob(viewer.Rich, ui::kPdfPrinter, pdf, error);
    ASSERT_TRUE(job);
    ASSERT_TRUE(job->printPage(1));
    ASSERT_TRUE(job->newPage());
    ASSERT_TRUE(job->printPage(2));
    ASSERT_TRUE(job->end());
    auto pageText = [&](int page) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                                      QString::fromStdString(pdf), "-"});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    const QString first = pageText(1), second = pageText(2);
    EXPECT_TRUE(first.contains("Row1 end"));
    EXPECT_TRUE(first.contains("Row58 end"));
    EXPECT_FALSE(first.contains("Row59")) << first.toStdString();
    EXPECT_TRUE(second.contains("Row59 end"));
    EXPECT_FALSE(second.contains("Row58 ")) << second.toStdString();
    EXPECT_EQ(second.count("Row"), 12);
}

}  // namespace
}  // namespace qtview

namespace qtview {
namespace {

TEST(RtfLayout, ADocumentTallerThanQtsLayoutReachesIsLaidOutInCoarserUnits) {
    // 40,000 paragraphs of 10 points are 9.2 million twips, past the 2^23 units Qt's layout reaches
    // (it stopped making progress there): 58 of them a page make 690 pages.
    std::string body = "\\pard\\plain\\f0\\fs20 ";
    for (int i = 0; i < 40000; ++i)
        body += "\\par ";
    const PageLayout layout(document(body + "last\\par"));
    EXPECT_GT(layout.unit(), 1);
    EXPECT_EQ(layout.pageCount(), 690);
    EXPECT_EQ(pageOf(layout, blockWith(layout.document(), "last")), 689);
    // The last page paints its line.
    const QImage page = layout.renderPage(689, 96);
    bool ink = false;
    for (int y = 0; y < page.height() && !ink; ++y)
        for (int x = 0; x < page.width() && !ink; ++x)
            ink = qGray(page.pixel(x, y)) < 160;
    EXPECT_TRUE(ink);
}

TEST(RtfLayout, CoarserUnitsPutTheTextWhereTwipsPutIt) {
    const fs::path golden = velt::testing::dataFolder().parent_path() / "documents" / "testdata" / "form1" /
                            "one-parent-minimum.rtf";
    const std::string rtf = velt::readBytes(golden).value_or("");
    ASSERT_FALSE(rtf.empty());
    const PageLayout fine(rtf), coarse(rtf, {}, 4);
    ASSERT_EQ(fine.unit(), 1);
    ASSERT_EQ(coarse.unit(), 4);
    // A line at the very foot of a page may go over to the next in the coarse units.
    EXPECT_NEAR(coarse.pageCount(), fine.pageCount(), 1);
    QTextBlock a = fine.document().begin(), b = coarse.document().begin();
    int compared = 0;
    for (; a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
        ASSERT_EQ(a.text(), b.text());
        if (a.text().trimmed().isEmpty() || pageOf(fine, a) >= 2) continue;
        EXPECT_EQ(pageOf(fine, a), pageOf(coarse, b)) << a.text().toStdString();
        EXPECT_NEAR(topOnPage(fine, a), topOnPage(coarse, b) * 4, 6) << a.text().toStdString();
        // Where the line ends: tab stops, indents and the widths of the glyphs (their design
        // widths on the coarse device, within a point over a line).
        const int end = static_cast<int>(a.text().size());
        const double fineEnd = a.layout()->lineForTextPosition(end).cursorToX(end);
        const double coarseEnd = b.layout()->lineForTextPosition(end).cursorToX(end) * 4;
        EXPECT_NEAR(fineEnd, coarseEnd, 16) << a.text().toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 80);
    EXPECT_FALSE(a.isValid() || b.isValid());
}

TEST(RtfLayout, MalformedInputStaysQuick) {
    // A word of two million letters without a blank breaks into lines that fit (it took 38 s); a
    // control word of a million letters is one control word (15 s).
    const std::string word = "{\\rtf1 " + std::string(2'000'000, 'x') + "}";
    QElapsedTimer clock;
    clock.start();
    const PageLayout layout(word);
    EXPECT_GT(layout.pageCount(), 400);
    EXPECT_LT(clock.elapsed(), 20'000);
    const QTextLine first = layout.document().begin().layout()->lineAt(0);
    EXPECT_LE(first.naturalTextWidth(), layout.document().pageSize().width() + 1);
    const PageLayout control("{\\rtf1 a\\" + std::string(1'000'000, 'x') + " b}");
    EXPECT_EQ(control.document().toPlainText(), "ab");
    EXPECT_EQ(control.pageCount(), 1);
}

}  // namespace
}  // namespace qtview
