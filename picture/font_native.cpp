#include "picture/font.h"

#include "look/label_font.h"

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
bool readMatch(FcConfig* config, FcPattern* pattern, std::string& path, int& index) {
    fc.configSubstitute(config, pattern, FcMatchPattern);
    fc.defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.fontMatch(config, pattern, &result);
    if (match == nullptr) {
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* format = nullptr;
    const bool found = fc.patternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                       fc.patternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                       std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0 &&
                       fc.patternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch;
    if (found) {
        path = reinterpret_cast<const char*>(file);
    }
    fc.patternDestroy(match);
    return found;
}

// The face Wine gives the window's labels, or what the system puts in its place: a
// regular sans-serif face.
bool askFontconfig(std::string& path, int& index) {
    if (!openFontconfig()) {
        return false;
    }
    FcConfig* config = fc.initLoadConfigAndFonts();
    if (config == nullptr) {
        return false;
    }
    FcPattern* pattern = fc.patternCreate();
    bool found = false;
    if (pattern != nullptr) {
        fc.patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(LABEL_FACE_WINE));
        fc.patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        fc.patternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
        fc.patternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        found = readMatch(config, pattern, path, index);
        fc.patternDestroy(pattern);
    }
    fc.configDestroy(config);
    return found;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// fontconfig writes to standard error of its own accord (a cache it cannot write, a
// configuration it finds fault with), and none of its calls keeps it quiet. So it is
// asked in a child process whose standard output and error go nowhere, which hands
// back the face's index and file through a pipe. The program's own streams are never
// redirected: nothing it writes can be lost, whenever it writes. Where no child can be
// made, fontconfig is asked here.
bool findFont(std::string& path, int& index) {
    int ends[2];
    if (pipe(ends) != 0) {
        return askFontconfig(path, index);
    }
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return askFontconfig(path, index);
    }
    if (child == 0) {
        close(ends[0]);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0 || dup2(nowhere, STDOUT_FILENO) < 0 || dup2(nowhere, STDERR_FILENO) < 0) {
            _exit(1);
        }
        std::string found;
        int faceIndex = 0;
        if (!askFontconfig(found, faceIndex)) {
            _exit(1);
        }
        const std::string answer = std::to_string(faceIndex) + '\n' + found;
        _exit(writeAll(ends[1], answer.data(), answer.size()) ? 0 : 1);
    }
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const std::size_t line = answer.find('\n');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line == std::string::npos ||
        line + 1 >= answer.size()) {
        return false;
    }
    index = std::atoi(answer.substr(0, line).c_str());
    path = answer.substr(line + 1);
    return true;
}

}  // namespace

bool loadPictureFont(FontFile& font) {
    std::string path;
    int index = 0;
    if (!findFont(path, index) || !readFile(path.c_str(), font.bytes)) {
        return false;
    }
    font.face.clear();
    font.index = index;
    return true;
}
