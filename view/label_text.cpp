/*
 * Turns a label into text by one of two routes, chosen by the locale's default calendar. Gregorian
 * locales go through GetDateFormatW with a date built around the label; others take month names
 * from the calendar data and days from plain digits. Both routes share one size and return
 * convention, so callers need not know which ran.
 */
#include "view/label_text.h"

namespace {

constexpr WORD DAY_LABEL_MONTH = 12;  // every day 1-31 is a date in December

CALID defaultCalendar(LCID locale) {
    DWORD calendar = CAL_GREGORIAN;
    // The number flag makes the call fill a DWORD, yet its size is counted in wchar_t, here 2. On
    // failure the Gregorian default stands.
    GetLocaleInfoW(locale, LOCALE_ICALENDARTYPE | LOCALE_RETURN_NUMBER,
                   reinterpret_cast<LPWSTR>(&calendar), sizeof calendar / sizeof(wchar_t));
    return calendar;
}

// The day's number in digits, as "d" formats it in a Gregorian locale.
int formatNumber(int number, wchar_t* buffer, int size) {
    wchar_t digits[4] = {};
    int count = 0;
    // Digits come out lowest first, 31 as '1' then '3', so the copy below reverses them.
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + number % 10);
        number /= 10;
    } while (number > 0 && count < 3);
    if (size == 0) {
        return count + 1;
    }
    if (size < count + 1) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        buffer[i] = digits[count - 1 - i];
    }
    buffer[count] = L'\0';
    return count + 1;
}

}  // namespace

bool isGregorianCalendar(CALID calendar) {
    switch (calendar) {
    case CAL_GREGORIAN:
    case CAL_GREGORIAN_US:
    case CAL_GREGORIAN_ME_FRENCH:
    case CAL_GREGORIAN_ARABIC:
    case CAL_GREGORIAN_XLIT_ENGLISH:
    case CAL_GREGORIAN_XLIT_FRENCH:
        return true;
    default:
        return false;
    }
}

int formatLabelIn(LCID locale, const CellLabel& label, const SYSTEMTIME& today, wchar_t* buffer,
                  int size) {
    const bool month = label.kind == LabelKind::MONTH;
    if (!isGregorianCalendar(defaultCalendar(locale))) {
        if (month) {
            return GetCalendarInfoW(locale, CAL_GREGORIAN,
                                    static_cast<CALTYPE>(CAL_SABBREVMONTHNAME1 + label.number - 1),
                                    buffer, size, nullptr);
        }
        return formatNumber(label.number, buffer, size);
    }
    SYSTEMTIME date = today;
    date.wMonth = static_cast<WORD>(month ? label.number : DAY_LABEL_MONTH);
    // Day 1 exists in every month; keeping today's 31 would make February an invalid date, which
    // GetDateFormatW rejects.
    date.wDay = static_cast<WORD>(month ? 1 : label.number);
    return GetDateFormatW(locale, 0, &date, month ? L"MMM" : L"d", buffer, size);
}

int formatLabel(const CellLabel& label, const SYSTEMTIME& today, wchar_t* buffer, int size) {
    return formatLabelIn(LOCALE_USER_DEFAULT, label, today, buffer, size);
}
