// The client-files panel driven as a user drives it: opening and hiding it, choosing the folder and
// the drive, saving, deleting and opening through its lists, the command-line file, the remembered
// folder and password setting, the panel's help and the copier of the previous year's files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "shared/folders.h"
#include "shared/sample_tables.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
namespace user = ui::user;
using ui::Answer;

// Repeated word for word from deleteClientFile(), which shows it when no row of the file list is
// highlighted. A change of wording there has to be made here too.
const char* const kHighlight =
    "Highlight the file you wish to delete and then click delete again to delete that file.";
// A copy of the panel's own text, whose constant sits in an unnamed namespace and cannot be
// reached from here.
const char* const kFileHelp =
    "SAVING FILES\rTo save your client's information, click the save button and enter the name for the "
    "file.  Beginning in 2002, Veltrane files end with the extension .VLT.\r\rOPENING FILES\rTo open a "
    "file, double click a file in the file list or click on open and enter or click on the file name.\r\r"
    "DELETING FILES\rTo delete a file, click on the file name and press the DELETE button.  Warning!  Once "
    "you delete a file it cannot be recovered.";

// Gives the zero-based row of an exact match, or -1 when the item is not listed. The folder list
// holds full paths and the file list bare names, so callers pass the matching form.
int rowOf(const ui::ItemList& list, const std::string& item) {
    const auto& items = list.items();
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The program's current folder for the life of a test; the folder and file lists start in it.
class CurrentFolder {
  public:
    explicit CurrentFolder(const std::string& folder) { setCurrentFolder(folder); }
    ~CurrentFolder() { setCurrentFolder(previous_); }

  private:
    // The member initialiser runs before the constructor's body, so this holds the folder that was
    // current before setCurrentFolder() changed it.
    std::string previous_ = currentFolder();
};

// Each test gets a fresh program folder and a running program with scripted dialogs and a
// recording desktop. The order of the members matters: they are built from top to bottom, and
// run(), which starts the program, uses those declared above it. Destruction goes the other way,
// so the program ends before the dialogs, the current folder and the temporary folders go.
class ClientFilesPanel : public ::testing::Test {
  protected:
    // A run of the program in the test's program folder, its main window shown.
    std::unique_ptr<Program> run() {
        auto program = std::make_unique<Program>(dialogs, desktop, folder.folder(), machine.folder(),
                                                 testing::midYear2007);
        program->form1().show();
        return program;
    }

    // The user opens the panel and double-clicks a sub-folder of the folder list.
    void openFolder(Form1& main, const fs::path& sub) {
        // Pressing the button while the panel is already open does no harm, so calls can follow
        // each other to go down level by level. Each call goes down one level only, as the row is
        // looked up among the sub-folders now listed. A failed ASSERT leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(user::click(main.Command4));
        const int row = rowOf(main.Dir1, sub.string());
        ASSERT_GE(row, 0) << sub << " is not listed under " << main.Dir1.path();
        ASSERT_TRUE(user::selectItem(main.Dir1, row));
        ASSERT_TRUE(user::dblClick(main.Dir1));
        ASSERT_EQ(main.Dir1.path(), sub.string());
    }

    // SAVE A FILE answered with `name` in the save dialog.
    void save(Form1& main, const std::string& name) {
        // The answers are queued before the click because the dialogs come up while the click is
        // being handled. The name should already end in .vlt: a name without it brings an extra
        // message about the renaming, which is not queued here.
        dialogs.expectSaveFile((files / name).string());
        dialogs.expectMessage().withTitle("File Saved Successfully");
        ASSERT_TRUE(user::click(main.Command11));
        dialogs.checkDone();
    }

    // The open or save dialog shown last.
    ui::FileRequest lastFileRequest() const {
        // Searches from the newest record back and skips messages and password prompts, since a
        // save ends with a message that would otherwise be found first. An empty request comes
        // back when no file dialog was shown.
        for (auto it = dialogs.records().rbegin(); it != dialogs.records().rend(); ++it)
            if (it->type != ui::testing::ScriptedDialogs::Type::Message &&
                it->type != ui::testing::ScriptedDialogs::Type::Input)
                return it->file;
        return {};
    }

    std::string setting(const std::string& name) {
        const auto lines = readLines(folder / name);
        return lines && !lines->empty() ? lines->front() : "<none>";
    }

    testing::TempFolder folder;
    testing::TempFolder machine;
    // The supplied files and a folder for client files, in place before the program starts.
    const fs::path files = [this] {
        // Runs while the fixture is being built, after `folder` and before `program`, so start-up
        // finds the supplied files. The new folder lies directly in the program folder, where the
        // folder list starts, and so has a row of its own there.
        folder.seedFromData();
        fs::create_directory(folder / "files");
        return folder / "files";
    }();
    // Has to stand before `program`, whose folder list takes its starting folder from the current
    // one.
    CurrentFolder current{folder.folder()};
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    std::unique_ptr<Program> program = run();
    // Refers to the main window of the first run. A test that resets `program` has to go through
    // program->form1() from then on, because this reference is left without its window.
    Form1& form = program->form1();
};

// ----- showing and hiding -----------------------------------------------------------------------

TEST_F(ClientFilesPanel, ClientFilesShowsThePanelOverTheEmptiedMiddleArea) {
    EXPECT_FALSE(form.Frame13.visible());
    // Row 2 brings up an input panel first, so that opening the client files has something to
    // hide.
    ASSERT_TRUE(user::selectRow(form.List1, 2));
    ASSERT_TRUE(user::click(form.Command4));
    EXPECT_TRUE(form.Frame13.shown());
    EXPECT_EQ(form.Frame13.left(), 3150);
    EXPECT_EQ(form.Frame13.top(), 0);
    // File1 lies in the panel that is now visible but is still hidden itself, as it waits for the
    // first press of DELETE A FILE.
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&form.Frame1, &form.Frame2, &form.Frame3,
                                                                   &form.Frame4, &form.Frame5, &form.Frame6,
                                                                   &form.Frame7, &form.Label32, &form.File1})
        EXPECT_FALSE(hidden->shown()) << hidden->name();
    EXPECT_EQ(form.Dir1.path(), folder.path().string()) << "the folder list starts in the current folder";
    EXPECT_EQ(form.File1.path(), form.Dir1.path());
    EXPECT_EQ(form.File1.pattern(), "*.dat;*.vlt");
    EXPECT_EQ(form.Label11.caption(),
              "This is the default location where files will be saved.\rThe program remembers where you "
              "last saved a file.");
    EXPECT_EQ(form.Label2.caption(), "Click here to copy previous year files");
    EXPECT_EQ(form.Check21.caption(),
              "When checked, password protect all files when files are saved.  The program will remember "
              "this status.");
    // What the password does, in the box's own help: it guards the opening, it encrypts nothing.
    EXPECT_EQ(form.Check21.toolTipText(),
              "The password only keeps this program from opening the file without it. The file itself is "
              "not encrypted: other programs can still read what it holds.");
    EXPECT_EQ(form.Label58.caption(), "Custodial Parent Name");
}

TEST_F(ClientFilesPanel, EveryWayOutOfTheMainWindowHidesThePanel) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    // The first two leave by a row of the navigation list, the third through the main window's
    // onDeactivate.
    const Case cases[] = {
        {"a navigation row", [&] { ASSERT_TRUE(user::selectRow(form.List1, 5)); }},
        {"the empty row", [&] { ASSERT_TRUE(user::selectRow(form.List1, 9)); }},
        {"another window becomes active", [&] { program->form7().show(); }},
    };
    for (const Case& c : cases) {
        // Makes the main window active again, so the cases do not depend on their order: one of
        // them leaves another window in front.
        ASSERT_TRUE(user::activate(form));
        ASSERT_TRUE(user::click(form.Command4));
        ASSERT_TRUE(form.Frame13.shown()) << c.what;
        c.leave();
        EXPECT_FALSE(form.Frame13.visible()) << c.what;
    }
    EXPECT_FALSE(form.Frame1.visible()) << "hiding the panel brings back no input panel";
}

TEST_F(ClientFilesPanel, WhileAPeriodIsPendingClientFilesOnlyGoesToThePeriodList) {
    ASSERT_TRUE(user::selectRow(form.List1, 2));
    // An amount typed in Text3 and left with Tab brings up the period list, and the choice is
    // pending until a period is picked.
    ASSERT_TRUE(user::type(form.Text3, "100"));
    user::key(form, ui::key::Tab);
    ASSERT_TRUE(form.List3.visible());
    ASSERT_TRUE(user::click(form.Command4));
    EXPECT_FALSE(form.Frame13.visible());
    // showClientFiles() returns at its periodPending() check before it hides anything, so the
    // input panel behind the period list stays as it was.
    EXPECT_TRUE(form.Frame2.visible());
    EXPECT_TRUE(form.List3.hasFocus());
}

TEST_F(ClientFilesPanel, ThePanelsControlsLieInsideItWithoutOverlaps) {
    ASSERT_TRUE(user::click(form.Command4));
    dialogs.expectMessage().withText(kHighlight);
    ASSERT_TRUE(user::click(form.Command12));  // shows the file list too
    std::vector<ui::Control*> shown;
    for (ui::Control* c : form.controls())
        if (c->container() == &form.Frame13 && c->shown()) shown.push_back(c);
    // Counts the visible controls whose direct container is the panel, the file list among them. A
    // control added to the panel changes this number.
    EXPECT_EQ(shown.size(), 10u);
    for (size_t i = 0; i < shown.size(); ++i) {
        const ui::Control& c = *shown[i];
        EXPECT_GE(c.left(), 0) << c.name();
        EXPECT_LE(c.left() + c.width(), form.Frame13.width()) << c.name();
        EXPECT_LE(c.top() + c.height(), form.Frame13.height()) << c.name();
        // Starting at i + 1 compares each pair once and no control with itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Control& d = *shown[j];
            // Two boxes overlap when each starts before the other ends, both across and down.
            // Touching edges pass: a control from 0 to 100 and one starting at 100 do not overlap,
            // as 100 < 100 is false.
            EXPECT_FALSE(c.left() < d.left() + d.width() && d.left() < c.left() + c.width() &&
                         c.top() < d.top() + d.height() && d.top() < c.top() + c.height())
                << c.name() << " and " << d.name();
        }
    }
    // The panel leaves the right-hand buttons and the result free.
    EXPECT_LE(form.Frame13.left() + form.Frame13.width(), form.Command4.left());
    EXPECT_LE(form.Frame13.top() + form.Frame13.height(), form.Label95.top());
}

// ----- folder and drive -------------------------------------------------------------------------

TEST_F(ClientFilesPanel, AChosenFolderMovesTheFileListAndIsRemembered) {
    writeLines(files / "a.vlt", {"VELT07"});
    writeLines(files / "b.dat", {"VELT06"});
    // Matches neither part of the pattern *.dat;*.vlt and so has to be missing from the list
    // below.
    writeLines(files / "c.txt", {"text"});
    openFolder(form, files);
    EXPECT_EQ(form.File1.path(), files.string());
    EXPECT_EQ(form.File1.items(), (std::vector<std::string>{"a.vlt", "b.dat"}));
    EXPECT_EQ(setting("vlt2007f.ini"), files.string());

    // A single click re-reads the file list.
    writeLines(files / "d.vlt", {"VELT07"});
    ASSERT_TRUE(user::click(form.Dir1));
    EXPECT_EQ(rowOf(form.File1, "d.vlt"), 2);
}

TEST_F(ClientFilesPanel, TheFolderListShowsThePathDownToItsFolderAndAClickAboveGoesUp) {
    fs::create_directories(files / "2006" / "smith");
    fs::create_directory(files / "2007");
    openFolder(form, files);
    openFolder(form, files / "2006");
    openFolder(form, files / "2006" / "smith");

    // One row a level from the root down to the folder shown, the sub-folders below them.
    std::vector<std::string> levels;
    // Walks up from the deepest folder and puts each parent in front, so the root ends up first.
    // The root is its own parent, which ends the loop after it has been added.
    for (fs::path p = files / "2006" / "smith";; p = p.parent_path()) {
        levels.insert(levels.begin(), p.string());
        if (p == p.parent_path()) break;
    }
    EXPECT_EQ(form.Dir1.levels(), levels);
    EXPECT_TRUE(form.Dir1.items().empty());
    const std::vector<std::string> rows = form.Dir1.rowTexts();
    ASSERT_EQ(rows.size(), levels.size());
    EXPECT_EQ(rows.front(), "/");
    // Each level is indented by two spaces. With six levels the last has index 5 and ten spaces
    // before its name.
    EXPECT_EQ(rows.back(), std::string(2 * (levels.size() - 1), ' ') + "smith");

    // A click two rows up goes back to the client-file folder, which is remembered.
    const int filesLevel = static_cast<int>(levels.size()) - 3;
    ASSERT_TRUE(user::selectLevel(form.Dir1, filesLevel));
    EXPECT_EQ(form.Dir1.path(), files.string());
    EXPECT_EQ(form.File1.path(), files.string());
    EXPECT_EQ(setting("vlt2007f.ini"), files.string());
    EXPECT_EQ(form.Dir1.items(),
              (std::vector<std::string>{(files / "2006").string(), (files / "2007").string()}));
    // The sub-folders stand one level below the folder shown. With six levels at the start, files
    // has index 3 and its sub-folders are indented for level 4, by 2 * (6 - 2) = 8 spaces.
    EXPECT_EQ(form.Dir1.rowTexts().back(), std::string(2 * (levels.size() - 2), ' ') + "2007");
    // The folder shown is its own last row: a click there changes nothing.
    ASSERT_TRUE(user::selectLevel(form.Dir1, filesLevel));
    EXPECT_EQ(form.Dir1.path(), files.string());
    // Going up has cut the levels off at files, so there is no level row after it to click.
    EXPECT_FALSE(user::selectLevel(form.Dir1, filesLevel + 1));

    // The remembered folder brings the next run back to it, with its levels.
    program.reset();
    program = run();
    EXPECT_EQ(program->form1().Dir1.path(), files.string());
    EXPECT_EQ(program->form1().Dir1.levels().back(), files.string());
    ASSERT_TRUE(user::click(program->form1().Command4));
    // One level above files is the program folder, in which the fixture created it.
    ASSERT_TRUE(user::selectLevel(program->form1().Dir1, filesLevel - 1));
    EXPECT_EQ(program->form1().Dir1.path(), folder.path().string());
    EXPECT_EQ(setting("vlt2007f.ini"), folder.path().string());
}

// Adds two drives to the root: a temporary folder that can be read and a path that does not exist.
// The temporary folder also lies under the root, so its files match both drives and driveOf() has
// to choose the deeper one.
class Drives : public ClientFilesPanel {
  protected:
    void SetUp() override {
        ui::setSystemDrives({"/", drive.path().string(), "/no-such-veltrane-drive"});
        // The program was started as the fixture was built, before SetUp() ran, so its drive list
        // has to be read again to show the new drives.
        form.Drive1.refresh();
        fs::create_directory(drive / "cases");
    }
    // The list of drives does not belong to the fixture and would outlast this test, so it is set
    // back to the root alone.
    void TearDown() override { ui::setSystemDrives({"/"}); }
    testing::TempFolder drive;
};

TEST_F(Drives, AnotherDriveMovesTheFolderListAndStaysChosen) {
    ASSERT_TRUE(user::click(form.Command4));
    EXPECT_EQ(form.Drive1.drive(), "/");
    ASSERT_TRUE(user::selectItem(form.Drive1, 1));
    EXPECT_EQ(form.Dir1.path(), drive.path().string()) << "a drive the program is not on: its root";
    EXPECT_EQ(setting("vlt2007f.ini"), drive.path().string());
    openFolder(form, drive / "cases");

    // Leaves the panel and opens it again, which makes showClientFiles() work out the drive from
    // the folder. Both / and the temporary drive hold the cases folder, and the longer path wins.
    ASSERT_TRUE(user::selectRow(form.List1, 1));
    ASSERT_TRUE(user::click(form.Command4));
    EXPECT_EQ(form.Drive1.drive(), drive.path().string());
    EXPECT_EQ(form.Dir1.path(), (drive / "cases").string());

    // Back to the program's own drive: its current folder.
    ASSERT_TRUE(user::selectItem(form.Drive1, 0));
    EXPECT_EQ(form.Dir1.path(), folder.path().string());
}

TEST_F(Drives, ADriveThatCannotBeReadPutsTheDriveListBackSilently) {
    openFolder(form, files);
    // Row 2 is the drive that does not exist. setPath() fails, so changeDrive() sets the list back
    // to the drive of the unchanged folder, and the stored folder stays as openFolder() left it.
    ASSERT_TRUE(user::selectItem(form.Drive1, 2));
    EXPECT_EQ(form.Drive1.drive(), "/");
    EXPECT_EQ(form.Dir1.path(), files.string());
    EXPECT_EQ(setting("vlt2007f.ini"), files.string());
    EXPECT_TRUE(dialogs.records().empty());
}

// ----- save, delete, open -----------------------------------------------------------------------

TEST_F(ClientFilesPanel, ASavedFileIsListedDeletedOnlyOnYesAndOpensFromTheList) {
    ASSERT_TRUE(user::selectRow(form.List1, 1));
    ASSERT_TRUE(user::type(form.Text1, "Pat Doe"));
    openFolder(form, files);
    // The name is given without an extension, so the save adds .vlt and says so before it reports
    // success. The expectations stand in the order in which the dialogs come up.
    dialogs.expectSaveFile((files / "smith").string());
    dialogs.expectMessage().withTextContaining("renamed to " + (files / "smith.vlt").string());
    dialogs.expectMessage()
        .withTitle("File Saved Successfully")
        .withText("The file  " + (files / "smith.vlt").string() + "  has been saved");
    ASSERT_TRUE(user::click(form.Command11));
    dialogs.checkDone();
    EXPECT_EQ(lastFileRequest().startFolder, files.string() + "/");
    EXPECT_EQ(lastFileRequest().fileName, "") << "nothing highlighted";
    EXPECT_EQ(rowOf(form.File1, "smith.vlt"), 0) << "the list is re-read after a save";

    // The first delete shows the list and asks for a highlighted file.
    dialogs.expectMessage().withText(kHighlight);
    ASSERT_TRUE(user::click(form.Command12));
    EXPECT_TRUE(form.File1.shown());

    ASSERT_TRUE(user::selectRow(form.File1, 0));
    const std::string question = "Do you wish to delete the file... \rsmith.vlt?";
    // Only Yes goes on to the removal, so closing the question with Cancel has to keep the file
    // just as No does.
    for (Answer no : {Answer::No, Answer::Cancel}) {
        dialogs.expectMessage(no)
            .withText(question)
            .withTitle("DELETING FILE!")
            .withButtons(ui::Buttons::YesNo)
            .withDefaultButton(1);
        ASSERT_TRUE(user::click(form.Command12));
        EXPECT_TRUE(fs::exists(files / "smith.vlt"));
    }

    // A highlighted file pre-fills the open dialog; a double click opens it.
    form.Text1.setText("changed");
    dialogs.expectOpenFile((files / "smith.vlt").string());
    dialogs.expectMessage().withTextContaining("Noncustodial Parent:   Pat Doe  (");
    // The list's double click presses Command10, so it takes the same way as the OPEN A FILE
    // button, dialog included.
    ASSERT_TRUE(user::doubleClickRow(form.File1, 0));
    dialogs.checkDone();
    EXPECT_EQ(lastFileRequest().fileName, (files / "smith.vlt").string());
    EXPECT_EQ(form.Text1.text(), "Pat Doe");
    // The supplied tables: the status line goes on with the sample notice.
    EXPECT_EQ(form.Label13.caption(),
              "Open file: " + (files / "smith.vlt").string() + "   " + kSampleTablesNotice);
    // openClientFile() selects row 1, hides the panel and shows the first input panel once a file
    // has been opened.
    EXPECT_EQ(form.List1.listIndex(), 1);
    EXPECT_FALSE(form.Frame13.visible());
    EXPECT_TRUE(form.Frame1.visible());

    // Yes deletes the highlighted file of the client-file folder, never a namesake in the current
    // folder, and re-reads the list.
    writeLines(folder / "smith.vlt", {"VELT07"});
    ASSERT_TRUE(user::click(form.Command4));
    ASSERT_TRUE(user::selectRow(form.File1, 0));
    dialogs.expectMessage(Answer::Yes).withText(question);
    ASSERT_TRUE(user::click(form.Command12));
    EXPECT_FALSE(fs::exists(files / "smith.vlt"));
    EXPECT_TRUE(fs::exists(folder / "smith.vlt"));
    EXPECT_EQ(form.File1.listCount(), 0);
    dialogs.checkDone();
}

TEST_F(ClientFilesPanel, ADeleteThatCannotBeDoneSaysNothingAndLeavesTheList) {
    // `spoil` changes the file after its row was highlighted and before the delete, and `kept`
    // says whether something still stands at its path afterwards. Each case meets a different
    // early return in deleteClientFile().
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        bool kept;
    };
    const Case cases[] = {
        {"gone meanwhile", [](const fs::path& f) { fs::remove(f); }, false},
        {"made read-only", [](const fs::path& f) { ::chmod(f.c_str(), 0444); }, true},
        {"replaced by a folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         true},
    };
    openFolder(form, files);
    dialogs.expectMessage().withText(kHighlight);
    ASSERT_TRUE(user::click(form.Command12));
    for (const Case& c : cases) {
        const fs::path file = files / "case.vlt";
        // Clears what the previous case left, which may be a folder in place of the file.
        fs::remove_all(file);
        writeLines(file, {"VELT07"});
        form.File1.refresh();
        ASSERT_TRUE(user::selectRow(form.File1, rowOf(form.File1, "case.vlt")));
        c.spoil(file);
        dialogs.expectMessage(Answer::Yes).withTitle("DELETING FILE!");
        ASSERT_TRUE(user::click(form.Command12));
        dialogs.checkDone();
        EXPECT_EQ(fs::exists(file), c.kept) << c.what;
        // These early returns come before File1.refresh(), so the row and its highlight stay even
        // when the file itself has gone.
        EXPECT_EQ(form.File1.listIndex(), rowOf(form.File1, "case.vlt")) << c.what << ": list not re-read";
        std::error_code ec;
        // Gives the owner back the rights the read-only case took, so the next round and the
        // clean-up can work on the file. The error code takes the failure in the case where there
        // is no file.
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
    }
}

TEST_F(ClientFilesPanel, TheCommandLineFileOpensAtTheFirstPressOnly) {
    form.Text1.setText("From the command line");
    openFolder(form, files);
    save(form, "cmd.vlt");
    // Differs from the saved text, so the check after the opening cannot pass on what was already
    // there.
    form.Text1.setText("x");

    // Set after start-up but before the first press, which is when openClientFile() looks at the
    // command line.
    program->setCommandLine({(files / "cmd.vlt").string()});
    dialogs.expectMessage().withTextContaining("Noncustodial Parent:   From the command line  (");
    form.Command10.press();
    EXPECT_EQ(form.Text1.text(), "From the command line");
    EXPECT_EQ(form.f2open.str(), (files / "cmd.vlt").string());
    EXPECT_FALSE(form.Frame13.visible());
    EXPECT_EQ(form.commandline.num(), 1);

    ASSERT_TRUE(user::click(form.Command4));
    // No file name stands for a cancelled dialog. That the dialog comes up at all shows that the
    // command-line file is not tried a second time.
    dialogs.expectOpenFile(std::nullopt).withTitle("Open Client File");
    ASSERT_TRUE(user::click(form.Command10));
    dialogs.checkDone();
    EXPECT_TRUE(form.Frame13.visible()) << "a cancelled open leaves the panel";
}

TEST_F(ClientFilesPanel, AMissingCommandLineFileIsReportedAndTheNextPressAsks) {
    const std::string missing = (files / "gone here.vlt").string();
    program->setCommandLine({missing});
    ASSERT_TRUE(user::click(form.Command4));
    // The command line counts as used before the opening is tried, so even a missing file takes up
    // its one attempt and the next press shows the open dialog.
    dialogs.expectMessage().withText(missing + "  -  NOT FOUND");
    ASSERT_TRUE(user::click(form.Command10));
    EXPECT_TRUE(form.Frame13.visible());
    EXPECT_EQ(form.Label13.caption(), kSampleTablesNotice) << "no open file";
    dialogs.expectOpenFile(std::nullopt);
    ASSERT_TRUE(user::click(form.Command10));
    dialogs.checkDone();
}

// ----- password setting, help, copier ------------------------------------------------------------

TEST_F(ClientFilesPanel, Check21WritesItsSettingAndMakesEverySaveAskForAPassword) {
    openFolder(form, files);
    EXPECT_EQ(form.Check21.value(), 0);
    ASSERT_TRUE(user::click(form.Check21));
    EXPECT_EQ(setting("vlt-passcheck.txt"), "1");
    dialogs.expectSaveFile((files / "locked.vlt").string());
    // The password is asked for twice, and both prompts come after the file name and before the
    // success message.
    dialogs.expectInput("secret").withText(
        "Enter a password for this file or press CANCEL to skip the password");
    dialogs.expectInput("secret").withText("Enter the password again...");
    dialogs.expectMessage().withTitle("File Saved Successfully");
    ASSERT_TRUE(user::click(form.Command11));
    dialogs.checkDone();
    const auto locked = readLines(files / "locked.vlt");
    ASSERT_TRUE(locked && locked->size() > 783);
    EXPECT_FALSE((*locked)[782].empty()) << "line 783 holds the verifier";

    ASSERT_TRUE(user::click(form.Check21));
    EXPECT_EQ(setting("vlt-passcheck.txt"), "0");
    // save() queues no password prompt, so this also covers that the cleared box stops the asking.
    save(form, "open.vlt");
    const auto open = readLines(files / "open.vlt");
    ASSERT_TRUE(open && open->size() > 783);
    EXPECT_TRUE((*open)[782].empty());
}

TEST_F(ClientFilesPanel, TheNextStartShowsTheChosenFolderAndPasswordSetting) {
    openFolder(form, files);
    ASSERT_TRUE(user::click(form.Check21));
    program.reset();
    program = run();
    EXPECT_EQ(program->form1().Dir1.path(), files.string());
    EXPECT_EQ(program->form1().File1.path(), files.string());
    EXPECT_EQ(program->form1().Check21.value(), 1);

    // A remembered folder that was removed since leaves the lists where they start.
    ASSERT_TRUE(user::click(program->form1().Command4));
    ASSERT_TRUE(user::click(program->form1().Check21));
    // Only the client-file folder goes. The password setting lies in the program folder, so the 0
    // just written is still read at the next start.
    fs::remove_all(files);
    program.reset();
    program = run();
    EXPECT_EQ(program->form1().Dir1.path(), folder.path().string());
    EXPECT_EQ(program->form1().Check21.value(), 0);
}

TEST_F(ClientFilesPanel, HelpComesFromTheButtonF1AndThePanelsBackground) {
    // The background click presses the HELP! button in code, so it has to give the same message as
    // the button does.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"HELP!", [&] { ASSERT_TRUE(user::click(form.Command13)); }},
        {"F1", [&] { user::key(form, ui::key::F1); }},
        {"background", [&] { ASSERT_TRUE(user::click(form.Frame13)); }},
    };
    ASSERT_TRUE(user::selectRow(form.List1, 1));
    ASSERT_TRUE(user::click(form.Command4));
    for (const auto& [what, ask] : ways) {
        dialogs.expectMessage().withText(kFileHelp).withTitle("File Help").withButtons(ui::Buttons::OK);
        ask();
        // Checked after each way, so that one that shows nothing is named in the failure.
        EXPECT_EQ(dialogs.pending(), 0) << what;
        dialogs.checkDone();
    }
}

TEST_F(ClientFilesPanel, TheCopierStartsFromTheProgramFolderAndAMissingOneDoesNothing) {
    // With no copier in place, copyPreviousYearFiles() returns at its check for a regular file and
    // shows no message.
    fs::remove(folder / "vltcopy");
    ASSERT_TRUE(user::click(form.Command4));
    ASSERT_TRUE(user::click(form.Label2));
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_TRUE(dialogs.records().empty());

    // A small script is enough, as the recording desktop notes the request for the test to read.
    writeLines(folder / "vltcopy", {"#!/bin/sh"});
    fs::permissions(folder / "vltcopy", fs::perms::owner_exec, fs::perm_options::add);
    ASSERT_TRUE(user::click(form.Label2));
    ASSERT_EQ(desktop.started.size(), 1u);
    // The program folder's name already ends in a separator, so the copier's name is simply
    // appended.
    EXPECT_EQ(desktop.started[0].program, folder.folder() + "vltcopy");
    EXPECT_TRUE(desktop.started[0].arguments.empty());
    EXPECT_TRUE(dialogs.records().empty());
}

}  // namespace
}  // namespace velt
