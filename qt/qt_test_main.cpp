// The Qt application every test of the front end runs in (the offscreen platform under CTest).
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/look.h"

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) {
            application_ = new QApplication(argc, argv);
            qtview::useProgramLook(*application_);
        }
    }

  private:
    // Kept for the life of the process: Qt's own statics outlive the tests.
    static inline QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
