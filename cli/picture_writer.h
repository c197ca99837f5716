// The picture of an answer, drawn when --png or --svg asks for one and written where
// it says: a board, a sheet of boards or the year.
#pragma once

#include "cli/answers.h"
#include "cli/request.h"
#include "cli/year.h"
#include "picture/picture.h"

#include <cstdint>
#include <string>

// Draws the answer's picture and writes it as the presentation says (writePictureFile
// tells what is said about it). False when it could not be written.
bool writeAnswerPicture(const Answer& answer, const Presentation& presentation);

// The year as the picture's heat map draws it: the pairs that are no day of the
// calendar left out, the marked day framed when it is one.
YearPicture yearPicture(const YearCounts& year, std::uint16_t options, MonthDay marked);

// Writes the picture to the file at path, or to standard output for "-". A file
// written is named on standard error with its size in pixels. When it cannot be
// written the reason goes to standard error, with the file name quoted, and the
// answer is false (the command's exit 3); so it is when a PNG finds no font. A reader
// that went away (a pipe closed early) gets no message.
bool writePictureFile(const Picture& picture, PictureFormat format, const std::string& path);
