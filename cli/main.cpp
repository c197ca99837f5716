// datumstafel-cli: solves the date puzzle in a terminal, with the program's engine.
//
//   datumstafel-cli                  today's date (local clock)
//   datumstafel-cli DATUM            a date as people write it (cli/dates.h)
//   datumstafel-cli --all            every month 1-12 with every day 1-31
//   datumstafel-cli --calendar       the year: every day's covers and rank, today marked
//   --png=DATEI, --svg=DATEI         a picture of what the command shows as well
//   --flip, --count, --list, --hint, --piece, --format=tsv, ...: see HELP in
//                                    cli/arguments.cpp
//
// Exit status: 0 when every date asked for has a cover, 1 when one has none, 2 on
// bad usage (then nothing is solved), 3 when the output or the picture could not be
// written.
//
// The parts: arguments (the command line), dates (date words), pieces (laid pieces
// named by their cells), completions (the questions about laid pieces and hints),
// tasks (solving, counting, listing, hints), year (the year at a glance), pictures
// (writing a command's picture), board_text (the board as text), console (the
// streams, UTF-8 or a Windows console, in console_posix and console_win32), platform
// (the debug lines), environment (the variables it reads), engine_services (the
// engine's clock and messages) and run (the whole program, which main only hands its
// words, today's date and the environment).
#include "cli/console.h"
#include "cli/dates.h"
#include "cli/environment.h"
#include "cli/run.h"

int main(int argc, char** argv) {
    return runCli(argumentWords(argc, argv), localToday(), readEnvironment());
}
