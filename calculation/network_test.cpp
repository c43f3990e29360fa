/*
 * Runs the folder recovery against real temporary folders and scripted dialogs. Each test prepares
 * the remembered file, the leftover or an obstacle on disk, then scripts the dialogs in the order
 * in which the code asks them. It then compares the returned folder and, where it matters, what is
 * left on disk. The script has to follow the code's branches: No to the network question brings
 * one more message before the prompt, Yes does not.
 */
#include "calculation/network.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt::calculation {
namespace {

using ui::testing::ScriptedDialogs;

// GoogleTest builds a new fixture for each test, so no remembered file or scripted answer carries
// over from one test to the next.
class Network : public ::testing::Test {
  protected:
    velt::testing::TempFolder program;
    velt::testing::TempFolder machine;
    ScriptedDialogs dialogs;

    std::filesystem::path remembered() const { return machine / kNetworkFile; }
    std::optional<std::string> recover() { return network(dialogs, program.folder(), machine.folder()); }
};

TEST_F(Network, RememberedFolderIsTakenWithoutAQuestion) {
    // The second line shows that only the first one is taken as the folder.
    ASSERT_TRUE(writeLines(remembered(), {"F:\\PUBLIC\\WINAPPS\\velt07", "ignored"}));
    ASSERT_TRUE(writeLines(program / "vlttemp.txt", {"x"}));
    EXPECT_EQ(recover(), "F:\\PUBLIC\\WINAPPS\\velt07");
    EXPECT_FALSE(std::filesystem::exists(program / "vlttemp.txt"));
    dialogs.checkDone();
}

TEST_F(Network, MissingFileAsksOnceAndRemembersTheAnswer) {
    dialogs.expectMessage(ui::Answer::No).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectMessage()
        .withText(
            "There is a problem finding critical data files. This could be due to other software running "
            "simultaneously.  Attempting to re-establish program file path...")
        .withTitle("Veltrane 2007");
    // The blanks around the answer must be missing from both the returned folder and the saved
    // line.
    dialogs.expectInput("  /srv/veltrane  ").withTitle("File Not Found - Network");
    EXPECT_EQ(recover(), "/srv/veltrane");
    dialogs.checkDone();
    EXPECT_EQ(dialogs.records().back().input.prompt,
              "Enter the path to the Veltrane below.\r\rExample:\rIf the velt07.EXE and other files are "
              "found at\rF:\\PUBLIC\\WINAPPS\\velt07\r then enter F:\\PUBLIC\\WINAPPS\\velt07 below.\r");
    // The prompt offers the program folder itself, so a user who just confirms it keeps the
    // present folder.
    EXPECT_EQ(dialogs.records().back().input.defaultText, program.folder());
    EXPECT_EQ(readBytes(remembered()), "/srv/veltrane\r\n");

    // The next failure is silent.
    EXPECT_EQ(recover(), "/srv/veltrane");
    // Nothing was scripted for the second call: it has to find the line saved by the first one.
    dialogs.checkDone();
}

TEST_F(Network, AMachineFolderNotMadeYetIsCreated) {
    // Only the parent exists at this point, so the save depends on the folder being created before
    // the write.
    const std::filesystem::path fresh = machine / "veltrane";
    dialogs.expectMessage(ui::Answer::Yes).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectInput("/srv/veltrane").withTitle("File Not Found - Network");
    EXPECT_EQ(network(dialogs, program.folder(), fresh.string()), "/srv/veltrane");
    EXPECT_EQ(readBytes(fresh / kNetworkFile), "/srv/veltrane\r\n");
}

TEST_F(Network, CancelledPromptLeavesTheFileMissing) {
    dialogs.expectMessage(ui::Answer::Yes).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectInput(std::nullopt).withTitle("File Not Found - Network");
    dialogs.expectMessage()
        .withText(
            "Unable to find critical files.\rPlease exit the program and reinstall the Veltrane.  Click the "
            "'ABOUT' button on the main screen to contact us if this problem continues.")
        .withTitle("Veltrane 2007");
    EXPECT_EQ(recover(), std::nullopt);
    dialogs.checkDone();
    // The empty answer returns before anything is written, so the next failure asks again instead
    // of finding an empty file.
    EXPECT_FALSE(std::filesystem::exists(remembered()));
}

TEST_F(Network, UnwritableMachineFolderSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Read and search rights remain, so the lookup of the remembered file still works in the
    // ordinary way and only creating it is refused.
    std::filesystem::permissions(machine.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    dialogs.expectMessage(ui::Answer::Yes).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectInput("/srv/veltrane").withTitle("File Not Found - Network");
    dialogs.expectMessage().withText("Unable to save a critical file!").withTitle("Veltrane 2007");
    EXPECT_EQ(recover(), std::nullopt);
    dialogs.checkDone();
}

TEST_F(Network, FailingWriteSaysSo) {
    // A folder standing where the file should be cannot be replaced by a file.
    std::filesystem::create_directory(remembered());
    // The entry inside matters, since an empty folder is easier to remove or replace than a filled
    // one.
    std::filesystem::create_directory(remembered() / "inside");
    dialogs.expectMessage(ui::Answer::Yes).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectInput("/srv/veltrane").withTitle("File Not Found - Network");
    dialogs.expectMessage().withText("Unable to save a critical file!").withTitle("Veltrane 2007");
    EXPECT_EQ(recover(), std::nullopt);
    dialogs.checkDone();
}

TEST_F(Network, LeftoverThatCannotBeRemovedAsksAgain) {
    ASSERT_TRUE(writeLines(remembered(), {"/srv/old"}));
    // A folder of that name cannot be removed as a file.
    std::filesystem::create_directory(program / "vlttemp.txt");
    // std::filesystem::remove() deletes an empty folder without complaint; with an entry inside it
    // fails, which is the case wanted here.
    std::filesystem::create_directory(program / "vlttemp.txt" / "inside");
    dialogs.expectMessage(ui::Answer::Yes).withText("ARE YOU ON A NETWORK?").withTitle("Configuration");
    dialogs.expectInput("/srv/new").withTitle("File Not Found - Network");
    // The old line was readable, yet the new answer wins because the leftover stayed.
    EXPECT_EQ(recover(), "/srv/new");
    dialogs.checkDone();
}

}  // namespace
}  // namespace velt::calculation
