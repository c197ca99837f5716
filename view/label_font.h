// The label font: the one request for it, which the window paints its labels in and
// the Windows pictures read their face from.
#pragma once

#include <windows.h>

// A sans-serif TrueType face of any weight, LABEL_FONT_UNITS high (ascent plus
// descent) in the board's units, chosen by the system. The caller owns it and deletes it.
HFONT createLabelFont();
