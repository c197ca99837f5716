#include "cli/pictures.h"

#include "cli/arguments.h"
#include "cli/console.h"
#include "cli/dates.h"
#include "engine/options.h"
#include "look/heading_text.h"
#include "picture/file.h"

#include <cmath>

namespace {

// "512 × 588 Pixel"; on paper "120 × 137,8 mm (448 × 516 Pixel)".
std::string sizeText(const Picture& picture) {
    const std::string pixels =
        std::to_string(picture.width) + " × " + std::to_string(picture.height) + " Pixel";
    if (picture.millimetres == 0) {
        return pixels;
    }
    const long long tenths =
        std::llround(10.0 * picture.millimetres * picture.height / picture.width);
    return std::to_string(picture.millimetres) + " × " + std::to_string(tenths / 10) +
           (tenths % 10 != 0 ? "," + std::to_string(tenths % 10) : "") + " mm (" + pixels + ")";
}

}  // namespace

bool writeShownPicture(const Picture& picture, PictureFormat format, const std::string& path) {
    const PictureResult result = writePicture(picture, format, path.c_str());
    if (result == PictureResult::WRITTEN) {
        // Standard output holds the picture alone; a file is named, with its size.
        if (path != "-") {
            messageLine(quoted(path) + " geschrieben, " + sizeText(picture) + ".");
        }
        return true;
    }
    // Nothing was wrong with the file: the PNG had no font to draw its texts in.
    if (result == PictureResult::NO_FONT) {
        messageLine("Für das PNG-Bild fand sich keine Schrift.");
        writeText(
            Stream::MESSAGES,
            "Sie kommt mit dem Paket fonts-liberation; ein SVG-Bild (--svg) braucht keine.\n");
        return false;
    }
    if (result == PictureResult::RECEIVER_GONE) {
        return false;  // a reader that went away early is told nothing, as for the text
    }
    // The file name in the first line, the reason (if it says something) below it.
    messageLine("Das Bild ließ sich nicht schreiben: " + quoted(path) + ".");
    writeText(Stream::MESSAGES, pictureFailureReason(result));
    return false;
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
        picture.markText = dateText(marked.month, marked.day) + ": " + yearPlaceText(year, marked);
    }
    picture.title = std::string("Lösungen je Tag, ") +
                    ((options & OPTION_ALLOW_FLIP) != 0 ? "mit" : "ohne") + " Rückseiten";
    return picture;
}
