// The engine's platform services on Windows: the system tick counter and the debugger.
#include "engine/platform.h"

#include <windows.h>

std::uint32_t platformTickCount() { return GetTickCount(); }

void platformDebugOutput(const char* text) { OutputDebugStringA(text); }
