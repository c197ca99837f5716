// The labels in every locale the system knows: none is left empty, and the month names
// are those of the Gregorian calendar whatever the locale's own calendar is.
#include "view/label_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr SYSTEMTIME TODAY{2026, 12, 5, 25, 20, 0, 0, 0};
constexpr CALID PERSIAN_CALENDAR = 22;  // CAL_PERSIAN, which MinGW's headers lack

struct Locale {
    std::wstring name;
    LCID id;
};

BOOL CALLBACK collectLocale(LPWSTR name, DWORD, LPARAM found) {
    const LCID id = LocaleNameToLCID(name, 0);
    if (id != 0) {
        reinterpret_cast<std::vector<Locale>*>(found)->push_back(Locale{name, id});
    }
    return TRUE;
}

std::vector<Locale> systemLocales() {
    std::vector<Locale> locales;
    EnumSystemLocalesEx(collectLocale, LOCALE_SPECIFICDATA, reinterpret_cast<LPARAM>(&locales),
                        nullptr);
    return locales;
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The label as the board asks for it: its length first, then the text.
std::wstring label(LCID locale, const CellLabel& cell) {
    const int needed = formatLabelIn(locale, cell, TODAY, nullptr, 0);
    if (needed <= 1) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    const int count = formatLabelIn(locale, cell, TODAY, text.data(), needed);
    if (count != needed) {
        return {};
    }
    text.resize(static_cast<std::size_t>(count - 1));
    return text;
}

TEST(LocaleLabelTests, EveryLocaleHasATextForEveryMonthAndDay) {
    const std::vector<Locale> locales = systemLocales();
    ASSERT_GT(locales.size(), 100u);
    int longerThanSeven = 0;
    for (const Locale& locale : locales) {
        bool longName = false;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            const std::wstring text = label(locale.id, CellLabel{LabelKind::MONTH, month});
            EXPECT_FALSE(text.empty()) << narrow(locale.name) << ", month " << month;
            longName = longName || text.size() > 7;
        }
        for (int day = 1; day <= DAY_COUNT; ++day) {
            EXPECT_FALSE(label(locale.id, CellLabel{LabelKind::DAY, day}).empty())
                << narrow(locale.name) << ", day " << day;
        }
        longerThanSeven += longName ? 1 : 0;
    }
    // What the board once lost: names that did not fit a buffer of 8 characters.
    EXPECT_GT(longerThanSeven, 0);
    std::printf("%zu locales, %d with a month name longer than 7 characters\n", locales.size(),
                longerThanSeven);
}

// A day label is the day's number in every locale, in ASCII digits: the locale's own
// digits are the drawing's (ETO_NUMERICSLOCAL).
TEST(LocaleLabelTests, DayLabelsAreTheDaysNumbers) {
    for (const Locale& locale : systemLocales()) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            ASSERT_EQ(label(locale.id, CellLabel{LabelKind::DAY, day}), std::to_wstring(day))
                << narrow(locale.name);
        }
    }
}

CALID defaultCalendar(LCID locale) {
    DWORD calendar = 0;
    GetLocaleInfoW(locale, LOCALE_ICALENDARTYPE | LOCALE_RETURN_NUMBER,
                   reinterpret_cast<LPWSTR>(&calendar), sizeof calendar / sizeof(wchar_t));
    return calendar;
}

// Saudi Arabia's calendar is Um al-Qura: formatted in it, 1 January would be a day of
// another month. Its labels are the Gregorian months as Egyptian Arabic, whose calendar
// is the Gregorian one, names them; twelve different names, in the months' order.
TEST(LocaleLabelTests, UnderUmAlQuraTheMonthsAreTheGregorianMonthsOfTheLanguage) {
    const LCID saudi = MAKELCID(MAKELANGID(LANG_ARABIC, SUBLANG_ARABIC_SAUDI_ARABIA), SORT_DEFAULT);
    const LCID egyptian = MAKELCID(MAKELANGID(LANG_ARABIC, SUBLANG_ARABIC_EGYPT), SORT_DEFAULT);
    ASSERT_EQ(defaultCalendar(saudi), static_cast<CALID>(CAL_UMALQURA));
    ASSERT_TRUE(isGregorianCalendar(defaultCalendar(egyptian)));
    std::vector<std::wstring> names;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        const CellLabel cell{LabelKind::MONTH, month};
        names.push_back(label(saudi, cell));
        EXPECT_EQ(names.back(), label(egyptian, cell)) << "month " << month;
        EXPECT_FALSE(names.back().empty()) << "month " << month;
    }
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_NE(names[a], names[b]) << "months " << a + 1 << " and " << b + 1;
        }
    }
}

// Whether a calendar is taken for Gregorian: only then may the locale's own date
// formatting name the months.
TEST(LocaleLabelTests, OnlyTheGregorianCalendarsCountAsGregorian) {
    struct Case {
        CALID calendar;
        bool gregorian;
    };
    const Case cases[] = {
        {CAL_GREGORIAN, true},
        {CAL_GREGORIAN_US, true},
        {CAL_GREGORIAN_ME_FRENCH, true},
        {CAL_GREGORIAN_ARABIC, true},
        {CAL_GREGORIAN_XLIT_ENGLISH, true},
        {CAL_GREGORIAN_XLIT_FRENCH, true},
        {CAL_JAPAN, false},
        {CAL_TAIWAN, false},
        {CAL_KOREA, false},
        {CAL_HIJRI, false},
        {CAL_THAI, false},
        {CAL_HEBREW, false},
        {PERSIAN_CALENDAR, false},
        {CAL_UMALQURA, false},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(isGregorianCalendar(entry.calendar), entry.gregorian) << entry.calendar;
    }
}

}  // namespace
