#include "cli/picture_writer.h"

#include "cli/arguments.h"
#include "cli/card_text.h"
#include "cli/console.h"
#include "cli/dates.h"
#include "cli/year.h"
#include "engine/options.h"
#include "look/heading_text.h"
#include "look/rank_bands.h"
#include "picture/file.h"
#include "picture/picture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The picture's caption: the date, turning over, and what the picture shows.
PictureCaption captionOf(const Question& question, PictureSubject subject) {
    PictureCaption caption{};
    caption.month = question.date.month;
    caption.day = question.date.day;
    caption.flip = allowsFlip(question.options);
    caption.subject = subject;
    return caption;
}

PlacedBoard numbered(PlacedBoard board, std::uint32_t number) {
    board.number = number;
    return board;
}

// One board with its caption, which names the pieces turned over; a cover checked
// against the list carries its number there. Without any piece it shows the labels
// alone, as after a search that found no cover.
Picture drawOne(const PlacedBoard& board, PictureCaption caption, int side,
                std::uint32_t number = 0) {
    caption.turnedPieces = static_cast<std::uint8_t>(board.turned);
    return drawBoard(numbered(board, number), caption, side);
}

Picture solvePicture(const Answer& answer, int side) {
    const SolveAnswer& solve = answer.solve;
    const PictureSubject shows = !answer.found   ? PictureSubject::NO_COVER
                                 : solve.checked ? PictureSubject::CHECKED
                                                 : PictureSubject::COVER;
    PictureCaption caption = captionOf(answer.question, shows);
    if (solve.checked) {
        caption.covers = solve.place.count;
        caption.position = solve.place.position;
    } else {
        caption.covers = answer.count;
    }
    return drawOne(solve.board, caption, side, solve.checked ? solve.place.position : 0);
}

Picture hintPicture(const Answer& answer, int side) {
    PictureCaption caption =
        captionOf(answer.question, answer.found ? PictureSubject::HINT : PictureSubject::NO_COVER);
    caption.hintPieces = answer.hint.hint.shownCount;
    return drawOne(answer.hint.board, caption, side);
}

Picture listPicture(const Answer& answer, int side) {
    std::vector<PlacedBoard> boards;
    PictureCaption caption = captionOf(answer.question, PictureSubject::COVERS);
    for (const PlacedBoard& board : answer.list.boards) {
        boards.push_back(numbered(board, static_cast<std::uint32_t>(boards.size() + 1)));
        caption.turnedPieces |= static_cast<std::uint8_t>(boards.back().turned);
    }
    caption.covers = answer.count;
    return drawSheet(boards, caption, side);
}

// The day's card: the laid pieces alone, the date marked, the caption's second line the
// covers and the day's place in the year; with pieces laid, for the line's width, the
// covers they leave and the day's part of the year.
Picture cardPicture(const Answer& answer, int side) {
    const Question& question = answer.question;
    const MonthDay date = question.date;
    PictureCaption caption = captionOf(question, PictureSubject::CARD);
    caption.subjectLine = question.laid.pieces == 0
                              ? yearPlaceText(answer.year, date)
                              : coversLeftText(answer.count, countOn(answer.year, date)) + ", " +
                                    (isCalendarDay(date) ? rankBandName(bandOn(answer.year, date))
                                                         : std::string("kein Kalendertag"));
    return drawOne(answer.card.board, caption, side);
}

// Where the piece can lie: every free cell with the covers that put it there.
Picture wherePicture(const Answer& answer, int side) {
    const WhereAnswer& where = answer.where;
    PictureCaption caption = captionOf(answer.question, PictureSubject::PLACES);
    caption.subjectLine =
        coversText(answer.count) + ", " + placesText(where.piece, where.places.size());
    caption.turnedPieces = static_cast<std::uint8_t>(where.board.turned);
    HeatCells heat{};
    std::copy(std::begin(where.cellCounts), std::end(where.cellCounts), heat.counts);
    heat.most = where.most;
    return drawHeatBoard(where.board, heat, caption, side);
}

Picture pictureOf(const Answer& answer, int side) {
    switch (answer.task) {
    case Task::LIST:
        return listPicture(answer, side);
    case Task::HINT:
        return hintPicture(answer, side);
    case Task::CALENDAR:
        return drawYear(yearPicture(answer.year, answer.question.options, answer.question.date),
                        side);
    case Task::CARD:
        return cardPicture(answer, side);
    case Task::WHERE:
        return wherePicture(answer, side);
    case Task::COUNT:  // refused with a picture
    case Task::FOUND:
    case Task::PROGRESS:
    case Task::SOLVE:
        break;
    }
    return solvePicture(answer, side);
}

// The endings of picture files, lower case.
constexpr std::string_view PICTURE_ENDINGS[] = {".png", ".svg",  ".jpg", ".jpeg", ".gif",
                                                ".bmp", ".webp", ".tif", ".tiff", ".pdf"};

// A picture named as a picture of another kind (--png=tafel.svg) is written as asked,
// with a word on standard error: a viewer would take it by its ending.
void warnOfExtension(const Presentation& presentation) {
    const std::string& path = presentation.picturePath;
    const std::size_t dot = path.rfind('.');
    if (path == "-" || dot == std::string::npos ||
        path.find_first_of("/\\", dot) != std::string::npos) {
        return;
    }
    std::string ending = path.substr(dot);
    for (char& c : ending) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    const bool png = presentation.pictureKind == PictureKind::PNG;
    if (ending == (png ? ".png" : ".svg") ||
        std::find(std::begin(PICTURE_ENDINGS), std::end(PICTURE_ENDINGS), ending) ==
            std::end(PICTURE_ENDINGS)) {
        return;
    }
    messageLine(quoted(path) + " wird ein " + (png ? "PNG" : "SVG") + ", trotz der Endung " +
                path.substr(dot) + ".");
}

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

bool writeAnswerPicture(const Answer& answer, const Presentation& presentation) {
    warnOfExtension(presentation);
    Picture picture = pictureOf(answer, presentation.pictureSide);
    picture.millimetres = presentation.pictureMillimetres;
    return writePictureFile(
        picture,
        presentation.pictureKind == PictureKind::PNG ? PictureFormat::PNG : PictureFormat::SVG,
        presentation.picturePath);
}

bool writePictureFile(const Picture& picture, PictureFormat format, const std::string& path) {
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

YearPicture yearPicture(const YearCounts& year, std::uint16_t options, MonthDay marked) {
    YearPicture picture{};
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            picture.counts[month - 1][day - 1] =
                isCalendarDay(date) ? static_cast<int>(countOn(year, date)) : YEAR_NO_DATE;
        }
    }
    if (marked.month != 0 && isCalendarDay(marked)) {
        picture.todayMonth = marked.month;
        picture.todayDay = marked.day;
        picture.markText = dateText(marked.month, marked.day) + ": " + yearPlaceText(year, marked);
    }
    picture.title =
        std::string("Lösungen je Tag, ") + (allowsFlip(options) ? "mit" : "ohne") + " Rückseiten";
    return picture;
}
