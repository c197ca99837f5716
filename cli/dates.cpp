/*
 * Turns the words of a date into a month and a day, or into a German refusal with advice. readDate
 * cuts the arguments into words and chooses a reader by their number: one word is tried as a day
 * joined to a month name, then as a day relative to today, then as a calendar date, while two
 * words are a month and a day. The readers keep no state and take today as a parameter; the clock
 * is read in localToday alone. A year serves to check a calendar date and is not part of the
 * result.
 */
#include "cli/dates.h"

#include "cli/decimal.h"
#include "look/heading_text.h"

#include <ctime>

// The extern declaration in the header gives this const array external linkage; without it the
// array would be private to this source file.
const char DATE_FORMS[] =
    "Ein Datum ist: MONAT TAG (12 24), ein Monatsname mit Tag (Dez 24, 24 Dez,\n"
    "dezember 24), TT.MM. oder TT.MM.JJJJ (24.12., 24.12, 24.12.2024), JJJJ-MM-TT\n"
    "(2024-12-24), heute, morgen oder gestern.\n";

namespace {

// Nine digits stay below the limit of a 32-bit int (999999999 against 2147483647); ten could
// exceed it in the cast of readDigits.
constexpr int MAX_NUMBER_DIGITS = 9;

// The name is compared with a word that monthNamed has already folded, so an entry with a capital
// or a final full stop would never match.
struct Spelling {
    const char* name;  // folded, without a full stop
    int month;
};

// Spellings beside the names and the board's abbreviations: without umlauts, the
// older abbreviations, the Austrian January, and the English names and abbreviations
// where they differ from the German ones (dec 24, March 14).
constexpr Spelling OTHER_SPELLINGS[] = {
    {"maerz", 3},   {"marz", 3},     {"maer", 3},     {"mar", 3},    {"mrz", 3},
    {"sept", 9},    {"jän", 1},      {"jaen", 1},     {"jänner", 1}, {"jaenner", 1},
    {"january", 1}, {"february", 2}, {"march", 3},    {"may", 5},    {"june", 6},
    {"july", 7},    {"oct", 10},     {"october", 10}, {"dec", 12},   {"december", 12},
};

// Lower case for ASCII letters and for the capitals of Latin-1 in UTF-8 (Ä, Ö, Ü).
std::string folded(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto byte = static_cast<unsigned char>(result[i]);
        if (byte >= 'A' && byte <= 'Z') {
            result[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && i + 1 < result.size()) {
            const auto next = static_cast<unsigned char>(result[i + 1]);
            // In UTF-8 these capitals are 0xC3 and a second byte 0x20 below that of the small
            // letter: Ä is C3 84, ä is C3 A4. 0x97 is the multiplication sign, which has no small
            // form, and 0x9F is ß, small already.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                result[i + 1] = static_cast<char>(next + 0x20);
            }
            // The second byte is dealt with, so the loop steps over it.
            ++i;
        }
    }
    return result;
}

// A whole number of 1 to maxDigits decimal digits and nothing else.
bool readDigits(std::string_view text, std::size_t maxDigits, int& value) {
    // On failure value keeps what it held. The cast below relies on callers asking for at most
    // MAX_NUMBER_DIGITS.
    std::uint64_t number = 0;
    if (!readDecimal(text, maxDigits, number)) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

// Looks like a number, so that a range is the thing to explain: digits with an
// optional sign in front.
bool looksNumeric(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return isDigits(text);
}

// A day as it stands beside a month name: a number, perhaps with a full stop (24.).
bool readNamedDay(std::string_view word, int& day) {
    if (word.ends_with('.')) {
        word.remove_suffix(1);
    }
    return readDigits(word, MAX_NUMBER_DIGITS, day);
}

DateReading understood(int month, int day) { return DateReading{true, MonthDay{month, day}, {}}; }

DateReading refused(std::string message, std::string advice) {
    return DateReading{false, MonthDay{0, 0}, Refusal{std::move(message), std::move(advice)}};
}

DateReading notUnderstood(std::string_view text) {
    return refused("Das Datum " + quoted(text) + " ist nicht zu verstehen.", DATE_FORMS);
}

// TT.MM., TT.MM.JJJJ or JJJJ-MM-TT: the three numbers, or false for another form.
bool splitCalendarForm(std::string_view word, int year, int& y, int& m, int& d) {
    const std::size_t dot = word.find('.');
    if (dot != std::string_view::npos) {
        const std::size_t second = word.find('.', dot + 1);
        // Set first, since an empty year text leaves y untouched: 24.12. takes the year handed in,
        // 24.12.2024 overwrites it. A year of two digits, as in 24.12.24, is refused.
        y = year;
        if (second == std::string_view::npos) {  // TT.MM, as TT.MM. without its last dot
            return readDigits(word.substr(0, dot), 2, d) && readDigits(word.substr(dot + 1), 2, m);
        }
        const std::string_view yearText = word.substr(second + 1);
        return readDigits(word.substr(0, dot), 2, d) &&
               readDigits(word.substr(dot + 1, second - dot - 1), 2, m) &&
               (yearText.empty() || (yearText.size() == 4 && readDigits(yearText, 4, y)));
    }
    const std::size_t dash = word.find('-');
    const std::size_t second = dash == std::string_view::npos ? dash : word.find('-', dash + 1);
    // The first dash at index 4 demands a year of four digits; month and day may have one digit,
    // so 2024-2-4 is read too.
    return dash == 4 && second != std::string_view::npos &&
           readDigits(word.substr(0, dash), 4, y) &&
           readDigits(word.substr(dash + 1, second - dash - 1), 2, m) &&
           readDigits(word.substr(second + 1), 2, d);
}

DateReading readCalendarForm(std::string_view word, const CalendarDate& today) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (!splitCalendarForm(word, today.year, year, month, day)) {
        return notUnderstood(word);
    }
    if (year < 1) {
        return refused(quoted(word) + " ist kein Datum: ein Jahr 0 gibt es nicht.", "");
    }
    // Month and day are checked against their plain ranges before daysInMonth and dateText are
    // called with them.
    if (month < 1 || month > MONTH_COUNT) {
        return refused(quoted(word) + " ist kein Datum: Monate gehen von 1 bis 12.", "");
    }
    if (day < 1 || day > DAY_COUNT) {
        return refused(quoted(word) + " ist kein Datum: Tage gehen von 1 bis 31.", "");
    }
    // 31.02. passes the ranges above and is stopped here. The advice names the two-number form,
    // which takes days up to 31 in every month.
    if (day > daysInMonth(year, month)) {
        return refused("Den " + dateText(month, day) + " gibt es " + std::to_string(year) +
                           " nicht: " + quoted(word) + ".",
                       "Die Zellen der Tafel: datumstafel-cli " + std::to_string(month) + " " +
                           std::to_string(day) + "\n");
    }
    return understood(month, day);
}

// A day and a month name joined by a full stop, as in 24.Dez or 3.November: false for
// any other word.
bool splitNamedForm(std::string_view word, int& day, int& month) {
    // 24.Dez gives day 24 and month 12. 24.12 ends up false, because 12 names no month, and is
    // left to readCalendarForm; day may have been written by then.
    const std::size_t dot = word.find('.');
    if (dot == std::string_view::npos || !readDigits(word.substr(0, dot), 2, day)) {
        return false;
    }
    month = monthNamed(word.substr(dot + 1));
    return month != 0;
}

// The length of the month is not looked at, so Feb 31 is accepted: it means cells of the board,
// not a day of the calendar. dayWord serves the message alone.
DateReading checkedDay(std::string_view dayWord, int day, int month) {
    if (day < 1 || day > DAY_COUNT) {
        return refused("Der Tag muss eine Zahl von 1 bis 31 sein, nicht " + quoted(dayWord) + ".",
                       "");
    }
    return understood(month, day);
}

DateReading readOneWord(std::string_view word, const CalendarDate& today) {
    const std::string name = folded(word);
    int day = 0;
    int month = 0;
    if (splitNamedForm(word, day, month)) {
        return checkedDay(word, day, month);
    }
    // 2 stands for none of the three words, since real steps are -1, 0 and 1.
    const int step = name == "heute" ? 0 : name == "morgen" ? 1 : name == "gestern" ? -1 : 2;
    if (step != 2) {
        const MonthDay date = stepCalendar(MonthDay{today.month, today.day}, step, today.year);
        return understood(date.month, date.day);
    }
    // Must come before the calendar form, so that a lone 12 or Dez is told that the day is missing
    // instead of being called unintelligible.
    if (looksNumeric(word) || monthNamed(word) != 0) {
        return refused("Zum Monat " + quoted(word) + " fehlt der Tag.", DATE_FORMS);
    }
    return readCalendarForm(word, today);
}

DateReading readTwoWords(std::string_view first, std::string_view second) {
    const std::string both = std::string(first) + " " + std::string(second);
    int day = 0;
    // A name in first place decides, so two month names fail at readNamedDay and are not
    // understood.
    if (const int month = monthNamed(first); month != 0) {
        return readNamedDay(second, day) ? checkedDay(second, day, month) : notUnderstood(both);
    }
    if (const int month = monthNamed(second); month != 0) {
        return readNamedDay(first, day) ? checkedDay(first, day, month) : notUnderstood(both);
    }
    if (!looksNumeric(first) || !looksNumeric(second)) {
        return notUnderstood(both);
    }
    int month = 0;
    // Two bare numbers are month, then day: 12 24 is 24 December, and 24 12 is refused for its
    // month.
    if (!readDigits(first, MAX_NUMBER_DIGITS, month) || month < 1 || month > MONTH_COUNT) {
        return refused("Der Monat muss eine Zahl von 1 bis 12 sein, nicht " + quoted(first) + ".",
                       "");
    }
    if (!readDigits(second, MAX_NUMBER_DIGITS, day)) {
        // A signed or overlong number becomes 0, which checkedDay refuses as out of range while
        // quoting the word as typed.
        day = 0;
    }
    return checkedDay(second, day, month);
}

}  // namespace

int monthNamed(std::string_view word) {
    if (word.ends_with('.')) {
        word.remove_suffix(1);
    }
    const std::string name = folded(word);
    for (const Spelling& spelling : OTHER_SPELLINGS) {
        if (name == spelling.name) {
            return spelling.month;
        }
    }
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        // Names and labels are folded as well, so both sides of the comparison are in small
        // letters.
        if (name == folded(MONTH_NAMES[month - 1]) || name == folded(MONTH_LABELS[month - 1])) {
            return month;
        }
    }
    return 0;
}

CalendarDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes the result first and the time second, the reverse of localtime_r.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, while tm_mday starts at 1 already.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DateReading readDate(const std::vector<std::string_view>& given, const CalendarDate& today) {
    // One argument "24 Dez" (a script's "$datum") is the same as its two words.
    std::vector<std::string_view> words;
    for (const std::string_view each : given) {
        const std::size_t before = words.size();
        for (std::string_view word = each; !word.empty();) {
            const std::size_t blank = word.find_first_of(" \t");
            // A blank at index 0 is a leading or repeated one and yields no word, so "24  Dez"
            // still gives two. Without a blank, substr takes the whole rest.
            if (blank != 0) {
                words.push_back(word.substr(0, blank));
            }
            word.remove_prefix(blank == std::string_view::npos ? word.size() : blank + 1);
        }
        // Each argument must yield a word; otherwise an empty one would leave the list empty and
        // be read as today.
        if (words.size() == before) {
            return notUnderstood(each);  // empty, or blanks alone
        }
    }
    switch (words.size()) {
    case 0:
        return understood(today.month, today.day);
    case 1:
        return readOneWord(words[0], today);
    case 2:
        return readTwoWords(words[0], words[1]);
    default: {
        std::string all;
        for (const std::string_view word : words) {
            all += (all.empty() ? "" : " ") + std::string(word);
        }
        return refused("Ein Datum ist ein oder zwei Wörter, nicht " + quoted(all) + ".",
                       DATE_FORMS);
    }
    }
}
