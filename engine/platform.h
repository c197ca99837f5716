// The engine's only two platform services. Each build links one implementation:
// the Windows calls, a native stand-in, or the recording fake of the tests.
#pragma once

#include <cstdint>

// Milliseconds since some fixed point, in a 32-bit counter that wraps.
std::uint32_t platformTickCount();

// Hands a null-terminated 8-bit (Windows-1252) text to the debugger.
void platformDebugOutput(const char* text);
