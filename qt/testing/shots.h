#pragma once
// What every picture-making program of the front end starts with: the output folder from its command
// line, the application in the program's look, fresh program and machine folders seeded with the
// supplied data, and the current folder in the program folder (put back at the end). Run it under
// the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen <program> <output folder>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "qt/look.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"

namespace qtview::testing {

class Shots {
  public:
    Shots(int& argc, char** argv) {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
            return;
        }
        out = std::filesystem::absolute(argv[1]);
        std::filesystem::create_directories(out);
        application = std::make_unique<QApplication>(argc, argv);
        useProgramLook(*application);
        folder.seedFromData();
        velt::setCurrentFolder(folder.folder());
    }
    ~Shots() { velt::setCurrentFolder(previous_); }
    Shots(const Shots&) = delete;
    Shots& operator=(const Shots&) = delete;

    // False when the command line gave no output folder (the usage was printed).
    explicit operator bool() const { return application != nullptr; }

    std::filesystem::path out;
    std::unique_ptr<QApplication> application;
    velt::testing::TempFolder folder;
    velt::testing::TempFolder machine;

  private:
    std::string previous_ = velt::currentFolder();
};

}  // namespace qtview::testing
