/*
 * Checks how the words of a command line become a date, and how text becomes a whole number. Date
 * rows go through readDate, which answers with either a month and a day or a refusal made of a
 * message and advice. The current date is handed in with the call instead of being taken from the
 * clock, so rows on today, tomorrow or a missing year give the same result on whatever day they
 * run. Two smaller tests pin what the readings rest on: which of the board's cells are days of a
 * calendar, and when a run of digits counts as a number.
 */
#include "cli/dates.h"
#include "cli/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A row whose words must be read as a date. The views point at string literals, which outlive the
// table; a view of a temporary string would dangle by the time the loop reads it.
struct GoodCase {
    std::vector<std::string_view> words;
    // Decides rows that name no year or lean on the clock, such as "gestern"; rows such as "Dez
    // 24" come out the same whatever it holds.
    CalendarDate today;
    int month;
    int day;
};

// A row whose words must be refused. It has no date of its own: the loop reads them all as on 1
// March 2025, and messages that name the current year count on that.
struct BadCase {
    std::vector<std::string_view> words;
    const char* message;  // the whole first line
    const char* advice;   // the lines after it; DATE_FORMS when null
};

// The day after the end of February in a common year: "gestern" must give 28 February, and
// "29.02." without a year must be refused.
constexpr CalendarDate MARCH_1_2025{2025, 3, 1};
// The same day in a leap year, where "gestern" gives 29 February and "29.02." is a date.
constexpr CalendarDate MARCH_1_2024{2024, 3, 1};
// Makes "morgen" cross both the month and the year, to 1 January.
constexpr CalendarDate NEW_YEARS_EVE{2024, 12, 31};

// Names a row in a failure message. The brackets keep apart rows that would look alike with blanks
// between the words: one argument "24 Dez" gives "[24 Dez]", two give "[24][Dez]". No words at all
// give an empty text, one empty word gives "[]".
std::string joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words) {
        text.append("[").append(word).append("]");
    }
    return text;
}

TEST(CliDatesTests, FormsThatAreUnderstood) {
    // The form decides the order and the strictness. Two separate numbers are month then day, so
    // "2 30" is accepted as a cell, while numbers joined by a full stop are day then month: "3.11"
    // is 3 November. A month's name settles the order either way round, and is as lenient as a
    // cell: "feb 31" passes. No words at all mean today.
    const GoodCase cases[] = {
        {{}, MARCH_1_2025, 3, 1},
        // Two numbers are the board's cells: every month has 31 days.
        {{"12", "24"}, MARCH_1_2025, 12, 24},
        {{"2", "30"}, MARCH_1_2025, 2, 30},
        {{"04", "031"}, MARCH_1_2025, 4, 31},
        // A month by name, either order, any case, the board's abbreviations too.
        {{"Dez", "24"}, MARCH_1_2025, 12, 24},
        {{"24", "Dez"}, MARCH_1_2025, 12, 24},
        {{"dezember", "24"}, MARCH_1_2025, 12, 24},
        {{"24.", "Dezember"}, MARCH_1_2025, 12, 24},
        {{"Dez.", "24."}, MARCH_1_2025, 12, 24},
        {{"März", "3"}, MARCH_1_2025, 3, 3},
        {{"mär", "3"}, MARCH_1_2025, 3, 3},
        {{"MÄRZ", "3"}, MARCH_1_2025, 3, 3},
        {{"maerz", "3"}, MARCH_1_2025, 3, 3},
        {{"feb", "31"}, MARCH_1_2025, 2, 31},
        {{"OKT", "1"}, MARCH_1_2025, 10, 1},
        {{"Mai", "5"}, MARCH_1_2025, 5, 5},
        // Other spellings of the months, as people type them without umlauts or
        // abbreviate them otherwise.
        // English names and abbreviations, as people write them in English.
        {{"dec", "24"}, MARCH_1_2025, 12, 24},
        {{"oct", "3"}, MARCH_1_2025, 10, 3},
        {{"March", "14"}, MARCH_1_2025, 3, 14},
        {{"14", "march"}, MARCH_1_2025, 3, 14},
        {{"May", "5"}, MARCH_1_2025, 5, 5},
        {{"June", "1"}, MARCH_1_2025, 6, 1},
        {{"July", "4"}, MARCH_1_2025, 7, 4},
        {{"January", "2"}, MARCH_1_2025, 1, 2},
        {{"February", "29"}, MARCH_1_2025, 2, 29},
        {{"October", "31"}, MARCH_1_2025, 10, 31},
        {{"December", "25"}, MARCH_1_2025, 12, 25},
        // A day and a month name joined by a full stop, without the blank.
        {{"24.Dez"}, MARCH_1_2025, 12, 24},
        {{"24.dez."}, MARCH_1_2025, 12, 24},
        {{"3.November"}, MARCH_1_2025, 11, 3},
        {{"3.März"}, MARCH_1_2025, 3, 3},
        {{"1.dec"}, MARCH_1_2025, 12, 1},
        {{"Maerz", "3"}, MARCH_1_2025, 3, 3},
        {{"MAERZ", "3"}, MARCH_1_2025, 3, 3},
        {{"Marz", "3"}, MARCH_1_2025, 3, 3},
        {{"Maer", "3"}, MARCH_1_2025, 3, 3},
        {{"Mar.", "3"}, MARCH_1_2025, 3, 3},
        {{"3", "Mrz."}, MARCH_1_2025, 3, 3},
        {{"Mär.", "3"}, MARCH_1_2025, 3, 3},
        {{"Sept.", "1"}, MARCH_1_2025, 9, 1},
        {{"1.", "Jänner"}, MARCH_1_2025, 1, 1},
        {{"jaen", "5"}, MARCH_1_2025, 1, 5},
        {{"Jaenner", "5"}, MARCH_1_2025, 1, 5},
        // One argument with blanks is its words.
        {{"24 Dez"}, MARCH_1_2025, 12, 24},
        {{"24. Dezember"}, MARCH_1_2025, 12, 24},
        {{"1. Januar"}, MARCH_1_2025, 1, 1},
        {{"  12\t24 "}, MARCH_1_2025, 12, 24},
        {{"Dez", "24."}, MARCH_1_2025, 12, 24},
        // Calendar dates, of the current year when none is given.
        {{"24.12."}, MARCH_1_2025, 12, 24},
        {{"1.3."}, MARCH_1_2025, 3, 1},
        {{"24.12"}, MARCH_1_2025, 12, 24},
        {{"3.11"}, MARCH_1_2025, 11, 3},
        {{"29.02"}, MARCH_1_2024, 2, 29},
        {{"24.12.2024"}, MARCH_1_2025, 12, 24},
        {{"29.02.2024"}, MARCH_1_2025, 2, 29},
        {{"29.02."}, MARCH_1_2024, 2, 29},
        {{"2024-02-29"}, MARCH_1_2025, 2, 29},
        {{"2025-12-31"}, MARCH_1_2025, 12, 31},
        // By the clock.
        {{"heute"}, MARCH_1_2025, 3, 1},
        {{"Heute"}, MARCH_1_2025, 3, 1},
        {{"morgen"}, MARCH_1_2025, 3, 2},
        {{"gestern"}, MARCH_1_2025, 2, 28},
        {{"gestern"}, MARCH_1_2024, 2, 29},
        {{"morgen"}, NEW_YEARS_EVE, 1, 1},
    };
    for (const GoodCase& c : cases) {
        const DateReading reading = readDate(c.words, c.today);
        // EXPECT, not ASSERT, so one bad row does not hide those after it; the refusal's message
        // is printed to show why the words were turned down.
        EXPECT_TRUE(reading.understood) << joined(c.words) << ": " << reading.refusal.message;
        // Only month and day are compared. A year in the words matters just for whether the day
        // exists: "29.02.2024" is read although today lies in 2025.
        EXPECT_EQ(reading.date.month, c.month) << joined(c.words);
        EXPECT_EQ(reading.date.day, c.day) << joined(c.words);
    }
}

TEST(CliDatesTests, FormsThatAreRefused) {
    // Three kinds of advice go with three kinds of refusal. A day missing from its month's
    // calendar gets the command for that cell of the board, a number out of range gets none, and
    // words that form no date get the list of forms.
    const BadCase cases[] = {
        {{"31.02."},
         "Den 31. Februar gibt es 2025 nicht: '31.02.'.",
         "Die Zellen der Tafel: datumstafel-cli 2 31\n"},
        {{"29.02."},
         "Den 29. Februar gibt es 2025 nicht: '29.02.'.",
         "Die Zellen der Tafel: datumstafel-cli 2 29\n"},
        {{"2023-04-31"},
         "Den 31. April gibt es 2023 nicht: '2023-04-31'.",
         "Die Zellen der Tafel: datumstafel-cli 4 31\n"},
        {{"24.13."}, "'24.13.' ist kein Datum: Monate gehen von 1 bis 12.", ""},
        {{"32.12."}, "'32.12.' ist kein Datum: Tage gehen von 1 bis 31.", ""},
        {{"0.12."}, "'0.12.' ist kein Datum: Tage gehen von 1 bis 31.", ""},
        {{"32.Dez"}, "Der Tag muss eine Zahl von 1 bis 31 sein, nicht '32.Dez'.", ""},
        {{"0.dec"}, "Der Tag muss eine Zahl von 1 bis 31 sein, nicht '0.dec'.", ""},
        {{"1.1.0000"}, "'1.1.0000' ist kein Datum: ein Jahr 0 gibt es nicht.", ""},
        {{"13", "1"}, "Der Monat muss eine Zahl von 1 bis 12 sein, nicht '13'.", ""},
        {{"-1", "5"}, "Der Monat muss eine Zahl von 1 bis 12 sein, nicht '-1'.", ""},
        {{"1", "32"}, "Der Tag muss eine Zahl von 1 bis 31 sein, nicht '32'.", ""},
        {{"Dez", "0"}, "Der Tag muss eine Zahl von 1 bis 31 sein, nicht '0'.", ""},
        {{"32", "Dez"}, "Der Tag muss eine Zahl von 1 bis 31 sein, nicht '32'.", ""},
        {{"Dez"}, "Zum Monat 'Dez' fehlt der Tag.", nullptr},
        {{"7"}, "Zum Monat '7' fehlt der Tag.", nullptr},
        {{"Dez", "Jan"}, "Das Datum 'Dez Jan' ist nicht zu verstehen.", nullptr},
        {{"Dezmber", "24"}, "Das Datum 'Dezmber 24' ist nicht zu verstehen.", nullptr},
        {{"x", "5"}, "Das Datum 'x 5' ist nicht zu verstehen.", nullptr},
        {{"5", "1x"}, "Das Datum '5 1x' ist nicht zu verstehen.", nullptr},
        {{"24.12.24"}, "Das Datum '24.12.24' ist nicht zu verstehen.", nullptr},
        {{"124.12"}, "Das Datum '124.12' ist nicht zu verstehen.", nullptr},
        {{"24."}, "Das Datum '24.' ist nicht zu verstehen.", nullptr},
        {{"31.02"},
         "Den 31. Februar gibt es 2025 nicht: '31.02'.",
         "Die Zellen der Tafel: datumstafel-cli 2 31\n"},
        {{"24.13"}, "'24.13' ist kein Datum: Monate gehen von 1 bis 12.", ""},
        {{"Mrzz", "3"}, "Das Datum 'Mrzz 3' ist nicht zu verstehen.", nullptr},
        {{"übermorgen"}, "Das Datum 'übermorgen' ist nicht zu verstehen.", nullptr},
        {{""}, "Das Datum '' ist nicht zu verstehen.", nullptr},
        {{" "}, "Das Datum ' ' ist nicht zu verstehen.", nullptr},
        {{"1", "2", "3"}, "Ein Datum ist ein oder zwei Wörter, nicht '1 2 3'.", nullptr},
        {{"24 Dez 2026"}, "Ein Datum ist ein oder zwei Wörter, nicht '24 Dez 2026'.", nullptr},
        {{"24", "  "}, "Das Datum '  ' ist nicht zu verstehen.", nullptr},
    };
    for (const BadCase& c : cases) {
        const DateReading reading = readDate(c.words, MARCH_1_2025);
        EXPECT_FALSE(reading.understood) << joined(c.words);
        EXPECT_EQ(reading.refusal.message, c.message) << joined(c.words);
        // Null and "" differ here: null stands for DATE_FORMS, "" demands that no advice is given.
        // A new row must pick the right one.
        EXPECT_EQ(reading.refusal.advice, c.advice != nullptr ? c.advice : DATE_FORMS)
            << joined(c.words);
    }
}

// Of the board's 372 dates, 366 are days of some year: all but 30 and 31 February and
// the 31st of the short months.
TEST(CliDatesTests, CalendarDaysOfTheBoard) {
    // With 12 months of 31 cells there are 372; taking off 2 in February and 1 each in April,
    // June, September and November leaves 366.
    int calendarDays = 0;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            calendarDays += isCalendarDay(MonthDay{month, day}) ? 1 : 0;
        }
    }
    EXPECT_EQ(calendarDays, 366);
    // The total alone would still hold if one wrong day were let in for a right one, so the edges
    // are checked singly. No year is passed, hence 29 February counts.
    EXPECT_TRUE(isCalendarDay(MonthDay{2, 29}));
    EXPECT_FALSE(isCalendarDay(MonthDay{2, 30}));
    EXPECT_FALSE(isCalendarDay(MonthDay{4, 31}));
    EXPECT_TRUE(isCalendarDay(MonthDay{12, 31}));
}

// The one reader of whole numbers under dates, cells, --limit, --seed, --size and
// COLUMNS: digits alone, up to a count of them, and a value past 64 bits held at
// their largest rather than wrapped round to a small one.
TEST(DecimalTests, DigitsAloneUpToTheirCount) {
    struct Row {
        std::string_view text;
        // The most digits the text may have; a longer one is refused, not cut short, as "1234"
        // with 3 shows.
        std::size_t maxDigits;
        bool read;
        // Compared only where the text is to be read; the 0 in refused rows is a filler.
        std::uint64_t value;
    };
    // The largest 64-bit value has 20 digits, so a limit of 20 lets in texts beyond it:
    // 18446744073709551616, one more than fits, must come back as UINT64_MAX and not as 0.
    const Row rows[] = {
        {"0", 1, true, 0},
        {"007", 3, true, 7},
        {"4294967295", 20, true, 4294967295u},
        {"18446744073709551615", 20, true, UINT64_MAX},
        {"99999999999999999999", 20, true, UINT64_MAX},
        {"18446744073709551616", 20, true, UINT64_MAX},
        {"1234", 3, false, 0},
        {"", 3, false, 0},
        {"+1", 3, false, 0},
        {"-1", 3, false, 0},
        {" 1", 3, false, 0},
        {"1.", 3, false, 0},
        {"1a", 3, false, 0},
        {"\xd9\xa1", 3, false, 0},  // ARABIC-INDIC DIGIT ONE is no digit here
    };
    for (const Row& row : rows) {
        std::uint64_t value = 0;
        EXPECT_EQ(readDecimal(row.text, row.maxDigits, value), row.read) << row.text;
        // After a refusal the test says nothing about what is left in value.
        if (row.read) {
            EXPECT_EQ(value, row.value) << row.text;
        }
    }
}

}  // namespace
