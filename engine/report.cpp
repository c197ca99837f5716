#include "engine/report.h"

#include "engine/platform.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr int REPORT_BUFFER_SIZE = 256;

// Formats into the buffer, at most size - 1 characters, always terminated.
void formatBounded(char* buffer, int size, const char* format, std::va_list arguments) {
#ifdef _WIN32
    // The C runtime's own formatter: the program starts without the C runtime's
    // start-up code, and this one needs none. It leaves a cut text unterminated.
    _vsnprintf(buffer, static_cast<std::size_t>(size - 1), format, arguments);
    buffer[size - 1] = '\0';
#else
    std::vsnprintf(buffer, static_cast<std::size_t>(size), format, arguments);
#endif
}

}  // namespace

void debugReport(const char* format, ...) {
    char buffer[REPORT_BUFFER_SIZE];
    std::va_list arguments;
    va_start(arguments, format);
    formatBounded(buffer, REPORT_BUFFER_SIZE, format, arguments);
    va_end(arguments);
    platformDebugOutput(buffer);
}
