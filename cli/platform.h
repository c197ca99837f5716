// The engine's platform services for the command-line solver, and its own messages
// beside the engine's.
#pragma once

#include <string_view>

// Whether the engine's debugger messages, and the solver's times, go to standard
// error (--debug).
extern bool cliShowDebugOutput;

// A line of UTF-8 text to standard error when --debug is given.
void cliDebugLine(std::string_view text);
