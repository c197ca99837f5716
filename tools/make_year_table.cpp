// Writes the source of the year's table: every pair of the board's covers, without and
// with turned-over pieces, as the engine counts them.
//
//   make_year_table FILE.cpp
//
// The build runs it (in the Windows build under the tests' emulator) and compiles what
// it writes into the command-line solver. The file is written beside its name first
// and renamed over it when complete, so a failed run leaves the last table as it was.
#include "engine/bitboard.h"
#include "engine/date_counts.h"
#include "engine/options.h"

#include <cstdint>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::uint32_t counts[MONTH_COUNT][DAY_COUNT];

bool writeTable(std::FILE* file) {
    bool written = std::fputs(
                       "// Written by tools/make_year_table at build time.\n"
                       "#include \"cli/year_table.h\"\n\n"
                       "const std::uint32_t YEAR_TABLE[2][MONTH_COUNT][DAY_COUNT] = {\n",
                       file) >= 0;
    for (int flip = 0; flip < 2; ++flip) {
        countCoversOfAllDates(flip ? OPTION_ALLOW_FLIP : 0, counts);
        written = written && std::fputs("    {\n", file) >= 0;
        for (int month = 0; month < MONTH_COUNT; ++month) {
            written = written && std::fputs("        {", file) >= 0;
            for (int day = 0; day < DAY_COUNT; ++day) {
                written = written && std::fprintf(file, day == 0 ? "%u" : ", %u",
                                                  static_cast<unsigned>(counts[month][day])) > 0;
            }
            written = written && std::fputs("},\n", file) >= 0;
        }
        written = written && std::fputs("    },\n", file) >= 0;
    }
    return written && std::fputs("};\n", file) >= 0;
}

bool replaceFile(const std::string& from, const char* to) {
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to, MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(from.c_str(), to) == 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_year_table FILE.cpp\n");
        return 2;
    }
    const std::string partial = std::string(argv[1]) + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        std::perror(partial.c_str());
        return 1;
    }
    const bool written = writeTable(file);
    if (std::fclose(file) != 0 || !written || !replaceFile(partial, argv[1])) {
        std::perror(argv[1]);
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
