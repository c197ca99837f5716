/*
 * Asks fontconfig for a regular, upright sans-serif face and reads its whole TrueType file into
 * memory. loadPictureFont first has openFontconfig fill the shared table fc with the library's
 * functions; readMatch then completes the pattern, matches it and loads the file. The calls
 * through fc are valid only after openFontconfig has returned true. Because the library is opened
 * at run time, a system without it yields false here instead of a program that cannot start.
 */
#include "picture/font.h"

#include "look/label_font.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>

#include <dlfcn.h>

namespace {

// The calls of fontconfig this file makes, from its library opened at the first PNG.
struct Fontconfig {
    // decltype takes the signatures from the header without using the functions, so the program
    // needs no link to the library.
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
    decltype(&FcConfigDestroy) configDestroy;
    decltype(&FcPatternCreate) patternCreate;
    decltype(&FcPatternDestroy) patternDestroy;
    decltype(&FcPatternAddString) patternAddString;
    decltype(&FcPatternAddInteger) patternAddInteger;
    decltype(&FcConfigSubstitute) configSubstitute;
    decltype(&FcDefaultSubstitute) defaultSubstitute;
    decltype(&FcFontMatch) fontMatch;
    decltype(&FcPatternGetString) patternGetString;
    decltype(&FcPatternGetInteger) patternGetInteger;
};

Fontconfig fc;

// The pointer type is deduced from the member passed in. The cast is unchecked, so name and member
// must belong together.
template <typename Call>
bool loadCall(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

// False when the library or one of its calls is missing: then there is no font.
bool openFontconfig() {
    // Being static, the library is opened once and not closed, which keeps the pointers in fc
    // valid; a failed opening is remembered as well.
    static void* const library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    return library != nullptr &&
           loadCall(library, "FcInitLoadConfigAndFonts", fc.initLoadConfigAndFonts) &&
           loadCall(library, "FcConfigDestroy", fc.configDestroy) &&
           loadCall(library, "FcPatternCreate", fc.patternCreate) &&
           loadCall(library, "FcPatternDestroy", fc.patternDestroy) &&
           loadCall(library, "FcPatternAddString", fc.patternAddString) &&
           loadCall(library, "FcPatternAddInteger", fc.patternAddInteger) &&
           loadCall(library, "FcConfigSubstitute", fc.configSubstitute) &&
           loadCall(library, "FcDefaultSubstitute", fc.defaultSubstitute) &&
           loadCall(library, "FcFontMatch", fc.fontMatch) &&
           loadCall(library, "FcPatternGetString", fc.patternGetString) &&
           loadCall(library, "FcPatternGetInteger", fc.patternGetInteger);
}

// fread gives 0 both at the end and on an error, so ferror tells them apart. A file of 150000
// bytes arrives as 65536, 65536 and 18928. An empty file counts as a failure, and after false
// bytes may hold part of the file.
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
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and then the defaults.
    fc.configSubstitute(config, pattern, FcMatchPattern);
    fc.defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.fontMatch(config, pattern, &result);
    if (match == nullptr) {
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* format = nullptr;
    int index = 0;
    // file and format point into match, so the file is read before match is destroyed. readFile
    // comes last, so font.bytes stays unchanged when the match is unsuitable.
    const bool found = fc.patternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                       fc.patternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                       std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0 &&
                       fc.patternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch &&
                       readFile(reinterpret_cast<const char*>(file), font.bytes);
    if (found) {
        font.face.clear();
        font.index = index;
    }
    fc.patternDestroy(match);
    return found;
}

}  // namespace

bool loadPictureFont(FontFile& font) {
    if (!openFontconfig()) {
        return false;
    }
    FcConfig* config = fc.initLoadConfigAndFonts();
    if (config == nullptr) {
        return false;
    }
    // The face Wine gives the window's labels, or what the system puts in its place:
    // a regular sans-serif face.
    FcPattern* pattern = fc.patternCreate();
    bool loaded = false;
    if (pattern != nullptr) {
        // Values are appended, so the first family is preferred and "sans-serif" is the fallback.
        fc.patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(LABEL_FACE_WINE));
        fc.patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        fc.patternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
        fc.patternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        loaded = readMatch(config, pattern, font);
        fc.patternDestroy(pattern);
    }
    fc.configDestroy(config);
    return loaded;
}
