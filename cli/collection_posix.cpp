// The collection's file natively: mkdir, flock on the lock file, and a new file
// written, synced and renamed over the old one, its folder synced after.
#include "cli/collection_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

// Provides the folder, the lock, the reading and the replacement of a file through POSIX calls.
// Nothing here checks that the lock is held, so a caller that changes the text has to lock, read,
// replace and unlock in that order. A failure travels as an errno value that reasonOf turns into a
// sentence, and it is saved before any clean-up call that could overwrite it.
const char PATH_SEPARATOR = '/';

namespace {

std::string reasonOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Kein Recht dazu.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT:
        return "Kein Platz mehr auf dem Datenträger.";
    case ENOTDIR:
        return "Ein Teil des Pfads ist kein Ordner.";
    case EISDIR:
        return "Das ist ein Ordner.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case EEXIST:
        return "Dort liegt schon etwas anderes als ein Ordner.";
    case ELOOP:
        return "Der Pfad führt im Kreis.";
    default:
        return "Das System meldet Fehler " + std::to_string(error) + ".";
    }
}

bool failed(std::string& reason) {
    reason = reasonOf(errno);
    return false;
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A write may take fewer bytes than asked, so the view shrinks by what was taken until it is
// empty. A write that takes nothing sets no errno; it is given ENOSPC so that replaceFile does not
// report a stale error.
bool writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? ENOSPC : errno;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool makeFolder(const std::string& folder, std::string& reason) {
    if (isFolder(folder)) {
        return true;
    }
    // Each folder from the top down, as mkdir -p; a data folder is the user's alone.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        // For /home/a/x the parts are /home, /home/a and /home/a/x; the search starts at 1 to step
        // over the root's slash. EEXIST passes even for a plain file, because the check after the
        // loop decides.
        const std::string part = folder.substr(0, end);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return failed(reason);
        }
        if (end == std::string::npos) {
            break;
        }
    }
    if (!isFolder(folder)) {
        errno = isFolder(folder.substr(0, folder.rfind('/'))) ? EEXIST : ENOTDIR;
        return failed(reason);
    }
    return true;
}

bool readWholeFile(const std::string& path, bool& exists, std::string& text, std::string& reason) {
    text.clear();
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        exists = false;
        // A missing folder gives ENOENT as well, so a collection not begun yet reads as an empty
        // text without a failure.
        return errno == ENOENT ? true : failed(reason);
    }
    exists = true;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            close(file);
            reason = reasonOf(error);
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(file);
    return true;
}

bool lockFile(const std::string& path, FileLock& lock, std::string& reason) {
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return failed(reason);
    }
    // Waits while another process holds the lock, and starts again when a signal breaks the wait.
    // The lock belongs to the open file and not to its name, so it would not carry over to the new
    // file that replaceFile puts under the collection's name.
    while (flock(file, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            close(file);
            reason = reasonOf(error);
            return false;
        }
    }
    lock.handle = file;
    return true;
}

void unlockFile(FileLock& lock) {
    close(static_cast<int>(lock.handle));  // closing releases the lock
    lock.handle = -1;
}

bool replaceFile(const std::string& path, std::string_view text, std::string& reason) {
    const std::string temporary = path + "." + std::to_string(getpid()) + ".neu";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
        return failed(reason);
    }
    int error = 0;
    // The bytes are synced before the rename; otherwise a crash could leave the name on a file
    // whose text never reached the disk. From here on the first error is kept and later steps do
    // not replace it.
    if (!writeAll(file, text) || fsync(file) != 0) {
        error = errno;
    }
    if (close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        reason = reasonOf(error);
        return false;
    }
    // The new name on the disk too, so that a crash now keeps the new file.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // The rename has already taken effect, so a folder that cannot be opened or synced does not
    // turn the result into a failure.
    if (const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}
