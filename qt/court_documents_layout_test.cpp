// The court documents as the preview lays them out: Worksheet Form #2, the cover page and the
// analysis, read from their golden files, measured on the page and rendered to pictures.
//
// VELT_DOCS_OUT=<folder> keeps the pictures there (the documentation's pictures come from here).
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdlib>
#include <filesystem>

#include "qt/page_layout.h"
#include "qt/testing/page_measures.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace qtview {
namespace {

namespace fs = std::filesystem;

std::string golden(const char* name) {
    const fs::path file = fs::path(__FILE__).parent_path().parent_path() / "documents" / "testdata" / name;
    const std::optional<std::string> bytes = velt::readBytes(file);
    EXPECT_TRUE(bytes) << file;
    return bytes.value_or("");
}

using testing::blockWith;
using testing::pageOf;
using testing::paperX;

// Where the pictures go: VELT_DOCS_OUT, else a folder of the test's own.
class Pictures {
  public:
    fs::path folder() const {
        if (const char* out = std::getenv("VELT_DOCS_OUT"); out && *out) return out;
        return scratch_.path();
    }
    void save(const PageLayout& layout, int page, const std::string& name) const {
        const QImage image = layout.renderPage(page, 96);
        ASSERT_EQ(image.size(), QSize(816, 1056));
        ASSERT_TRUE(image.save(QString::fromStdString((folder() / name).string())));
    }

  private:
    velt::testing::TempFolder scratch_;
};

TEST(CourtDocumentPages, WorksheetForm2) {
    const PageLayout layout(golden("form2/three_children_128.rtf"));
    const QTextDocument& document = layout.document();
    EXPECT_EQ(layout.pageCount(), 3);  // page 2 runs over
    // Page 2 begins where \page stands.
    EXPECT_EQ(pageOf(layout, blockWith(document, "Net Monthly Income\tof Child Support")), 0);
    EXPECT_EQ(pageOf(layout, blockWith(document, "(continued)")), 1);

    // Row 6's rule: underlined tabs from the margin to the right stop at 9100 twips.
    const QTextBlock rule = blockWith(document, "Noncustodial Parent Income:").next();
    ASSERT_TRUE(rule.text().startsWith("\t\t\t"));
    EXPECT_TRUE(rule.begin().fragment().charFormat().fontUnderline());
    EXPECT_NEAR(paperX(layout, rule, 0), 1440, 2);
    EXPECT_NEAR(paperX(layout, rule, 4), 1440 + 9100, 2);  // after the blank the stop aligns

    // Right-tabbed amounts end at their stops: 4400 and 9100 on page 1, 6000 in the visitation block.
    const QTextBlock income = blockWith(document, "Noncustodial Parent Income:");
    const int ncEnd = income.text().indexOf("\tCustodial");
    EXPECT_NEAR(paperX(layout, income, ncEnd), 1440 + 4400, 2);
    EXPECT_NEAR(paperX(layout, income, income.text().size()), 1440 + 9100, 2);
    const QTextBlock adjustment = blockWith(document, "Extraordinary Visitation Adjustment\t$");
    EXPECT_NEAR(paperX(layout, adjustment, adjustment.text().size()), 1440 + 6000, 2);
    // The name row is underlined up to the right margin's stop.
    const QTextBlock names = blockWith(document, "Name: John Doe");
    EXPECT_TRUE(names.begin().fragment().charFormat().fontUnderline());

    Pictures pictures;
    pictures.save(layout, 0, "form2-page1.png");
    pictures.save(layout, 1, "form2-page2.png");
}

TEST(CourtDocumentPages, CoverPage) {
    const PageLayout layout(golden("cover/nc_petitions.rtf"));
    const QTextDocument& document = layout.document();
    EXPECT_EQ(layout.pageCount(), 1);
    const QTextBlock caption = blockWith(document, "IN THE IOWA DISTRICT COURT FOR POLK COUNTY");
    EXPECT_EQ(caption.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlock lawyer = blockWith(document, "A. Lawyer AT0001");
    EXPECT_NEAR(paperX(layout, lawyer, 1), 1440 + 6000, 2);
    const QTextBlock typed = blockWith(document, "the Marriage of");
    EXPECT_TRUE(typed.text().contains(QString::fromUtf8("Smith {Jr.} \\ Co. M\u00fcller")));
    Pictures().save(layout, 0, "cover-page.png");
}

TEST(CourtDocumentPages, Analysis) {
    const PageLayout layout(golden("analysis/default.rtf"));
    const QTextDocument& document = layout.document();
    EXPECT_GE(layout.pageCount(), 2);
    // The value fields end at the right stops 5000 and 7500.
    const QTextBlock income = blockWith(document, "Federal Income\t");
    const int first = income.text().indexOf('\t', income.text().indexOf('\t') + 1);
    EXPECT_NEAR(paperX(layout, income, first), 1440 + 5000, 2);
    EXPECT_NEAR(paperX(layout, income, income.text().size()), 1440 + 7500, 2);
    // The guideline percentage ends at 5180 with its "%", so its digits end near the column above.
    const QTextBlock percent = blockWith(document, "Guideline Percentage\t");
    EXPECT_NEAR(paperX(layout, percent, percent.text().size()), 1440 + 5180, 2);
    EXPECT_NEAR(paperX(layout, percent, percent.text().size() - 1), 1440 + 5000, 30);
    Pictures().save(layout, 0, "analysis-page1.png");
}

// The supplied questionnaire is plain RTF that says it is a sample.
TEST(CourtDocumentPages, TheSuppliedQuestionnaireIsALabelledSample) {
    const fs::path file = fs::path(__FILE__).parent_path().parent_path() / "data" / "questionaire.rtf";
    const std::optional<std::string> bytes = velt::readBytes(file);
    ASSERT_TRUE(bytes) << file;
    const PageLayout layout(*bytes);
    EXPECT_GE(layout.pageCount(), 1);
    EXPECT_TRUE(blockWith(layout.document(), "Client Questionnaire - Child Support").isValid());
    EXPECT_TRUE(blockWith(layout.document(), "SAMPLE QUESTIONNAIRE").isValid());
    for (const char* section :
         {"1. The parties", "2. The children", "3. Employers", "4. Yearly income", "5. Deductions",
          "6. Child care", "7. Other dependents", "8. Taxes", "9. Visitation"})
        EXPECT_TRUE(blockWith(layout.document(), section).isValid()) << section;
    Pictures().save(layout, 0, "questionnaire-sample.png");
}

}  // namespace
}  // namespace qtview
