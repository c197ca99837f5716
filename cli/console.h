// Where the command-line solver's text goes, and the words it was started with.
//
// All text inside the solver is UTF-8. It reaches a pipe or a file as those bytes,
// and a Windows console as UTF-16 through the console's own call, with escape
// sequences switched on, so that neither umlauts nor colour codes are garbled by the
// C runtime. Writes are collected here and handed on in pieces to the platform's
// streams (cli/console_streams.h); a write that fails is remembered, and the solver
// then ends with its own exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Standard output, and standard error for messages.
enum class Stream { OUTPUT, MESSAGES };

// How text is coloured: not at all, with the sixteen basic colours (SGR 30-37, 40-47,
// 90-97, 100-107), with the nearest of the 256 of xterm's palette (SGR 48;5;n), or in
// any colour (SGR 48;2;r;g;b).
enum class ColorDepth { NONE, BASIC, PALETTE, FULL };

// What standard output shows of colours by itself: nothing, when it is no terminal;
// the basic colours as console attributes, on a Windows console that keeps escape
// sequences as characters; any colour, on a Windows console that processes them; or
// as many as the terminal's TERM and COLORTERM name (a terminal natively).
enum class ScreenColors { NONE, ATTRIBUTES, ANY, NAMED };

// Prepares both streams; call once before anything is written. Natively a closed pipe
// then makes a write fail instead of ending the process.
void openConsole();

// Writes what is still collected and gives a Windows console its former mode and
// colours back. False when some text for standard output could not be written.
bool closeConsole();

// Text with colours in escape sequences: SGR 0 and the forms of ColorDepth. A
// Windows console that does not process escape sequences (Windows before 10, Wine,
// which takes the mode but keeps the sequences as characters) gets the basic colours
// as console attributes instead.
void writeText(Stream stream, std::string_view text);

// Hands what is collected for the stream on now.
void flushStream(Stream stream);

// Why the last failed write to standard output failed, as a short German sentence.
std::string outputFault();

// Whether a write to standard output failed, so that nothing more will reach it.
bool outputFailed();

// Whether it failed because its reader went away (a pipe closed early, as by head),
// which wants to be told nothing.
bool outputReaderGone();

// Whether standard output is a terminal (natively) or a Windows console.
bool outputIsTerminal();

// The colours standard output shows by itself.
ScreenColors terminalColors();

// The width of the terminal (natively) or of the Windows console window standard output
// shows, in columns; 0 when it is neither or does not say. It may be asked before the
// console is opened.
int terminalColumns();

// The units of the arguments main is handed: on Windows UTF-16 (wmain), since the
// narrow arguments are in the system's code page.
#ifdef _WIN32
using ArgumentUnit = wchar_t;
#else
using ArgumentUnit = char;
#endif

// The program's arguments without its name, as UTF-8.
std::vector<std::string> argumentWords(int argc, ArgumentUnit** argv);
