#pragma once
// What every court document shares: its code, its temporary file, its header and closing, the text
// of its failure message, and the run of a generator with its numbered step groups. The window code
// (Form5) calls a generator, and shows what it built with showdocument.

#include <functional>
#include <stdexcept>
#include <string>

#include "documents/rtf_writer.h"
#include "shared/status.h"

namespace velt {

enum class Document { Form1, Form2, CoverPage, FinancialAffidavit, AlteredFinancialAffidavit, Analysis };

struct DocumentInfo {
    int code;          // the case's `v` while the document is the last one built
    const char* file;  // temporary file in the program folder
    rtf::Header header;
    const char* closing;    // closes the opening group
    const char* errorText;  // documenterror's text, followed by the error number, ", " and the group
    int loadGroup;          // group of loading the file into the preview
    int showGroup;          // group of captioning and showing the preview
};
const DocumentInfo& documentInfo(Document document);

// Step groups of showdocument.
inline constexpr int kGroupFileName = 550;
inline constexpr int kGroupWrite = 555;
inline constexpr int kGroupView = 556;

// Error numbers of the failures a generator reports.
namespace error {
inline constexpr int TypeMismatch = 13;  // a text where a number is needed
inline constexpr int Overflow = 6;
inline constexpr int FileAccess = 75;  // the temporary file could not be written
inline constexpr int FileNotFound = 53;
inline constexpr int Other = 5;  // any other failure
}  // namespace error

// A failure inside a generator, with the platform's error number.
class DocumentFailure : public std::runtime_error {
  public:
    explicit DocumentFailure(int number, const std::string& what = "document failure")
        : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

// The document being built and the step group last entered (0 before the first).
class DocumentBuilder {
  public:
    void group(int number) {
        group_ = number;
        if (onGroup) onGroup(number);
    }
    // Told of every group as it begins (tests inject failures here).
    std::function<void(int)> onGroup;
    int currentGroup() const { return group_; }
    DocumentBuilder& operator<<(const std::string& rtf) {
        text += rtf;
        return *this;
    }
    std::string text;

  private:
    int group_ = 0;
};

// A generator builds its whole document into the builder (header, body, closing); it throws
// DocumentFailure (or any exception) on a failure.
using Generator = std::function<void(DocumentBuilder&)>;

// How a generator's run ended.
struct DocumentRun {
    enum class Outcome { Built, Failed } outcome = Outcome::Built;
    int error = 0;  // the failure's error number
    int group = 0;  // the group last entered when it failed
};
// Runs a generator, catching its failure.
DocumentRun runGenerator(const Generator& generator, DocumentBuilder& builder);

// documenterror's text for a failure: the document's text, the error number, ", " and the group.
std::string documentErrorText(Document document, int error, int group);

// The bytes of a temporary document: the document followed by CR LF, in Windows-1252.
std::string temporaryFileBytes(const std::string& fhh);
// Writes a temporary document into the program folder (replacing an older one).
Status writeTemporaryDocument(const std::string& programFolder, const std::string& fileName,
                              const std::string& fhh);

// The product's credit line that every document's footer prints after "Prepared by " and the
// preparing firm, and the publisher's telephone number, which only the altered affidavit prints: the
// setting file vlt-credit.txt in the program folder, line 1 the credit line and line 2 the telephone
// number. A missing or unreadable file, or an empty line, gives the default credit line and no
// telephone number.
inline constexpr const char* kCreditSettingFile = "vlt-credit.txt";
inline constexpr const char* kDefaultCreditLine = "Veltrane 2007 - Torvik & Mayhew Publishing";
struct ProductCredit {
    std::string line = kDefaultCreditLine;
    std::string telephone;
};
ProductCredit readProductCredit(const std::string& programFolder);

// The line a document prints right after its header while the guideline tables are the supplied
// sample tables (see shared/sample_tables.h): a paragraph of its own in the document's base type, or
// in the character formatting `format` ("\\plain\\fs20\\f0 ") for a header that sets none.
std::string sampleTablesMark(const std::string& format = "");

// helpviewing's message, its title and the message when the web browser cannot be started.
inline constexpr const char* kHelpViewingTitle = "Unable to view document";
std::string helpViewingText();
inline constexpr const char* kHelpInternetTitle = "Veltrane 2007 - Internet Support";
std::string helpInternetText(const std::string& siteAddress);
inline constexpr const char* kReinstallHelpPath = "/help/reinstallhelp.htm";

}  // namespace velt
