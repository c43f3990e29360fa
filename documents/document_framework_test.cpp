/*
 * Checks the document framework from its constants to the file on disk. Generators are small
 * lambdas that append text, enter groups and throw, so failure reports can be compared with exact
 * numbers. The file tests write into a temporary folder, read the bytes back and put obstacles in
 * the document's place to see that these survive. Message texts are compared with literals, so a
 * change of wording has to be made here too.
 */
#include "documents/document_framework.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shared/testing/special_files.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

// The expected values are written out as numbers instead of the named constants, so changing
// kGroupView, for instance, fails here.
TEST(DocumentFramework, PerDocumentConstants) {
    struct Case {
        Document document;
        int code;
        std::string file;
        rtf::Header header;
        std::string closing;
        int loadGroup, showGroup;
    };
    const Case cases[] = {
        {Document::Form1, 1, "~form1.rtf", rtf::Header::A, "} \r\n", 5566, 5567},
        {Document::Form2, 2, "~form2.rtf", rtf::Header::B, "}", 556, 556},
        {Document::CoverPage, 3, "~Cover_Page.rtf", rtf::Header::C, "}", 556, 556},
        {Document::FinancialAffidavit, 5, "~Financial_Affidavit.rtf", rtf::Header::D, "}", 556, 556},
        {Document::AlteredFinancialAffidavit, 5, "~Financial_Affidavit.rtf", rtf::Header::D, "}", 556, 556},
        {Document::Analysis, 6, "~analysis.rtf", rtf::Header::E, "}", 556, 556},
    };
    for (const Case& c : cases) {
        const DocumentInfo& info = documentInfo(c.document);
        EXPECT_EQ(info.code, c.code) << c.file;
        // The expected side is a std::string, so the characters are compared and not the addresses
        // of two literals.
        EXPECT_EQ(info.file, c.file);
        EXPECT_EQ(info.header, c.header) << c.file;
        EXPECT_EQ(info.closing, c.closing) << c.file;
        EXPECT_EQ(info.loadGroup, c.loadGroup) << c.file;
        EXPECT_EQ(info.showGroup, c.showGroup) << c.file;
    }
}

TEST(DocumentFramework, ErrorTextsNameTheFailureAndItsGroup) {
    EXPECT_EQ(documentErrorText(Document::Form1, 13, 816),
              "An error occured generating Worksheet Form #1.  Error code: 13, 816");
    // Group 0 is printed like any other number; it stands for a failure before the first group.
    EXPECT_EQ(documentErrorText(Document::Form2, 6, 0),
              "An error occured generating Worksheet Form #2.  Error code: 6, 0");
    EXPECT_EQ(documentErrorText(Document::CoverPage, 5, 3),
              "An error occured generating the Cover Page.  Error code: 5, 3");
    // The altered affidavit has no text of its own and reports under the Financial Affidavit's.
    EXPECT_EQ(documentErrorText(Document::AlteredFinancialAffidavit, 13, 40),
              "An error occured generating the Financial Affidavit.  Error code: 13, 40");
    EXPECT_EQ(documentErrorText(Document::Analysis, 13, 7),
              "An error occured generating the analysis. Error code: 13, 7");
}

TEST(DocumentFramework, AFailureReportsTheLastGroupEnteredAndKeepsWhatWasBuilt) {
    DocumentBuilder builder;
    DocumentRun run = runGenerator(
        [](DocumentBuilder& b) {
            b << "{\\rtf1";
            b.group(810);
            b << "\\par ";
            b.group(816);
            // Thrown after group 816 was entered, so 816 is expected below and not the earlier
            // 810.
            throw DocumentFailure(error::TypeMismatch);
        },
        builder);
    EXPECT_EQ(run.outcome, DocumentRun::Outcome::Failed);
    EXPECT_EQ(run.error, 13);
    EXPECT_EQ(run.group, 816);
    // Both pieces appended before the throw are still there; runGenerator does not clear the
    // builder.
    EXPECT_EQ(builder.text, "{\\rtf1\\par ");

    // Steps before the first group report 0; any other exception is a failure too.
    DocumentBuilder early;
    // std::out_of_range is neither a DocumentFailure nor a bad_alloc, so it falls to the general
    // handler, which gives error::Other.
    run = runGenerator([](DocumentBuilder&) { throw std::out_of_range("x"); }, early);
    EXPECT_EQ(run.outcome, DocumentRun::Outcome::Failed);
    EXPECT_EQ(run.group, 0);
    EXPECT_EQ(run.error, error::Other);

    DocumentBuilder fine;
    run = runGenerator([](DocumentBuilder& b) { b << "{}"; }, fine);
    EXPECT_EQ(run.outcome, DocumentRun::Outcome::Built);
}

TEST(DocumentFramework, TheTemporaryFileEndsWithCrLfAfterTheClosing) {
    testing::TempFolder folder;
    // The umlaut is already an RTF escape, so the text is plain ASCII and the conversion to
    // Windows-1252 leaves it unchanged. That allows the byte-for-byte comparison below.
    const std::string form1 =
        rtf::header(rtf::Header::A) + "\\pard M\\'fcller\\par " + documentInfo(Document::Form1).closing;
    ASSERT_TRUE(
        writeTemporaryDocument(folder.path().string(), "~form1.rtf", form1));  // no trailing separator
    const std::optional<std::string> bytes = readBytes(folder / "~form1.rtf");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, form1 + "\r\n");
    // The last six bytes are the brace, the space, the closing's CR LF and the CR LF added by the
    // writer.
    EXPECT_EQ(bytes->substr(bytes->size() - 6), "} \r\n\r\n");

    // A file that cannot be written is reported, and the older one stays.
    std::filesystem::create_directory(folder / "~form2.rtf");
    EXPECT_FALSE(writeTemporaryDocument(folder.folder(), "~form2.rtf", "{}"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "~form2.rtf"));

    // Nothing but a regular file is replaced: a link (to a file of the user's or to nothing), a pipe
    // or a socket in the document's place stays as it is, and no scratch file is left.
    for (const testing::Intruder intruder : testing::allIntruders()) {
        SCOPED_TRACE(testing::describe(intruder));
        // A second folder, new for each intruder, is handed to plant and untouched, so whatever
        // they keep there does not disturb the entry count of the first.
        testing::TempFolder aside;
        ASSERT_TRUE(testing::plant(intruder, folder / "~analysis.rtf", aside.path()));
        EXPECT_FALSE(writeTemporaryDocument(folder.folder(), "~analysis.rtf", form1));
        // Filled by untouched with its explanation, which is printed if the check fails.
        std::string why;
        EXPECT_TRUE(testing::untouched(intruder, folder / "~analysis.rtf", aside.path(), why)) << why;
        // The three entries are ~form1.rtf, the folder ~form2.rtf and the planted ~analysis.rtf; a
        // scratch file left behind would be a fourth.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
        // Clears the name for the next intruder and keeps the count at three on each pass. A link
        // is removed itself, not what it points to.
        std::filesystem::remove_all(folder / "~analysis.rtf");
    }
}

TEST(DocumentFramework, HelpViewingTexts) {
    const std::string text = helpViewingText();
    // rfind with position 0 can match only at the very start, so this tests how the text begins.
    EXPECT_EQ(text.rfind("An error occurred while trying to view this document.\r\n\r\nYou may want", 0), 0u);
    EXPECT_NE(text.find("reinstalling the Veltrane will fix this problem.\r\n\r\nThis error"),
              std::string::npos);
    EXPECT_NE(text.find("installation.   You must have full permission"), std::string::npos);
    const std::string last =
        "\r\n\r\nWould you like to visit our web page for help on reinstalling the program now?";
    // Comparing the tail of the same length shows that nothing follows the question.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(helpInternetText("www.veltrane.example"),
              "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
              "www.veltrane.example and "
              "clicking HELP");
}

}  // namespace
}  // namespace velt
