// Reading the pictures back for the tests: PNG bytes through stb_image, pixels as RGB.
#pragma once

#include "picture/picture.h"

#include <cstdint>
#include <string>
#include <vector>

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGB, rows from the top

    Rgb at(int x, int y) const;
};

// False when the bytes are no PNG.
bool decodePng(const std::string& bytes, DecodedImage& image);

// The picture encoded as PNG and decoded again; fails the test when either step fails.
DecodedImage pngRoundTrip(const Picture& picture);

// "#rrggbb", as the SVG writes colours.
std::string hexColor(Rgb color);
