#include "picture/file.h"

#include "picture/file_platform.h"

#include <cstring>
#include <string>

PictureResult writeFileBytes(std::string_view bytes, const char* path, PartWriter writePart) {
    return std::strcmp(path, "-") == 0 ? writeStandardOutput(bytes, writePart)
                                       : writeNamed(bytes, path, writePart);
}

PictureResult writePicture(const Picture& picture, PictureFormat format, const char* path) {
    std::string bytes;
    if (format == PictureFormat::SVG) {
        bytes = encodeSvg(picture);
    } else if (!encodePng(picture, bytes)) {
        return PictureResult::NO_FONT;
    }
    return writeFileBytes(bytes, path, writeWholePart);
}
