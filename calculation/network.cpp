/*
 * Settles which program folder to use after a failure, first from the remembered file and
 * otherwise by asking the user. A remembered path is accepted only when the leftover file is gone
 * as well. A typed path counts only once it has been saved, so a failed save returns nothing
 * although the user gave an answer.
 */
#include "calculation/network.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "shared/folders.h"
#include "shared/strings.h"
#include "shared/text_file.h"

namespace velt::calculation {
namespace {

// Removes a leftover "vlttemp.txt" from the program folder; false when it is there and stays.
bool removeLeftover(const std::string& programFolder) {
    std::error_code ec;
    const std::filesystem::path leftover =
        std::filesystem::path(withSeparator(programFolder)) / "vlttemp.txt";
    // A check that fails makes exists() return false without throwing, and so counts as no
    // leftover.
    if (!std::filesystem::exists(leftover, ec)) return true;
    return std::filesystem::remove(leftover, ec) && !ec;
}

}  // namespace

std::optional<std::string> network(ui::Dialogs& dialogs, const std::string& programFolder,
                                   const std::string& machineFolder) {
    const std::filesystem::path remembered =
        std::filesystem::path(withSeparator(machineFolder)) / kNetworkFile;
    const std::optional<std::vector<std::string>> lines = readLines(remembered, kSettingsFileLimit);
    // The tests run left to right, so the leftover is not touched when there is no remembered
    // line.
    if (lines && !lines->empty() && removeLeftover(programFolder)) return lines->front();

    // Both answers lead on to the prompt; No only adds a message before it.
    if (dialogs.msgBox("ARE YOU ON A NETWORK?", ui::Buttons::YesNo, ui::Icon::None, 0, "Configuration") ==
        ui::Answer::No) {
        dialogs.msgBox(
            "There is a problem finding critical data files. This could be due to other software running "
            "simultaneously.  Attempting to re-establish program file path...");
    }
    const std::string prompt =
        "Enter the path to the Veltrane below.\r\rExample:\rIf the velt07.EXE and other files are found "
        "at\rF:\\PUBLIC\\WINAPPS\\velt07\r then enter F:\\PUBLIC\\WINAPPS\\velt07 below.\r";
    // A cancelled prompt and an answer of blanks both become empty text and end in the same
    // message.
    const std::string answer = trimBlanks(
        dialogs.inputBox(prompt, "File Not Found - Network", withSeparator(programFolder)).value_or(""));
    if (answer.empty()) {
        dialogs.msgBox(
            "Unable to find critical files.\rPlease exit the program and reinstall the Veltrane.  Click the "
            "'ABOUT' button on the main screen to contact us if this problem continues.");
        return std::nullopt;
    }
    // Drive C's root always exists; its stand-in may not have been made yet.
    std::error_code ec;
    // The error is not examined, because a folder that could not be made shows up as a failed
    // write just below.
    std::filesystem::create_directories(remembered.parent_path(), ec);
    if (!writeLines(remembered, {answer})) {
        dialogs.msgBox("Unable to save a critical file!");
        return std::nullopt;
    }
    return answer;
}

}  // namespace velt::calculation
