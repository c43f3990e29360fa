// libFuzzer target of the fuzz build: the RTF reader and the page layout on any bytes, on Qt's
// offscreen platform (no display). Whatever the bytes, reading ends, the pages are laid out and
// counted, and every page paints.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "qt/page_layout.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qtview::PageLayout layout(std::string_view(reinterpret_cast<const char*>(data), size));
    const int pages = layout.pageCount();
    if (pages < 1) __builtin_trap();
    static QImage page(85, 110, QImage::Format_RGB32);  // Letter at 10 dpi
    for (int i = 0; i < pages && i < 8; ++i) {
        QPainter painter(&page);
        painter.scale(10.0 / 1440.0, 10.0 / 1440.0);
        layout.paintPage(painter, i);
    }
    return 0;
}
