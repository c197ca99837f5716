#include "engine/report.h"

#include "engine/platform.h"

#include <cstdarg>
#include <cstdio>

void debugReport(const char* format, ...) {
    char buffer[256];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    platformDebugOutput(buffer);
}
