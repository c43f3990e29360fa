#pragma once
// What the picture-making programs of the front end start with, and how they take a picture. Run
// them under the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen <program> <output folder>    (or <picture.png>)

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "qt/look.h"
#include "qt/testing/captions_fit.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"

namespace qtview::testing {

// The check of the command line (one argument, named `what` in the usage) and the application in the
// program's look.
class ShotApplication {
  public:
    ShotApplication(int& argc, char** argv, const char* what) {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s %s\n", argv[0], what);
            return;
        }
        application = std::make_unique<QApplication>(argc, argv);
        useProgramLook(*application);
    }
    ShotApplication(const ShotApplication&) = delete;
    ShotApplication& operator=(const ShotApplication&) = delete;

    // False when the command line was wrong (the usage was printed).
    explicit operator bool() const { return application != nullptr; }

    std::unique_ptr<QApplication> application;
};

// For the pictures of a program on its folders: the application as above, the output folder from the
// command line, fresh program and machine folders seeded with the supplied data, and the current
// folder in the program folder (put back at the end).
class Shots : public ShotApplication {
  public:
    Shots(int& argc, char** argv) : ShotApplication(argc, argv, "<output folder>") {
        if (!*this) return;
        out = std::filesystem::absolute(argv[1]);
        std::filesystem::create_directories(out);
        folder.seedFromData();
        velt::setCurrentFolder(folder.folder());
    }
    ~Shots() { velt::setCurrentFolder(previous_); }

    std::filesystem::path out;
    velt::testing::TempFolder folder;
    velt::testing::TempFolder machine;

  private:
    std::string previous_ = velt::currentFolder();
};

// Lets the front end settle, checks the captions of `window` (see captions_fit.h; its problems are
// printed after "<where>: " when a place is named) and writes its picture to `file`. The number of
// problems; a picture that cannot be written is one.
inline int shoot(QWidget* window, const std::filesystem::path& file, const std::string& where = {}) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    int problems = captionProblems(window, where);
    if (!window->grab().toImage().save(QString::fromStdString(file.string()))) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        ++problems;
    }
    return problems;
}

}  // namespace qtview::testing
