#include "ui/testing/recording_desktop.h"

namespace ui::testing {

bool RecordingDesktop::start(const StartRequest& request) {
    started.push_back(request);
    return startResult;
}

bool RecordingDesktop::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return openUrlResult;
}

void RecordingDesktop::setClipboardText(const std::string& text) {
    clipboardWrites.push_back(text);
    clipboard = text;
    clipboardRtf.clear();
}

void RecordingDesktop::setClipboardRtf(const std::string& rtf, const std::string& plainText) {
    clipboardWrites.push_back(rtf);
    clipboard = plainText;
    clipboardRtf = rtf;
}

bool RecordingDesktop::activateWindow(const std::string& title) {
    for (const std::string& window : windows)
        if (window == title) {
            activatedWindows.push_back(title);
            return true;
        }
    return false;
}

}  // namespace ui::testing
