/*
 * Ties the form's load to the registration: load presses Command1, whose click runs
 * registerfiletype(), which stores the exit status and marks the form ended.
 */
#include "companions/register/register_window.h"

#include "companions/register/registration.h"

namespace velt {

RegisterForm::RegisterForm(ui::Screen& screen, std::string programFolder)
    : ui::Form(screen, "Form1"), programFolder_(std::move(programFolder)) {
    setCaption("");
    setBorderStyle(3);
    setButtons(false, false, false, false);
    move(0, 0, 3270, 810);
    Command1.setCaption("Register Veltrane files in the system registry");
    Command1.move(4000, 120, 2895, 495);

    onLoad = [this] { Command1.press(); };
    Command1.onClick = [this] { registerfiletype(); };
}

void RegisterForm::registerfiletype() {
    // A later press returns here, so the exit status stays that of the first registration.
    if (ended_) return;
    // Nothing is shown or asked: the outcome is the exit status.
    exitStatus_ = registerVeltraneFiles(programFolder_) ? 0 : 1;
    ended_ = true;
}

}  // namespace velt
