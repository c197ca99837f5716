// The face the board's labels are drawn in. The window asks for a sans-serif TrueType
// face of a given height and lets the system choose: Windows gives Arial, Wine gives
// Liberation Sans, which has Arial's metrics. The pictures draw their texts in the same
// face and take its metrics from here.
#pragma once

constexpr const char* LABEL_FACE_WINDOWS = "Arial";
constexpr const char* LABEL_FACE_WINE = "Liberation Sans";

// The face's metrics in its design units. A font request names a height of ascent plus
// descent (the font's cell height), not an em.
constexpr int LABEL_FACE_EM = 2048;
constexpr int LABEL_FACE_ASCENT = 1854;
constexpr int LABEL_FACE_DESCENT = 434;
constexpr int LABEL_FACE_HEIGHT = LABEL_FACE_ASCENT + LABEL_FACE_DESCENT;

// The em of the face in a font requested with the given height, in the same units.
constexpr double labelEmOfHeight(int height) {
    return static_cast<double>(height) * LABEL_FACE_EM / LABEL_FACE_HEIGHT;
}

// The part of a height above the baseline, rounded down.
constexpr int labelAscentOfHeight(int height) {
    return height * LABEL_FACE_ASCENT / LABEL_FACE_HEIGHT;
}
