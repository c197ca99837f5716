// The engine's platform services in the command-line solver: a monotonic millisecond
// clock, and the engine's debugger messages on standard error when asked for.
#include "cli/debug_output.h"
#include "engine/platform.h"

#include <chrono>

std::uint32_t platformTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void platformDebugOutput(const char* text) { cliEngineMessage(text); }
