// The run: the words are read into a question and how its answer is written, the
// answer is computed from the question alone, and the writer the format picks turns
// it into text; the picture, when one is asked for, is drawn from the same answer.
#include "cli/run.h"

#include "cli/answers.h"
#include "cli/arguments.h"
#include "cli/console.h"
#include "cli/debug_output.h"
#include "cli/help.h"
#include "cli/picture_writer.h"
#include "cli/screen_text.h"
#include "cli/writer.h"

#include <string_view>

namespace {

int statusOf(bool covered) { return covered ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED; }

const Writer& writerFor(Format format) {
    switch (format) {
    case Format::TSV:
        return TSV_WRITER;
    case Format::TEXT:
        break;
    }
    return TEXT_WRITER;
}

// Text for a person or a script goes to standard output unless the picture goes there.
struct Output {
    bool toStandardOutput;
    void write(std::string_view text) const {
        if (toStandardOutput) {
            writeText(Stream::OUTPUT, text);
        }
    }
};

// The steps' times, with --debug.
void writeTimings(const std::vector<Timing>& timings) {
    if (cliShowDebugOutput) {
        writeText(Stream::MESSAGES, timingLines(timings));
    }
}

// Every month with every day: each date answered and written in turn, then the sums.
int runAll(const Question& question, const Writer& writer, const Output& output) {
    YearCounts year{};
    readYearTable(question.options, year);
    Totals totals{};
    totals.task = question.task == Task::COUNT ? Task::COUNT : Task::SOLVE;
    totals.options = question.options;
    output.write(writer.allStart(totals.task));
    // Once standard output takes nothing more (a reader gone, a full disk), the rest
    // would be answered for no one.
    for (int month = 1; month <= MONTH_COUNT && !outputFailed(); ++month) {
        for (int day = 1; day <= DAY_COUNT && !outputFailed(); ++day) {
            const DateAnswer answer = dateAnswerOf(MonthDay{month, day}, question, year);
            writeTimings(answer.timings);
            addTo(totals, answer);
            output.write(writer.allDate(answer));
        }
    }
    output.write(writer.allEnd(totals));
    return EXIT_ALL_COVERED;  // every date was answered, each with its count
}

int runRequest(const Request& request) {
    const Presentation& presentation = request.presentation;
    const Writer& writer = writerFor(presentation.format);
    const Output output{presentation.picturePath != "-"};
    if (request.question.all) {
        return runAll(request.question, writer, output);
    }
    const Answer answer = answerOf(request.question);
    writeTimings(answer.timings);
    const Written written = writer.answer(answer, presentation);
    output.write(written.output);
    if (!written.note.empty()) {
        writeText(Stream::MESSAGES, written.note);
    }
    if (!presentation.picturePath.empty() && !writeAnswerPicture(answer, presentation)) {
        return EXIT_NOT_WRITTEN;
    }
    if (answer.collection.fault.kind != CollectionFault::NONE) {
        return EXIT_NOT_WRITTEN;  // the collection was not read, or the cover not kept
    }
    // The year is answered once it is shown, whatever days have no cover.
    return answer.task == Task::CALENDAR ? EXIT_ALL_COVERED : statusOf(answer.found);
}

int runWords(const std::vector<std::string>& words, const CalendarDate& today,
             const CliEnvironment& environment) {
    Request request;
    Refusal refusal;
    switch (parseArguments(words, today, environment, request, refusal)) {
    case Parsed::USAGE_ERROR:
        usageError(refusal);
        return EXIT_USAGE;
    case Parsed::HELP:
        writeText(Stream::OUTPUT, helpText());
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
            writeText(Stream::MESSAGES, fittedLine(printableText(outputFault())) + "\n");
        }
        return EXIT_NOT_WRITTEN;
    }
    return status;
}
