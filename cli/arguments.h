// The command line of datumstafel-cli: English long options, a date as people write
// it, German messages. The options are a table of names and value readers, the
// options that do not go together rows of a second table. A usage error is a refusal
// (cli/refusal.h): one line that names the fault with the argument in quotes, then
// what to write instead; the run writes it with the usage, and nothing is solved.
#pragma once

#include "cli/console.h"
#include "cli/dates.h"
#include "cli/environment.h"
#include "cli/pieces.h"
#include "cli/refusal.h"
#include "picture/picture.h"

#include <cstdint>
#include <string>
#include <vector>

enum class Format { TEXT, TSV };

enum class Task { SOLVE, COUNT, LIST, HINT, CALENDAR };

enum class ColorChoice { AUTO, ALWAYS, NEVER };

struct Request {
    Task task;
    Format format;
    ColorChoice color;
    std::uint16_t options;    // OPTION_ALLOW_FLIP by --flip, or by default without --no-flip
    bool flipDefault;         // DATUMSTAFEL_FLIP=1: flipping unless --no-flip
    bool all;                 // every month with every day, instead of one date
    MonthDay date;            // otherwise this one
    bool reference;           // solve with the plain search
    bool debug;               // the search's messages and times on standard error
    std::uint32_t limit;      // --list: at most this many covers; 0 for all
    LaidPieces laid;          // --piece: the pieces already laid, none without it
    int hintPieces;           // --hint: how many pieces of a cover to show, 1-8
    bool seeded;              // --hint: whether --seed was given
    std::uint32_t seed;       // and its number
    std::string picturePath;  // --png, --svg: the file, "-" standard output; empty: none
    PictureFormat pictureFormat;
    int pictureSide;  // --size: pixels, PICTURE_MIN_SIDE to PICTURE_MAX_SIDE
    ColorDepth colors;  // of text for a person, by --color, the terminal and the environment
    int columns;        // the terminal's width by COLUMNS; 0 when it does not say
};

enum class Parsed { RUN, HELP, VERSION, USAGE_ERROR };

// Reads the arguments (without the program's name) in the environment; on a usage
// error, the refusal says why. Prints nothing.
Parsed parseArguments(const std::vector<std::string>& words, const CalendarDate& today,
                      const CliEnvironment& environment, Request& request, Refusal& refusal);

extern const char USAGE[];
extern const char HELP[];

// Writes "datumstafel-cli: " and the message to standard error as one line that a
// terminal can show: what would steer it written out, its quoted details cut short
// where the line would pass 80 columns (cli/shown_text.h).
void messageLine(const std::string& message);

// Writes a usage error to standard error: "datumstafel-cli: " and the refusal's
// message as messageLine writes it, then the advice lines, each shown and fitted the
// same way, the usage and where to read more.
void usageError(const Refusal& refusal);
