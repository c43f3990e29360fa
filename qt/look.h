#pragma once
// One fixed light look for every window of the program, whatever the desktop's own style: the windows
// define their colours themselves, so a dark desktop theme must not mix in its own.

class QApplication;

namespace qtview {

// Qt's Fusion style with a palette built from the program's system colours (button face, window,
// text, highlight, grey text for what is disabled). Call once, before any window is made.
void useProgramLook(QApplication& application);

}  // namespace qtview
