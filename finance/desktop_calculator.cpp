#include "finance/desktop_calculator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "shared/xdg.h"

namespace velt::finance {
namespace {

constexpr const char* kTitle = "calc";

bool beginsWithCalc(const std::string& title) {
    const std::string prefix = kTitle;
    if (title.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), title.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::optional<std::string> calculatorWindow(const std::vector<std::string>& titles) {
    for (const std::string& title : titles)
        if (title == kTitle) return title;
    for (const std::string& title : titles)
        if (beginsWithCalc(title)) return title;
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
        request.arguments.assign(argv->begin() + 1, argv->end());
        if (desktop.start(request)) return CalculatorShown::Started;
    }
    return CalculatorShown::None;
}

}  // namespace velt::finance
