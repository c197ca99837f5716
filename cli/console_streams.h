// The two streams of one platform, under the solver's console (cli/console.h), which
// collects the text and hands it on here in pieces. Exactly one implementation is
// linked: a POSIX process's descriptors (console_posix.cpp), a Windows console or
// pipe (console_win32.cpp), or the tests' capturing console.
#pragma once

#include "cli/console.h"

#include <string>
#include <string_view>

// Prepares both streams; called once before anything is written.
void openStreams();

// Writes all of the text, or false when that fails; the reason is kept for
// streamFault.
bool writeStream(Stream stream, std::string_view text);

// Gives a Windows console its former mode and colours back; the text is all handed
// on already.
void closeStreams();

// Why the last failed write to standard output failed, as a short German sentence.
std::string streamFault();

// Whether the last failed write to standard output failed because its reader went
// away: a pipe closed early, as by head.
bool streamReaderGone();

// Whether standard output is a terminal (natively) or a Windows console.
bool streamIsTerminal();

// The colours standard output shows by itself; NONE when it is no terminal.
ScreenColors streamColors();

// The columns of the terminal or console window of standard output; 0 when there is none.
int streamColumns();
