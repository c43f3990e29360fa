#include "app/program.h"

#include "shared/folders.h"

namespace velt {

Program::Program(ui::Dialogs& dialogs, ui::Desktop& desktop, std::string programFolder,
                 std::string machineFolder)
    : screen_(dialogs, desktop),
      folder_(withSeparator(programFolder)),
      machineFolder_(machineFolder.empty() ? velt::machineFolder() : withSeparator(machineFolder)),
      form1_(screen_, [this] { return std::make_unique<Form1>(screen_, *this); }),
      form2_(screen_, [this] { return std::make_unique<Form2>(screen_); }),
      form5_(screen_, [this] { return std::make_unique<Form5>(screen_, *this); }),
      form7_(screen_, [this] { return std::make_unique<Form7>(screen_); }),
      form8_(screen_, [this] { return std::make_unique<Form8>(screen_); }),
      form11_(screen_, [this] { return std::make_unique<Form11>(screen_); }) {}

Program::~Program() = default;

}  // namespace velt
