/*
 * Looks for an open window before any installed program, and a failure at one stage leads on to
 * the next: a window that will not come to the front leads to the desktop entries, an entry that
 * cannot be read, parsed or started to the following one. Nothing is kept between calls.
 */
#include "finance/desktop_calculator.h"

#include <optional>
#include <string>
#include <vector>

#include "shared/strings.h"
#include "shared/xdg.h"

namespace velt::finance {
namespace {

constexpr const char* kTitle = "calc";

// Two passes, so that an exact title wins over an earlier longer one: "Calculator", "calc" gives
// "calc".
std::optional<std::string> calculatorWindow(const std::vector<std::string>& titles) {
    for (const std::string& title : titles)
        if (title == kTitle) return title;
    for (const std::string& title : titles)
        if (lowerCase(title).starts_with(kTitle)) return title;
    return std::nullopt;
}

}  // namespace

CalculatorShown showDesktopCalculator(ui::Desktop& desktop) {
    if (const std::optional<std::string> title = calculatorWindow(desktop.windowTitles()))
        if (desktop.activateWindow(*title)) return CalculatorShown::Raised;
    for (const std::filesystem::path& file : xdg::entriesInCategory("Calculator")) {
        const std::optional<xdg::DesktopEntry> entry = xdg::readDesktopEntry(file);
        if (!entry) continue;
        const std::optional<std::vector<std::string>> argv = xdg::execArguments(*entry);
        if (!argv || argv->empty()) continue;
        ui::StartRequest request;
        request.program = argv->front();
        // begin() + 1 is valid because an empty vector was skipped above.
        request.arguments.assign(argv->begin() + 1, argv->end());
        if (desktop.start(request)) return CalculatorShown::Started;
    }
    return CalculatorShown::None;
}

}  // namespace velt::finance
