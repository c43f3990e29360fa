/*
 * Carries a court document from its generator to the temporary file the preview loads. A fixed
 * record per document supplies the file name, closing and error text; runGenerator turns
 * exceptions into an error number and the step group last entered, from which documentErrorText
 * makes the message. A built text is converted to Windows-1252 and put in place through a scratch
 * file. The remaining functions supply help messages, the footer's credit line and the notice
 * about sample tables.
 */
#include "documents/document_framework.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "shared/folders.h"
#include "shared/sample_tables.h"
#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt {

// The records are static, so the returned reference stays valid for the whole run and callers may
// keep it.
const DocumentInfo& documentInfo(Document document) {
    static const DocumentInfo kForm1{1,
                                     "~form1.rtf",
                                     rtf::Header::A,
                                     "} \r\n",
                                     "An error occured generating Worksheet Form #1.  Error code: ",
                                     5566,
                                     5567};
    static const DocumentInfo kForm2{2,
                                     "~form2.rtf",
                                     rtf::Header::B,
                                     "}",
                                     "An error occured generating Worksheet Form #2.  Error code: ",
                                     kGroupView,
                                     kGroupView};
    static const DocumentInfo kCover{3,
                                     "~Cover_Page.rtf",
                                     rtf::Header::C,
                                     "}",
                                     "An error occured generating the Cover Page.  Error code: ",
                                     kGroupView,
                                     kGroupView};
    static const DocumentInfo kAffidavit{5,
                                         "~Financial_Affidavit.rtf",
                                         rtf::Header::D,
                                         "}",
                                         "An error occured generating the Financial Affidavit.  Error code: ",
                                         kGroupView,
                                         kGroupView};
    static const DocumentInfo kAnalysis{6,
                                        "~analysis.rtf",
                                        rtf::Header::E,
                                        "}",
                                        "An error occured generating the analysis. Error code: ",
                                        kGroupView,
                                        kGroupView};
    switch (document) {
        case Document::Form1:
            return kForm1;
        case Document::Form2:
            return kForm2;
        case Document::CoverPage:
            return kCover;
        // Both affidavits share one record and so one temporary file: building either replaces the
        // other's file.
        case Document::FinancialAffidavit:
        case Document::AlteredFinancialAffidavit:
            return kAffidavit;
        case Document::Analysis:
            return kAnalysis;
    }
    // Reached only by a value outside the enumeration, such as a cast number; Form1's record
    // stands in so that a reference can still be returned.
    return kForm1;
}

// On failure the builder keeps the text appended so far, and its current group tells how far the
// generator came. The two specific handlers must stand before std::exception, their common base,
// or their numbers would be lost to error::Other. Something thrown that does not derive from
// std::exception passes through to the caller.
DocumentRun runGenerator(const Generator& generator, DocumentBuilder& builder) {
    DocumentRun run;
    try {
        generator(builder);
        return run;
    } catch (const DocumentFailure& failure) {
        run.error = failure.number();
    } catch (const std::bad_alloc&) {
        run.error = 7;  // out of memory
    } catch (const std::exception&) {
        run.error = error::Other;
    }
    run.outcome = DocumentRun::Outcome::Failed;
    run.group = builder.currentGroup();
    return run;
}

// Takes the error and group of a failed DocumentRun: the cover page failing with 7 in group 212
// gives a text ending in "Error code: 7, 212".
std::string documentErrorText(Document document, int error, int group) {
    return documentInfo(document).errorText + std::to_string(error) + ", " + std::to_string(group);
}

// The CR LF comes on top of any line end in the document's closing, so Form1, which closes with "}
// " and CR LF, ends in two of them.
std::string temporaryFileBytes(const std::string& fhh) {
    return toWindows1252(fhh) + "\r\n";
}

Status writeTemporaryDocument(const std::string& programFolder, const std::string& fileName,
                              const std::string& fhh) {
    // A temporary document is written anew for every preview and removed at exit, so it is not
    // forced to the disk; it is still written whole under a scratch name and renamed into place, so
    // the preview never reads half a document and an older one stays when writing fails.
    const std::string path = withSeparator(programFolder) + fileName;
    const std::string bytes = temporaryFileBytes(fhh);
    // Only a document of our own is replaced: a link, a folder or a pipe in its place stays as it is.
    if (Status place = ownFilePlace(path); !place) return place;
    // The scratch file lies in the target's own folder because rename cannot cross file systems.
    // mkstemp replaces the six X's in this string with the name it picked, so later steps find the
    // file through it.
    std::string scratch = withSeparator(programFolder) + ".~vlt-XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return Status::failure("Cannot write to the folder of " + path + ": " + std::strerror(errno));
    // The mask can be read only by setting it, hence the second call that puts it back. mkstemp
    // creates the file for its owner alone; with a mask of 022 the fchmod makes it 0644, as for an
    // ordinarily created file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    size_t done = 0;
    // write may take fewer bytes than asked, so each pass continues at the first unwritten one. An
    // interrupted call is repeated; another failure ends the loop with done short of the size.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Kept before close, which may overwrite errno. A short write is then explained by this value,
    // and a failing close by its own.
    const int saved = errno;
    if (::close(fd) != 0 || done != bytes.size()) {
        const int reason = done != bytes.size() ? saved : errno;
        ::unlink(scratch.c_str());
        return Status::failure("Cannot write " + path + ": " + std::strerror(reason));
    }
    // The place is checked a second time, since something else may have appeared there during the
    // writing and rename would replace a file or link without asking.
    Status place = ownFilePlace(path);
    if (place && ::rename(scratch.c_str(), path.c_str()) != 0)
        place = Status::failure("Cannot write " + path + ": " + std::strerror(errno));
    // Covers a refused place as well as a failed rename, so neither leaves the scratch file
    // behind.
    if (!place) ::unlink(scratch.c_str());
    return place;
}

std::string helpViewingText() {
    return "An error occurred while trying to view this document.\r\n\r\n"
           "You may want to try restarting the Veltrane by right clicking the program icon and selecting to "
           "'Run As Administrator'.\r\n\r\n"
           "However, if this message persists then reinstalling the Veltrane will fix this problem.\r\n\r\n"
           "This error could mean that important program files were not installed during program "
           "installation.   You must have full permission to install software on this computer.\r\n\r\n"
           "Reinstalling usually safeguards client data files but it is safe practice to back them up before "
           "you attempt reinstallation.  Do not uninstall this program before reinstalling.\r\n\r\n"
           "Would you like to visit our web page for help on reinstalling the program now?";
}

std::string helpInternetText(const std::string& siteAddress) {
    return "Unable to load your internet browser.\r\rHowever, you can find us by visiting " + siteAddress +
           " and clicking HELP";
}

// Starts from the default credit and overwrites just what the file supplies. A file with a blank
// first line and "555-0100" on the second keeps the default credit line and sets the telephone.
ProductCredit readProductCredit(const std::string& programFolder) {
    ProductCredit credit;
    // A settings file of two short lines; anything larger, or not a plain file, is not read.
    const BoundedRead read =
        readRegularFile(std::filesystem::path(programFolder) / kCreditSettingFile, 64 * 1024);
    if (read.outcome != BoundedRead::Outcome::Read) return credit;
    const std::vector<std::string> lines = splitLines(fromWindows1252(read.bytes));
    if (!lines.empty() && !trimBlanks(lines[0]).empty()) credit.line = trimBlanks(lines[0]);
    if (lines.size() > 1) credit.telephone = trimBlanks(lines[1]);
    return credit;
}

// The closing \par ends the notice's paragraph, so the document's own first paragraph starts after
// it. A format has to end in a space, as a control word would otherwise run into the notice's
// first letters.
std::string sampleTablesMark(const std::string& format) {
    return "\\pard " + format + rtf::text(kSampleTablesNotice) + "\\par\r\n";
}

}  // namespace velt
