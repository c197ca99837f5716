// The two ways of writing of one platform, under writeFileBytes (picture/file.h).
// Exactly one implementation is linked: file_posix.cpp natively, file_win32.cpp for
// Windows.
#pragma once

#include "picture/file.h"

#include <string_view>

// Writes bytes to standard output through writePart.
PictureResult writeStandardOutput(std::string_view bytes, PartWriter writePart);

// Writes bytes to the file named path (UTF-8, not "-") through writePart.
PictureResult writeNamed(std::string_view bytes, const char* path, PartWriter writePart);
