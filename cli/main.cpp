// datumstafel-cli: solves the date puzzle in a terminal, with the program's engine.
//
//   datumstafel-cli                  today's date (local clock)
//   datumstafel-cli DATUM            a date as people write it (cli/dates.h)
//   datumstafel-cli --all            every month 1-12 with every day 1-31
//   datumstafel-cli --calendar       the year: every day's covers and rank, today marked
//   --png=DATEI, --svg=DATEI         a picture of what the command shows as well
//   --flip, --count, --list, --hint, --piece, --format=tsv, ...: see cli/help.cpp
//
// Exit status: 0 when the date asked for has a cover (--all and --calendar: when all
// is shown), 1 when it has none, 2 on bad usage (then nothing is solved), 3 when the
// output or the picture could not be written.
//
// The parts: run (the whole program, which main only hands its words, today's date and
// the environment) reads the words with arguments (the command line, with dates and
// pieces, the date words and the laid pieces) into a request (cli/request.h), computes
// its answer (answers, with completions: the questions about laid pieces and hints;
// year: the year at a glance) and hands it to a writer (text_writer and tsv_writer,
// with board_text, the board as text; picture_writer, which draws the picture and
// writes its file). Around them: help (what --help says, and manual_page, the manual
// page made from the same text), console (the streams, UTF-8 or a Windows console, in
// console_posix and console_win32), debug_output (the engine's messages with --debug),
// environment (the variables it reads), engine_services (the engine's clock and
// messages) and collection (the file of the covers found, --keep and --found, locked
// and replaced in collection_posix and collection_win32).
#include "cli/console.h"
#include "cli/dates.h"
#include "cli/environment.h"
#include "cli/run.h"

#ifdef _WIN32
// A Windows program starts at wmain (-municode), with its arguments in UTF-16.
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    return runCli(argumentWords(argc, argv), localToday(), readEnvironment());
}
