// Pictures of what the command-line solver shows: a board, a sheet of boards, the year
// as a heat map. Each is laid out once into a Picture, a list of filled rectangles and
// texts in pixels, which is then written as PNG or as SVG; both show the same picture.
//
// A board is drawn as the window draws it: a light-grey square base with a margin of
// 1/16 of its side, cells of 1/8 of the side, white label cells with their label, and
// each piece as one solid area of its colour with its letter in its middle cell, "E",
// or "E'" where it lies turned over. Thin grey lines part free cells that touch, thin
// dark grey ones part a piece from another piece or a free cell, so that no colour
// alone tells two apart; the date's two cells are dark ochre instead of white. Pieces the
// user laid carry a frame along their outline, inside their own cells: a dark band
// outside and a white one within, so that it stands out on light and on dark pieces
// alike.
//
// A board or a sheet has a caption below it, on white: the date, with or without
// turning over (and the pieces laid), then what the picture shows, and a third line
// when pieces lie turned over: which, or on a sheet how they are marked.
//
// Writing a picture of what a command shows takes two steps, a drawing and writePicture:
//
//   solve, hint, laid pieces   drawBoard(placedBoardOf(placements, shown, laid), caption,
//                              side); set the caption's turnedPieces to the board's
//   a failed search            drawBoard(PlacedBoard{}, caption, side): the labels alone
//   the covers of a list       drawSheet(boards, caption, side), one placedBoardOf each,
//                              numbered from 1 as the list counts them
//   the year                   drawYear(year, side)
//
//   const PictureResult result = writePicture(picture, PictureFormat::PNG, path);
//
// path "-" is standard output. Anything but PictureResult::WRITTEN means that no
// picture was written (the command's exit 3). side is the caller's to check against
// PICTURE_MIN_SIDE and PICTURE_MAX_SIDE; PICTURE_DEFAULT_SIDE is the usual one.
#pragma once

#include "look/colors.h"
#include "look/picture_sides.h"
#include "look/placed_board.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr Rgb LAID_FRAME_COLOR = RGB_BLACK;  // the laid frame's outer band
constexpr Rgb LAID_FRAME_INNER_COLOR = RGB_WHITE;
constexpr Rgb FREE_LINE_COLOR = BOARD_BASE_COLOR;
// Where a piece meets another or a free cell: a dark grey, apart from the laid frame's
// black.
constexpr Rgb PIECE_LINE_COLOR{48, 48, 48};

// Pixels from left to right and top to bottom; the right and bottom edges are not part
// of the rectangle, so rectangles that share an edge neither overlap nor leave a gap.
struct PictureRect {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const PictureRect&) const = default;
};

// Rectangles of one colour that form one area: a piece is one area of its cells.
// The title, if any, travels with the area into an SVG (a tooltip).
struct PictureArea {
    Rgb color;
    std::vector<PictureRect> rects;
    std::string title;
};

enum class TextAnchor { START, MIDDLE, END };

// One line of text in UTF-8. x is where the anchor lies, y the baseline; size is the
// em size in pixels (the font-size of SVG).
struct PictureText {
    double x;
    double y;
    double size;
    TextAnchor anchor;
    Rgb color;
    std::string text;
};

// Areas are painted in their order over the background, texts over all areas.
struct Picture {
    int width;
    int height;
    Rgb background;
    std::vector<PictureArea> areas;
    std::vector<PictureText> texts;
    // The SVG's width on paper in millimetres, its height in the same proportion; 0:
    // both in pixels. The viewBox is in pixels either way.
    int millimetres = 0;
};

// A board is drawn from a PlacedBoard (look/placed_board.h): each piece with its
// letter, "E'" where it lies turned over, the pieces laid framed, the cover's number,
// if any, in the board's empty corner. Cells off the board are ignored. Without any
// piece the board shows all 43 labels, as after a search that found no cover. The
// date's cells are those of the caption.

// What a board or a sheet shows, for its caption.
enum class PictureSubject {
    COVER,     // a cover of the date
    HINT,      // some pieces of a cover
    COVERS,    // the covers of a list
    CHECKED,   // eight laid pieces that are a cover
    NO_COVER,  // the date has none (with the pieces laid)
    CARD,      // the day's card, the laid pieces alone: its line as the caller words it
    PLACES,    // where a piece can lie, as a heat map: its line as the caller words it
};

// The caption of a board or a sheet, and the date whose cells are marked on it. A
// month of 0 means neither caption nor marks.
struct PictureCaption {
    int month;
    int day;
    bool flip;  // pieces may be turned over
    PictureSubject subject;
    int hintPieces;          // HINT: the pieces the hint lays
    std::uint64_t covers;    // COVER, COVERS, CHECKED: how many covers the date has
    std::uint32_t position;  // CHECKED: which of them, as the list counts them
    // The pieces the board shows turned over, named in a third line; for a sheet,
    // those of all its boards, and the line says how they are marked.
    PieceSet turnedPieces = 0;
    std::string subjectLine = {};  // CARD, PLACES: the second line
};

// The caption's lines, as the picture shows them: "24. Dezember, mit Rückseiten" (and
// ", 2 Teile gelegt"), then "eine von 49 Lösungen" ("die einzige Lösung", "eine
// Lösung" when covers is 0: not counted), "Hinweis: 3 Teile", "49 Lösungen, die
// ersten 4" for a list of shown covers, "richtig gelöst: Lösung 3 von 49" or "keine
// Lösung"; for a date of one cover "die einzige Lösung" in every case.
std::string captionHeading(const PictureCaption& caption, PieceSet laidPieces);
std::string captionSubject(const PictureCaption& caption, std::size_t shownCovers);

// The third line: "umgedreht: E' und G'", on a sheet "umgedreht: jedes Teil mit '
// (etwa E')"; empty when no piece lies turned over.
std::string captionTurned(const PictureCaption& caption);

// The colour of a piece's letter: black or white, whichever stands out more on the
// piece's colour.
Rgb pieceLetterColor(int piece);

// One board, side x side pixels, and the caption's band below it.
Picture drawBoard(const PlacedBoard& board, const PictureCaption& caption, int side);

// A heat map on a board: a number for each free cell (by cell index, row * GRID_SIZE +
// column), drawn in place of its label on the colour of its part of the range up to
// most in the year's colours (heatBand, bandColor), in the ink that reads on it; a
// cell of 0 is white with a dot, and the date's two keep their labels.
struct HeatCells {
    std::uint32_t counts[GRID_CELL_COUNT];
    std::uint32_t most;
};

// One board as drawBoard draws it, its free cells numbered as a heat map. Each
// numbered cell's area has a title of its label and its number ("Jan: 12", "7: 0").
Picture drawHeatBoard(const PlacedBoard& board, const HeatCells& heat,
                      const PictureCaption& caption, int side);

// Several boards on white, in rows about as many as columns, side pixels wide, and the
// caption's band below them. With no boards it is one board of labels alone.
Picture drawSheet(const std::vector<PlacedBoard>& boards, const PictureCaption& caption, int side);

// The height of the caption's band in a picture side pixels wide, two lines or three;
// 0 without a caption. A picture narrower than CAPTION_MIN_SIDE has none: its em would
// be under 8 pixels, too small to read, and a larger one would not fit its width.
constexpr int CAPTION_MIN_SIDE = 200;
int captionHeight(const PictureCaption& caption, int side);

// counts[month - 1][day - 1] for the heat map: the number of covers of that date, or
// YEAR_NO_DATE for a pair that is no date of the year (30 February, ...).
constexpr int YEAR_NO_DATE = -1;

struct YearPicture {
    int counts[MONTH_COUNT][DAY_COUNT];
    int todayMonth;  // the date marked with a frame; 0 for none
    int todayDay;
    std::string title;     // a line above the map; empty for none
    std::string markText;  // the frame's entry in the legend: "22. Dezember: ..."
};

// The year at a glance, side pixels wide, laid out as the terminal's year: a
// column per month, a row per day, each date in the colour of its part of the year,
// from 1024 pixels on with its count; the marked date framed; a legend of the parts
// and of the frame below.
Picture drawYear(const YearPicture& year, int side);

enum class PictureFormat { PNG, SVG };

// What became of a picture. Every value but WRITTEN means that no picture was written
// and that a file of that name, if there was one, is left as it was.
enum class PictureResult {
    WRITTEN,
    NO_FONT,        // PNG only: no font for the texts was found
    NO_FOLDER,      // a folder on the way to the file is missing
    NO_PERMISSION,  // the folder, or the file already there, may not be written
    IS_FOLDER,      // the name is that of a folder
    NAME_TOO_LONG,  // the name, or one of its parts, is longer than the system takes
    NO_SPACE,       // the disk filled up
    TOO_LARGE,      // the file would pass the size this process may write (ulimit -f)
    BAD_NAME,       // a name the system takes for no file (Windows: "a?b", "CON")
    RECEIVER_GONE,  // the pipe's reader went away
    NOT_WRITTEN,    // for a reason not told apart from others
};

// The picture as an SVG document.
std::string encodeSvg(const Picture& picture);

// The picture as PNG bytes; false (and bytes empty) when no font was found.
bool encodePng(const Picture& picture, std::string& bytes);

// The picture in RGB, three bytes a pixel, rows from the top: what encodePng encodes.
// False when no font was found.
bool rasterize(const Picture& picture, std::vector<std::uint8_t>& pixels);

// Encodes the picture and writes it to the file at path (UTF-8), or to standard output
// when path is "-"; a file only ever gets the whole picture (picture/file.h).
PictureResult writePicture(const Picture& picture, PictureFormat format, const char* path);
