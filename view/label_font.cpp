/*
 * Requests the font by its traits alone; with no face name, GDI's mapper picks the face.
 */
#include "view/label_font.h"

#include "look/board_geometry.h"

HFONT createLabelFont() {
    return CreateFontW(LABEL_FONT_UNITS, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                       FF_SWISS | DEFAULT_PITCH, nullptr);
}
