// The picture of an answer, drawn when --png or --svg asks for one and written where
// it says: a board, a sheet of boards or the year.
#pragma once

#include "cli/answers.h"
#include "cli/request.h"

// Draws the answer's picture and writes it as the presentation says (cli/pictures.h
// tells what is said about it). False when it could not be written.
bool writeAnswerPicture(const Answer& answer, const Presentation& presentation);
