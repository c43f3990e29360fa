// The registrar in temporary home and XDG folders, checked with the desktop's own tools: opening a
// client file starts velt07 with the file's path as its one argument, and nothing else runs.
#include "companions/register/registration.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "companions/register/register_window.h"
#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"
#include "shared/xdg.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

extern char** environ;

namespace velt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Blanks, a dollar sign, both kinds of quotes and a non-ASCII letter (the two UTF-8 bytes of "é")
// all have to survive the quoting of the Exec line.
constexpr const char* kHostileFolder = "Veltrane 2007 $x 'q' \"dq\" \xc3\xa9";
// If a shell ever evaluated this name, the touch in it would leave a file called "pwned", which
// anythingPwned() looks for.
constexpr const char* kHostileFile = "case file $(touch pwned) 'x'.vlt";

// Walks PATH one entry at a time: "/a:/b" tries /a, then cuts the rest to "/b", tries that and
// stops for want of a colon. It checks only that the file exists, not that it can be executed.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        if (fs::exists(fs::path(rest.substr(0, colon)) / program)) return true;
        if (colon == std::string::npos) break;
        rest = rest.substr(colon + 1);
    }
    return false;
}

// A user of our own: a fresh home with its XDG folders, set for this process and its children.
class Desktop : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown still runs; it then finds
        // saved_ empty and restores nothing.
        for (const char* tool :
             {"gio", "xdg-open", "xdg-mime", "update-mime-database", "update-desktop-database"})
            if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed (./velt installs it)";
        fs::create_directories(home);
        fs::create_directories(work);
        fs::create_directories(runtime);
        // The XDG base directory rules want the runtime folder accessible to its owner alone.
        fs::permissions(runtime, fs::perms::owner_all);
        set("HOME", home.string());
        set("XDG_DATA_HOME", (home / ".local/share").string());
        set("XDG_CONFIG_HOME", (home / ".config").string());
        set("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        set("XDG_CONFIG_DIRS", "/etc/xdg");
        set("XDG_RUNTIME_DIR", runtime.string());
        set("GIO_USE_VFS", "local");
        // The session of whoever runs the tests must not steer the tools. Tests that need a
        // desktop name or a display pass one to run() for that single command.
        unset("XDG_CURRENT_DESKTOP");
        unset("DESKTOP_SESSION");
        unset("DBUS_SESSION_BUS_ADDRESS");
        unset("DISPLAY");
    }
    void TearDown() override {
        // Restores backwards, so that a variable changed twice ends with the value saved first,
        // the one from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    void set(const std::string& name, const std::string& value) {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        remember(name);
        ::unsetenv(name.c_str());
    }
    void remember(const std::string& name) {
        // Must run before the change it guards. The value is copied at once, since a later setenv
        // may invalidate the pointer from getenv; a variable that was not set is kept as nullopt,
        // so TearDown unsets it again instead of making it empty.
        const char* now = std::getenv(name.c_str());
        saved_.emplace_back(name, now ? std::optional<std::string>(now) : std::nullopt);
    }

    // A program folder whose velt07 records its arguments, one "<argument>" a line after their count.
    std::string programFolder(const std::string& name) {
        const fs::path folder = top.path() / name;
        fs::create_directories(folder);
        const fs::path script = folder / "velt07";
        // Opening "/f.vlt" appends "1" and then "</f.vlt>", each on its own line. The count and
        // the brackets expose a path that was split at its blanks, and appending makes a second
        // start visible. The stream is a temporary, so the script is closed before anything
        // executes it.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$#\" >> '" << record.string() << "'\n"
                              << "for a in \"$@\"; do printf '<%s>\\n' \"$a\" >> '" << record.string()
                              << "'; done\n";
        fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        // The trailing slash is needed because velt07DesktopEntry() appends the program name
        // directly.
        return folder.string() + "/";
    }
    // Runs a program in the work folder with the environment as set (plus `extra`); its exit status.
    int run(const std::vector<std::string>& argv, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        // Extras are appended, not merged, so a name already in the environment would appear
        // twice. XDG_CURRENT_DESKTOP and DISPLAY can be passed this way because SetUp has unset
        // them.
        env.insert(env.end(), extra.begin(), extra.end());
        // These hold pointers into argv and env, so env must be complete before they are taken: a
        // later insertion could move its strings.
        std::vector<char*> args, envp;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const fs::path before = fs::current_path();
        // The child inherits the current folder at the spawn, so this process moves there and back
        // around it. The change affects the whole process, so the helper does not suit tests
        // running in parallel threads.
        fs::current_path(work);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (top.path() / "tool.log").string();
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        // Both streams open the same log separately; O_APPEND keeps one from writing over the
        // other.
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        pid_t pid = -1;
        const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        fs::current_path(before);
        int status = 0;
        // A failed start, a failed wait and death by a signal all give -1, which no exit status
        // can equal. The wait is not tried when nothing was started.
        if (started != 0 || ::waitpid(pid, &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int registrar(const std::string& folder) {
        // The real registrar program runs here as a child, with the program folder handed over in
        // its environment.
        return run({VELT_REGISTRAR}, {"VELTRANE_PROGRAM_FOLDER=" + folder});
    }
    // What velt07 recorded, once it has run (the desktop's launchers do not wait for it).
    std::string recorded() {
        // Waits at most 100 times 50 ms, about 5 seconds, for the record to appear.
        for (int i = 0; i < 100 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(50ms);
        // The record exists from the script's first printf on, before the argument lines are in
        // it. This pause lets the script finish, and lets an unwanted second start show up too.
        std::this_thread::sleep_for(200ms);
        std::string text = readBytes(record).value_or("(velt07 did not run)");
        // Removed so that the next opening in the same test is waited for and judged on its own.
        fs::remove(record);
        return text;
    }
    // Every file under the home folder and its bytes.
    std::map<std::string, std::string> snapshot() const {
        // The map is ordered by path, so two snapshots compare equal whatever order the folder is
        // walked in. Only regular files count: an added empty folder goes unnoticed. The log, the
        // record and the program folders lie outside home and do not disturb the comparison.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(home))
            if (entry.is_regular_file()) files[entry.path().string()] = readBytes(entry.path()).value_or("");
        return files;
    }
    bool anythingPwned() const {
        // The tools run in the work folder, under the test's own folder, as do the program and home.
        for (const auto& entry : fs::recursive_directory_iterator(top.path()))
            if (entry.path().filename() == "pwned") return true;
        return false;
    }
    fs::path clientFile(const std::string& name) {
        const fs::path file = work / name;
        std::ofstream(file) << "a client file\r\n";
        return file;
    }

    // Must stay the first of these members: the paths below are initialized from it, in the order
    // of declaration.
    testing::TempFolder top;
    fs::path home = top / "home";
    fs::path work = top / "work";
    fs::path runtime = top / "run";
    fs::path record = top / "record.txt";
    fs::path data() const { return home / ".local/share"; }
    fs::path config() const { return home / ".config"; }

  private:
    // Name and earlier value, in the order of the changes; nullopt stands for a variable that was
    // not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(Desktop, OpeningAClientFileStartsVelt07WithItsPathAndNothingElse) {
    const std::string folder = programFolder(kHostileFolder);
    ASSERT_EQ(registrar(folder), 0);
    EXPECT_EQ(readBytes(data() / "mime/packages/veltrane.xml").value_or(""), mimePackageText());
    const auto entry = xdg::readDesktopEntry(data() / "applications" / kVelt07DesktopId);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->get("MimeType"), "application/x-veltrane-document;");
    // Reads the written Exec line back into arguments, so the quoting is checked without starting
    // a launcher. The hostile folder must come out unchanged as part of the first argument.
    EXPECT_EQ(xdg::execArguments(*entry, {"/f.vlt"}),
              (std::vector<std::string>{folder + "velt07", "/f.vlt"}));
    EXPECT_EQ(readBytes(config() / "mimeapps.list").value_or(""),
              "[Default Applications]\napplication/x-veltrane-document=veltrane-velt07.desktop\n");

    const fs::path file = clientFile(kHostileFile);
    // Exactly one start with exactly one argument; a second start would add another count line.
    const std::string once = "1\n<" + file.string() + ">\n";
    EXPECT_EQ(run({"xdg-mime", "query", "filetype", file.string()}, {"XDG_CURRENT_DESKTOP=GNOME"}), 0);
    EXPECT_EQ(run({"gio", "open", file.string()}), 0);
    EXPECT_EQ(recorded(), once) << "gio open";
    EXPECT_EQ(run({"xdg-open", file.string()}, {"XDG_CURRENT_DESKTOP=GNOME"}), 0);
    EXPECT_EQ(recorded(), once) << "xdg-open on GNOME";
    EXPECT_FALSE(anythingPwned());
    EXPECT_FALSE(fs::exists(work / "pwned"));
}

TEST_F(Desktop, XdgMimeKnowsTheType) {
    ASSERT_EQ(registrar(programFolder("plain")), 0);
    const fs::path file = clientFile("smith.vlt");
    // The shell takes the word after the script as $0, so the paths arrive as $1 and $2. As
    // arguments they are never parsed as shell text.
    const fs::path out = top / "filetype.txt";
    // xdg-mime prints the type; run it through a file of ours.
    EXPECT_EQ(run({"sh", "-c", "xdg-mime query filetype \"$1\" > \"$2\"", "sh", file.string(), out.string()},
                  {"XDG_CURRENT_DESKTOP=GNOME"}),
              0);
    EXPECT_EQ(readBytes(out).value_or(""), "application/x-veltrane-document\n");
    const fs::path defaults = top / "default.txt";
    EXPECT_EQ(run({"sh", "-c", "xdg-mime query default application/x-veltrane-document > \"$1\"", "sh",
                   defaults.string()}),
              0);
    EXPECT_EQ(readBytes(defaults).value_or(""), "veltrane-velt07.desktop\n");
}

// xdg-open's own fallback (no desktop named) starts the Exec line itself and knows no quoting.
TEST_F(Desktop, XdgOpenWithoutADesktopOpensAClientFileOfAPlainFolder) {
    // The folder is plain because its name goes into the Exec line; the file name stays hostile
    // and must still arrive as one argument.
    const std::string folder = programFolder("plain");
    ASSERT_EQ(registrar(folder), 0);
    const fs::path file = clientFile(kHostileFile);
    // It looks for a display before it looks for an application (any value will do).
    EXPECT_EQ(run({"xdg-open", file.string()}, {"DISPLAY=:99"}), 0);
    EXPECT_EQ(recorded(), "1\n<" + file.string() + ">\n");
    EXPECT_FALSE(anythingPwned());
}

TEST_F(Desktop, ASecondRunChangesNoByteAndTheCurrentFolderDoesNotMatter) {
    const std::string folder = programFolder(kHostileFolder);
    ASSERT_EQ(registrar(folder), 0);
    const auto first = snapshot();
    // run() reads this member at each call, so the second registration starts in another folder.
    // The snapshot taken before it includes the refreshed caches, which must come out the same
    // byte for byte.
    work = top / "elsewhere";
    fs::create_directories(work);
    ASSERT_EQ(registrar(folder), 0);
    EXPECT_EQ(snapshot(), first);
}

TEST_F(Desktop, AnotherDefaultIsReplacedAndEveryOtherLineKept) {
    fs::create_directories(config());
    const std::string before =
        "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-veltrane-document=other.desktop\n\n"
        "[Added Associations]\nimage/png=viewer.desktop;\n";
    ASSERT_TRUE(replaceFile(config() / "mimeapps.list", before));
    ASSERT_EQ(registrar(programFolder("plain")), 0);
    // Only the value on the type's line differs from the text before: its position, the blank line
    // and the other section stay.
    EXPECT_EQ(readBytes(config() / "mimeapps.list").value_or(""),
              "[Default Applications]\ntext/plain=gedit.desktop\n"
              "application/x-veltrane-document=veltrane-velt07.desktop\n\n"
              "[Added Associations]\nimage/png=viewer.desktop;\n");
}

TEST_F(Desktop, AFolderThatCannotBeMadeOrAProgramFolderWithPercentChangesNothing) {
    fs::create_directories(config());
    ASSERT_TRUE(replaceFile(config() / "mimeapps.list", "[Default Applications]\n"));
    fs::create_directories(data());
    // A file where the MIME folder should be: modes would not stop root, this does.
    ASSERT_TRUE(replaceFile(data() / "mime", "not a folder"));
    const auto before = snapshot();
    // The folder for MIME packages is the first to be made, and it fails because its parent is a
    // file, so the run stops before any write.
    EXPECT_EQ(registrar(programFolder("plain")), 1);
    EXPECT_EQ(snapshot(), before);

    // With the obstacle gone, the percent sign alone is left to make the next run fail.
    fs::remove(data() / "mime");
    const auto clean = snapshot();
    EXPECT_EQ(registrar(programFolder("100% sure")), 1);
    EXPECT_EQ(snapshot(), clean);
    EXPECT_FALSE(velt07DesktopEntry("/opt/100%/"));
    // Doubling the sign does not help: a single "%" anywhere in the name is enough for a refusal.
    EXPECT_FALSE(velt07DesktopEntry("/opt/100%%/"));
}

TEST_F(Desktop, TheWindowIsNeverShownAndItsLoadRegisters) {
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen(dialogs, desktop);
    RegisterForm form(screen, programFolder("plain"));
    EXPECT_EQ(form.Command1.caption(), "Register Veltrane files in the system registry");
    // The registration runs inside this process, with the folders set by SetUp and the real tools,
    // and is finished when load() returns; the outcome can be checked at once.
    form.load();
    EXPECT_TRUE(form.ended());
    EXPECT_EQ(form.exitStatus(), 0);
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_TRUE(fs::exists(data() / "applications" / kVelt07DesktopId));
    EXPECT_TRUE(fs::exists(data() / "mime/application/x-veltrane-document.xml"))
        << "the MIME cache was refreshed";
    EXPECT_TRUE(fs::exists(data() / "applications/mimeinfo.cache")) << "the application cache was refreshed";
}

}  // namespace
}  // namespace velt
