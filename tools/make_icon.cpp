// Writes the program's icon: the engine's cover of 4 February as a 16 x 16 picture.
//
//   make_icon resources/datumstafel.ico
//
// The icon is kept in the repository; the resource tests rebuild it in memory and
// compare it with the one the program carries, so a change of the search or of the
// drawing that alters the picture shows up there.
#include "tools/date_icon.h"

#include <cstdio>

namespace {

PuzzleState puzzle;
IconFile icon;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon FILE.ico\n");
        return 2;
    }
    if (!makeDateIcon(icon, puzzle, ICON_MONTH, ICON_DAY, ICON_OPTIONS)) {
        std::fprintf(stderr, "make_icon: the date has no cover\n");
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(icon.bytes, 1, sizeof icon.bytes, file) == sizeof icon.bytes;
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
