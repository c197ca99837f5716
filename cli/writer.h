// The writers of answers: text for a person and tsv for a script, one each, picked by
// the format in one place (cli/run.cpp). A writer reads an answer and nothing else,
// and only turns it into text; the run writes that where it goes.
#pragma once

#include "cli/answers.h"
#include "cli/request.h"

#include <string>

// What a writer makes of an answer: the text for standard output, and a note for
// standard error after it.
struct Written {
    std::string output;
    std::string note;
};

struct Writer {
    Written (*answer)(const Answer& answer, const Presentation& presentation);
    // --all: what comes before the first date, a line of each date, and the sums.
    std::string (*allStart)(Task task);
    std::string (*allDate)(const DateAnswer& answer);
    std::string (*allEnd)(const Totals& totals);
};

extern const Writer TEXT_WRITER;  // cli/text_writer.cpp
extern const Writer TSV_WRITER;   // cli/tsv_writer.cpp

// The headers of tsv, which name its columns: of a solve and a list; of a hint; of a
// count; of the year; of the day's card; of the places of a piece.
extern const char SOLVE_TSV_HEADER[];
extern const char HINT_TSV_HEADER[];
extern const char COUNT_TSV_HEADER[];
extern const char YEAR_TSV_HEADER[];
extern const char CARD_TSV_HEADER[];
extern const char WHERE_TSV_HEADER[];
// Of --keep, of the covers found of a date, and of the year's progress.
extern const char KEEP_TSV_HEADER[];
extern const char FOUND_TSV_HEADER[];
extern const char PROGRESS_TSV_HEADER[];

// Why the collection was not read or written, as messages for standard error: the
// fault with the folder or file in its first line, then why, and that nothing was
// changed. Empty without a fault. (cli/text_writer.cpp)
std::string collectionNote(const Answer& answer);

// The steps' times for --debug: "Gezählt nach 3 ms", a line each.
std::string timingLines(const std::vector<Timing>& timings);
