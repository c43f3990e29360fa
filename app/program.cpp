#include "app/program.h"

#include "finance/desktop_calculator.h"
#include "mainscreen/clear_case.h"
#include "mainscreen/remembered_lines.h"
#include "mainscreen/web_address.h"
#include "shared/folders.h"

namespace velt {

Program::Program(ui::Dialogs& dialogs, ui::Desktop& desktop, std::string programFolder,
                 std::string machineFolder, std::function<Date()> clock)
    : screen_(dialogs, desktop),
      folder_(withSeparator(programFolder)),
      machineFolder_(machineFolder.empty() ? velt::machineFolder() : withSeparator(machineFolder)),
      form1_(screen_, [this] { return std::make_unique<Form1>(screen_, *this); }),
      form2_(screen_, [this] { return std::make_unique<Form2>(screen_); }),
      form4_(screen_, [this] { return std::make_unique<Form4>(screen_, *this); }),
      form5_(screen_, [this] { return std::make_unique<Form5>(screen_, *this); }),
      form7_(screen_, [this] { return std::make_unique<Form7>(screen_); }),
      form8_(screen_, [this] { return std::make_unique<Form8>(screen_, *this); }),
      form10_(screen_, [this] { return std::make_unique<Form10>(screen_, *this); }),
      form11_(screen_, [this] { return std::make_unique<Form11>(screen_); }),
      form13_(screen_, [this] { return std::make_unique<Form13>(screen_, *this); }),
      finance_(screen_, [this] { return std::make_unique<Finance>(screen_, *this); }),
      form12_(screen_, [this] { return std::make_unique<Form12>(screen_, *this); }),
      form14_(screen_, [this] { return std::make_unique<Form14>(screen_, *this); }),
      form17_(screen_, [this] { return std::make_unique<Form17>(screen_, *this); }),
      form18_(screen_, [this] { return std::make_unique<Form18>(screen_, *this); }) {
    if (clock) clock_ = std::move(clock);
}

Program::~Program() = default;

void Program::setCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    // Quotes are never part of a path.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    commandLine_ = line;
}

void Program::desktopCalculator() {
    finance::showDesktopCalculator(desktop());
}

void Program::split() {
    form1().runSplit();
}

void Program::clearCase() {
    velt::clearCase(*this);
}

void Program::unloadForm4() {
    if (Form4* information = form4_.current()) information->unload();
}

void Program::remember() {
    velt::remember(*this);
}

std::string Program::makerSite() const {
    return webAddresses(folder_).site;
}

void Program::endProgram() {
    if (ended_) return;
    ended_ = true;
    // The front end closes every window at once; none runs its own close handling.
    if (onEnded) onEnded();
}

}  // namespace velt
