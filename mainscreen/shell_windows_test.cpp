// The shell's small windows driven as a user drives them: the program configuration, the online menu,
// the order page, the About box, Guidelines and HELP, and the desktop icon.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/testing/program_parts.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "forminfo/forms_information_window.h"
#include "forminfo/topic_panels.h"
#include "mainscreen/about_box.h"
#include "mainscreen/configuration_window.h"
#include "mainscreen/desktop_icon.h"
#include "mainscreen/online_menu.h"
#include "mainscreen/order_page.h"
#include "mainscreen/outside_programs.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "ui/custodial_colour.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;
namespace fs = std::filesystem;

// Reads the file raw, so the comparisons below also pin the line ends: a setting written as "1"
// has to come back as "1\r\n". A file that is not there gives the text "<missing>", which makes
// the comparison fail readably instead of throwing on an empty optional.
std::string bytesOf(const fs::path& path) {
    return readBytes(path).value_or("<missing>");
}

// Makes a folder unwritable for the program while it lives; root writes anywhere, so then the process
// acts as an ordinary user meanwhile.
class Unwritable {
  public:
    // For an ordinary user, 0555 takes away the owner's own write bit. Root ignores mode bits, so
    // there the folder becomes 0755, writable by its owner alone, and the process takes the
    // effective user 65534. The chmod has to come before the seteuid, because afterwards the
    // process may no longer change root's folder.
    explicit Unwritable(const fs::path& folder) : folder_(folder) {
        if (::geteuid() == 0) {
            ::chmod(folder_.c_str(), 0755);
            asUser_ = ::seteuid(65534) == 0;
        } else {
            ::chmod(folder_.c_str(), 0555);
        }
    }
    // Root comes back first, since the chmod that follows needs the owner's rights. The folder
    // must be writable again by the end of the scope, or later writes and the removal of the
    // temporary folder would fail.
    ~Unwritable() {
        if (asUser_) [[maybe_unused]]
            int restored = ::seteuid(0);
        ::chmod(folder_.c_str(), 0755);
    }
    // A copy would give the folder its write permission back when it is destroyed, while the first
    // guard still counts on it being closed.
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

  private:
    fs::path folder_;
    // True once seteuid has succeeded; the destructor returns to root on this flag alone, so a
    // failed switch is not undone.
    bool asUser_ = false;
};

// Fixture whose member order is its start-up order: previousFolder records where the process
// stood, elsewhere makes the second folder, the initialiser of prepared runs prepare(), and then
// main asks the program for its main window. Moving main above prepared would ask for that window
// before the folder has its data.
class Shell : public ::testing::Test, protected testing::ProgramParts {
  protected:
    // The program folder seeded before start-up runs; the current folder (the colour file's home)
    // apart from it.
    bool prepare() {
        folder.seedFromData();
        // The first line is the public site, which the menu caption, the browser links and the
        // messages use; the second is the secure site, which the status page address starts with.
        writeLines(folder / "vlt-website.txt",
                   {"https://www.veltrane.example", "https://secure.veltrane.example"});
        return setCurrentFolder(elsewhere.folder());
    }
    // The destructor body runs before the members are destroyed, so the process has left elsewhere
    // by the time that folder is removed.
    ~Shell() override { setCurrentFolder(previousFolder); }
    void SetUp() override { main.show(); }

    // The program paths in the order they were asked for, without arguments. A start refused
    // through desktop.startResult is listed as well, so tests that fail a start first look at
    // back() or at the whole list.
    std::vector<std::string> startedPrograms() const {
        std::vector<std::string> names;
        for (const ui::StartRequest& r : desktop.started)
            names.push_back(r.program);
        return names;
    }

    std::string previousFolder = currentFolder();
    testing::TempFolder elsewhere;
    // Exists for its initialiser: it makes prepare() run in the middle of the member
    // initialisation, between elsewhere and main.
    bool prepared = prepare();
    Form1& main = program.form1();
};

// ----- program configuration --------------------------------------------------------------------

TEST_F(Shell, TheConfigurationWritesEachSettingAtOnceAndTheMainWindowFollows) {
    // One click in the configuration window: the files before it, the action, the exact bytes
    // after it and the messages it brings up.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // program-folder settings before
        std::function<void(Form17&)> act;
        // A leading '@' marks a file of the current folder instead of the program folder.
        // "@vlt-ccolor.txt" is therefore looked for as elsewhere / "vlt-ccolor.txt".
        std::vector<std::pair<fs::path, std::string>> expected;  // file (relative: program folder), bytes
        std::vector<std::string> messages;
    };
    const std::string turnedOff =
        "The automatic update feature in this program has been turned off.  Not updating this program could "
        "result in inaccurate child support calculations.";
    const std::vector<Case> cases = {
        {"weekly on",
         {{"vlt-weekly.txt", "0"}},
         [](Form17& f) { user::click(f.Check1); },
         {{"vlt-weekly.txt", "1\r\n"}},
         {}},
        {"medical off",
         {{"vlt-weekly.txt", "1"}, {"vlt-medpercent.txt", "1"}},
         [](Form17& f) { user::click(f.Check2); },
         {{"vlt-medpercent.txt", "0\r\n"}},
         {}},
        {"update check off",
         {{"vlt-autoupdateconfig.txt", "1"}},
         [](Form17& f) { user::click(f.Check3); },
         {{"vlt-autoupdateconfig.txt", "0\r\n"}},
         {turnedOff}},
        {"update check on",
         {{"vlt-autoupdateconfig.txt", "0"}},
         [](Form17& f) { user::click(f.Check3); },
         {{"vlt-autoupdateconfig.txt", "1\r\n"}},
         {}},
        {"lilac", {}, [](Form17& f) { user::click(f.Option2); }, {{"@vlt-ccolor.txt", "&H00FFF0F8\r\n"}}, {}},
        {"lemon chiffon",
         {},
         [](Form17& f) { user::click(f.Option5); },
         {{"@vlt-ccolor.txt", "14745599\r\n"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one program and one pair of folders, so what the previous case wrote
        // has to go first. Otherwise "lilac", which sets up no files, would start with the update
        // setting of the case before it.
        for (const char* name : {"vlt-weekly.txt", "vlt-medpercent.txt", "vlt-autoupdateconfig.txt"})
            fs::remove(folder / name);
        fs::remove(elsewhere / kCustodialColourFile);
        for (const auto& [name, value] : c.files)
            ASSERT_TRUE(writeLines(folder / name, {value}));
        // Messages are scripted before the click that raises them, because they are answered while
        // the click is still running. checkDone() further down then shows that none was left over.
        for (const std::string& message : c.messages)
            dialogs.expectMessage().withText(message).withButtons(ui::Buttons::OK);
        user::key(main, ui::key::F2, ui::shift::Alt);
        ASSERT_TRUE(program.form17Window().loaded());
        Form17& f = program.form17();
        ASSERT_TRUE(f.isActive());
        c.act(f);
        for (const auto& [file, bytes] : c.expected) {
            const std::string name = file.string();
            // The first character picks the folder and is cut off again; the other names are used
            // whole.
            const fs::path path = name[0] == '@' ? elsewhere / name.substr(1) : folder / name;
            EXPECT_EQ(bytesOf(path), bytes) << name;
            // The same name is also looked for in the opposite folder. With both folders set to
            // one place, a setting written relative to the wrong one would go unnoticed.
            EXPECT_FALSE(fs::exists(name[0] == '@' ? folder / name.substr(1) : elsewhere / name))
                << name << " went to the wrong folder";
        }
        dialogs.checkDone();
        // Back to the main window: the configuration is gone.
        ASSERT_TRUE(user::activate(main));
        // Turning to the main window unloads the configuration, so the next Alt+F2 builds a new
        // one that reads the files of its own case.
        EXPECT_FALSE(program.form17Window().loaded());
    }
}

// Follows the firm name through each place that holds it: the setting file, the main window's
// firmname, the cover page and the locked box of the information window. The name contains an
// ampersand, which has to reach the file and the document unchanged.
TEST_F(Shell, ThePreparingFirmIsTypedInTheConfigurationAndPrintedOnTheDocuments) {
    ASSERT_FALSE(fs::exists(folder / "vlt-firmname.txt"));
    user::key(main, ui::key::F2, ui::shift::Alt);
    Form17& f = program.form17();
    EXPECT_EQ(f.Text2.text(), "") << "no firm set yet";
    ASSERT_TRUE(user::type(f.Text2, "Torvik & Berg Law"));
    // Leaving the box keeps it: in the setting start-up reads, and for this run's documents.
    ASSERT_TRUE(user::click(f.Command1));
    // The one click on Command1 does two things: it takes the focus from Text2, which stores the
    // name, and it closes the window. The file and firmname are therefore checked after the window
    // has gone.
    EXPECT_FALSE(program.form17Window().loaded());
    EXPECT_EQ(bytesOf(folder / "vlt-firmname.txt"), "Torvik & Berg Law\r\n");
    EXPECT_EQ(main.firmname.str(), "Torvik & Berg Law");
    // docoverpage() is called on the document window, but its text is read from the control of
    // form8. The search includes the words around the name, so a firm printed in some other place
    // would not satisfy it.
    program.form5().docoverpage();
    EXPECT_NE(program.form8().TXTextControl1.rtf().find("Prepared by Torvik & Berg Law with "),
              std::string::npos);

    // Opened again it shows the firm; a change closed with Esc, the box still focused, is kept too.
    ASSERT_TRUE(user::activate(main));
    user::key(main, ui::key::F2, ui::shift::Alt);
    Form17& again = program.form17();
    EXPECT_EQ(again.Text2.text(), "Torvik & Berg Law");
    ASSERT_TRUE(user::focus(again.Text2));
    ASSERT_TRUE(user::type(again.Text2, "Berg Law"));
    // Esc closes the window without moving the focus to another control first. The name still has
    // to be stored, so saving cannot depend on the user leaving the box.
    user::key(again, ui::key::Escape);
    EXPECT_FALSE(program.form17Window().loaded());
    EXPECT_EQ(bytesOf(folder / "vlt-firmname.txt"), "Berg Law\r\n");
    EXPECT_EQ(main.firmname.str(), "Berg Law");
    // The law-firm panel's locked box shows it and says where it is changed.
    ASSERT_TRUE(user::click(main.Command24));
    Form4& information = program.form4();
    ASSERT_TRUE(user::selectRow(information.List1, forminfo::row::LawFirm));
    ASSERT_TRUE(information.Text1.exists(1));
    EXPECT_EQ(information.Text1(1).text(), "Berg Law");
    // Locked, because the name is changed in the configuration alone; the tool tip checked next
    // has to point the user there.
    EXPECT_TRUE(information.Text1(1).locked());
    EXPECT_NE(information.Text1(1).toolTipText().find("Program Configuration"), std::string::npos);
}

TEST_F(Shell, TheWeeklyOptionReachesTheDocumentWindowAndTheFormsMenu) {
    user::key(main, ui::key::F2, ui::shift::Alt);
    Form17& f = program.form17();
    ASSERT_TRUE(user::click(f.Check1));
    // The boxes are crossed between the two windows: Check1 here is the weekly option and sets
    // Check2 of form5, while Check2 here is the medical option and belongs to Check1 of form5.
    EXPECT_EQ(program.form5().Check2.value(), 1);
    ASSERT_TRUE(user::click(main));
    EXPECT_FALSE(program.form17Window().loaded());
    EXPECT_TRUE(main.isActive());
    // The menu rows carry the state in their text, so they have to be rewritten once the main
    // window is active again. Row 16 was not touched and still says No, which shows that the click
    // changed one option.
    EXPECT_EQ(main.List4.list(10), "  Show Weekly Support - Yes");
    EXPECT_EQ(main.List4.list(16), "  Show Uncovered Med % - No");
}

TEST_F(Shell, TheColourSampleIsPaintedAtOnceAndTheMainWindowAtItsNextActivation) {
    user::key(main, ui::key::F2, ui::shift::Alt);
    Form17& f = program.form17();
    ASSERT_TRUE(user::click(f.Option5));
    // The colour is kept as text in the form in which it is written to the file, here a decimal
    // number.
    EXPECT_EQ(f.cc.str(), "14745599");
    // The stored number has blue in its highest byte: 14745599 is hexadecimal E0FFFF, so blue is
    // E0 = 224 and green and red are FF = 255, which gives rgb(255, 255, 224).
    EXPECT_EQ(f.Text1.backColor(), ui::rgb(255, 255, 224));
    ASSERT_TRUE(user::click(f.Option2));
    // The same order in the hexadecimal form: in &H00FFF0F8 blue is FF, green F0 and red F8, so
    // the sample becomes rgb(248, 240, 255).
    EXPECT_EQ(f.Text1.backColor(), ui::rgb(248, 240, 255));
    user::key(f, ui::key::Escape);
    EXPECT_FALSE(program.form17Window().loaded());
    EXPECT_TRUE(main.isActive());
    // The main window takes the colour when it becomes active, so this is checked after Esc has
    // handed the activation back.
    EXPECT_EQ(main.Text2.backColor(), ui::rgb(248, 240, 255));
}

TEST_F(Shell, ASettingThatCannotBeWrittenIsReportedOnceAndTheOldFileStays) {
    ASSERT_TRUE(writeLines(folder / "vlt-weekly.txt", {"0"}));
    user::key(main, ui::key::F2, ui::shift::Alt);
    Form17& f = program.form17();
    // The callback runs while the message is on the screen. It pins that the box is not set back
    // when the write fails, neither during the message nor, as checked again below, after it.
    dialogs.expectMessage().withTextContaining("vlt-weekly.txt").then([&] {
        EXPECT_EQ(f.Check1.value(), 1) << "the box keeps its new state";
    });
    {
        // The guard covers just the click. At the closing brace the folder is writable again and
        // the process has its old user back before the file is examined.
        Unwritable guard(folder.path());
        ASSERT_TRUE(user::click(f.Check1));
    }
    EXPECT_EQ(bytesOf(folder / "vlt-weekly.txt"), "0\r\n");
    EXPECT_EQ(f.Check1.value(), 1);
    // The configuration closes when the user turns to the main window. A message of its own also
    // takes the activation for a moment, and that must not count as turning away.
    EXPECT_TRUE(f.visible()) << "its own message does not close the window";

    dialogs.expectMessage().withTextContaining(kCustodialColourFile);
    {
        // The colour file lives in the current folder, so this time that folder is closed. The
        // sample still takes the new colour, although no file comes into being.
        Unwritable guard(elsewhere.path());
        ASSERT_TRUE(user::click(f.Option3));
    }
    EXPECT_EQ(f.Text1.backColor(), ui::rgb(255, 240, 240));
    EXPECT_FALSE(fs::exists(elsewhere / kCustodialColourFile));
}

TEST_F(Shell, TheConfigurationShowsTheStoredSettingsWithoutRunningTheirClicks) {
    struct Case {
        const char* name;
        // nullopt means that the file does not exist, which is not the same as a stored "0": a
        // missing weekly file also keeps the medical one from being read.
        std::optional<std::string> update, weekly, medical;
        int check1, check2, check3;
    };
    // The numbers are the expected Check1, Check2 and Check3. In the last row the medical file
    // holds "1", yet Check2 stays 0, because without a weekly file it is not read. In the fourth
    // row the update value 7 counts as on, so Check3 is 1.
    const Case cases[] = {
        {"weekly on, medical off", "1", "1", "0", 1, 0, 1},
        {"no update file: the worksheet boxes are read all the same", std::nullopt, "1", "1", 1, 1, 0},
        {"update check off", "0", "0", "1", 0, 1, 0},
        {"update value 7 runs the check", "7", "0", "0", 0, 0, 1},
        {"no weekly file: the medical one is not read", "1", std::nullopt, "1", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<const char*, const std::optional<std::string>*> files[] = {
            {"vlt-autoupdateconfig.txt", &c.update},
            {"vlt-weekly.txt", &c.weekly},
            {"vlt-medpercent.txt", &c.medical}};
        for (auto [name, value] : files) {
            fs::remove(folder / name);
            if (*value) {
                ASSERT_TRUE(writeLines(folder / name, {**value}));
            }
        }
        // The document window lives on from case to case. Without this reset, a value left there
        // by the previous case could pass for one read from the files.
        program.form5().Check1.setValue(0);
        program.form5().Check2.setValue(0);
        user::key(main, ui::key::F2, ui::shift::Alt);
        Form17& f = program.form17();
        EXPECT_EQ(f.Check1.value(), c.check1);
        EXPECT_EQ(f.Check2.value(), c.check2);
        EXPECT_EQ(f.Check3.value(), c.check3);
        EXPECT_EQ(program.form5().Check2.value(), c.check1);
        EXPECT_EQ(program.form5().Check1.value(), c.check2);
        // No colour is shown as chosen when the window opens; selecting an option here would look
        // like a click and write the colour file.
        for (ui::OptionButton* option : {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5})
            EXPECT_FALSE(option->value());
        EXPECT_EQ(f.left(), main.left() + 1000);
        EXPECT_EQ(f.top(), main.top() + 1000);
        // Setting a box from code could run its click handler, and for the update check that
        // brings up a message. The text after << is evaluated on failure alone, so front() is not
        // called on an empty list.
        EXPECT_TRUE(dialogs.records().empty()) << "no click ran: " << dialogs.messageTexts().front();
        // Nothing was written back.
        EXPECT_EQ(fs::exists(folder / "vlt-autoupdateconfig.txt"), c.update.has_value());
        ASSERT_TRUE(user::click(f.Command1));
        EXPECT_FALSE(program.form17Window().loaded());
    }
}

// ----- desktop icon -----------------------------------------------------------------------------

// A home of its own for the test, with a desktop folder.
class DesktopIcon : public Shell {
  protected:
    // The variables are saved before they are changed, and the desktop folder exists before the
    // main window is shown. The developer's real desktop is never touched, since both variables
    // point into the temporary home.
    void SetUp() override {
        saved = {{"HOME", get("HOME")}, {"XDG_CONFIG_HOME", get("XDG_CONFIG_HOME")}};
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        fs::create_directories(home / "Desktop");
        Shell::SetUp();
    }
    void TearDown() override {
        // A variable that was not set before is removed again instead of being set to an empty
        // text, because programs can tell the two apart.
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // Copies the value at once: the pointer from getenv may become invalid when setenv changes the
    // same variable.
    static std::optional<std::string> get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Opens the configuration and clicks Label3. The later clicks in these tests go to Command2 of
    // the window that is still open, so both controls are shown to do the same.
    void clickIcon() {
        user::key(main, ui::key::F2, ui::shift::Alt);
        ASSERT_TRUE(user::click(program.form17().Label3));
    }

    testing::TempFolder home;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// Returns the raw status of std::system. Zero means that the shell ran and the command succeeded;
// other values are not plain exit codes, so the callers compare with 0 and nothing else.
int run(const std::string& command) {
    return std::system(command.c_str());
}

// Wraps a text in single quotes for the shell, where blanks, double quotes and $ lose their
// meaning. A single quote inside closes the text, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TEST_F(DesktopIcon, TheEntryStartsVelt07InItsFolderAndTheRegistrarFollows) {
    const std::string t = home.path().string();
    // Blank, double quote and dollar sign together: each would break the start command if it were
    // written into the entry unescaped, and $HOME would be replaced by a real folder.
    const std::string programFolder = t + "/Veltrane \"2007\" $HOME/";
    fs::create_directories(programFolder);
    const std::string record = t + "/started.txt";
    {
        // The braces close the stream, so the script is complete on disk before it is launched. It
        // writes two lines: the folder it was started in and the number of its arguments.
        std::ofstream script(programFolder + "velt07");
        script << "#!/bin/sh\npwd > " << quoted(record) << "\necho \"$#\" >> " << quoted(record) << "\n";
    }
    fs::permissions(programFolder + "velt07", fs::perms::owner_all);

    // Exec is escaped twice. Inside its quotes, " and $ take a backslash, and then each backslash
    // is doubled by the rules for text values, so the file holds \\" and \\$. Path is a plain
    // value without quotes and keeps the folder as it is, including the slash at its end.
    const std::string expected = "[Desktop Entry]\nType=Application\nName=Veltrane 2007\nExec=\"" + t +
                                 "/Veltrane \\\\\"2007\\\\\" \\\\$HOME/velt07\"\nPath=" + t +
                                 "/Veltrane \"2007\" $HOME/\nTerminal=false\n";
    EXPECT_EQ(desktopIconEntry(programFolder), expected);
    ASSERT_TRUE(createDesktopIcon(programFolder));
    const fs::path entry = home / "Desktop" / kDesktopIconFile;
    EXPECT_EQ(bytesOf(entry), expected);
    EXPECT_EQ(fs::status(entry).permissions() & fs::perms::all, fs::perms(0755));
    // Needs desktop-file-validate on the machine, as the next step needs gio: a command that is
    // not installed gives a status other than 0 and fails the test.
    EXPECT_EQ(run("desktop-file-validate " + quoted(entry.string())), 0);
    ASSERT_EQ(run("gio launch " + quoted(entry.string()) + " >/dev/null 2>&1"), 0);
    // gio returns without waiting for the program it starts, so the record may not be there yet. A
    // hundred rounds of 20 ms give it about two seconds.
    for (int i = 0; i < 100 && !fs::exists(record); ++i)
        ::usleep(20000);
    std::optional<std::vector<std::string>> lines;
    // The script creates the file with its first line and adds the second afterwards, so the
    // file's existence is not enough. This loop reads it again until both lines are there, for at
    // most another two seconds.
    for (int i = 0; i < 100; ++i, ::usleep(20000))
        if ((lines = readLines(record)) && lines->size() == 2) break;
    ASSERT_TRUE(lines && lines->size() == 2) << "velt07 did not run";
    // pwd prints the folder without the slash that Path has at its end.
    EXPECT_EQ((*lines)[0], t + "/Veltrane \"2007\" $HOME");
    EXPECT_EQ((*lines)[1], "0") << "no arguments";
}

TEST_F(DesktopIcon, TheButtonWritesTheEntryThenStartsTheRegistrar) {
    // The icon needs a velt07 in the program folder. This stub is not made executable, so its
    // presence is enough for the button. The unnamed stream closes at the end of the statement.
    std::ofstream(folder / "velt07") << "#!/bin/sh\n";
    // The callback looks at the state while the message is open: the entry has been written and
    // the registrar started before the user is told of the icon. Checks made after the click could
    // not show that order.
    dialogs.expectMessage().withText("A desktop icon has been created").then([&] {
        EXPECT_EQ(startedPrograms(), std::vector<std::string>{folder.folder() + "2007-VLT-register"});
        EXPECT_TRUE(desktop.started.at(0).arguments.empty());
        EXPECT_TRUE(fs::exists(home / "Desktop" / kDesktopIconFile));
    });
    clickIcon();
    dialogs.checkDone();

    // A registrar that cannot start changes nothing of that.
    desktop.startResult = false;
    dialogs.expectMessage().withText("A desktop icon has been created");
    ASSERT_TRUE(user::click(program.form17().Command2));
}

// Three different causes lead to one message and to the same result. The list of started programs
// is checked once at the end and covers all three attempts.
TEST_F(DesktopIcon, NoDesktopFolderOrNoProgramMeansNoIconAndNoRegistrar) {
    // No velt07 in the program folder.
    dialogs.expectMessage().withText("Unable to create the desktop icon");
    clickIcon();
    dialogs.checkDone();
    // No desktop folder.
    std::ofstream(folder / "velt07") << "#!/bin/sh\n";
    // fs::remove deletes a folder only when it is empty, which holds here because the attempt
    // before it wrote no icon.
    fs::remove(home / "Desktop");
    dialogs.expectMessage().withText("Unable to create the desktop icon");
    ASSERT_TRUE(user::click(program.form17().Command2));
    dialogs.checkDone();
    // A desktop folder that cannot be written.
    fs::create_directories(home / "Desktop");
    dialogs.expectMessage().withText("Unable to create the desktop icon");
    {
        Unwritable guard(home / "Desktop");
        ASSERT_TRUE(user::click(program.form17().Command2));
    }
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_FALSE(fs::exists(home / "Desktop" / kDesktopIconFile));
}

// ----- online menu --------------------------------------------------------------------------------

TEST_F(Shell, TheOnlineMenuShowsTheStoredUpdateSettingAndAsksWhenItIsOff) {
    const std::string question =
        "\rAutomatic detection of important, free updates has been turned off.  This is NOT recommended.\r\r"
        "You can still continue to perform manual online updates on the next window.\r\r\r\r"
        "Would you like to turn back on the ability to check online for program updates automatically?\r";
    const std::string backOn =
        "\rWhen you restart the Veltrane, the program will once again check for free updates.\r\r"
        "However, on the next window you will still need to click the button to check for an update now.\r";
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        // The answer also decides which messages are scripted: none for nullopt, the question
        // alone for No, and the question followed by the confirmation for Yes.
        std::optional<ui::Answer> answer;  // nullopt: no question
        std::string written;
        int box;
    };
    // In the first row the file becomes "1" but the box stays 0, so the box shows the setting as
    // it was found and not the answer. A missing file and the unknown value "7" both count as on
    // and are written back as "1".
    const Case cases[] = {
        {"off, turned back on", "0", ui::Answer::Yes, "1\r\n", 0},
        {"off, left off", "0", ui::Answer::No, "0\r\n", 0},
        {"on", "1", std::nullopt, "1\r\n", 1},
        {"missing", std::nullopt, std::nullopt, "1\r\n", 1},
        {"no such value", "7", std::nullopt, "1\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder / "vlt-autoupdateconfig.txt");
        if (c.stored) {
            ASSERT_TRUE(writeLines(folder / "vlt-autoupdateconfig.txt", {*c.stored}));
        }
        if (c.answer) {
            // The script is used up in order, so the question has to be queued before the
            // confirmation that follows a Yes.
            dialogs.expectMessage(*c.answer)
                .withText(question)
                .withTitle("Automatic Update Check Turned Off")
                .withButtons(ui::Buttons::YesNo)
                .withDefaultButton(1);
            if (*c.answer == ui::Answer::Yes)
                dialogs.expectMessage().withText(backOn).withTitle("Automatic Update Check Turned Back On");
        }
        ASSERT_TRUE(user::click(main.Label44));
        dialogs.checkDone();
        Form14& menu = program.form14();
        EXPECT_TRUE(menu.isActive());
        EXPECT_EQ(bytesOf(folder / "vlt-autoupdateconfig.txt"), c.written);
        EXPECT_EQ(menu.Check2.value(), c.box);
        // Closing the menu makes the next case load it anew, and loading is when the stored
        // setting is read.
        user::key(menu, ui::key::Escape);
        EXPECT_FALSE(program.form14Window().loaded());
    }
}

TEST_F(Shell, TheOnlineMenuOpensBesideTheMainWindowAndClosesWhenTheUserTurnsAway) {
    // Brings up a section of the main window first, so that the checks below have a panel to find
    // hidden after the link was clicked.
    ASSERT_TRUE(user::selectRow(main.List1, 2));
    ASSERT_TRUE(user::click(main.Label44));
    Form14& menu = program.form14();
    EXPECT_FALSE(main.Frame2.visible());
    EXPECT_FALSE(main.Frame7.visible());
    EXPECT_EQ(menu.left(), main.left() + 2000);
    EXPECT_EQ(menu.top(), main.top() + 1000);
    EXPECT_EQ(menu.height(), 3090);
    // The box exists to hold the setting but is not meant to be seen: the window is 3090 high and
    // the box begins at that height or below it.
    EXPECT_GE(menu.Check2.top(), 3090) << "the stored setting lies below the visible area";
    EXPECT_TRUE(menu.Command6.hasFocus());
    EXPECT_EQ(menu.Command2.caption(), "Visit our website at www.veltrane.example");
    // Moving among its buttons and its own messages keep it open.
    user::key(menu, ui::key::Tab);
    EXPECT_TRUE(menu.Command1.hasFocus());
    user::key(menu, ui::key::Tab);
    EXPECT_TRUE(menu.Command4.hasFocus());
    desktop.startResult = false;
    dialogs.expectMessage()
        .withText("Unable to launch the file 'lexfold.exe'\r\r")
        .withTitle("Veltrane 2007 - Internet Support");
    ASSERT_TRUE(user::click(menu.Command4));
    // The message names lexfold.exe, while the program asked for has no ending and carries the
    // program folder in front. The attempt is recorded although it was refused.
    EXPECT_EQ(startedPrograms(), std::vector<std::string>{folder.folder() + "lexfold"});
    EXPECT_TRUE(program.form14Window().loaded());
    // A click on the main window closes it.
    ASSERT_TRUE(user::click(main));
    EXPECT_FALSE(program.form14Window().loaded());

    // From a window section the link first returns the list to its first row.
    main.List1.setListIndex(12);
    main.show();
    ASSERT_TRUE(user::click(main.Label44));
    EXPECT_EQ(main.List1.listIndex(), 0);
}

TEST_F(Shell, TheWebSiteOpensInTheBrowserOrTheUserIsToldWhereToFindIt) {
    ASSERT_TRUE(user::click(main.Label44));
    ASSERT_TRUE(user::click(program.form14().Command2));
    EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://www.veltrane.example"});
    desktop.openUrlResult = false;
    dialogs.expectMessage()
        .withText(
            "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
            "www.veltrane.example")
        .withTitle("Veltrane 2007 - Internet Support");
    ASSERT_TRUE(user::click(program.form14().Command2));
    EXPECT_TRUE(program.form14Window().loaded());
}

TEST_F(Shell, TheOnlineMenuOpensTheConfigurationAndCloses) {
    ASSERT_TRUE(user::click(main.Label44));
    ASSERT_TRUE(user::click(program.form14().Command5));
    // The menu gives way to the configuration, which must stay loaded and active although another
    // window is being closed at the same moment.
    EXPECT_FALSE(program.form14Window().loaded());
    ASSERT_TRUE(program.form17Window().loaded());
    EXPECT_TRUE(program.form17().isActive());
}

TEST_F(Shell, TheManualUpdateEndsTheProgramOnlyWhenTheInstallerStarts) {
    const std::string question =
        "If you are online, this will update your 2007 Veltrane files directly from our file server.\r\r"
        "Any unsaved information that you have entered will be lost!\r\r"
        "Afterwards, the Veltrane will automatically restart using our most current files.\r\r"
        "Continue updating?";
    // The name typed here stands for unsaved work. It has to survive a refused or failed update,
    // and that is checked further down.
    main.List1.setListIndex(1);
    ASSERT_TRUE(user::type(main.Text1, "Jensen"));
    ASSERT_TRUE(user::click(main.Label44));
    dialogs.expectMessage(ui::Answer::No)
        .withText(question)
        .withTitle("Free Online Update")
        .withDefaultButton(1);
    ASSERT_TRUE(user::click(program.form14().Command1));
    EXPECT_TRUE(desktop.started.empty());

    // The installer is not there: one message naming the maker's site, and the program runs on.
    dialogs.expectMessage(ui::Answer::Yes).withText(question);
    // After a Yes, the missing installer brings a second message. The file is looked for before a
    // start is tried, so the list of started programs stays empty.
    dialogs.expectMessage()
        .withTitle("Veltrane 2007 - Update")
        .withText(
            "The update program Veltrane-Internet-Update is not in the program folder, so the Veltrane 2007 "
            "cannot update itself.\r\rTo update, install the new version from the maker's package; you will "
            "find it at www.veltrane.example.\r\rThe Veltrane 2007 goes on running: nothing has been closed "
            "and nothing is lost.");
    ASSERT_TRUE(user::click(program.form14().Command1));
    dialogs.checkDone();
    EXPECT_TRUE(desktop.started.empty()) << "nothing is started";
    EXPECT_FALSE(program.ended());
    EXPECT_EQ(main.Text1.text(), "Jensen");

    // There, but it cannot be started: the same message.
    const fs::path installer = folder / "Veltrane-Internet-Update";
    // With a real, executable file in place the check for the installer passes, and it is the
    // refused start below that brings the message. The two failures are thus reached on different
    // paths.
    ASSERT_TRUE(writeLines(installer, {"#!/bin/sh"}));
    fs::permissions(installer, fs::perms::owner_all);
    desktop.startResult = false;
    ASSERT_TRUE(user::click(main.Label44));
    dialogs.expectMessage(ui::Answer::Yes).withText(question);
    dialogs.expectMessage().withTitle("Veltrane 2007 - Update");
    ASSERT_TRUE(user::click(program.form14().Command1));
    EXPECT_FALSE(program.ended()) << "the installer did not start: the program runs on";
    EXPECT_TRUE(main.visible());

    desktop.startResult = true;
    ASSERT_TRUE(user::click(main.Label44));
    dialogs.expectMessage(ui::Answer::Yes).withText(question);
    ASSERT_TRUE(user::click(program.form14().Command1));
    // The refused attempt is in the list too, so the last entry is the one to compare.
    EXPECT_EQ(startedPrograms().back(), folder.folder() + "Veltrane-Internet-Update");
    EXPECT_TRUE(program.ended()) << "ended at once, without the exit question";
}

// ----- order page -----------------------------------------------------------------------------------

TEST_F(Shell, TheStatusPageGetsTheAddressAsOnePercentEncodedValue) {
    // The whole input is one value: a blank becomes %20 and not +, and a real + becomes %2B, so
    // the two cannot be confused. An & left as it is would end the value early and begin a second
    // one.
    EXPECT_EQ(statusPageAddress("https://secure.veltrane.example", "Anna & Co \"Law\" <a+b@firm.example>"),
              "https://secure.veltrane.example/cgi-bin/2008status?email="
              "Anna%20%26%20Co%20%22Law%22%20%3Ca%2Bb%40firm.example%3E");
    // Letters, digits and these four marks pass unchanged. All else is encoded byte by byte, so é,
    // two bytes in UTF-8, becomes %C3%A9, and the control character 7F becomes %7F.
    EXPECT_EQ(percentEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(percentEncode("é/?=%\x7f"), "%C3%A9%2F%3F%3D%25%7F");
    EXPECT_EQ(percentEncode(""), "");

    const std::string expected =
        "https://secure.veltrane.example/cgi-bin/2008status?email="
        "Anna%20%26%20Co%20%22Law%22%20%3Ca%2Bb%40firm.example%3E";
    // The button and the Enter key have to lead to the same address. The list of opened addresses
    // is cleared in each round, so the second cannot pass on the result of the first.
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "GO");
        desktop.openedUrls.clear();
        ASSERT_TRUE(user::click(main.Label39));
        Form18& page = program.form18();
        // The page opens with the focus on a button, not in the text box, so the box is empty and
        // has to be entered before typing.
        EXPECT_TRUE(page.Command1.hasFocus());
        EXPECT_TRUE(page.Text1.text().empty());
        ASSERT_TRUE(user::type(page.Text1, "Anna & Co \"Law\" <a+b@firm.example>"));
        if (enter)
            user::key(page, ui::key::Enter);
        else
            ASSERT_TRUE(user::click(page.Command7));
        EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{expected});
        EXPECT_FALSE(program.form18Window().loaded()) << "the page is closed";
    }

    // A browser that cannot start: the message, and the page stays with its text.
    desktop.openUrlResult = false;
    ASSERT_TRUE(user::click(main.Label39));
    Form18& page = program.form18();
    ASSERT_TRUE(user::type(page.Text1, "office@firm.example"));
    dialogs.expectMessage()
        .withText(
            "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
            "www.veltrane.example")
        .withTitle("Veltrane 2007 - Internet Support");
    ASSERT_TRUE(user::click(page.Command7));
    // After a failed start the page stays open with the address still in it, so the user can try
    // again without typing it a second time.
    ASSERT_TRUE(program.form18Window().loaded());
    EXPECT_EQ(page.Text1.text(), "office@firm.example");
}

TEST_F(Shell, TheOrderPageOrdersOnlineOrOpensTheOrderForm) {
    ASSERT_TRUE(user::click(main.Label39));
    Form18& page = program.form18();
    EXPECT_EQ(page.left(), main.left() + 500);
    EXPECT_EQ(page.top(), main.top() + 250);
    // The button and the label open the same order page, which is why the address is expected
    // twice. The button also moves the focus to the text box.
    ASSERT_TRUE(user::click(page.Command2));
    EXPECT_TRUE(page.Text1.hasFocus());
    ASSERT_TRUE(user::click(page.Label2));
    const std::string order = "https://www.veltrane.example/OrderandDownload.htm";
    EXPECT_EQ(desktop.openedUrls, (std::vector<std::string>{order, order}));

    // The same failure is reported differently by the two controls: text and title both differ, so
    // each message is scripted just before its own click.
    desktop.openUrlResult = false;
    dialogs.expectMessage().withText("Unable to load your web browser").withTitle("Veltrane 2007");
    ASSERT_TRUE(user::click(page.Command2));
    dialogs.expectMessage()
        .withText(
            "Unable to load your internet browser.\r\rHowever, you can find us by visiting "
            "www.veltrane.example")
        .withTitle("Veltrane 2006 - Internet Support");
    ASSERT_TRUE(user::click(page.Label2));
    dialogs.checkDone();

    ASSERT_TRUE(user::click(page.Command3));
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, folder.folder() + "vlt-wp");
    // The document is passed with its full path as a single argument, so the word processor finds
    // it from whatever folder it is started in.
    EXPECT_EQ(desktop.started[0].arguments, std::vector<std::string>{folder.folder() + "2008orderform.rtf"});
    EXPECT_TRUE(fs::exists(folder / "2008orderform.rtf")) << "the order form is supplied";
    desktop.startResult = false;
    dialogs.expectMessage().withText(
        "Unable to find the file VLT-WP.EXE.  Be sure that it exists in the same location as VELT07.EXE.  If "
        "not, please reinstall the Veltrane.   All of your data files will be preserved.");
    ASSERT_TRUE(user::click(page.Command3));
    EXPECT_EQ(page.Label4.caption(), "Torvik & Mayhew has been calculating child support in Iowa since 1994");
    user::key(page, ui::key::Escape);
    EXPECT_FALSE(program.form18Window().loaded());
}

// Builds a program of its own, because the fixture's temporary folder does not offer a path with
// blanks. The start-up order is the same: the folder is filled first, then the Program is made.
TEST(ShellFolders, TheOrderFormOfAFolderWithBlanksIsOneArgument) {
    testing::TempFolder top;
    // The slash at the end is needed: the file names are appended to this text directly, both here
    // and in the expected argument.
    const std::string folder = top.folder() + "Program Files/2007 Veltrane/";
    fs::create_directories(folder);
    for (const fs::directory_entry& e : fs::directory_iterator(testing::dataFolder()))
        fs::copy(e.path(), folder + e.path().filename().string());
    testing::TempFolder machine;
    // Declared before the program, so that they are destroyed after it, as the program is given
    // both to work with.
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    Program program(dialogs, desktop, folder, machine.folder(), testing::midYear2007);
    program.form1().show();
    ASSERT_TRUE(user::click(program.form1().Label39));
    ASSERT_TRUE(user::click(program.form18().Command3));
    ASSERT_EQ(desktop.started.size(), 1u);
    // One element with both blanks inside; splitting the path at its blanks would give three.
    EXPECT_EQ(desktop.started[0].arguments, std::vector<std::string>{folder + "2008orderform.rtf"});
}

TEST(OutsidePrograms, AnExeNameIsTheProgramFoldersFileWithoutIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"lexreader.exe", "/opt/velt/lexreader"},
        {"VLT-WP.EXE", "/opt/velt/VLT-WP"},
        {"2007-VLT-register.exe", "/opt/velt/2007-VLT-register"},
        {"netlaunch", "/opt/velt/netlaunch"},
        {".exe", "/opt/velt/.exe"},
        {"setup.exe.txt", "/opt/velt/setup.exe.txt"}};
    for (auto [name, path] : cases)
        EXPECT_EQ(outsideProgramPath("/opt/velt", name), path) << name;
}

// ----- About box, Guidelines, HELP ------------------------------------------------------------------

TEST_F(Shell, TheAboutBoxNamesTheFoldersAsTheyAreAndIsBuiltAfreshEachTime) {
    fs::create_directories(folder / "Cases");
    ASSERT_TRUE(user::click(main.Command4));
    // The file list is moved to another folder than the program's, so the text cannot show one
    // folder in both places without failing.
    ASSERT_TRUE(main.File1.setPath((folder / "Cases").string()));
    const std::string expected =
        "Current file directory:  " + (folder / "Cases").string() +
        "\r\nCalculation Directory: " + folder.path().string() +
        "\r\n\r\nThis program was updated on January 8, 2007   8:27am\r\n\r\n"
        "January 10, 2007 - Program released\r\n"
        "January 16, 2007 - Fixed bug in calculation of state tax code\r\n"
        "April 6, 2007 - Increased compatibility with Vista\r\n"
        "April 27, 2007 - Improvements in file handling and file permissions on networks.\r\n"
        "July 26, 2007 - Fixed bug to show $125 minimum monthly support for 4 or more "
        "children.";
    // The second round would show the text twice if opening the box added to the text of the first
    // round. It gets a new window because activating the main window has unloaded the old one.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(user::click(main.Command21));
        Form12& about = program.form12();
        ASSERT_TRUE(about.isActive());
        EXPECT_EQ(about.Text1.text(), expected);
        EXPECT_EQ(
            about.Label1.caption(),
            "This program calculates child support according to the Child Support Guidelines of the State of "
            "Iowa and prepares an affidavit of financial status.");
        EXPECT_EQ(about.left(), main.left() + main.width() / 2 - about.width() / 2);
        EXPECT_EQ(about.top(), main.top());
        // Activated again, it shows the same text once.
        ASSERT_TRUE(user::activate(main));
        EXPECT_FALSE(program.form12Window().loaded()) << "turning away closes it";
    }
    // The two remaining ways to close the box: its own button and the Esc key.
    ASSERT_TRUE(user::click(main.Command21));
    ASSERT_TRUE(user::click(program.form12().Command1));
    EXPECT_FALSE(program.form12Window().loaded());
    ASSERT_TRUE(user::click(main.Command21));
    user::key(program.form12(), ui::key::Escape);
    EXPECT_FALSE(program.form12Window().loaded());
}

TEST_F(Shell, GuidelinesReturnsFromAWindowSectionThenStartsTheViewer) {
    // Index 12 is above 9, so the handler puts the list back to its first row before it starts the
    // viewer.
    main.List1.setListIndex(12);
    main.show();
    ASSERT_TRUE(user::click(main.Command2));
    EXPECT_EQ(main.List1.listIndex(), 0);
    EXPECT_EQ(startedPrograms(), std::vector<std::string>{folder.folder() + "lexreader"});
    EXPECT_TRUE(desktop.started[0].arguments.empty());

    desktop.startResult = false;
    dialogs.expectMessage()
        .withText(
            "Unable to find the Guideline Viewer (lexreader.exe).\r\rIf the problem persists, please do an "
            "online update to re-install missing files.")
        .withTitle("Veltrane 2007");
    ASSERT_TRUE(user::click(main.Command2));
    // HELP has its own message for a failed start, although it goes through the same start
    // function as the viewer.
    dialogs.expectMessage()
        .withText(
            "Unable to find the movie file.  Please perform a FREE online update to obtain this and other "
            "needed files.")
        .withTitle("Veltrane 2007");
    ASSERT_TRUE(user::click(main.Command6));
    EXPECT_EQ(startedPrograms().back(), folder.folder() + "vlt-help");
}

TEST_F(Shell, APendingPeriodHoldsGuidelinesAboutAndTheOnlineMenuButNotHelp) {
    ASSERT_TRUE(user::selectRow(main.List1, 2));
    // Typing an amount and leaving the box with Tab brings up the period list. From here on a
    // period is pending until one is chosen.
    ASSERT_TRUE(user::type(main.Text5, "100"));
    user::key(main, ui::key::Tab);
    ASSERT_TRUE(main.List3.visible());
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&main.Command2, &main.Command21, &main.Label44}) {
        // The click itself arrives, but the handler returns at once while the period is pending.
        // What shows the hold is that the focus is back on the period list.
        ASSERT_TRUE(user::click(*c)) << c->name();
        EXPECT_TRUE(main.List3.hasFocus()) << c->name();
    }
    EXPECT_TRUE(main.Frame2.visible()) << "no panel changed";
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_FALSE(program.form12Window().loaded());
    EXPECT_FALSE(program.form14Window().loaded());
    // Command6 is marked to run while held and its handler does not ask for a pending period, so
    // this start is the first one recorded.
    ASSERT_TRUE(user::click(main.Command6));
    EXPECT_EQ(startedPrograms(), std::vector<std::string>{folder.folder() + "vlt-help"});
}

}  // namespace
}  // namespace velt
