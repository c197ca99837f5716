// Writing pictures: to a file, to standard output, and failing without harm: whatever
// fails, a file already at the name stays as it was and nothing is left beside it.
#include "engine/puzzle.h"
#include "picture/file.h"
#include "picture/picture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>  // getpid, on Windows too

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

Picture samplePicture() {
    resetFakePlatform();
    PuzzleState state{};
    solveDate(state, 10, 3, OPTION_ALLOW_FLIP);
    return drawBoard(placedBoardOf(state.placements, ALL_PIECES, 0x02), PictureCaption{}, 128);
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string expectedBytes(const Picture& picture, PictureFormat format) {
    if (format == PictureFormat::SVG) {
        return encodeSvg(picture);
    }
    std::string bytes;
    EXPECT_TRUE(encodePng(picture, bytes));
    return bytes;
}

// The name as the program gets it: UTF-8, on Windows too.
std::string utf8(const fs::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// A path from a UTF-8 literal, whatever the code page.
fs::path pathOf(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

// What a folder holds, as UTF-8 names in order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(utf8(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The test's name as one part of a path: a parameterised test's name holds a slash.
std::string folderName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

// Each test in a folder of its own, named after the process so that two runs at once
// never share one, emptied first and removed afterwards.
class FolderTest {
protected:
    fs::path directory = fs::temp_directory_path() /
                         ("datumstafel-picture-" + std::to_string(getpid()) + "-" + folderName());
    FolderTest() {
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    ~FolderTest() { fs::remove_all(directory); }
};

class PictureFileTests : public FolderTest, public ::testing::TestWithParam<PictureFormat> {};
class PictureFileSafetyTests : public FolderTest, public ::testing::Test {};

TEST_P(PictureFileTests, WritesTheEncodedPictureToAFile) {
    const Picture picture = samplePicture();
    const fs::path path = directory / "tafel";
    ASSERT_EQ(writePicture(picture, GetParam(), utf8(path).c_str()), PictureResult::WRITTEN);
    EXPECT_EQ(readBytes(path), expectedBytes(picture, GetParam()));
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"tafel"});
}

TEST_P(PictureFileTests, WritesToStandardOutputForADash) {
    const Picture picture = samplePicture();
    const fs::path path = directory / "stdout";
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    ASSERT_NE(std::freopen(path.string().c_str(), "wb", stdout), nullptr);
    const PictureResult result = writePicture(picture, GetParam(), "-");
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    ASSERT_EQ(result, PictureResult::WRITTEN);
    // Byte for byte: no line ends were translated on the way.
    EXPECT_EQ(readBytes(path), expectedBytes(picture, GetParam()));
}

TEST_P(PictureFileTests, FailsWhenTheFolderIsMissing) {
    const fs::path path = directory / "fehlt" / "tafel";
    EXPECT_EQ(writePicture(samplePicture(), GetParam(), utf8(path).c_str()),
              PictureResult::NO_FOLDER);
    EXPECT_TRUE(fs::is_empty(directory));
}

#ifndef _WIN32
TEST_P(PictureFileTests, FailsWhenTheDeviceIsFull) {
    EXPECT_EQ(writePicture(samplePicture(), GetParam(), "/dev/full"), PictureResult::NO_SPACE);
}
#endif

INSTANTIATE_TEST_SUITE_P(Formats, PictureFileTests,
                         ::testing::Values(PictureFormat::PNG, PictureFormat::SVG),
                         [](const ::testing::TestParamInfo<PictureFormat>& format) {
                             return format.param == PictureFormat::PNG ? "Png" : "Svg";
                         });

// Umlauts and spaces reach the file system as themselves, in the folder and the file:
// the name read back from the folder is the name given.
TEST_F(PictureFileSafetyTests, WritesUnderTheNameAsGiven) {
    const Picture picture = samplePicture();
    const std::string bytes = encodeSvg(picture);
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {
        {"", "Tafel März.svg"},
        {"Jürgen", "tafel.svg"},
        {"Bilder von Jürgen", "Übung 1 – Döner.svg"},
    };
    for (const auto& named : cases) {
        SCOPED_TRACE(std::string(named.folder) + " / " + named.file);
        const fs::path folder = directory / pathOf(named.folder);
        fs::create_directories(folder);
        ASSERT_EQ(
            writePicture(picture, PictureFormat::SVG, utf8(folder / pathOf(named.file)).c_str()),
            PictureResult::WRITTEN);
        const std::vector<std::string> names = namesIn(folder);
        ASSERT_NE(std::find(names.begin(), names.end(), named.file), names.end());
        EXPECT_EQ(readBytes(folder / pathOf(named.file)), bytes);
        fs::remove(folder / pathOf(named.file));
    }
    EXPECT_EQ(namesIn(directory), (std::vector<std::string>{"Bilder von Jürgen", "Jürgen"}));
}

// The new picture takes the place of a longer file: none of the old bytes remain.
TEST_F(PictureFileSafetyTests, ReplacesAFileThatIsThere) {
    const fs::path path = directory / "tafel.svg";
    writeBytes(path, std::string(100000, 'x'));
    ASSERT_EQ(writeFileBytes("neu", utf8(path).c_str()), PictureResult::WRITTEN);
    EXPECT_EQ(readBytes(path), "neu");
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"tafel.svg"});
}

// A name that cannot be written gets its reason, and the folder is left as it was.
TEST_F(PictureFileSafetyTests, NamesWhyANameCannotBeWritten) {
    fs::create_directories(directory / pathOf("Jürgen"));
    writeBytes(directory / "tafel.png", "alt");
    const std::string longPart(300, 'x');
    const struct {
        std::string name;  // below the test's folder
        PictureResult result;
    } cases[] = {
        {"fehlt/tafel.png", PictureResult::NO_FOLDER},
        {"tafel.png/bild.png", PictureResult::NO_FOLDER},  // a file taken for a folder
        {"Jürgen", PictureResult::IS_FOLDER},
        {"Jürgen/", PictureResult::IS_FOLDER},
        {longPart + ".png", PictureResult::NAME_TOO_LONG},
        {"Jürgen/" + longPart + "/tafel.png", PictureResult::NAME_TOO_LONG},
#ifdef _WIN32
        // Parts of a fair length, but together beyond what Windows programs open.
        {std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c'),
         PictureResult::NAME_TOO_LONG},
#endif
    };
    for (const auto& named : cases) {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(writeFileBytes("neu", utf8(directory / pathOf(named.name)).c_str()),
                  named.result);
        EXPECT_EQ(namesIn(directory), (std::vector<std::string>{"Jürgen", "tafel.png"}));
        EXPECT_TRUE(fs::is_empty(directory / pathOf("Jürgen")));
        EXPECT_EQ(readBytes(directory / "tafel.png"), "alt");
    }
}

// A writer that gets half of the bytes out, then finds the disk full.
PictureResult failHalfway(FileHandle file, std::string_view part) {
    const PictureResult half = writeWholePart(file, part.substr(0, part.size() / 2));
    return half == PictureResult::WRITTEN ? PictureResult::NO_SPACE : half;
}

// A failure in the middle of writing leaves the old file whole and no fragment,
// whether there was a file of that name or not.
TEST_F(PictureFileSafetyTests, KeepsTheOldFileWhenAWriteFailsMidway) {
    const std::string bytes = encodeSvg(samplePicture());
    const fs::path old = directory / pathOf("alte Tafel.svg");
    writeBytes(old, "alt");
    EXPECT_EQ(writeFileBytes(bytes, utf8(old).c_str(), failHalfway), PictureResult::NO_SPACE);
    EXPECT_EQ(readBytes(old), "alt");
    const fs::path fresh = directory / "neu.svg";
    EXPECT_EQ(writeFileBytes(bytes, utf8(fresh).c_str(), failHalfway), PictureResult::NO_SPACE);
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"alte Tafel.svg"});
}

#ifndef _WIN32
// The superuser may write any file, so a test run as root (as CI runs them) asks as a
// user of no rights: the real and effective user become nobody's for as long as this
// lives, and the saved one stays root, so that root comes back after it.
class AsNobody {
public:
    AsNobody() : root(geteuid() == 0) { dropped = root && setresuid(NOBODY, NOBODY, 0) == 0; }
    ~AsNobody() {
        if (dropped) {
            EXPECT_EQ(setresuid(0, 0, 0), 0) << "root did not come back";
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

    bool asked() const { return !root || dropped; }  // by a user the permissions hold for

private:
    static constexpr uid_t NOBODY = 65534;
    bool root;
    bool dropped = false;
};
#endif

// A file that may not be written is not replaced either.
TEST_F(PictureFileSafetyTests, KeepsAFileThatMayNotBeWritten) {
    const fs::path path = directory / "tafel.svg";
    writeBytes(path, "alt");
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The folder may be written by anyone, so it is the file's own permission alone that
    // keeps it: a new file beside it could be made and renamed over it.
    fs::permissions(directory, fs::perms::all, fs::perm_options::add);
    {
#ifndef _WIN32
        const AsNobody user;
        ASSERT_TRUE(user.asked()) << "root could not take a user's rights";
#endif
        EXPECT_EQ(writeFileBytes("neu", utf8(path).c_str()), PictureResult::NO_PERMISSION);
    }
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(readBytes(path), "alt");
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"tafel.svg"});
}

#ifndef _WIN32
// A file replaced is the file it was: its owner and group, its permissions less setuid
// and setgid, its other names. Where a new file could not keep that, the old one is
// written over in place (the same file afterwards); otherwise it is a new file.
TEST_F(PictureFileSafetyTests, KeepsWhatBelongsToTheFile) {
    constexpr uid_t NOBODY = 65534;
    const struct {
        const char* what;
        mode_t mode;        // of the old file
        uid_t owner;        // of the old file
        mode_t folderMode;  // of its folder
        bool byNobody;      // written by a user of no rights, else by whoever runs this
        bool secondName;    // the old file has a second name in the folder
        mode_t modeAfter;
        bool inPlace;
    } cases[] = {
        {"setuid and setgid", 06755, 0, 0755, false, false, 0755, false},
        {"a user's file, written by root", 0640, NOBODY, 0755, false, false, 0640, false},
        {"a second name", 0644, 0, 0755, false, true, 0644, true},
        {"another's file in a folder anyone may write", 0666, 0, 0777, true, false, 0666, true},
        {"a file anyone may write in a read-only folder", 0666, NOBODY, 0555, true, false, 0666,
         true},
    };
    for (const auto& kept : cases) {
        SCOPED_TRACE(kept.what);
        if (geteuid() != 0 && (kept.owner != geteuid() || kept.byNobody)) {
            continue;  // owners only root can give
        }
        const uid_t owner = kept.owner == 0 ? geteuid() : kept.owner;
        const fs::path folder = directory / "ordner";
        fs::create_directory(folder);
        const fs::path path = folder / "tafel.svg";
        writeBytes(path, std::string(1000, 'x'));
        ASSERT_EQ(chown(path.c_str(), owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(chmod(path.c_str(), kept.mode), 0);
        if (kept.secondName) {
            fs::create_hard_link(path, folder / "zweiter.svg");
        }
        ASSERT_EQ(chmod(folder.c_str(), kept.folderMode), 0);
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        PictureResult result = PictureResult::NOT_WRITTEN;
        if (kept.byNobody) {
            const AsNobody user;
            ASSERT_TRUE(user.asked());
            result = writeFileBytes("neu", path.c_str());
        } else {
            result = writeFileBytes("neu", path.c_str());
        }
        EXPECT_EQ(result, PictureResult::WRITTEN);
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(readBytes(path), "neu");
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode & 07777, kept.modeAfter);
        EXPECT_EQ(after.st_ino == before.st_ino, kept.inPlace);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        if (kept.secondName) {
            EXPECT_EQ(readBytes(folder / "zweiter.svg"), "neu");
        }
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        EXPECT_EQ(namesIn(folder).size(), kept.secondName ? 2u : 1u);
        fs::remove_all(folder);
    }
}

// The new file is made in the folder of the name, which may take one where the folder
// above it does not, and where the process works; the picture is the writer's file.
TEST_F(PictureFileSafetyTests, MakesTheNewFileInTheNamesFolder) {
    const fs::path folder = directory / "bilder";
    fs::create_directory(folder);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(directory.c_str(), 0555), 0);
    const fs::path former = fs::current_path();
    fs::current_path(folder);
    PictureResult byPath = PictureResult::NOT_WRITTEN;
    PictureResult byName = PictureResult::NOT_WRITTEN;
    {
        const AsNobody user;
        ASSERT_TRUE(user.asked());
        byPath = writeFileBytes("neu", (folder / "tafel.svg").c_str());
        byName = writeFileBytes("neu", "blatt.svg");
    }
    fs::current_path(former);
    ASSERT_EQ(chmod(directory.c_str(), 0755), 0);
    EXPECT_EQ(byPath, PictureResult::WRITTEN);
    EXPECT_EQ(byName, PictureResult::WRITTEN);
    EXPECT_EQ(readBytes(folder / "tafel.svg"), "neu");
    EXPECT_EQ(readBytes(folder / "blatt.svg"), "neu");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"blatt.svg", "tafel.svg"}));
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"bilder"});
}
#endif

// A symbolic link to a file (libstdc++ makes none on Windows); false when it failed.
bool makeLink(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
    constexpr DWORD ALLOW_UNPRIVILEGED = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    return CreateSymbolicLinkW(link.c_str(), target.c_str(), ALLOW_UNPRIVILEGED) != 0;
#else
    std::error_code error;
    fs::create_symlink(target, link, error);
    return !error;
#endif
}

bool isLink(const fs::path& path) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    return fs::is_symlink(path);
#endif
}

// A symbolic link at the name gives way to the picture; what it pointed to is untouched.
TEST_F(PictureFileSafetyTests, ReplacesALinkInsteadOfWritingThroughIt) {
    const fs::path target = directory / "ziel.txt";
    const fs::path link = directory / "tafel.svg";
    writeBytes(target, "alt");
    if (!makeLink(target, link) || !isLink(link)) {
        // Wine 8 answers CreateSymbolicLinkW with success and makes nothing.
        GTEST_SKIP() << "the system makes no symbolic links";
    }
    ASSERT_EQ(readBytes(link), "alt");
    ASSERT_EQ(writeFileBytes("neu", utf8(link).c_str()), PictureResult::WRITTEN);
    EXPECT_FALSE(isLink(link));
    EXPECT_EQ(readBytes(link), "neu");
    EXPECT_EQ(readBytes(target), "alt");
    EXPECT_EQ(namesIn(directory), (std::vector<std::string>{"tafel.svg", "ziel.txt"}));
}

// A reader that closed the pipe is told apart from other failures, as it is natively.
TEST_F(PictureFileSafetyTests, NamesAClosedPipeOnStandardOutput) {
    int ends[2];
#ifdef _WIN32
    ASSERT_EQ(_pipe(ends, 4096, _O_BINARY), 0);
#else
    ASSERT_EQ(pipe(ends), 0);
    const auto formerHandler = std::signal(SIGPIPE, SIG_IGN);
#endif
    close(ends[0]);
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    dup2(ends[1], fileno(stdout));
    close(ends[1]);
    const PictureResult result = writeFileBytes(std::string(10000, 'x'), "-");
    dup2(saved, fileno(stdout));
    close(saved);
#ifndef _WIN32
    std::signal(SIGPIPE, formerHandler);
#endif
    EXPECT_EQ(result, PictureResult::RECEIVER_GONE);
}

#ifdef _WIN32

// A writer that ends its process halfway, as the task manager would.
PictureResult endHalfway(FileHandle file, std::string_view part) {
    writeWholePart(file, part.substr(0, part.size() / 2));
    TerminateProcess(GetCurrentProcess(), 7);
    return PictureResult::NOT_WRITTEN;
}

// A process ended while it writes leaves the old file as it was and nothing beside it:
// the new file is marked to go with the process until it is whole. The death test's
// process is one of its own here, with a folder of its own, so it is told this one's.
TEST_F(PictureFileSafetyTests, LeavesNothingWhenTheProcessEndsMidway) {
    const std::string bytes(1 << 20, 'x');
    const fs::path old = directory / "tafel.svg";
    writeBytes(old, "alt");
    // The death test's process runs this far too, and keeps the folder it was given.
    if (std::getenv("DATUMSTAFEL_TEST_FOLDER") == nullptr) {
        _putenv_s("DATUMSTAFEL_TEST_FOLDER", utf8(directory).c_str());
    }
    for (const char* name : {"tafel.svg", "neu.svg"}) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                fs::remove_all(directory);
                const fs::path folder = pathOf(std::getenv("DATUMSTAFEL_TEST_FOLDER"));
                writeFileBytes(bytes, utf8(folder / name).c_str(), endHalfway);
            },
            ::testing::ExitedWithCode(7), "");
        EXPECT_EQ(readBytes(old), "alt");
        EXPECT_EQ(namesIn(directory), std::vector<std::string>{"tafel.svg"});
    }
}

// A device name is written to, not replaced by a file.
TEST_F(PictureFileSafetyTests, WritesToADevice) {
    const fs::path former = fs::current_path();
    fs::current_path(directory);
    const PictureResult result = writeFileBytes("neu", "NUL");
    fs::current_path(former);
    EXPECT_EQ(result, PictureResult::WRITTEN);
    EXPECT_TRUE(fs::is_empty(directory));
}

#else

// A pipe by name is written to as it is (as a device is): it gets the bytes and stays
// a pipe.
TEST_F(PictureFileSafetyTests, WritesToADevice) {
    const fs::path pipe = directory / "leitung";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writeFileBytes("neu", pipe.c_str()), PictureResult::WRITTEN);
    char got[8] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 3);
    close(reader);
    EXPECT_EQ(std::string(got), "neu");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// Standard output, whatever it is, by a name that leads there through the system's
// links, or through one of the folder's own: written through, after what standard
// output holds, and the links kept.
TEST_F(PictureFileSafetyTests, WritesThroughALinkToADescriptor) {
    const fs::path toOutput = directory / "ausgabe.png";
    const fs::path toNull = directory / "nichts.png";
    fs::create_symlink("/proc/self/fd/1", toOutput);
    fs::create_symlink("/dev/null", toNull);
    const std::string names[] = {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", toOutput};
    for (const bool intoPipe : {true, false}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name + (intoPipe ? " into a pipe" : " into a file"));
            const fs::path file = directory / "stdout";
            int ends[2] = {-1, -1};
            if (intoPipe) {
                ASSERT_EQ(pipe(ends), 0);
            } else {
                writeBytes(file, "Text\n");
                ends[1] = open(file.c_str(), O_WRONLY | O_APPEND);
                ASSERT_GE(ends[1], 0);
            }
            std::fflush(stdout);
            const int saved = dup(STDOUT_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            close(ends[1]);
            const PictureResult result = writeFileBytes("neu", name.c_str());
            dup2(saved, STDOUT_FILENO);
            close(saved);
            EXPECT_EQ(result, PictureResult::WRITTEN);
            if (intoPipe) {
                char got[8] = {};
                EXPECT_EQ(read(ends[0], got, sizeof got), 3);
                close(ends[0]);
                EXPECT_EQ(std::string(got), "neu");
            } else {
                EXPECT_EQ(readBytes(file), "Text\nneu");  // after what was there
                fs::remove(file);
            }
            EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
            EXPECT_TRUE(fs::is_symlink(toOutput));
        }
    }
    EXPECT_EQ(writeFileBytes("neu", toNull.c_str()), PictureResult::WRITTEN);
    EXPECT_TRUE(fs::is_symlink(toNull));
    // A file open here, but not as a stream: written from its start, cut to the bytes.
    const fs::path held = directory / "offen.png";
    writeBytes(held, std::string(1000, 'x'));
    const int descriptor = open(held.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(writeFileBytes("neu", ("/proc/self/fd/" + std::to_string(descriptor)).c_str()),
              PictureResult::WRITTEN);
    close(descriptor);
    EXPECT_EQ(readBytes(held), "neu");
    EXPECT_EQ(namesIn(directory),
              (std::vector<std::string>{"ausgabe.png", "nichts.png", "offen.png"}));
}

// The signal that ends the process halfway through its write.
int endingSignal = 0;

PictureResult endHalfway(FileHandle file, std::string_view part) {
    const PictureResult half = writeWholePart(file, part.substr(0, part.size() / 2));
    std::raise(endingSignal);
    return half;
}

// A process ended while it writes leaves the old file as it was and nothing beside it:
// the new file has no name where the file system allows, and where it has one an ending
// signal removes it first. Only SIGKILL, which nothing can meet, leaves a named one.
TEST_F(PictureFileSafetyTests, LeavesNothingWhenTheProcessEndsMidway) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child writes in this test's folder
    const std::string bytes(1 << 20, 'x');
    const fs::path old = directory / "tafel.svg";
    const fs::path fresh = directory / "neu.svg";
    writeBytes(old, "alt");
    for (const bool named : {false, true}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGKILL}) {
            if (named && signal == SIGKILL) {
                continue;
            }
            SCOPED_TRACE(std::string(named ? "named at once, " : "unnamed, ") + strsignal(signal));
            for (const fs::path& path : {old, fresh}) {
                EXPECT_EXIT(
                    {
                        namedAtOnce = named;
                        endingSignal = signal;
                        writeFileBytes(bytes, path.c_str(), endHalfway);
                        std::_Exit(0);
                    },
                    ::testing::KilledBySignal(signal), "");
                EXPECT_EQ(readBytes(old), "alt");
                EXPECT_EQ(namesIn(directory), std::vector<std::string>{"tafel.svg"});
            }
        }
    }
}

// The system itself stops the write midway (a limit on the size of files): the old
// file stays, no fragment is left.
TEST_F(PictureFileSafetyTests, KeepsTheOldFileWhenTheSystemStopsTheWrite) {
    const fs::path old = directory / "tafel.svg";
    writeBytes(old, "alt");
    rlimit former{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &former), 0);
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = former;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const PictureResult result = writeFileBytes(std::string(10000, 'x'), old.c_str());
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerHandler);
    EXPECT_EQ(result, PictureResult::TOO_LARGE);
    EXPECT_EQ(readBytes(old), "alt");
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"tafel.svg"});
}

// A new picture gets the permissions of a new file; one that replaces a file keeps
// that file's.
TEST_F(PictureFileSafetyTests, GivesTheFileThePermissionsItWouldHave) {
    const mode_t mask = umask(022);
    const fs::path fresh = directory / "neu.svg";
    ASSERT_EQ(writeFileBytes("neu", fresh.c_str()), PictureResult::WRITTEN);
    const fs::path old = directory / "alt.svg";
    writeBytes(old, "alt");
    ASSERT_EQ(chmod(old.c_str(), 0640), 0);
    ASSERT_EQ(writeFileBytes("neu", old.c_str()), PictureResult::WRITTEN);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    ASSERT_EQ(stat(old.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

#endif

TEST(PictureFilePngTests, DecodesToTheRasterAtTheGivenSize) {
    const PictureCaption caption{1, 6, false, PictureSubject::NO_COVER, 0, 0, 0};
    const Picture picture = drawBoard(PlacedBoard{}, caption, 200);
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(rasterize(picture, pixels));
    const DecodedImage image = pngRoundTrip(picture);
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 200 + captionHeight(caption, 200));
    EXPECT_EQ(image.pixels, pixels);
}

}  // namespace
