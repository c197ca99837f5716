#include "cli/year.h"

#include "cli/dates.h"
#include "cli/year_table.h"
#include "engine/options.h"
#include "look/board_labels.h"

#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t LINE_COLUMNS = 80;
constexpr char MARK = '*';

std::string number(std::uint64_t value) { return std::to_string(value); }

std::size_t columnsOf(const std::string& text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

std::string dayName(MonthDay date) {
    return number(static_cast<std::uint64_t>(date.day)) + ". " + MONTH_NAMES[date.month - 1];
}

// The fewest covers above none and the most, over the days of the calendar: the ends
// of the colour scale, as the picture's heat map has them.
struct Scale {
    std::uint32_t fewest;
    std::uint32_t most;
};

Scale scaleOf(const YearCounts& year) {
    Scale scale{0, 0};
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const std::uint32_t count = countOn(year, MonthDay{month, day});
            if (!isCalendarDay(MonthDay{month, day}) || count == 0) {
                continue;
            }
            scale.fewest = scale.fewest == 0 || count < scale.fewest ? count : scale.fewest;
            scale.most = count > scale.most ? count : scale.most;
        }
    }
    return scale;
}

// The escape sequence that colours a day's cell: the heat map's colour in full, or the
// nearest of red, yellow and green (grey for no cover) among the basic colours.
std::string heatSequence(std::uint32_t count, const Scale& scale, ColorDepth depth) {
    char sequence[40];
    if (depth == ColorDepth::BASIC) {
        int background = 100;
        if (count != 0) {
            const double t = scale.most > scale.fewest ? static_cast<double>(count - scale.fewest) /
                                                             (scale.most - scale.fewest)
                                                       : 0.5;
            background = t < 1.0 / 3 ? 41 : t < 2.0 / 3 ? 43 : 42;
        }
        std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dm",
                      background == 43 || background == 42 ? 30 : 97, background);
        return sequence;
    }
    const PictureColor color = heatColor(static_cast<int>(count), static_cast<int>(scale.fewest),
                                         static_cast<int>(scale.most));
    const int brightness = color.red * 299 + color.green * 587 + color.blue * 114;
    std::snprintf(sequence, sizeof sequence, "\x1b[%d;48;2;%d;%d;%dm",
                  brightness > 128000 ? 30 : 97, color.red, color.green, color.blue);
    return sequence;
}

std::string paint(const std::string& text, const std::string& sequence, ColorDepth depth) {
    return depth == ColorDepth::NONE ? text : sequence + text + "\x1b[0m";
}

std::string trimmed(std::string line) {
    const std::size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line + "\n";
}

std::string othersText(std::size_t count) {
    return " und " + number(count) + (count == 1 ? " weiterer" : " weitere");
}

// "Am schwersten (keine Lösung): 6. Januar, 13. Januar und 59 weitere", as many days
// named as fit in a line.
std::string daysLine(const std::string& start, const std::vector<MonthDay>& days) {
    std::string line = start + ": ";
    std::size_t named = 0;
    while (named < days.size()) {
        const std::string next = (named == 0 ? "" : ", ") + dayName(days[named]);
        const std::size_t rest = days.size() - named - 1;
        if (named > 0 &&
            columnsOf(line + next + (rest == 0 ? "" : othersText(rest))) > LINE_COLUMNS) {
            break;
        }
        line += next;
        ++named;
    }
    return line + (named < days.size() ? othersText(days.size() - named) : "") + "\n";
}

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

void countYear(std::uint16_t options, YearCounts& year) {
    const int flip = (options & OPTION_ALLOW_FLIP) != 0 ? 1 : 0;
    for (int month = 0; month < MONTH_COUNT; ++month) {
        for (int day = 0; day < DAY_COUNT; ++day) {
            year.counts[month][day] = YEAR_TABLE[flip][month][day];
        }
    }
}

std::uint32_t countOn(const YearCounts& year, MonthDay date) {
    return year.counts[date.month - 1][date.day - 1];
}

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

int rankOn(const YearCounts& year, MonthDay date) { return rankOfCount(year, countOn(year, date)); }

int uncoveredDays(const YearCounts& year) { return static_cast<int>(daysWith(year, 0).size()); }

std::string yearPlaceText(const YearCounts& year, MonthDay date) {
    const std::string place =
        isCalendarDay(date) ? "Rang " + number(static_cast<std::uint64_t>(rankOn(year, date))) +
                                  " von " + number(CALENDAR_DAY_COUNT)
                            : std::string("kein Kalendertag");
    return coversText(countOn(year, date)) + ", " + place;
}

std::string calendarText(const YearCounts& year, std::uint16_t options, MonthDay marked,
                         ColorDepth depth) {
    const Scale scale = scaleOf(year);
    const bool flips = (options & OPTION_ALLOW_FLIP) != 0;
    std::string text = std::string("Lösungen je Tag, ") + (flips ? "mit" : "ohne") +
                       " Rückseiten: wenige sind schwer, viele leicht\n\n";
    std::string header = "   ";
    for (const char* label : MONTH_LABELS) {
        header += std::string(" ") + label + " ";
    }
    text += trimmed(header);
    for (int day = 1; day <= DAY_COUNT; ++day) {
        char start[8];
        std::snprintf(start, sizeof start, "%2d.", day);
        std::string line = start;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            const MonthDay date{month, day};
            if (!isCalendarDay(date)) {
                line += "     ";
                continue;
            }
            char cell[8];
            std::snprintf(cell, sizeof cell, " %3u", static_cast<unsigned>(countOn(year, date)));
            const bool isMarked = marked.month == month && marked.day == day;
            line += paint(cell, heatSequence(countOn(year, date), scale, depth), depth) +
                    (isMarked ? MARK : ' ');
        }
        text += trimmed(line);
    }
    text += "\n";
    if (depth != ColorDepth::NONE) {
        text +=
            "Farben: " + paint(" schwer ", heatSequence(scale.fewest, scale, depth), depth) + " " +
            paint(" mittel ", heatSequence((scale.fewest + scale.most) / 2, scale, depth), depth) +
            " " + paint(" leicht ", heatSequence(scale.most, scale, depth), depth);
        text += daysWith(year, 0).empty()
                    ? "\n"
                    : " " + paint(" keine Lösung ", heatSequence(0, scale, depth), depth) + "\n";
    }

    // The ends among the days of the calendar, a day without a cover included.
    std::uint32_t fewest = countOn(year, MonthDay{1, 1});
    std::uint32_t most = fewest;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            if (isCalendarDay(MonthDay{month, day})) {
                const std::uint32_t count = countOn(year, MonthDay{month, day});
                fewest = count < fewest ? count : fewest;
                most = count > most ? count : most;
            }
        }
    }
    text += daysLine("Am schwersten (" + coversText(fewest) + ")", daysWith(year, fewest));
    if (fewest == 0 && scale.fewest != 0) {
        text += daysLine("Am schwersten lösbar (" + coversText(scale.fewest) + ")",
                         daysWith(year, scale.fewest));
    }
    text += daysLine("Am leichtesten (" + coversText(most) + ")", daysWith(year, most));
    if (marked.month != 0) {
        text += (isCalendarDay(marked) ? std::string(1, MARK) + " " : std::string()) +
                dayName(marked) + ": " + yearPlaceText(year, marked) + "\n";
    }
    return text;
}

std::string calendarTsv(const YearCounts& year, std::uint16_t options) {
    std::string text = "month\tday\tflip\tcount\trank\n";
    const char* flip = (options & OPTION_ALLOW_FLIP) != 0 ? "\t1\t" : "\t0\t";
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            if (isCalendarDay(date)) {
                text += number(static_cast<std::uint64_t>(month)) + "\t" +
                        number(static_cast<std::uint64_t>(day)) + flip +
                        number(countOn(year, date)) + "\t" +
                        number(static_cast<std::uint64_t>(rankOn(year, date))) + "\n";
            }
        }
    }
    return text;
}

CalendarPicture calendarPicture(const YearCounts& year, std::uint16_t options, MonthDay marked) {
    CalendarPicture picture{};
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            picture.counts[month - 1][day - 1] =
                isCalendarDay(date) ? static_cast<int>(countOn(year, date)) : CALENDAR_NO_DATE;
        }
    }
    if (marked.month != 0 && isCalendarDay(marked)) {
        picture.todayMonth = marked.month;
        picture.todayDay = marked.day;
    }
    picture.title = std::string("Lösungen je Tag, ") +
                    ((options & OPTION_ALLOW_FLIP) != 0 ? "mit" : "ohne") + " Rückseiten";
    return picture;
}
