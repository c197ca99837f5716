// Writing a picture file natively: the new file made beside the name and renamed onto
// it.
#include "picture/file_platform.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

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
    case EPIPE:
        return PictureResult::RECEIVER_GONE;
    default:
        return PictureResult::NOT_WRITTEN;
    }
}

PictureResult writeDevice(std::string_view bytes, const char* path, PartWriter writePart) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) {
        return faultOf(errno);
    }
    const PictureResult result = writePart(file, bytes);
    ::close(file);
    return result;
}

// The folder a name lies in, as a prefix for a name beside it.
std::string folderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? std::string() : std::string(path, slash + 1);
}

// The permissions a file made by open(path, O_CREAT, 0666) would get.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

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
        return writeDevice(bytes, path, writePart);
    }
    if (exists && S_ISREG(target.st_mode) && ::access(path, W_OK) != 0) {
        return faultOf(errno);
    }

    std::string temporary = folderOf(path) + ".datumstafel-XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        return faultOf(errno);
    }
    // The new file takes the place of the old one with its permissions, or with those a
    // new file gets; mkstemp makes it readable by its owner alone.
    const mode_t mode = exists && S_ISREG(target.st_mode) ? target.st_mode & 07777 : newFileMode();
    PictureResult result = ::fchmod(file, mode) == 0 ? PictureResult::WRITTEN : faultOf(errno);
    if (result == PictureResult::WRITTEN) {
        result = writePart(file, bytes);
    }
    if (result == PictureResult::WRITTEN && ::fsync(file) != 0) {
        result = faultOf(errno);
    }
    if (::close(file) != 0 && result == PictureResult::WRITTEN) {
        result = faultOf(errno);
    }
    if (result == PictureResult::WRITTEN && std::rename(temporary.c_str(), path) != 0) {
        result = faultOf(errno);
    }
    if (result != PictureResult::WRITTEN) {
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
