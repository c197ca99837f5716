#include "picture/picture.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

bool writeAll(std::FILE* file, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
           std::fflush(file) == 0 && std::ferror(file) == 0;
}

}  // namespace

PictureResult writePicture(const Picture& picture, PictureFormat format, const char* path) {
    std::string bytes;
    if (format == PictureFormat::SVG) {
        bytes = encodeSvg(picture);
    } else if (!encodePng(picture, bytes)) {
        return PictureResult::NO_FONT;
    }

    if (std::strcmp(path, "-") == 0) {
#ifdef _WIN32
        // Standard output in text mode would turn every byte 10 into 13 10: the
        // picture goes out in binary mode, and the mode is given back afterwards.
        std::fflush(stdout);
        const int mode = _setmode(_fileno(stdout), _O_BINARY);
        const bool written = writeAll(stdout, bytes);
        if (mode != -1) {
            _setmode(_fileno(stdout), mode);
        }
#else
        const bool written = writeAll(stdout, bytes);
#endif
        return written ? PictureResult::WRITTEN : PictureResult::NOT_WRITTEN;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return PictureResult::NOT_WRITTEN;
    }
    const bool written = writeAll(file, bytes);
    const bool closed = std::fclose(file) == 0;
    return written && closed ? PictureResult::WRITTEN : PictureResult::NOT_WRITTEN;
}
