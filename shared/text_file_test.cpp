/*
 * Checks text conversion, line splitting, file replacement, bounded reading and settings, with
 * real files in a temporary folder where a test needs them. Files are read back both as converted
 * text and as raw bytes, so that an error made in writing and undone in reading still shows. The
 * replacement tests make a write fail through the writer, the permissions or what stands at the
 * path, then check the old contents and list the folder for leftovers.
 */
#include "shared/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "shared/settings.h"
#include "shared/testing/ordinary_user.h"
#include "shared/testing/special_files.h"
#include "shared/testing/temp_folder.h"

namespace velt {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Lists one level only, in the unspecified order of the directory iterator. Callers therefore
// compare a list of a single name, or just the number of entries.
std::vector<std::string> entries(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        names.push_back(e.path().filename());
    return names;
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int because a one-byte type would wrap before 256 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = fromWindows1252(all);
    EXPECT_EQ(toWindows1252(utf8), all);

    TempFolder folder;
    ASSERT_TRUE(writeText(folder / "bytes.txt", utf8));
    // The raw bytes include CR, LF and NUL, so this also shows that writing text translates no
    // line ends and does not stop at a zero byte.
    EXPECT_EQ(readBytes(folder / "bytes.txt"), all);
    EXPECT_EQ(readText(folder / "bytes.txt"), utf8);
}

TEST(Windows1252, MapsTheCodePageCharacters) {
    EXPECT_EQ(fromWindows1252("\x80\x93\xE9"), "\u20AC\u201C\u00E9");
    // A byte without a printable character in the page becomes the control character of the same
    // number, which is what lets it come back unchanged.
    EXPECT_EQ(fromWindows1252("\x81"), "\u0081");
    EXPECT_EQ(toWindows1252("\u20AC \u00E9 \u2014"), "\x80 \xE9 \x97");
    EXPECT_EQ(toWindows1252("\u4E2D"), "?");  // not in the code page
    EXPECT_EQ(toWindows1252("a\xC3"), "a?");  // cut-off sequence
    // Each stray byte gives its own question mark, whereas the three bytes of U+4E2D above give
    // one together. The literal is split because "b" is a hex digit and would be taken into the
    // escape.
    EXPECT_EQ(toWindows1252("\xFF\xFE"
                            "b"),
              "??b");  // not UTF-8 at all
}

TEST(Windows1252, NamesTheFirstCharacterThatWouldBecomeAQuestionMark) {
    const struct {
        const char* text;
        std::optional<std::string> first;
    } cases[] = {
        {"", std::nullopt},
        {"Pat O'Neil? \u00E9\u20AC\u2014 \u0081", std::nullopt},  // every one of them is in the page
        {"Nguy\u1EC5n", "\u1EC5"},
        {"Zo\u00EB \u4E2D \u0101", "\u4E2D"},  // the first one only
        {"\U0001F600", "\U0001F600"},
        {"a\xC3", "\xC3"},  // a cut-off sequence
        {"\xFF"
         "b",
         "\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstUnconvertible(c.text), c.first) << c.text;
        // Exactly the texts it passes convert without a question mark of their own making.
        if (!c.first) {
            // Searching the result for a question mark would not do, since one of the passing
            // texts contains a real one. Converting there and back shows a loss either way.
            EXPECT_EQ(fromWindows1252(toWindows1252(c.text)), c.text);
        }
    }
    // The page is no plain range of code points: U+0178 lies above U+00FF and is in it as byte 9F,
    // while U+0100, the very next after U+00FF, is not.
    EXPECT_TRUE(inWindows1252(U'\u00FF'));
    EXPECT_TRUE(inWindows1252(U'\u0178'));
    EXPECT_FALSE(inWindows1252(U'\u0100'));
}

TEST(Lines, ReadsEveryLineEndAndWritesCrLf) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {" x \r\n", {" x "}},
    };
    // CR LF is one line end but LF CR is two, so the latter gives an empty line between "a" and
    // "b". A line end closes a line and opens none: "a\r\n" is one line, and "\r\n" alone is one
    // empty line.
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << '"' << c.text << '"';

    TempFolder folder;
    ASSERT_TRUE(writeLines(folder / "l.txt", {"VELT07", "", " 1 "}));
    // The last line gets its CR LF too. Reading back still gives three lines, because the closing
    // line end adds no fourth.
    EXPECT_EQ(readBytes(folder / "l.txt"), "VELT07\r\n\r\n 1 \r\n");
    EXPECT_EQ(readLines(folder / "l.txt"), (std::vector<std::string>{"VELT07", "", " 1 "}));
}

TEST(ReplaceFile, KeepsTheOldFileWhenTheWriteFails) {
    TempFolder folder;
    const auto path = folder / "case.vlt";
    ASSERT_TRUE(replaceFile(path, "old contents\r\n"));

    int calls = 0;
    // Stands in for the real writer and receives the open descriptor. Three bytes really go out,
    // so a replacement that wrote straight into the old file would show "new" in it.
    const ByteWriter failing = [&](int fd, std::string_view bytes) {
        ++calls;
        writeAll(fd, bytes.substr(0, 3));  // a part gets out, then the disk is full
        // Set after the partial write, because that call may itself change errno.
        errno = ENOSPC;
        return false;
    };
    const Status s = replaceFile(path, "new contents that never land\r\n", failing);
    EXPECT_FALSE(s);
    // One call means that a failed write is reported at once and not tried again.
    EXPECT_EQ(calls, 1);
    EXPECT_NE(s.reason().find("case.vlt"), std::string::npos) << s.reason();
    EXPECT_EQ(readBytes(path), "old contents\r\n");
    // The old name alone in the folder shows that the partly written file was removed as well.
    EXPECT_EQ(entries(folder), std::vector<std::string>{"case.vlt"});
}

TEST(ReplaceFile, FailsWithoutTrace) {
    TempFolder folder;
    // A folder that does not exist.
    EXPECT_FALSE(replaceFile(folder / "missing" / "x.txt", "x"));
    // A folder in the way of the name is not replaced.
    std::filesystem::create_directory(folder / "taken");
    // The inner folder serves as evidence: it would be gone if "taken" had been emptied or removed
    // to make room for the file.
    std::filesystem::create_directory(folder / "taken" / "inside");
    EXPECT_FALSE(replaceFile(folder / "taken", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));
    EXPECT_EQ(entries(folder), std::vector<std::string>{"taken"});
}

TEST(ReplaceFile, ReadOnlyFolderKeepsTheFile) {
    TempFolder folder;
    const auto path = folder / "vltmem.txt";
    ASSERT_TRUE(writeLines(path, {"one"}));
    // Root writes into read-only folders: the write runs as an ordinary user.
    testing::giveToOrdinaryUser(folder.path());
    testing::giveToOrdinaryUser(path);
    // Read and search permission let the owner reach the file but not create, rename or remove an
    // entry, so a new file cannot be put in the old one's place.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The outcome comes back as a number, 1 for a write that succeeded, so 0 is the expected
    // refusal.
    EXPECT_EQ(testing::runAsOrdinaryUser([&] { return writeLines(path, {"two"}) ? 1 : 0; }), 0);
    // Write permission on the folder returns before the checks, since without it an ordinary owner
    // cannot remove the entries.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readLines(path), std::vector<std::string>{"one"});
    EXPECT_EQ(entries(folder), std::vector<std::string>{"vltmem.txt"});
}

// The mask drops the file-type bits and keeps the permissions with the set-id and sticky bits. A
// failed stat is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
// value; the zeroed structure then gives mode 0.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(ReplaceFile, KeepsTheOldFilesModeOwnerAndGroup) {
    TempFolder folder;
    const auto path = folder / "private.vlt";
    ASSERT_TRUE(replaceFile(path, "old\r\n"));
    ::chmod(path.c_str(), 0600);
    testing::giveToOrdinaryUser(path);
    ASSERT_TRUE(replaceFile(path, "new\r\n"));
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(modeOf(path), 0600u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // A file newly made by root belongs to root, so under root these ids match only if the
    // replacement was given to the old file's owner and group.
    EXPECT_EQ(st.st_uid, testing::ordinaryUid());
    EXPECT_EQ(st.st_gid, testing::ordinaryGid());
    ::chmod(path.c_str(), 0640);
    // A second mode, different from the first, shows that the mode is taken from the file being
    // replaced and is not a fixed 0600.
    ASSERT_TRUE(replaceFile(path, "again\r\n"));
    EXPECT_EQ(modeOf(path), 0640u);

    // A new file gets the user's default mode.
    const mode_t mask = ::umask(027);
    // The mask belongs to the whole process, so the result is kept and the mask put back before an
    // ASSERT can leave the test. 0666 without the bits of 027 is 0640.
    const Status made = replaceFile(folder / "new.vlt", "x");
    ::umask(mask);
    ASSERT_TRUE(made);
    EXPECT_EQ(modeOf(folder / "new.vlt"), 0640u);
    EXPECT_EQ(entries(folder).size(), 2u);
}

TEST(ReplaceFile, AFileTheUserNamedThroughALinkIsReplacedInItsOwnFolder) {
    TempFolder folder;
    fs::create_directory(folder / "cases");
    ASSERT_TRUE(replaceFile(folder / "cases" / "real.vlt", "old"));
    fs::create_symlink("cases/real.vlt", folder / "link.vlt");
    fs::create_symlink("link.vlt", folder / "chain.vlt");
    // Two links are followed here, chain.vlt to link.vlt to cases/real.vlt. Each relative target
    // counts from the folder of its link, not from the working folder.
    ASSERT_TRUE(replaceUserFile(folder / "chain.vlt", "new"));
    // symlink_status looks at the link itself, where status would follow it and report the regular
    // file behind it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link.vlt")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "chain.vlt")));
    EXPECT_EQ(readBytes(folder / "cases" / "real.vlt"), "new");
    // The three are the folder "cases" and the two links; a leftover beside the links would make a
    // fourth.
    EXPECT_EQ(entries(folder).size(), 3u);
    // A new file the user names is made; a link whose file is not there makes none.
    ASSERT_TRUE(replaceUserFile(folder / "fresh.vlt", "made"));
    EXPECT_EQ(readBytes(folder / "fresh.vlt"), "made");
    fs::create_symlink("cases/later.vlt", folder / "ahead.vlt");
    const Status ahead = replaceUserFile(folder / "ahead.vlt", "made");
    EXPECT_FALSE(ahead);
    EXPECT_NE(ahead.reason().find("which is not there"), std::string::npos) << ahead.reason();
    EXPECT_FALSE(fs::exists(folder / "cases" / "later.vlt"));
    // A loop of links is no file to replace.
    fs::create_symlink("loop2", folder / "loop1");
    // A link may be made before its target exists, so loop1 can name loop2 first and this line
    // closes the circle.
    fs::create_symlink("loop1", folder / "loop2");
    const Status loop = replaceUserFile(folder / "loop1", "x");
    EXPECT_FALSE(loop);
    EXPECT_NE(loop.reason().find("symbolic links"), std::string::npos) << loop.reason();
}

// Whatever stands in the place of a file: the program's own files replace only a regular file, the
// user's files follow a link to a regular file only; neither writes through, replaces or makes
// anything else, and neither leaves a file behind.
TEST(ReplaceFile, NothingButARegularFileIsWrittenOrReplaced) {
    using testing::Intruder;
    for (const Intruder intruder : testing::allIntruders()) {
        SCOPED_TRACE(testing::describe(intruder));
        TempFolder folder;
        // A second folder gives the planted object a place outside the first, so a write that went
        // through a link can be noticed there.
        TempFolder aside;
        const fs::path path = folder / "vlt-weekly.txt";
        ASSERT_TRUE(testing::plant(intruder, path, aside.path()));
        const Status own = writeLines(path, {"0"});
        EXPECT_FALSE(own);
        EXPECT_NE(own.reason().find("has not been replaced"), std::string::npos) << own.reason();
        std::string why;
        EXPECT_TRUE(testing::untouched(intruder, path, aside.path(), why)) << why;

        // The same object serves both calls: the check just before has shown that the first
        // attempt left it as planted.
        const Status users = replaceUserFile(path, "new case\r\n");
        if (intruder == Intruder::LinkToFile) {
            EXPECT_TRUE(users) << users.reason();
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
            EXPECT_EQ(readBytes(path), "new case\r\n");
        } else {
            EXPECT_FALSE(users);
            EXPECT_TRUE(testing::untouched(intruder, path, aside.path(), why)) << why;
        }
        EXPECT_EQ(entries(folder), std::vector<std::string>{"vlt-weekly.txt"});
        // The count must also hold after the successful replacement through a link to a file: the
        // one entry is then the replaced file, with no leftover beside it.
        EXPECT_EQ(entries(aside).size(), intruder == Intruder::DanglingLink || intruder == Intruder::Fifo ||
                                                 intruder == Intruder::Socket || intruder == Intruder::Folder
                                             ? 0u
                                             : 1u);
    }
}

TEST(ReplaceFile, EveryNameTheFolderTakesCanBeWritten) {
    TempFolder folder;
    // 255 bytes is the usual limit of a file name on Linux. A scratch name made by lengthening the
    // target's would not fit: eight more bytes on 248 make 256. Each length is written twice, to
    // cover both making and replacing a file.
    for (size_t length : {size_t{1}, size_t{248}, size_t{250}, size_t{255}}) {
        const std::string name(length, 'n');
        ASSERT_TRUE(replaceFile(folder / name, "first")) << length;
        ASSERT_TRUE(replaceFile(folder / name, "second")) << length;
        EXPECT_EQ(readBytes(folder / name), "second");
    }
    EXPECT_EQ(entries(folder).size(), 4u);
}

TEST(ReplaceFile, AFileTheUserMayNotWriteStaysAsItIs) {
    TempFolder folder;
    // The user owns the folder, and renaming over a file needs permission on the folder, not on
    // the file. The refusal must therefore come from looking at the file's own mode.
    testing::giveToOrdinaryUser(folder.path());
    const auto path = folder / "locked.vlt";
    ASSERT_TRUE(replaceFile(path, "kept"));
    ::chmod(path.c_str(), 0444);
    testing::giveToOrdinaryUser(path);
    // The number tells the failures apart: 1 means that the file was replaced, 2 that it was
    // refused without naming the reason, 0 that all was as expected.
    const int status = testing::runAsOrdinaryUser([&] {
        const Status s = replaceFile(path, "lost");
        if (s) return 1;
        return s.reason().find("read-only") == std::string::npos ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(path), "kept");
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_EQ(entries(folder), std::vector<std::string>{"locked.vlt"});
}

TEST(ReadRegularFile, ReadsOnlyFilesAndOnlyUpToTheBound) {
    using Outcome = BoundedRead::Outcome;
    TempFolder folder;
    ASSERT_TRUE(replaceFile(folder / "ten", "0123456789"));
    // Opening a pipe for reading normally waits for a writer, and none comes here. The device
    // linked below never reaches an end, so reading it without a bound would not finish.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_symlink("loop", folder / "loop");
    fs::create_directory(folder / "folder");
    const struct {
        const char* name;
        size_t limit;
        Outcome outcome;
        const char* reason;
    } cases[] = {
        {"ten", 10, Outcome::Read, ""},
        {"ten", 9, Outcome::Refused, "10 bytes long"},
        {"pipe", 100, Outcome::Refused, "named pipe"},
        {"zero", 100, Outcome::Refused, "device"},
        {"folder", 100, Outcome::Refused, "folder"},
        {"loop", 100, Outcome::Refused, "symbolic links"},
        {"missing", 100, Outcome::Missing, ""},
    };
    // The bound is inclusive: ten bytes pass a limit of 10 and are refused at 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const BoundedRead read = readRegularFile(folder / c.name, c.limit);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(read.outcome, c.outcome);
        // An empty expected reason is found at position 0 of any text, so those rows leave the
        // reason unchecked.
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
        // A refused read hands over no bytes, not even the part that would fit the limit.
        EXPECT_EQ(read.bytes, c.outcome == Outcome::Read ? "0123456789" : "");
    }
}

TEST(Settings, MissingOrUnreadableMeansTheDefault) {
    TempFolder folder;
    EXPECT_TRUE(readSetting(folder / "vlt-weekly.txt").empty());
    EXPECT_EQ(readSettingValue(folder / "vlt-weekly.txt", "0"), "0");
    EXPECT_EQ(readSettingNumber(folder / "vlt-weekly.txt", 7), 7);
    std::filesystem::create_directory(folder / "vlt-ccolor.txt");  // unreadable as a file
    EXPECT_EQ(readSettingNumber(folder / "vlt-ccolor.txt", 3), 3);

    ASSERT_TRUE(writeSetting(folder / "vlt-weekly.txt", {"1"}));
    EXPECT_EQ(readBytes(folder / "vlt-weekly.txt"), "1\r\n");
    // The default differs from the stored number, so the 1 can only have come from the file.
    EXPECT_EQ(readSettingNumber(folder / "vlt-weekly.txt", 0), 1);
    ASSERT_TRUE(writeSetting(folder / "empty.txt", {}));
    // A file that exists but holds no line counts as a missing one.
    EXPECT_EQ(readSettingValue(folder / "empty.txt", "d"), "d");
}

// A named pipe nobody writes to, a file beyond a settings file's bound (sparse: it costs no disk) and
// a link to either are the default at once, as a missing file is; a file just inside the bound reads.
TEST(Settings, APipeOrAnOversizedFileIsTheDefaultAtOnce) {
    TempFolder folder;
    ASSERT_TRUE(testing::makeFifo(folder / "pipe.txt"));
    fs::create_symlink(folder / "pipe.txt", folder / "to-pipe.txt");
    for (const auto& [name, size] : {std::pair<const char*, size_t>{"huge.txt", size_t{100} << 20},
                                     {"just-over.txt", kSettingsFileLimit + 1}}) {
        // A valid "1" is written before the file grows, so a reader that ignored the bound would
        // return 1 and not the default 7.
        ASSERT_TRUE(writeSetting(folder / name, {"1"}));
        fs::resize_file(folder / name, size);
    }
    fs::create_symlink(folder / "huge.txt", folder / "to-huge.txt");
    for (const char* name : {"pipe.txt", "to-pipe.txt", "huge.txt", "just-over.txt", "to-huge.txt"}) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readSettingNumber(folder / name, 7), 7);
        EXPECT_TRUE(readSetting(folder / name).empty());
        EXPECT_FALSE(readLines(folder / name, kSettingsFileLimit));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    ASSERT_TRUE(writeSetting(folder / "full.txt", {"1"}));
    // Exactly at the limit the file is still read. Growing it appends zero bytes after the first
    // line end, so the first line remains "1".
    fs::resize_file(folder / "full.txt", kSettingsFileLimit);
    EXPECT_EQ(readSettingNumber(folder / "full.txt", 7), 1);
}

}  // namespace
}  // namespace velt
