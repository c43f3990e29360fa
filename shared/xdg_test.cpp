/*
 * Checks the reading and writing of desktop entries, MIME types, default applications and file
 * addresses against small folder trees built for the purpose. The fixture points the environment
 * variables at a temporary home, a test writes entries and lists below it, and the functions under
 * test find them through those variables. Because the environment belongs to the whole process,
 * the fixture saves it before changing it and restores it afterwards. Later writes within a test
 * build on earlier ones, so the order of writes and expectations matters. The tests of address
 * encoding and of rewriting a list work on plain strings and need no fixture.
 */
#include "shared/xdg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "shared/testing/temp_folder.h"

namespace velt::xdg {
namespace {

namespace fs = std::filesystem;

// The desktop's folders moved into a fresh temporary home for one test, put back afterwards.
class Xdg : public ::testing::Test {
  protected:
    // Saving comes before the first setenv, otherwise the temporary paths would be recorded as the
    // old values. Each value is copied into a string because the pointer from getenv may not
    // survive a later change of the same variable. XDG_CURRENT_DESKTOP is removed so that the
    // session running the tests cannot influence them.
    Xdg() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (home / "system").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (home / "etc").c_str(), 1);
        ::unsetenv("XDG_CURRENT_DESKTOP");
    }
    // Runs while home still exists, since members are destroyed after this body. A variable that
    // was unset before is unset again, not left behind as an empty string.
    ~Xdg() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    // Replaces a file that is already there, which lets a test change a list halfway through.
    // Binary mode keeps line ends as given, and the temporary stream is closed at the end of the
    // statement, so the text can be read back at once.
    void write(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The body continues the [Desktop Entry] group, so it must be whole key lines. The relative
    // name may hold a subfolder: "gnome/calculator.desktop" lands in applications/gnome.
    void entry(const fs::path& dataFolder, const std::string& relative, const std::string& body) const {
        write(dataFolder / "applications" / relative, "[Desktop Entry]\nType=Application\nName=x\n" + body);
    }

    // Below it, data and config play the user's own folders, system and etc the machine-wide ones.
    testing::TempFolder home;

  private:
    // A variable changed by the constructor must be listed here, or its change leaks into later
    // tests of the same process.
    static constexpr const char* kNames[] = {"HOME",
                                             "XDG_DATA_HOME",
                                             "XDG_DATA_DIRS",
                                             "XDG_CONFIG_HOME",
                                             "XDG_CONFIG_DIRS",
                                             "XDG_CURRENT_DESKTOP"};
    // No value means the variable was unset, which differs from one set to an empty string. The
    // names point to the literals in kNames and so stay valid.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// A round trip through a real file: execLine quotes the arguments, readDesktopEntry takes off the
// escaping of the value, and execArguments takes off the quoting. A layer applied twice or left
// out on one side shows up as a changed argument.
TEST_F(Xdg, AnExecLineGivesBackEveryArgumentAsWritten) {
    // The third case gathers characters with a meaning in Exec lines or shells; the "%" of "50%"
    // must not be read as the start of a field code. The last case makes sure an empty argument
    // survives instead of vanishing between two spaces.
    const std::vector<std::vector<std::string>> cases = {
        {"/opt/velt/velt07"},
        {"/tmp/Veltrane \"2007\" $HOME/velt07", "plain"},
        {"/a b/prog", "it's", "back\\slash", "`tick`", "50%", "a;b|c&d", "(x)", "*?#~<>"},
        {"/prog", ""},
    };
    for (const std::vector<std::string>& argv : cases) {
        DesktopEntry entry;
        const fs::path file = home / "data/applications/t.desktop";
        write(file, desktopEntryText({{"Type", "Application"}, {"Exec", execLine(argv)}}));
        const std::optional<DesktopEntry> read = readDesktopEntry(file);
        // Must stop the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(read);
        EXPECT_EQ(execArguments(*read), std::optional<std::vector<std::string>>(argv)) << read->get("Exec");
    }
}

TEST_F(Xdg, ExecQuotingFollowsTheDesktopEntryRules) {
    // Two layers are visible here. Quoting turns the inner quote into \" and the dollar sign into
    // \$, then the escaping of the value doubles those backslashes. execLine's result is therefore
    // ready to be written as it is.
    EXPECT_EQ(execLine({"/t/Veltrane \"2007\" $HOME/velt07"}), R"("/t/Veltrane \\"2007\\" \\$HOME/velt07")");
    // The second list is appended unquoted so that %f stays a field code; as an ordinary argument
    // its percent sign would be doubled.
    EXPECT_EQ(execLine({"/usr/bin/velt07"}, {"%f"}), "/usr/bin/velt07 %f");
    EXPECT_EQ(quoteExecArgument("100%"), "100%%");
    EXPECT_EQ(quoteExecArgument("a b"), "\"a b\"");
    // A raw newline would end the key's line in the file, so it becomes a backslash and an n.
    EXPECT_EQ(escapeValue("a\\b\nc\td"), "a\\\\b\\nc\\td");
    EXPECT_EQ(desktopEntryText({{"Type", "Application"}, {"Name", "Veltrane 2007"}}),
              "[Desktop Entry]\nType=Application\nName=Veltrane 2007\n");
}

TEST_F(Xdg, FieldCodesTakeTheFilesAsWholeArguments) {
    struct Case {
        std::string exec;
        std::vector<std::string> files;
        // No value means that no command may be run at all, unlike a command without files.
        std::optional<std::vector<std::string>> argv;
    };
    // With files a and b, %U gives two arguments while %f takes just a. With no files, %f
    // disappears without leaving an empty argument. In "--file=%f %i %c %k" the file is put into
    // its argument and the other three codes drop out, which leaves "--file=a". A file name with
    // spaces or $( ) stays one argument and is never split again.
    const std::vector<Case> cases = {
        {"writer %f", {"/x/case file $(touch y).rtf"}, {{"writer", "/x/case file $(touch y).rtf"}}},
        {"writer %f", {}, {{"writer"}}},
        {"writer %U", {"a", "b"}, {{"writer", "a", "b"}}},
        {"writer %f", {"a", "b"}, {{"writer", "a"}}},
        {"writer --file=%f %i %c %k", {"a"}, {{"writer", "--file=a"}}},
        {"writer 100%%", {}, {{"writer", "100%"}}},
        {"\"/my apps/writer\" -n", {}, {{"/my apps/writer", "-n"}}},
        {"\"/unclosed", {}, std::nullopt},
        // No field code inside a quoted argument: the file would be spliced into a shell's text.
        {"sh -c \"cat %f > /dev/null\"", {"$(touch X).rtf"}, std::nullopt},
        {"writer \"%F\"", {"a"}, std::nullopt},
        {"writer \"--title=%c\"", {"a"}, std::nullopt},
        {"sh -c \"echo 100%% done\" %f", {"a.rtf"}, {{"sh", "-c", "echo 100% done", "a.rtf"}}},
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        DesktopEntry entry;
        // The key is set directly, so the escaping of values plays no part here and the text is
        // what execArguments sees.
        entry.keys["Exec"] = c.exec;
        EXPECT_EQ(execArguments(entry, c.files), c.argv) << c.exec;
    }
}

// Name appears three times in the file: plain, localised, and in a second group. The plain one
// must win, whatever follows it.
TEST_F(Xdg, EntriesKeepTheirOwnGroupAndUnlocalisedKeys) {
    const fs::path file = home / "data/applications/e.desktop";
    write(file,
          "# comment\n[Desktop Entry]\nName=Writer\nName[de]=Schreiber\nComment=one\\stwo\\\\three\n"
          "[Desktop Action new]\nName=Other\n");
    const std::optional<DesktopEntry> entry = readDesktopEntry(file);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->get("Name"), "Writer");
    // In the file the value reads one\stwo\\three: \s becomes a space and the double backslash a
    // single one.
    EXPECT_EQ(entry->get("Comment"), "one two\\three");
    // Name and Comment; neither Name[de] nor the action's group adds a key.
    EXPECT_EQ(entry->keys.size(), 2u);
    // A file that exists but lacks the [Desktop Entry] group gives the same empty result as a
    // missing file.
    write(home / "data/applications/none.desktop", "[Something Else]\nName=x\n");
    EXPECT_FALSE(readDesktopEntry(home / "data/applications/none.desktop"));
    EXPECT_FALSE(readDesktopEntry(home / "missing.desktop"));
}

TEST_F(Xdg, AFileNameGetsTheTypeOfItsHeaviestLongestGlob) {
    // Fields are weight, type, glob and an optional flag; cs makes the glob case-sensitive, so
    // *.MK matches a.MK but not a.mk, while CASE.RTF still matches *.rtf.
    write(home / "system/mime/globs2",
          "# weight:type:glob\n50:application/rtf:*.rtf\n50:text/x-readme:README*\n"
          "50:application/msword:*.doc\n60:application/x-special:special.doc\n50:text/x-Makefile:*.MK:cs\n");
    EXPECT_EQ(mimeTypeForName("case.rtf"), "application/rtf");
    EXPECT_EQ(mimeTypeForName("CASE.RTF"), "application/rtf");
    EXPECT_EQ(mimeTypeForName("x.doc"), "application/msword");
    // Both *.doc at 50 and special.doc at 60 match, and the heavier one decides.
    EXPECT_EQ(mimeTypeForName("special.doc"), "application/x-special");
    EXPECT_EQ(mimeTypeForName("a.mk"), "");
    EXPECT_EQ(mimeTypeForName("a.MK"), "text/x-Makefile");
    EXPECT_EQ(mimeTypeForName("case.vlt"), "");
}

TEST_F(Xdg, TheDefaultApplicationIsTheFirstListedThatExists) {
    entry(home / "system", "writer.desktop", "Exec=writer %f\nMimeType=application/rtf;\n");
    // Names no type, so it can become a default through a list alone.
    entry(home / "system", "kde4-editor.desktop", "Exec=editor %f\n");
    entry(home / "data", "other.desktop", "Exec=other %f\nMimeType=application/msword;\n");
    // Nothing listed: an entry that names the type.
    EXPECT_EQ(defaultApplication("application/rtf"), "writer.desktop");
    EXPECT_EQ(defaultApplication("application/msword"), "other.desktop");
    EXPECT_EQ(defaultApplication("text/plain"), "");
    // The user's default, an entry that is gone skipped.
    write(home / "config/mimeapps.list",
          "[Default Applications]\napplication/rtf=gone.desktop;kde4-editor.desktop;\n"
          "[Removed Associations]\napplication/msword=other.desktop;\n");
    EXPECT_EQ(defaultApplication("application/rtf"), "kde4-editor.desktop");
    // other.desktop is the one entry naming this type, and the user's list removes it, so nothing
    // is left.
    EXPECT_EQ(defaultApplication("application/msword"), "");
    // An association added for the type counts before the entries that name it.
    write(home / "etc/mimeapps.list", "[Added Associations]\napplication/msword=writer.desktop;\n");
    // The machine-wide list supplies the answer although writer.desktop does not name this type
    // itself.
    EXPECT_EQ(defaultApplication("application/msword"), "writer.desktop");
    ASSERT_TRUE(findDesktopFile("kde4-editor.desktop"));
    EXPECT_FALSE(findDesktopFile("../writer.desktop"));
}

// The expected order comes from three sources in turn. The default gives writer; the added
// associations give editor, with gone skipped as missing and writer as a repeat; the entries
// naming the type give abiword. The hidden and the removed entry stay out.
TEST_F(Xdg, EveryApplicationOfATypeComesOnceWithTheDefaultFirst) {
    entry(home / "system", "abiword.desktop", "Exec=abiword %f\nMimeType=application/rtf;text/plain;\n");
    entry(home / "system", "writer.desktop", "Exec=writer %U\nMimeType=application/rtf;\n");
    entry(home / "system", "hidden.desktop", "Exec=h %f\nMimeType=application/rtf;\nHidden=true\n");
    entry(home / "system", "removed.desktop", "Exec=r %f\nMimeType=application/rtf;\n");
    entry(home / "data", "editor.desktop", "Exec=editor %f\n");
    entry(home / "data", "viewer.desktop", "Exec=viewer %f\nMimeType=image/png;\n");
    write(home / "config/mimeapps.list",
          "[Default Applications]\napplication/rtf=writer.desktop;\n"
          "[Added Associations]\napplication/rtf=editor.desktop;gone.desktop;writer.desktop;\n"
          "[Removed Associations]\napplication/rtf=removed.desktop;\n");
    EXPECT_EQ(applicationsForType("application/rtf"),
              (std::vector<std::string>{"writer.desktop", "editor.desktop", "abiword.desktop"}));
    EXPECT_EQ(applicationsForType("application/msword"), std::vector<std::string>{});
    EXPECT_EQ(applicationsForType(""), std::vector<std::string>{});
}

// calc.desktop exists in both trees under one id, and the user's copy hides the system's. The
// entry in the gnome subfolder is found too, and its category list needs no closing semicolon.
TEST_F(Xdg, CategoriesFindVisibleEntriesOncePerId) {
    entry(home / "data", "calc.desktop", "Exec=mine\nCategories=Utility;Calculator;\n");
    entry(home / "system", "calc.desktop", "Exec=system\nCategories=Calculator;\n");
    entry(home / "system", "gnome/calculator.desktop", "Exec=gcalc\nCategories=GTK;Calculator\n");
    entry(home / "system", "hidden.desktop", "Exec=h\nCategories=Calculator;\nHidden=true\n");
    entry(home / "system", "editor.desktop", "Exec=e\nCategories=Utility;\n");
    const std::vector<fs::path> found = entriesInCategory("Calculator");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], home / "data/applications/calc.desktop");
    EXPECT_EQ(found[1], home / "system/applications/gnome/calculator.desktop");
}

// Without user-dirs.dirs the folder is Desktop below the home. A setting that names the home
// itself means there is no desktop folder, which gives an empty string. The folders need not
// exist, as none is created here.
TEST_F(Xdg, TheDesktopFolderIsTheUsersOwnName) {
    EXPECT_EQ(desktopFolder(), home.folder() + "Desktop/");
    write(home / "config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Escritório\"\n");
    EXPECT_EQ(desktopFolder(), home.folder() + "Escritório/");
    write(home / "config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/\"\n");
    EXPECT_EQ(desktopFolder(), "");
}

TEST_F(Xdg, AnAddressOpensWithTheApplicationOfItsSchemeOrOfItsFilesTypeAndNothingElse) {
    write(home / "system/mime/globs2", "50:text/plain:*.txt\n");
    entry(home / "system", "browser.desktop", "Exec=browser %u\nMimeType=x-scheme-handler/https;\n");
    entry(home / "system", "mail.desktop", "Exec=mailer --compose %u\nMimeType=x-scheme-handler/mailto;\n");
    entry(home / "system", "editor.desktop", "Exec=editor %f\nMimeType=text/plain;\n");
    entry(home / "system", "lynx.desktop",
          "Exec=lynx %u\nTerminal=true\nMimeType=x-scheme-handler/gopher;\n");
    using Command = std::optional<std::vector<std::string>>;
    // Schemes match whole but without regard to case: HTTPS finds the https handler and passes the
    // address on as written, while http finds none. A file address goes by its file's type
    // instead, and is accepted with no host or with localhost, not with another server.
    const std::pair<std::string, Command> cases[] = {
        {"https://www.veltrane.example/help/permissions.htm",
         std::vector<std::string>{"browser", "https://www.veltrane.example/help/permissions.htm"}},
        {"HTTPS://www.veltrane.example", std::vector<std::string>{"browser", "HTTPS://www.veltrane.example"}},
        {"mailto:forms@veltrane.example?subject=Form%20A",
         std::vector<std::string>{"mailer", "--compose", "mailto:forms@veltrane.example?subject=Form%20A"}},
        // The file's own path, decoded: "#" and "%" in a folder name open that very file.
        {"file:///opt/Velt%20%231%25/vltsrtx.txt",
         std::vector<std::string>{"editor", "/opt/Velt #1%/vltsrtx.txt"}},
        {"file://localhost/opt/vltsrtx.txt", std::vector<std::string>{"editor", "/opt/vltsrtx.txt"}},
        // Nothing opens these: the caller is told.
        {"http://www.veltrane.example", std::nullopt},
        {"gopher://www.veltrane.example", std::nullopt},  // its program needs a terminal
        {"file:///opt/case.vlt", std::nullopt},
        {"file://server/share/vltsrtx.txt", std::nullopt},
        {"ftp://files.example/a", std::nullopt},
        {"no address", std::nullopt},
        {":x", std::nullopt},
    };
    for (const auto& [address, command] : cases)
        EXPECT_EQ(openerCommand(address), command) << address;
}

TEST(XdgAddresses, AFilesPathBecomesAnEncodedFileAddress) {
    // A bare # would begin a fragment and a bare % an escape, so they become %23 and %25; the
    // slashes stay as separators.
    EXPECT_EQ(fileAddress("/opt/Velt #1%/vltsrtx.txt"), "file:///opt/Velt%20%231%25/vltsrtx.txt");
    EXPECT_EQ(fileAddress("/opt/a-b_c.d~/x?y"), "file:///opt/a-b_c.d~/x%3Fy");
    // Encoding works byte by byte: the two UTF-8 bytes of one letter give two escapes.
    EXPECT_EQ(fileAddress("/opt/\xC3\xA9"), "file:///opt/%C3%A9");
}

// Works on the list's text alone. In the second case two default lines for the type, one with
// spaces around the equals sign, collapse into one, while the same type under [Added Associations]
// is left alone. Line ends come out as plain newlines. A new line joins the end of its group,
// before the blank line, and a missing group is appended after one.
TEST(XdgWriting, TheDefaultApplicationOfATypeIsReplacedAndEveryOtherLineKept) {
    const std::string type = "application/x-veltrane-document";
    const std::string id = "veltrane-velt07.desktop";
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"no file yet", "",
         "[Default Applications]\napplication/x-veltrane-document=veltrane-velt07.desktop\n"},
        {"another default replaced",
         "# mine\r\n[Added Associations]\napplication/x-veltrane-document=other.desktop;\n\n"
         "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-veltrane-document = "
         "other.desktop;\n"
         "application/x-veltrane-document=third.desktop\n\n[Removed Associations]\nimage/png=x.desktop\n",
         "# mine\n[Added Associations]\napplication/x-veltrane-document=other.desktop;\n\n"
         "[Default "
         "Applications]\ntext/plain=gedit.desktop\napplication/x-veltrane-document=veltrane-velt07.desktop\n"
         "\n[Removed Associations]\nimage/png=x.desktop\n"},
        {"the group without the type",
         "[Default Applications]\ntext/plain=gedit.desktop\n\n[Added Associations]\nimage/png=x.desktop\n",
         "[Default "
         "Applications]\ntext/plain=gedit.desktop\napplication/x-veltrane-document=veltrane-velt07.desktop\n"
         "\n[Added Associations]\nimage/png=x.desktop\n"},
        {"no such group", "[Added Associations]\nimage/png=x.desktop",
         "[Added Associations]\nimage/png=x.desktop\n\n[Default Applications]\n"
         "application/x-veltrane-document=veltrane-velt07.desktop\n"},
    };
    for (const Case& c : cases) {
        const std::string once = withDefaultApplication(c.before, type, id);
        EXPECT_EQ(once, c.after) << c.what;
        // Feeding the result back guards against a second entry or more blank lines piling up with
        // repeated calls.
        EXPECT_EQ(withDefaultApplication(once, type, id), once)
            << c.what << ": a second time changes nothing";
    }
}

}  // namespace
}  // namespace velt::xdg
