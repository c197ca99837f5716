// The picture of what a command shows, written where --png or --svg says.
#pragma once

#include "picture/picture.h"

#include <string>

// Writes the picture to the file at path, or to standard output for "-". When it
// cannot be written the reason goes to standard error, with the file name quoted,
// and the answer is false (the command's exit 3).
bool writeShownPicture(const Picture& picture, PictureFormat format, const std::string& path);
