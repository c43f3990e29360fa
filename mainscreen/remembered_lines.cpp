/*
 * Moves 14 fields between the case record and a text file, one field to a line. Reading and
 * writing both walk kLines, so that table alone fixes which line belongs to which field;
 * reordering it would load existing files into the wrong fields.
 */
#include "mainscreen/remembered_lines.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "mainscreen/main_window.h"
#include "shared/text_file.h"
#include "shared/windows.h"
#include "ui/dialogs.h"

namespace velt {
namespace {

// The fields in the order of the file's lines.
constexpr std::array<Value CaseRecord::*, 14> kLines = {
    &CaseRecord::county,      &CaseRecord::lawyername, &CaseRecord::firmname, &CaseRecord::firmstreet,
    &CaseRecord::firmcity,    &CaseRecord::firmstate,  &CaseRecord::firmzip,  &CaseRecord::firmphone,
    &CaseRecord::days2answer, &CaseRecord::courtcity,  &CaseRecord::courtzip, &CaseRecord::adaphonenumber,
    &CaseRecord::lawyerpin,   &CaseRecord::firmfax};

std::filesystem::path fileIn(const std::string& folder) {
    return std::filesystem::path(folder) / kRememberedFile;
}

}  // namespace

bool readRememberedLines(CaseRecord& record, const std::string& folder) {
    const std::optional<std::vector<std::string>> lines = readLines(fileIn(folder), kSettingsFileLimit);
    if (!lines) return false;
    // The smaller count guards both sides: a 3-line file fills county, lawyername and firmname and
    // then returns false, while a 15-line file has its last line ignored and returns true.
    const size_t count = std::min(lines->size(), kLines.size());
    for (size_t i = 0; i < count; ++i)
        record.*kLines[i] = (*lines)[i];
    return lines->size() >= kLines.size();
}

void readRememberedLinesAtStartUp(CaseRecord& record, const std::string& folder) {
    if (readRememberedLines(record, folder)) return;
    std::error_code ec;
    // An error while checking counts as "exists", so a file that merely cannot be examined is not
    // overwritten with blanks.
    if (std::filesystem::exists(fileIn(folder), ec) || ec) return;
    // The new blanks are not read back, so the case keeps its present values.
    writeLines(fileIn(folder), std::vector<std::string>(15, "  "));
}

Status writeRememberedLines(const CaseRecord& record, const std::string& folder) {
    std::vector<std::string> lines;
    for (Value CaseRecord::*field : kLines)
        lines.push_back((record.*field).str());
    return writeLines(fileIn(folder), lines);
}

void remember(Windows& windows) {
    ui::Dialogs& dialogs = windows.form1().dialogs();
    const Status saved = writeRememberedLines(windows.record(), windows.folder());
    if (!saved) {
        dialogs.msgBox("The lawyer and law firm information could not be saved.\r\r" + saved.reason(),
                       ui::Buttons::OK, ui::Icon::Exclamation);
        return;
    }
    dialogs.msgBox("The lawyer and law firm information has been saved.\r\r");
}

}  // namespace velt
