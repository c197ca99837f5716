// A command of datumstafel-cli as its words give it: the question it asks, which alone
// decides the answer, and how the answer is written.
#pragma once

#include "cli/console.h"
#include "cli/pieces.h"
#include "date/calendar.h"

#include <cstdint>
#include <string>

// FOUND: the covers of a date in the collection (--found DATUM); PROGRESS: those of
// the year (--found alone, or with --calendar); CARD: the day told without its answer;
// WHERE: the places of a piece.
enum class Task { SOLVE, COUNT, LIST, HINT, CALENDAR, FOUND, PROGRESS, CARD, WHERE };

constexpr std::uint32_t MAX_LIMIT = 1'000'000;   // --limit
constexpr std::uint64_t MAX_SEED = 0xFFFF'FFFF;  // --seed, from 0

// What is asked.
struct Question {
    Task task;
    bool all;               // every month with every day, instead of one date
    MonthDay date;          // otherwise this one
    LaidPieces laid;        // --piece: the pieces already laid, none without it
    std::uint16_t options;  // OPTION_ALLOW_FLIP by --flip, or by default without --no-flip
    bool flipDefault;       // DATUMSTAFEL_FLIP=1: flipping unless --no-flip
    int hintPieces;         // --hint: how many pieces of a cover to show, 1-8
    bool seeded;            // --hint: whether --seed was given
    std::uint32_t seed;     // and its number
    std::uint32_t limit;    // --list: at most this many covers; 0 for all
    int wherePiece;         // --where: the piece asked about, 0-7
    bool reference;         // solve with the plain search
    bool keep;              // --keep: a cover checked right goes into the collection
    // The data folder of the collection (cli/collection.h), as the environment names
    // it; empty when it names none, and then why.
    std::string dataFolder;
    std::string noDataFolder;
};

enum class Format { TEXT, TSV };

enum class PictureKind { PNG, SVG };

// How the answer is written.
struct Presentation {
    Format format;
    ColorDepth colors;        // of text for a person, by --color, the terminal and the environment
    int columns;              // the terminal's width by COLUMNS; 0 when it does not say
    std::string picturePath;  // --png, --svg: the file, "-" standard output; empty: none
    PictureKind pictureKind;
    int pictureSide;  // --size: pixels, PICTURE_MIN_SIDE to PICTURE_MAX_SIDE
    // --size=120mm: the SVG's width on paper in millimetres, its pixels made from it
    // (pictureSideOfMillimetres); 0 when --size gives pixels.
    int pictureMillimetres;
    bool debug;     // the search's messages and times on standard error
    bool calendar;  // the year's progress as the calendar (--calendar --found)
};

struct Request {
    Question question;
    Presentation presentation;
};
