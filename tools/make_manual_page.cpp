// Writes the manual page of datumstafel-cli (cli/manual_page.h) for a version and a day.
//
//   make_manual_page VERSION YYYY-MM-DD FILE.1
//
// The build runs it with the day of the last commit (cmake/manual-page.cmake). A page
// that is already as it would be written is left alone, so that nothing after it is
// made again; otherwise it is written beside its name and renamed over it when whole.
#include "cli/manual_page.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool isDay(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') {
        return false;
    }
    for (std::size_t i = 0; i < day.size(); ++i) {
        if (i != 4 && i != 7 && (day[i] < '0' || day[i] > '9')) {
            return false;
        }
    }
    return true;
}

std::string contentOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || !isDay(argv[2])) {
        std::fprintf(stderr, "usage: make_manual_page VERSION YYYY-MM-DD FILE.1\n");
        return 2;
    }
    const std::string page = manualPage(argv[2], argv[1]);
    if (contentOf(argv[3]) == page) {
        return 0;
    }
    const std::string partial = std::string(argv[3]) + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        std::perror(partial.c_str());
        return 1;
    }
    const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), argv[3]) != 0) {
        std::perror(argv[3]);
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
