// The font the pictures' texts are rasterised in: a TrueType file as bytes.
//
// Natively it is the face fontconfig gives for Liberation Sans, the font Wine gives the
// window's labels (Debian's fonts-liberation), or the system's regular sans-serif face
// in its place. On Windows it is whatever font the system chooses for the window's
// label font request, read back through GDI: Arial on Windows itself, Liberation Sans
// under Wine.
#pragma once

#include "picture/picture.h"

#include <cstdint>
#include <string>
#include <vector>

struct FontFile {
    std::vector<unsigned char> bytes;  // a TrueType font or a collection of them
    std::string face;                  // the face to take from a collection, by name
    int index = -1;                    // or by its place in it; -1 for by name
};

// Loads the font; false when none was found.
bool loadPictureFont(FontFile& font);

// The picture's pixels as rasterize gives them, its texts in font instead of the
// system's; false, as there, when the font cannot be read.
bool rasterizeInFont(const Picture& picture, FontFile font, std::vector<std::uint8_t>& pixels);
