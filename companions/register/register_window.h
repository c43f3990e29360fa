#pragma once
// The file-type registrar, 2007-VLT-register: a window that is never shown; its load presses
// Command1, which registers the client-file type for the user and ends the program.

#include <functional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace velt {

class RegisterForm : public ui::Form {
  public:
    RegisterForm(ui::Screen& screen, std::string programFolder);

    // control      kind            caption                                            twips (left, top,
    // width, height)
    ui::CommandButton Command1{*this,
                               "Command1"};  // "Register Veltrane files in the system registry"  out of sight

    // The registration; the program ends after it.
    void registerfiletype();

    bool ended() const { return ended_; }
    // The program's exit status: 0 registered, 1 failed.
    int exitStatus() const { return exitStatus_; }

  private:
    std::string programFolder_;
    bool ended_ = false;
    int exitStatus_ = 0;
};

}  // namespace velt
