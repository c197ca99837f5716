/*
 * Builds German text about how many covers each day of the year has: rank lines, a coloured month
 * grid with its legend, and the progress of a collection. Counts are copied from a constant table
 * into a YearCounts, then ranked once; the text functions only read that struct, so the ranking
 * has to come first whenever counts are filled in. Loops visit all 372 month-day pairs of the
 * board and use isCalendarDay to keep the six impossible ones out of ranks and sums. A cell's
 * colour comes from its count by way of its rank, then its band, then an escape sequence. Months
 * and days are 1-based everywhere except as array indices.
 */
#include "cli/year.h"

#include "cli/board_text.h"
#include "cli/dates.h"
#include "cli/screen_text.h"
#include "cli/year_table.h"
#include "engine/options.h"
#include "look/board_labels.h"
#include "look/colors.h"
#include "look/heading_text.h"
#include "look/rank_bands.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A row is the day label "31." in 3 columns plus 5 columns for each month: 3 + 12 * 5 = 63.
constexpr std::size_t HALVES_BELOW = 64;  // columns: the twelve months need 63
constexpr char MARK = '*';

std::string number(std::uint64_t value) { return std::to_string(value); }

// A number right-aligned in width columns.
std::string rightAligned(std::uint64_t value, std::size_t width) {
    // A number wider than width comes back whole, so it pushes the rest of its line to the right
    // instead of losing digits.
    const std::string text = number(value);
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string dayName(MonthDay date) { return dateText(date.month, date.day); }

// The basic colours of the parts: blue, bright blue, cyan, bright cyan and bright
// yellow, lighter with every part in any terminal's palette; grey for no cover.
struct BasicColors {
    // 30 is black text and 97 bright white; backgrounds run from 40 to 47, or from 100 to 107 for
    // the bright shades, so {30, 103} is black on bright yellow.
    int ink;  // SGR codes
    int background;
};

// clang-format off
constexpr BasicColors BASIC_PARTS[RANK_BAND_COUNT] = {{97, 44}, {97, 104}, {30, 46}, {30, 106},
                                                      {30, 103}};
// clang-format on
constexpr BasicColors BASIC_NO_COVER{97, 100};

}  // namespace

// The escape sequence that colours a cell of a part of the year (or NO_COVER_BAND):
// the picture's colour, in full or its nearest in the palette, or the part's basic
// colours.
std::string bandSequence(int band, ColorDepth depth) {
    char sequence[40];
    if (depth == ColorDepth::BASIC) {
        // NO_COVER_BAND is -1 and must be caught before the array is indexed; any other band has
        // to lie in 0 to RANK_BAND_COUNT - 1.
        const BasicColors colors = band == NO_COVER_BAND ? BASIC_NO_COVER : BASIC_PARTS[band];
        std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dm", colors.ink, colors.background);
        return sequence;
    }
    return backgroundSequence(bandColor(band), depth);
}

namespace {

// With ColorDepth::NONE the sequence is ignored, so callers may pass an empty one. Otherwise the
// closing reset keeps the colour from running into the mark, the gaps and the next line.
std::string paint(const std::string& text, const std::string& sequence, ColorDepth depth) {
    return depth == ColorDepth::NONE ? text : sequence + text + "\x1b[0m";
}

std::string trimmed(std::string line) {
    const std::size_t end = line.find_last_not_of(' ');
    // A line of spaces alone has no last other character and is emptied, leaving just the line
    // feed. In a coloured line the reset sequence ends the search, so spaces inside a painted cell
    // stay.
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line + "\n";
}

std::string othersText(std::size_t count) {
    return " und " + number(count) + (count == 1 ? " weiterer" : " weitere");
}

// "Ohne Lösung (61 Tage): 6. Januar, 8. Februar und 59 weitere", as many days named
// as fit in a line of columns.
std::string daysLine(const std::string& start, const std::vector<MonthDay>& days,
                     std::size_t columns) {
    std::string line = start + ": ";
    std::size_t named = 0;
    while (named < days.size()) {
        const std::string next = (named == 0 ? "" : ", ") + dayName(days[named]);
        // The days left over if this one is named too. With 61 days and one already named, naming
        // the second leaves 61 - 1 - 1 = 59 for the tail.
        const std::size_t rest = days.size() - named - 1;
        // The tail is measured along with the day, so the line still fits if the loop stops at the
        // next day. The first day is exempt: it is named even when it is too wide, so the line
        // never consists of a tail alone.
        if (named > 0 && columnsOf(line + next + (rest == 0 ? "" : othersText(rest))) > columns) {
            break;
        }
        line += next;
        ++named;
    }
    return line + (named < days.size() ? othersText(days.size() - named) : "") + "\n";
}

// The days come out in calendar order. A count of 0 gives the days without a cover; pairs such as
// 31 February are left out whatever their count.
std::vector<MonthDay> daysWith(const YearCounts& year, std::uint32_t count) {
    std::vector<MonthDay> days;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            if (isCalendarDay(MonthDay{month, day}) &&
                countOn(year, MonthDay{month, day}) == count) {
                days.push_back(MonthDay{month, day});
            }
        }
    }
    return days;
}

}  // namespace

void readYearTable(std::uint16_t options, YearCounts& year) {
    const int flip = allowsFlip(options) ? 1 : 0;
    for (int month = 0; month < MONTH_COUNT; ++month) {
        for (int day = 0; day < DAY_COUNT; ++day) {
            // Pairs that are no calendar day are copied as well, because their covers can still be
            // asked for by countOn and yearPlaceText.
            year.counts[month][day] = YEAR_TABLE[flip][month][day];
        }
    }
    // Ranks and uncovered hold nothing usable until this call, which derives both from the counts
    // just copied.
    rankYear(year);
}

// Sorts the counts of the 366 calendar days, then finds each day's count by binary search. Counts
// 3, 5, 5, 9 give ranks 1, 2, 2, 4: both fives find the same first position, so ties share a rank.
// It must run again after any change to the counts.
void rankYear(YearCounts& year) {
    std::vector<std::uint32_t> sorted;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            if (isCalendarDay(MonthDay{month, day})) {
                sorted.push_back(countOn(year, MonthDay{month, day}));
            }
        }
    }
    std::sort(sorted.begin(), sorted.end());
    // A day's rank is 1 + the number of days with fewer covers: where its count first
    // comes in the sorted counts.
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            year.ranks[month - 1][day - 1] =
                isCalendarDay(date)
                    ? 1 + static_cast<int>(
                              std::lower_bound(sorted.begin(), sorted.end(), countOn(year, date)) -
                              sorted.begin())
                    : 0;
        }
    }
    // Counts are unsigned, so zeros stand at the front, and the position just past them is their
    // number: sorted counts 0, 0, 5 give 2.
    year.uncovered =
        static_cast<int>(std::upper_bound(sorted.begin(), sorted.end(), 0u) - sorted.begin());
}

// Indexes without a check, so the pair must be on the board: month 1-12, day 1-31. A month of 0,
// which elsewhere means no marked day, must not get here.
std::uint32_t countOn(const YearCounts& year, MonthDay date) {
    return year.counts[date.month - 1][date.day - 1];
}

// Counts afresh on each call instead of reading the stored ranks, so it also works for a count
// that no day has. A count above all days gives 367, one past the last rank.
int rankOfCount(const YearCounts& year, std::uint32_t count) {
    int fewer = 0;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            fewer += isCalendarDay(date) && countOn(year, date) < count ? 1 : 0;
        }
    }
    return 1 + fewer;
}

int rankOn(const YearCounts& year, MonthDay date) {
    // A pair outside the calendar has a stored rank of 0, so the place its count would take among
    // the real days is worked out instead.
    return isCalendarDay(date) ? year.ranks[date.month - 1][date.day - 1]
                               : rankOfCount(year, countOn(year, date));
}

int uncoveredDays(const YearCounts& year) { return year.uncovered; }

int bandOn(const YearCounts& year, MonthDay date) {
    const int uncovered = uncoveredDays(year);
    // The second test matters for a pair outside the calendar that has covers in a year where no
    // real day has one: the number of covered days below would be 0.
    if (countOn(year, date) == 0 || uncovered == CALENDAR_DAY_COUNT) {
        return NO_COVER_BAND;
    }
    // The days with fewer covers than a day with one are all those without a cover and
    // the covered ones below it.
    return rankBand(rankOn(year, date) - 1 - uncovered, CALENDAR_DAY_COUNT - uncovered);
}

namespace {

// "Rang 135 von 366"
std::string rankText(const YearCounts& year, MonthDay date) {
    return "Rang " + number(static_cast<std::uint64_t>(rankOn(year, date))) + " von " +
           number(CALENDAR_DAY_COUNT);
}

}  // namespace

std::string yearPlaceText(const YearCounts& year, MonthDay date) {
    if (!isCalendarDay(date)) {
        return coversText(countOn(year, date)) + ", kein Kalendertag";
    }
    // A day without a cover gets its rank but no part name, as the text for its count already says
    // it all.
    return coversText(countOn(year, date)) + ", " + rankText(year, date) +
           (countOn(year, date) == 0 ? "" : ", " + rankBandName(bandOn(year, date)));
}

// Unlike yearPlaceText, this names the band even for a day without a cover, so rankBandName must
// accept NO_COVER_BAND.
std::string rankLineText(const YearCounts& year, MonthDay date) {
    return isCalendarDay(date)
               ? rankText(year, date) + " (1 = am schwersten): " + rankBandName(bandOn(year, date))
               : "";
}

std::string headingPlaceText(const YearCounts& year, MonthDay date) {
    // Joining the two parts below for such a pair would leave a line feed at the end, since
    // rankLineText is empty for it.
    if (!isCalendarDay(date)) {
        return yearPlaceText(year, date);
    }
    return coversText(countOn(year, date)) + "\n" + rankLineText(year, date);
}

namespace {

// The grid of the months first to last (1-12): a line of their labels, then a line
// per day with each day's count in its part's colour.
std::string monthsText(const YearCounts& year, MonthDay marked, ColorDepth depth, int first,
                       int last) {
    std::string header = "   ";
    for (int month = first; month <= last; ++month) {
        // A label with its two spaces must come to 5 columns, the width of a cell: a space, three
        // for the count and one for the mark. Labels of another width would shift the header
        // against the grid.
        header += std::string(" ") + MONTH_LABELS[month - 1] + " ";
    }
    std::string text = trimmed(header);
    // The sequences of the parts, made once: index 0 for no cover, then each part.
    static_assert(NO_COVER_BAND == -1);
    std::string sequences[RANK_BAND_COUNT + 1];
    // Bands are shifted by one so that NO_COVER_BAND, -1, falls on index 0. Without colour the
    // strings stay empty, and paint ignores them.
    for (int band = NO_COVER_BAND; depth != ColorDepth::NONE && band < RANK_BAND_COUNT; ++band) {
        sequences[band + 1] = bandSequence(band, depth);
    }
    for (int day = 1; day <= DAY_COUNT; ++day) {
        std::string line = rightAligned(static_cast<std::uint64_t>(day), 2) + ".";
        for (int month = first; month <= last; ++month) {
            const MonthDay date{month, day};
            if (!isCalendarDay(date)) {
                // Five blanks stand in for a missing day so that later months keep their column;
                // trimmed removes them at the end of a line.
                line += "     ";
                continue;
            }
            const std::string cell = " " + rightAligned(countOn(year, date), 3);
            const bool isMarked = marked.month == month && marked.day == day;
            // The mark is added after painting, so it shows in the terminal's own colours.
            // Unmarked cells get a space to keep the width.
            line += paint(cell, sequences[bandOn(year, date) + 1], depth) + (isMarked ? MARK : ' ');
        }
        text += trimmed(line);
    }
    return text;
}

// "Farben:" and a swatch for each part, and for no cover when some day has none: on
// one line when it fits in columns, else (and always below 64) in two halves, or in
// as many more parts as it takes to fit.
std::string legendText(bool anyUncovered, std::size_t columns, ColorDepth depth) {
    std::vector<int> bands;
    for (int band = 0; band < RANK_BAND_COUNT; ++band) {
        bands.push_back(band);
    }
    if (anyUncovered) {
        bands.push_back(NO_COVER_BAND);
    }
    const std::string start = "Farben: ";
    // The swatches on lines of perLine each, and the widest of those lines.
    const auto widest = [&](std::size_t perLine) {
        std::size_t most = 0;
        for (std::size_t first = 0; first < bands.size(); first += perLine) {
            // A swatch takes its name, two spaces inside the colour and one gap before it. The
            // first has no gap, hence the 1 taken off the start text.
            std::size_t width = start.size() - 1;
            for (std::size_t i = first; i < bands.size() && i < first + perLine; ++i) {
                width += columnsOf(rankBandName(bands[i])) + 3;
            }
            most = std::max(most, width);
        }
        return most;
    };
    std::size_t lines = columns >= HALVES_BELOW ? 1 : 2;
    // Rounding up puts 5 swatches on two lines as 3 and 2. Lines are added until the widest one
    // fits, at the latest when each swatch has its own line, even if that is still too wide.
    while (lines < bands.size() && widest((bands.size() + lines - 1) / lines) > columns) {
        ++lines;
    }
    const std::size_t perLine = (bands.size() + lines - 1) / lines;
    std::string text = start;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (i > 0 && i % perLine == 0) {
            // Further lines are indented by the width of the start text, so their swatches line up
            // under the first one.
            text += "\n" + std::string(start.size(), ' ');
        } else if (i > 0) {
            text += " ";
        }
        text += paint(" " + rankBandName(bands[i]) + " ", bandSequence(bands[i], depth), depth);
    }
    return text + "\n";
}

}  // namespace

std::string yearText(const YearCounts& year, std::uint16_t options, MonthDay marked,
                     ColorDepth depth, int columns) {
    // A width of 0 or less, or one of at least SCREEN_COLUMNS, becomes SCREEN_COLUMNS; only
    // narrower screens change the layout.
    const std::size_t width = columns > 0 && static_cast<std::size_t>(columns) < SCREEN_COLUMNS
                                  ? static_cast<std::size_t>(columns)
                                  : SCREEN_COLUMNS;
    const bool flips = allowsFlip(options);
    std::string text = std::string("Lösungen je Tag, ") + (flips ? "mit" : "ohne") +
                       " Rückseiten: Rang 1 = am schwersten\n\n";
    // A block of six months is 3 + 6 * 5 = 33 columns wide.
    if (width < HALVES_BELOW) {
        text += monthsText(year, marked, depth, 1, MONTH_COUNT / 2) + "\n" +
                monthsText(year, marked, depth, MONTH_COUNT / 2 + 1, MONTH_COUNT);
    } else {
        text += monthsText(year, marked, depth, 1, MONTH_COUNT);
    }
    text += "\n";
    const std::vector<MonthDay> uncovered = daysWith(year, 0);
    if (depth != ColorDepth::NONE) {
        text += legendText(!uncovered.empty(), width, depth);
    }

    // The ends among the days that have a cover; the days without one on a line of
    // their own.
    std::uint32_t fewest = 0;
    std::uint32_t most = 0;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const std::uint32_t count = countOn(year, MonthDay{month, day});
            if (isCalendarDay(MonthDay{month, day}) && count != 0) {
                // 0 means that no covered day has been met yet, which is unambiguous because zero
                // counts are filtered out above. Counts 0, 7, 4 take fewest from 0 to 7 to 4.
                fewest = fewest == 0 || count < fewest ? count : fewest;
                most = count > most ? count : most;
            }
        }
    }
    if (!uncovered.empty()) {
        text += daysLine("Ohne Lösung (" + number(uncovered.size()) +
                             (uncovered.size() == 1 ? " Tag)" : " Tage)"),
                         uncovered, width);
    }
    // If no day has a cover, fewest is still 0 as well, and daysWith would list the uncovered days
    // a second time as the hardest.
    if (most != 0) {
        text +=
            daysLine("Am schwersten (" + coversText(fewest) + ")", daysWith(year, fewest), width);
        text += daysLine("Am leichtesten (" + coversText(most) + ")", daysWith(year, most), width);
    }
    if (marked.month != 0) {
        // The star refers to the one in the grid. A pair outside the calendar has no cell there,
        // so its line goes without.
        text += (isCalendarDay(marked) ? std::string(1, MARK) + " " : std::string()) +
                dayName(marked) + ": " + yearPlaceText(year, marked) + "\n";
    }
    return text;
}

namespace {

std::uint32_t foundOnDate(const FoundCounts& found, MonthDay date) {
    return found[date.month - 1][date.day - 1];
}

// "Gefunden, mit Rückseiten: 12 von 25.046 Lösungen des Jahres" and "an 3 von 366
// Tagen", the calendar's days alone.
std::string progressSums(const YearCounts& year, const FoundCounts& found, std::uint16_t options) {
    // Sums of 366 counts of 32 bits each can pass 32 bits, so the totals are kept in 64.
    std::uint64_t foundAll = 0;
    std::uint64_t all = 0;
    std::uint64_t days = 0;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            // Covers found on a pair such as 31 February are left out of both sides of the
            // fraction, though progressText still lists that pair below the sums.
            if (isCalendarDay(date)) {
                foundAll += foundOnDate(found, date);
                all += countOn(year, date);
                days += foundOnDate(found, date) != 0 ? 1u : 0u;
            }
        }
    }
    return std::string("Gefunden, ") + flipText(allowsFlip(options)) + ": " + numberText(foundAll) +
           " von " + coversText(all) + " des Jahres\nan " + numberText(days) + " von " +
           number(CALENDAR_DAY_COUNT) + " Tagen\n";
}

}  // namespace

// Puts the sums first, then a line for each pair with something found, in board order and with
// pairs outside the calendar labelled as such. If nothing has been found yet, a hint about --keep
// takes the place of the list.
std::string progressText(const YearCounts& year, const FoundCounts& found, std::uint16_t options) {
    std::string text = progressSums(year, found, options);
    std::string lines;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            if (foundOnDate(found, date) == 0) {
                continue;
            }
            const std::string name = (day < 10 ? " " : "") + dayName(date);
            const std::size_t columns = columnsOf(name);
            // Pads the name to 15 columns so the numbers start in line: a name of 10 columns gets
            // 5 spaces. A name of 15 or more still gets one.
            lines += name + std::string(columns < 15 ? 15 - columns : 1, ' ') +
                     numberText(foundOnDate(found, date)) + " von " +
                     numberText(countOn(year, date)) +
                     (isCalendarDay(date) ? "" : " (kein Kalendertag)") + "\n";
        }
    }
    return text + (lines.empty() ? "Mit --keep kommt eine richtig gelegte Lösung in die Sammlung.\n"
                                 : "\n" + lines);
}

std::string foundYearText(const YearCounts& year, const FoundCounts& found, std::uint16_t options,
                          MonthDay marked) {
    std::string text = std::string("Gefundene Lösungen je Tag, ") + flipText(allowsFlip(options)) +
                       ": gefunden/alle\n";
    // Runs twice, with months 1 to 6 and then 7 to 12. The block is always split, whatever the
    // screen width, as a cell here takes 9 columns and a row 3 + 6 * 9 = 57.
    for (int first = 1; first <= MONTH_COUNT; first += MONTH_COUNT / 2) {
        const int last = first + MONTH_COUNT / 2 - 1;
        std::string header = "\n   ";
        for (int month = first; month <= last; ++month) {
            header += std::string("    ") + MONTH_LABELS[month - 1] + "  ";
        }
        text += trimmed(header);
        for (int day = 1; day <= DAY_COUNT; ++day) {
            char start[8];
            std::snprintf(start, sizeof start, "%2d.", day);
            std::string line = start;
            for (int month = first; month <= last; ++month) {
                const MonthDay date{month, day};
                if (!isCalendarDay(date)) {
                    line += "         ";
                    continue;
                }
                char cell[24];
                // Aligns both numbers on the slash: 3 of 64 gives "   3/64 ", 8 columns before the
                // mark. Two 10-digit numbers with the space and slash make 22 characters, which
                // the buffer holds.
                std::snprintf(cell, sizeof cell, " %3u/%-3u",
                              static_cast<unsigned>(foundOnDate(found, date)),
                              static_cast<unsigned>(countOn(year, date)));
                const bool isMarked = marked.month == month && marked.day == day;
                line += std::string(cell) + (isMarked ? MARK : ' ');
            }
            text += trimmed(line);
        }
    }
    text += "\n" + progressSums(year, found, options);
    // Unlike yearText, a marked pair outside the calendar gets no line at all here.
    if (marked.month != 0 && isCalendarDay(marked)) {
        text += std::string(1, MARK) + " " + dayName(marked) + ": " +
                numberText(foundOnDate(found, marked)) + " von " +
                coversText(countOn(year, marked)) + " gefunden\n";
    }
    return text;
}
