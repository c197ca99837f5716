#include "view/label_text.h"

int formatLabel(const SYSTEMTIME& date, const wchar_t* picture, wchar_t* buffer, int size) {
    return GetDateFormatW(LOCALE_USER_DEFAULT, 0, &date, picture, buffer, size);
}
