/*
 * Encodes a picture fully in memory, as SVG or PNG, and only then passes the bytes to the
 * platform's writer, so a failed encoding leaves an existing file untouched.
 */
#include "picture/file.h"

#include "picture/file_platform.h"

#include <cstring>
#include <string>

const char* pictureFailureReason(PictureResult result) {
    switch (result) {
    case PictureResult::NO_FOLDER:
        return "Den Ordner gibt es nicht.\n";
    case PictureResult::NO_PERMISSION:
        return "Kein Schreibrecht.\n";
    case PictureResult::IS_FOLDER:
        return "Das ist ein Ordner.\n";
    case PictureResult::NAME_TOO_LONG:
        return "Der Name ist zu lang.\n";
    case PictureResult::NO_SPACE:
        return "Kein Platz mehr auf dem Datenträger.\n";
    case PictureResult::TOO_LARGE:
        return "Die Datei wäre größer, als dieser Prozess schreiben darf.\n";
    case PictureResult::BAD_NAME:
        return "Diesen Namen nimmt Windows für keine Datei.\n";
    // Listed without a default label, so that a compiler can warn when a new result has no case;
    // these four fall out to the empty string.
    case PictureResult::WRITTEN:
    case PictureResult::NO_FONT:
    case PictureResult::RECEIVER_GONE:
    case PictureResult::NOT_WRITTEN:
        break;
    }
    return "";
}

PictureResult writeFileBytes(std::string_view bytes, const char* path, PartWriter writePart) {
    // Only the exact name "-" selects standard output: "./-" goes to writeNamed as a file name.
    // path must not be null, since strcmp reads it.
    return std::strcmp(path, "-") == 0 ? writeStandardOutput(bytes, writePart)
                                       : writeNamed(bytes, path, writePart);
}

PictureResult writePicture(const Picture& picture, PictureFormat format, const char* path) {
    std::string bytes;
    if (format == PictureFormat::SVG) {
        bytes = encodeSvg(picture);
    } else if (!encodePng(picture, bytes)) {
        // No output has been opened yet.
        return PictureResult::NO_FONT;
    }
    return writeFileBytes(bytes, path, writeWholePart);
}
