// Our draft printing against LibreOffice Writer's rendering of the same files: every golden document
// and the supplied questionnaires are printed by our page layout into a PDF file and converted by
// soffice; pdftotext -bbox reads the words of both. The pages must agree: the same page count, the
// same first and last word on every page, no word painted more often than LibreOffice shows it, and
// each word within 3 pt of where LibreOffice puts it.
//
// LibreOffice is a tool of this test only; where soffice is not installed the test is skipped.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "qt/rich_text_pages.h"
#include "shared/testing/temp_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace qtview {
namespace {

namespace fs = std::filesystem;

constexpr double kTolerance = 3.0;  // points

struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
using Page = std::vector<Word>;

// The words of every page of a PDF file, as pdftotext -bbox finds them, in reading order: line by
// line from the top (words whose tops lie within 2 pt share a line), each line from the left. A
// word's top is its line's baseline less the font's ascent: the two PDF files describe their fonts'
// descent differently, not their ascent.
std::vector<Page> wordsOf(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    if (!process.waitForFinished(60000)) return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<Page> pages;
    for (const QString& raw : out.split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith("<page ")) {
            pages.emplace_back();
            continue;
        }
        if (!line.startsWith("<word ") || pages.empty()) continue;
        auto attribute = [&](const QString& name) {
            const int at = line.indexOf(name + "=\"");
            if (at < 0) return 0.0;
            const int start = at + name.size() + 2;
            return line.mid(start, line.indexOf('"', start) - start).toDouble();
        };
        const int open = line.indexOf('>') + 1;
        const int close = line.lastIndexOf("</word>");
        Word word;
        word.text = QTextDocumentFragment::fromHtml(line.mid(open, close - open)).toPlainText();
        word.xMin = attribute("xMin");
        word.yMin = attribute("yMin");
        word.xMax = attribute("xMax");
        word.yMax = attribute("yMax");
        pages.back().push_back(word);
    }
    for (Page& page : pages) {
        std::stable_sort(page.begin(), page.end(),
                         [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
        // Lines: a run of words whose tops lie within 2 pt of the line's first word.
        size_t start = 0;
        while (start < page.size()) {
            size_t end = start + 1;
            while (end < page.size() && page[end].yMin - page[start].yMin <= 2.0)
                ++end;
            std::stable_sort(page.begin() + start, page.begin() + end,
                             [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            start = end;
        }
    }
    return pages;
}

class Viewer : public ui::Form {
  public:
    explicit Viewer(ui::Screen& screen) : ui::Form(screen, "Viewer") {}
    ui::RichTextView Rich{*this, "Rich"};
};

// Prints `rtf` as the preview's draft printing does, into `pdf`.
bool printOurs(const std::string& rtf, const std::string& pdf) {
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    Viewer viewer(screen);
    viewer.Rich.setRtf(rtf);
    QtRichTextPages pages;
    const int count = pages.pageCount(viewer.Rich);
    int error = 0;
    std::unique_ptr<ui::PrintJob> job = pages.startJob(viewer.Rich, ui::kPdfPrinter, pdf, error);
    if (!job) return false;
    for (int page = 1; page <= count; ++page) {
        if (page > 1 && !job->newPage()) return false;
        if (!job->printPage(page)) return false;
    }
    return job->end();
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The documents compared: every golden file and the two supplied questionnaires.
std::vector<fs::path> documents() {
    const fs::path top(VELT_SOURCE_DIR);
    std::vector<fs::path> files;
    for (const fs::path& folder : {top / "documents" / "testdata", top / "affidavit" / "testdata"})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".rtf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    files.push_back(top / "data" / "questionaire.rtf");
    files.push_back(top / "data" / "sharedexpense.doc");
    return files;
}

// A name of its own for each document, so that one soffice run converts them all.
std::string flatName(const fs::path& file) {
    const fs::path top(VELT_SOURCE_DIR);
    std::string name = fs::relative(file, top).replace_extension().string();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// The differences of one document's pages; empty when they agree.
std::vector<std::string> differences(const std::vector<Page>& ours, const std::vector<Page>& theirs) {
    std::vector<std::string> found;
    auto at = [](const Word& w) {
        return w.text.toStdString() + " (" + QString::number(w.xMin, 'f', 1).toStdString() + ", " +
               QString::number(w.yMin, 'f', 1).toStdString() + ")";
    };
    if (ours.size() != theirs.size())
        found.push_back("page count " + std::to_string(ours.size()) + ", LibreOffice " +
                        std::to_string(theirs.size()));
    for (size_t p = 0; p < std::min(ours.size(), theirs.size()); ++p) {
        const Page& a = ours[p];
        const Page& b = theirs[p];
        const std::string page = "page " + std::to_string(p + 1) + ": ";
        if (a.empty() != b.empty()) {
            found.push_back(page + (a.empty() ? "empty in ours" : "empty in LibreOffice's"));
            continue;
        }
        if (a.empty()) continue;
        if (a.front().text != b.front().text)
            found.push_back(page + "first word " + at(a.front()) + ", LibreOffice " + at(b.front()));
        if (a.back().text != b.back().text)
            found.push_back(page + "last word " + at(a.back()) + ", LibreOffice " + at(b.back()));
        std::map<QString, int> count;
        for (const Word& w : a)
            ++count[w.text];
        for (const Word& w : b)
            --count[w.text];
        for (const auto& [text, more] : count)
            if (more > 0)
                found.push_back(page + "\"" + text.toStdString() + "\" painted " + std::to_string(more) +
                                " more time(s) than LibreOffice shows it");
        // The words both show, in order (longest common subsequence), each where LibreOffice puts it.
        const size_t n = a.size(), m = b.size();
        std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                lcs[i][j] =
                    a[i].text == b[j].text ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        for (size_t i = 0, j = 0; i < n && j < m;) {
            if (a[i].text == b[j].text) {
                const double dx = a[i].xMin - b[j].xMin, dy = a[i].yMin - b[j].yMin;
                if (std::abs(dx) > kTolerance || std::abs(dy) > kTolerance)
                    found.push_back(page + at(a[i]) + " LibreOffice " + at(b[j]));
                ++i, ++j;
            } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    return found;
}

class WordProcessorPages : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        soffice_ = QStandardPaths::findExecutable("soffice");
        if (soffice_.isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
        folder_ = new velt::testing::TempFolder;
        fs::create_directories(*folder_ / "in");
        fs::create_directories(*folder_ / "lo");
        QStringList arguments{
            "-env:UserInstallation=file://" + QString::fromStdString((*folder_ / "profile").string()),
            "--headless",
            "--convert-to",
            "pdf",
            "--outdir",
            QString::fromStdString((*folder_ / "lo").string())};
        for (const fs::path& file : documents()) {
            const fs::path copy = *folder_ / "in" / (flatName(file) + ".rtf");
            fs::copy_file(file, copy);
            arguments << QString::fromStdString(copy.string());
        }
        QProcess process;
        process.start(soffice_, arguments);
        if (!process.waitForFinished(600000)) process.kill();
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        if (soffice_.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed: not compared";
        if (!folder_) GTEST_SKIP() << "pdftotext is not installed: not compared";
    }

    static inline QString soffice_;
    static inline velt::testing::TempFolder* folder_ = nullptr;
};

TEST_F(WordProcessorPages, EveryDocumentShowsTheSameLinesOnTheSamePages) {
    int agreeing = 0;
    const std::vector<fs::path> files = documents();
    for (const fs::path& file : files) {
        const std::string name = flatName(file);
        const fs::path theirs = *folder_ / "lo" / (name + ".pdf");
        ASSERT_TRUE(fs::exists(theirs)) << "soffice did not convert " << file;
        const fs::path ours = *folder_ / (name + ".pdf");
        ASSERT_TRUE(printOurs(readAll(file), ours.string())) << file;
        const std::vector<std::string> found = differences(wordsOf(QString::fromStdString(ours.string())),
                                                           wordsOf(QString::fromStdString(theirs.string())));
        if (found.empty()) {
            ++agreeing;
            continue;
        }
        std::string list;
        for (size_t i = 0; i < found.size() && i < 25; ++i)
            list += "\n  " + found[i];
        if (found.size() > 25) list += "\n  ... " + std::to_string(found.size() - 25) + " more";
        ADD_FAILURE() << fs::relative(file, VELT_SOURCE_DIR).string() << ": " << found.size()
                      << " difference(s) from LibreOffice" << list;
    }
    std::printf("%d of %zu documents agree with LibreOffice\n", agreeing, files.size());
}

}  // namespace
}  // namespace qtview
