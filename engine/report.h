// The engine's one diagnostic: a printf-style message to the debugger output.
#pragma once

// Formats into a buffer of 256 bytes (a longer text is cut, the buffer always ends in
// a null) and hands it to the debugger output.
void debugReport(const char* format, ...);
