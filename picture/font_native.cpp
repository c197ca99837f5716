#include "picture/font.h"

#include "look/label_font.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>

namespace {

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

// The file and the index in it of the face fontconfig gives for pattern, if it is
// TrueType (which stb_truetype reads); false when it gives none.
bool readMatch(FcConfig* config, FcPattern* pattern, FontFile& font) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match == nullptr) {
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* format = nullptr;
    int index = 0;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                       FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                       std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0 &&
                       FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch &&
                       readFile(reinterpret_cast<const char*>(file), font.bytes);
    if (found) {
        font.face.clear();
        font.index = index;
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

bool loadPictureFont(FontFile& font) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return false;
    }
    // The face Wine gives the window's labels, or what the system puts in its place:
    // a regular sans-serif face.
    FcPattern* pattern = FcPatternCreate();
    bool loaded = false;
    if (pattern != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(LABEL_FACE_WINE));
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        loaded = readMatch(config, pattern, font);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return loaded;
}
