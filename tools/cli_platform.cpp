// The command-line solver's platform services: a monotonic millisecond clock, and
// the engine's debugger messages on standard error only when asked for (--debug).
#include "tools/cli_platform.h"

#include "engine/platform.h"

#include <chrono>
#include <cstdio>

bool cliShowDebugOutput = false;

std::uint32_t platformTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void platformDebugOutput(const char* text) {
    if (cliShowDebugOutput) {
        std::fputs(text, stderr);
    }
}
