#include "app/program.h"

#include "affidavit/affidavit_documents.h"
#include "app/key_listener.h"
#include "clientfiles/client_files.h"
#include "finance/desktop_calculator.h"
#include "mainscreen/clear_case.h"
#include "mainscreen/exit_steps.h"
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
      form2_(screen_, [this] { return std::make_unique<Form2>(screen_, *this); }),
      form4_(screen_, [this] { return std::make_unique<Form4>(screen_, *this); }),
      form5_(screen_, [this] { return std::make_unique<Form5>(screen_, *this); }),
      form6_(screen_, [this] { return std::make_unique<Form6>(screen_, *this); }),
      form7_(screen_, [this] { return std::make_unique<Form7>(screen_, *this); }),
      form8_(screen_, [this] { return std::make_unique<Form8>(screen_, *this); }),
      form9_(screen_, [this] { return std::make_unique<Form9>(screen_, *this); }),
      form10_(screen_, [this] { return std::make_unique<Form10>(screen_, *this); }),
      form11_(screen_, [this] { return std::make_unique<Form11>(screen_, *this); }),
      form13_(screen_, [this] { return std::make_unique<Form13>(screen_, *this); }),
      form15_(screen_, [this] { return std::make_unique<Form15>(screen_, *this); }),
      form16_(screen_, [this] { return std::make_unique<Form16>(screen_, *this); }),
      finance_(screen_, [this] { return std::make_unique<Finance>(screen_, *this); }),
      form12_(screen_, [this] { return std::make_unique<Form12>(screen_, *this); }),
      form14_(screen_, [this] { return std::make_unique<Form14>(screen_, *this); }),
      form17_(screen_, [this] { return std::make_unique<Form17>(screen_, *this); }),
      form18_(screen_, [this] { return std::make_unique<Form18>(screen_, *this); }) {
    if (clock) clock_ = std::move(clock);
    // The values of a new case.
    record_.represent = "Petitioner";
    record_.petitioner = "NC";
    screen_.afterAction = [this] { keepAWindowShown(); };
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
    // No calculator on this desktop is said so, as the finance calculator's button says it.
    if (finance::showDesktopCalculator(desktop()) == finance::CalculatorShown::None)
        dialogs().msgBox("No calculator program was found on this computer.");
}

void Program::keepAWindowShown() {
    if (ended_) return;
    Form1* main = form1_.current();
    if (!main) return;
    // A window of the case loaded by this action came with its start-up values.
    noteLoadedWindows(*this);
    for (const ui::Form* f : screen_.forms())
        if (f->visible() && !f->unloaded()) {
            if (f == main) mainShown_ = true;
            return;
        }
    if (mainShown_ && !main->unloaded()) main->show();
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

void Program::dofinancialaffidavit() {
    velt::dofinancialaffidavit(*this);
}

void Program::deb() {
    velt::deb(*this);
}

std::string Program::makerSite() const {
    return webAddresses(folder_).site;
}

KeyHandled Program::keyRequest(const KeyRequest& request) {
    Form1* main = form1_.current();
    // The update's request reaches the main window also while the user works in another window of
    // the program (the main window hidden): the program ends as a whole, through its exit steps.
    const bool toMain = main && !main->unloaded() && main->caption().rfind(request.caption, 0) == 0 &&
                        !request.caption.empty();
    if (!toMain || request.keys != kUpdateEndKeys)
        return pressKeys(screen_, request) ? KeyHandled::Done : KeyHandled::NoWindow;
    // As for keys from the keyboard: a message box or another modal window keeps the request out.
    const auto& modal = screen_.modalStack();
    if (screen_.dialogOpen() || (!modal.empty() && modal.back() != main)) return KeyHandled::NoWindow;
    ui::Screen::Action action(screen_);
    return exitForUpdate(*this) == UpdateExit::Ended ? KeyHandled::Done : KeyHandled::Kept;
}

void Program::endProgram() {
    if (ended_) return;
    ended_ = true;
    // The front end closes every window at once; none runs its own close handling.
    if (onEnded) onEnded();
}

}  // namespace velt
