// The engine's platform services off Windows: a monotonic clock in milliseconds and
// standard error in place of the debugger.
#include "engine/platform.h"

#include <chrono>
#include <cstdio>

std::uint32_t platformTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::uint32_t>(ms);
}

void platformDebugOutput(const char* text) { std::fputs(text, stderr); }
