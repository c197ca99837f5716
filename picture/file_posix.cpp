// Writing a picture file natively: the new file made beside the name and renamed onto
// it.
#include "picture/file_platform.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>

namespace {

PictureResult faultOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return PictureResult::NO_FOLDER;
    case EACCES:
    case EPERM:
    case EROFS:
        return PictureResult::NO_PERMISSION;
    case EISDIR:
        return PictureResult::IS_FOLDER;
    case ENAMETOOLONG:
        return PictureResult::NAME_TOO_LONG;
    case ENOSPC:
    case EDQUOT:
        return PictureResult::NO_SPACE;
    case EFBIG:
        return PictureResult::TOO_LARGE;
    case EPIPE:
        return PictureResult::RECEIVER_GONE;
    default:
        return PictureResult::NOT_WRITTEN;
    }
}

bool sameFile(const struct stat& one, int descriptor) {
    struct stat other {};
    return ::fstat(descriptor, &other) == 0 && other.st_dev == one.st_dev &&
           other.st_ino == one.st_ino;
}

// Writes to what path names, followed through its links: a device, a pipe, a terminal,
// or a file open in some process that a link of /proc leads to. No file is made and
// none replaced. The file that is this process's standard output or error is written
// as that stream, after what went there before; another one is written from its start
// and cut to the new length.
PictureResult writeThrough(std::string_view bytes, const char* path, PartWriter writePart) {
    const int file = ::open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return faultOf(errno);
    }
    struct stat status {};
    PictureResult result = ::fstat(file, &status) == 0 ? PictureResult::WRITTEN : faultOf(errno);
    if (result == PictureResult::WRITTEN && S_ISREG(status.st_mode)) {
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            if (sameFile(status, stream)) {
                ::close(file);
                std::fflush(stream == STDOUT_FILENO ? stdout : stderr);
                return writePart(stream, bytes);
            }
        }
    }
    if (result == PictureResult::WRITTEN) {
        result = writePart(file, bytes);
    }
    if (result == PictureResult::WRITTEN && S_ISREG(status.st_mode) &&
        ::ftruncate(file, static_cast<off_t>(bytes.size())) != 0) {
        result = faultOf(errno);
    }
    ::close(file);
    return result;
}

// The folder a name lies in, as a prefix for a name beside it.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether the way from path to what it names passes a link in /proc: a process's
// descriptor, as /dev/stdout leads to /proc/self/fd/1 and that to whatever standard
// output is. Such a link is the system's, not a name the picture may take.
bool throughDescriptor(const char* path) {
    std::string name = path;
    for (int link = 0; link < 40; ++link) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return false;
        }
        const std::string folder = folderOf(name);
        struct statfs system {};
        if (::statfs(folder.empty() ? "." : folder.c_str(), &system) == 0 &&
            system.f_type == PROC_SUPER_MAGIC) {
            return true;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
            return false;
        }
        name = target[0] == '/' ? std::string(target, static_cast<std::size_t>(length))
                                : folder + std::string(target, static_cast<std::size_t>(length));
    }
    return false;
}

// The permissions a file made by open(path, O_CREAT, 0666) would get.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The signals that end the process by default and that a handler may meet: while the
// new file has a name, they remove it first.
constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// Writes over the regular file at path, which lstat found as old: from its start, cut
// to the new length, so that it stays the file it was, with its owner, its other names
// and all. Room for the bytes is taken first where the file system can, so that a disk
// filling up stops the write before the old bytes are touched.
PictureResult writeInPlace(std::string_view bytes, const char* path, PartWriter writePart,
                           const struct stat& old) {
    const int file = ::open(path, O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) {
        return faultOf(errno);
    }
    struct stat status {};
    PictureResult result = ::fstat(file, &status) == 0 ? PictureResult::WRITTEN : faultOf(errno);
    if (result == PictureResult::WRITTEN &&
        (status.st_dev != old.st_dev || status.st_ino != old.st_ino)) {
        result = PictureResult::NOT_WRITTEN;  // another file took the name meanwhile
    }
    if (result == PictureResult::WRITTEN && !bytes.empty() &&
        ::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        result = faultOf(errno);
    }
    // An ending signal waits until the file is whole again.
    sigset_t signals{};
    sigset_t formerMask{};
    sigemptyset(&signals);
    for (const int signal : ENDING_SIGNALS) {
        sigaddset(&signals, signal);
    }
    ::sigprocmask(SIG_BLOCK, &signals, &formerMask);
    if (result == PictureResult::WRITTEN) {
        result = writePart(file, bytes);
    }
    if (result == PictureResult::WRITTEN &&
        ::ftruncate(file, static_cast<off_t>(bytes.size())) != 0) {
        result = faultOf(errno);
    }
    ::sigprocmask(SIG_SETMASK, &formerMask, nullptr);
    if (result == PictureResult::WRITTEN && ::fsync(file) != 0) {
        result = faultOf(errno);
    }
    if (::close(file) != 0 && result == PictureResult::WRITTEN) {
        result = faultOf(errno);
    }
    return result;
}

// Gives the new file the old one's owner and group, where they differ from its own;
// false when the writer may not.
bool takeOwner(int file, const struct stat& old) {
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        return false;
    }
    return (status.st_uid == old.st_uid && status.st_gid == old.st_gid) ||
           ::fchown(file, old.st_uid, old.st_gid) == 0;
}

// The name of the new file while it has one, for the handler: set before the name is
// made (with the signals held), cleared once it is the picture's or gone.
char pendingName[PATH_MAX + 32];
volatile std::sig_atomic_t pendingNamed = 0;

extern "C" void removePending(int signal) {
    if (pendingNamed != 0) {
        ::unlink(pendingName);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);  // delivered with its default action once this returns
}

// While it lives, the ending signals that have their default action remove the new
// file before they end the process; those the process ignores or handles stay as they
// are. hold() keeps them back until release(), for steps that must not be cut.
class SignalGuard {
public:
    SignalGuard() {
        sigemptyset(&signals);
        for (const int signal : ENDING_SIGNALS) {
            sigaddset(&signals, signal);
        }
        for (std::size_t index = 0; index < std::size(ENDING_SIGNALS); ++index) {
            struct sigaction action {};
            action.sa_handler = removePending;
            action.sa_mask = signals;
            ::sigaction(ENDING_SIGNALS[index], nullptr, &former[index]);
            set[index] = (former[index].sa_flags & SA_SIGINFO) == 0 &&
                         former[index].sa_handler == SIG_DFL &&
                         ::sigaction(ENDING_SIGNALS[index], &action, nullptr) == 0;
        }
    }
    ~SignalGuard() {
        release();
        pendingNamed = 0;
        for (std::size_t index = 0; index < std::size(ENDING_SIGNALS); ++index) {
            if (set[index]) {
                ::sigaction(ENDING_SIGNALS[index], &former[index], nullptr);
            }
        }
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    void hold() { held = ::sigprocmask(SIG_BLOCK, &signals, &formerMask) == 0; }
    void release() {
        if (held) {
            ::sigprocmask(SIG_SETMASK, &formerMask, nullptr);
            held = false;
        }
    }

private:
    sigset_t signals{};
    sigset_t formerMask{};
    bool held = false;
    struct sigaction former[std::size(ENDING_SIGNALS)]{};
    bool set[std::size(ENDING_SIGNALS)] = {};
};

// Notes name as the new file's, for the handler; false when it is too long to.
bool notePending(const std::string& name) {
    if (name.size() >= sizeof pendingName) {
        return false;
    }
    std::memcpy(pendingName, name.c_str(), name.size() + 1);
    pendingNamed = 1;
    return true;
}

// A new file in folder ("" for the working one) that has no name yet, where the file
// system makes such files (O_TMPFILE): no end of the process can leave it behind. -1
// and errno as open leaves it; EOPNOTSUPP where the file system makes none.
int createUnnamed(const std::string& folder) {
    if (namedAtOnce) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int file =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0 && (errno == EISDIR || errno == EINVAL)) {
        errno = EOPNOTSUPP;  // a kernel or file system without unnamed files
    }
    return file;
}

// Gives the unnamed file the name name; false and errno when it cannot (EEXIST when
// the name is taken). By its link in /proc, which any user may follow, else by the
// descriptor itself, which needs more rights.
bool nameUnnamed(int file, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    return errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0 &&
           ::linkat(file, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// A name beside the picture's that no file has: ".datumstafel-" with the process and a
// count.
std::string besideName(const std::string& folder, int attempt) {
    return folder + ".datumstafel-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

}  // namespace

bool namedAtOnce = false;

PictureResult writeNamed(std::string_view bytes, const char* path, PartWriter writePart) {
    struct stat target {};
    const bool exists = ::lstat(path, &target) == 0;
    if (!exists && errno != ENOENT) {
        return faultOf(errno);
    }
    if (exists && S_ISDIR(target.st_mode)) {
        return PictureResult::IS_FOLDER;
    }
    if (exists && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
        return writeThrough(bytes, path, writePart);
    }
    // A link is written through when it leads to a device, a pipe or a terminal, or to
    // a file by way of a process's descriptor; a link to a file of a name of its own,
    // or to nothing, gives way to the picture.
    struct stat followed {};
    if (exists && S_ISLNK(target.st_mode) && ::stat(path, &followed) == 0 &&
        !S_ISDIR(followed.st_mode) && (!S_ISREG(followed.st_mode) || throughDescriptor(path))) {
        return writeThrough(bytes, path, writePart);
    }
    // A file is replaced as it was: its owner and group, its permissions (less setuid
    // and setgid, which are not the picture's to carry). Where a new file cannot be all
    // of that, the old one is written over instead: when it has other names too, when
    // its owner cannot be given to a new file, when the folder takes no new file.
    const bool replacing = exists && S_ISREG(target.st_mode);
    if (replacing && ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
        return faultOf(errno);
    }
    if (replacing && target.st_nlink > 1) {
        return writeInPlace(bytes, path, writePart, target);
    }

    // A file larger than the process may write is not begun: SIGXFSZ would end it.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        bytes.size() > limit.rlim_cur) {
        return PictureResult::TOO_LARGE;
    }
    SignalGuard guard;
    const std::string folder = folderOf(path);
    std::string temporary;  // the new file's name while it has one beside the picture's
    int file = createUnnamed(folder);
    if (file < 0 && errno == EOPNOTSUPP) {
        // A named file at once, its name noted for the handler before a signal may come.
        guard.hold();
        temporary = folder + ".datumstafel-XXXXXX";
        file = ::mkstemp(temporary.data());
        if (file < 0) {
            temporary.clear();
        } else if (!notePending(temporary)) {
            ::close(file);
            ::unlink(temporary.c_str());
            file = -1;
            temporary.clear();
            errno = ENAMETOOLONG;
        }
        guard.release();
    }
    if (file < 0) {
        if (replacing && (errno == EACCES || errno == EPERM)) {
            return writeInPlace(bytes, path, writePart, target);
        }
        return faultOf(errno);
    }
    if (replacing && !takeOwner(file, target)) {
        ::close(file);
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        return writeInPlace(bytes, path, writePart, target);
    }
    // The new file is readable by its owner alone so far; a name of no file before gets
    // the permissions a new file gets.
    const mode_t mode = replacing ? target.st_mode & 01777 : newFileMode();
    PictureResult result = ::fchmod(file, mode) == 0 ? PictureResult::WRITTEN : faultOf(errno);
    if (result == PictureResult::WRITTEN) {
        result = writePart(file, bytes);
    }
    if (result == PictureResult::WRITTEN && ::fsync(file) != 0) {
        result = faultOf(errno);
    }
    // The unnamed file takes the picture's name at once where no file has it; otherwise
    // a name beside it first, and that is renamed onto the picture's.
    bool named = false;
    if (result == PictureResult::WRITTEN && temporary.empty()) {
        if (!exists && nameUnnamed(file, path)) {
            named = true;
        } else if (exists || errno == EEXIST) {
            for (int attempt = 0; attempt < 100 && temporary.empty(); ++attempt) {
                guard.hold();
                const std::string beside = besideName(folder, attempt);
                if (!notePending(beside)) {
                    errno = ENAMETOOLONG;
                } else if (nameUnnamed(file, beside)) {
                    temporary = beside;
                } else {
                    pendingNamed = 0;
                }
                guard.release();
                if (temporary.empty() && errno != EEXIST) {
                    break;
                }
            }
            if (temporary.empty()) {
                result = faultOf(errno);
            }
        } else {
            result = faultOf(errno);
        }
    }
    if (::close(file) != 0 && result == PictureResult::WRITTEN) {
        result = faultOf(errno);
    }
    if (result == PictureResult::WRITTEN && !named && std::rename(temporary.c_str(), path) != 0) {
        result = faultOf(errno);
    }
    if (result != PictureResult::WRITTEN && !temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    return result;
}

PictureResult writeStandardOutput(std::string_view bytes, PartWriter writePart) {
    std::fflush(stdout);
    return writePart(STDOUT_FILENO, bytes);
}

PictureResult writeWholePart(FileHandle file, std::string_view part) {
    std::size_t done = 0;
    while (done < part.size()) {
        const ssize_t written = ::write(file, part.data() + done, part.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return faultOf(errno);
        }
        if (written == 0) {
            return PictureResult::NO_SPACE;
        }
        done += static_cast<std::size_t>(written);
    }
    return PictureResult::WRITTEN;
}
