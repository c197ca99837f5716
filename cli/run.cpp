#include "cli/run.h"

#include "cli/arguments.h"
#include "cli/console.h"
#include "cli/platform.h"
#include "cli/shown_text.h"
#include "cli/tasks.h"

namespace {

int runWords(const std::vector<std::string>& words, const CalendarDate& today,
             const CliEnvironment& environment) {
    Request request;
    Refusal refusal;
    switch (parseArguments(words, today, environment, request, refusal)) {
    case Parsed::USAGE_ERROR:
        usageError(refusal);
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
    cliShowDebugOutput = request.presentation.debug;
    return runRequest(request);
}

}  // namespace

int runCli(const std::vector<std::string>& words, const CalendarDate& today,
           const CliEnvironment& environment) {
    openConsole();
    cliShowDebugOutput = false;
    const int status = runWords(words, today, environment);
    if (!closeConsole()) {
        // A reader that went away early (... | head -3) took what it wanted: no message.
        // Otherwise what failed, and below it why, as for a picture.
        if (!outputReaderGone()) {
            messageLine("Die Ausgabe ließ sich nicht schreiben.");
            writeText(Stream::MESSAGES, fittedLine(shownText(outputFault())) + "\n");
        }
        return EXIT_NOT_WRITTEN;
    }
    return status;
}
