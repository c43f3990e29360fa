// The RTF reader and the page layout: measured positions on the laid-out pages, pictures of the
// pages, and printing into a PDF file read back with pdftotext.
#include "qt/page_layout.h"
#include "qt/testing/page_measures.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QProcess>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

#include "documents/sample_document.h"
#include "qt/rich_text_pages.h"
#include "qt/rtf_reader.h"
#include "shared/testing/temp_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace qtview {
namespace {

using testing::blockWith;
using testing::pageOf;
using testing::paperX;

// Checks the RTF reader and the page layout against a sample document whose page count, positions
// and texts are spelled out here. The tests go from the QTextDocument inside a PageLayout, through
// odd RTF given straight to readRtf, to pages rendered as pictures and a PDF printed through
// QtRichTextPages. Positions are compared with small tolerances in twips, points or pixels: 20
// twips make a point, and 15 make a pixel at 96 dpi.
TEST(PageLayout, TheSampleLandsWhereItsRtfPutsIt) {
    const PageLayout layout(velt::sampleDocument());
    const QTextDocument& document = layout.document();
    EXPECT_EQ(layout.page().marginLeft, 1440);
    EXPECT_EQ(layout.page().marginRight, 1440);
    EXPECT_EQ(layout.page().marginTop, 1440);
    EXPECT_EQ(layout.page().marginBottom, 900);
    EXPECT_EQ(layout.pageCount(), 3);

    // The right-tabbed amount ends 7450 twips from the left margin (444.5 pt from the paper's edge);
    // the left tab starts its text 360 twips in.
    const QTextBlock gross = blockWith(document, "Gross income");
    // The position after the last character is the right edge of the amount: (1440 + 7450) / 20 =
    // 444.5 points.
    const int end = gross.text().size();
    EXPECT_NEAR(paperX(layout, gross, end) / 20.0, 444.5, 0.1);
    EXPECT_NEAR(paperX(layout, gross, gross.text().indexOf("Gross")), 1440 + 360, 2);
    const QTextBlock net = blockWith(document, "Net income");
    EXPECT_NEAR(paperX(layout, net, net.text().size()), 1440 + 7450, 2);

    // Page breaks where \page stands, and nowhere else.
    EXPECT_EQ(pageOf(layout, blockWith(document, "Left aligned again.")), 0);
    EXPECT_EQ(pageOf(layout, blockWith(document, "Line 1\t")), 1);
    EXPECT_EQ(pageOf(layout, blockWith(document, "Line 30")), 1);
    EXPECT_EQ(pageOf(layout, blockWith(document, "End of the sample")), 2);

    // A centred line has as much room on its left as on its right.
    const QTextBlock title = blockWith(document, "SAMPLE DOCUMENT");
    const double left = paperX(layout, title, 0) - 1440;
    // 12240 twips is the width of Letter paper, which puts the right margin at 10800.
    const double right = 12240 - 1440 - paperX(layout, title, title.text().size());
    EXPECT_NEAR(left, right, 2);
    // A line filling the whole width would also have equal gaps, both near 0; this rules it out.
    EXPECT_GT(left, 1000);
}

TEST(PageLayout, TextAndCharacterFormatsAsTyped) {
    const PageLayout layout(velt::sampleDocument());
    const QTextDocument& document = layout.document();
    EXPECT_EQ(blockWith(document, "Petitioner").text(),
              QString::fromUtf8("Petitioner: Smith {Jr.} \\ Co. M\u00fcller"));
    EXPECT_EQ(blockWith(document, "Characters").text(),
              QString::fromUtf8("Characters: \u20ac 5 \u2013 \u201cquoted\u201d \u00a9 \u00e9\u00e8"));
    for (int points : {6, 8, 10, 12, 16, 20}) {
        const QTextBlock block = blockWith(document, QString("Size %1 points").arg(points));
        EXPECT_EQ(block.begin().fragment().charFormat().fontPointSize(), points);
        EXPECT_EQ(block.begin().fragment().charFormat().fontFamilies().toStringList(),
                  QStringList{"Liberation Serif"});
    }
    const QTextBlock net = blockWith(document, "Net income");
    // Stays false if no single fragment holds the whole label, so a label split between formats
    // fails too.
    bool boldSeen = false;
    for (auto it = net.begin(); !it.atEnd(); ++it)
        if (it.fragment().text().contains("Net income"))
            boldSeen = it.fragment().charFormat().fontWeight() == QFont::Bold;
    EXPECT_TRUE(boldSeen);
    const QTextBlock title = blockWith(document, "SAMPLE DOCUMENT");
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(blockWith(document, "IN THE IOWA").begin().fragment().charFormat().fontItalic());

    // Every header variant reads to the same pages.
    for (velt::rtf::Header header : {velt::rtf::Header::A, velt::rtf::Header::B, velt::rtf::Header::C,
                                     velt::rtf::Header::D, velt::rtf::Header::E}) {
        const PageLayout other(velt::sampleDocument(header));
        EXPECT_EQ(other.pageCount(), 3);
        // Headers C and D end in a blank, which the first paragraph begins with.
        EXPECT_EQ(other.document().begin().text().trimmed(), "SAMPLE DOCUMENT - NOT A COURT FILING");
        EXPECT_EQ(blockWith(other.document(), "Size 6")
                      .begin()
                      .fragment()
                      .charFormat()
                      .fontFamilies()
                      .toStringList(),
                  QStringList{"Liberation Serif"});
    }

    // A viewing font replaces the document's fonts.
    const PageLayout viewed(velt::sampleDocument(), "Liberation Sans");
    // The same line is in Liberation Serif when no viewing font is given, so this result can only
    // come from the override.
    EXPECT_EQ(
        blockWith(viewed.document(), "Size 6").begin().fragment().charFormat().fontFamilies().toStringList(),
        QStringList{"Liberation Sans"});
}

TEST(RtfReader, AnythingElseIsSkippedAndNothingIsFatal) {
    struct Case {
        std::string rtf;
        QString text;
    };
    const Case cases[] = {
        {"{\\rtf1{\\*\\generator x;}{\\info{\\title t}}{\\colortbl;\\red1;}\\unknownword12 a\\par}", "a"},
        {"{\\rtf1 \\u8364?\\u-3999? x\\par}", QString::fromUtf8("\u20ac\uf061 x")},
        {"{\\rtf1 caf\\'e9 \\'zz\\'4", QString::fromUtf8("caf\u00e9 zz")},  // cut off mid-escape
        {"}}}{\\rtf1 b\\", "b"},
        {std::string(5000, '{') + "deep" + std::string(10, '}'), "deep"},
        {"{\\rtf1 \\fs99999999999999 \\tx-5 \\margl-9 big\\par}", "big"},
        {"", ""},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        readRtf(c.rtf, document);
        // Only the first 60 characters go into the message, which keeps the 5000 braces out of it.
        EXPECT_EQ(document.toPlainText(), c.text) << c.rtf.substr(0, 60);
    }
}

TEST(PageLayout, PagesRenderToPicturesWithTheAmountInPlace) {
    const PageLayout layout(velt::sampleDocument());
    velt::testing::TempFolder out;
    const QTextBlock gross = blockWith(layout.document(), "Gross income");
    const QRectF rect = layout.document().documentLayout()->blockBoundingRect(gross);
    // Twips to pixel rows at 96 dpi (1440 / 96 = 15). Adding the block's top to the margin works
    // without a page offset because the amount stands on the first page.
    const int top = static_cast<int>((layout.page().marginTop + rect.top()) / 15);
    const int bottom = static_cast<int>((layout.page().marginTop + rect.bottom()) / 15);
    for (int page = 0; page < layout.pageCount(); ++page) {
        const QImage image = layout.renderPage(page, 96);
        // 12240 / 15 by 15840 / 15.
        ASSERT_EQ(image.size(), QSize(816, 1056));
        const QString file =
            QString::fromStdString((out / ("page" + std::to_string(page + 1) + ".png")).string());
        ASSERT_TRUE(image.save(file));
        EXPECT_TRUE(QImage(file).size() == image.size());
        // The rows worked out above belong to the first page, so the ink checks below run on that
        // page alone.
        if (page != 0) continue;
        // The ink of the amount's line ends at 444.5 pt (592.7 px) from the paper's edge.
        int rightmost = -1;
        // Only pixels darker than mid-grey count as ink, so the pale fringe of antialiased glyphs
        // does not shift the edge.
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) rightmost = std::max(rightmost, x);
        EXPECT_NEAR(rightmost, 592, 2);
        // Nothing is printed below the text area (no page numbers).
        for (int y = (15840 - 900) / 15 + 1; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_GT(qGray(image.pixel(x, y)), 250) << x << "," << y;
    }
}

class Viewer : public ui::Form {
  public:
    explicit Viewer(ui::Screen& screen) : ui::Form(screen, "Viewer") {}
    ui::RichTextView Rich{*this, "Rich"};
};

TEST(PageLayout, PrintingToPdfGivesOnePdfPagePerDocumentPage) {
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    Viewer viewer(screen);
    viewer.Rich.setRtf(velt::sampleDocument());
    velt::testing::TempFolder out;
    const std::string pdf = (out / "sample.pdf").string();

    QtRichTextPages pages;
    ASSERT_EQ(pages.pageCount(viewer.Rich), 3);
    int error = 0;
    std::unique_ptr<ui::PrintJob> job = pages.startJob(viewer.Rich, ui::kPdfPrinter, pdf, error);
    ASSERT_TRUE(job);
    for (int page = 1; page <= 3; ++page) {
        // The job starts on its first page: three pages take two newPage() calls. printPage()
        // counts from 1, unlike PageLayout::renderPage().
        if (page > 1) {
            ASSERT_TRUE(job->newPage());
        }
        ASSERT_TRUE(job->printPage(page));
    }
    ASSERT_TRUE(job->end());

    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    // Also false when pdftotext cannot be started, so the test needs that program installed.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QStringList pageTexts = text.split('\f');
    // pdftotext puts a form feed after each page, the last included, so the split leaves an empty
    // piece at the end.
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    ASSERT_EQ(pageTexts.size(), 3) << text.toStdString();
    EXPECT_TRUE(pageTexts[0].contains("SAMPLE DOCUMENT - NOT A COURT FILING"));
    EXPECT_TRUE(pageTexts[0].contains(QString::fromUtf8("Smith {Jr.} \\ Co. M\u00fcller")));
    EXPECT_TRUE(pageTexts[1].contains("Line 30"));
    EXPECT_TRUE(pageTexts[2].contains("End of the sample document."));
    // The two right-tabbed amounts end in the same column; no line is a bare page number.
    int grossEnd = -1, netEnd = -1;
    for (const QString& line : pageTexts[0].split('\n')) {
        // 9 and 7 are the lengths of the two amounts, so both values are the column just after the
        // last digit.
        if (line.contains("Gross income")) grossEnd = line.indexOf("$1,234.50") + 9;
        if (line.contains("Net income")) netEnd = line.indexOf("$987.65") + 7;
    }
    // Guards the comparison below: with both lines absent the two values would be equal at -1, and
    // an amount missing from its line would give only -1 + 9 = 8.
    EXPECT_GT(grossEnd, 20);
    EXPECT_EQ(grossEnd, netEnd);
    for (const QString& page : pageTexts)
        for (const QString& line : page.split('\n')) {
            bool number = false;
            line.trimmed().toInt(&number);
            EXPECT_FALSE(number) << line.toStdString();
        }
    // Counts in the text taken from the control, not in the PDF.
    EXPECT_EQ(QString::fromStdString(pages.plainText(viewer.Rich)).count("Line "), 30);
}

}  // namespace
}  // namespace qtview
