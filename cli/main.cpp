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
// streams, UTF-8 or a Windows console) and platform (the engine's services).
#include "cli/arguments.h"
#include "cli/console.h"
#include "cli/platform.h"
#include "cli/tasks.h"

#include <string>

namespace {

int run(int argc, char** argv) {
    Request request;
    switch (parseArguments(argumentWords(argc, argv), localToday(), request)) {
    case Parsed::USAGE_ERROR:
        return EXIT_USAGE;
    case Parsed::HELP:
        writeText(Stream::OUTPUT, std::string(USAGE) + "\n" + HELP);
        return EXIT_ALL_COVERED;
    case Parsed::VERSION:
        writeText(Stream::OUTPUT, "datumstafel-cli " DATUMSTAFEL_VERSION "\n");
        return EXIT_ALL_COVERED;
    case Parsed::RUN:
        break;
    }
    cliShowDebugOutput = request.debug;
    return runRequest(request);
}

}  // namespace

int main(int argc, char** argv) {
    openConsole();
    const int status = run(argc, argv);
    if (!closeConsole()) {
        writeText(Stream::MESSAGES, "datumstafel-cli: Die Ausgabe ließ sich nicht schreiben: '" +
                                        outputFault() + "'.\n");
        flushStream(Stream::MESSAGES);
        return EXIT_NOT_WRITTEN;
    }
    return status;
}
