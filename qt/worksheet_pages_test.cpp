// Worksheet Form #1 as the preview shows it: every golden worksheet laid out and rendered to PNG
// pages offscreen, the figures and typed names read back from the laid-out text.
//
// With VELT_DOCS_DIR set, the two-parent worksheet's first and continuation pages are saved there
// as the documentation's pictures.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <cstdlib>
#include <filesystem>

#include "documents/worksheet_form1.h"
#include "qt/page_layout.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace qtview {
namespace {

namespace fs = std::filesystem;

fs::path goldenFolder() {
    return velt::testing::dataFolder().parent_path() / "documents" / "testdata" / "form1";
}

QTextBlock blockWith(const QTextDocument& document, const QString& part) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().contains(part)) return block;
    return {};
}

int pageOf(const PageLayout& layout, const QTextBlock& block) {
    const QRectF rect = layout.document().documentLayout()->blockBoundingRect(block);
    return static_cast<int>(rect.top() / layout.textHeight());
}

// The font family of the character at `offset` in the block.
QString familyAt(const QTextBlock& block, int offset) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() + fragment.length() > block.position() + offset)
            return fragment.charFormat().fontFamilies().toStringList().value(0);
    }
    return {};
}

// Share of the page's pixels that are ink.
double ink(const QImage& image) {
    long dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    return static_cast<double>(dark) / (image.width() / 2 * image.height() / 2);
}

TEST(WorksheetPages, EveryGoldenWorksheetRendersItsPagesInOrder) {
    velt::testing::TempFolder out;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(goldenFolder())) {
        if (entry.path().extension() != ".rtf") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string rtf = velt::readBytes(entry.path()).value_or("");
        const PageLayout layout(rtf);
        const QTextDocument& document = layout.document();
        // Page I, page II, then the continuation page; two years or two passes give twice that.
        const bool twice = name == "every-other-year" || name == "shared-custody";
        ASSERT_GE(layout.pageCount(), twice ? 6 : 3);
        const QTextBlock first = blockWith(document, "NET MONTHLY INCOME OF PETITIONER");
        const QTextBlock second = blockWith(document, "NET MONTHLY INCOME OF RESPONDENT");
        const QTextBlock third = blockWith(document, "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT");
        ASSERT_TRUE(first.isValid() && second.isValid() && third.isValid());
        EXPECT_EQ(pageOf(layout, first), 0);
        EXPECT_EQ(pageOf(layout, second), 1);
        EXPECT_EQ(pageOf(layout, third), 2);
        // The sample-tables line stands first on page I, above the title.
        const QTextBlock mark = blockWith(document, "Sample guideline tables:");
        EXPECT_EQ(mark.isValid(), name == "sample-tables");
        if (mark.isValid()) {
            EXPECT_EQ(pageOf(layout, mark), 0);
            EXPECT_LT(mark.position(), blockWith(document, "FORM 1").position());
        }
        // The closing lines are on the last page, and nothing is left over after it.
        EXPECT_EQ(pageOf(layout, blockWith(document, "Prepared by")), layout.pageCount() - 1);
        for (int page = 0; page < layout.pageCount(); ++page) {
            const QImage image = layout.renderPage(page, 96);
            ASSERT_EQ(image.size(), QSize(816, 1056));
            EXPECT_GT(ink(image), 0.002) << "page " << page + 1 << " is blank";
            ASSERT_TRUE(image.save(QString::fromStdString(
                (out / (name + "-page" + std::to_string(page + 1) + ".png")).string())));
        }
        if (name == "two-parents-every-field") {
            if (const char* docs = std::getenv("VELT_DOCS_DIR")) {
                layout.renderPage(0, 96).save(
                    QString::fromStdString((fs::path(docs) / "worksheet-form1-page1.png").string()));
                layout.renderPage(2, 96).save(
                    QString::fromStdString((fs::path(docs) / "worksheet-form1-continued.png").string()));
            }
        }
    }
    EXPECT_EQ(files, 11);
}

// Word processors show a font number the font table does not define in the sans-serif face.
TEST(WorksheetPages, FontsTheHeaderDoesNotDefineShowInTheSansSerifFace) {
    const std::string rtf = velt::readBytes(goldenFolder() / "visitation-148-to-166.rtf").value_or("");
    // The bytes keep \f1 and \f2 as they stand.
    ASSERT_NE(rtf.find("\\pard\\qc\\f1"), std::string::npos);
    ASSERT_NE(rtf.find("\\tab\\f2 "), std::string::npos);
    const PageLayout layout(rtf);
    const QTextBlock title = blockWith(layout.document(), "FORM 1");
    const QTextBlock amount = blockWith(layout.document(), "Guideline amount of child support");
    const QTextBlock plain = blockWith(layout.document(), "Net Annual Income:");
    ASSERT_TRUE(title.isValid() && amount.isValid() && plain.isValid());
    EXPECT_EQ(familyAt(plain, 0), "Liberation Serif");
    EXPECT_EQ(familyAt(title, 0), "Sans Serif");
    EXPECT_EQ(familyAt(amount, static_cast<int>(amount.text().indexOf('$'))), "Sans Serif");
}

TEST(WorksheetPages, TypedNamesPrintAsTyped) {
    velt::CaseRecord record;
    record.petitioner = "NC";
    record.represent = "Petitioner";
    record.county = "Sample";
    velt::Form1Snapshot snapshot;
    snapshot.noncustodial.name = "Smith {Jr.} \\ Co. M\u00fcller";
    snapshot.custodial.name = "Ann O'Neil";
    snapshot.supportChildren = "1";
    snapshot.visitation = "0 to 127";
    snapshot.preparingFirm = "Sample {Firm}";
    velt::DocumentBuilder out;
    velt::Form1Scenario scenario;
    ASSERT_EQ(velt::writeForm1(out, record, snapshot, scenario, {}), velt::Form1Outcome::Finished);
    // The saved file's bytes hold the name escaped, the preview shows it as typed.
    const std::string bytes = velt::temporaryFileBytes(out.text);
    EXPECT_NE(bytes.find("SMITH \\{JR.\\} \\\\ CO. M\\'dcLLER"), std::string::npos);
    const PageLayout layout(bytes);
    const QString text = layout.document().toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("SMITH {JR.} \\ CO. M\u00dcLLER"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("I, SMITH {JR.} \\ CO. M\u00dcLLER, do hereby")));
    EXPECT_TRUE(text.contains("Prepared by Sample {Firm} with"));
}

}  // namespace
}  // namespace qtview
