// How a colour looks to people with red-green colour blindness, and how far apart two
// colours look: for tests that the board's colours stay apart for every eye.
#pragma once

#include "look/colors.h"

enum class Vision { NORMAL, PROTAN, DEUTAN };

constexpr Vision VISIONS[] = {Vision::NORMAL, Vision::PROTAN, Vision::DEUTAN};

const char* visionName(Vision vision);

// A colour as it looks with the vision: for protanopia and deuteranopia the full-severity
// matrices of Machado, Oliveira and Fernandes (2009), applied in linear sRGB; normal
// vision leaves it as it is. The result is in sRGB again, each part 0 to 255.
struct SeenColor {
    double red;
    double green;
    double blue;
};

SeenColor seenAs(Rgb color, Vision vision);

// The CIE76 colour difference: the distance in CIE L*a*b* (D65 white) of two colours.
double deltaE76(SeenColor a, SeenColor b);

// How far apart two colours look with the vision (CIE76).
double seenDifference(Rgb a, Rgb b, Vision vision);
