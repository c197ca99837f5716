#include "picture/font.h"

#include <cstdio>

namespace {

// Liberation Sans has Arial's metrics, as the window's font on Windows; DejaVu Sans
// is there on nearly every Debian machine.
constexpr const char* FONT_PATHS[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool readFile(const char* path, std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    bytes.clear();
    unsigned char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    const bool ok = std::ferror(file) == 0 && !bytes.empty();
    std::fclose(file);
    return ok;
}

}  // namespace

bool loadPictureFont(FontFile& font) {
    for (const char* path : FONT_PATHS) {
        if (readFile(path, font.bytes)) {
            font.face.clear();
            return true;
        }
    }
    return false;
}
