// The solver's own lines beside the engine's messages on standard error, when asked
// for (--debug).
#pragma once

#include <string_view>

// Whether the engine's debugger messages, and the solver's times, go to standard
// error (--debug).
extern bool cliShowDebugOutput;

// One of the engine's debugger messages, in Windows-1252, to standard error as UTF-8
// when --debug is given.
void cliEngineMessage(const char* text);
