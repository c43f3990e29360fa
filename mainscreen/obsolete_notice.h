#pragma once
// The out-of-date notice of the first step of start-up: the program computes with the 2007 tax
// rules; late in 2007 it reminds the user that a 2008 version is coming, from 2008 on it warns.

#include <string>

#include "shared/date.h"

namespace ui {
class Dialogs;
class Desktop;
}  // namespace ui

namespace velt {

void checkobsolete(ui::Dialogs& dialogs, ui::Desktop& desktop, const std::string& programFolder,
                   const Date& today);

}  // namespace velt
