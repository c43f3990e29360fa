/*
 * Checks the added separator, the precedence of the environment settings and the moving of the
 * current folder. Environment and current folder belong to the whole process, so a change made by
 * one test reaches the code that runs after it.
 */
#include "shared/folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace velt {
namespace {

TEST(Folders, TrailingSeparator) {
    EXPECT_EQ(withSeparator("/opt/veltrane"), "/opt/veltrane/");
    EXPECT_EQ(withSeparator("/opt/veltrane/"), "/opt/veltrane/");
    EXPECT_EQ(withSeparator("/"), "/");
}

TEST(Folders, ProgramAndMachineFolderSettings) {
    ::setenv("VELTRANE_PROGRAM_FOLDER", "/srv/velt", 1);
    EXPECT_EQ(programFolder(), "/srv/velt/");
    ::unsetenv("VELTRANE_PROGRAM_FOLDER");
    const std::string own = programFolder();
    EXPECT_EQ(own.back(), '/');
    // Finding "shared_tests" there shows that the path came from the running test binary.
    EXPECT_TRUE(std::filesystem::exists(own + "shared_tests")) << own;

    ::setenv("VELTRANE_MACHINE_FOLDER", "/tmp/m", 1);
    EXPECT_EQ(machineFolder(), "/tmp/m/");
    ::unsetenv("VELTRANE_MACHINE_FOLDER");
    ::setenv("XDG_CONFIG_HOME", "/home/u/.cfg", 1);
    EXPECT_EQ(machineFolder(), "/home/u/.cfg/veltrane/");
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(Folders, CurrentFolderMoves) {
    const std::string before = currentFolder();
    ASSERT_TRUE(setCurrentFolder("/tmp"));
    EXPECT_EQ(currentFolder(), "/tmp/");
    // A failed move leaves the current folder at /tmp, and the next line goes back from there.
    EXPECT_FALSE(setCurrentFolder("/no/such/folder"));
    ASSERT_TRUE(setCurrentFolder(before));
}

}  // namespace
}  // namespace velt
