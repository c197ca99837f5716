// The picture of what a command shows, written where --png or --svg says.
#pragma once

#include "picture/picture.h"

#include <string>

// Writes the picture to the file at path, or to standard output for "-". A file
// written is named on standard error with its size in pixels. When it cannot be
// written the reason goes to standard error, with the file name quoted, and the
// answer is false (the command's exit 3); so it is when a PNG finds no font. A reader
// that went away (a pipe closed early) gets no message.
bool writeShownPicture(const Picture& picture, PictureFormat format, const std::string& path);
